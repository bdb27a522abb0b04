#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include "framework/String.h"

// "中" is D6 D0 in GBK; "\\" (5C) is the trail byte of "\x95\x5C" (a character
// whose second byte looks like a backslash).
static const char kTrailBackslash[] = "a\x95\x5C" "b\\";

TEST(StringTest, CopiesShareUntilOneIsWritten) {
    CString a("abc");
    CString b(a);
    EXPECT_EQ(static_cast<LPCSTR>(a), static_cast<LPCSTR>(b));
    b.SetAt(0, 'x');
    EXPECT_STREQ("abc", a);
    EXPECT_STREQ("xbc", b);
    b = a;
    b += "def";
    EXPECT_STREQ("abc", a);
    EXPECT_STREQ("abcdef", b);
}

TEST(StringTest, LengthCountsBytes) {
    CString s("中A");
    EXPECT_EQ(3, s.GetLength());
    EXPECT_EQ(0, memcmp(static_cast<LPCSTR>(s), "\xD6\xD0" "A", 3));
}

TEST(StringTest, SearchesSkipTrailBytes) {
    CString s(kTrailBackslash);
    EXPECT_EQ(4, s.Find('\\'));
    EXPECT_EQ(4, s.ReverseFind('\\'));
    EXPECT_EQ(4, s.Find("\\"));
    EXPECT_EQ(-1, CString("\x95\x5C").Find('\\'));
    EXPECT_EQ(2, CString("abcabc").Find("ca"));
    EXPECT_EQ(4, CString("abcabc").Find('b', 2));
    EXPECT_EQ(-1, CString("abc").Find('b', 9));
}

TEST(StringTest, SubstringsClampToTheText) {
    CString s("hello");
    struct { CString got; const char* want; } cases[] = {
        {s.Left(2), "he"},  {s.Left(99), "hello"}, {s.Left(-1), ""},   {s.Right(3), "llo"},
        {s.Right(9), "hello"}, {s.Mid(1, 3), "ell"}, {s.Mid(4, 9), "o"}, {s.Mid(7), ""}, {s.Mid(-2, 2), "he"},
    };
    for (auto& c : cases) EXPECT_STREQ(c.want, c.got);
}

TEST(StringTest, FormatAndCompare) {
    CString s;
    s.Format("{B%d*%s*%s}", 3, "A", "%%c6");
    EXPECT_STREQ("{B3*A*%%c6}", s);
    s.Format("%s", std::string(1000, 'x').c_str());
    EXPECT_EQ(1000, s.GetLength());
    EXPECT_TRUE(CString("abc") == "abc");
    EXPECT_TRUE(CString("abc") < CString("abd"));
    EXPECT_EQ(0, CString("AbC").CompareNoCase("aBc"));
}

TEST(StringTest, CaseAndTrimLeaveTwoByteCharactersAlone) {
    // 0xC1 0x61 would turn into 0xC1 0x41 if the trail byte were upper-cased.
    CString s("a\xC1" "a");
    s.MakeUpper();
    EXPECT_STREQ("A\xC1" "a", s);
    CString t("  x \x95\x20");
    t.TrimRight();
    t.TrimLeft();
    EXPECT_STREQ("x \x95\x20", t);
}

TEST(StringTest, BufferAndReplace) {
    CString s;
    char* p = s.GetBuffer(10);
    strcpy(p, "12345");
    s.ReleaseBuffer();
    EXPECT_EQ(5, s.GetLength());
    EXPECT_EQ(1, s.Replace("3", "33"));
    EXPECT_EQ(0, CString("x").Replace("", "y"));
    CString r("a-b-c");
    EXPECT_EQ(2, r.Replace("-", ""));
    EXPECT_STREQ("abc", r);
    s = s;  // self-assignment keeps the text
    EXPECT_STREQ("123345", s);
    s += s;
    EXPECT_STREQ("123345123345", s);
}

namespace {

// A string block laid out as a host's library makes it, in memory that is not
// the heap's: a free() of it is a fault the sanitizer reports.
struct HostBlock {
    CStringData header;
    char text[520];
    HostBlock(const char* s, int alloc, LONG refs) : header{refs, static_cast<int>(strlen(s)), alloc} {
        strcpy(text, s);
    }
};
const CStringData* Header(LPCSTR p) { return reinterpret_cast<const CStringData*>(p) - 1; }

}  // namespace

TEST(StringTest, HostBlocksAreWrittenByTheirLibrarysRules) {
    struct {
        const char* what;
        int alloc;
        LONG refs;
        int newLength;
        bool inPlace;
        LONG refsAfter;  // of the old block
    } cases[] = {
        {"pooled, room", 64, 1, 10, true, 1},
        {"pooled, emptied", 64, 1, 0, true, 1},
        {"pooled, too small", 64, 1, 100, false, 0},  // left to the host's pool, not freed
        {"pooled, shared", 128, 2, 3, false, 1},
        {"pooled, shared, emptied", 128, 2, 0, false, 1},
        {"host's empty string", 0, -1, 5, false, -1},
        {"host's empty string, emptied", 0, -1, 0, true, -1},
    };
    const std::string text(100, 'n');
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        HostBlock block(c.refs < 0 ? "" : "old", c.alloc, c.refs);
        char* pch = block.text;
        CString& s = *reinterpret_cast<CString*>(&pch);
        s.SetString(text.data(), c.newLength);
        EXPECT_EQ(std::string(text, 0, static_cast<size_t>(c.newLength)), static_cast<LPCSTR>(s));
        EXPECT_EQ(c.inPlace, pch == block.text);
        EXPECT_EQ(c.refsAfter, block.header.nRefs);
        if (!c.inPlace) {
            EXPECT_EQ(1, Header(s)->nRefs);
            EXPECT_NE(static_cast<LPCSTR>(CString()), static_cast<LPCSTR>(s)) << "left on the module's empty string";
        }
        if (c.refs < 0) {
            EXPECT_EQ(0, block.header.nDataLength);
        }
        // Frees a block of ours; the host's block loses its last reference but is not freed.
        s.Empty();
        LONG dropped = c.inPlace && c.refs > 0 ? 1 : 0;
        EXPECT_EQ(c.refsAfter - dropped, block.header.nRefs);
    }
}

TEST(StringTest, PoolLengthsStayTheHostsOwn) {
    for (int n : {64, 128, 256, 512}) {
        CString s('x', n);
        EXPECT_EQ(n + 1, Header(s)->nAllocLength) << n;
        EXPECT_EQ(n, s.GetLength());
    }
    // A host's pooled block is copied, never shared, so this module never
    // drops the last reference to it.
    HostBlock block("abc", 64, 1);
    char* pch = block.text;
    const CString& host = *reinterpret_cast<CString*>(&pch);
    CString copy(host);
    CString assigned;
    assigned = host;
    EXPECT_NE(static_cast<LPCSTR>(host), static_cast<LPCSTR>(copy));
    EXPECT_NE(static_cast<LPCSTR>(host), static_cast<LPCSTR>(assigned));
    EXPECT_STREQ("abc", assigned);
    EXPECT_EQ(1, block.header.nRefs);
    CString shared("abc");
    CString other(shared);
    EXPECT_EQ(static_cast<LPCSTR>(shared), static_cast<LPCSTR>(other));
    CString fresh;
    fresh.SetString("", 0);
    EXPECT_EQ(1, Header(fresh)->nRefs);  // a block of its own, also when empty
}
