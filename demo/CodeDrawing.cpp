/*
 * Turns a dimension code into a drawing. DrawCode scales a fixed layout box into the target
 * rectangle, DrawFields picks the code's family, and ReadAndDraw fills that family's fields struct
 * and passes it to the matching drawing function. Both the view window and the gallery pictures go
 * through DrawCode, so they show a code the same way. Texts whose width decides the layout run
 * twice through one function, first to measure and then to draw. The Canvas stroke is state shared
 * by all helpers, and several of them leave it changed, so callers set it again before their own
 * lines.
 */
#include "CodeDrawing.h"

#include <algorithm>
#include <cmath>

#include "Canvas.h"
#include "DibPicture.h"
#include "SymbolDrawing.h"
#include "module/CodeReader.h"

namespace demo {

namespace {

// Every drawing is laid out in a box of this size around (0, 0) and scaled into its area.
const double kBoxWidth = 300, kBoxHeight = 160;
const int kText = 20;   // text height of values and letters
const int kSmall = 13;  // deviations, roughness values, sizes in a target

// A part's surface with hatching below it.
void Surface(Canvas& c, double x0, double x1, double y) {
    // Leaves the stroke at width 1, so a caller that wants heavy lines has to set its stroke after
    // this call.
    c.SetStroke(2);
    c.Line({x0, y}, {x1, y});
    c.SetStroke(1);
    // Each hatch stroke runs 7 left and 7 down from just under the surface. Starting at x0 + 4
    // lets the first one end only 3 units left of the surface's own end.
    for (double x = x0 + 4; x < x1; x += 8) c.Line({x, y + 1}, {x - 7, y + 8});
}

// ------------------------------------------------------------------ datum

void DrawDatum(Canvas& c, const datum::DatumFields& f) {
    // y grows downwards, so everything that stands on the surface is placed at sy minus its
    // height. The frame of type 0, from sy - 70 to sy - 36, therefore covers y = -25 to 9.
    const double sy = 45;
    Surface(c, -80, 80, sy);
    c.SetStroke(2);
    switch (f.type) {
    case 0:  // letter in its frame on a filled triangle
        c.Polygon({{-11, sy}, {11, sy}, {0, sy - 15}}, true);
        c.Line({0, sy - 15}, {0, sy - 36});
        c.Rect(-17, sy - 70, 17, sy - 36);
        c.TextCentred(0, sy - 53, f.letter, kText);
        break;
    case 1:  // letter in a circle on a stem with an arrowhead
        c.Circle({0, sy - 55}, 17);
        c.TextCentred(0, sy - 55, f.letter, kText);
        // The stem stops 6 units short of the surface. The arrowhead is 12 long, so the stem ends
        // inside it and its blunt end can't show at the tip.
        c.Line({0, sy - 38}, {0, sy - 6});
        c.Arrowhead({0, sy - 38}, {0, sy}, 12, 4.5);
        break;
    case 2:  // letter over a thick bar, stem with an arrowhead
        c.TextCentred(0, sy - 64, f.letter, kText);
        c.Polygon({{-17, sy - 46}, {17, sy - 46}, {17, sy - 41}, {-17, sy - 41}}, true);
        c.Line({0, sy - 41}, {0, sy - 6});
        c.Arrowhead({0, sy - 41}, {0, sy}, 12, 4.5);
        break;
    default: {  // datum target: size above, letter below, leader to the surface
        Pt m = {20, -20};
        const double r = 30;
        c.Circle(m, r);
        c.Line({m.x - r, m.y}, {m.x + r, m.y});
        // Type 4 puts the diameter code before the size and type 5 puts "S" before that, so a size
        // field of "10" becomes "%%c10" or "S%%c10". The other types that get here show the size
        // as it was read.
        CString size = f.type == 4 ? "%%c" + f.size : f.type == 5 ? "S%%c" + f.size : f.size;
        c.TextCentred(m.x, m.y - r * 0.45, size, kSmall);
        c.TextCentred(m.x, m.y + r * 0.45, f.letter, kText);
        // 0.707 is the cosine of 45 degrees, so the leader starts on the circle itself at its
        // lower left, about (-1.2, 1.2), and not at the centre.
        Pt start = {m.x - r * 0.707, m.y + r * 0.707}, tip = {-40, sy};
        c.Line(start, tip);
        c.Arrowhead(start, tip, 12, 4.5);
        break;
    }
    }
}

// ------------------------------------------------------------------ welding

void DrawWelding(Canvas& c, const welding::WeldingFields& f) {
    const double left = -80, right = 110, y = 0, u = 18;
    c.SetStroke(2);
    c.Line({left, y}, {right, y});
    c.SetStroke(1, RGB(0, 0, 0), true);
    c.Line({left, y + 8}, {right, y + 8});  // identification line
    c.SetStroke(2);
    Pt tip = {left - 45, y + 55};
    c.Line({left, y}, tip);
    c.Arrowhead({left, y}, tip, 12, 4.5);
    // The joint the arrow points at: two plates meeting in a groove.
    c.SetStroke(1);
    // The notch is 12 wide and 10 deep with the arrow tip in the middle of its opening, so the
    // joint has to be laid out from tip and moves with it.
    c.Polyline({{tip.x - 40, tip.y}, {tip.x - 6, tip.y}, {tip.x, tip.y + 10}, {tip.x + 6, tip.y}, {tip.x + 40, tip.y}});
    c.SetStroke(2);
    // The sign's place only selects the anchor point: the left end where the leader meets the
    // line, the right end, or a point on the line slightly right of its middle. The size u is the
    // same for all three.
    switch (PlaceOfWeldSign(f.symbol)) {
    case WeldPlace::AtJunction:
        DrawWeldSign(c, f.symbol, {left, y}, u);
        break;
    case WeldPlace::AtTail:
        DrawWeldSign(c, f.symbol, {right, y}, u);
        break;
    case WeldPlace::OnLine:
        DrawWeldSign(c, f.symbol, {20, y}, u);
        break;
    }
}

// ------------------------------------------------------------------ roughness

void DrawRoughness(Canvas& c, const rough::RoughFields& f) {
    const double sy = 45, vx = -10, leg = 40;
    Surface(c, -90, 90, sy);
    // With leg = 40 the short leg rises 34.64 over a run of 20, and the long leg is exactly twice
    // that. The vertex at (-10, 45) gives ends at about (-30, 10.4) and (30, -24.3).
    const double dx = leg * 0.5, dy = leg * 0.866;  // legs at 60 degrees
    c.SetStroke(2);
    c.Line({vx - dx, sy - dy}, {vx, sy});
    c.Line({vx, sy}, {vx + 2 * dx, sy - 2 * dy});
    // The bar sits at the height of the short leg's end, which is also the midpoint of the long
    // leg, so it closes an equilateral triangle.
    if (f.symbol == 1) c.Line({vx - dx, sy - dy}, {vx + dx, sy - dy});
    // A point on the axis at height h above the vertex is h / 2 away from each 60 degree leg. The
    // radius must stay half of the centre's height (0.22 against 0.44) for the circle to touch
    // them.
    if (f.symbol == 2) c.Circle({vx, sy - dy * 0.44}, dy * 0.22);  // touching both legs
    // Values stand over the short leg, the first above the second.
    const CString& first = f.value1;  // as the code carries them: "3.2", "Ry6.3"
    const CString& second = f.value2;
    double bottom = sy - dy - 3, left = vx - dx;
    // Rows are filled from the bottom up. The second value takes the row just above the leg and
    // moves bottom up by 15 for the first; without a second value the first one drops into the
    // lower row.
    if (!second.IsEmpty()) {
        c.Text(left, bottom - kSmall, second, kSmall);
        bottom -= kSmall + 2;
    }
    if (!first.IsEmpty()) c.Text(left, bottom - kSmall, first, kSmall);
}

// ------------------------------------------------------------------ geometric tolerance

// The supplementary requirement after the value: "(+)", "(-)" or a triangle in parentheses.
double Modifier(Canvas& c, double x, double cy, int modifier, bool draw) {
    // The width doesn't depend on draw, so the measuring pass and the drawing pass agree. The 12
    // units between the parentheses hold a mark that reaches at most 5 to either side of the
    // centre m.
    const double w = c.TextWidth("(", kText);
    double width = 2 * w + 12;
    if (!draw) return width;
    c.Text(x, cy - kText * 0.55, "(", kText);
    c.Text(x + width - w, cy - kText * 0.55, ")", kText);
    double m = x + width / 2;
    c.SetStroke(2);
    // Modifiers 1 and 2 share the horizontal bar, and 1 adds the upright that makes it a plus. The
    // caller filters out 0, which would otherwise be drawn as a minus here.
    if (modifier <= 2) c.Line({m - 5, cy}, {m + 5, cy});
    if (modifier == 1) c.Line({m, cy - 5}, {m, cy + 5});
    if (modifier == 3) c.Polygon({{m - 5, cy}, {m + 4, cy - 5}, {m + 4, cy + 5}}, false);
    if (modifier == 4) c.Polygon({{m + 5, cy}, {m - 4, cy - 5}, {m - 4, cy + 5}}, false);
    c.SetStroke(1);
    return width;
}

// The contents of the value compartment from x; returns its width.
double ValueCompartment(Canvas& c, double x, double cy, const geotol::GeoTolFields& f, bool draw) {
    // w is the running offset from x: 6 of padding, then each item's width plus a gap of 2. It
    // advances whether or not anything is drawn, which keeps both passes equal.
    double w = 6;
    auto text = [&](const char* s) {
        double width = c.TextWidth(s, kText);
        if (draw) c.Text(x + w, cy - kText * 0.55, s, kText);
        w += width + 2;
    };
    if (f.prefix == 1) text("%%c");
    if (f.prefix == 2) text("S%%c");
    if (!f.value.IsEmpty()) text(f.value);
    if (f.modifier) w += Modifier(c, x + w, cy, f.modifier, draw) + 2;
    if (f.material) {
        // The circle of radius 9 spans w to w + 18, and the step of 20 adds the usual gap of 2.
        if (draw) DrawCircledLetter(c, {x + w + 9, cy}, 9, geotol::MaterialLetter(f.material));
        w += 20;
    }
    // The minimum of 26 keeps short contents from making a sliver. A single text 30 wide gives 6 +
    // 30 + 2 + 4 = 42, while one 10 wide gives 22 and is raised to 26.
    return std::max(w + 4, 26.0);
}

// Follows the same measure-then-draw scheme as ValueCompartment, with the same padding and
// minimum, so a reference without a letter still gets a visible compartment.
double DatumCompartment(Canvas& c, double x, double cy, const geotol::DatumReference& d, bool draw) {
    double w = 6, width = c.TextWidth(d.letter, kText);
    if (draw) c.Text(x + w, cy - kText * 0.55, d.letter, kText);
    w += width + 2;
    if (d.material) {
        if (draw) DrawCircledLetter(c, {x + w + 9, cy}, 9, geotol::MaterialLetter(d.material));
        w += 20;
    }
    return std::max(w + 4, 26.0);
}

void DrawGeometricTolerance(Canvas& c, const geotol::GeoTolFields& f) {
    const double h = 30, cy = -10;
    int datums = 0;
    // datums ends up as the position of the last used reference, not as a count of used ones. If
    // only the second is filled, datums is 2 and the first is drawn as an empty compartment, so
    // the second keeps its place.
    for (int d = 0; d < 3; ++d)
        if (!f.datums[d].letter.IsEmpty() || f.datums[d].material) datums = d + 1;
    // Any datum forces a value compartment, even an empty one, because the datum compartments must
    // come after it. The frame thus has at most 1 + 1 + 3 = 5 compartments, the size of widths.
    bool value = datums || f.prefix || !f.value.IsEmpty() || f.modifier || f.material;
    // Widths first, then the frame centred.
    double widths[5] = {h, 0, 0, 0, 0};
    int count = 1;
    if (value) widths[count++] = ValueCompartment(c, 0, cy, f, false);
    for (int d = 0; d < datums; ++d) widths[count++] = DatumCompartment(c, 0, cy, f.datums[d], false);
    double total = 0;
    for (int i = 0; i < count; ++i) total += widths[i];
    // Widths of 30, 42 and 26 add up to 98, so the frame starts at -49 and its compartments at
    // -49, -19 and 23.
    double x = -total / 2;
    c.SetStroke(2);
    c.Rect(x, cy - h / 2, x + total, cy + h / 2);
    // Leader from the frame's left end to the toleranced surface.
    Surface(c, x - 60, x + 60, cy + 60);
    // The leader leaves the frame 20 to the left and stops at cy + 54, inside the arrowhead whose
    // tip lies on the surface at cy + 60.
    c.Polyline({{x, cy}, {x - 20, cy}, {x - 20, cy + 54}});
    c.Arrowhead({x - 20, cy}, {x - 20, cy + 60}, 12, 4.5);
    double at = x;
    for (int i = 0; i < count; ++i) {
        if (i) {
            c.SetStroke(2);
            c.Line({at, cy - h / 2}, {at, cy + h / 2});
        }
        c.SetStroke(2);
        if (i == 0) DrawCharacteristic(c, f.characteristic, {at + h / 2, cy}, h * 0.32);
        c.SetStroke(1);
        if (i == 1 && value) ValueCompartment(c, at, cy, f, true);
        // Skips the characteristic and, if present, the value compartment to get from the
        // compartment index to the datum index: with a value, i = 2 is datums[0].
        if (i >= 1 + (value ? 1 : 0)) DatumCompartment(c, at, cy, f.datums[i - 1 - (value ? 1 : 0)], true);
        at += widths[i];
    }
}

// ------------------------------------------------------------------ tolerance

enum class Tail { None, Stacked, StackedInParentheses, Fraction };

// The dimension text: lead text, then the tail; returns the width (drawn when draw).
double DimensionText(Canvas& c, double x, double top, const CString& lead, Tail tail, const CString& a,
                     const CString& b, bool draw) {
    double w = draw ? c.Text(x, top, lead, kText) : c.TextWidth(lead, kText);
    // Both small texts share one column as wide as the wider of them, so the tail's width is the
    // same whichever is longer.
    double stack = std::max(c.TextWidth(a, kSmall), c.TextWidth(b, kSmall));
    switch (tail) {
    case Tail::None:
        break;
    case Tail::Stacked:
        if (draw) {
            // The upper text covers top - 3 to top + 10 and the lower one starts at top + 10, so
            // the two meet without overlapping and stand out 3 above and below the lead text.
            c.Text(x + w + 2, top - 3, a, kSmall);
            c.Text(x + w + 2, top + kText - kSmall + 3, b, kSmall);
        }
        w += stack + 4;
        break;
    case Tail::StackedInParentheses: {
        // Parentheses are 8 taller than the lead text and start 5 higher, so they reach from top -
        // 5 to top + 23 and enclose both rows.
        double p = c.TextWidth("(", kText + 8);
        if (draw) {
            c.Text(x + w, top - 5, "(", kText + 8);
            c.Text(x + w + p + 1, top - 3, a, kSmall);
            c.Text(x + w + p + 1, top + kText - kSmall + 3, b, kSmall);
            c.Text(x + w + p + stack + 2, top - 5, ")", kText + 8);
        }
        w += 2 * p + stack + 3;
        break;
    }
    case Tail::Fraction:
        if (draw) {
            // The bar lies 11 below top, near the middle of the lead text. It is 4 wider than the
            // wider text, and each text is centred over it by itself.
            double bar = top + kText * 0.55, left = x + w + 2, width = stack + 4;
            c.Text(left + (width - c.TextWidth(a, kSmall)) / 2, bar - kSmall - 1, a, kSmall);
            c.Line({left, bar}, {left + width, bar});
            c.Text(left + (width - c.TextWidth(b, kSmall)) / 2, bar + 1, b, kSmall);
        }
        w += stack + 8;
        break;
    }
    return w;
}

// The text over a dimension line between two extension lines on a part.
void DrawDimension(Canvas& c, const CString& lead, Tail tail, const CString& a, const CString& b) {
    // The text is measured first because the whole dimension grows with it: a width of 60 puts the
    // extension lines at -54 and 54, leaving 24 on each side.
    double w = DimensionText(c, 0, 0, lead, tail, a, b, false);
    double x0 = -w / 2 - 24, x1 = w / 2 + 24, line = 10;
    // Must come before the text is drawn, since the bar of a fraction tail is drawn with the
    // current stroke.
    c.SetStroke(1);
    DimensionText(c, -w / 2, line - kText - 6, lead, tail, a, b, true);
    c.Line({x0 + 1, line}, {x1 - 1, line});
    // An arrowhead points away from its first argument, so passing the opposite end each time
    // turns both heads outwards against the extension lines.
    c.Arrowhead({x1, line}, {x0, line});
    c.Arrowhead({x0, line}, {x1, line});
    c.Line({x0, line - 8}, {x0, 48});
    c.Line({x1, line - 8}, {x1, 48});
    c.SetStroke(2);
    c.Rect(x0, 44, x1, 70);
}

// Splits at the first ch, so "H7/g6" gives "H7" here and "g6" from After. If ch doesn't occur,
// both return empty text.
CString Before(const CString& s, char ch) {
    int at = s.Find(ch);
    return at < 0 ? CString() : s.Left(at);
}
CString After(const CString& s, char ch) {
    int at = s.Find(ch);
    return at < 0 ? CString() : s.Mid(at + 1);
}

// The style decides which fields appear at all: style 1 leaves out the zone code, and style 4 and
// the single-line styles leave out the deviations. With "30" and "H7", style 2 leads with "30H7"
// and puts the deviations in parentheses.
void DrawTolerance(Canvas& c, const tolerance::ToleranceFields& f) {
    switch (f.style) {
    case 1:
        DrawDimension(c, f.baseSize, Tail::Stacked, f.upper, f.lower);
        break;
    case 2:
        DrawDimension(c, f.baseSize + f.tolCode, Tail::StackedInParentheses, f.upper, f.lower);
        break;
    case 4:
        DrawDimension(c, f.baseSize, Tail::Fraction, Before(f.tolCode, '/'), After(f.tolCode, '/'));
        break;
    default:  // 0 zone code, 3 fit, on one line
        DrawDimension(c, f.baseSize + f.tolCode, Tail::None, "", "");
        break;
    }
}

// Here the lead text arrives ready in one field, and the label's call only selects the tail. With
// any call other than these three, first and second are not drawn.
void DrawToleranceLabel(Canvas& c, const tolerance::ToleranceLabelFields& f) {
    Tail tail = f.call == tolerance::LabelCall::UpDownLabel             ? Tail::Stacked
                : f.call == tolerance::LabelCall::UpDownLabelWidthBrace ? Tail::StackedInParentheses
                : f.call == tolerance::LabelCall::UpDownLabelWithLine   ? Tail::Fraction
                                                                    : Tail::None;
    DrawDimension(c, f.text, tail, f.first, f.second);
}

// Fields is deduced from both function pointers, so pairing a reader with another family's drawing
// function doesn't compile. Nothing is drawn unless the read succeeds, which leaves the canvas
// empty for DrawCode's note.
template <class Fields>
bool ReadAndDraw(Canvas& c, const CString& code, codes::ReadResult (*read)(const CString&, Fields&),
                 void (*draw)(Canvas&, const Fields&)) {
    Fields fields;
    if (read(code, fields) != codes::ReadResult::Ok) return false;
    draw(c, fields);
    return true;
}

// Reads the code with its family's reader and draws it around (0, 0).
bool DrawFields(Canvas& c, const CString& code) {
    switch (codes::FamilyOf(code)) {
    case codes::Family::Datum:
        return ReadAndDraw(c, code, datum::ReadCode, DrawDatum);
    case codes::Family::Welding:
        return ReadAndDraw(c, code, welding::ReadCode, DrawWelding);
    case codes::Family::Roughness:
        return ReadAndDraw(c, code, rough::ReadCode, DrawRoughness);
    case codes::Family::GeometricTolerance:
        return ReadAndDraw(c, code, geotol::ReadCode, DrawGeometricTolerance);
    case codes::Family::Tolerance:
        return ReadAndDraw(c, code, tolerance::ReadCode, DrawTolerance);
    case codes::Family::ToleranceLabel:
        return ReadAndDraw(c, code, tolerance::ReadLabel, DrawToleranceLabel);
    }
    // Reached when the family is none of those above; DrawCode treats it like a failed read.
    return false;
}

// ------------------------------------------------------------------ code view window

const char kViewClass[] = "KelvoraCodeView";

LRESULT CALLBACK ViewProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = ::BeginPaint(h, &ps);
        RECT r;
        ::GetClientRect(h, &r);
        ::FillRect(dc, &r, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
        // Longer window texts are cut to 1023 bytes before they are read as a code.
        char text[1024];
        ::GetWindowTextA(h, text, sizeof text);
        if (text[0]) DrawCode(dc, r, text);
        ::EndPaint(h, &ps);
        return 0;
    }
    // The default handler has to store the new text first; the repaint requested afterwards then
    // reads it back with GetWindowTextA.
    LRESULT result = ::DefWindowProcA(h, m, w, l);
    if (m == WM_SETTEXT) ::InvalidateRect(h, nullptr, TRUE);
    return result;
}

// ------------------------------------------------------------------ pictures for the tour

struct Gallery {
    const char* name;
    int columns, cellWidth, cellHeight;
    // Only pointers are kept, so the texts must outlive the gallery. String literals and the
    // static buffers of AllWeldingCodes do.
    std::vector<const char*> codes;
};

bool SaveGallery(const std::string& path, const Gallery& g) {
    // Rounds up so that a partly filled last row still gets its space: 51 codes in 6 columns give
    // 56 / 6 = 9 rows, the last with three cells.
    int rows = static_cast<int>((g.codes.size() + g.columns - 1) / g.columns);
    int w = g.columns * g.cellWidth, h = rows * g.cellHeight;
    DibPicture picture(w, h);
    HDC dc = picture.Dc();
    RECT all = {0, 0, w, h};
    ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    HFONT caption = ::CreateFontA(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "SimSun");
    for (size_t i = 0; i < g.codes.size(); ++i) {
        int x = static_cast<int>(i % g.columns) * g.cellWidth, y = static_cast<int>(i / g.columns) * g.cellHeight;
        // Keeps 4 pixels free around the drawing and 22 at the bottom, where the caption's strip
        // runs from 20 to 4 pixels above the cell's edge.
        RECT drawing = {x + 4, y + 4, x + g.cellWidth - 4, y + g.cellHeight - 22};
        DrawCode(dc, drawing, g.codes[i]);
        // The code itself, as the host received it.
        HGDIOBJ oldFont = ::SelectObject(dc, caption);
        ::SetBkMode(dc, TRANSPARENT);
        ::SetTextColor(dc, RGB(0, 0, 160));
        RECT text = {x, y + g.cellHeight - 20, x + g.cellWidth, y + g.cellHeight - 4};
        ::DrawTextA(dc, g.codes[i], -1, &text, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
        ::SelectObject(dc, oldFont);
        RECT cell = {x, y, x + g.cellWidth, y + g.cellHeight};
        ::FrameRect(dc, &cell, static_cast<HBRUSH>(::GetStockObject(LTGRAY_BRUSH)));
    }
    ::DeleteObject(caption);
    return picture.SavePng(path);
}

std::vector<const char*> AllWeldingCodes() {
    // Static because the returned list points into it. The longest text, "{WH51*}", has 7
    // characters and fills its 8 bytes with the terminator, so a longer number would need a larger
    // buffer.
    static char codes[51][8];
    std::vector<const char*> list;
    for (int n = 1; n <= 51; ++n) {
        wsprintfA(codes[n - 1], "{WH%d*}", n);
        list.push_back(codes[n - 1]);
    }
    return list;
}

}  // namespace

bool DrawCode(HDC dc, const RECT& area, const char* code) {
    int saved = ::SaveDC(dc);
    ::SetGraphicsMode(dc, GM_ADVANCED);
    // Taking the smaller ratio keeps the proportions and fits the box both ways: an area of 252 by
    // 164 gives 0.84 and 1.025, so 0.84 is used.
    double scale = std::min((area.right - area.left) / kBoxWidth, (area.bottom - area.top) / kBoxHeight);
    // The offsets move the layout's (0, 0) to the middle of the area. A world transform needs the
    // advanced graphics mode set above.
    XFORM xf = {static_cast<FLOAT>(scale), 0, 0, static_cast<FLOAT>(scale),
                static_cast<FLOAT>((area.left + area.right) / 2.0), static_cast<FLOAT>((area.top + area.bottom) / 2.0)};
    ::SetWorldTransform(dc, &xf);
    bool read;
    {
        // The inner block ends the Canvas's life before RestoreDC, so its destructor still runs on
        // the DC state it was working with.
        Canvas c(dc);
        read = DrawFields(c, code);
        if (!read) {
            c.SetStroke(1, RGB(160, 0, 0));
            c.TextCentred(0, -12, "(无法识别的代码)", kSmall);
            c.SetStroke(1);
            c.TextCentred(0, 12, code, kSmall);
        }
    }
    ::RestoreDC(dc, saved);
    return read;
}

HWND CreateCodeView(HWND parent, int x, int y, int width, int height) {
    // No background brush is set, so ViewProc has to fill the client area itself on every paint.
    // Registering the class again for a second view fails, but the window is then created from the
    // class already there.
    WNDCLASSA wc = {};
    wc.lpfnWndProc = ViewProc;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = kViewClass;
    ::RegisterClassA(&wc);
    return ::CreateWindowExA(WS_EX_CLIENTEDGE, kViewClass, "", WS_CHILD | WS_VISIBLE, x, y, width, height, parent,
                             nullptr, wc.hInstance, nullptr);
}

void SaveCodeDrawings(const std::string& folder, std::vector<std::string>& saved) {
    // In the tolerance codes the literals are split after the hex escapes because an escape takes
    // in every hex digit that follows; joined up, the digits of "30" would become part of it.
    const Gallery galleries[] = {
        {"datum", 3, 260, 190,
         {"{B0*A*}", "{B1*B*}", "{B2*C*}", "{B3*A*5x6}", "{B3*B*%%c10}", "{B3*B*S%%c10}"}},
        {"welding", 6, 200, 120, AllWeldingCodes()},
        {"roughness", 3, 260, 170,
         {"{R1*3.2*}", "{R0*Rz6.3*}", "{R2*Ry12.5*}", "{R1*6.3*1.6}", "{R0*0.8*Rz3.2}", "{R1**}"}},
        {"geotol", 2, 420, 190,
         {"{SF0*}", "{SF3*#**0.05*}", "{SL2*#*P1*0.1**M1*#*A**#*B**}", "{SL4*#**0.02***#*A**}",
          "{SL1*#**0.01***#*C*M1*}", "{SF5*#**0.005*A1*}", "{SL3*#**0.03***#*A**#*B*M1*}",
          "{SL5*#*P1*0.02**M1*#*A*M1*#*B**#*C*M3}"}},
        {"tolerance", 2, 360, 190,
         {"{T0*30*H7*+0.021* 0}", "\xa6\xb5" "30H7", "{T1*30**+0.05*-0.02}",
          "\xa6\xb5" "30{UpDownLabel(\"+0.021\",\" 0\")}", "{T2*%%c30*h6* 0*-0.013}",
          "\xa6\xb5" "30{UpDownLabelWidthBrace(\" 0\",\"-0.013\")}", "{T3*30*H7/g6*+0.041*+0.007}",
          "\xa6\xb5" "30H7/g6", "{T4*50*H8/f7*+0.064*+0.025}", "\xa6\xb5" "30{UpDownLabelWithLine(\"H7\",\"g6\")}"}},
    };
    for (const Gallery& g : galleries) {
        std::string path = folder + "\\drawing-" + g.name + ".png";
        // A picture that can't be written is left out of saved and the remaining families are
        // still tried, so the caller learns of a failure only by the missing path.
        if (SaveGallery(path, g)) saved.push_back(path);
    }
}

}  // namespace demo
