// Pointer files name the data directory on their first line; any bytes may be
// there. The line must fit a path buffer, and a trailing backslash added to a
// GBK path must make it end in exactly one separator character.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "module/DataDir.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A file in memory (an empty one cannot be made that way).
    FILE* file = size ? fmemopen(const_cast<uint8_t*>(data), size, "rb") : tmpfile();
    if (!file) return 0;
    CString line = ReadFirstLine(file);
    fclose(file);
    if (line.GetLength() >= kPathBufferSize) abort();
    // A line cut inside a two-byte character is no path; the separator then
    // completes that character, and nothing more can be promised.
    int length = line.GetLength();
    bool cut = false;
    for (int i = 0; i < length; ++i)
        if (IsGbkLeadByte(static_cast<unsigned char>(line[i]))) cut = ++i == length;
    if (cut) return 0;
    CString dir = WithTrailingBackslash(line);
    if (!EndsWithBackslash(dir)) abort();
    if (EndsWithBackslash(line) ? dir != line : dir.GetLength() != line.GetLength() + 1) abort();
    return 0;
}
