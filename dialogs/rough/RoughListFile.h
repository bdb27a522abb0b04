// The roughness lists read from their initialisation file with the system's
// profile functions.
#pragma once
#include <vector>
#include "framework/String.h"

namespace rough {

// The entries of `section` in the file at `path` (see RoughList.h); none for
// an empty path, a missing file or section.
std::vector<CString> ReadListFile(const CString& path, const char* section);

}  // namespace rough
