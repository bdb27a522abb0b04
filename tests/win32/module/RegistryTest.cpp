// CRegistry on Wine's registry: what each operation stores, reads and records.
#include <gtest/gtest.h>

#include "module/Registry.h"
#include "tests/win32/module/RegistryTestKey.h"

using kvtest::RawValue;
using kvtest::ReadRaw;
using kvtest::WriteRaw;
using Bytes = std::vector<BYTE>;
using Recorded = std::tuple<LONG, DWORD, DWORD>;

namespace {

// Bundles result, type and size in that order, so one comparison covers the whole record: (0, 4,
// 4) is a success on a REG_DWORD of four bytes.
Recorded RecordOf(const CRegistry& reg) { return Recorded(reg.m_lResult, reg.m_dwType, reg.m_dwSize); }

// Member order matters: m_scratch is built before m_reg and destroyed after it, so the class under
// test has let go of its handle before the key tree is deleted.
class RegistryTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_scratch.Handle());
        ASSERT_TRUE(m_reg.Open(kvtest::kTestKey));
    }
    // A handle separate from the one in m_reg, so stored values can be inspected or planted
    // without going through the class, even after m_reg is closed.
    HKEY Raw() const { return m_scratch.Handle(); }

    kvtest::ScratchKey m_scratch;
    CRegistry m_reg{HKEY_CURRENT_USER};
};

}  // namespace

TEST_F(RegistryTest, OpenAndCloseRecordAndKeepThePath) {
    EXPECT_EQ(Recorded(0, 0, 0), RecordOf(m_reg));
    EXPECT_STREQ(kvtest::kTestKey, m_reg.m_strPath);
    EXPECT_EQ(HKEY_CURRENT_USER, m_reg.m_hKeyRoot);
    ASSERT_TRUE(m_reg.Write("n", 1));
    m_reg.Close();
    EXPECT_EQ(nullptr, m_reg.m_hKey);
    // The type and size still come from the Write above; Close drops the handle and leaves record
    // and path alone.
    EXPECT_EQ(Recorded(0, 4, 4), RecordOf(m_reg));
    EXPECT_STREQ(kvtest::kTestKey, m_reg.m_strPath);

    EXPECT_FALSE(m_reg.Open("Software\\KelvoraTests\\NoSuchKey"));
    // A failed Open clears type and size as well, and the path it tried replaces the old one.
    EXPECT_EQ(Recorded(ERROR_FILE_NOT_FOUND, 0, 0), RecordOf(m_reg));
    EXPECT_STREQ("Software\\KelvoraTests\\NoSuchKey", m_reg.m_strPath);
}

TEST_F(RegistryTest, NullRootRefusesWithoutChangingAnything) {
    CRegistry reg(nullptr);
    // No operation here yields 77, so finding it again later proves that the record was not
    // touched.
    reg.m_lResult = 77;
    reg.m_strPath = "before";
    EXPECT_FALSE(reg.Open(kvtest::kTestKey));
    EXPECT_FALSE(reg.OpenForRead(kvtest::kTestKey));
    EXPECT_FALSE(reg.CreateKey("Software\\KelvoraTests\\Registry\\x"));
    EXPECT_FALSE(reg.DeleteValueKey(kvtest::kTestKey));
    EXPECT_EQ(Recorded(77, 0, 0), RecordOf(reg));
    EXPECT_STREQ("before", reg.m_strPath);
    EXPECT_EQ(nullptr, reg.m_hKey);
    HKEY created = nullptr;
    // Looks below the scratch key directly, to show that the refused CreateKey made nothing there.
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, ::RegOpenKeyExA(Raw(), "x", 0, KEY_READ, &created));
}

