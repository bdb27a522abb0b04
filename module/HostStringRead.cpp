// The host's string object read in place: how many bytes around its character
// pointer the process may read, then the portable reading of its header.
#include <cstdint>

#include "module/ExportProtocol.h"
#include "module/HostStringLayout.h"

namespace {

// The headers of the hosts of this module's architecture.
#if defined(_WIN64)
const kelvora::HostStringHeaders& BuildHeaders() { return kelvora::kHostStringHeaders64; }
#else
static_assert(sizeof(void*) == 4, "give this architecture's host string headers to CopyHostString");
const kelvora::HostStringHeaders& BuildHeaders() { return kelvora::kHostStringHeaders32; }
#endif

// A host's valid string is far shorter; a longer readable stretch is not looked at.
const size_t kMostReadable = 1 << 20;

bool Readable(const MEMORY_BASIC_INFORMATION& region) {
    const DWORD readable = PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READ |
                           PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
    return region.State == MEM_COMMIT && (region.Protect & readable) && !(region.Protect & PAGE_GUARD);
}

// Readable bytes from `from` on, at most `most`.
size_t ReadableFrom(const char* from, size_t most) {
    size_t bytes = 0;
    while (bytes < most) {
        MEMORY_BASIC_INFORMATION region;
        if (!::VirtualQuery(from + bytes, &region, sizeof region) || !Readable(region)) break;
        bytes = static_cast<size_t>(static_cast<const char*>(region.BaseAddress) + region.RegionSize - from);
    }
    return bytes < most ? bytes : most;
}

// Readable bytes right before `text`, at most `most`; `text` itself readable.
size_t ReadableBefore(const char* text, size_t most) {
    uintptr_t address = reinterpret_cast<uintptr_t>(text);
    if (address < most) most = address;
    if (ReadableFrom(text - most, most) == most) return most;
    SYSTEM_INFO system;
    ::GetSystemInfo(&system);
    return address % system.dwPageSize;  // the bytes on the text's own page
}

}  // namespace

namespace kelvora {

CString CopyHostString(const CString& hostString) {
    LPCSTR text = hostString;
    if (!text) return CString();
    size_t after = ReadableFrom(text, kMostReadable);
    if (!after) return CString();
    const HostStringHeaders& headers = BuildHeaders();
    size_t before = ReadableBefore(text, static_cast<size_t>(headers.largest));
    HostStringReading reading = ReadHostString(headers, text, before, after);
    return CString(text, static_cast<int>(reading.length));
}

}  // namespace kelvora
