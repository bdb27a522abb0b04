// Pointer files name the data directory on their first line; any bytes may be
// there, read as the module reads them (text mode). The line must be the
// file's first line when that fits a path buffer and nothing otherwise, and a
// trailing backslash added to a GBK path must make it end in exactly one
// separator character.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "module/DataDir.h"
#include "tests/support/TextModeRead.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* bytes = reinterpret_cast<const char*>(data);
    FILE* file = kvsupport::OpenTextMode(bytes, size);
    if (!file) return 0;
    CString line = ReadFirstLine(file);
    fclose(file);
    int length = line.GetLength();
    if (length >= kPathBufferSize) abort();

    // A line with a NUL in it is read as the C string before the NUL; any
    // other first line is read whole, or not at all when it is too long.
    std::string text = kvsupport::TextModeText(bytes, size);
    std::string first = text.substr(0, text.find('\n'));
    if (first.compare(0, static_cast<size_t>(length), static_cast<const char*>(line), static_cast<size_t>(length)))
        abort();
    if (first.find('\0') == std::string::npos &&
        length != (first.size() < static_cast<size_t>(kPathBufferSize) ? static_cast<int>(first.size()) : 0))
        abort();

    // A line cut inside a two-byte character is no path; the separator then
    // completes that character, and nothing more can be promised.
    bool cut = false;
    for (int i = 0; i < length; ++i)
        if (IsGbkLeadByte(static_cast<unsigned char>(line[i]))) cut = ++i == length;
    if (cut) return 0;
    CString dir = WithTrailingBackslash(line);
    if (!EndsWithBackslash(dir)) abort();
    if (EndsWithBackslash(line) ? dir != line : dir.GetLength() != line.GetLength() + 1) abort();
    return 0;
}
