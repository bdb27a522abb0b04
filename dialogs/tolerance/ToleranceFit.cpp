#include "ToleranceFit.h"

#include <cstring>

#include "framework/CharClass.h"

namespace tolerance {

const char kNoDeviation[] = "-----";

namespace {

// "%g" of a millimetre value; -0 is written as 0.
CString Millimetres(double micrometres, const char* format) {
    CString text;
    if (micrometres == 0.0)
        text.Format("%g", 0.0);
    else
        text.Format(format, micrometres * 0.001);
    return text;
}

bool IsFitOfHoleAndShaft(const char* code, const char* slash) {
    return kelvora::IsUpperLetter(code[0]) && kelvora::IsLowerLetter(slash[1]);
}

}  // namespace

Lookup ComputeDeviations(const char* tablePath, const char* code, double size, double* upper, double* lower) {
    const char* slash = std::strchr(code, '/');
    if (!slash) return LookupDeviation(tablePath, code, size, upper, lower);
    // The hole's code on the stack; only a code too long to match any entry needs the heap.
    size_t holeLength = static_cast<size_t>(slash - code);
    char holeBuffer[kTablePieceChars + 1];
    CString holeLong;
    const char* hole = holeBuffer;
    if (holeLength < sizeof holeBuffer) {
        std::memcpy(holeBuffer, code, holeLength);
        holeBuffer[holeLength] = '\0';
    } else {
        holeLong = CString(code, static_cast<int>(holeLength));
        hole = holeLong;
    }
    double holeUpper = 0.0, holeLower = 0.0;
    if (!IsFitOfHoleAndShaft(code, slash)) {
        Lookup result = LookupDeviation(tablePath, hole, size, &holeUpper, &holeLower);
        if (result != Lookup::Found) return result;
    } else {
        double shaftUpper = 0.0, shaftLower = 0.0;
        Lookup result = LookupDeviationPair(tablePath, hole, slash + 1, size, &holeUpper, &holeLower, &shaftUpper,
                                            &shaftLower);
        if (result != Lookup::Found) return result;
        holeUpper -= shaftLower;
        holeLower -= shaftUpper;
    }
    *upper = holeUpper;
    *lower = holeLower;
    return Lookup::Found;
}

CString FormatDeviation(double micrometres) { return Millimetres(micrometres, "%+g"); }

Lookup DeviationTexts(const char* tablePath, const char* code, double size, CString* upper, CString* lower) {
    double u = 0.0, l = 0.0;
    Lookup result = *code ? ComputeDeviations(tablePath, code, size, &u, &l) : Lookup::Refused;
    if (result == Lookup::Found) {
        *upper = FormatDeviation(u);
        *lower = FormatDeviation(l);
    } else {
        *upper = kNoDeviation;
        *lower = kNoDeviation;
    }
    return result;
}

FitKind ClassifyFit(double largestClearance, double smallestClearance) {
    if (smallestClearance >= 0.0) return FitKind::Clearance;
    if (largestClearance <= 0.0) return FitKind::Interference;
    return FitKind::Transition;
}

Lookup DescribeCell(const char* tablePath, const char* code, double size, CellMeaning* meaning) {
    double u = 0.0, l = 0.0;
    Lookup result = ComputeDeviations(tablePath, code, size, &u, &l);
    if (result != Lookup::Found) return result;
    const char* slash = std::strchr(code, '/');
    meaning->kind = slash && IsFitOfHoleAndShaft(code, slash) ? ClassifyFit(u, l) : FitKind::Zone;
    meaning->upper = u;
    meaning->lower = l;
    return result;
}

CString CellMeaningText(const char* code, const CellMeaning& meaning) {
    CString text;
    const double u = meaning.upper, l = meaning.lower;
    switch (meaning.kind) {
    case FitKind::Zone:
        text.Format("%s: 上偏差 %s, 下偏差 %s", code, static_cast<LPCSTR>(FormatDeviation(u)),
                    static_cast<LPCSTR>(FormatDeviation(l)));
        break;
    case FitKind::Clearance:
        text.Format("%s 间隙配合: 最大间隙 %s, 最小间隙 %s", code, static_cast<LPCSTR>(Millimetres(u, "%g")),
                    static_cast<LPCSTR>(Millimetres(l, "%g")));
        break;
    case FitKind::Transition:
        text.Format("%s 过渡配合: 最大间隙 %s, 最大过盈 %s", code, static_cast<LPCSTR>(Millimetres(u, "%g")),
                    static_cast<LPCSTR>(Millimetres(-l, "%g")));
        break;
    case FitKind::Interference:
        text.Format("%s 过盈配合: 最大过盈 %s, 最小过盈 %s", code, static_cast<LPCSTR>(Millimetres(-l, "%g")),
                    static_cast<LPCSTR>(Millimetres(-u, "%g")));
        break;
    }
    return text;
}

}  // namespace tolerance
