// Which string library made a host's string object. An export that takes the
// host's `const CString&` gets a pointer to characters preceded by the
// library's header; the libraries lay that header out differently, and none
// marks which one it is. The reader tells them apart by what each header must
// hold, and reads a pointer that fits none as plain C text.
// Portable (no Win32 header): the caller says how many bytes around the
// pointer are readable, and nothing outside them is looked at.
#pragma once
#include <cstddef>

namespace kelvora {

// One library's header before the characters: its size and where each field
// lies, counted from the header's first byte. Length and allocation are ints;
// the reference count and the manager pointer have their own widths (the
// manager is absent where managerAt is negative).
struct HostStringHeader {
    const char* name;
    int size;
    int refsAt, refsSize;
    int lengthAt;
    int allocAt;
    int managerAt, managerSize;
};

// The headers one architecture's hosts pass, in order of preference.
struct HostStringHeaders {
    const HostStringHeader* headers;
    int count;
    int largest;  // bytes before the characters a reading may look at
};

// 32-bit hosts: the old library (references, length, allocation: 12 bytes),
// then the newer one (manager, length, allocation, references: 16 bytes).
extern const HostStringHeaders kHostStringHeaders32;
// 64-bit hosts: the newer library only (manager of 8 bytes, length, allocation,
// references, 4 bytes of padding: 24 bytes); the old one has no 64-bit form.
extern const HostStringHeaders kHostStringHeaders64;

// A text of no known header is read to its first NUL, but no further than this.
const size_t kPlainTextBound = 4096;
// No count of references beyond this is taken for a header's.
const long long kMostReferences = 1 << 24;

struct HostStringReading {
    int header;     // index into the headers, -1 for plain text
    size_t length;  // bytes to copy; no NUL among them
};

// Reads the string at `text`, of which `before` bytes before and `after` bytes
// from the pointer on are readable. A header fits when it lies within the
// readable bytes, its length is within its allocation, its allocation and the
// NUL after it are readable, its reference count is plausible (the locked or
// static -1, or a positive count such as the shared empty string's) and its
// manager is a plausible object address. Of the headers that fit, the first
// with a NUL at its length is taken, else the first; its characters are read
// to its length or an earlier NUL. A text that fits none is read to its
// first NUL, at most kPlainTextBound and `after` bytes.
HostStringReading ReadHostString(const HostStringHeaders& headers, const char* text, size_t before, size_t after);

}  // namespace kelvora
