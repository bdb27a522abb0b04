// A host's string object as any bytes around the character pointer: the first
// input byte says whose headers are tried (32- or 64-bit hosts') and how many
// of the rest lie before it. The reader gets a block
// of exactly those bytes (the sanitizer catches any look outside it) and must
// give characters without a NUL, within the readable bytes, ending where its
// header's length or the text's NUL says.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "module/HostStringLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const kelvora::HostStringHeaders& headers =
        data[0] & 0x80 ? kelvora::kHostStringHeaders64 : kelvora::kHostStringHeaders32;
    size_t before = (data[0] & 0x7F) % (headers.largest + 5);
    if (before > size - 1) before = size - 1;
    size_t after = size - 1 - before;
    char* block = static_cast<char*>(malloc(size - 1 ? size - 1 : 1));
    memcpy(block, data + 1, size - 1);
    const char* text = block + before;

    kelvora::HostStringReading r = kelvora::ReadHostString(headers, text, before, after);
    if (r.length > after || (r.length && memchr(text, '\0', r.length))) abort();
    bool endsAtNul = r.length < after && text[r.length] == '\0';
    if (r.header < 0) {
        size_t most = after < kelvora::kPlainTextBound ? after : kelvora::kPlainTextBound;
        if (!endsAtNul && r.length != most) abort();
    } else {
        if (r.header >= headers.count) abort();
        const kelvora::HostStringHeader& h = headers.headers[r.header];
        if (before < static_cast<size_t>(h.size)) abort();
        int32_t length;
        memcpy(&length, text - h.size + h.lengthAt, sizeof length);
        if (length < 0 || r.length > static_cast<size_t>(length)) abort();
        if (!endsAtNul && r.length != static_cast<size_t>(length)) abort();
    }
    free(block);
    return 0;
}
