// Deviations of a zone or fit code at a basic size, looked up in the table
// on every call, and the millimetre texts the dialog shows for them.
// Portable: no Win32 header.
#pragma once
#include "ToleranceTable.h"
#include "framework/String.h"

namespace tolerance {

// Shown in both deviation fields when there is no result.
extern const char kNoDeviation[];  // "-----"

// A zone code: its upper and lower deviation (µm). A fit "HOLE/shaft"
// (upper-case first letter, lower-case letter after the first "/"): the
// largest clearance ES - ei and the smallest clearance EI - es (negative for
// an interference). Any other code with a "/": the part before it as a zone.
// Both zones of a fit come from one read of the table (LookupDeviationPair).
Lookup ComputeDeviations(const char* tablePath, const char* code, double size, double* upper, double* lower);

// Micrometres as the dialog writes millimetres: "%+g" of value * 0.001, "%g"
// for 0 (21 -> +0.021, -7 -> -0.007, 10.5 -> +0.0105, 0 -> 0).
CString FormatDeviation(double micrometres);

// Both field texts for a code; "-----" for both when the code is empty or
// nothing is found. The status tells the dialog whether the table could not
// be opened.
Lookup DeviationTexts(const char* tablePath, const char* code, double size, CString* upper, CString* lower);

// What a grid cell means at a size.
enum class FitKind { Zone, Clearance, Transition, Interference };

struct CellMeaning {
    FitKind kind = FitKind::Zone;
    double upper = 0.0;  // zone: upper deviation; fit: largest clearance (µm)
    double lower = 0.0;  // zone: lower deviation; fit: smallest clearance (µm)
};

// Classifies a fit by its clearances: smallest >= 0 clearance, largest <= 0
// interference, otherwise transition.
FitKind ClassifyFit(double largestClearance, double smallestClearance);

Lookup DescribeCell(const char* tablePath, const char* code, double size, CellMeaning* meaning);

// One line for a tooltip, e.g. "H7: 上偏差 +0.025, 下偏差 0" or
// "H7/g6 间隙配合: 最大间隙 0.041, 最小间隙 0.007".
CString CellMeaningText(const char* code, const CellMeaning& meaning);

}  // namespace tolerance
