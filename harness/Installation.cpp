/*
 * Puts test versions of the pointer files into the Windows directory for the lifetime of an
 * Installation. The constructor renames the files found there with a suffix, Point, Write and
 * Remove change what stands in their place, and the destructor renames the kept ones back.
 * Directories made for a test live in a scratch directory under the temp path, which is emptied at
 * both ends. Data files are copied from the Dat directory beside the executable.
 */
#include "Installation.h"

#include <windows.h>

#include <cstdio>

#include "Fault.h"

namespace kvtest {

namespace {

const char* const kPointerFiles[] = {"\\ormisk.txt", "\\lunet.txt", "\\qzsetup.ini"};
const char kSetAside[] = ".kvtest";

// The buffer starts zeroed, so a key that cannot be opened gives an empty string.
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

// Takes the path without a closing backslash. A directory must be empty before it can be removed,
// so its contents go first; a missing one is no error.
void RemoveTree(const std::string& dir) {
    WIN32_FIND_DATAA found;
    HANDLE h = ::FindFirstFileA((dir + "\\*").c_str(), &found);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            std::string name = found.cFileName;
            // Following these two entries would lead back into the same directory or up into its
            // parent.
            if (name == "." || name == "..") continue;
            std::string path = dir + "\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(path);
            else
                ::DeleteFileA(path.c_str());
        } while (::FindNextFileA(h, &found));
        ::FindClose(h);
    }
    ::RemoveDirectoryA(dir.c_str());
}

bool Exists(const std::string& path) { return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The path must end in a backslash, because "Dat" is joined to it directly.
void CopyDataFiles(const std::string& dir, const std::vector<const char*>& files) {
    ::CreateDirectoryA(dir.c_str(), nullptr);
    ::CreateDirectoryA((dir + "Dat").c_str(), nullptr);
    for (const char* file : files)
        if (!::CopyFileA((DataSetDir() + "Dat\\" + file).c_str(), (dir + "Dat\\" + file).c_str(), FALSE))
            Fault((std::string("cannot copy the data file ") + file).c_str());
}

}  // namespace

std::string DataSetDir() {
    char path[MAX_PATH];
    DWORD n = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string dir(path, n);
    // The + 1 keeps the backslash: "C:\bin\t.exe" gives "C:\bin\".
    return dir.substr(0, dir.find_last_of('\\') + 1);
}

Installation::Installation() {
    char path[MAX_PATH];
    ::GetWindowsDirectoryA(path, MAX_PATH);
    m_windows = path;
    ::GetTempPathA(MAX_PATH, path);
    m_scratch = std::string(path) + "KvInstallation\\";
    RemoveTree(m_scratch.substr(0, m_scratch.size() - 1));
    ::CreateDirectoryA(m_scratch.c_str(), nullptr);
    for (const char* name : kPointerFiles) {
        std::string file = PointerPath(name), kept = file + kSetAside;
        // A file already set aside is the installation's own, left there by
        // a run that ended without putting it back: it stays, the file in
        // its place is that run's.
        if (Exists(kept))
            ::DeleteFileA(file.c_str());
        else
            ::MoveFileA(file.c_str(), kept.c_str());
    }
}

Installation::~Installation() {
    for (const char* name : kPointerFiles) {
        // The test's file is deleted first because MoveFileA does not replace an existing file. If
        // nothing was set aside, the move fails and the place stays empty.
        std::string file = PointerPath(name);
        ::DeleteFileA(file.c_str());
        ::MoveFileA((file + kSetAside).c_str(), file.c_str());
    }
    RemoveTree(m_scratch.substr(0, m_scratch.size() - 1));
    // The path is set by InstallCommonFiles alone. Without this test an empty path would make
    // RemoveTree search "\*", the root of the current drive.
    if (!m_commonFiles.empty()) RemoveTree(m_commonFiles);
}

void Installation::Point(const char* pointerFile, const std::string& dir) { Write(pointerFile, dir + "\r\n"); }

void Installation::Write(const char* pointerFile, const std::string& content) {
    // Binary mode keeps "\r\n" as written; text mode would turn it into "\r\r\n".
    FILE* file = fopen(PointerPath(pointerFile).c_str(), "wb");
    if (!file) {
        Fault((std::string("cannot write the pointer file ") + pointerFile).c_str());
        return;
    }
    fwrite(content.data(), 1, content.size(), file);
    fclose(file);
}

void Installation::Remove(const char* pointerFile) { ::DeleteFileA(PointerPath(pointerFile).c_str()); }

// An older directory of this name is cleared first. The path comes back without a closing
// backslash, and also when creation failed and was reported.
std::string Installation::MakeDir(const char* name) {
    std::string dir = m_scratch + name;
    RemoveTree(dir);
    if (!::CreateDirectoryA(dir.c_str(), nullptr)) Fault((std::string("cannot make the directory ") + name).c_str());
    return dir;
}

std::string Installation::MakeDataDir(const char* name, const std::vector<const char*>& files) {
    std::string dir = MakeDir(name) + "\\";
    CopyDataFiles(dir, files);
    return dir;
}

// CreateDirectoryA makes one level at a time, so the outer directory is made before CopyDataFiles
// adds the inner one and its Dat.
std::string Installation::InstallCommonFiles() {
    std::string common = CommonFilesDir();
    if (common.empty() || common.back() != '\\') common += "\\";
    m_commonFiles = common + "Tarvello";
    std::string dir = m_commonFiles + "\\Pravik\\";
    ::CreateDirectoryA(m_commonFiles.c_str(), nullptr);
    CopyDataFiles(dir, {"QzTolDim.ini", "Shtable.dat"});
    return dir;
}

}  // namespace kvtest
