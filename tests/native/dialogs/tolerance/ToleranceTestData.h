// Shared helpers of the tolerance tests: the generated data set, a layout
// source over initialisation-file text read the way the private-profile
// service reads it, and temporary table files.
#pragma once
#include <stdlib.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "dialogs/tolerance/ToleranceLayout.h"
#include "tests/support/ProfileRead.h"

namespace toltest {

inline std::string DatPath(const char* name) { return std::string(KELVORA_DAT_DIR) + "/" + name; }

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The layout's key reads as the dialog makes them: the profile service with
// an empty default and a 250-character buffer.
class IniTextSource : public tolerance::LayoutSource {
public:
    explicit IniTextSource(const std::string& text)
        : m_profile(text), m_keys([this](const char* section, const char* key, char* buffer, DWORD size) {
              return static_cast<DWORD>(m_profile.String(section, key, buffer, size));
          }) {}
    CString Value(const char* section, const char* key) override {
        ++reads;
        return m_keys.Value(section, key);
    }
    int reads = 0;

private:
    kvsupport::ProfileText m_profile;
    tolerance::ProfileLayoutSource m_keys;
};

// A table file with the given text, removed again at the end of the test.
class TempTable {
public:
    explicit TempTable(const std::string& text) {
        char name[] = "/tmp/kvtolXXXXXX";
        int fd = mkstemp(name);
        m_path = name;
        FILE* f = fdopen(fd, "wb");
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    ~TempTable() { std::remove(m_path.c_str()); }
    const char* Path() const { return m_path.c_str(); }

private:
    std::string m_path;
};

}  // namespace toltest
