#include "ToleranceTable.h"

#include <algorithm>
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

namespace {

// Cuts a stream into the pieces fgets would give with a 128-byte buffer (at
// most 127 characters, ending after a line break) and feeds them to the scan.
// Reading the file in blocks and cutting here is what keeps a lookup close
// to the cost of one plain read.
class PieceCutter {
public:
    explicit PieceCutter(DeviationScan& scan) : m_scan(scan) {}

    // False once the scan is decided.
    bool Push(const char* data, size_t length) {
        while (length) {
            size_t take = std::min(length, static_cast<size_t>(kTablePieceChars) - m_nLength);
            const void* lineEnd = std::memchr(data, '\n', take);
            if (lineEnd) take = static_cast<size_t>(static_cast<const char*>(lineEnd) - data) + 1;
            std::memcpy(m_piece + m_nLength, data, take);
            m_nLength += take;
            data += take;
            length -= take;
            if ((lineEnd || m_nLength == static_cast<size_t>(kTablePieceChars)) && !Flush()) return false;
        }
        return true;
    }

    // The last piece of a file that does not end in a line break.
    bool Flush() {
        if (!m_nLength) return true;
        m_piece[m_nLength] = '\0';
        m_nLength = 0;
        return m_scan.Feed(m_piece);
    }

private:
    DeviationScan& m_scan;
    char m_piece[kTablePieceChars + 1];
    size_t m_nLength = 0;
};

Lookup Result(const DeviationScan& scan, double* upper, double* lower) {
    if (!scan.Found()) return Lookup::NotFound;
    *upper = scan.Upper();
    *lower = scan.Lower();
    return Lookup::Found;
}

}  // namespace

Lookup LookupDeviation(const char* tablePath, const char* code, double size, double* upper, double* lower) {
    if (!IsZoneCodeAdmitted(code)) return Lookup::Refused;
    FILE* file = std::fopen(tablePath, "r");
    if (!file) return Lookup::CannotOpen;
    DeviationScan scan(code, size);
    PieceCutter cutter(scan);
    char block[8192];
    while (true) {
        size_t n = std::fread(block, 1, sizeof block, file);
        if (!cutter.Push(block, n)) break;
        if (n < sizeof block) {  // end of file (or a read error: what was read counts)
            cutter.Flush();
            break;
        }
    }
    std::fclose(file);
    return Result(scan, upper, lower);
}

Lookup LookupDeviationInText(const char* text, size_t length, const char* code, double size, double* upper,
                             double* lower) {
    if (!IsZoneCodeAdmitted(code)) return Lookup::Refused;
    DeviationScan scan(code, size);
    PieceCutter cutter(scan);
    if (cutter.Push(text, length)) cutter.Flush();
    return Result(scan, upper, lower);
}

}  // namespace tolerance
