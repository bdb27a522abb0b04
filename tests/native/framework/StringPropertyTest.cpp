// CString's character-aware operations against a plain model, over many
// generated GBK-like byte strings (lead bytes, trail bytes equal to ASCII,
// a lead byte cut off at the end). Under the sanitizers this also shows that
// no operation reads or writes beyond the text.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>
#include "framework/String.h"

namespace {

// Start offsets of the characters of s: a lead byte with a byte after it makes a pair.
std::vector<size_t> CharStarts(const std::string& s) {
    std::vector<size_t> starts;
    for (size_t i = 0; i < s.size();) {
        starts.push_back(i);
        i += IsGbkLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size() ? 2 : 1;
    }
    return starts;
}

int ModelFind(const std::string& s, const std::string& sub, int start) {
    if (sub.empty() || start < 0 || start > static_cast<int>(s.size())) return -1;
    for (size_t i : CharStarts(s))
        if (static_cast<int>(i) >= start && s.compare(i, sub.size(), sub) == 0) return static_cast<int>(i);
    return -1;
}

int ModelReverseFind(const std::string& s, char ch) {
    int found = -1;
    for (size_t i : CharStarts(s)) {
        bool pair = IsGbkLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size();
        if (!pair && s[i] == ch) found = static_cast<int>(i);
    }
    return found;
}

struct Generator {
    uint32_t state = 2024;
    uint32_t Next() {
        state = state * 1103515245u + 12345u;
        return state >> 16;
    }
    // Bytes drawn from a small alphabet so that matches and tricky pairs are common.
    std::string Text(size_t maxLength) {
        static const unsigned char alphabet[] = {'a', 'b', '\\', ' ', 0x81, 0x95, 0xD6, 0x5C, 0x41, 0xFE};
        std::string s(Next() % (maxLength + 1), ' ');
        for (char& c : s) c = static_cast<char>(alphabet[Next() % sizeof alphabet]);
        return s;
    }
};

}  // namespace

TEST(StringPropertyTest, SearchesMatchTheCharacterModel) {
    Generator gen;
    for (int round = 0; round < 20000; ++round) {
        std::string s = gen.Text(12), sub = gen.Text(3);
        int start = static_cast<int>(gen.Next() % 14) - 1;
        CString text(s.data(), static_cast<int>(s.size()));
        ASSERT_EQ(ModelFind(s, sub, start), text.Find(sub.c_str(), start)) << s << " / " << sub << " @" << start;
        char ch = sub.empty() ? 'a' : sub[0];
        ASSERT_EQ(ModelReverseFind(s, ch), text.ReverseFind(ch)) << s;
        if (ch != '\0') {
            ASSERT_EQ(ModelFind(s, std::string(1, ch), 0), text.Find(ch)) << s;
        }
    }
}

TEST(StringPropertyTest, EditsKeepTextAndLengthConsistent) {
    Generator gen;
    for (int round = 0; round < 5000; ++round) {
        std::string s = gen.Text(16);
        CString text(s.data(), static_cast<int>(s.size()));
        CString shared = text;  // every edit below must leave this copy alone
        text.TrimRight();
        text.TrimLeft();
        text.MakeUpper();
        std::string from = gen.Text(2), to = gen.Text(3);
        text.Replace(from.c_str(), to.c_str());
        text += gen.Text(4).c_str();
        text = text.Mid(static_cast<int>(gen.Next() % 5), static_cast<int>(gen.Next() % 20));
        ASSERT_EQ(strlen(text), static_cast<size_t>(text.GetLength()));
        ASSERT_EQ(s, std::string(static_cast<LPCSTR>(shared), static_cast<size_t>(shared.GetLength())));
    }
}
