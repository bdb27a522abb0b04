// A C stream that is closed when its owner goes, on every path (an
// allocation failing while it is read included). Portable.
#pragma once
#include <cstdio>
#include <memory>

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};
using UniqueFile = std::unique_ptr<FILE, FileCloser>;

// Whether a stream read to its end without an error (a short read that is
// neither: the data could not all be read).
inline bool ReadToEnd(FILE* file) { return std::feof(file) && !std::ferror(file); }
