#include "SymbolDrawing.h"

#include <cmath>

#include "module/CodeReader.h"

namespace demo {

namespace {

enum Sign {
    kNone, kFlange, kSquare, kV, kBevel, kY, kBevelRoot, kU, kJ, kBacking, kFillet, kPlug, kSpot, kSeam, kStrip,
    kThreeSided, kAllAround, kField, kTail, kStaggered, kSlants, kFlareBevel, kFlareV, kBevelAndRun
};
enum Contour { kNoContour, kFlat, kConvex, kConcave, kConvexWithBar };

struct WeldSymbol {
    Sign sign;
    Contour contour;
};

// By the number in the code: the palette's order of welding pictures.
const WeldSymbol kWeldSymbols[] = {
    {kNone, kNoContour},        // 1 reference line only
    {kFlange, kNoContour},      {kSquare, kNoContour},     {kV, kNoContour},         {kBevel, kNoContour},
    {kY, kNoContour},           {kBevelRoot, kNoContour},  {kU, kNoContour},         {kJ, kNoContour},
    {kBacking, kNoContour},     {kFillet, kNoContour},     {kPlug, kNoContour},      {kSpot, kNoContour},
    {kNone, kFlat},             {kNone, kConvex},          {kSeam, kNoContour},      {kStrip, kNoContour},
    {kThreeSided, kNoContour},  {kAllAround, kNoContour},  {kField, kNoContour},     {kTail, kNoContour},
    {kStaggered, kNoContour},   {kSlants, kNoContour},     {kFlareBevel, kNoContour}, {kFlareV, kNoContour},
    {kBevelAndRun, kNoContour}, {kFillet, kConcave},       {kFillet, kFlat},         {kFillet, kConvex},
    {kSquare, kConvex},         {kSquare, kFlat},          {kSquare, kConcave},      {kV, kConcave},
    {kV, kFlat},                {kV, kConvex},             {kBevel, kConcave},       {kBevel, kFlat},
    {kBevel, kConvex},          {kNone, kNoContour},       // 39 blank
    {kY, kConcave},             {kY, kFlat},               {kY, kConvex},            {kBevelRoot, kConcave},
    {kBevelRoot, kFlat},        {kBevelRoot, kConvex},     {kU, kConcave},           {kU, kFlat},
    {kU, kConvexWithBar},       {kJ, kConcave},            {kJ, kFlat},              {kJ, kConvex},
};
static_assert(sizeof kWeldSymbols / sizeof kWeldSymbols[0] == 51, "one entry per palette picture");

// A surface contour from a to b, bulging by `bulge` to the right of a->b
// (downwards for a left-to-right line, the y axis pointing down).
void ContourLine(Canvas& c, Pt a, Pt b, double bulge) {
    double nx = a.y - b.y, ny = b.x - a.x, d = std::hypot(nx, ny);
    Pt m = {(a.x + b.x) / 2 + nx / d * bulge * 2, (a.y + b.y) / 2 + ny / d * bulge * 2};
    Pt last = a;
    for (int i = 1; i <= 12; ++i) {
        double t = i / 12.0, s = 1 - t;
        Pt p = {s * s * a.x + 2 * s * t * m.x + t * t * b.x, s * s * a.y + 2 * s * t * m.y + t * t * b.y};
        c.Line(last, p);
        last = p;
    }
}

void DrawContour(Canvas& c, Contour contour, Pt a, Pt b, double u) {
    switch (contour) {
    case kFlat:
        c.Line(a, b);
        break;
    case kConvex:  // bulging up, away from the weld
        ContourLine(c, a, b, -0.35 * u);
        break;
    case kConcave:
        ContourLine(c, {a.x, a.y - 0.35 * u}, {b.x, b.y - 0.35 * u}, 0.35 * u);
        break;
    case kConvexWithBar:
        ContourLine(c, a, b, -0.35 * u);
        c.Line({a.x, a.y - 0.6 * u}, {b.x, b.y - 0.6 * u});
        break;
    case kNoContour:
        break;
    }
}

void DrawSign(Canvas& c, Sign sign, double x, double y, double u) {
    double l = x - 0.35 * u;  // the straight side of the one-sided grooves
    switch (sign) {
    case kFlange:
        c.Arc({x + 0.4 * u, y}, 1.2 * u, 109.5, 180);
        c.Arc({x - 0.4 * u, y}, 1.2 * u, 0, 70.5);
        break;
    case kSquare:
        c.Line({x - 0.3 * u, y}, {x - 0.3 * u, y - 1.4 * u});
        c.Line({x + 0.3 * u, y}, {x + 0.3 * u, y - 1.4 * u});
        break;
    case kV:
        c.Polyline({{x - 0.7 * u, y - 1.4 * u}, {x, y}, {x + 0.7 * u, y - 1.4 * u}});
        break;
    case kBevel:
        c.Line({l, y}, {l, y - 1.4 * u});
        c.Line({l, y}, {x + 0.7 * u, y - 1.4 * u});
        break;
    case kY:
        c.Polyline({{x - 0.7 * u, y - 1.4 * u}, {x, y - 0.6 * u}, {x + 0.7 * u, y - 1.4 * u}});
        c.Line({x, y - 0.6 * u}, {x, y});
        break;
    case kBevelRoot:
        c.Line({l, y}, {l, y - 1.4 * u});
        c.Line({l, y - 0.6 * u}, {x + 0.7 * u, y - 1.4 * u});
        break;
    case kU:
        c.Line({x, y}, {x, y - 0.5 * u});
        c.Arc({x, y - 1.0 * u}, 0.5 * u, 180, 360);
        c.Line({x - 0.5 * u, y - 1.0 * u}, {x - 0.5 * u, y - 1.4 * u});
        c.Line({x + 0.5 * u, y - 1.0 * u}, {x + 0.5 * u, y - 1.4 * u});
        break;
    case kJ:
        c.Line({l, y}, {l, y - 1.4 * u});
        c.Arc({l, y - 1.4 * u}, 0.9 * u, 270, 360);
        break;
    case kBacking:
        c.Line({x - 0.8 * u, y - 0.8 * u}, {x + 0.8 * u, y - 0.8 * u});
        c.Arc({x, y - 0.8 * u}, 0.8 * u, 180, 360);
        break;
    case kFillet:
        c.Polygon({{x - 0.6 * u, y}, {x - 0.6 * u, y - 1.2 * u}, {x + 0.6 * u, y}}, false);
        break;
    case kPlug:
        c.Polyline({{x - 0.6 * u, y}, {x - 0.6 * u, y - 1.0 * u}, {x + 0.6 * u, y - 1.0 * u}, {x + 0.6 * u, y}});
        break;
    case kSpot:
        c.Circle({x, y}, 0.6 * u);
        break;
    case kSeam:
        c.Circle({x, y}, 0.6 * u);
        c.Line({x - 0.9 * u, y - 0.3 * u}, {x + 0.9 * u, y - 0.3 * u});
        c.Line({x - 0.9 * u, y + 0.3 * u}, {x + 0.9 * u, y + 0.3 * u});
        break;
    case kStrip:
        c.Rect(x - 0.7 * u, y - 0.4 * u, x + 0.7 * u, y);
        break;
    case kThreeSided:
        c.Polyline({{x + 0.6 * u, y - 1.0 * u}, {x - 0.6 * u, y - 1.0 * u}, {x - 0.6 * u, y}, {x + 0.6 * u, y}});
        break;
    case kAllAround:
        c.Circle({x, y}, 0.45 * u);
        break;
    case kField:
        c.Line({x, y}, {x, y - 1.8 * u});
        c.Polygon({{x, y - 1.8 * u}, {x + 0.9 * u, y - 1.5 * u}, {x, y - 1.2 * u}}, true);
        break;
    case kTail:
        c.Polyline({{x + 0.8 * u, y - 0.8 * u}, {x, y}, {x + 0.8 * u, y + 0.8 * u}});
        break;
    case kStaggered:
        c.Polyline({{x - 0.6 * u, y - 0.8 * u}, {x + 0.6 * u, y - 0.8 * u}, {x - 0.6 * u, y + 0.8 * u},
                    {x + 0.6 * u, y + 0.8 * u}});
        break;
    case kSlants:
        for (int i = -1; i <= 1; ++i) c.Line({x + i * 0.5 * u - 0.3 * u, y}, {x + i * 0.5 * u + 0.3 * u, y - 1.2 * u});
        break;
    case kFlareBevel:
        c.Line({l, y}, {l, y - 1.4 * u});
        c.Arc({l + 0.9 * u, y - 1.4 * u}, 0.9 * u, 180, 270);
        break;
    case kFlareV:
        c.Arc({x - 0.5 * u, y - 1.0 * u}, 0.5 * u, 180, 360);
        c.Arc({x + 0.5 * u, y - 1.0 * u}, 0.5 * u, 180, 360);
        break;
    case kBevelAndRun:
        c.Line({l, y}, {l, y - 1.4 * u});
        c.Line({l, y - 0.7 * u}, {x + 0.5 * u, y - 1.4 * u});
        c.Polyline({{l, y}, {x + 0.5 * u, y}, {x + 0.5 * u, y - 0.4 * u}});
        break;
    case kNone:
        break;
    }
}

}  // namespace

WeldPlace PlaceOfWeldSign(int number) {
    if (number == 19 || number == 20) return WeldPlace::AtJunction;
    if (number == 21) return WeldPlace::AtTail;
    return WeldPlace::OnLine;
}

void DrawWeldSign(Canvas& c, int number, Pt base, double u) {
    if (number < 1 || number > 51) return;
    const WeldSymbol& s = kWeldSymbols[number - 1];
    DrawSign(c, s.sign, base.x, base.y, u);
    if (s.contour == kNoContour) return;
    // A surface shape alone lies low on the line; over a groove it tops the sign.
    double top = s.sign == kNone ? base.y - 0.6 * u : base.y - 1.8 * u;
    if (s.sign == kFillet) {  // along the hypotenuse
        Pt a = {base.x - 0.6 * u, base.y - 1.2 * u}, b = {base.x + 0.6 * u, base.y};
        Pt off = {0.25 * u, -0.25 * u};
        if (s.contour == kFlat)
            c.Line({a.x + off.x, a.y + off.y}, {b.x + off.x, b.y + off.y});
        else
            ContourLine(c, {a.x + off.x, a.y + off.y}, {b.x + off.x, b.y + off.y},
                        s.contour == kConvex ? -0.3 * u : 0.3 * u);
        return;
    }
    DrawContour(c, s.contour, {base.x - 0.75 * u, top}, {base.x + 0.75 * u, top}, u);
}

void DrawCharacteristic(Canvas& c, int k, Pt m, double s) {
    double x = m.x, y = m.y;
    switch (k) {
    case geotol::kStraightness:
        c.Line({x - s, y}, {x + s, y});
        break;
    case geotol::kFlatness:
        c.Polygon({{x - s, y + 0.5 * s}, {x - 0.4 * s, y - 0.5 * s}, {x + s, y - 0.5 * s}, {x + 0.4 * s, y + 0.5 * s}},
                  false);
        break;
    case geotol::kRoundness:
        c.Circle(m, 0.75 * s);
        break;
    case geotol::kCylindricity:
        c.Circle(m, 0.55 * s);
        c.Line({x - s, y + 0.9 * s}, {x - 0.15 * s, y - 0.9 * s});
        c.Line({x + 0.15 * s, y + 0.9 * s}, {x + s, y - 0.9 * s});
        break;
    case geotol::kLineProfile:
        c.Arc({x, y + 0.4 * s}, 0.85 * s, 0, 180);
        break;
    case geotol::kSurfaceProfile:
        c.Arc({x, y + 0.4 * s}, 0.85 * s, 0, 180);
        c.Line({x - 0.85 * s, y + 0.4 * s}, {x + 0.85 * s, y + 0.4 * s});
        break;
    case geotol::kParallelism:
        c.Line({x - 0.8 * s, y + 0.8 * s}, {x - 0.1 * s, y - 0.8 * s});
        c.Line({x + 0.1 * s, y + 0.8 * s}, {x + 0.8 * s, y - 0.8 * s});
        break;
    case geotol::kPerpendicularity:
        c.Line({x - 0.85 * s, y + 0.8 * s}, {x + 0.85 * s, y + 0.8 * s});
        c.Line({x, y + 0.8 * s}, {x, y - 0.8 * s});
        break;
    case geotol::kAngularity:
        c.Polyline({{x + 0.85 * s, y + 0.8 * s}, {x - 0.85 * s, y + 0.8 * s}, {x + 0.6 * s, y - 0.8 * s}});
        break;
    case geotol::kPosition:
        c.Circle(m, 0.55 * s);
        c.Line({x - 0.9 * s, y}, {x + 0.9 * s, y});
        c.Line({x, y - 0.9 * s}, {x, y + 0.9 * s});
        break;
    case geotol::kConcentricity:
        c.Circle(m, 0.8 * s);
        c.Circle(m, 0.4 * s);
        break;
    case geotol::kSymmetry:
        c.Line({x - 0.9 * s, y}, {x + 0.9 * s, y});
        c.Line({x - 0.5 * s, y - 0.45 * s}, {x + 0.5 * s, y - 0.45 * s});
        c.Line({x - 0.5 * s, y + 0.45 * s}, {x + 0.5 * s, y + 0.45 * s});
        break;
    case geotol::kCircularRunout:
        c.Line({x - 0.5 * s, y + 0.8 * s}, {x + 0.5 * s, y - 0.8 * s});
        c.Polyline({{x + 0.05 * s, y - 0.65 * s}, {x + 0.5 * s, y - 0.8 * s}, {x + 0.55 * s, y - 0.3 * s}});
        break;
    case geotol::kTotalRunout:
        c.Line({x - 0.9 * s, y + 0.8 * s}, {x + 0.9 * s, y + 0.8 * s});
        for (double d : {-0.45 * s, 0.35 * s}) {
            c.Line({x + d - 0.3 * s, y + 0.8 * s}, {x + d + 0.3 * s, y - 0.8 * s});
            c.Polyline({{x + d - 0.05 * s, y - 0.6 * s}, {x + d + 0.3 * s, y - 0.8 * s}, {x + d + 0.38 * s, y - 0.4 * s}});
        }
        break;
    default:
        break;
    }
}

void DrawCircledLetter(Canvas& c, Pt m, double r, const char* letter) {
    c.Circle(m, r);
    c.TextCentred(m.x, m.y, letter, static_cast<int>(r * 1.4));
}

}  // namespace demo
