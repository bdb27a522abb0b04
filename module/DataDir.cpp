// Data directory lookup: pointer files in the Windows directory and the
// registry value of the Common Files directory.
#include "module/DataDir.h"

#include "framework/Gbk.h"
#include "framework/GbkFile.h"
#include "framework/UniqueFile.h"
#include "module/Registry.h"

namespace {

// The directory named by the first line of a pointer file in the Windows
// directory; whenUnreadable gives the result for a file that exists but
// cannot be opened. Paths that would not fit a path buffer give "".
CString ReadPointerFile(LPCSTR pszName, CString (*whenUnreadable)()) {
    wchar_t windows[kPathBufferSize];
    UINT length = ::GetWindowsDirectoryW(windows, kPathBufferSize);
    if (length == 0 || length >= kPathBufferSize) return CString();
    CString file = AfxWideToGbk(windows, static_cast<int>(length)) + pszName;
    if (file.GetLength() >= kPathBufferSize || !AfxGbkPathExists(file)) return CString();
    UniqueFile stream(AfxOpenGbkFile(file, "r"));
    if (!stream) return whenUnreadable ? whenUnreadable() : CString();
    CString line = ReadFirstLine(stream.get());
    stream.reset();
    if (line.IsEmpty() || !AfxGbkPathExists(line)) return CString();
    CString dir = WithTrailingBackslash(line);
    return dir.GetLength() < kPathBufferSize ? dir : CString();
}

}  // namespace

CString GetOrmiskDataDir() { return ReadPointerFile("\\ormisk.txt", nullptr); }
CString GetLunetDataDir() { return ReadPointerFile("\\lunet.txt", &GetSetupDataDir); }
CString GetSetupDataDir() { return ReadPointerFile("\\qzsetup.ini", nullptr); }

CString GetCommonFilesDataDir() {
    CString dir;
    CRegistry registry(HKEY_LOCAL_MACHINE);
    if (registry.OpenForRead("Software\\Microsoft\\Windows\\CurrentVersion")) {
        registry.Read("CommonFilesDir", dir);  // a failed read leaves it empty
        registry.Close();
    }
    return WithTrailingBackslash(dir) + "Tarvello\\";
}
