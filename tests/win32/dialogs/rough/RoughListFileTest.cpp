// The roughness lists read from a real initialisation file by the system's
// profile functions: redirection, the end of a list and 20-byte values.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "dialogs/rough/RoughListFile.h"
#include "tests/win32/host/TestHost.h"

namespace {

class RoughListFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        char dir[MAX_PATH] = {};
        ::GetTempPathA(sizeof dir, dir);
        path_ = std::string(dir) + "kv_rough_lists.ini";
        FILE* f = std::fopen(path_.c_str(), "wb");
        ASSERT_TRUE(f);
        std::fputs(
            "[TestLength]\r\nData1=0.08\r\nData2=0.25\r\nData3=\r\nData4=2.5\r\n"
            "[Ry]\r\nEqual=Rz\r\nData1=own\r\n"
            "[Rz]\r\nEqual=Ra\r\nData1=6.3\r\nData2=12.5\r\n"
            "[Ra]\r\nData1=3.2\r\n"
            "[S]\r\nEqual=Nowhere\r\nData1=own\r\n"
            "[Long]\r\nData1=0123456789012345678901\r\nData2=粗糙度粗糙度粗糙度粗糙度\r\n"
            "Data3=01234567890123456粗糙\r\nData4=012345678901234567粗\r\n",
            f);
        std::fclose(f);
    }
    void TearDown() override { ::DeleteFileA(path_.c_str()); }

    std::vector<std::string> Read(const char* section, const std::string& path) {
        std::vector<std::string> out;
        for (const CString& entry : rough::ReadListFile(CString(path.c_str()), section))
            out.push_back(static_cast<const char*>(entry));
        return out;
    }
    std::vector<std::string> Read(const char* section) { return Read(section, path_); }

    std::string path_;
};

}  // namespace

TEST_F(RoughListFileTest, ListsEndAtTheFirstEmptyKeyAndFollowEqualOnce) {
    EXPECT_EQ((std::vector<std::string>{"0.08", "0.25"}), Read("TestLength"));
    EXPECT_EQ((std::vector<std::string>{"6.3", "12.5"}), Read("Ry"));
    EXPECT_EQ((std::vector<std::string>{"3.2"}), Read("Rz"));
    EXPECT_TRUE(Read("S").empty());
    EXPECT_TRUE(Read("Sm").empty());
    EXPECT_TRUE(Read("").empty());
}

TEST_F(RoughListFileTest, ValuesAreCutToNineteenBytesOfWholeCharacters) {
    std::vector<std::string> got = Read("Long");
    std::vector<std::string> want = {"0123456789012345678", "粗糙度粗糙度粗糙度", "01234567890123456粗",
                                     "012345678901234567"};
    ASSERT_EQ(want.size(), got.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(kvtest::Utf8(want[i]), kvtest::Utf8(got[i])) << i;
}

TEST_F(RoughListFileTest, NoPathOrNoFileGivesNoEntries) {
    EXPECT_TRUE(Read("TestLength", "").empty());
    EXPECT_TRUE(Read("TestLength", path_ + ".missing").empty());
}
