#include "DibPicture.h"

#include <cstdint>
#include <vector>

#include "Png.h"

namespace demo {

DibPicture::DibPicture(int width, int height) : m_width(width), m_height(height) {
    HDC screen = ::GetDC(nullptr);
    m_dc = ::CreateCompatibleDC(screen);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = width;
    bi.bmiHeader.biHeight = -height;  // rows from the top
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    m_bitmap = ::CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &m_bits, nullptr, 0);
    m_old = ::SelectObject(m_dc, m_bitmap);
    ::ReleaseDC(nullptr, screen);
}

DibPicture::~DibPicture() {
    ::SelectObject(m_dc, m_old);
    ::DeleteObject(m_bitmap);
    ::DeleteDC(m_dc);
}

bool DibPicture::SavePng(const std::string& path) const {
    if (!m_bits) return false;
    ::GdiFlush();
    size_t count = static_cast<size_t>(m_width) * m_height;
    std::vector<uint8_t> rgb(count * 3);
    const uint8_t* src = static_cast<const uint8_t*>(m_bits);  // blue, green, red, unused
    for (size_t i = 0; i < count; ++i) {
        rgb[i * 3] = src[i * 4 + 2];
        rgb[i * 3 + 1] = src[i * 4 + 1];
        rgb[i * 3 + 2] = src[i * 4];
    }
    return WritePng(path, m_width, m_height, rgb);
}

}  // namespace demo
