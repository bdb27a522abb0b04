// What the process can still get from the system, and what it holds. Under
// Wine the system's object counters do not count, so the probe creates GDI
// and user objects until the system refuses and frees them again: a leak of
// a few objects shows as that many fewer. Heap blocks and bytes come from
// walking every heap of the process, private bytes from its address space,
// kernel handles from the handle values that are valid.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace kvtest {

struct Resources {
    long gdiFree = 0;      // pens the process can still create (one table for all GDI objects)
    long userFree = 0;     // user objects it can still create (one table for windows, menus, hooks)
    long tlsFree = 0;      // TLS slots left
    long handles = 0;      // kernel handles held
    long heapBlocks = 0;   // busy blocks of all heaps
    long long heapBytes = 0;
    long long privateBytes = 0;  // committed private memory
};

Resources Probe();

struct Growth {
    const char* what;
    long long before, after;
};
// Every resource that grew from before to after (fewer free objects count as growth).
std::vector<Growth> Compare(const Resources& before, const Resources& after);
std::string Describe(const std::vector<Growth>& growth);

}  // namespace kvtest
