// The registry class reading and writing a host's own strings and
// collections, built byte by byte as the host's library lays them out and
// passed to the exported entry points by ordinal: the bytes afterwards, the
// heap blocks the module freed, and that no block of the host's pool ever
// reached free().
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>
#include "tests/win32/host/TestHost.h"
#include "tests/win32/module/HostLibrary.h"
#include "tests/win32/module/RegistryTestKey.h"

#define THISCALL __attribute__((thiscall))

using namespace hostlib;
using Bytes = std::vector<BYTE>;

namespace {

enum : WORD {
    kCtor = 11, kDtor = 12, kOpen = 22,
    kReadByteArray = 29, kReadDWordArray = 30, kReadString = 31, kReadStringArray = 32, kReadStringList = 33,
    kReadWordArray = 34,
    kWriteByteArray = 40, kWriteDWordArray = 41, kWriteStringArray = 42, kWriteStringList = 43, kWriteWordArray = 44,
};

template <class T>
using ValueFn = BOOL(THISCALL*)(void* self, const char* name, T& value);

// Archive layout of a count below 0xFFFF and of strings shorter than 255 bytes.
Bytes Count(size_t n) { return Bytes{static_cast<BYTE>(n), static_cast<BYTE>(n >> 8)}; }
Bytes Stored(const std::vector<std::string>& texts) {
    Bytes b = Count(texts.size());
    for (const std::string& t : texts) {
        if (t.size() < 255) {
            b.push_back(static_cast<BYTE>(t.size()));
        } else {
            b.push_back(0xFF);
            Bytes n = Count(t.size());
            b.insert(b.end(), n.begin(), n.end());
        }
        b.insert(b.end(), t.begin(), t.end());
    }
    return b;
}
template <class T>
Bytes Stored(const std::vector<T>& numbers) {
    Bytes b = Count(numbers.size());
    for (T v : numbers)
        for (size_t i = 0; i < sizeof(T); ++i) b.push_back(static_cast<BYTE>(static_cast<DWORD>(v) >> (8 * i)));
    return b;
}

// A string the module wrote: a block of its own the host's library can free.
void ExpectOwnBlock(const String& s, const std::string& text) {
    EXPECT_EQ(text, s.Text());
    EXPECT_EQ('\0', s.pch[text.size()]);
    EXPECT_EQ(1, s.Data()->refs);
    EXPECT_GE(s.Data()->alloc, s.Data()->length);
    EXPECT_FALSE(Pool().Owns(s.Data()));
    EXPECT_FALSE(IsPoolLength(s.Data()->alloc)) << "the host would put the block into its pool";
}

class HostObjectsTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(kvtest::Module());
        ASSERT_TRUE(m_scratch.Handle());
        ASSERT_TRUE(m_spy.RuntimeFree());
        m_poolBefore = Pool().InUse();
        m_self = malloc(28);
        kvtest::ExportAs<void*(THISCALL*)(void*, HKEY)>(kCtor)(m_self, HKEY_CURRENT_USER);
        ASSERT_TRUE(kvtest::ExportAs<BOOL(THISCALL*)(void*, const char*)>(kOpen)(m_self, kvtest::kTestKey));
    }
    void TearDown() override {
        kvtest::ExportAs<void(THISCALL*)(void*)>(kDtor)(m_self);
        free(m_self);
        EXPECT_EQ(0, m_spy.PooledFrees()) << "pool blocks given to free()";
    }
    template <class T>
    BOOL Call(WORD ordinal, const char* name, T& value) {
        return kvtest::ExportAs<ValueFn<T>>(ordinal)(m_self, name, value);
    }
    void Store(const char* name, const Bytes& bytes) { kvtest::WriteRaw(m_scratch.Handle(), name, REG_BINARY, bytes); }
    Bytes Raw(const char* name) { return kvtest::ReadRaw(m_scratch.Handle(), name).bytes; }
    // Blocks the module left to the host's pool (unreachable, never freed).
    int PoolBlocksLeft() const { return Pool().InUse() - m_poolBefore; }
    template <class T>
    void NumberArray(WORD write, WORD read);

    kvtest::ScratchKey m_scratch;
    ModuleFreeSpy m_spy;
    int m_poolBefore = 0;
    void* m_self = nullptr;
};

