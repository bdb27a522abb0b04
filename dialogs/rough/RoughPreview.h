// The roughness preview of the dialog's fields as a list of drawing
// operations for a rectangle of a given size: the symbol's lines with its
// vertex near the bottom, the values left of the long leg, the bar with its
// texts, the allowance left of the vertex and the lay mark right of it. The
// window side only replays it.
#pragma once
#include <functional>
#include <vector>
#include "dialogs/rough/RoughCode.h"
#include "framework/String.h"

namespace rough {

enum class Op { MoveTo, LineTo, Ellipse, TextRight, TextLeft };

// One operation. Lines continue from the current point; an ellipse is bounded
// by (x, y) and (x2, y2), right and bottom exclusive, with a hollow brush;
// texts sit on their baseline at (x, y), right- or left-aligned there.
struct DrawOp {
    Op op;
    int x, y;
    int x2 = 0, y2 = 0;
    CString text;
};

// The surface the preview is drawn on: its dpi (the lengths are given for 96)
// and, where it can measure, the width of a text in the font it draws with.
struct PreviewMetrics {
    unsigned dpi = 96;
    std::function<int(const CString&)> textWidth;  // may be empty
};

// Everything drawn in blue on the button face, in order; empty texts are left out.
// A symbol other than 0 and 1 draws the circle.
std::vector<DrawOp> BuildPreview(int width, int height, const RoughFields& fields,
                                 const PreviewMetrics& metrics = PreviewMetrics());

// The text under the bar: the sampling length, then "(extra)" when there is one.
CString UnderBarText(const RoughFields& fields);
// The bar's length: 6 pixels per byte (at 96 dpi) of the longer of the texts
// on and under it, or the width of the wider one as measured where that is more.
int BarLength(const RoughFields& fields, const PreviewMetrics& metrics = PreviewMetrics());

}  // namespace rough
