// Any bytes as a roughness list file, read key by key as the profile service
// reads an initialisation file: every list ends, follows "Equal" once, and
// holds values of at most 19 bytes that end on a whole character.
#include <cstddef>
#include <cstdint>

#include "dialogs/rough/RoughList.h"
#include "tests/support/ProfileRead.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kvsupport::ProfileText file(reinterpret_cast<const char*>(data), size);
    kelvora::ProfileKeyRead read = [&file](const char* section, const char* key, char* buffer, DWORD length) {
        return static_cast<DWORD>(file.String(section, key, buffer, length));
    };
    for (const char* name : {"TestLength", "Ra", "Ry", "Rz", "Sm", "S", "tp"}) {
        for (const CString& entry : rough::ReadProfileList(read, name)) {
            int n = entry.GetLength();
            if (n == 0 || n >= rough::kListValueBuffer) __builtin_trap();
            int i = 0;
            while (i < n) i += static_cast<unsigned char>(entry[i]) >= 0x81 && static_cast<unsigned char>(entry[i]) <= 0xFE ? 2 : 1;
            if (i != n) __builtin_trap();  // a lead byte without its trail byte
        }
    }
    return 0;
}
