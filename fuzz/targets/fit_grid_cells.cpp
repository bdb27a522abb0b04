// The fit grid's cell table and fraction texts driven by arbitrary sizes,
// positions and texts, as a layout file could give them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "controls/FitGridCells.h"

namespace {

// The pointer and the remaining count move together. Once the bytes run out, reads give 0 or an
// empty text, so an operation begun near the end of the input still completes.
struct Reader {
    const uint8_t* p;
    size_t left;
    int Int() {  // small and negative values are the interesting ones
        if (left < 2) return 0;
        // The low byte comes first and the cast carries the sign: bytes FF FF give -1, bytes 05 00
        // give 5.
        int v = static_cast<int16_t>(p[0] | (p[1] << 8));
        p += 2;
        left -= 2;
        return v;
    }
    int Byte() {
        if (!left) return 0;
        --left;
        return *p++;
    }
    CString Text() {
        // The first byte gives a length of 0 to 15, which is then cut to the bytes left.
        size_t n = left ? p[0] % 16 : 0;
        if (left) ++p, --left;
        if (n > left) n = left;
        // Texts come from C strings: they end at a NUL.
        const char* text = reinterpret_cast<const char*>(p);
        // The text stops at a NUL, but the reader still steps over all n bytes, so what follows
        // the NUL in this piece is skipped, not read as the next value.
        CString s(text, static_cast<int>(strnlen(text, n)));
        p += n;
        left -= n;
        return s;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Reader in{data, size};
    kelvora::FitGridCells cells;
    while (in.left) {
        int op = in.p[0] % 5;
        ++in.p, --in.left;
        switch (op) {
        case 0: {  // sizes a layout has
            // Both values run from -2 to 37, so zero and negative sizes are tried beside usable
            // ones: byte 0 gives -2, byte 39 gives 37.
            int rows = in.Byte() % 40 - 2, cols = in.Byte() % 40 - 2;
            if (cells.SetSize(rows, cols) != (rows >= 1 && cols >= 1)) abort();
            if (rows >= 1 && cols >= 1 && (cells.Rows() != rows || cells.Cols() != cols)) abort();
            break;
        }
        case 4: {  // sizes beyond any table are refused and change nothing
            int rows = in.Int(), cols = in.Int();
            long long count = static_cast<long long>(rows) * cols;
            // Sizes within the limit belong to case 0. What remains has a side below 1 or more
            // than kMaxCells cells, and must be refused with the old size kept.
            if (rows >= 1 && cols >= 1 && count <= kelvora::FitGridCells::kMaxCells) break;
            int oldRows = cells.Rows(), oldCols = cells.Cols();
            if (cells.SetSize(rows, cols) || cells.Rows() != oldRows || cells.Cols() != oldCols) abort();
            break;
        }
        case 1: {
            int row = in.Int(), col = in.Int();
            CString text = in.Text();
            bool set = cells.Set(row, col, text, static_cast<DWORD>(row));
            if (set != cells.Contains(row, col)) abort();
            int r = -1, c = -1;
            // Find may stop at another cell that holds the same text, so the text at the found
            // place is compared, not its position.
            if (set && (cells.Text(row, col) != text || !cells.Find(text, &r, &c) || cells.Text(r, c) != text))
                abort();
            break;
        }
        case 2: {
            int row = in.Int(), col = in.Int();
            cells.Select(row, col);
            // Holds for positions outside the table and also before the first SetSize, so a new
            // table must already contain its selected cell.
            if (!cells.Contains(cells.SelRow(), cells.SelCol())) abort();
            (void)cells.SelectedText();
            break;
        }
        case 3: {
            CString text = in.Text(), separator = in.Text();
            kelvora::FitCellText split = kelvora::SplitFitCellText(text, separator);
            // The separator is put back here, so a split fraction must leave it out of both halves
            // and lose nothing else.
            CString joined = split.fraction ? split.upper + separator + split.lower : split.upper;
            if (joined != text) abort();
            break;
        }
        }
    }
    return 0;
}
