#include "module/HostStringLayout.h"

#include <cstdint>
#include <cstring>

namespace kelvora {

namespace {

const HostStringHeader kHeaders32[] = {
    {"old library", 12, 0, 4, 4, 8, -1, 0},
    {"newer library", 16, 12, 4, 4, 8, 0, 4},
};

const HostStringHeader kHeaders64[] = {
    {"newer library", 24, 16, 4, 8, 12, 0, 8},
};

// A little-endian field of `width` bytes at `at`, sign-extended.
long long Field(const unsigned char* at, int width) {
    unsigned long long value = 0;
    for (int i = width - 1; i >= 0; --i) value = value << 8 | at[i];
    if (width < 8 && (value >> (8 * width - 1)) & 1) value |= ~0ULL << (8 * width);
    return static_cast<long long>(value);
}

// Objects lie above the first 64 KiB of the address space, aligned to a pointer;
// a 64-bit process's own objects below 2^47 (the user half of the address space).
bool PlausibleObject(unsigned long long address, int width) {
    return address >= 0x10000 && address % static_cast<unsigned>(width) == 0 && (width < 8 || address < 1ULL << 47);
}

// The header's length, when its fields are what a live string of that library holds; -1 otherwise.
long long FittingLength(const HostStringHeader& h, const char* text, size_t before, size_t after) {
    if (before < static_cast<size_t>(h.size)) return -1;
    const unsigned char* header = reinterpret_cast<const unsigned char*>(text) - h.size;
    long long length = Field(header + h.lengthAt, 4);
    long long alloc = Field(header + h.allocAt, 4);
    long long refs = Field(header + h.refsAt, h.refsSize);
    if (length < 0 || length > alloc || static_cast<unsigned long long>(alloc) >= after) return -1;
    if (refs != -1 && (refs < 1 || refs > kMostReferences)) return -1;
    if (h.managerAt >= 0) {
        unsigned long long manager = static_cast<unsigned long long>(Field(header + h.managerAt, h.managerSize));
        if (h.managerSize < 8) manager &= (1ULL << (8 * h.managerSize)) - 1;
        if (!PlausibleObject(manager, h.managerSize)) return -1;
    }
    return length;
}

size_t ToNul(const char* text, size_t most) {
    if (!most) return 0;
    const void* nul = memchr(text, '\0', most);
    return nul ? static_cast<size_t>(static_cast<const char*>(nul) - text) : most;
}

}  // namespace

const HostStringHeaders kHostStringHeaders32 = {kHeaders32, 2, 16};
const HostStringHeaders kHostStringHeaders64 = {kHeaders64, 1, 24};

HostStringReading ReadHostString(const HostStringHeaders& headers, const char* text, size_t before, size_t after) {
    int taken = -1;
    long long takenLength = 0;
    for (int i = 0; i < headers.count; ++i) {
        long long length = FittingLength(headers.headers[i], text, before, after);
        if (length < 0) continue;
        bool nulAtLength = text[length] == '\0';
        if (taken < 0 || nulAtLength) {
            taken = i;
            takenLength = length;
            if (nulAtLength) break;
        }
    }
    if (taken >= 0) return {taken, ToNul(text, static_cast<size_t>(takenLength))};
    return {-1, ToNul(text, after < kPlainTextBound ? after : kPlainTextBound)};
}

}  // namespace kelvora
