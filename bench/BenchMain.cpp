// Runs every figure `runs` times, the module and its baseline in turns (the
// order swapped every run), and prints min / median / max of each and the
// median of the runs' ratios: a run and its baseline run follow each other,
// so a slow spell of a shared machine hits both alike.
//   KelvoraBench.exe [runs (50)] [start of the figures' names]; exits 0 when every
// figure measured met its target, 1 when one did not, 2 when none was measured.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Bench.h"
#include "harness/Installation.h"

namespace {

struct Stats {
    double min = 0, median = 0, max = 0;
    int failed = 0;
};

Stats Summarise(std::vector<double> v) {
    Stats s;
    size_t all = v.size();
    v.erase(std::remove_if(v.begin(), v.end(), [](double x) { return x < 0; }), v.end());
    s.failed = static_cast<int>(all - v.size());
    if (v.empty()) return s;
    std::sort(v.begin(), v.end());
    s.min = v.front();
    s.max = v.back();
    size_t n = v.size();
    s.median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = argc > 1 ? atoi(argv[1]) : 50;
    const char* filter = argc > 2 ? argv[2] : nullptr;
    // The dialogs read the data set next to this program.
    kvtest::Installation installation;
    installation.Point("\\ormisk.txt", kvtest::DataSetDir());
    installation.Point("\\lunet.txt", kvtest::DataSetDir());
    if (!kvbench::Module()) {
        printf("cannot load Kelvora.dll\n");
        return 2;
    }
    printf("display: %u dpi\n", kvbench::RawDpi(kvbench::Host()));
    const int kWarmUp = 3;
    bool allMet = true;
    int measured = 0;
    printf("%-30s %22s %22s %7s %7s %5s\n", "figure (ms: min / median / max)", "Kelvora", "raw Win32", "ratio",
           "target", "met?");
    for (const kvbench::Figure& f : kvbench::Figures()) {
        if (filter && strncmp(f.name.c_str(), filter, strlen(filter)) != 0) continue;
        ++measured;
        for (int i = 0; i < kWarmUp; ++i) {
            f.subject();
            f.baseline();
        }
        std::vector<double> subject, baseline;
        for (int i = 0; i < runs; ++i) {
            if (i % 2) {
                baseline.push_back(f.baseline());
                subject.push_back(f.subject());
            } else {
                subject.push_back(f.subject());
                baseline.push_back(f.baseline());
            }
        }
        Stats s = Summarise(subject), b = Summarise(baseline);
        std::vector<double> ratios;
        for (int i = 0; i < runs; ++i)
            if (subject[i] > 0 && baseline[i] > 0) ratios.push_back(subject[i] / baseline[i]);
        double ratio = Summarise(ratios).median;
        bool met = !s.failed && !b.failed && ratio > 0 && ratio <= f.target;
        allMet &= met;
        char sm[32], bm[32];
        snprintf(sm, sizeof sm, "%.1f / %.1f / %.1f", s.min, s.median, s.max);
        snprintf(bm, sizeof bm, "%.1f / %.1f / %.1f", b.min, b.median, b.max);
        printf("%-30s %22s %22s %6.2fx %6.2fx %5s", f.name.c_str(), sm, bm, ratio, f.target, met ? "yes" : "NO");
        if (s.failed || b.failed) printf("  (%d + %d runs failed)", s.failed, b.failed);
        printf("\n");
        fflush(stdout);
    }
    if (!measured) {
        printf("no figure's name starts with \"%s\"\n", filter ? filter : "");
        return 2;
    }
    return allMet ? 0 : 1;
}
