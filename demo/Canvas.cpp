#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace demo {

namespace {

const double kPi = 3.14159265358979323846;

POINT P(Pt p) { return {static_cast<LONG>(std::lround(p.x)), static_cast<LONG>(std::lround(p.y))}; }

}  // namespace

Canvas::Canvas(HDC dc) : m_dc(dc) {
    m_oldPen = ::SelectObject(dc, ::GetStockObject(BLACK_PEN));
    m_oldBrush = ::SelectObject(dc, ::GetStockObject(NULL_BRUSH));
    m_oldFont = ::GetCurrentObject(dc, OBJ_FONT);
    ::SetBkMode(dc, TRANSPARENT);
    SetStroke(1);
}

Canvas::~Canvas() {
    ::SelectObject(m_dc, m_oldPen);
    ::SelectObject(m_dc, m_oldBrush);
    ::SelectObject(m_dc, m_oldFont);
    if (m_pen) ::DeleteObject(m_pen);
    if (m_font) ::DeleteObject(m_font);
}

void Canvas::SetStroke(int width, COLORREF colour, bool dashed) {
    HPEN pen = dashed ? ::CreatePen(PS_DASH, 1, colour) : ::CreatePen(PS_SOLID, width, colour);
    ::SelectObject(m_dc, pen);
    if (m_pen) ::DeleteObject(m_pen);
    m_pen = pen;
    m_colour = colour;
    m_width = width;
}

void Canvas::Line(Pt a, Pt b) { Polyline({a, b}); }

void Canvas::Polyline(std::initializer_list<Pt> points) {
    std::vector<POINT> p;
    for (Pt q : points) p.push_back(P(q));
    ::Polyline(m_dc, p.data(), static_cast<int>(p.size()));
}

void Canvas::Polygon(std::initializer_list<Pt> points, bool filled) {
    std::vector<POINT> p;
    for (Pt q : points) p.push_back(P(q));
    HBRUSH brush = filled ? ::CreateSolidBrush(m_colour) : nullptr;
    HGDIOBJ old = ::SelectObject(m_dc, filled ? static_cast<HGDIOBJ>(brush) : ::GetStockObject(NULL_BRUSH));
    ::Polygon(m_dc, p.data(), static_cast<int>(p.size()));
    ::SelectObject(m_dc, old);
    if (brush) ::DeleteObject(brush);
}

void Canvas::Circle(Pt c, double r, bool filled) {
    HBRUSH brush = filled ? ::CreateSolidBrush(m_colour) : nullptr;
    HGDIOBJ old = ::SelectObject(m_dc, filled ? static_cast<HGDIOBJ>(brush) : ::GetStockObject(NULL_BRUSH));
    ::Ellipse(m_dc, static_cast<int>(std::lround(c.x - r)), static_cast<int>(std::lround(c.y - r)),
              static_cast<int>(std::lround(c.x + r)) + 1, static_cast<int>(std::lround(c.y + r)) + 1);
    ::SelectObject(m_dc, old);
    if (brush) ::DeleteObject(brush);
}

void Canvas::Arc(Pt c, double r, double a0, double a1) {
    int steps = std::max(8, static_cast<int>(std::fabs(a1 - a0) / 6));
    std::vector<POINT> p;
    for (int i = 0; i <= steps; ++i) {
        double a = (a0 + (a1 - a0) * i / steps) * kPi / 180;
        p.push_back(P({c.x + r * std::cos(a), c.y - r * std::sin(a)}));
    }
    ::Polyline(m_dc, p.data(), static_cast<int>(p.size()));
}

void Canvas::Rect(double left, double top, double right, double bottom) {
    Polyline({{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}});
}

void Canvas::Arrowhead(Pt from, Pt tip, double length, double halfWidth) {
    double dx = tip.x - from.x, dy = tip.y - from.y, d = std::hypot(dx, dy);
    if (d == 0) return;
    dx /= d;
    dy /= d;
    Pt base = {tip.x - dx * length, tip.y - dy * length};
    int width = m_width;
    SetStroke(1, m_colour);
    Polygon({tip, {base.x - dy * halfWidth, base.y + dx * halfWidth}, {base.x + dy * halfWidth, base.y - dx * halfWidth}},
            true);
    SetStroke(width, m_colour);
}

HFONT Canvas::Font(int height) {
    if (m_font && m_fontHeight == height) return m_font;
    if (m_font) {
        ::SelectObject(m_dc, m_oldFont);
        ::DeleteObject(m_font);
    }
    m_font = ::CreateFontA(-height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_SWISS, "SimSun");
    m_fontHeight = height;
    return m_font;
}

// Runs of plain text drawn with the font; "%%c" drawn as a circle with a slash.
double Canvas::Run(double x, double y, const char* gbk, int height, bool draw) {
    ::SelectObject(m_dc, Font(height));
    ::SetTextColor(m_dc, m_colour);
    double start = x;
    const char* p = gbk;
    while (*p) {
        const char* sign = strstr(p, "%%c");
        size_t length = sign ? static_cast<size_t>(sign - p) : strlen(p);
        if (length) {
            SIZE size;
            ::GetTextExtentPoint32A(m_dc, p, static_cast<int>(length), &size);
            if (draw) ::TextOutA(m_dc, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), p,
                                 static_cast<int>(length));
            x += size.cx;
        }
        if (!sign) break;
        double r = height * 0.3;
        if (draw) {
            int width = m_width;
            SetStroke(1, m_colour);
            Circle({x + r + 1, y + height * 0.55}, r);
            Line({x + 1, y + height * 0.55 + r * 1.3}, {x + 2 * r + 1, y + height * 0.55 - r * 1.3});
            SetStroke(width, m_colour);
        }
        x += 2 * r + 3;
        p = sign + 3;
    }
    return x - start;
}

double Canvas::Text(double x, double y, const char* gbk, int height) { return Run(x, y, gbk, height, true); }

double Canvas::TextWidth(const char* gbk, int height) { return Run(0, 0, gbk, height, false); }

void Canvas::TextCentred(double cx, double cy, const char* gbk, int height) {
    Text(cx - TextWidth(gbk, height) / 2, cy - height * 0.55, gbk, height);
}

}  // namespace demo
