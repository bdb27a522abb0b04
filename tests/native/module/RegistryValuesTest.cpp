// Stored form of the registry's binary values, and how damaged bytes are refused.
#include <gtest/gtest.h>

#include <vector>
#include "module/RegistryValues.h"

using namespace kelvora;
using Bytes = std::vector<BYTE>;

namespace {

// The bytes are copied out because the buffer belongs to the CMemFile and goes with it on return.
template <class Collection>
Bytes Stored(Collection& value) {
    CMemFile file;
    StoreValue(value, file);
    return Bytes(file.GetBytes(), file.GetBytes() + file.GetLength());
}

// Builds the expected bytes by hand, independent of the code under test: a 16-bit count of 5, then
// each number low byte first. 123456 is 0x0001E240 and gives 40 E2 01 00; the whole is 2 + 5 * 4 =
// 22 bytes.
Bytes Bytes5(DWORD a, DWORD b, DWORD c, DWORD d, DWORD e) {
    Bytes out = {5, 0};
    for (DWORD v : {a, b, c, d, e})
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<BYTE>(v >> (8 * i)));
    return out;
}

}  // namespace

// Left 1, top 2, right 3, bottom 4 must be stored as 2, 4, 1, 3 and a closing 0. Four different
// numbers make any swapped pair show.
TEST(RegistryValuesTest, RectangleIsFiveNumbersTopBottomLeftRight) {
    CMemFile file;
    StoreRect({1, 2, 3, 4}, file);
    Bytes bytes(file.GetBytes(), file.GetBytes() + file.GetLength());
    EXPECT_EQ(Bytes5(2, 4, 1, 3, 0), bytes);
    // Stops the test here on a wrong size, since the load below is told 22 bytes whatever the
    // vector holds.
    ASSERT_EQ(22u, bytes.size());

    RectValue back = {};
    ASSERT_TRUE(LoadRect(bytes.data(), 22, back));
    EXPECT_EQ(1, back.left);
    EXPECT_EQ(2, back.top);
    EXPECT_EQ(3, back.right);
    EXPECT_EQ(4, back.bottom);
}

TEST(RegistryValuesTest, PointRoundTripKeepsNegativeCoordinates) {
    CMemFile file;
    StorePoint({-7, 123456}, file);
    Bytes bytes(file.GetBytes(), file.GetBytes() + file.GetLength());
    // -7 is stored as 0xFFFFFFF9. A point fills the same five-number form as a rectangle: x, y,
    // then three zeros.
    EXPECT_EQ(Bytes5(static_cast<DWORD>(-7), 123456, 0, 0, 0), bytes);
    PointValue back = {};
    ASSERT_TRUE(LoadPoint(bytes.data(), static_cast<UINT>(bytes.size()), back));
    EXPECT_EQ(-7, back.x);
    EXPECT_EQ(123456, back.y);
}

// Both arrays are well formed, their counts matching their bytes. They are refused for holding too
// few numbers: three are not enough for a rectangle, nor one for a point.
TEST(RegistryValuesTest, ShortArraysAreNoRectangleOrPoint) {
    CDWordArray three;
    for (DWORD v : {1u, 2u, 3u}) three.Add(v);
    Bytes bytes = Stored(three);
    RectValue rect = {9, 9, 9, 9};
    EXPECT_FALSE(LoadRect(bytes.data(), static_cast<UINT>(bytes.size()), rect));
    EXPECT_EQ(9, rect.top);

    CDWordArray one;
    one.Add(1);
    bytes = Stored(one);
    PointValue point = {9, 9};
    EXPECT_FALSE(LoadPoint(bytes.data(), static_cast<UINT>(bytes.size()), point));
    EXPECT_EQ(9, point.x);
}

TEST(RegistryValuesTest, StringListIsReplacedByTheStoredStrings) {
    // Count 2, then each string after its length byte: 1 and "A", 2 and "BC".
    Bytes bytes = {0x02, 0x00, 0x01, 0x41, 0x02, 0x42, 0x43};
    CStringList list;
    list.AddTail("old");
    ASSERT_TRUE(LoadValue(bytes.data(), static_cast<UINT>(bytes.size()), list));
    // Two strings, not three: "old" is dropped, not appended to.
    ASSERT_EQ(2, list.GetCount());
    EXPECT_STREQ("A", list.GetHead());
    EXPECT_STREQ("BC", list.GetTail());
    EXPECT_EQ(bytes, Stored(list));
}

