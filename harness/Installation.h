// The module's installation as the tests, the benchmarks, the soak and the
// demo host give it: the pointer files of the Windows directory (ormisk.txt,
// lunet.txt, qzsetup.ini; each names a data directory holding Dat\) set aside
// for the fixture's life and put back afterwards, and scratch directories for
// data sets put together on the spot. What cannot be done is reported
// through the harness's fault handler (Fault.h).
#pragma once
#include <cstdio>
#include <string>
#include <vector>

namespace kvtest {

// The generated data set lies in Dat\ next to the running program; ends in '\'.
std::string DataSetDir();
// Paths in GBK (the module's), through the system's UTF-16 names with 936
// named, so that a path with Chinese characters is the same on any system code page.
std::wstring WidePath(const std::string& gbk);
FILE* OpenFile(const std::string& gbkPath, const char* mode);

class Installation {
public:
    Installation();
    ~Installation();
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;

    // pointerFile: "\\ormisk.txt", "\\lunet.txt" or "\\qzsetup.ini".
    std::string PointerPath(const char* pointerFile) const { return m_windows + pointerFile; }
    void Point(const char* pointerFile, const std::string& dir);  // one line naming dir
    void Write(const char* pointerFile, const std::string& content);  // these bytes exactly
    void Remove(const char* pointerFile);

    // A fresh directory below the scratch directory (no '\' at the end).
    std::string MakeDir(const char* name);
    // A fresh directory below the scratch directory, with a Dat\ folder holding
    // copies of the named files of the data set (none: an empty Dat\); ends in '\'.
    std::string MakeDataDir(const char* name, const std::vector<const char*>& files);
    // The CAD host's data directory below Common Files, with both tolerance files.
    std::string InstallCommonFiles();
    std::string Scratch() const { return m_scratch; }

private:
    std::string m_windows, m_scratch, m_commonFiles;
};

}  // namespace kvtest
