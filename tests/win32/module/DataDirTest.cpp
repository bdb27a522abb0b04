// Data directories from pointer files that the test writes into Wine's
// Windows directory, and from the Common Files registry value.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include "module/DataDir.h"
#include "tests/win32/host/TestHost.h"
#include "tests/win32/module/RegistryTestKey.h"

namespace {

class DataDirTest : public testing::Test {
protected:
    void SetUp() override {
        m_dir = m_install.MakeDir("KvDataDir");
        m_gbkDir = m_install.MakeDir("KvDataDir乗");  // ends in the trail byte 0x5C
    }

    std::string PointerPath(const char* name) const { return m_install.PointerPath(name); }
    // The bytes as given: CR LF where the test says.
    void WritePointer(const char* name, const std::string& content) { m_install.Write(name, content); }
    void RemovePointer(const char* name) { m_install.Remove(name); }
    // Keeps a pointer file open without sharing, so that it exists but cannot be opened.
    HANDLE Lock(const char* name) {
        return ::CreateFileA(PointerPath(name).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    }

    kvtest::Installation m_install;  // the pointer files found are set aside and put back
    std::string m_dir, m_gbkDir;
};

std::string Str(const CString& s) { return static_cast<LPCSTR>(s); }

// dir followed by "\." components up to about length characters: the same directory.
std::string LongPathTo(const std::string& dir, size_t length) {
    std::string path = dir;
    while (path.size() + 2 <= length) path += "\\.";
    return path;
}

}  // namespace

TEST_F(DataDirTest, PointerFileLines) {
    const std::string dir = m_dir, gbk = m_gbkDir;
    const std::string longOk = LongPathTo(dir, 250), tooLong = LongPathTo(dir, 300);
    struct {
        const char* what;
        std::string content, result;
    } cases[] = {
        {"line break", dir + "\r\nD:\\Other\r\n", dir + "\\"},
        {"bare line feed", dir + "\n", dir + "\\"},
        {"trailing backslash", dir + "\\\r\n", dir + "\\"},
        {"no line break", dir, dir + "\\"},
        {"missing directory", dir + "\\Missing\r\n", ""},
        {"empty file", "", ""},
        {"empty first line", "\r\n" + dir, ""},
        {"lone carriage return stays in the path", dir + "\r", ""},
        {"two-byte character ending in 0x5C", gbk + "\r\n", gbk + "\\"},
        {"two-byte character, then backslash", gbk + "\\", gbk + "\\"},
        {"long line that fits", longOk, longOk + "\\"},
        {"line longer than a path", tooLong, ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        WritePointer("\\ormisk.txt", c.content);
        EXPECT_EQ(kvtest::Utf8(c.result), kvtest::Utf8(Str(GetOrmiskDataDir())));
        WritePointer("\\qzsetup.ini", c.content);
        EXPECT_EQ(kvtest::Utf8(c.result), kvtest::Utf8(Str(GetSetupDataDir())));
    }
    RemovePointer("\\ormisk.txt");
    EXPECT_EQ("", Str(GetOrmiskDataDir()));
}

TEST_F(DataDirTest, LunetFallsBackOnlyForAFileThatCannotBeOpened) {
    WritePointer("\\qzsetup.ini", m_gbkDir + "\r\n");
    EXPECT_EQ("", Str(GetLunetDataDir())) << "a missing lunet.txt has no fallback";

    WritePointer("\\lunet.txt", m_dir + "\r\n");
    EXPECT_EQ(m_dir + "\\", Str(GetLunetDataDir()));

    HANDLE lunet = Lock("\\lunet.txt");
    ASSERT_NE(INVALID_HANDLE_VALUE, lunet);
    EXPECT_EQ(kvtest::Utf8(m_gbkDir + "\\"), kvtest::Utf8(Str(GetLunetDataDir())));
    RemovePointer("\\qzsetup.ini");
    EXPECT_EQ("", Str(GetLunetDataDir()));
    ::CloseHandle(lunet);

    WritePointer("\\ormisk.txt", m_dir + "\r\n");
    HANDLE ormisk = Lock("\\ormisk.txt");
    ASSERT_NE(INVALID_HANDLE_VALUE, ormisk);
    EXPECT_EQ("", Str(GetOrmiskDataDir()));
    ::CloseHandle(ormisk);
}

TEST(DataDirCommonFilesTest, RegistryValueOrNothing) {
    const char kKey[] = "Software\\Microsoft\\Windows\\CurrentVersion";
    HKEY key;
    ASSERT_EQ(ERROR_SUCCESS, ::RegOpenKeyExA(HKEY_LOCAL_MACHINE, kKey, 0, KEY_ALL_ACCESS, &key));
    const kvtest::RawValue saved = kvtest::ReadRaw(key, "CommonFilesDir");

    struct {
        const char* value;  // null: no value
        std::string result;
    } cases[] = {
        {"C:\\Program Files\\Common Files", "C:\\Program Files\\Common Files\\Tarvello\\"},
        {"D:\\Shared\\", "D:\\Shared\\Tarvello\\"},
        {"D:\\共享乗", "D:\\共享乗\\Tarvello\\"},
        {"", "\\Tarvello\\"},
        {nullptr, "\\Tarvello\\"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "no value");
        if (c.value)
            ::RegSetValueExA(key, "CommonFilesDir", 0, REG_SZ, reinterpret_cast<const BYTE*>(c.value),
                             static_cast<DWORD>(strlen(c.value)) + 1);
        else
            ::RegDeleteValueA(key, "CommonFilesDir");
        EXPECT_EQ(kvtest::Utf8(c.result), kvtest::Utf8(Str(GetCommonFilesDataDir())));
    }
    // A value too long to read counts as none.
    std::string longValue(230, 'x');
    ::RegSetValueExA(key, "CommonFilesDir", 0, REG_SZ, reinterpret_cast<const BYTE*>(longValue.c_str()),
                     static_cast<DWORD>(longValue.size()) + 1);
    EXPECT_EQ("\\Tarvello\\", Str(GetCommonFilesDataDir()));

    if (saved.result == ERROR_SUCCESS)
        kvtest::WriteRaw(key, "CommonFilesDir", saved.type, saved.bytes);
    else
        ::RegDeleteValueA(key, "CommonFilesDir");
    ::RegCloseKey(key);
}