// The target's size decides how many elements are taken: surplus stored ones are ignored, and
// slots without a stored one are cleared.
TEST(RegistryValuesTest, ArraysKeepTheirElementCount) {
    CDWordArray stored;
    for (DWORD v : {7u, 8u, 9u}) stored.Add(v);
    Bytes bytes = Stored(stored);
    UINT size = static_cast<UINT>(bytes.size());

    CDWordArray empty;
    // An empty target still counts as a successful load, though it takes nothing.
    ASSERT_TRUE(LoadValue(bytes.data(), size, empty));
    EXPECT_EQ(0, empty.GetSize());

    CDWordArray five;
    five.SetSize(5);
    // Filled with 100 so that the zeros expected in the last two slots can only come from the
    // load.
    for (int i = 0; i < 5; ++i) five[i] = 100;
    ASSERT_TRUE(LoadValue(bytes.data(), size, five));
    EXPECT_EQ((std::vector<DWORD>{7, 8, 9, 0, 0}), std::vector<DWORD>(five.GetData(), five.GetData() + 5));

    CDWordArray two;
    two.SetSize(2);
    ASSERT_TRUE(LoadValue(bytes.data(), size, two));
    EXPECT_EQ((std::vector<DWORD>{7, 8}), std::vector<DWORD>(two.GetData(), two.GetData() + 2));

    CStringArray texts;
    texts.Add("x");
    texts.Add("y");
    texts.Add("z");
    // One string for three slots: count 1, length 2, "ab". The other two must become empty rather
    // than keep "y" and "z".
    Bytes one = {1, 0, 2, 'a', 'b'};
    ASSERT_TRUE(LoadValue(one.data(), static_cast<UINT>(one.size()), texts));
    ASSERT_EQ(3, texts.GetSize());
    EXPECT_STREQ("ab", texts[0]);
    EXPECT_STREQ("", texts[1]);
    EXPECT_STREQ("", texts[2]);
}

// The same bytes must fail for every kind. With 03 00 01 00, two bytes follow a count of three:
// too few for three bytes, words or double words, and as strings they hold only the first. In the
// last case FFFF announces a 32-bit count, 0x007FFFFF, with nothing after it.
TEST(RegistryValuesTest, DamagedBytesLeaveEveryKindUnchanged) {
    const Bytes cases[] = {
        {},                                          // nothing at all
        {0x03},                                      // count cut short
        {0x03, 0x00, 0x01, 0x00},                    // fewer elements than counted
        {0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x00},        // 32-bit count beyond the bytes
    };
    for (const Bytes& bytes : cases) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        // For the empty case this pointer may be null, with a length of 0.
        const BYTE* p = bytes.data();
        UINT n = static_cast<UINT>(bytes.size());

        // Each target starts with a value of its own, so a load that empties or overwrites it
        // before refusing is caught.
        CStringList list;
        list.AddTail("keep");
        EXPECT_FALSE(LoadValue(p, n, list));
        ASSERT_EQ(1, list.GetCount());
        EXPECT_STREQ("keep", list.GetHead());

        CByteArray b;
        b.Add(1);
        EXPECT_FALSE(LoadValue(p, n, b));
        EXPECT_EQ(1, b[0]);
        CWordArray w;
        w.Add(2);
        EXPECT_FALSE(LoadValue(p, n, w));
        EXPECT_EQ(2, w[0]);
        CDWordArray d;
        d.Add(3);
        EXPECT_FALSE(LoadValue(p, n, d));
        EXPECT_EQ(3u, d[0]);
        CStringArray s;
        s.Add("keep");
        EXPECT_FALSE(LoadValue(p, n, s));
        EXPECT_STREQ("keep", s[0]);

        RectValue rect = {1, 2, 3, 4};
        EXPECT_FALSE(LoadRect(p, n, rect));
        EXPECT_EQ(2, rect.top);
        PointValue point = {5, 6};
        EXPECT_FALSE(LoadPoint(p, n, point));
        EXPECT_EQ(5, point.x);
    }
}

// The counts are believable here; a string's length is what exceeds the bytes. In the second case
// FF leads to the 16-bit length 0x0100, 256 characters with one byte left; in the third, FF and
// FFFF lead to 0x7FFFFFFF with none left.
TEST(RegistryValuesTest, StringsLongerThanTheBytesAreRefused) {
    const Bytes cases[] = {
        {0x02, 0x00, 0x01, 'a', 0x05, 'b', 'c'},                   // second string cut short
        {0x01, 0x00, 0xFF, 0x00, 0x01, 'a'},                        // 16-bit length
        {0x01, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},    // 32-bit length
    };
    for (const Bytes& bytes : cases) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        CStringList list;
        list.AddTail("keep");
        EXPECT_FALSE(LoadValue(bytes.data(), static_cast<UINT>(bytes.size()), list));
        // In the first case "a" can be read whole before the second string fails, so strings must
        // not reach the list until all have been read.
        ASSERT_EQ(1, list.GetCount());
        EXPECT_STREQ("keep", list.GetHead());
        CStringArray array;
        array.Add("keep");
        array.Add("too");
        EXPECT_FALSE(LoadValue(bytes.data(), static_cast<UINT>(bytes.size()), array));
        ASSERT_EQ(2, array.GetSize());
        // Slot 0 is the one that "a" would have overwritten if elements were stored as they were
        // read.
        EXPECT_STREQ("keep", array[0]);
    }
}
