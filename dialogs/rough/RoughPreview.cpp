#include "dialogs/rough/RoughPreview.h"

#include "dialogs/rough/RoughCode.h"
#include <initializer_list>
#include "framework/DpiScale.h"

namespace rough {

namespace {
const int kPixelsPerByte = 6;

void Add(std::vector<DrawOp>& ops, Op op, int x, int y) { ops.push_back(DrawOp{op, x, y, 0, 0, CString()}); }

void AddText(std::vector<DrawOp>& ops, Op op, int x, int y, const CString& text) {
    if (!text.IsEmpty()) ops.push_back(DrawOp{op, x, y, 0, 0, text});
}
}  // namespace

CString UnderBarText(const RoughFields& fields) {
    return fields.extra.IsEmpty() ? fields.sampling : fields.sampling + "(" + fields.extra + ")";
}

int BarLength(const RoughFields& fields, const PreviewMetrics& metrics) {
    const CString under = UnderBarText(fields);
    const CString& over = fields.treatment;
    int bytes = under.GetLength() > over.GetLength() ? under.GetLength() : over.GetLength();
    int length = kelvora::ScaleToDpi(kPixelsPerByte * bytes, metrics.dpi);
    // The texts as drawn may be wider than that (fonts do not grow in step with the dpi).
    if (metrics.textWidth) {
        for (const CString* text : std::initializer_list<const CString*>{&under, &over}) {
            int width = text->IsEmpty() ? 0 : metrics.textWidth(*text);
            if (width > length) length = width;
        }
    }
    return length;
}

std::vector<DrawOp> BuildPreview(int width, int height, const RoughFields& fields, const PreviewMetrics& metrics) {
    // Lengths are given for 96 dpi.
    auto d = [&metrics](int pixels) { return kelvora::ScaleToDpi(pixels, metrics.dpi); };
    // The vertex; the short leg rises 9 across and 15 up, the long leg twice that.
    const int x0 = width / 3, y0 = height - d(3);
    std::vector<DrawOp> ops;
    Add(ops, Op::MoveTo, x0 + d(9), y0 - d(15));
    if (fields.symbol == 0) {
        Add(ops, Op::MoveTo, x0 - d(9), y0 - d(15));
    } else if (fields.symbol == 1) {
        Add(ops, Op::LineTo, x0 - d(9), y0 - d(15));
    } else {
        ops.push_back(DrawOp{Op::Ellipse, x0 - d(5), y0 - d(15), x0 + d(6), y0 - d(4), CString()});
        Add(ops, Op::MoveTo, x0 - d(9), y0 - d(15));
    }
    Add(ops, Op::LineTo, x0, y0);
    Add(ops, Op::LineTo, x0 + d(18), y0 - d(30));
    Add(ops, Op::LineTo, x0 + d(18) + BarLength(fields, metrics), y0 - d(30));

    // Two values stack on both lines; a single one takes the lower line.
    if (!fields.value1.IsEmpty() && !fields.value2.IsEmpty()) {
        AddText(ops, Op::TextRight, x0 + d(9), y0 - d(30), fields.value1);
        AddText(ops, Op::TextRight, x0 + d(9), y0 - d(18), fields.value2);
    } else {
        AddText(ops, Op::TextRight, x0 + d(9), y0 - d(18), fields.value1.IsEmpty() ? fields.value2 : fields.value1);
    }
    AddText(ops, Op::TextRight, x0 - d(12), y0 - d(4), fields.allowance);
    AddText(ops, Op::TextLeft, x0 + d(20), y0 - d(33), fields.treatment);
    AddText(ops, Op::TextLeft, x0 + d(20), y0 - d(18), UnderBarText(fields));
    AddText(ops, Op::TextLeft, x0 + d(12), y0 - d(4), LayText(fields.lay));
    return ops;
}

}  // namespace rough
