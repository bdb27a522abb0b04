// Small drawing helpers for the demo host's code drawings: strokes in a
// y-down pixel frame, arcs by angle (degrees, counter-clockwise as on paper)
// and GBK text in which the host's text code "%%c" is drawn as a diameter sign.
#pragma once
#include <windows.h>

#include <initializer_list>

namespace demo {

struct Pt {
    double x, y;
};

class Canvas {
public:
    explicit Canvas(HDC dc);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC Dc() const { return m_dc; }
    void SetStroke(int width, COLORREF colour = RGB(0, 0, 0), bool dashed = false);

    void Line(Pt a, Pt b);
    void Polyline(std::initializer_list<Pt> points);
    void Polygon(std::initializer_list<Pt> points, bool filled);
    void Circle(Pt centre, double r, bool filled = false);
    // Arc from angle a0 to a1 (degrees, 0 = right, 90 = up).
    void Arc(Pt centre, double r, double a0, double a1);
    void Rect(double left, double top, double right, double bottom);
    // A filled arrowhead at `tip`, pointing away from `from`.
    void Arrowhead(Pt from, Pt tip, double length = 9, double halfWidth = 3.5);

    // Text with its top-left corner at (x, y); returns the advance in pixels.
    double Text(double x, double y, const char* gbk, int height);
    double TextWidth(const char* gbk, int height);
    // Text centred on (cx, cy).
    void TextCentred(double cx, double cy, const char* gbk, int height);

private:
    double Run(double x, double y, const char* gbk, int height, bool draw);
    HFONT Font(int height);

    HDC m_dc;
    HPEN m_pen = nullptr;
    HGDIOBJ m_oldPen, m_oldBrush, m_oldFont;
    HFONT m_font = nullptr;
    int m_fontHeight = 0;
    COLORREF m_colour = RGB(0, 0, 0);
    int m_width = 1;
};

}  // namespace demo
