/*
 * Fixes the byte format that the collections write to an archive and checks that damaged input is
 * refused. Two helpers carry the tests: one serialises a collection into memory and returns the
 * bytes, the other reads bytes back into a collection. Expected bytes are written out in full,
 * because files already stored depend on them.
 */
#include <gtest/gtest.h>

#include <vector>
#include "framework/Archive.h"
#include "framework/Collections.h"

namespace {

template <class T>
std::vector<BYTE> Store(T& value) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    value.Serialize(ar);
    // Closing hands over what the archive still buffers, so it has to happen before the bytes are
    // taken from the file.
    ar.Close();
    return std::vector<BYTE>(file.GetBytes(), file.GetBytes() + file.GetLength());
}

template <class T>
void Load(const std::vector<BYTE>& bytes, T& value) {
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    value.Serialize(ar);
}

}  // namespace

TEST(ArchiveTest, StringListLayout) {
    CStringList list;
    list.AddTail("A");
    list.AddTail("BC");
    // A 16-bit count comes first, low byte first, then each string as its length and characters
    // without a NUL.
    EXPECT_EQ((std::vector<BYTE>{0x02, 0x00, 0x01, 0x41, 0x02, 0x42, 0x43}), Store(list));
}

TEST(ArchiveTest, NumberArraysAreLittleEndian) {
    CDWordArray d;
    d.Add(0x01020304);
    d.Add(0xFFFFFFFF);
    EXPECT_EQ((std::vector<BYTE>{2, 0, 4, 3, 2, 1, 0xFF, 0xFF, 0xFF, 0xFF}), Store(d));
    CWordArray w;
    w.Add(0x0102);
    EXPECT_EQ((std::vector<BYTE>{1, 0, 2, 1}), Store(w));
    CByteArray b;
    b.Add(7);
    EXPECT_EQ((std::vector<BYTE>{1, 0, 7}), Store(b));
}

TEST(ArchiveTest, StringLengthForms) {
    // Length prefixes: one byte below 255, 0xFF + 16 bits below 0xFFFE, else 0xFF FFFF + 32 bits.
    struct { int length; std::vector<BYTE> prefix; } cases[] = {
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {0xFFFD, {0xFF, 0xFD, 0xFF}},
        {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
    };
    for (auto& c : cases) {
        CStringArray a;
        a.Add(CString('x', c.length));
        std::vector<BYTE> bytes = Store(a);
        // The first two bytes are the array's count, so the string's length prefix starts at
        // offset 2.
        std::vector<BYTE> prefix(bytes.begin() + 2, bytes.begin() + 2 + static_cast<long>(c.prefix.size()));
        // Length 0xFFFE already needs the 32-bit form, since FF FE FF is the mark of wide text.
        EXPECT_EQ(c.prefix, prefix) << c.length;
        EXPECT_EQ(2 + c.prefix.size() + static_cast<size_t>(c.length), bytes.size());
        CStringArray back;
        Load(bytes, back);
        ASSERT_EQ(1, back.GetSize());
        EXPECT_EQ(c.length, back[0].GetLength());
    }
}

TEST(ArchiveTest, LongCountUsesEscape) {
    CByteArray b;
    // 0xFFFF is the smallest count that needs the long form, because that 16-bit value is itself
    // the escape.
    b.SetSize(0xFFFF);
    std::vector<BYTE> bytes = Store(b);
    EXPECT_EQ((std::vector<BYTE>{0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}), std::vector<BYTE>(bytes.begin(), bytes.begin() + 6));
    CByteArray back;
    Load(bytes, back);
    EXPECT_EQ(0xFFFF, back.GetSize());
}

TEST(ArchiveTest, DamagedDataThrowsInsteadOfReadingOn) {
    std::vector<std::vector<BYTE>> damaged = {
        {},                          // no count
        {0x03, 0x00, 0x01, 0x41},    // three strings announced, one present
        {0x01, 0x00, 0x05, 0x41},    // string longer than the data
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},  // huge count must not allocate
        {0x01, 0x00, 0xFF, 0xFE, 0xFF},        // wide-text marker
    };
    for (auto& bytes : damaged) {
        CStringList list;
        EXPECT_THROW(Load(bytes, list), CArchiveException);
        // The same bytes are too short for numbers as well: a count of 3 needs 12 bytes and only
        // two follow.
        CDWordArray d;
        EXPECT_THROW(Load(bytes, d), CArchiveException);
    }
}