TEST_F(RegistryTest, VerifyRecordsOnlyFailures) {
    ASSERT_EQ(ERROR_SUCCESS, ::RegSetValueExA(Raw(), "v", 0, REG_SZ, reinterpret_cast<const BYTE*>("x"), 2));
    HKEY sub;
    ASSERT_EQ(ERROR_SUCCESS, ::RegCreateKeyA(Raw(), "sub", &sub));
    ::RegCloseKey(sub);

    EXPECT_TRUE(m_reg.VerifyValue("v"));
    EXPECT_FALSE(m_reg.VerifyValue("missing"));
    EXPECT_EQ(Recorded(ERROR_FILE_NOT_FOUND, 0, 0), RecordOf(m_reg));

    CRegistry reg(HKEY_CURRENT_USER);
    reg.m_lResult = 77;
    EXPECT_TRUE(reg.VerifyKey(HKEY_CURRENT_USER, kvtest::kTestKey));
    // Success through the form with an explicit root leaves the earlier result standing.
    EXPECT_EQ(77, reg.m_lResult);
    EXPECT_TRUE(reg.VerifyKey("sub"));  // below the key just opened
    // The one-argument form behaves differently: its success replaces the 77 by 0.
    EXPECT_EQ(Recorded(0, 0, 0), RecordOf(reg));
    reg.Close();
    EXPECT_FALSE(reg.VerifyKey(HKEY_CURRENT_USER, "Software\\KelvoraTests\\NoSuchKey"));
    EXPECT_EQ(Recorded(ERROR_FILE_NOT_FOUND, 0, 0), RecordOf(reg));
}

TEST_F(RegistryTest, NumbersAreDwordsOfFourBytes) {
    EXPECT_TRUE(m_reg.Write("d", DWORD(0xA1B2C3D4)));
    EXPECT_EQ(Recorded(0, 4, 4), RecordOf(m_reg));
    // An int literal selects the int overload, while the cast above selects the DWORD one. Both
    // store the same registry type.
    EXPECT_TRUE(m_reg.Write("i", -5));
    EXPECT_EQ(Recorded(0, 4, 4), RecordOf(m_reg));
    RawValue raw = ReadRaw(Raw(), "i");
    EXPECT_EQ(DWORD(REG_DWORD), raw.type);
    // -5 is 0xFFFFFFFB in two's complement, stored with the lowest byte first.
    EXPECT_EQ((Bytes{0xFB, 0xFF, 0xFF, 0xFF}), raw.bytes);

    DWORD d = 0;
    int i = 0;
    EXPECT_TRUE(m_reg.Read("d", d));
    EXPECT_EQ(0xA1B2C3D4u, d);
    EXPECT_TRUE(m_reg.Read("i", i));
    EXPECT_EQ(-5, i);
    EXPECT_EQ(Recorded(0, 4, 4), RecordOf(m_reg));

    // Any type of at most four bytes; bytes not delivered are zero.
    WriteRaw(Raw(), "short", REG_BINARY, {0x34, 0x12});
    // i still holds -5 here, so upper bytes that were not cleared would show up as 0xFFFF1234
    // instead of 0x1234.
    EXPECT_TRUE(m_reg.Read("short", i));
    EXPECT_EQ(0x1234, i);
    EXPECT_EQ(Recorded(0, REG_BINARY, 2), RecordOf(m_reg));

    WriteRaw(Raw(), "long", REG_BINARY, {1, 2, 3, 4, 5});
    i = 9;
    EXPECT_FALSE(m_reg.Read("long", i));
    EXPECT_EQ(9, i);
    // The recorded size is that of the stored value, 5, not the four bytes that were available.
    // The argument keeps its 9.
    EXPECT_EQ(Recorded(ERROR_MORE_DATA, REG_BINARY, 5), RecordOf(m_reg));
    EXPECT_FALSE(m_reg.Read("missing", i));
    EXPECT_EQ(Recorded(ERROR_FILE_NOT_FOUND, 0, 0), RecordOf(m_reg));
}

