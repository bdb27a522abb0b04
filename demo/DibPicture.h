// A 32-bit picture in memory with a DC to draw into, saved as PNG.
#pragma once
#include <windows.h>

#include <string>

namespace demo {

class DibPicture {
public:
    DibPicture(int width, int height);
    ~DibPicture();
    DibPicture(const DibPicture&) = delete;
    DibPicture& operator=(const DibPicture&) = delete;

    HDC Dc() const { return m_dc; }
    bool SavePng(const std::string& path) const;

private:
    int m_width, m_height;
    HDC m_dc;
    HBITMAP m_bitmap;
    HGDIOBJ m_old;
    void* m_bits = nullptr;
};

}  // namespace demo
