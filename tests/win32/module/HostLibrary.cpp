/*
 * Imitates how a host's library manages strings and linked lists, so tests can pass such objects
 * to the module and check what it did to them. A string is a counted block with its header in
 * front of the text, and the allocation length alone decides in MakeWith and Release whether it
 * belongs to the pool arena or the C heap. Lists draw nodes from a free chain that is refilled by
 * whole blocks. ModuleFreeSpy redirects the module's import of free to SpyFree; its records are
 * global, so only one spy should be alive at a time.
 */
#include "tests/win32/module/HostLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include "tests/win32/host/TestHost.h"

namespace hostlib {
namespace {

const int kPoolLengths[4] = {64, 128, 256, 512};
const int kBlocksPerPool = 64;

// Only an exact match counts: 128 gives 1, while 100 gives -1 and so means a heap block.
int PoolIndex(int alloc) {
    for (int i = 0; i < 4; ++i)
        if (kPoolLengths[i] == alloc) return i;
    return -1;
}
// Header, text and NUL, rounded up to a multiple of 4 so the next header is aligned: for 64 that
// is 12 + 64 + 1 = 77, rounded to 80.
size_t BlockBytes(int alloc) { return (sizeof(StringData) + static_cast<size_t>(alloc) + 1 + 3) & ~size_t(3); }

// The count of -1 marks a header that is neither counted nor freed. The text must follow the
// header directly, because Chars() points just past it.
struct {
    StringData header;
    char text[4];
} g_empty = {{-1, 0, 0}, {0}};

[[noreturn]] void CalledThroughHostTable() {
    fprintf(stderr, "FATAL: a virtual function of a host's object was called\n");
    fflush(stderr);
    abort();
}
const void* const g_table[16] = {
#define KV_TRAP reinterpret_cast<const void*>(&CalledThroughHostTable)
    KV_TRAP, KV_TRAP, KV_TRAP, KV_TRAP, KV_TRAP, KV_TRAP, KV_TRAP, KV_TRAP,
    KV_TRAP, KV_TRAP, KV_TRAP, KV_TRAP, KV_TRAP, KV_TRAP, KV_TRAP, KV_TRAP,
#undef KV_TRAP
};

}  // namespace

bool IsPoolLength(int alloc) { return PoolIndex(alloc) >= 0; }

StringPool::StringPool() {
    m_size = 0;
    for (int len : kPoolLengths) m_size += BlockBytes(len) * kBlocksPerPool;
    m_arena = static_cast<BYTE*>(::VirtualAlloc(nullptr, m_size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    BYTE* p = m_arena;
    for (int i = 0; i < 4; ++i) {
        for (int k = 0; k < kBlocksPerPool; ++k, p += BlockBytes(kPoolLengths[i]))
            m_free[i].push_back(reinterpret_cast<StringData*>(p));
        // Take pops from the back, so reversing makes it hand out the lowest address first.
        std::reverse(m_free[i].begin(), m_free[i].end());
    }
}

StringPool::~StringPool() { ::VirtualFree(m_arena, 0, MEM_RELEASE); }

StringData* StringPool::Take(int alloc) {
    int i = PoolIndex(alloc);
    if (i < 0 || m_free[i].empty()) {
        ADD_FAILURE() << "no pool block of length " << alloc;
        return nullptr;
    }
    StringData* block = m_free[i].back();
    m_free[i].pop_back();
    ++m_inUse;
    return block;
}

void StringPool::Give(StringData* block) {
    int i = PoolIndex(block->alloc);
    EXPECT_TRUE(Owns(block) && i >= 0) << "not a block of this pool";
    if (i < 0) return;
    EXPECT_EQ(m_free[i].end(), std::find(m_free[i].begin(), m_free[i].end(), block)) << "pool block given back twice";
    m_free[i].push_back(block);
    --m_inUse;
}

// An address anywhere inside the arena counts, not just the start of a block.
bool StringPool::Owns(const void* p) const {
    const BYTE* b = static_cast<const BYTE*>(p);
    return b >= m_arena && b < m_arena + m_size;
}

StringPool& Pool() {
    static StringPool pool;
    return pool;
}

String Empty() { return String{g_empty.header.Chars()}; }
// Compares addresses, not lengths: a pooled string emptied in place has length 0 but is still a
// block to give back.
bool IsEmptyHeader(const StringData* data) { return data == &g_empty.header; }

// Picks the smallest pool length that fits: 3 characters get 64 and 100 get 128, while 600 get a
// heap block of exactly 600.
String Make(const std::string& text) {
    int n = static_cast<int>(text.size());
    if (n == 0) return Empty();
    for (int len : kPoolLengths)
        if (n <= len) return MakeWith(text, len);
    return MakeWith(text, n);
}

String MakeWith(const std::string& text, int alloc, LONG refs) {
    StringData* d = IsPoolLength(alloc) ? Pool().Take(alloc)
                                        : static_cast<StringData*>(malloc(sizeof(StringData) + alloc + 1));
    *d = {refs, static_cast<int>(text.size()), alloc};
    memcpy(d->Chars(), text.data(), text.size());
    d->Chars()[text.size()] = '\0';
    return String{d->Chars()};
}

String Share(String s) {
    // A negative count belongs to a header that is not counted, such as the shared empty string,
    // and stays as it is.
    if (s.Data()->refs >= 0) ++s.Data()->refs;
    return s;
}

void Release(String& s) {
    StringData* d = s.Data();
    // The caller's string is reset before any return below, so it does not keep a pointer to a
    // block it has given up.
    s = Empty();
    if (IsEmptyHeader(d)) return;
    if (d->refs < 0) {
        ADD_FAILURE() << "the library would release a never-freed header as a block";
        return;
    }
    if (--d->refs > 0) return;
    // The length picks the destination and the arena check confirms it. On a mismatch the test
    // fails and the block is left where it is.
    if (IsPoolLength(d->alloc)) {
        EXPECT_TRUE(Pool().Owns(d)) << "a heap block of pool length " << d->alloc << " would go into the pool";
        if (Pool().Owns(d)) Pool().Give(d);
    } else {
        EXPECT_FALSE(Pool().Owns(d)) << "a pool block that lost its pool length";
        if (!Pool().Owns(d)) free(d);
    }
}

const void* HostTable() { return g_table; }

void FreeArray(Array<String>& a) {
    // Only the first size elements hold strings; the room behind them is filler that must not be
    // released.
    for (int i = 0; i < a.size; ++i) Release(a.pData[i]);
    free(a.pData);
    a.pData = nullptr;
}

List MakeList(int blockSize) { return List{HostTable(), nullptr, nullptr, 0, nullptr, nullptr, blockSize}; }

Node* AddTail(List& list, String s) {
    if (!list.freeNodes) {
        // A block is one pointer to the previously added block, followed by its nodes: with
        // blockSize 2 that is 4 + 2 * 12 = 28 bytes.
        void** block = static_cast<void**>(malloc(sizeof(void*) + sizeof(Node) * list.blockSize));
        *block = list.blocks;
        list.blocks = block;
        Node* nodes = reinterpret_cast<Node*>(block + 1);
        // Counts down so that nodes[0] ends up first on the free chain and nodes are used in
        // address order.
        for (int i = list.blockSize - 1; i >= 0; --i) {
            nodes[i].next = list.freeNodes;
            list.freeNodes = &nodes[i];
        }
    }
    Node* node = list.freeNodes;
    list.freeNodes = node->next;
    node->prev = list.tail;
    node->next = nullptr;
    node->data = s;
    if (list.tail) list.tail->next = node; else list.head = node;
    list.tail = node;
    ++list.count;
    return node;
}

void RemoveAt(List& list, Node* node) {
    if (node->prev) node->prev->next = node->next; else list.head = node->next;
    if (node->next) node->next->prev = node->prev; else list.tail = node->prev;
    Release(node->data);
    node->next = list.freeNodes;
    list.freeNodes = node;
    // Removing the last node frees every block, so the node passed in is then no longer valid
    // memory.
    if (--list.count == 0) RemoveAll(list);
}

void RemoveAll(List& list) {
    // The strings must go first, because the nodes that hold them lie in the blocks freed below.
    for (Node* n = list.head; n; n = n->next) Release(n->data);
    list.count = 0;
    list.head = list.tail = list.freeNodes = nullptr;
    while (list.blocks) {
        // The link is stored in the block itself, so it is read before the block is freed.
        void* next = *static_cast<void**>(list.blocks);
        free(list.blocks);
        list.blocks = next;
    }
}

std::vector<std::string> Texts(const List& list) {
    std::vector<std::string> texts;
    for (Node* n = list.head; n; n = n->next) texts.push_back(n->data.Text());
    return texts;
}

std::vector<void*> Blocks(const List& list) {
    std::vector<void*> blocks;
    for (void* b = list.blocks; b; b = *static_cast<void**>(b)) blocks.push_back(b);
    return blocks;
}

// Each node is checked to lie in a block before its links are read, so a stray pointer gives a
// message and not a crash. Used and free nodes together must account for every node: two blocks of
// 2 with three strings leave one free.
std::string CheckLinks(const List& list) {
    std::vector<void*> blocks = Blocks(list);
    auto inBlock = [&](const Node* n) {
        for (void* b : blocks) {
            const BYTE* first = static_cast<const BYTE*>(b) + sizeof(void*);
            const BYTE* p = reinterpret_cast<const BYTE*>(n);
            if (p >= first && p < first + sizeof(Node) * list.blockSize && (p - first) % sizeof(Node) == 0) return true;
        }
        return false;
    };
    std::vector<const Node*> seen;
    const Node* prev = nullptr;
    for (const Node* n = list.head; n; prev = n, n = n->next) {
        if (!inBlock(n)) return "a list node outside the blocks";
        if (n->prev != prev) return "a node whose previous link is wrong";
        if (seen.size() > blocks.size() * list.blockSize) return "a cycle";
        seen.push_back(n);
    }
    if (list.tail != prev) return "the tail is not the last node";
    if (static_cast<int>(seen.size()) != list.count) return "the count is not the number of nodes";
    for (const Node* n = list.freeNodes; n; n = n->next) {
        if (!inBlock(n)) return "a free node outside the blocks";
        // Free nodes join the same list of seen nodes, so a loop in the free chain is caught here
        // too.
        if (std::find(seen.begin(), seen.end(), n) != seen.end()) return "a node both in the list and free";
        seen.push_back(n);
    }
    if (seen.size() != blocks.size() * list.blockSize) return "nodes of the blocks lost from both chains";
    return "";
}

// Returns the address of the slot, not the function in it, so the caller can compare or replace
// the entry. The result is null if the module does not import that name from that DLL.
void** ImportSlot(HMODULE module, const char* dll, const char* function) {
    BYTE* base = reinterpret_cast<BYTE*>(module);
    auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto* imp = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress); imp->Name; ++imp) {
        if (lstrcmpiA(reinterpret_cast<char*>(base + imp->Name), dll) != 0) continue;
        // The loader overwrites FirstThunk with addresses, while this parallel table keeps the
        // names. Walking both in step pairs each name with its slot.
        auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + imp->OriginalFirstThunk);
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + imp->FirstThunk);
        for (; names->u1.AddressOfData; ++names, ++slots) {
            // An import by ordinal has no name to compare.
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
            auto* byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            if (strcmp(reinterpret_cast<char*>(byName->Name), function) == 0)
                return reinterpret_cast<void**>(&slots->u1.Function);
        }
    }
    return nullptr;
}

