// The soak: every dialog `cycles` times in one process, then `rounds` loads
// and unloads of the module with a dialog run each, each part in two equal
// windows; after each part, what the process can still get from the system
// must be what it could before (after the unloads, but for the C++ runtime's
// known residue; committed memory only when both windows grew it: Soak.h).
// Exit code 0: nothing lost; 1: something was (or a run failed).
//   KelvoraSoak.exe [cycles (1000)] [rounds (100)] [--leak]
// --leak makes the soak itself leak a little after every cycle and round (a
// pen, a window, an event, a heap block and a TLS slot), to show that the
// soak sees it.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Soak.h"
#include "harness/Installation.h"

namespace {

const char* const kModule = "Kelvora.dll";

void Row(const std::string& part, const kvtest::Resources& b, const kvtest::Resources& a, const std::string& verdict) {
    printf("%-30s %8ld %8ld %8ld %8ld %9ld %10lld %11lld  %s\n", part.c_str(), b.gdiFree - a.gdiFree,
           b.userFree - a.userFree, b.tlsFree - a.tlsFree, a.handles - b.handles, a.heapBlocks - b.heapBlocks,
           a.heapBytes - b.heapBytes, a.privateBytes - b.privateBytes, verdict.c_str());
    fflush(stdout);
}

std::string Verdict(const std::string& error, const std::vector<kvtest::Growth>& growth, const char* kept) {
    if (!error.empty()) return "FAILED: " + error;
    if (!growth.empty()) return "LOST: " + kvtest::Describe(growth);
    return kept;
}

void Leak() {
    ::CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    ::CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    ::HeapAlloc(::GetProcessHeap(), 0, 100);
    ::TlsAlloc();
}

}  // namespace

int main(int argc, char** argv) {
    int cycles = argc > 1 ? atoi(argv[1]) : 1000;
    int rounds = argc > 2 ? atoi(argv[2]) : 100;
    std::function<void()> afterEach;
    if (argc > 3 && strcmp(argv[3], "--leak") == 0) afterEach = Leak;
    // The dialogs read the data set next to this program.
    kvtest::Installation installation;
    kvsoak::InstallSoakData(installation);
    kvsoak::SoakHost();
    const int kWarmUp = 3;  // first runs fill the system's caches (classes, fonts, bitmaps)
    bool lost = false;

    printf("growth after the runs (0 everywhere: nothing lost)\n");
    printf("%-30s %8s %8s %8s %8s %9s %10s %11s\n", "", "GDI", "USER", "TLS", "handles", "heap blk", "heap bytes",
           "private");
    HMODULE module = ::LoadLibraryA(kModule);
    if (!module) {
        printf("cannot load %s\n", kModule);
        return 2;
    }
    for (const kvsoak::SoakDialog& d : kvsoak::SoakDialogs()) {
        std::string error = kvsoak::RunCycles(module, d, kWarmUp);
        kvtest::Probe();
        kvsoak::Windows w;
        w.start = kvtest::Probe();
        if (error.empty()) error = kvsoak::RunCycles(module, d, (cycles + 1) / 2, afterEach);
        w.middle = kvtest::Probe();
        if (error.empty()) error = kvsoak::RunCycles(module, d, cycles / 2, afterEach);
        w.end = kvtest::Probe();
        std::vector<kvtest::Growth> growth = kvsoak::GrowthOver(w);
        Row(std::string(d.name) + " x" + std::to_string(cycles), w.start, w.end, Verdict(error, growth, "ok"));
        lost |= !error.empty() || !growth.empty();
    }
    ::FreeLibrary(module);

    std::string error = kvsoak::RunLoadRounds(kModule, kWarmUp);
    kvtest::Probe();
    kvsoak::Windows w;
    w.start = kvtest::Probe();
    if (error.empty()) error = kvsoak::RunLoadRounds(kModule, (rounds + 1) / 2, afterEach);
    w.middle = kvtest::Probe();
    if (error.empty()) error = kvsoak::RunLoadRounds(kModule, rounds / 2, afterEach);
    w.end = kvtest::Probe();
    std::vector<kvtest::Growth> growth = kvsoak::GrowthBeyondResidue(w, rounds);
    char kept[128];
    snprintf(kept, sizeof kept, "ok: within the C++ runtime's residue of %ld heap blocks, %lld bytes per unload",
             kvsoak::kRuntimeResidue.heapBlocks, kvsoak::kRuntimeResidue.heapBytes);
    Row("load/unload x" + std::to_string(rounds), w.start, w.end, Verdict(error, growth, kept));
    lost |= !error.empty() || !growth.empty();
    printf("%s\n", lost ? "LOST: something was not given back (or a run failed)"
                        : "nothing lost beyond the C++ runtime's known residue");
    return lost ? 1 : 0;
}
