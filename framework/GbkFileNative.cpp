#include "GbkFile.h"

#include <unistd.h>

FILE* AfxOpenGbkFile(const char* path, const char* mode) { return path && mode ? std::fopen(path, mode) : nullptr; }

bool AfxGbkPathExists(const char* path) { return path && *path && ::access(path, F_OK) == 0; }