template <class T>
void HostObjectsTest::NumberArray(WORD write, WORD read) {
    T untouched;
    memset(&untouched, 0xEE, sizeof untouched);
    Array<T> a = MakeArray<T>({1, 2, 0x7F}, 8, 5);
    const Array<T> before = a;
    ASSERT_TRUE(Call(write, "n", a));
    EXPECT_EQ(Stored(std::vector<T>{1, 2, 0x7F}), Raw("n"));

    // Reads keep the element count and the storage; only the elements change.
    Store("five", Stored(std::vector<T>{10, 20, 30, 40, 50}));
    ASSERT_TRUE(Call(read, "five", a));
    EXPECT_EQ((std::vector<T>{10, 20, 30}), Elements(a));
    Store("two", Stored(std::vector<T>{7, 8}));
    ASSERT_TRUE(Call(read, "two", a));
    EXPECT_EQ((std::vector<T>{7, 8, 0}), Elements(a));
    EXPECT_EQ(0, memcmp(&before, &a, sizeof a)) << "table, storage, size, room or growth changed";
    for (int i = a.size; i < a.maxSize; ++i) EXPECT_EQ(untouched, a.pData[i]) << i;

    Array<T> empty = {HostTable(), nullptr, 0, 0, 0};
    ASSERT_TRUE(Call(read, "five", empty));
    EXPECT_EQ(nullptr, empty.pData);
    EXPECT_EQ(0, empty.size);
    ASSERT_TRUE(Call(write, "n", empty));
    EXPECT_EQ(Count(0), Raw("n"));
    FreeArray(a);
}

}  // namespace

TEST_F(HostObjectsTest, ModuleAndHostShareTheRuntimeHeap) {
    // Both import malloc and free from the one C runtime DLL of the process.
    HMODULE runtime = ::GetModuleHandleA("msvcrt.dll");
    ASSERT_TRUE(runtime);
    HMODULE host = ::GetModuleHandleA(nullptr);
    for (const char* fn : {"malloc", "free"}) {
        SCOPED_TRACE(fn);
        void* exported = reinterpret_cast<void*>(::GetProcAddress(runtime, fn));
        void** hostSlot = ImportSlot(host, "msvcrt.dll", fn);
        ASSERT_TRUE(hostSlot);
        EXPECT_EQ(exported, *hostSlot);
        if (fn[0] == 'f') {
            EXPECT_EQ(exported, m_spy.RuntimeFree());
        } else {
            void** moduleSlot = ImportSlot(kvtest::Module(), "msvcrt.dll", fn);
            ASSERT_TRUE(moduleSlot);
            EXPECT_EQ(exported, *moduleSlot);
        }
    }
    // A block of the host's heap, freed by the module, really goes back.
    List list = MakeList(4);
    AddTail(list, MakeWith("x", 1));
    void* block = list.blocks;
    Store("none", Bytes{0, 0});
    ASSERT_TRUE(Call(kReadStringList, "none", list));
    EXPECT_TRUE(m_spy.Freed(block));
    EXPECT_EQ(nullptr, list.blocks);
}

