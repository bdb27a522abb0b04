// The profile service's reads, as the dialogs read their initialisation files
// (the roughness list file, the tolerance layout file): the dialog supplies
// the service (GetPrivateProfileStringA with an empty default, and
// GetPrivateProfileSectionA), tests and fuzz targets a text of their own.
// Each answers the count the service returns. Portable: no Win32 header.
#pragma once
#include <functional>
#include "framework/Types.h"

namespace kelvora {

// One key's value into a buffer of `size` bytes.
using ProfileKeyRead = std::function<DWORD(const char* section, const char* key, char* buffer, DWORD size)>;
// A whole section's "key=value" lines, each ended by a NUL, into a buffer.
using ProfileSectionRead = std::function<DWORD(const char* section, char* buffer, DWORD size)>;

}  // namespace kelvora
