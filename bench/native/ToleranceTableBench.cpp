// Speed of the deviation table lookups against one plain sequential read of
// the same file (fgets of 127-character pieces to the end), in one run.
// Not a test: prints medians and ratios.
//   tolerance_table_bench [path/to/Shtable.dat] [rounds]
// Figures without the sanitizers, from the repository root:
//   g++ -std=c++17 -O2 -fexec-charset=GBK -I. bench/native/ToleranceTableBench.cpp
//       dialogs/tolerance/Tolerance{Fit,Zone,Size,Table}.cpp framework/{String,NumberText,GbkFileNative}.cpp
//       -o /tmp/bench  (one line, in bash)
//   /tmp/bench build/native/Dat/Shtable.dat
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "dialogs/tolerance/ToleranceFit.h"

namespace {

volatile size_t g_sink;

void RawRead(const char* path) {
    FILE* file = std::fopen(path, "r");
    if (!file) return;
    char piece[128];
    size_t lines = 0;
    while (std::fgets(piece, sizeof piece, file)) ++lines;
    std::fclose(file);
    g_sink = lines;
}

template <class F>
double MedianMicroseconds(int rounds, F&& f) {
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        auto start = std::chrono::steady_clock::now();
        f();
        auto stop = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
#ifdef KELVORA_DAT_DIR
    const char* path = argc > 1 ? argv[1] : KELVORA_DAT_DIR "/Shtable.dat";
#else
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s Shtable.dat [rounds]\n", argv[0]);
        return 2;
    }
    const char* path = argv[1];
#endif
    int rounds = argc > 2 ? std::atoi(argv[2]) : 301;
    const struct {
        const char* what;
        const char* code;
        double size;
        double reads;  // the target is measured in raw reads
    } cases[] = {
        {"zone, 30 mm", "H7", 30, 1.5},
        {"zone, last range", "H7", 3000, 1.5},
        {"zone, last entry of the file", "u18", 3000, 1.5},
        {"zone, not in the table", "H22", 3000, 1.5},
        {"fit, 30 mm", "H7/g6", 30, 2},
        {"fit, last range", "H7/u18", 3000, 2},
    };
    double raw = MedianMicroseconds(rounds, [&] { RawRead(path); });
    std::printf("%s, %d rounds\nraw fgets read: %.1f us (median)\n", path, rounds, raw);
    for (const auto& c : cases) {
        double time = MedianMicroseconds(rounds, [&] {
            double upper = 0, lower = 0;
            g_sink = static_cast<size_t>(tolerance::ComputeDeviations(path, c.code, c.size, &upper, &lower));
        });
        std::printf("%-30s %-7s %8.1f us  %.2f x raw (target <= %.1f)\n", c.what, c.code, time, time / raw, c.reads);
    }
    return 0;
}
