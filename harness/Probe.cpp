#include "Probe.h"

#include <cstdio>

namespace kvtest {

namespace {

const long kMaxProbe = 0x20000;

// Room for the probe's own objects, taken once outside the heaps it walks.
template <class T>
T* Slots(size_t count) {
    static void* block = ::VirtualAlloc(nullptr, kMaxProbe * sizeof(void*), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    return count <= static_cast<size_t>(kMaxProbe) ? static_cast<T*>(block) : nullptr;
}

long CreatablePens() {
    HPEN* pens = Slots<HPEN>(kMaxProbe);
    long n = 0;
    while (n < kMaxProbe && (pens[n] = ::CreatePen(PS_SOLID, 1, RGB(n & 0xFF, 0, 0))) != nullptr) ++n;
    for (long i = 0; i < n; ++i) ::DeleteObject(pens[i]);
    return n;
}

// Windows, menus and hooks share one table of the system's user objects, so
// the menus that can still be made count them all; a menu costs a fraction of
// a window to create. The table is large and slow to fill, so all but
// kUserHeadroom of it stay taken by the probe after its first pass (plenty
// for any dialog); later passes fill only the rest.
const long kUserHeadroom = 4000;
bool g_ballastTaken = false;

long CreatableUserObjects() {
    HMENU* menus = Slots<HMENU>(kMaxProbe);
    long n = 0;
    while (n < kMaxProbe && (menus[n] = ::CreateMenu()) != nullptr) ++n;
    long keep = 0;
    if (!g_ballastTaken && n > kUserHeadroom) {
        g_ballastTaken = true;
        keep = n - kUserHeadroom;  // menus[0 .. keep) stay; the probe never frees them
    }
    for (long i = n - 1; i >= keep; --i) ::DestroyMenu(menus[i]);
    return n;
}

// Kernel handles are numbered from the bottom of the table up, so the valid
// values below the first long gap are all there are.
long KernelHandles() {
    long valid = 0;
    DWORD flags;
    for (ULONG_PTR h = 4, gap = 0; gap < 256; h += 4) {
        if (::GetHandleInformation(reinterpret_cast<HANDLE>(h), &flags)) {
            ++valid;
            gap = 0;
        } else {
            ++gap;
        }
    }
    return valid;
}

long FreeTlsSlots() {
    DWORD* slots = Slots<DWORD>(kMaxProbe);
    long n = 0;
    while (n < kMaxProbe && (slots[n] = ::TlsAlloc()) != TLS_OUT_OF_INDEXES) ++n;
    for (long i = 0; i < n; ++i) ::TlsFree(slots[i]);
    return n;
}

void WalkHeaps(Resources& r) {
    HANDLE* heaps = Slots<HANDLE>(256);
    DWORD count = ::GetProcessHeaps(256, heaps);
    if (count > 256) count = 256;
    for (DWORD i = 0; i < count; ++i) {
        if (!::HeapLock(heaps[i])) continue;
        PROCESS_HEAP_ENTRY entry = {};
        while (::HeapWalk(heaps[i], &entry)) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) {
                ++r.heapBlocks;
                r.heapBytes += entry.cbData;
            }
        }
        ::HeapUnlock(heaps[i]);
    }
}

long long PrivateBytes() {
    long long total = 0;
    MEMORY_BASIC_INFORMATION mbi;
    for (const char* p = nullptr; ::VirtualQuery(p, &mbi, sizeof mbi) == sizeof mbi;) {
        if (mbi.State == MEM_COMMIT && mbi.Type == MEM_PRIVATE) total += mbi.RegionSize;
        const char* next = static_cast<const char*>(mbi.BaseAddress) + mbi.RegionSize;
        if (next <= p) break;
        p = next;
    }
    return total;
}

}  // namespace

Resources Probe() {
    // The first pass takes memory and objects for good (the probe's own
    // tables, the system's caches): a pass of its own, so that what follows
    // compares like with like.
    static bool settled = [] {
        CreatablePens();
        CreatableUserObjects();
        FreeTlsSlots();
        return true;
    }();
    (void)settled;
    Resources r;
    // What the process holds first: the probing below takes and gives back memory.
    WalkHeaps(r);
    r.privateBytes = PrivateBytes();
    r.handles = KernelHandles();
    r.gdiFree = CreatablePens();
    r.userFree = CreatableUserObjects();
    r.tlsFree = FreeTlsSlots();
    return r;
}

std::vector<Growth> Compare(const Resources& b, const Resources& a) {
    std::vector<Growth> g;
    auto free = [&](const char* what, long before, long after) {
        if (after < before) g.push_back({what, before, after});
    };
    auto held = [&](const char* what, long long before, long long after) {
        if (after > before) g.push_back({what, before, after});
    };
    free("creatable GDI objects", b.gdiFree, a.gdiFree);
    free("creatable user objects", b.userFree, a.userFree);
    free("free TLS slots", b.tlsFree, a.tlsFree);
    held("kernel handles", b.handles, a.handles);
    held("heap blocks", b.heapBlocks, a.heapBlocks);
    held("heap bytes", b.heapBytes, a.heapBytes);
    held("private bytes", b.privateBytes, a.privateBytes);
    return g;
}

std::string Describe(const std::vector<Growth>& growth) {
    std::string text;
    char line[128];
    for (const Growth& g : growth) {
        snprintf(line, sizeof line, "%s: %lld -> %lld; ", g.what, g.before, g.after);
        text += line;
    }
    return text;
}

}  // namespace kvtest
