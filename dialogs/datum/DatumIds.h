// Resource numbers of the datum dialog (shared with its resource script).
#pragma once
#define IDD_BENCHMARK 6451
#define IDC_BENCHMARK_TYPE 6201
#define IDC_BENCHMARK_LETTER 6202
#define IDC_BENCHMARK_SIZE 6205
#define IDC_BENCHMARK_SIZE_LABEL 6207
#define IDB_DATUM_FIRST 6601  // pictures 6601-6606, in type order
