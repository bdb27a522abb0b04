// TLS slots taken through the module's imports and not given back (see RuntimeTls.cpp).
#pragma once

#include <windows.h>

namespace kelvora {
// Frees them; the last thing the module does when it is unloaded.
void FreeRemainingTlsSlots();
// Ends the C++ runtime's data of the calling thread (see RuntimeTls.cpp).
void EndRuntimeThreadData(HINSTANCE hInstance);
}  // namespace kelvora
