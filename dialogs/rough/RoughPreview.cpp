#include "dialogs/rough/RoughPreview.h"

#include "dialogs/rough/RoughCode.h"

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

int BarLength(const RoughFields& fields) {
    int under = UnderBarText(fields).GetLength(), over = fields.treatment.GetLength();
    return kPixelsPerByte * (under > over ? under : over);
}

std::vector<DrawOp> BuildPreview(int width, int height, const RoughFields& fields) {
    // The vertex; the short leg rises 9 across and 15 up, the long leg twice that.
    const int x0 = width / 3, y0 = height - 3;
    std::vector<DrawOp> ops;
    Add(ops, Op::MoveTo, x0 + 9, y0 - 15);
    if (fields.symbol == 0) {
        Add(ops, Op::MoveTo, x0 - 9, y0 - 15);
    } else if (fields.symbol == 1) {
        Add(ops, Op::LineTo, x0 - 9, y0 - 15);
    } else {
        ops.push_back(DrawOp{Op::Ellipse, x0 - 5, y0 - 15, x0 + 6, y0 - 4, CString()});
        Add(ops, Op::MoveTo, x0 - 9, y0 - 15);
    }
    Add(ops, Op::LineTo, x0, y0);
    Add(ops, Op::LineTo, x0 + 18, y0 - 30);
    Add(ops, Op::LineTo, x0 + 18 + BarLength(fields), y0 - 30);

    // Two values stack on both lines; a single one takes the lower line.
    if (!fields.value1.IsEmpty() && !fields.value2.IsEmpty()) {
        AddText(ops, Op::TextRight, x0 + 9, y0 - 30, fields.value1);
        AddText(ops, Op::TextRight, x0 + 9, y0 - 18, fields.value2);
    } else {
        AddText(ops, Op::TextRight, x0 + 9, y0 - 18, fields.value1.IsEmpty() ? fields.value2 : fields.value1);
    }
    AddText(ops, Op::TextRight, x0 - 12, y0 - 4, fields.allowance);
    AddText(ops, Op::TextLeft, x0 + 20, y0 - 33, fields.treatment);
    AddText(ops, Op::TextLeft, x0 + 20, y0 - 18, UnderBarText(fields));
    AddText(ops, Op::TextLeft, x0 + 12, y0 - 4, LayText(fields.lay));
    return ops;
}

}  // namespace rough
