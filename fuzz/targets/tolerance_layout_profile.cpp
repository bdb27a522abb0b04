// Any bytes as the layout file, read as the dialog reads a type's section: one
// read of the whole section through the profile service, and key reads for
// the keys that read cannot be sure of. Every key must read as the key read
// alone would read it.
#include <cstdint>
#include <cstring>
#include <vector>

#include "dialogs/tolerance/ToleranceLayout.h"
#include "tests/support/ProfileRead.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kvsupport::ProfileText file(reinterpret_cast<const char*>(data), size);
    tolerance::ProfileLayoutSource keys([&file](const char* section, const char* key, char* buffer, DWORD length) {
        return static_cast<DWORD>(file.String(section, key, buffer, length));
    });
    std::vector<char> text = tolerance::ReadLayoutSectionText(
        [&file](const char* section, char* buffer, DWORD length) {
            return static_cast<DWORD>(file.Section(section, buffer, length));
        },
        "Type1");
    tolerance::SectionLayoutSource source("Type1", text.data(), static_cast<int>(text.size()), keys);
    for (const char* key : {"Enable", "Rows", "Columns", "Begin", "Column1", "Column2", "Column12"}) {
        if (std::strcmp(source.Value("Type1", key), keys.Value("Type1", key)) != 0) __builtin_trap();
    }
    return 0;
}
