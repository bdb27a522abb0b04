// A mingw host: an export with a host string through libKelvora.dll.a (its
// __stdcall decoration must reach the plain name in the DLL), the returned
// block read with the installed code reader and freed on the process heap.
#include <windows.h>

#include <cstdio>

#include "Kelvora.h"
#include "module/CodeReader.h"

int main() {
    // A welding code: EditDimensionCode returns it unchanged, without a dialog.
    static struct {
        KelvoraHostStringData header;
        char text[8];
#if defined(_WIN64)
    } data = {{&data, 7, 7, -1, 0}, "{WH12*}"};  // the 64-bit header: manager first
#else
    } data = {{-1, 7, 7}, "{WH12*}"};
#endif
    KelvoraHostString code = {data.text};
    char* block = EditDimensionCode(&code);
    if (!block) {
        std::puts("FAIL: EditDimensionCode gave null");
        return 1;
    }
    welding::WeldingFields fields;
    bool read = welding::ReadCode(CString(block), fields) == codes::ReadResult::Ok;
    bool freed = HeapFree(GetProcessHeap(), 0, block) != 0;
    if (!read || fields.symbol != 12 || !freed) {
        std::printf("FAIL: read %d, symbol %d, freed %d\n", read, fields.symbol, freed);
        return 1;
    }
    std::puts("mingw host: all passed");
    return 0;
}
