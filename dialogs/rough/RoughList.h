// The roughness list file: an initialisation file with one section per list.
// A section's keys "Data1", "Data2", ... hold the entries up to the first
// missing or empty one; its key "Equal" may name another section to read
// instead (followed once, not further).
#pragma once
#include <cstddef>
#include <functional>
#include <vector>
#include "dialogs/ProfileRead.h"
#include "framework/String.h"
#include "framework/Types.h"

namespace rough {

// Entries are read into buffers of this many bytes, NUL included.
const int kListValueBuffer = 20;

// A key's value from the file, "" when the file, section or key is missing.
using ListLookup = std::function<CString(const char* section, const char* key)>;

// The entries of a list, following its "Equal" redirection.
std::vector<CString> ReadList(const ListLookup& lookup, const char* section);

// The entries of a list, each key read through the profile service into a
// value buffer and bounded there.
std::vector<CString> ReadProfileList(const kelvora::ProfileKeyRead& read, const char* section);

// What a value buffer holds of `text`: at most kListValueBuffer - 1 bytes,
// without a half character (a lone GBK lead byte) at the end.
CString BoundListValue(const char* text, size_t length);

}  // namespace rough
