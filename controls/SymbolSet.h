// What one symbol button of a dialog shows: its control, its pictures in
// palette order (index = selection index), the cell size and how the cells
// are arranged. Each dialog family keeps one per button; the dialog fills its
// button from it and the bench, the soak and the demo find the button and its
// palette through it. Portable: no Win32 header. Constant data: a family's
// sets are built by the compiler, so reading them can never fail.
#pragma once
#include <cstddef>

#include "controls/SymbolLayout.h"

namespace kelvora {

// A constant table of picture numbers, read as a list.
class SymbolIds {
public:
    constexpr SymbolIds() = default;
    template <size_t N>
    constexpr SymbolIds(const unsigned (&ids)[N]) : m_first(ids), m_count(N) {}
    constexpr SymbolIds(const unsigned* first, size_t count) : m_first(first), m_count(count) {}

    const unsigned* begin() const { return m_first; }
    const unsigned* end() const { return m_first + m_count; }
    size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    unsigned operator[](size_t i) const { return m_first[i]; }
    unsigned front() const { return m_first[0]; }

private:
    const unsigned* m_first = nullptr;
    size_t m_count = 0;
};

// The numbers First to Last, both included, as a table made at compile time.
template <unsigned First, unsigned Last>
struct SymbolIdRange {
    unsigned ids[Last - First + 1] = {};
    constexpr SymbolIdRange() {
        for (unsigned i = 0; i <= Last - First; ++i) ids[i] = First + i;
    }
};

struct SymbolSet {
    int buttonId = 0;
    SymbolIds symbols;
    int cellWidth = 30;
    int cellHeight = 30;
    SymbolArrangement arrangement;  // the button's default: 3 columns
    bool flat = false;
    bool dropMarker = true;

    SymbolGrid Grid() const { return ComputeSymbolGrid(static_cast<int>(symbols.size()), arrangement); }
};

}  // namespace kelvora
