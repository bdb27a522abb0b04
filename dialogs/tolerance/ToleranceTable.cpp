#include "ToleranceTable.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "framework/NumberText.h"
#include "ToleranceZone.h"
#include "framework/GbkFile.h"
#include "framework/UniqueFile.h"

namespace tolerance {

namespace {

// Pieces are at most 127 characters, so int lengths are safe.
int PieceLength(const char* piece) { return static_cast<int>(std::strlen(piece)); }

const char* SkipBlanks(const char* p) {
    while (kelvora::IsBlank(*p)) ++p;
    return p;
}

// "%d %d": two integers with blanks between them.
bool ReadHeader(const char* piece, int* lo, int* hi) {
    int length = PieceLength(piece);
    int end = 0;
    *lo = kelvora::ReadIntLikeAtoi(piece, length, &end);
    if (!end) return false;
    int second = 0;
    *hi = kelvora::ReadIntLikeAtoi(piece + end, length - end, &second);
    return second != 0;
}

// Two decimal numbers, each after optional blanks.
bool ReadDeviations(const char* p, double* upper, double* lower) {
    p = SkipBlanks(p);
    int n = kelvora::ScanDecimal(p, PieceLength(p), false, upper);
    if (!n) return false;
    p = SkipBlanks(p + n);
    return kelvora::ScanDecimal(p, PieceLength(p), false, lower) != 0;
}

}  // namespace

DeviationScan::DeviationScan(const char* code, double size)
    : m_pszCode(code), m_nCodeLength(std::strlen(code)), m_dSize(size) {}

bool DeviationScan::Feed(const char* piece) {
    char first = piece[0];
    switch (m_state) {
    case State::SeekingRange:
        if (kelvora::IsDigit(first)) {
            int lo = 0, hi = 0;
            if (ReadHeader(piece, &lo, &hi) && lo < m_dSize && m_dSize <= hi) m_state = State::InRange;
        }
        return true;
    case State::InRange:
        if (kelvora::IsDigit(first)) {
            m_state = State::Done;  // the next range: later ranges are never searched
            return false;
        }
        if (kelvora::IsLetter(first)) {
            // The code is the run up to the first blank; compare it whole, so
            // a long code in the file matches nothing and overflows nothing.
            if (std::strncmp(piece, m_pszCode, m_nCodeLength) != 0) return true;
            const char* after = piece + m_nCodeLength;
            if (*after != '\0' && !kelvora::IsBlank(*after)) return true;
            m_state = ReadDeviations(after, &m_dUpper, &m_dLower) ? State::Found : State::Done;
            return false;
        }
        return true;
    default:
        return false;
    }
}

namespace {

// The file is read in binary mode. Where the C runtime's text mode would
// have read it (Windows), its CR LF pairs need no translation: a CR before
// the LF parses as the blank it is, and the lone LF piece that follows when
// the CR fills a piece is no entry. Only its end of text, a Ctrl-Z, is kept.
// The translation pass costs more than the scan itself.
#ifdef _WIN32
const bool kCtrlZEnds = true;
#else
const bool kCtrlZEnds = false;
#endif

// Cuts a stream into the pieces fgets would give with a 128-byte buffer (at
// most 127 characters, ending after a line break) and feeds them to a sink
// (bool Feed(const char*), false once decided). A piece that lies inside one
// block is fed where it lies, its end marked with a NUL for the call; only
// a piece split between blocks is copied.
template <class Sink>
class PieceCutter {
public:
    explicit PieceCutter(Sink& sink) : m_sink(sink) {}

    // data[length] must be writable. False once the sink is decided or the text has ended.
    bool Push(char* data, size_t length) {
        char* end = data + length;
        while (m_nLength && data < end) {  // the piece begun in the last block
            size_t take = std::min(static_cast<size_t>(end - data), static_cast<size_t>(kTablePieceChars) - m_nLength);
            char* stop = FindBreak(data, data + take);
            bool ends = stop && *stop != '\n';
            if (stop) take = static_cast<size_t>(stop - data) + (ends ? 0 : 1);
            std::memcpy(m_piece + m_nLength, data, take);
            m_nLength += take;
            data += take;
            if (ends) return End();
            if ((stop || m_nLength == static_cast<size_t>(kTablePieceChars)) && !Flush()) return false;
        }
        while (data < end) {
            size_t room = std::min(static_cast<size_t>(end - data), static_cast<size_t>(kTablePieceChars));
            char* stop = FindBreak(data, data + room);
            bool ends = stop && *stop != '\n';
            if (!stop && room < static_cast<size_t>(kTablePieceChars)) {  // goes on in the next block
                std::memcpy(m_piece, data, room);
                m_nLength = room;
                return true;
            }
            char* pieceEnd = stop ? stop + (ends ? 0 : 1) : data + room;
            char saved = *pieceEnd;
            *pieceEnd = '\0';
            bool more = pieceEnd == data || m_sink.Feed(data);
            *pieceEnd = saved;
            if (!more) return false;
            if (ends) return End();
            data = pieceEnd;
        }
        return true;
    }

