// Files read the way the module's C runtime reads a disk file opened in text
// mode ("r"), for the portable build, where "r" is binary: a CR LF pair reads
// as LF, any other CR stays, and a Ctrl-Z ends the text.
#pragma once
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/types.h>

namespace kvsupport {

inline std::string TextModeText(const char* bytes, size_t length) {
    std::string text;
    text.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        char c = bytes[i];
        if (c == '\x1a') break;
        if (c == '\r' && i + 1 < length && bytes[i + 1] == '\n') continue;
        text += c;
    }
    return text;
}

#ifdef __GLIBC__
// A stream that reads `bytes` as text mode reads them; close it with fclose.
inline FILE* OpenTextMode(const char* bytes, size_t length) {
    struct Text {
        std::string text;
        size_t at = 0;
    };
    cookie_io_functions_t io = {};
    io.read = [](void* cookie, char* buffer, size_t size) -> ssize_t {
        Text* t = static_cast<Text*>(cookie);
        size_t n = std::min(size, t->text.size() - t->at);
        std::memcpy(buffer, t->text.data() + t->at, n);
        t->at += n;
        return static_cast<ssize_t>(n);
    };
    io.close = [](void* cookie) {
        delete static_cast<Text*>(cookie);
        return 0;
    };
    Text* text = new Text{TextModeText(bytes, length)};
    FILE* file = fopencookie(text, "r", io);
    if (!file) delete text;
    return file;
}
#endif

}  // namespace kvsupport
