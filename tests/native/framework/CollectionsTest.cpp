/*
 * Checks the order, growth and storage of the list and array classes. Besides their public calls,
 * two tests read the objects' raw memory through ListView and ArrayView, so the order and size of
 * the members are part of what is tested. View returns a reference into the live object, so one
 * taken at the start shows later changes.
 */
#include <gtest/gtest.h>

#include "framework/Collections.h"

TEST(CollectionsTest, StringListOrderAndRemoval) {
    CStringList list;
    list.AddTail("b");
    list.AddHead("a");
    POSITION c = list.AddTail("c");
    list.InsertBefore(c, "bb");
    // Leaves a, bb, c, which joins to "abbc".
    list.RemoveAt(list.Find("b"));
    CString joined;
    for (POSITION pos = list.GetHeadPosition(); pos;) joined += list.GetNext(pos);
    EXPECT_STREQ("abbc", joined);
    EXPECT_EQ(3, list.GetCount());
    EXPECT_STREQ("c", list.RemoveTail());
    // Two nodes remain after RemoveTail, so index 2 is past the end.
    EXPECT_EQ(nullptr, list.FindIndex(2));
    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
}

TEST(CollectionsTest, ArrayGrowsAndShrinks) {
    CDWordArray a;
    a.SetSize(3);
    EXPECT_EQ(0u, a[2]);
    // Setting index 5 of three elements makes six: 0 0 0 0 0 9. The insert and removal below leave
    // 1 0 0 0 9.
    a.SetAtGrow(5, 9);
    EXPECT_EQ(6, a.GetSize());
    a.InsertAt(0, 1);
    a.RemoveAt(1, 2);
    EXPECT_EQ(5, a.GetSize());
    EXPECT_EQ(1u, a[0]);
    EXPECT_EQ(9u, a[4]);
}

namespace {

// The members as a host's library sees them.
struct ListView {
    void* table;
    void* head;
    void* tail;
    int count;
    void* freeNodes;
    void* blocks;
    int blockSize;
};
struct ArrayView {
    void* table;
    void* data;
    int size;
    int maxSize;
    int growBy;
};
template <class T>
const T& View(const void* object) {
    return *static_cast<const T*>(object);
}

}  // namespace

TEST(CollectionsTest, StringListReusesFreeNodesAndFreesItsBlocksWhenEmpty) {
    CStringList list(2);
    const ListView& v = View<ListView>(&list);
    EXPECT_EQ(2, v.blockSize);
    list.AddTail("a");
    POSITION b = list.AddTail("b");
    void* firstBlock = v.blocks;
    list.AddTail("c");  // a second block, chained in front
    EXPECT_NE(firstBlock, v.blocks);
    EXPECT_EQ(firstBlock, *static_cast<void**>(v.blocks));
    list.RemoveAt(b);
    EXPECT_EQ(static_cast<void*>(b), v.freeNodes);
    EXPECT_EQ(b, list.AddHead("d"));  // the freed node comes back first
    EXPECT_STREQ("d", list.GetHead());
    while (!list.IsEmpty()) list.RemoveAt(list.GetTailPosition());
    EXPECT_EQ(nullptr, v.blocks);
    EXPECT_EQ(nullptr, v.freeNodes);
    list.AddTail(CString('x', 300));  // usable again; the sanitizer checks the rest
}

TEST(CollectionsTest, ArraysGrowWithRoomAndKeepItWhenShrinking) {
    CDWordArray a;
    const ArrayView& v = View<ArrayView>(&a);
    a.SetSize(3);
    EXPECT_EQ(3, v.maxSize);
    a.Add(1);
    EXPECT_EQ(7, v.maxSize);  // at least four more
    void* data = v.data;
    // Shrinking also stores the growth step of 10. It takes effect when SetSize(8) outgrows the 7
    // slots: 7 + 10 = 17.
    a.SetSize(2, 10);
    EXPECT_EQ(data, v.data);
    EXPECT_EQ(7, v.maxSize);
    a.SetSize(8);
    EXPECT_EQ(17, v.maxSize);  // the growth asked for
    EXPECT_EQ(0u, a[7]);
    a.RemoveAll();
    EXPECT_EQ(nullptr, v.data);
    EXPECT_EQ(0, v.maxSize);
}

TEST(CollectionsTest, StringArrayElementsSurviveMovesAndAliases) {
    CStringArray a;
    a.Add("zero");
    for (int i = 0; i < 20; ++i) a.Add(a[0]);  // the argument lives in the storage that grows
    a.InsertAt(1, a[0] + "!", 2);
    // The array holds 23 elements here, so 23 to 29 are filled with empty strings and the size
    // becomes 31.
    a.InsertAt(30, "far");
    // Old elements 22 to 30 move down to 2 to 10, which leaves 11.
    a.RemoveAt(2, 20);
    ASSERT_EQ(11, a.GetSize());
    EXPECT_STREQ("zero!", a[1]);
    EXPECT_STREQ("zero", a[2]);
    EXPECT_STREQ("", a[9]);
    EXPECT_STREQ("far", a[10]);
    CStringArray copy(a);
    copy.Append(copy);
    EXPECT_EQ(22, copy.GetSize());
    EXPECT_STREQ("far", copy[21]);
    a = copy;
    EXPECT_EQ(22, a.GetSize());
}
