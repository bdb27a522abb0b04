#include <gtest/gtest.h>

#include <map>
#include <string>
#include "dialogs/rough/RoughList.h"

using namespace rough;

namespace {

using Sections = std::map<std::string, std::map<std::string, std::string>>;

ListLookup LookupIn(const Sections& file, std::vector<std::string>* asked = nullptr) {
    return [&file, asked](const char* section, const char* key) {
        if (asked) asked->push_back(std::string(section) + "/" + key);
        auto s = file.find(section);
        if (s == file.end()) return CString();
        auto k = s->second.find(key);
        return k == s->second.end() ? CString() : BoundListValue(k->second.data(), k->second.size());
    };
}

std::vector<std::string> Read(const Sections& file, const char* section) {
    std::vector<std::string> out;
    for (const CString& entry : ReadList(LookupIn(file, nullptr), section)) out.push_back(static_cast<const char*>(entry));
    return out;
}

}  // namespace

TEST(RoughListTest, EntriesRunToTheFirstMissingOrEmptyKey) {
    Sections file = {
        {"TestLength", {{"Data1", "0.08"}, {"Data2", "0.25"}, {"Data3", "0.8"}, {"Data5", "8"}}},
        {"Sm", {{"Data1", "0.05"}, {"Data2", ""}, {"Data3", "0.1"}}},
        {"Empty", {{"Data2", "1"}}},
    };
    EXPECT_EQ((std::vector<std::string>{"0.08", "0.25", "0.8"}), Read(file, "TestLength"));
    EXPECT_EQ((std::vector<std::string>{"0.05"}), Read(file, "Sm"));
    EXPECT_TRUE(Read(file, "Empty").empty());
    EXPECT_TRUE(Read(file, "Missing").empty());
    EXPECT_TRUE(Read(Sections(), "TestLength").empty());
}

TEST(RoughListTest, EqualNamesTheSectionToReadOnceOnly) {
    Sections file = {
        {"Ry", {{"Equal", "Rz"}, {"Data1", "own"}}},
        {"Rz", {{"Equal", "Ra"}, {"Data1", "6.3"}, {"Data2", "12.5"}}},
        {"Ra", {{"Data1", "3.2"}}},
        {"S", {{"Equal", "Nowhere"}, {"Data1", "own"}}},
    };
    EXPECT_EQ((std::vector<std::string>{"6.3", "12.5"}), Read(file, "Ry"));
    EXPECT_EQ((std::vector<std::string>{"3.2"}), Read(file, "Rz"));
    EXPECT_TRUE(Read(file, "S").empty());

    std::vector<std::string> asked;
    ReadList(LookupIn(file, &asked), "Ry");
    EXPECT_EQ((std::vector<std::string>{"Ry/Equal", "Rz/Data1", "Rz/Data2", "Rz/Data3"}), asked);
}

TEST(RoughListTest, ValuesAreBoundToTheirBuffer) {
    struct {
        std::string text;
        const char* want;
    } cases[] = {
        {"0123456789012345678", "0123456789012345678"},
        {"01234567890123456789AB", "0123456789012345678"},
        {"012345678901234567粗", "012345678901234567"},   // the character would not fit whole
        {"01234567890123456粗糙", "01234567890123456粗"},
        {"粗糙度粗糙度粗糙度粗糙度", "粗糙度粗糙度粗糙度"},
        {std::string("ab\0cd", 5), "ab"},
        {"", ""},
    };
    for (auto& c : cases) EXPECT_STREQ(c.want, BoundListValue(c.text.data(), c.text.size())) << c.text.size();
    char lone[] = {'1', static_cast<char>(0xB4)};
    EXPECT_STREQ("1", BoundListValue(lone, sizeof lone));
}
