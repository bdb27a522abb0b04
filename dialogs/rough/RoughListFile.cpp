#include "dialogs/rough/RoughListFile.h"

#include "dialogs/rough/RoughList.h"
#include "framework/Win.h"

namespace rough {

std::vector<CString> ReadListFile(const CString& path, const char* section) {
    // Without a path there is no file: the profile functions would look for a
    // file in the Windows directory instead.
    if (path.IsEmpty() || !section || !*section) return {};
    return ReadList(
        [&path](const char* sec, const char* key) {
            char buffer[kListValueBuffer] = {};
            DWORD n = ::GetPrivateProfileStringA(sec, key, "", buffer, sizeof buffer, path);
            return BoundListValue(buffer, n < sizeof buffer ? n : sizeof buffer - 1);
        },
        section);
}

}  // namespace rough
