// Shared helpers of the tolerance tests: the generated data set, a layout
// source over initialisation-file text read the way the private-profile
// service reads it, and temporary table files.
#pragma once
#include <stdlib.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "dialogs/tolerance/ToleranceLayout.h"

namespace toltest {

inline std::string DatPath(const char* name) { return std::string(KELVORA_DAT_DIR) + "/" + name; }

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Sections and keys compare without case, values are trimmed of blanks and
// cut to 249 characters, the first occurrence of a key wins.
class IniTextSource : public tolerance::LayoutSource {
public:
    explicit IniTextSource(const std::string& text) {
        std::istringstream in(text);
        std::string line, section;
        while (std::getline(in, line)) {
            Trim(line);
            if (line.empty() || line[0] == ';') continue;
            if (line[0] == '[') {
                size_t close = line.find(']');
                section = Lower(line.substr(1, close == std::string::npos ? std::string::npos : close - 1));
                continue;
            }
            size_t eq = line.find('=');
            if (eq == std::string::npos) continue;
            std::string key = line.substr(0, eq), value = line.substr(eq + 1);
            Trim(key);
            Trim(value);
            m_values.emplace(section + "\n" + Lower(key), value.substr(0, 249));
        }
    }
    CString Value(const char* section, const char* key) override {
        ++reads;
        auto it = m_values.find(Lower(section) + "\n" + Lower(key));
        return it == m_values.end() ? CString() : CString(it->second.c_str());
    }
    int reads = 0;

private:
    static void Trim(std::string& s) {
        size_t b = s.find_first_not_of(" \t\r\n");
        size_t e = s.find_last_not_of(" \t\r\n");
        s = b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
    }
    static std::string Lower(std::string s) {
        for (char& c : s)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return s;
    }
    std::multimap<std::string, std::string> m_values;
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
