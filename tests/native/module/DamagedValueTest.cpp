// Registry binary values as they may come back from another program: every
// cut and a spread of corrupted byte strings. Under the sanitizers this shows
// that loading never reads beyond the value, and a refused value leaves the
// target as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>
#include "module/RegistryValues.h"

namespace {

std::vector<BYTE> Bytes(const CMemFile& f) { return std::vector<BYTE>(f.GetBytes(), f.GetBytes() + f.GetLength()); }

// Valid values of each kind, the starting points of the damage.
std::vector<std::vector<BYTE>> Seeds() {
    std::vector<std::vector<BYTE>> seeds;
    CStringList list;
    list.AddTail("A");
    list.AddTail(CString('x', 300));
    CMemFile a;
    kelvora::StoreValue(list, a);
    seeds.push_back(Bytes(a));
    CDWordArray d;
    for (DWORD i = 0; i < 7; ++i) d.Add(i * 0x01010101u);
    CMemFile b;
    kelvora::StoreValue(d, b);
    seeds.push_back(Bytes(b));
    CMemFile c;
    kelvora::StoreRect(kelvora::RectValue{1, 2, 3, 4}, c);
    seeds.push_back(Bytes(c));
    return seeds;
}

// Loads into every kind; a refused load must leave the target unchanged.
void LoadEverything(const std::vector<BYTE>& v) {
    const BYTE* p = v.empty() ? nullptr : v.data();
    UINT n = static_cast<UINT>(v.size());
    CStringList list;
    list.AddTail("keep");
    if (!kelvora::LoadValue(p, n, list)) {
        ASSERT_EQ(1, list.GetCount());
        EXPECT_STREQ("keep", list.GetHead());
    }
    CStringArray strings;
    strings.Add("keep");
    strings.Add("too");
    if (!kelvora::LoadValue(p, n, strings)) {
        EXPECT_STREQ("too", strings[1]);
    }
    EXPECT_EQ(2, strings.GetSize());
    CByteArray bytes;
    bytes.SetSize(3);
    kelvora::LoadValue(p, n, bytes);
    EXPECT_EQ(3, bytes.GetSize());
    CWordArray words;
    kelvora::LoadValue(p, n, words);
    EXPECT_EQ(0, words.GetSize());
    CDWordArray dwords;
    dwords.Add(42);
    if (!kelvora::LoadValue(p, n, dwords)) {
        EXPECT_EQ(42u, dwords[0]);
    }
    kelvora::RectValue rect = {9, 9, 9, 9};
    if (!kelvora::LoadRect(p, n, rect)) {
        EXPECT_TRUE(rect.left == 9 && rect.top == 9 && rect.right == 9 && rect.bottom == 9);
    }
    kelvora::PointValue point = {5, 6};
    if (!kelvora::LoadPoint(p, n, point)) {
        EXPECT_TRUE(point.x == 5 && point.y == 6);
    }
}

}  // namespace

TEST(DamagedValueTest, EveryCutOfAValidValue) {
    for (const auto& seed : Seeds())
        for (size_t len = 0; len < seed.size(); ++len) LoadEverything(std::vector<BYTE>(seed.begin(), seed.begin() + static_cast<long>(len)));
}

TEST(DamagedValueTest, CorruptedBytes) {
    uint32_t state = 12345;  // fixed seed: the same inputs on every run
    auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return state >> 16;
    };
    for (const auto& seed : Seeds()) {
        for (int round = 0; round < 2000; ++round) {
            std::vector<BYTE> v = seed;
            for (int flips = 1 + static_cast<int>(next() % 4); flips > 0; --flips)
                v[next() % v.size()] = static_cast<BYTE>(next());
            LoadEverything(v);
        }
    }
    for (int round = 0; round < 2000; ++round) {
        std::vector<BYTE> v(next() % 40);
        for (BYTE& b : v) b = static_cast<BYTE>(next() % 4 == 0 ? 0xFF : next());
        LoadEverything(v);
    }
}
