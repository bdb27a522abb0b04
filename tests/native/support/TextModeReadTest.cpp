// The portable stand-in for the C runtime's text mode.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/TextModeRead.h"

TEST(TextModeReadTest, CrLfReadsAsLfAndCtrlZEndsTheText) {
    struct {
        std::string bytes, text;
    } cases[] = {
        {"a\r\nb\r\n", "a\nb\n"},
        {"a\rb\r", "a\rb\r"},       // a lone CR stays
        {"a\r\r\nb", "a\r\nb"},      // only the CR before the LF goes
        {"a\n\x1a" "b\r\n", "a\n"},
        {"a\r\x1a\n", "a\r"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
        {"", ""},
    };
    for (auto& c : cases) {
        EXPECT_EQ(c.text, kvsupport::TextModeText(c.bytes.data(), c.bytes.size())) << c.bytes;
        FILE* file = kvsupport::OpenTextMode(c.bytes.data(), c.bytes.size());
        ASSERT_NE(nullptr, file);
        std::string read;
        for (int ch; (ch = std::fgetc(file)) != EOF;) read += static_cast<char>(ch);
        std::fclose(file);
        EXPECT_EQ(c.text, read) << c.bytes;
    }
}