TEST_F(HostObjectsTest, StringReadIntoEveryKindOfHostString) {
    const std::string kLong(100, 'L');
    Store("long", Bytes(kLong.begin(), kLong.end()));
    kvtest::WriteRaw(m_scratch.Handle(), "t", REG_SZ, Bytes{0xC8, 0xB7, 0xB6, 0xA8, 0});  // 确定
    kvtest::WriteRaw(m_scratch.Handle(), "e", REG_SZ, Bytes{0});
    const std::string kText = "\xC8\xB7\xB6\xA8";
    const std::string kPoolLength(64, 'P');
    Store("p64", Bytes(kPoolLength.begin(), kPoolLength.end()));
    const std::map<std::string, std::string> values = {{"t", kText}, {"e", ""}, {"long", kLong}, {"p64", kPoolLength}};

    enum Old { kept, freed, leftInPool, none };
    struct Case {
        const char* what;
        const char* value;
        String (*make)();
        bool shared;     // another host object holds a reference
        bool sameBuffer;
        Old old;         // what becomes of the old block
    } cases[] = {
        {"host's empty string", "t", [] { return Empty(); }, false, false, none},
        {"host's empty string, empty value", "e", [] { return Empty(); }, false, true, none},
        {"host's empty string, text of a pool length", "p64", [] { return Empty(); }, false, false, none},
        {"pooled, room", "t", [] { return Make("old"); }, false, true, none},
        {"pooled, empty value", "e", [] { return Make("old"); }, false, true, none},
        {"pooled, too small", "long", [] { return Make("old"); }, false, false, leftInPool},
        {"pooled, shared", "t", [] { return Make("old"); }, true, false, kept},
        {"pooled, shared, empty value", "e", [] { return Make("old"); }, true, false, kept},
        {"large heap block, room", "long", [] { return Make(std::string(600, 'o')); }, false, true, none},
        {"heap block, too small", "t", [] { return MakeWith("ab", 2); }, false, false, freed},
        {"heap block, shared", "long", [] { return MakeWith("old", 20); }, true, false, kept},
    };
    int left = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        String s = c.make();
        String other = c.shared ? Share(s) : Empty();
        String before = s;
        std::string oldText = s.Text();
        const std::string& expected = values.at(c.value);

        ASSERT_TRUE(Call(kReadString, c.value, s));
        EXPECT_EQ(expected, s.Text());
        EXPECT_EQ(c.sameBuffer, s.pch == before.pch);
        if (!IsEmptyHeader(s.Data())) {
            EXPECT_EQ(1, s.Data()->refs);
            if (!c.sameBuffer) ExpectOwnBlock(s, expected);
        }
        EXPECT_EQ(-1, Empty().Data()->refs);
        EXPECT_EQ(0, Empty().Data()->length);
        if (c.old == kept) {
            EXPECT_EQ(1, other.Data()->refs);
            EXPECT_EQ(oldText, other.Text());
        }
        if (c.old == freed) {
            EXPECT_TRUE(m_spy.Freed(before.Data()));
        }
        if (c.old == leftInPool) ++left;
        Release(s);
        Release(other);
    }
    EXPECT_EQ(left, PoolBlocksLeft());
}

TEST_F(HostObjectsTest, NumberArraysKeepTheirStorage) {
    {
        SCOPED_TRACE("bytes");
        NumberArray<BYTE>(kWriteByteArray, kReadByteArray);
    }
    {
        SCOPED_TRACE("words");
        NumberArray<WORD>(kWriteWordArray, kReadWordArray);
    }
    {
        SCOPED_TRACE("double words");
        NumberArray<DWORD>(kWriteDWordArray, kReadDWordArray);
    }
}

TEST_F(HostObjectsTest, StringArrayElementsWrittenByTheLibrarysRules) {
    const std::string kLong(70, 'D');
    String shared = MakeWith("shared", 20);
    Array<String> a = MakeArray<String>(
        {Make("a"), Share(shared), Empty(), Make("tiny"), Make(std::string(600, 'z'))}, 6);
    const Array<String> before = a;
    const String old[5] = {a.pData[0], a.pData[1], a.pData[2], a.pData[3], a.pData[4]};

    ASSERT_TRUE(Call(kWriteStringArray, "s", a));
    EXPECT_EQ(Stored(std::vector<std::string>{"a", "shared", "", "tiny", std::string(600, 'z')}), Raw("s"));
    EXPECT_EQ(0, memcmp(&before, &a, sizeof a));

    // Four stored strings into five elements: the fifth is emptied.
    Store("four", Stored(std::vector<std::string>{"A1", "B2", "C3", kLong}));
    ASSERT_TRUE(Call(kReadStringArray, "four", a));
    EXPECT_EQ(0, memcmp(&before, &a, sizeof a)) << "table, storage, size, room or growth changed";
    EXPECT_EQ(old[0].pch, a.pData[0].pch);  // pooled, unshared, room: in place
    EXPECT_EQ("A1", a.pData[0].Text());
    ExpectOwnBlock(a.pData[1], "B2");       // shared: the other owner keeps its text
    EXPECT_EQ(1, shared.Data()->refs);
    EXPECT_EQ("shared", shared.Text());
    ExpectOwnBlock(a.pData[2], "C3");       // was the host's empty string
    ExpectOwnBlock(a.pData[3], kLong);      // pooled and too small: left to the pool
    EXPECT_EQ(old[4].pch, a.pData[4].pch);  // emptied in place
    EXPECT_EQ("", a.pData[4].Text());
    EXPECT_EQ(2, PoolBlocksLeft());  // the first element's and the one left to the pool

    FreeArray(a);
    Release(shared);
    EXPECT_EQ(1, PoolBlocksLeft());
}

