#include <io.h>

#include "Gbk.h"
#include "GbkFile.h"

FILE* AfxOpenGbkFile(const char* path, const char* mode) {
    if (!path || !mode) return nullptr;
    return ::_wfopen(AfxGbkToWide(path).c_str(), AfxGbkToWide(mode).c_str());
}

bool AfxGbkPathExists(const char* path) { return path && *path && ::_waccess(AfxGbkToWide(path).c_str(), 0) == 0; }