namespace {

std::mutex g_spyLock;
void (*g_runtimeFree)(void*) = nullptr;
int g_pooledFrees = 0;
std::vector<const void*> g_freed;

// Only the module's import slot leads here; the test program's own calls to free do not, so the
// vector can grow without coming back into this function.
void __cdecl SpyFree(void* p) {
    if (p && Pool().Owns(p)) {
        std::lock_guard<std::mutex> lock(g_spyLock);
        ++g_pooledFrees;  // kept from the heap: the pool still has it
        return;
    }
    {
        std::lock_guard<std::mutex> lock(g_spyLock);
        if (p) g_freed.push_back(p);
    }
    // Called after the lock's scope has ended, so the lock is not held while the runtime works.
    g_runtimeFree(p);
}

// Import slots may lie in read-only pages, so the page is made writable for the store and then
// gets its old protection back.
void WriteSlot(void** slot, void* value) {
    DWORD old;
    ::VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &old);
    *slot = value;
    ::VirtualProtect(slot, sizeof *slot, old, &old);
}

}  // namespace

ModuleFreeSpy::ModuleFreeSpy() {
    m_slot = ImportSlot(kvtest::Module(), "msvcrt.dll", "free");
    m_original = m_slot ? *m_slot : nullptr;
    // Must be set before the slot is redirected, because SpyFree calls through it as soon as the
    // module frees something.
    g_runtimeFree = reinterpret_cast<void (*)(void*)>(m_original);
    g_pooledFrees = 0;
    g_freed.clear();
    if (m_slot) WriteSlot(m_slot, reinterpret_cast<void*>(&SpyFree));
}

ModuleFreeSpy::~ModuleFreeSpy() {
    if (m_slot) WriteSlot(m_slot, m_original);
}

int ModuleFreeSpy::PooledFrees() const {
    std::lock_guard<std::mutex> lock(g_spyLock);
    return g_pooledFrees;
}

// Means freed at some time since the spy was created; an address stays recorded even if the heap
// hands it out again.
bool ModuleFreeSpy::Freed(const void* p) const {
    std::lock_guard<std::mutex> lock(g_spyLock);
    return std::find(g_freed.begin(), g_freed.end(), p) != g_freed.end();
}

}  // namespace hostlib
