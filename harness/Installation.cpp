/*
 * Stands in for an installed module on a test machine. The constructor renames the real pointer
 * files out of the way and empties a scratch directory; tests then write their own pointer files
 * at directories made here and filled from the data set beside the program, and the destructor
 * undoes it all. The scratch path and the set-aside names are fixed, so only one instance may live
 * at a time: a second would wipe the first one's files. Paths stay GBK strings throughout and turn
 * to UTF-16 at the file calls.
 */
#include "Installation.h"

#include <windows.h>

#include <cstdio>

#include "Fault.h"

namespace kvtest {

// Paths are GBK, as the module's; they reach the system through their UTF-16
// names, converted with 936 named, so that they are the same on a system of any code page.
std::wstring WidePath(const std::string& gbk) {
    // The length -1 makes n count the terminator, which the resize below drops: "C:\a" gives n = 5
    // and a string of 4. A failed conversion gives n = 0 and ends as an empty string.
    int n = ::MultiByteToWideChar(936, 0, gbk.c_str(), -1, nullptr, 0);
    std::wstring wide(static_cast<size_t>(n > 0 ? n : 1), L'\0');
    ::MultiByteToWideChar(936, 0, gbk.c_str(), -1, &wide[0], n);
    wide.resize(wide.size() - 1);
    return wide;
}

std::string GbkPath(const wchar_t* wide) {
    int n = ::WideCharToMultiByte(936, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    std::string gbk(static_cast<size_t>(n > 0 ? n : 1), '\0');
    ::WideCharToMultiByte(936, 0, wide, -1, &gbk[0], n, nullptr, nullptr);
    gbk.resize(gbk.size() - 1);
    return gbk;
}

FILE* OpenFile(const std::string& gbkPath, const char* mode) {
    return ::_wfopen(WidePath(gbkPath).c_str(), WidePath(mode).c_str());
}

namespace {

// The leading backslash is needed because PointerPath joins these straight onto the Windows
// directory.
const char* const kPointerFiles[] = {"\\ormisk.txt", "\\lunet.txt", "\\qzsetup.ini"};
const char kSetAside[] = ".kvtest";

std::string CommonFilesDir() {
    HKEY key;
    char value[MAX_PATH] = {};
    DWORD size = sizeof value;
    if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion", 0, KEY_READ, &key) ==
        ERROR_SUCCESS) {
        ::RegQueryValueExA(key, "CommonFilesDir", nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size);
        ::RegCloseKey(key);
    }
    return value;
}

// Takes dir without a trailing backslash. Contents go first, since RemoveDirectoryW takes only an
// empty directory; a dir that does not exist is passed over silently.
void RemoveTree(const std::string& dir) {
    WIN32_FIND_DATAW found;
    HANDLE h = ::FindFirstFileW(WidePath(dir + "\\*").c_str(), &found);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            std::string name = GbkPath(found.cFileName);
            // Following ".." would delete outside the tree. The continue still runs FindNextFileW
            // in the loop condition.
            if (name == "." || name == "..") continue;
            std::string path = dir + "\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(path);
            else
                ::DeleteFileW(WidePath(path).c_str());
        } while (::FindNextFileW(h, &found));
        ::FindClose(h);
    }
    ::RemoveDirectoryW(WidePath(dir).c_str());
}

bool Exists(const std::string& path) { return ::GetFileAttributesW(WidePath(path).c_str()) != INVALID_FILE_ATTRIBUTES; }

// dir must end in a backslash. CreateDirectoryW makes one level per call, so the parent of dir
// must exist already.
void CopyDataFiles(const std::string& dir, const std::vector<const char*>& files) {
    ::CreateDirectoryW(WidePath(dir).c_str(), nullptr);
    ::CreateDirectoryW(WidePath(dir + "Dat").c_str(), nullptr);
    for (const char* file : files)
        if (!::CopyFileW(WidePath(DataSetDir() + "Dat\\" + file).c_str(), WidePath(dir + "Dat\\" + file).c_str(),
                         FALSE))
            Fault((std::string("cannot copy the data file ") + file).c_str());
}

}  // namespace

std::string DataSetDir() {
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::string dir = GbkPath(path);
    // Keeps the last backslash: "C:\t\run.exe" becomes "C:\t\".
    return dir.substr(0, dir.find_last_of('\\') + 1);
}

Installation::Installation() {
    wchar_t path[MAX_PATH] = {};
    ::GetWindowsDirectoryW(path, MAX_PATH);
    m_windows = GbkPath(path);
    ::GetTempPathW(MAX_PATH, path);
    // GetTempPathW's result already ends in a backslash.
    m_scratch = GbkPath(path) + "KvInstallation\\";
    RemoveTree(m_scratch.substr(0, m_scratch.size() - 1));
    ::CreateDirectoryW(WidePath(m_scratch).c_str(), nullptr);
    for (const char* name : kPointerFiles) {
        std::string file = PointerPath(name), kept = file + kSetAside;
        // A file already set aside is the installation's own, left there by
        // a run that ended without putting it back: it stays, the file in
        // its place is that run's.
        if (Exists(kept))
            ::DeleteFileW(WidePath(file).c_str());
        else
            ::MoveFileW(WidePath(file).c_str(), WidePath(kept).c_str());
    }
}

Installation::~Installation() {
    // The test's file is deleted first because MoveFileW does not replace an existing one. Where
    // nothing was set aside, the move fails and the place stays empty.
    for (const char* name : kPointerFiles) {
        std::string file = PointerPath(name);
        ::DeleteFileW(WidePath(file).c_str());
        ::MoveFileW(WidePath(file + kSetAside).c_str(), WidePath(file).c_str());
    }
    RemoveTree(m_scratch.substr(0, m_scratch.size() - 1));
    // Empty unless InstallCommonFiles ran; RemoveTree on an empty name would start at the root of
    // the current drive.
    if (!m_commonFiles.empty()) RemoveTree(m_commonFiles);
}

void Installation::Point(const char* pointerFile, const std::string& dir) { Write(pointerFile, dir + "\r\n"); }

void Installation::Write(const char* pointerFile, const std::string& content) {
    // Binary mode, as text mode would turn Point's "\r\n" into "\r\r\n".
    FILE* file = OpenFile(PointerPath(pointerFile), "wb");
    if (!file) {
        Fault((std::string("cannot write the pointer file ") + pointerFile).c_str());
        return;
    }
    fwrite(content.data(), 1, content.size(), file);
    fclose(file);
}

void Installation::Remove(const char* pointerFile) { ::DeleteFileW(WidePath(PointerPath(pointerFile)).c_str()); }

std::string Installation::MakeDir(const char* name) {
    std::string dir = m_scratch + name;
    RemoveTree(dir);
    if (!::CreateDirectoryW(WidePath(dir).c_str(), nullptr)) Fault((std::string("cannot make the directory ") + name).c_str());
    return dir;
}

std::string Installation::MakeDataDir(const char* name, const std::vector<const char*>& files) {
    std::string dir = MakeDir(name) + "\\";
    CopyDataFiles(dir, files);
    return dir;
}

std::string Installation::InstallCommonFiles() {
    std::string common = CommonFilesDir();
    if (common.empty() || common.back() != '\\') common += "\\";
    // Noted before anything is created, so that the destructor also clears a partly made tree.
    m_commonFiles = common + "Tarvello";
    std::string dir = m_commonFiles + "\\Pravik\\";
    ::CreateDirectoryW(WidePath(m_commonFiles).c_str(), nullptr);
    CopyDataFiles(dir, {"QzTolDim.ini", "Shtable.dat"});
    return dir;
}

}  // namespace kvtest
