#include "ToleranceTable.h"

#include <cstdio>
#include <cstring>

#include "ToleranceNumber.h"
#include "ToleranceZone.h"

namespace tolerance {

namespace {

// Pieces are at most 127 characters, so int lengths are safe.
int PieceLength(const char* piece) { return static_cast<int>(std::strlen(piece)); }

const char* SkipBlanks(const char* p) {
    while (IsBlank(*p)) ++p;
    return p;
}

// "%d %d": two integers with blanks between them.
bool ReadHeader(const char* piece, int* lo, int* hi) {
    int length = PieceLength(piece);
    int end = 0;
    *lo = ReadInt(piece, length, &end);
    if (!end) return false;
    int second = 0;
    *hi = ReadInt(piece + end, length - end, &second);
    return second != 0;
}

// Two decimal numbers, each after optional blanks.
bool ReadDeviations(const char* p, double* upper, double* lower) {
    p = SkipBlanks(p);
    int n = ReadDecimal(p, PieceLength(p), false, upper);
    if (!n) return false;
    p = SkipBlanks(p + n);
    return ReadDecimal(p, PieceLength(p), false, lower) != 0;
}

}  // namespace

DeviationScan::DeviationScan(const char* code, double size)
    : m_pszCode(code), m_nCodeLength(std::strlen(code)), m_dSize(size) {}

bool DeviationScan::Feed(const char* piece) {
    char first = piece[0];
    switch (m_state) {
    case State::SeekingRange:
        if (IsDigit(first)) {
            int lo = 0, hi = 0;
            if (ReadHeader(piece, &lo, &hi) && lo < m_dSize && m_dSize <= hi) m_state = State::InRange;
        }
        return true;
    case State::InRange:
        if (IsDigit(first)) {
            m_state = State::Done;  // the next range: later ranges are never searched
            return false;
        }
        if (IsLetter(first)) {
            // The code is the run up to the first blank; compare it whole, so
            // a long code in the file matches nothing and overflows nothing.
            if (std::strncmp(piece, m_pszCode, m_nCodeLength) != 0) return true;
            const char* after = piece + m_nCodeLength;
            if (*after != '\0' && !IsBlank(*after)) return true;
            m_state = ReadDeviations(after, &m_dUpper, &m_dLower) ? State::Found : State::Done;
            return false;
        }
        return true;
    default:
        return false;
    }
}

Lookup LookupDeviation(const char* tablePath, const char* code, double size, double* upper, double* lower) {
    if (!IsZoneCodeAdmitted(code)) return Lookup::Refused;
    FILE* file = std::fopen(tablePath, "r");
    if (!file) return Lookup::CannotOpen;
    DeviationScan scan(code, size);
    char piece[kTablePieceChars + 1];
    while (std::fgets(piece, sizeof piece, file) && scan.Feed(piece)) {
    }
    std::fclose(file);
    if (!scan.Found()) return Lookup::NotFound;
    *upper = scan.Upper();
    *lower = scan.Lower();
    return Lookup::Found;
}

Lookup LookupDeviationInText(const char* text, size_t length, const char* code, double size, double* upper,
                             double* lower) {
    if (!IsZoneCodeAdmitted(code)) return Lookup::Refused;
    DeviationScan scan(code, size);
    char piece[kTablePieceChars + 1];
    size_t at = 0;
    while (at < length) {
        // As fgets: up to 127 characters, ending after a line break.
        size_t n = 0;
        while (n < static_cast<size_t>(kTablePieceChars) && at < length) {
            char c = text[at++];
            piece[n++] = c;
            if (c == '\n') break;
        }
        piece[n] = '\0';
        if (!scan.Feed(piece)) break;
    }
    if (!scan.Found()) return Lookup::NotFound;
    *upper = scan.Upper();
    *lower = scan.Lower();
    return Lookup::Found;
}

}  // namespace tolerance
