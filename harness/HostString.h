// A string object laid out as a host's string library lays it out: a header
// before the characters. The old library's header holds reference count,
// length and allocation; the newer one's its string manager, length,
// allocation and reference count. An export taking the host's `const
// CString&` is given the address of the character pointer.
#pragma once
#include <windows.h>

#include <cstring>

namespace kvtest {

enum class HostLayout { Old, Newer };

class HostString {
public:
    // `refs`: 1 for a string of its own, more for a shared one, -1 for a locked one.
    explicit HostString(const char* text, HostLayout layout = HostLayout::Old, LONG refs = 1) {
        lstrcpynA(m_data.text, text, sizeof m_data.text);
        int length = lstrlenA(m_data.text);
        if (layout == HostLayout::Old) {
            const LONG header[3] = {refs, length, length};
            memcpy(m_data.header + 1, header, sizeof header);
        } else {
            static const struct { const void* table; } manager = {nullptr};  // the library's manager object
            const LONG header[4] = {static_cast<LONG>(reinterpret_cast<LONG_PTR>(&manager)), length, length, refs};
            memcpy(m_data.header, header, sizeof header);
        }
    }
    HostString(const HostString&) = delete;
    HostString& operator=(const HostString&) = delete;

    // What the export takes: the object, i.e. the address of its character pointer.
    const char* const* Object() const { return &m_pointer; }

private:
    struct {
        LONG header[4] = {};  // the old header takes the last three
        char text[256] = {};
    } m_data;
    const char* m_pointer = m_data.text;
};

// Calls `char* __stdcall Export(const CString&)` with `text` in a host string; null without `proc`.
inline char* CallWithHostString(FARPROC proc, const char* text, HostLayout layout = HostLayout::Old) {
    if (!proc) return nullptr;
    HostString object(text, layout);
    using Call = char*(__stdcall*)(const char* const*);
    return reinterpret_cast<Call>(reinterpret_cast<void (*)()>(proc))(object.Object());
}

}  // namespace kvtest
