// Pointer-file lines and the trailing separator of GBK paths.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include "module/DataDir.h"

namespace {

// The text goes through a real stream, with its length passed explicitly. If no temporary file can
// be had, the marker returned equals none of the expected lines, so the case fails instead of
// passing by accident.
std::string FirstLineOf(const std::string& content) {
    FILE* file = tmpfile();
    if (!file) return "<no tmpfile>";
    fwrite(content.data(), 1, content.size(), file);
    // Back to the start, which C also requires between writing to a stream and reading from it.
    rewind(file);
    std::string line(static_cast<LPCSTR>(ReadFirstLine(file)));
    fclose(file);
    return line;
}

}  // namespace

TEST(DataDirTextTest, FirstLineOfPointerFile) {
    // 259 characters and the NUL fill MAX_PATH (260) exactly, so one more character is the first
    // that cannot fit.
    const std::string longest(259, 'x');
    struct {
        std::string content, line;
    } cases[] = {
        {"D:\\Host\nignored\n", "D:\\Host"},
        {"D:\\Host\\\n", "D:\\Host\\"},
        {"D:\\Host", "D:\\Host"},
        {" D:\\Host \n", " D:\\Host "},
        {"", ""},
        {"\nD:\\Host\n", ""},
        {longest, longest},
        {longest + "\nmore", longest},
        {longest + "y", ""},          // does not fit a path buffer: refused
        {longest + "yy\nD:\\Host", ""},
    };
    for (auto& c : cases) EXPECT_EQ(c.line, FirstLineOf(c.content)) << c.content.size() << " bytes";
}

// "D:\乗" ends in the bytes 0x81 0x5C, so looking at the last byte alone would wrongly find a
// separator.
TEST(DataDirTextTest, TrailingBackslashCountsWholeCharacters) {
    // "乗" is 0x81 0x5C in GBK: its trail byte has the backslash's code.
    ASSERT_STREQ("\x81\x5C", "乗");
    struct {
        const char* path;
        bool ends;
    } cases[] = {
        {"D:\\Host\\", true}, {"D:\\Host", false}, {"\\", true},          {"", false},
        {"D:\\乗", false},    {"D:\\乗\\", true},  {"D:\\表\\", true},  {"D:\\\x81", false},
    };
    for (auto& c : cases) EXPECT_EQ(c.ends, EndsWithBackslash(c.path)) << c.path;

    // An empty path also gets a separator, and one already there is not doubled.
    EXPECT_STREQ("\\", WithTrailingBackslash(""));
    EXPECT_STREQ("D:\\乗\\", WithTrailingBackslash("D:\\乗"));
    EXPECT_STREQ("D:\\Host\\", WithTrailingBackslash("D:\\Host\\"));
}
