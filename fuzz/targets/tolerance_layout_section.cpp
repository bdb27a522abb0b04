// One read of a whole layout section: "name=value" strings, NUL-terminated.
#include <cstdint>
#include <cstring>
#include <string>

#include "dialogs/tolerance/ToleranceLayout.h"

namespace {

struct NoKeyRead : tolerance::LayoutSource {
    CString Value(const char*, const char*) override { return CString("?"); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);  // no terminator: the length bounds it
    NoKeyRead keys;
    tolerance::SectionLayoutSource source("Type1", text.data(), static_cast<int>(text.size()), keys);
    for (const char* key : {"Enable", "Rows", "Columns", "Begin", "Column1", "Column12"}) {
        CString value = source.Value("type1", key);
        if (std::strlen(value) > 249) __builtin_trap();
    }
    return 0;
}