TEST_F(RegistryTest, TextsUpTo199BytesAreReadable) {
    EXPECT_TRUE(m_reg.Write("t", "确定"));
    EXPECT_EQ(Recorded(0, REG_SZ, 5), RecordOf(m_reg));
    RawValue raw = ReadRaw(Raw(), "t");
    EXPECT_EQ(DWORD(REG_SZ), raw.type);
    EXPECT_EQ((Bytes{0xC8, 0xB7, 0xB6, 0xA8, 0}), raw.bytes);
    CString text;
    EXPECT_TRUE(m_reg.Read("t", text));
    EXPECT_STREQ("确定", text);

    // 199 characters and the NUL make 200 bytes, the largest value Read accepts as text. One
    // character more makes 201 and is refused, with the previous text left in place.
    CString longest(CString('x', 199));
    ASSERT_TRUE(m_reg.Write("199", longest));
    EXPECT_TRUE(m_reg.Read("199", text));
    EXPECT_EQ(longest, text);
    EXPECT_EQ(Recorded(0, REG_SZ, 200), RecordOf(m_reg));

    ASSERT_TRUE(m_reg.Write("200", CString('y', 200)));
    EXPECT_FALSE(m_reg.Read("200", text));
    EXPECT_EQ(longest, text);
    EXPECT_EQ(Recorded(ERROR_MORE_DATA, REG_SZ, 201), RecordOf(m_reg));

    // Up to the first NUL, and never beyond the bytes delivered.
    WriteRaw(Raw(), "nul", REG_BINARY, {'a', 'b', 0, 'c'});
    // The type is not checked for texts, so a binary value is read as well; the NUL in third place
    // ends the text.
    EXPECT_TRUE(m_reg.Read("nul", text));
    EXPECT_STREQ("ab", text);
    WriteRaw(Raw(), "unterminated", REG_BINARY, Bytes(200, 'z'));
    EXPECT_TRUE(m_reg.Read("unterminated", text));
    // All 200 bytes are used although none of them is a NUL, so the text read can be one character
    // longer than the longest one that Write can store readably.
    EXPECT_EQ(CString('z', 200), text);
    WriteRaw(Raw(), "empty", REG_SZ, {0});
    EXPECT_TRUE(m_reg.Read("empty", text));
    EXPECT_STREQ("", text);
}

TEST_F(RegistryTest, RectangleIsAFiveNumberArray) {
    RECT rect = {1, 2, 3, 4};  // left, top, right, bottom
    EXPECT_TRUE(m_reg.Write("rect", &rect));
    // The recorded type is 1 although the value is stored as REG_BINARY. The size is that of the
    // stored bytes: 2 for the count and 5 times 4 for the numbers.
    EXPECT_EQ(Recorded(0, 1, 22), RecordOf(m_reg));
    RawValue raw = ReadRaw(Raw(), "rect");
    EXPECT_EQ(DWORD(REG_BINARY), raw.type);
    // After the count 5 come top 2, bottom 4, left 1, right 3 and an unused 0. This order differs
    // from that of RECT, so Read has to map the numbers back.
    EXPECT_EQ((Bytes{5, 0, 2, 0, 0, 0, 4, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0}), raw.bytes);

    RECT back = {};
    RECT* pBack = &back;
    EXPECT_TRUE(m_reg.Read("rect", pBack));
    // Reading records the size of the structure, 16, where writing recorded the 22 stored bytes.
    EXPECT_EQ(Recorded(0, 1, 16), RecordOf(m_reg));
    EXPECT_EQ(1, back.left);
    EXPECT_EQ(2, back.top);
    EXPECT_EQ(3, back.right);
    EXPECT_EQ(4, back.bottom);
}

TEST_F(RegistryTest, PointRoundTrip) {
    // One negative coordinate and one beyond 16 bits show that the full signed 32-bit values
    // survive.
    POINT point = {-40, 70000};
    POINT* pPoint = &point;
    EXPECT_TRUE(m_reg.Write("pt", pPoint));
    // A point also takes 22 bytes, the same as a rectangle, and is told apart in the record by
    // type 2. Reading it back records 8, the size of POINT.
    EXPECT_EQ(Recorded(0, 2, 22), RecordOf(m_reg));
    POINT back = {};
    POINT* pBack = &back;
    EXPECT_TRUE(m_reg.Read("pt", pBack));
    EXPECT_EQ(Recorded(0, 2, 8), RecordOf(m_reg));
    EXPECT_EQ(-40, back.x);
    EXPECT_EQ(70000, back.y);
}

