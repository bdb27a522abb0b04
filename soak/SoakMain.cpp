// The soak: every dialog `cycles` times in one process, then `rounds` loads
// and unloads of the module with a dialog run each; after each part, what the
// process can still get from the system must be what it could before.
//   KelvoraSoak.exe [cycles (1000)] [rounds (100)]
#include <cstdio>
#include <cstdlib>

#include "Probe.h"
#include "Soak.h"

namespace {

const char* const kModule = "Kelvora.dll";

void Row(const char* part, const kvsoak::Resources& b, const kvsoak::Resources& a, const std::string& error) {
    printf("%-22s %8ld %8ld %8ld %8ld %9ld %10lld %11lld  %s\n", part, b.gdiFree - a.gdiFree, b.userFree - a.userFree,
           b.tlsFree - a.tlsFree, a.handles - b.handles, a.heapBlocks - b.heapBlocks, a.heapBytes - b.heapBytes,
           a.privateBytes - b.privateBytes, error.empty() ? "" : error.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    int cycles = argc > 1 ? atoi(argv[1]) : 1000;
    int rounds = argc > 2 ? atoi(argv[2]) : 100;
    kvsoak::SoakHost();
    const int kWarmUp = 3;  // first runs fill the system's caches (classes, fonts, bitmaps)
    bool grew = false;

    printf("growth after the runs (0 everywhere: nothing lost)\n");
    printf("%-22s %8s %8s %8s %8s %9s %10s %11s\n", "", "GDI", "USER", "TLS", "handles", "heap blk", "heap bytes",
           "private");
    HMODULE module = ::LoadLibraryA(kModule);
    if (!module) {
        printf("cannot load %s\n", kModule);
        return 2;
    }
    for (const kvsoak::SoakDialog& d : kvsoak::SoakDialogs()) {
        std::string error = kvsoak::RunCycles(module, d, kWarmUp);
        kvsoak::Probe();
        kvsoak::Resources before = kvsoak::Probe();
        if (error.empty()) error = kvsoak::RunCycles(module, d, cycles);
        kvsoak::Resources after = kvsoak::Probe();
        std::string part = std::string(d.name) + " x" + std::to_string(cycles);
        Row(part.c_str(), before, after, error);
        grew |= !error.empty() || !kvsoak::Compare(before, after).empty();
        fflush(stdout);
    }
    ::FreeLibrary(module);

    std::string error = kvsoak::RunLoadRounds(kModule, kWarmUp);
    kvsoak::Probe();
    kvsoak::Resources before = kvsoak::Probe();
    if (error.empty()) error = kvsoak::RunLoadRounds(kModule, rounds);
    kvsoak::Resources after = kvsoak::Probe();
    std::string part = "load/unload x" + std::to_string(rounds);
    Row(part.c_str(), before, after, error);
    grew |= !error.empty() || !kvsoak::Compare(before, after).empty();
    printf("%s\n", grew ? "GROWTH" : "no growth");
    return grew ? 1 : 0;
}
