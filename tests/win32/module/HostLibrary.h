// A host's strings and collections as the hosts' class library lays them out
// and manages them in a release build, written byte by byte: string blocks of
// allocation length 64, 128, 256 and 512 from fixed-size pools (here a pool of
// the test's own), other blocks and all collection storage from the C
// runtime's heap, a shared empty string known by its address. The objects'
// table pointers lead to a table that aborts the test program if the module
// ever calls through it.
#pragma once
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace hostlib {

struct StringData {
    LONG refs;
    int length;
    int alloc;
    char* Chars() { return reinterpret_cast<char*>(this + 1); }
};

struct String {
    char* pch;
    StringData* Data() const { return reinterpret_cast<StringData*>(pch) - 1; }
    std::string Text() const { return std::string(pch, static_cast<size_t>(Data()->length)); }
};
static_assert(sizeof(String) == 4, "a string is its character pointer");

bool IsPoolLength(int alloc);

// The pools of string blocks: every block lives in one arena, so the pool
// can tell its blocks from any other memory and count those handed out.
class StringPool {
public:
    StringPool();
    ~StringPool();
    StringData* Take(int alloc);     // alloc must be a pool length
    void Give(StringData* block);    // back to its pool
    bool Owns(const void* p) const;  // p lies in the arena
    int InUse() const { return m_inUse; }

private:
    BYTE* m_arena;
    size_t m_size;
    std::vector<StringData*> m_free[4];
    int m_inUse = 0;
};
StringPool& Pool();

String Empty();  // the library's shared empty string
bool IsEmptyHeader(const StringData* data);
// A string of text as the library allocates it: rounded up to a pool length
// up to 512 characters, an exact block from the heap above.
String Make(const std::string& text);
// A string block of the given allocation length (a pool length takes a pool
// block) and reference count, as assignments and copies leave them.
String MakeWith(const std::string& text, int alloc, LONG refs = 1);
String Share(String s);  // a copy: one reference more
// Drops one reference as the library does; the test fails on a block the
// library would put into the wrong place (a heap block of a pool length, a
// never-freed header other than its own empty string).
void Release(String& s);

// A table pointer that must never be called through.
const void* HostTable();

template <class T>
struct Array {
    const void* table;
    T* pData;
    int size;
    int maxSize;
    int growBy;
};
static_assert(sizeof(Array<BYTE>) == 20, "arrays are 20 bytes");

// An array of the given elements with room for `room` (from the heap, as new[]).
template <class T>
Array<T> MakeArray(const std::vector<T>& elements, int room, int growBy = 0) {
    Array<T> a = {HostTable(), static_cast<T*>(malloc(sizeof(T) * static_cast<size_t>(room))),
                  static_cast<int>(elements.size()), room, growBy};
    memset(static_cast<void*>(a.pData), 0xEE, sizeof(T) * static_cast<size_t>(room));
    for (size_t i = 0; i < elements.size(); ++i) a.pData[i] = elements[i];
    return a;
}
template <class T>
std::vector<T> Elements(const Array<T>& a) {
    return std::vector<T>(a.pData, a.pData + a.size);
}
void FreeArray(Array<String>& a);  // releases the strings too
template <class T>
void FreeArray(Array<T>& a) {
    free(a.pData);
    a.pData = nullptr;
}

struct Node {
    Node* next;
    Node* prev;
    String data;
};
struct List {
    const void* table;
    Node* head;
    Node* tail;
    int count;
    Node* freeNodes;
    void* blocks;
    int blockSize;
};
static_assert(sizeof(List) == 28 && sizeof(Node) == 12, "list 28 bytes, node 12");

List MakeList(int blockSize);
Node* AddTail(List& list, String s);  // takes the reference of s
void RemoveAt(List& list, Node* node);
void RemoveAll(List& list);
std::vector<std::string> Texts(const List& list);
// Walks the links both ways and the free chain; describes the first fault, "" if none.
std::string CheckLinks(const List& list);
std::vector<void*> Blocks(const List& list);

// While alive, every free() that Kelvora.dll makes comes here first (its
// import of the C runtime's free is redirected): a block of the test's pool
// is counted and kept from the heap, any other pointer is recorded and freed.
class ModuleFreeSpy {
public:
    ModuleFreeSpy();
    ~ModuleFreeSpy();
    void* RuntimeFree() const { return m_original; }  // what the module imported
    int PooledFrees() const;
    bool Freed(const void* p) const;

private:
    void** m_slot;
    void* m_original;
};

// The slot of a module's import table that holds the address of function from dll.
void** ImportSlot(HMODULE module, const char* dll, const char* function);

}  // namespace hostlib
