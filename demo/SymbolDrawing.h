// Vector drawings of the welding signs and the tolerance characteristics,
// sized by a unit so that they fit the text height of a drawing.
#pragma once
#include "Canvas.h"

namespace demo {

// Where a welding sign stands relative to its reference line.
enum class WeldPlace { OnLine, AtJunction, AtTail };
WeldPlace PlaceOfWeldSign(int number);

// The sign of welding symbol `number` (1-51, as the code numbers them)
// standing on the reference line at `base`; u is about a third of the text height.
void DrawWeldSign(Canvas& c, int number, Pt base, double u);

// Tolerance characteristic k (palette order, 1-14) centred on `centre` in a
// square of half-size s; 0 draws nothing.
void DrawCharacteristic(Canvas& c, int k, Pt centre, double s);

// A letter in a circle of radius r (material conditions).
void DrawCircledLetter(Canvas& c, Pt centre, double r, const char* letter);

}  // namespace demo
