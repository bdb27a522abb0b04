// A deviation table file for the table targets: the input's text placed so
// that the file reader's first block ends a chosen number of bytes into it,
// behind comment lines the scan passes over. A piece that goes on in the next
// block is then fed the way only tables longer than a block feed it.
#pragma once
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "dialogs/tolerance/ToleranceTable.h"

namespace fuzzsupport {

class StraddlingTable {
public:
    StraddlingTable() {
        const char* dir = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        m_path = std::string(dir) + "/kvfuzz_tableXXXXXX";
        int fd = mkstemp(&m_path[0]);
        if (fd >= 0) close(fd);
        // Comment lines of one piece each, the last one ending right at the block's end.
        m_padding.assign(tolerance::kTableBlockChars, '.');
        for (size_t i = 0; i < m_padding.size(); ++i)
            if ((m_padding.size() - 1 - i) % tolerance::kTablePieceChars == 0) m_padding[i] = '\n';
            else if ((m_padding.size() - i) % tolerance::kTablePieceChars == 0) m_padding[i] = ';';
    }
    ~StraddlingTable() { std::remove(m_path.c_str()); }

    // Writes the text so that the first block ends `into` bytes into it (at
    // most the text's length). False if the file cannot be written.
    bool Write(const char* text, size_t length, size_t into) {
        if (into > length) into = length;
        FILE* f = std::fopen(m_path.c_str(), "wb");
        if (!f) return false;
        size_t pad = m_padding.size() - into;
        bool ok = std::fwrite(m_padding.data() + into, 1, pad, f) == pad &&
                  std::fwrite(text, 1, length, f) == length;
        return std::fclose(f) == 0 && ok;
    }
    const char* Path() const { return m_path.c_str(); }

private:
    std::string m_path;
    std::string m_padding;
};

// The sizes a table target looks a code up at, picked by three bits of input.
inline constexpr double kSizes[] = {0.0, 3.0, 30.0, 500.0, 500.5, 3150.0, 1.0, 10.0};

// Whether two deviations are the same bits (so an unwritten 777 or a NaN compares too).
inline bool Same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The two bytes at `data` as a little-endian number.
inline size_t TwoBytes(const uint8_t* data) { return data[0] | static_cast<size_t>(data[1]) << 8; }

}  // namespace fuzzsupport