TEST_F(RegistryTest, CollectionsInArchiveLayout) {
    CStringList list;
    list.AddTail("A");
    list.AddTail("BC");
    EXPECT_TRUE(m_reg.Write("list", list));
    EXPECT_EQ(Recorded(0, REG_BINARY, 7), RecordOf(m_reg));
    RawValue raw = ReadRaw(Raw(), "list");
    EXPECT_EQ(DWORD(REG_BINARY), raw.type);
    // A two-byte count comes first, then each string as a length byte and its characters without a
    // NUL: 2 + (1 + 1) + (1 + 2) = 7 bytes.
    EXPECT_EQ((Bytes{0x02, 0x00, 0x01, 0x41, 0x02, 0x42, 0x43}), raw.bytes);
    CStringList back;
    // Must be gone after the read: a list is replaced as a whole, unlike the arrays, which keep
    // their size.
    back.AddTail("old");
    EXPECT_TRUE(m_reg.Read("list", back));
    ASSERT_EQ(2, back.GetCount());
    EXPECT_STREQ("A", back.GetHead());
    EXPECT_STREQ("BC", back.GetTail());

    CWordArray words;
    words.Add(0x0102);
    EXPECT_TRUE(m_reg.Write("words", words));
    EXPECT_EQ((Bytes{1, 0, 2, 1}), ReadRaw(Raw(), "words").bytes);
    CByteArray bytes;
    bytes.Add(7);
    EXPECT_TRUE(m_reg.Write("bytes", bytes));
    EXPECT_EQ((Bytes{1, 0, 7}), ReadRaw(Raw(), "bytes").bytes);
    CStringArray texts;
    texts.Add("确");
    EXPECT_TRUE(m_reg.Write("texts", texts));
    // The length byte is 2 for one Chinese character because it counts bytes.
    EXPECT_EQ((Bytes{1, 0, 2, 0xC8, 0xB7}), ReadRaw(Raw(), "texts").bytes);
    CStringArray textsBack;
    // Read fills only elements that already exist, so the array needs its size beforehand.
    textsBack.SetSize(1);
    EXPECT_TRUE(m_reg.Read("texts", textsBack));
    EXPECT_STREQ("确", textsBack[0]);
}

TEST_F(RegistryTest, ArraysReadKeepTheirElementCount) {
    CDWordArray stored;
    for (DWORD v : {7u, 8u, 9u}) stored.Add(v);
    ASSERT_TRUE(m_reg.Write("dw", stored));
    // The count takes 2 bytes and the three numbers 12.
    EXPECT_EQ(Recorded(0, REG_BINARY, 14), RecordOf(m_reg));

    CDWordArray empty;
    // An array without elements receives nothing, yet the call succeeds and records the value. A
    // caller cannot learn the stored count this way.
    EXPECT_TRUE(m_reg.Read("dw", empty));
    EXPECT_EQ(0, empty.GetSize());
    EXPECT_EQ(Recorded(0, REG_BINARY, 14), RecordOf(m_reg));

    CDWordArray five;
    five.SetSize(5);
    for (int i = 0; i < 5; ++i) five[i] = 100;
    EXPECT_TRUE(m_reg.Read("dw", five));
    ASSERT_EQ(5, five.GetSize());
    // Three stored numbers fill the front and the other two elements become 0 rather than keeping
    // their 100.
    EXPECT_EQ((std::vector<DWORD>{7, 8, 9, 0, 0}), std::vector<DWORD>(five.GetData(), five.GetData() + 5));
}

