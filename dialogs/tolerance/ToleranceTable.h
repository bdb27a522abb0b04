// The deviation table: headers "lo hi" (a range lo < d <= hi, mm) followed
// by entries "code upper lower" (µm, decimals allowed: 10.5, -0.15). The
// first range that holds the size is searched for the first entry with the
// exact code. The file is read in pieces of at most 127 characters, as the
// installed tables are written for, and opened and closed on each lookup.
// Portable: no Win32 header.
#pragma once
#include <cstddef>

namespace tolerance {

enum class Lookup {
    Found,
    Refused,     // not a zone code (see IsZoneCodeAdmitted); the file is not opened
    NotFound,    // no range holds the size, or its range has no such entry
    CannotOpen,  // the table file could not be opened or read
};

// Longest piece of a line taken in one read; the rest is read as a line of its own.
const int kTablePieceChars = 127;
// The file reader's block.
const size_t kTableBlockChars = 32768;

// The scan itself, fed one piece at a time; keeps no copy of the text and
// allocates nothing.
class DeviationScan {
public:
    // code is kept by pointer and must outlive the scan.
    DeviationScan(const char* code, double size);

    // piece: NUL-terminated, as fgets gives it. False once the scan is
    // decided (found, or the matching range ended); later pieces are ignored.
    bool Feed(const char* piece);

    bool Found() const { return m_state == State::Found; }
    double Upper() const { return m_dUpper; }  // µm, valid when Found()
    double Lower() const { return m_dLower; }

private:
    enum class State { SeekingRange, InRange, Found, Done };
    const char* m_pszCode;
    size_t m_nCodeLength;
    double m_dSize;
    State m_state = State::SeekingRange;
    double m_dUpper = 0.0;
    double m_dLower = 0.0;
};

// Looks a zone code up in the table file. Found: *upper and *lower (µm) are
// set; otherwise they are left as they were.
Lookup LookupDeviation(const char* tablePath, const char* code, double size, double* upper, double* lower);

// The hole and the shaft of a fit, both found in one read of the file and
// reported as the two lookups in turn would report them: the hole's status
// unless it was found, then the shaft's. Found: all four are set.
Lookup LookupDeviationPair(const char* tablePath, const char* hole, const char* shaft, double size,
                           double* holeUpper, double* holeLower, double* shaftUpper, double* shaftLower);

// The same over table text in memory, cut into pieces as the file reader
// cuts them (for tests and fuzzing).
Lookup LookupDeviationInText(const char* text, size_t length, const char* code, double size, double* upper,
                             double* lower);

}  // namespace tolerance