TEST_F(HostObjectsTest, StringListGainsAndReturnsNodesAsTheLibraryDoes) {
    List list = MakeList(2);
    Node* one = AddTail(list, Make("one"));
    Node* two = AddTail(list, Make("two"));
    Node* three = AddTail(list, Make("three"));
    RemoveAt(list, AddTail(list, Make("x")));  // leaves a node on the free chain
    ASSERT_EQ("", CheckLinks(list));
    const String threeBefore = three->data, oneBefore = one->data;
    Node* spare = list.freeNodes;
    void* firstBlocks = list.blocks;

    ASSERT_TRUE(Call(kWriteStringList, "l", list));
    EXPECT_EQ(Stored(std::vector<std::string>{"one", "two", "three"}), Raw("l"));

    const std::string kLong(70, 'L');
    const std::vector<std::string> six = {"1", "2", kLong, "4", "", "6"};
    Store("six", Stored(six));
    ASSERT_TRUE(Call(kReadStringList, "six", list));
    EXPECT_EQ("", CheckLinks(list));
    EXPECT_EQ(six, Texts(list));
    EXPECT_EQ(HostTable(), list.table);
    EXPECT_EQ(2, list.blockSize);
    // The nodes there were are reused, the free one next, then a new block
    // chained in front of the old ones.
    EXPECT_EQ(one, list.head);
    EXPECT_EQ(two, one->next);
    EXPECT_EQ(three, two->next);
    EXPECT_EQ(spare, three->next);
    EXPECT_EQ(oneBefore.pch, one->data.pch);
    ExpectOwnBlock(three->data, kLong);
    EXPECT_FALSE(m_spy.Freed(threeBefore.Data()));
    EXPECT_EQ(3, PoolBlocksLeft());  // "1" and "2" in their pool blocks; "three"'s left to the pool
    ExpectOwnBlock(spare->next->data, "");
    std::vector<void*> blocks = Blocks(list);
    ASSERT_EQ(3u, blocks.size());
    EXPECT_EQ(firstBlocks, blocks[1]);
    EXPECT_EQ(nullptr, list.freeNodes);

    // Fewer strings: the surplus nodes go back to the free chain.
    Store("two", Stored(std::vector<std::string>{"a", "b"}));
    String held = Share(list.tail->data);
    ASSERT_TRUE(Call(kReadStringList, "two", list));
    EXPECT_EQ("", CheckLinks(list));
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), Texts(list));
    EXPECT_EQ(1, held.Data()->refs);
    EXPECT_EQ("6", held.Text());
    Release(held);

    // The host goes on with the list, then an empty value empties it as
    // RemoveAll does: every block freed.
    AddTail(list, Make("host"));
    ASSERT_EQ("", CheckLinks(list));
    blocks = Blocks(list);
    Store("none", Count(0));
    ASSERT_TRUE(Call(kReadStringList, "none", list));
    EXPECT_EQ(0, list.count);
    EXPECT_EQ(nullptr, list.head);
    EXPECT_EQ(nullptr, list.tail);
    EXPECT_EQ(nullptr, list.freeNodes);
    EXPECT_EQ(nullptr, list.blocks);
    for (void* b : blocks) EXPECT_TRUE(m_spy.Freed(b));
    EXPECT_EQ(4, PoolBlocksLeft());  // the pooled strings of "a", "b" and "host" besides
}