// Both were accepted silently before: a value of another type read as TRUE
// with nothing loaded, and damaged bytes let the archive's exception escape.
TEST_F(RegistryTest, UnusableValuesAreRefusedAndLeaveTheArgument) {
    // The first two rows fail by type, the others by content. The third announces five elements
    // but has only two bytes left. In the fourth, the leading 0xFFFF says that a four-byte count
    // follows, here 0x1000FFFF, with no data behind it.
    struct {
        const char* what;
        DWORD type;
        Bytes bytes;
    } cases[] = {
        {"text", REG_SZ, {'a', 'b', 0}},
        {"number", REG_DWORD, {5, 0, 0, 0}},
        {"cut short", REG_BINARY, {0x05, 0x00, 0x01, 0x00}},
        {"count beyond the bytes", REG_BINARY, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x10}},
        {"empty", REG_BINARY, {}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteRaw(Raw(), "bad", c.type, c.bytes);
        // The registry query itself succeeds, so the record shows 0 with the stored type and size
        // although Read returns FALSE. Only the return value tells that the contents were refused.
        const Recorded stored(0, c.type, static_cast<DWORD>(c.bytes.size()));

        CStringList list;
        list.AddTail("keep");
        EXPECT_FALSE(m_reg.Read("bad", list));
        EXPECT_EQ(stored, RecordOf(m_reg));
        ASSERT_EQ(1, list.GetCount());
        EXPECT_STREQ("keep", list.GetHead());

        CByteArray b;
        b.Add(1);
        EXPECT_FALSE(m_reg.Read("bad", b));
        EXPECT_EQ(1, b[0]);
        CWordArray w;
        w.Add(2);
        EXPECT_FALSE(m_reg.Read("bad", w));
        EXPECT_EQ(2, w[0]);
        CDWordArray d;
        d.Add(3);
        EXPECT_FALSE(m_reg.Read("bad", d));
        EXPECT_EQ(3u, d[0]);
        CStringArray s;
        s.Add("keep");
        EXPECT_FALSE(m_reg.Read("bad", s));
        EXPECT_STREQ("keep", s[0]);
        EXPECT_EQ(stored, RecordOf(m_reg));

        RECT rect = {1, 2, 3, 4};
        RECT* pRect = &rect;
        EXPECT_FALSE(m_reg.Read("bad", pRect));
        // Rectangles and points record their own type number and structure size even for a refused
        // value, not what the registry holds.
        EXPECT_EQ(Recorded(0, 1, 16), RecordOf(m_reg));
        EXPECT_EQ(2, rect.top);
        POINT point = {5, 6};
        POINT* pPoint = &point;
        EXPECT_FALSE(m_reg.Read("bad", pPoint));
        EXPECT_EQ(Recorded(0, 2, 8), RecordOf(m_reg));
        EXPECT_EQ(5, point.x);
    }
}

TEST_F(RegistryTest, ValuesBeyondTheReadLimitsFail) {
    // The value is planted raw, and its full size is recorded although the read is refused.
    WriteRaw(Raw(), "big", REG_BINARY, Bytes(4097, 0));
    CByteArray b;
    b.Add(1);
    EXPECT_FALSE(m_reg.Read("big", b));
    EXPECT_EQ(Recorded(ERROR_MORE_DATA, REG_BINARY, 4097), RecordOf(m_reg));
    EXPECT_EQ(1, b[0]);

    CDWordArray seven;
    seven.SetSize(7);
    ASSERT_TRUE(m_reg.Write("seven", seven));  // 30 bytes: still a rectangle's room
    CDWordArray eight;
    eight.SetSize(8);
    // 2 + 8 * 4 = 34 bytes, which is too much for a rectangle, while the 30 bytes above are
    // accepted.
    ASSERT_TRUE(m_reg.Write("eight", eight));
    RECT rect = {1, 2, 3, 4};
    RECT* pRect = &rect;
    EXPECT_TRUE(m_reg.Read("seven", pRect));
    // The seven zeros overwrite the 2, so numbers beyond those a rectangle needs do not prevent
    // reading. The field is then set again to show that the failing read leaves it alone.
    EXPECT_EQ(0, rect.top);
    rect.top = 2;
    EXPECT_FALSE(m_reg.Read("eight", pRect));
    EXPECT_EQ(Recorded(ERROR_MORE_DATA, 1, 16), RecordOf(m_reg));
    EXPECT_EQ(2, rect.top);
}

