// Display scale arithmetic: lengths given for 96 dpi at another dpi, and the
// picture set drawn for it. Portable: no Win32 header.
#pragma once

namespace kelvora {

const unsigned kBaseDpi = 96;

// A length in pixels at 96 dpi, at `dpi` (rounded half up, as MulDiv does).
int ScaleToDpi(int pixels, unsigned dpi);

// The scale in percent of the picture set nearest to `dpi`: 100, 125, 150,
// 175 or 200 (below 96 dpi 100, beyond 192 dpi 200; halfway goes up).
int PictureScaleForDpi(unsigned dpi);

}  // namespace kelvora
