#include "dialogs/rough/RoughList.h"

#include <cstdio>
#include <cstring>

namespace rough {

CString BoundListValue(const char* text, size_t length) {
    const size_t limit = kListValueBuffer - 1;
    const char* nul = static_cast<const char*>(std::memchr(text, 0, length));
    if (nul) length = static_cast<size_t>(nul - text);
    if (length > limit) length = limit;
    size_t whole = 0;  // bytes up to the end of the last complete character
    for (size_t i = 0; i < length;) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        size_t width = b >= 0x81 && b <= 0xFE ? 2 : 1;
        if (i + width > length) break;
        i += width;
        whole = i;
    }
    return CString(text, static_cast<int>(whole));
}

std::vector<CString> ReadList(const ListLookup& lookup, const char* section) {
    std::vector<CString> entries;
    CString equal = lookup(section, "Equal");
    CString source = equal.IsEmpty() ? CString(section) : equal;
    for (int i = 1;; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "Data%d", i);
        CString entry = lookup(source, key);
        if (entry.IsEmpty()) break;
        entries.push_back(entry);
    }
    return entries;
}

std::vector<CString> ReadProfileList(const kelvora::ProfileKeyRead& read, const char* section) {
    return ReadList(
        [&read](const char* sec, const char* key) {
            char buffer[kListValueBuffer] = {};
            DWORD n = read(sec, key, buffer, sizeof buffer);
            return BoundListValue(buffer, n < sizeof buffer ? n : sizeof buffer - 1);
        },
        section);
}

}  // namespace rough
