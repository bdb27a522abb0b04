#include "dialogs/rough/RoughListFile.h"

#include "dialogs/rough/RoughList.h"
#include "framework/Gbk.h"

namespace rough {

std::vector<CString> ReadListFile(const CString& path, const char* section) {
    // Without a path there is no file: the profile functions would look for a
    // file in the Windows directory instead.
    if (path.IsEmpty() || !section || !*section) return {};
    return ReadProfileList(
        [&path](const char* sec, const char* key, char* buffer, DWORD size) {
            return AfxGetProfileString(sec, key, buffer, size, path);
        },
        section);
}

}  // namespace rough
