// Any bytes as the layout file, read as the dialog reads a type's section: one
// read of the whole section through the profile service, keys the section
// read cannot be sure of from key reads. Every key must read as the key read
// alone would read it.
#include <cstdint>
#include <cstring>
#include <vector>

#include "dialogs/tolerance/ToleranceLayout.h"
#include "tests/support/ProfileRead.h"

namespace {

struct KeyReads : tolerance::LayoutSource {
    explicit KeyReads(const kvsupport::ProfileText& p) : profile(p) {}
    CString Value(const char* section, const char* key) override {
        char value[250];
        profile.String(section, key, value, sizeof value);
        return CString(value);
    }
    const kvsupport::ProfileText& profile;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kvsupport::ProfileText profile(reinterpret_cast<const char*>(data), size);
    KeyReads keys(profile);
    const unsigned kSize = 32768;
    static std::vector<char> text(kSize);
    unsigned length = profile.Section("Type1", text.data(), kSize);
    if (length >= kSize - 2) length = 0;  // cut off: not used
    tolerance::SectionLayoutSource source("Type1", text.data(), static_cast<int>(length), keys);
    for (const char* key : {"Enable", "Rows", "Columns", "Begin", "Column1", "Column2", "Column12"}) {
        if (std::strcmp(source.Value("Type1", key), keys.Value("Type1", key)) != 0) __builtin_trap();
    }
    return 0;
}
