// The figures, a line or two per dialog.
#include "Bench.h"

#include "dialogs/BenchMarkIds.h"
#include "dialogs/WeldingIds.h"

namespace kvbench {

std::vector<Figure> ToleranceFigures();  // ToleranceFigures.cpp: keystrokes in the tolerance dialog

std::vector<Figure> Figures() {
    const Palette datumTypes{IDC_BENCHMARK_TYPE, BitmapRange(IDB_DATUM_FIRST, IDB_DATUM_FIRST + 5), 65, 50, 2};
    std::vector<UINT> weldingSymbols = BitmapRange(IDB_WELDING_FIRST_RUN, IDB_WELDING_LAST_RUN);
    weldingSymbols.insert(weldingSymbols.begin(), IDB_WELDING_REFERENCE);
    const Palette welding{IDC_WELDING_SYMBOL, weldingSymbols, 26, 26, 3};
    std::vector<Figure> figures = {
        DialogOpen("datum: open", Export("CallBenchMarkDlg"), IDD_BENCHMARK, {datumTypes}),
        PaletteOpen("datum: type palette", Export("CallBenchMarkDlg"), IDD_BENCHMARK, datumTypes),
        DialogOpen("welding: open", Export("CallWeldingDlg"), IDD_WELDING, {welding}),
        PaletteOpen("welding: symbol palette", Export("CallWeldingDlg"), IDD_WELDING, welding),
    };
    for (const Figure& f : ToleranceFigures()) figures.push_back(f);
    return figures;
}

}  // namespace kvbench