TEST_F(RegistryTest, WritesThroughAReadOnlyKeyAreDenied) {
    ASSERT_TRUE(m_reg.Write("n", 1));
    m_reg.Close();
    ASSERT_TRUE(m_reg.OpenForRead(kvtest::kTestKey));
    EXPECT_FALSE(m_reg.Write("n", 2));
    // A denied write still records the type and size it attempted.
    EXPECT_EQ(Recorded(ERROR_ACCESS_DENIED, 4, 4), RecordOf(m_reg));
    EXPECT_FALSE(m_reg.Write("t", "x"));
    EXPECT_EQ(ERROR_ACCESS_DENIED, m_reg.m_lResult);
    CStringList list;
    EXPECT_FALSE(m_reg.Write("l", list));
    EXPECT_EQ(ERROR_ACCESS_DENIED, m_reg.m_lResult);
    EXPECT_FALSE(m_reg.DeleteValue("n"));
    EXPECT_EQ(ERROR_ACCESS_DENIED, m_reg.m_lResult);
    int n = 0;
    EXPECT_TRUE(m_reg.Read("n", n));
    // The old number is still there, so neither the denied write nor the denied deletion had an
    // effect.
    EXPECT_EQ(1, n);
}

TEST_F(RegistryTest, CreatedKeysAreVolatileAndDeletable) {
    const char volatilePath[] = "Software\\KelvoraTests\\Registry\\Volatile";
    CRegistry reg(HKEY_CURRENT_USER);
    ASSERT_TRUE(reg.CreateKey(volatilePath));
    EXPECT_EQ(Recorded(0, 0, 0), RecordOf(reg));
    // Only a volatile key refuses a lasting child.
    HKEY child = nullptr;
    EXPECT_EQ(ERROR_CHILD_MUST_BE_VOLATILE,
              ::RegCreateKeyExA(reg.m_hKey, "Lasting", 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                                &child, nullptr));
    EXPECT_TRUE(reg.Write("n", 3));
    reg.Close();

    // An existing key is opened as it is.
    ASSERT_TRUE(reg.CreateKey(HKEY_CURRENT_USER, kvtest::kTestKey));
    ASSERT_EQ(ERROR_SUCCESS, ::RegCreateKeyExA(reg.m_hKey, "Lasting", 0, nullptr, REG_OPTION_NON_VOLATILE,
                                               KEY_ALL_ACCESS, nullptr, &child, nullptr));
    ::RegCloseKey(child);
    reg.Close();

    // Removes the key itself together with the value "n" in it, using the root given to the
    // constructor. The second attempt below therefore finds nothing.
    EXPECT_TRUE(reg.DeleteValueKey(volatilePath));
    EXPECT_EQ(Recorded(0, 0, 0), RecordOf(reg));
    EXPECT_FALSE(reg.VerifyKey(HKEY_CURRENT_USER, volatilePath));
    EXPECT_FALSE(reg.DeleteValueKey(HKEY_CURRENT_USER, volatilePath));
    EXPECT_EQ(Recorded(ERROR_FILE_NOT_FOUND, 0, 0), RecordOf(reg));
}

TEST_F(RegistryTest, NullPointersAreRefusedAndNullTextIsEmpty) {
    m_reg.m_lResult = 77;
    RECT* noRect = nullptr;
    POINT* noPoint = nullptr;
    // The cast selects the rectangle overload, which a bare nullptr could not do among several
    // pointer types.
    EXPECT_FALSE(m_reg.Write("r", static_cast<const RECT*>(nullptr)));
    EXPECT_FALSE(m_reg.Write("p", noPoint));
    EXPECT_FALSE(m_reg.Read("r", noRect));
    EXPECT_FALSE(m_reg.Read("p", noPoint));
    EXPECT_EQ(77, m_reg.m_lResult);
    // Confirms in the registry that the refused write stored nothing, not even an empty value.
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, ReadRaw(Raw(), "r").result);

    EXPECT_TRUE(m_reg.Write("t", static_cast<LPCSTR>(nullptr)));
    // A null text is stored as a lone NUL, hence one byte.
    EXPECT_EQ(Recorded(0, REG_SZ, 1), RecordOf(m_reg));
    EXPECT_EQ((Bytes{0}), ReadRaw(Raw(), "t").bytes);
}
