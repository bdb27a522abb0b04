// A string object laid out as a host's string library lays it out: a header
// before the characters. The old library's header holds reference count,
// length and allocation; the newer one's its string manager, length,
// allocation and reference count (on 64-bit: an 8-byte manager and 4 bytes of
// padding after the count, 24 bytes; the old library has no 64-bit form, and
// its header before a 64-bit module's string is just bytes). An export taking
// the host's `const CString&` is given the address of the character pointer.
#pragma once
#include <windows.h>

#include <cstring>

namespace kvtest {

enum class HostLayout { Old, Newer };
// What a host of this architecture passes by default.
#if defined(_WIN64)
const HostLayout kHostLayout = HostLayout::Newer;
#else
const HostLayout kHostLayout = HostLayout::Old;
#endif

class HostString {
public:
    // `refs`: 1 for a string of its own, more for a shared one, -1 for a locked one.
    explicit HostString(const char* text, HostLayout layout = kHostLayout, LONG refs = 1) {
        lstrcpynA(m_data.text, text, sizeof m_data.text);
        int length = lstrlenA(m_data.text);
        static const struct { const void* table; } manager = {nullptr};  // the library's manager object
        if (layout == HostLayout::Old) {
            const LONG header[3] = {refs, length, length};
            Put(header, sizeof header);
        } else {
            const struct {
                const void* manager;
                int length, alloc;
                LONG refs;
            } header = {&manager, length, length, refs};  // padded to 24 bytes on 64-bit
            Put(&header, sizeof header);
        }
    }
    HostString(const HostString&) = delete;
    HostString& operator=(const HostString&) = delete;

    // What the export takes: the object, i.e. the address of its character pointer.
    const char* const* Object() const { return &m_pointer; }

private:
    void Put(const void* header, size_t size) { memcpy(m_data.header + sizeof m_data.header - size, header, size); }

    struct {
        alignas(8) unsigned char header[24] = {};  // the largest header; a smaller one ends where it does
        char text[256] = {};
    } m_data;
    const char* m_pointer = m_data.text;
};

// Calls `char* __stdcall Export(const CString&)` with `text` in a host string; null without `proc`.
inline char* CallWithHostString(FARPROC proc, const char* text, HostLayout layout = kHostLayout) {
    if (!proc) return nullptr;
    HostString object(text, layout);
    using Call = char*(__stdcall*)(const char* const*);
    return reinterpret_cast<Call>(reinterpret_cast<void (*)()>(proc))(object.Object());
}

}  // namespace kvtest
