// One "Column<k>" value of the layout file: items, ranges, limits.
#include <cstdint>
#include <cstring>
#include <string>

#include "dialogs/tolerance/ToleranceLayout.h"

namespace {

struct CheckingSink : tolerance::LayoutCellSink {
    int rows = 0;
    void Cell(const tolerance::LayoutCell& cell) override {
        // A length equal to the array size would mean the terminator lies outside the cell's text.
        if (cell.row < 0 || cell.row >= rows || std::strlen(cell.text) >= sizeof cell.text) __builtin_trap();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string value(reinterpret_cast<const char*>(data), size);
    CheckingSink sink;
    // The last start is 47 below the largest 32-bit int, which tries the arithmetic on item
    // numbers close to its limit.
    for (int begin : {1, 5, 2147483600}) {
        sink.rows = 18;
        tolerance::ReadColumnCells(value.c_str(), 0, sink.rows, begin, sink);
    }
    return 0;
}
