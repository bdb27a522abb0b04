// What OnOK of the tolerance dialog checks and builds: the tolerance code
// "{T<style>*<size>*<code>*<upper>*<lower>}" (mode 0) or the label text with
// prefix, size and suffix (mode 1).
// Portable: no Win32 header.
#pragma once
#include "framework/String.h"

namespace tolerance {

// The fields as the user left them.
struct ToleranceFields {
    int mode = 0;   // 0 tolerance code, 1 label text
    int style = 0;  // 0-2 zone styles, 3-4 fit styles
    CString baseSize;
    CString tolCode;
    CString upper;
    CString lower;
    CString prefix;
    CString suffix;
};

enum class FieldProblem {
    None,
    EmptyBaseSize,  // "基本尺寸输入为空!"
    EmptyCode,      // "公差代号输入为空!" (not in style 1)
    NotANumber,     // "上下偏差应为实数值!" (styles 1 and 2)
};

// The checks in the order the dialog reports them.
FieldProblem CheckFields(const ToleranceFields& fields);

// A deviation typed as a number: optional "+"/"-", digits with at most one
// ".", or a leading "." (.5, -.5, 12., +0.021). No blanks, no exponent.
bool IsDeviationNumber(const char* text);

// A text starting with a digit gets one blank in front (" 0", " 0.025").
CString WithBlankRule(const CString& deviation);

// The result string; the blank rule is applied to both deviations here.
CString BuildResult(const ToleranceFields& fields);

}  // namespace tolerance
