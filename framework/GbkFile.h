// Files named in GBK, as the module's paths are. The Windows build opens them
// by their UTF-16 names, so that a path with Chinese characters is found on a
// system of any code page; a native build, whose names are bytes, as they are.
// Portable: no Win32 header.
#pragma once
#include <cstdio>

// fopen with a GBK path; null when it cannot be opened.
FILE* AfxOpenGbkFile(const char* path, const char* mode);
// Whether a file or folder of that GBK path exists.
bool AfxGbkPathExists(const char* path);
