// The portable stand-in for the profile service against the rules the
// module's list and layout reads depend on.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/ProfileRead.h"

namespace {

struct Read {
    std::string text;
    unsigned count;
};

Read KeyOf(const std::string& file, const char* section, const char* key, unsigned size = 20) {
    kvsupport::ProfileText profile(file);
    std::string buffer(size, '\x7F');
    unsigned n = profile.String(section, key, &buffer[0], size);
    return {buffer.substr(0, buffer.find('\0')), n};
}

}  // namespace

TEST(ProfileReadTest, KeysAndSectionsAsTheServiceFindsThem) {
    struct {
        std::string file;
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"[Ra]\r\nData1=0.8\r\n", "Ra", "Data1", "0.8"},
        {"[Ra]\n  Data1 \t=  0.8  \n", "Ra", "Data1", "0.8"},   // blanks around name and value
        {"[ra]\nDATA1=0.8\n", " Ra ", "data1 ", "0.8"},         // no case; asked names trimmed
        {"[ Ra ]\nData1=0.8\n", "Ra", "Data1", "0.8"},          // the bracketed name is trimmed too
        {"  [Ra] tail]\nData1=0.8\n", "Ra] tail", "Data1", "0.8"},  // up to the last "]"
        {"[Ra]\rData1=0.8\rData2=1\n", "Ra", "Data1", "0.8"},     // a CR alone ends a line
        {"[Ra\nData1=0.8\n", "Ra", "Data1", ""},                // no "]": a key line, no section
        {"Data1=0.8\n[Ra]\n", "Ra", "Data1", ""},               // before the first section
        {"[Ra]\nData1=a\nData1=b\n", "Ra", "Data1", "a"},       // the first key wins
        {"[Ra]\nData2=a\n[Ra]\nData1=b\n", "Ra", "Data1", ""},  // only the first section is searched
        {"[Ra]\n;Data1=a\n", "Ra", "Data1", ""},                // a comment is no such key
        {"[Ra]\nData1\n", "Ra", "Data1", ""},                   // without "=": no value
        {"[Ra]\nData1=\"0.8\"\n", "Ra", "Data1", "0.8"},        // quotes removed
        {"[Ra]\nData1='0.8\n", "Ra", "Data1", "'0.8"},          // only in pairs
        {"[Ra]\nData1=\"\n", "Ra", "Data1", "\""},
        {"[Ra]\nData1=\x1a" "0.8\x1a\n", "Ra", "Data1", "0.8"},  // Ctrl-Z is a blank
        {"[Ra]\nData1=\xA1\xA1" "0.8\xA1\xA1\n", "Ra", "Data1", "\xA1\xA1" "0.8\xA1\xA1"},  // not the ideographic space
        {"[Ra]\nData1=\xB4\nData2=x\n", "Ra", "Data1", "?Data2=x"},  // a lead byte takes the line break
        {"[Ra]\nData1\xB4=x\n", "Ra", "Data1", ""},             // and a "=": no separator there
        {std::string("[Ra]\nData1=a\0b\n", 14), "Ra", "Data1", "a"},  // a NUL ends the value
        {std::string("[Ra]\nData1=a\xB4\0b\n", 15), "Ra", "Data1", "a?"},  // and stays after a lead byte
    };
    for (auto& c : cases) EXPECT_EQ(c.value, KeyOf(c.file, c.section, c.key).text) << c.file;
}

TEST(ProfileReadTest, LongValuesAreCutToTheBuffer) {
    // 19 characters and the NUL: the count is the bytes written.
    Read ascii = KeyOf("[Ra]\nData1=0123456789012345678901\n", "Ra", "Data1");
    EXPECT_EQ("0123456789012345678", ascii.text);
    EXPECT_EQ(19u, ascii.count);
    // Ten two-byte characters: nine fit in 19 bytes, the count says 19, and
    // the byte between them and the NUL stays as it was.
    Read wide = KeyOf("[Ra]\nData1=粗糙度粗糙度粗糙度粗\n", "Ra", "Data1");
    EXPECT_EQ(19u, wide.count);
    EXPECT_EQ(std::string("粗糙度粗糙度粗糙度") + "\x7F", wide.text);
    // A quoted value one character too long loses its last character with the quote.
    EXPECT_EQ("012345678901234567", KeyOf("[Ra]\nData1=\"0123456789012345678\"\n", "Ra", "Data1").text);
    EXPECT_EQ("0", KeyOf("[Ra]\nData1=\"0\"\n", "Ra", "Data1", 3).text);
}

TEST(ProfileReadTest, SectionReadGivesNameValueStrings) {
    kvsupport::ProfileText profile("[Type1]\nEnable = 1\n;note=x\nRows\nEmpty=\n[type1]\nLater=1\n");
    char buffer[64];
    unsigned n = profile.Section("TYPE1", buffer, sizeof buffer);
    EXPECT_EQ(std::string("Enable=1\0Rows\0Empty=\0", 21), std::string(buffer, n));
    EXPECT_EQ('\0', buffer[n]);
    EXPECT_EQ(0u, profile.Section("Type2", buffer, sizeof buffer));
    // Too small a buffer: strings while they fit, the count is size - 2.
    char small[12];
    EXPECT_EQ(10u, profile.Section("Type1", small, sizeof small));
    EXPECT_EQ(std::string("Enable=1\0R\0", 11), std::string(small, 11));
}