    // The last piece of a file that does not end in a line break.
    bool Flush() {
        if (!m_nLength) return true;
        m_piece[m_nLength] = '\0';
        m_nLength = 0;
        return m_sink.Feed(m_piece);
    }

private:
    // The text ends at a Ctrl-Z: what is held is its last piece.
    bool End() {
        Flush();
        return false;
    }

    // The next line break, or a Ctrl-Z where it ends the text.
    static char* FindBreak(char* p, char* end) {
        for (; p < end; ++p)
            if (*p == '\n' || (kCtrlZEnds && *p == '\x1a')) return p;
        return nullptr;
    }

    Sink& m_sink;
    char m_piece[kTablePieceChars + 1];
    size_t m_nLength = 0;
};

// The hole and, when its code is admitted, the shaft, fed the same pieces.
class PairScan {
public:
    PairScan(DeviationScan& hole, DeviationScan* shaft) : m_hole(hole), m_shaft(shaft) {}
    bool Feed(const char* piece) {
        if (m_holeOpen) m_holeOpen = m_hole.Feed(piece);
        if (m_shaftOpen) m_shaftOpen = m_shaft->Feed(piece);
        return m_holeOpen || m_shaftOpen;
    }

private:
    DeviationScan& m_hole;
    DeviationScan* m_shaft;
    bool m_holeOpen = true;
    bool m_shaftOpen = m_shaft != nullptr;
};

Lookup Result(const DeviationScan& scan, double* upper, double* lower) {
    if (!scan.Found()) return Lookup::NotFound;
    *upper = scan.Upper();
    *lower = scan.Lower();
    return Lookup::Found;
}

// Reads the whole file (or until the sink is decided) into the cutter;
// false if it cannot be opened or a read fails before the sink is decided
// (a table read in part is no table: its answer would be a guess).
template <class Sink>
bool ScanFile(const char* tablePath, Sink& sink) {
    UniqueFile file(AfxOpenGbkFile(tablePath, "rb"));
    if (!file) return false;
    PieceCutter<Sink> cutter(sink);
    char block[kTableBlockChars + 1];  // one byte more for the cutter's NUL
    while (true) {
        size_t n = std::fread(block, 1, kTableBlockChars, file.get());
        if (!cutter.Push(block, n)) return true;
        if (n < kTableBlockChars) {
            if (!ReadToEnd(file.get())) return false;
            cutter.Flush();
            return true;
        }
    }
}

}  // namespace

Lookup LookupDeviation(const char* tablePath, const char* code, double size, double* upper, double* lower) {
    if (!IsZoneCodeAdmitted(code)) return Lookup::Refused;
    DeviationScan scan(code, size);
    if (!ScanFile(tablePath, scan)) return Lookup::CannotOpen;
    return Result(scan, upper, lower);
}

Lookup LookupDeviationPair(const char* tablePath, const char* hole, const char* shaft, double size,
                           double* holeUpper, double* holeLower, double* shaftUpper, double* shaftLower) {
    if (!IsZoneCodeAdmitted(hole)) return Lookup::Refused;
    bool shaftAdmitted = IsZoneCodeAdmitted(shaft);
    DeviationScan holeScan(hole, size), shaftScan(shaft, size);
    PairScan pair(holeScan, shaftAdmitted ? &shaftScan : nullptr);
    if (!ScanFile(tablePath, pair)) return Lookup::CannotOpen;
    if (!holeScan.Found()) return Lookup::NotFound;
    if (!shaftAdmitted) return Lookup::Refused;
    if (!shaftScan.Found()) return Lookup::NotFound;
    Result(holeScan, holeUpper, holeLower);
    return Result(shaftScan, shaftUpper, shaftLower);
}

Lookup LookupDeviationInText(const char* text, size_t length, const char* code, double size, double* upper,
                             double* lower) {
    if (!IsZoneCodeAdmitted(code)) return Lookup::Refused;
    DeviationScan scan(code, size);
    PieceCutter<DeviationScan> cutter(scan);
    // Through a writable block, as the file reader feeds it.
    char block[4097];
    bool more = true;
    while (more && length) {
        size_t n = std::min(length, sizeof block - 1);
        std::memcpy(block, text, n);
        more = cutter.Push(block, n);
        text += n;
        length -= n;
    }
    if (more) cutter.Flush();
    return Result(scan, upper, lower);
}

}  // namespace tolerance
