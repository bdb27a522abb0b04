// A string object laid out as the host's string class lays it out: reference
// count, length and allocation before the characters. An export taking the
// host's `const CString&` is given the address of the character pointer.
#pragma once
#include <windows.h>

namespace kvtest {

class HostString {
public:
    explicit HostString(const char* text) {
        lstrcpynA(m_data.text, text, sizeof m_data.text);
        m_data.length = m_data.alloc = lstrlenA(m_data.text);
    }
    HostString(const HostString&) = delete;
    HostString& operator=(const HostString&) = delete;

    // What the export takes: the object, i.e. the address of its character pointer.
    const char* const* Object() const { return &m_pointer; }

private:
    struct {
        LONG refs = 1;
        int length = 0;
        int alloc = 0;
        char text[256] = {};
    } m_data;
    const char* m_pointer = m_data.text;
};

// Calls `char* __stdcall Export(const CString&)` with `text` in a host string; null without `proc`.
inline char* CallWithHostString(FARPROC proc, const char* text) {
    if (!proc) return nullptr;
    HostString object(text);
    using Call = char*(__stdcall*)(const char* const*);
    return reinterpret_cast<Call>(reinterpret_cast<void (*)()>(proc))(object.Object());
}

}  // namespace kvtest
