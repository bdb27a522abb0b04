// Kelvora for C++ hosts built for the Microsoft ABI: the exported functions of
// Kelvora.h with the host's CString, and for 32-bit hosts the exported
// registry class CRegistry with the string and collection types it takes,
// laid out as the hosts' shared class library lays them out (the 64-bit
// module has no registry class: 64-bit hosts get the functions and CString).
// Include this one header and link Kelvora.lib of the host's architecture.
//
// A host that uses its class library includes the library's headers first
// and defines KELVORA_HOST_LIBRARY_TYPES: it then gets only the registry
// class, declared on the library's own CString and collections.
//
// Without the library, the types below are the minimum needed to give the
// registry class its values and take them back. Their storage comes from the
// C runtime that the module shares with the class library (msvcrt.dll, found
// at run time), because the module frees and allocates the blocks of the
// objects it fills. An allocation that fails leaves the object as it was.
// Objects are not shared between threads. C++11 or later.
#ifndef KELVORA_HPP
#define KELVORA_HPP

#if !defined(_MSC_VER) || !(defined(_M_IX86) || defined(_M_X64))
#error "Kelvora.hpp is for x86 and x64 hosts of the Microsoft ABI; mingw hosts use Kelvora.h"
#endif

#include "Kelvora.h"

// The Windows types the declarations use, token for token as windows.h has
// them (a typedef may be repeated), so windows.h may come before or after.
typedef int BOOL;
typedef unsigned char BYTE;
typedef unsigned short WORD;
typedef unsigned long DWORD;
typedef long LONG;
typedef unsigned int UINT;
typedef const char* LPCSTR;
struct HKEY__;
typedef HKEY__* HKEY;
struct HINSTANCE__;
typedef HINSTANCE__* HMODULE;
struct tagRECT;
struct tagPOINT;

typedef int(__stdcall* KelvoraProcAddress)();  // FARPROC
extern "C" {
__declspec(dllimport) HMODULE __stdcall GetModuleHandleA(LPCSTR lpModuleName);
__declspec(dllimport) HMODULE __stdcall LoadLibraryA(LPCSTR lpLibFileName);
__declspec(dllimport) KelvoraProcAddress __stdcall GetProcAddress(HMODULE hModule, LPCSTR lpProcName);
}

#ifndef KELVORA_HOST_LIBRARY_TYPES

namespace kelvora_host {

// malloc and free of the shared C runtime.
struct SharedRuntime {
    void*(__cdecl* allocate)(decltype(sizeof 0) size);
    void(__cdecl* release)(void* block);
};
// Statics with constant initial values: no initialisation guard, no run-time start-up.
inline SharedRuntime& Runtime() {
    static SharedRuntime runtime = {nullptr, nullptr};
    return runtime;
}

inline bool BindRuntime() {
    SharedRuntime& runtime = Runtime();
    if (runtime.allocate && runtime.release) return true;
    HMODULE crt = GetModuleHandleA("msvcrt.dll");
    if (!crt) crt = LoadLibraryA("msvcrt.dll");
    if (!crt) return false;
    runtime.allocate = reinterpret_cast<void*(__cdecl*)(decltype(sizeof 0))>(GetProcAddress(crt, "malloc"));
    runtime.release = reinterpret_cast<void(__cdecl*)(void*)>(GetProcAddress(crt, "free"));
    return runtime.allocate && runtime.release;
}
inline void* Allocate(decltype(sizeof 0) size) { return BindRuntime() ? Runtime().allocate(size) : nullptr; }
inline void Release(void* block) {
    if (block && BindRuntime()) Runtime().release(block);
}

inline int TextLength(const char* text) {
    int n = 0;
    if (text)
        while (text[n]) ++n;
    return n;
}
inline void CopyBytes(void* to, const void* from, unsigned n) {
    for (unsigned i = 0; i < n; ++i) static_cast<char*>(to)[i] = static_cast<const char*>(from)[i];
}

// A string is one pointer to its characters; before them lies this header.
// A negative count marks the never-freed empty string, which is never written.
#if defined(_M_X64)
// The 64-bit library's (24 bytes): its string manager first, padding last.
struct StringHeader {
    const void* manager;
    int length;  // bytes, without the NUL
    int alloc;   // bytes available, without the NUL
    LONG refs;
    int padding;
    char* Text() { return reinterpret_cast<char*>(this + 1); }
};
// These strings' manager: an object of the host's, which the module only checks is one.
struct StringManager {
    const void* table;
};
static const StringManager kStringManager = {nullptr};
// Constant for constants: the empty string is initialised statically, without a guard.
constexpr StringHeader NewHeader(LONG refs, int length, int alloc) {
    return StringHeader{&kStringManager, length, alloc, refs, 0};
}
#else
struct StringHeader {
    LONG refs;
    int length;  // bytes, without the NUL
    int alloc;   // bytes available, without the NUL
    char* Text() { return reinterpret_cast<char*>(this + 1); }
};
constexpr StringHeader NewHeader(LONG refs, int length, int alloc) { return StringHeader{refs, length, alloc}; }
#endif
struct EmptyStringBlock {
    StringHeader header;
    char nul;
};
inline char* EmptyText() {
    static EmptyStringBlock empty = {NewHeader(-1, 0, 0), 0};
    return empty.header.Text();
}

}  // namespace kelvora_host

class CArchive;
class CDumpContext;
namespace kelvora_host {
struct ElementKind;
}
struct CRuntimeClass;

// The root of the library's classes: its table, with the slots in the
// library's order. The module never calls through the table of a host's object.
class CObject {
public:
    virtual const CRuntimeClass* GetRuntimeClass() const { return nullptr; }
    virtual ~CObject() {}
    virtual void Serialize(CArchive&) {}
    virtual void AssertValid() const {}
    virtual void Dump(CDumpContext&) const {}

protected:
    CObject() {}
    CObject(const CObject&) {}
    CObject& operator=(const CObject&) { return *this; }
};

class CString {
public:
    CString() : m_pchData(EmptyText()) {}
    CString(const char* text) : m_pchData(EmptyText()) { Assign(text, kelvora_host::TextLength(text)); }
    CString(const CString& other) : m_pchData(other.m_pchData) { Share(); }
    ~CString() { Drop(); }
    CString& operator=(const CString& other) {
        if (m_pchData != other.m_pchData) {
            Drop();
            m_pchData = other.m_pchData;
            Share();
        }
        return *this;
    }
    CString& operator=(const char* text) {
        Assign(text, kelvora_host::TextLength(text));
        return *this;
    }
    int GetLength() const { return Header()->length; }
    bool IsEmpty() const { return GetLength() == 0; }
    operator const char*() const { return m_pchData; }

private:
    static char* EmptyText() { return kelvora_host::EmptyText(); }
    kelvora_host::StringHeader* Header() const { return reinterpret_cast<kelvora_host::StringHeader*>(m_pchData) - 1; }
    void Share() {
        if (Header()->refs >= 0) ++Header()->refs;
    }
    void Drop() {
        kelvora_host::StringHeader* header = Header();
        if (header->refs >= 0 && --header->refs == 0) kelvora_host::Release(header);
        m_pchData = EmptyText();
    }
    void Assign(const char* text, int length) {
        if (length == 0) {
            Drop();
            return;
        }
        // 64, 128, 256 and 512 are the library's pool lengths: the module would
        // take a block of such a length for one of the library's pool and keep it.
        int alloc = length;
        if (alloc == 64 || alloc == 128 || alloc == 256 || alloc == 512) ++alloc;
        void* block = kelvora_host::Allocate(sizeof(kelvora_host::StringHeader) + static_cast<unsigned>(alloc) + 1);
        if (!block) return;
        kelvora_host::StringHeader* header = static_cast<kelvora_host::StringHeader*>(block);
        *header = kelvora_host::NewHeader(1, length, alloc);
        kelvora_host::CopyBytes(header->Text(), text, static_cast<unsigned>(length));
        header->Text()[length] = 0;
        Drop();
        m_pchData = header->Text();
    }
    friend struct kelvora_host::ElementKind;

    char* m_pchData;
};

#if !defined(_M_X64)  // the collections are what the registry class takes
namespace kelvora_host {

// How array elements begin and end: numbers are zero, strings empty.
struct ElementKind {
    template <class T>
    static void Begin(T* p, int n) {
        for (int i = 0; i < n; ++i) p[i] = 0;
    }
    static void Begin(CString* p, int n) {
        for (int i = 0; i < n; ++i) p[i].m_pchData = CString::EmptyText();
    }
    template <class T>
    static void End(T*, int) {}
    static void End(CString* p, int n) {
        for (int i = 0; i < n; ++i) p[i].Drop();
    }
};

// Table, storage, size, allocated size, growth: an array as the library has it.
template <class T>
class Array : public CObject {
public:
    Array() : m_pData(nullptr), m_nSize(0), m_nMaxSize(0), m_nGrowBy(0) {}
    Array(const Array&) = delete;
    Array& operator=(const Array&) = delete;
    ~Array() override { RemoveAll(); }

    int GetSize() const { return m_nSize; }
    T* GetData() { return m_pData; }
    T& operator[](int i) { return m_pData[i]; }
    const T& operator[](int i) const { return m_pData[i]; }
    T GetAt(int i) const { return m_pData[i]; }
    void SetAt(int i, const T& value) { m_pData[i] = value; }
    // New elements are zero (empty strings); false when memory ran out.
    bool SetSize(int size) {
        if (size <= 0) {
            RemoveAll();
        } else if (size <= m_nMaxSize) {
            if (size > m_nSize) ElementKind::Begin(m_pData + m_nSize, size - m_nSize);
            else ElementKind::End(m_pData + size, m_nSize - size);
            m_nSize = size;
        } else {
            T* data = static_cast<T*>(Allocate(sizeof(T) * static_cast<unsigned>(size)));
            if (!data) return false;
            CopyBytes(data, m_pData, sizeof(T) * static_cast<unsigned>(m_nSize));  // elements move bitwise
            ElementKind::Begin(data + m_nSize, size - m_nSize);
            Release(m_pData);
            m_pData = data;
            m_nSize = m_nMaxSize = size;
        }
        return true;
    }
    int Add(const T& value) {
        if (!SetSize(m_nSize + 1)) return -1;
        m_pData[m_nSize - 1] = value;
        return m_nSize - 1;
    }
    void RemoveAll() {
        ElementKind::End(m_pData, m_nSize);
        Release(m_pData);
        m_pData = nullptr;
        m_nSize = m_nMaxSize = 0;
    }

private:
    T* m_pData;
    int m_nSize;
    int m_nMaxSize;
    int m_nGrowBy;
};

}  // namespace kelvora_host

class CByteArray : public kelvora_host::Array<BYTE> {};
class CWordArray : public kelvora_host::Array<WORD> {};
class CDWordArray : public kelvora_host::Array<DWORD> {};
class CStringArray : public kelvora_host::Array<CString> {};

struct KelvoraListPosition;
typedef KelvoraListPosition* POSITION;

// A doubly linked list of strings whose nodes come in blocks of m_nBlockSize,
// each block led by the pointer to the next; removed nodes wait in the free
// chain, and the blocks go when the list is emptied.
class CStringList : public CObject {
public:
    explicit CStringList(int blockSize = 10)
        : m_pNodeHead(nullptr), m_pNodeTail(nullptr), m_nCount(0), m_pNodeFree(nullptr), m_pBlocks(nullptr),
          m_nBlockSize(blockSize) {}
    CStringList(const CStringList&) = delete;
    CStringList& operator=(const CStringList&) = delete;
    ~CStringList() override { RemoveAll(); }

    int GetCount() const { return m_nCount; }
    bool IsEmpty() const { return m_nCount == 0; }
    POSITION GetHeadPosition() const { return reinterpret_cast<POSITION>(m_pNodeHead); }
    CString& GetNext(POSITION& pos) {
        Node* node = reinterpret_cast<Node*>(pos);
        pos = reinterpret_cast<POSITION>(node->pNext);
        return node->data;
    }
    // Null when memory ran out.
    POSITION AddTail(const CString& text) {
        Node* node = NewNode();
        if (!node) return nullptr;
        node->data = text;
        node->pPrev = m_pNodeTail;
        node->pNext = nullptr;
        if (m_pNodeTail) m_pNodeTail->pNext = node;
        else m_pNodeHead = node;
        m_pNodeTail = node;
        ++m_nCount;
        return reinterpret_cast<POSITION>(node);
    }
    void RemoveAll() {
        for (Node* node = m_pNodeHead; node; node = node->pNext) kelvora_host::ElementKind::End(&node->data, 1);
        while (m_pBlocks) {
            void* next = *static_cast<void**>(m_pBlocks);
            kelvora_host::Release(m_pBlocks);
            m_pBlocks = next;
        }
        m_pNodeHead = m_pNodeTail = m_pNodeFree = nullptr;
        m_nCount = 0;
    }

private:
    struct Node {
        Node* pNext;
        Node* pPrev;
        CString data;
    };
    Node* NewNode() {
        if (!m_pNodeFree) {
            int count = m_nBlockSize > 0 ? m_nBlockSize : 1;
            void** block = static_cast<void**>(
                kelvora_host::Allocate(sizeof(void*) + sizeof(Node) * static_cast<unsigned>(count)));
            if (!block) return nullptr;
            *block = m_pBlocks;
            m_pBlocks = block;
            Node* nodes = reinterpret_cast<Node*>(block + 1);
            for (int i = count; i-- > 0;) {  // the block's first node is taken first
                nodes[i].pNext = m_pNodeFree;
                m_pNodeFree = &nodes[i];
            }
        }
        Node* node = m_pNodeFree;
        m_pNodeFree = node->pNext;
        kelvora_host::ElementKind::Begin(&node->data, 1);
        return node;
    }

    Node* m_pNodeHead;
    Node* m_pNodeTail;
    int m_nCount;
    Node* m_pNodeFree;
    void* m_pBlocks;
    int m_nBlockSize;
};

static_assert(sizeof(CString) == 4 && sizeof(CByteArray) == 20 && sizeof(CStringArray) == 20 &&
                  sizeof(CStringList) == 28,
              "the library's string and collection layouts");
#endif  // !_M_X64

#endif  // KELVORA_HOST_LIBRARY_TYPES

#if !defined(_M_X64)
// The exported registry class (ordinals 11-47, 32-bit module only). Operations return TRUE on
// success and record the registry call's result, the value type and size in
// m_lResult, m_dwType and m_dwSize. An object made with new is deleted by the
// module with the shared C runtime's free: allocate it from that runtime too
// (objects on the stack and members need nothing).
class __declspec(dllimport) CRegistry : public CObject {
public:
    explicit CRegistry(HKEY hKeyRoot = reinterpret_cast<HKEY>(0x80000002ul));  // HKEY_LOCAL_MACHINE
    virtual ~CRegistry();

    // Keys, opened with full access unless named ForRead. A new key replaces
    // m_hKey without closing the previous one: call Close first.
    BOOL VerifyKey(HKEY hKeyRoot, LPCSTR pszPath);
    BOOL VerifyKey(LPCSTR pszPath);  // below the current key
    BOOL VerifyValue(LPCSTR pszValue);
    BOOL CreateKey(HKEY hKeyRoot, LPCSTR pszPath);  // new keys are volatile
    BOOL CreateKey(LPCSTR pszPath);
    BOOL Open(HKEY hKeyRoot, LPCSTR pszPath);
    BOOL Open(LPCSTR pszPath);
    BOOL OpenForRead(HKEY hKeyRoot, LPCSTR pszPath);
    BOOL OpenForRead(LPCSTR pszPath);
    void Close();
    BOOL DeleteValue(LPCSTR pszValue);
    BOOL DeleteValueKey(HKEY hKeyRoot, LPCSTR pszPath);
    BOOL DeleteValueKey(LPCSTR pszPath);

    // Values of the current key: numbers REG_DWORD, texts REG_SZ, the rest
    // REG_BINARY in archive layout.
    BOOL Write(LPCSTR pszName, int nValue);
    BOOL Write(LPCSTR pszName, DWORD dwValue);
    BOOL Write(LPCSTR pszName, LPCSTR pszText);
    BOOL Write(LPCSTR pszName, CStringList& list);
    BOOL Write(LPCSTR pszName, CByteArray& array);
    BOOL Write(LPCSTR pszName, CWordArray& array);
    BOOL Write(LPCSTR pszName, CDWordArray& array);
    BOOL Write(LPCSTR pszName, CStringArray& array);
    BOOL Write(LPCSTR pszName, const tagRECT* pRect);
    BOOL Write(LPCSTR pszName, tagPOINT*& pPoint);

    // Reads leave the argument unchanged on failure; arrays keep their element count.
    BOOL Read(LPCSTR pszName, int& nValue);
    BOOL Read(LPCSTR pszName, DWORD& dwValue);
    BOOL Read(LPCSTR pszName, CString& str);  // at most 199 characters
    BOOL Read(LPCSTR pszName, CStringList& list);
    BOOL Read(LPCSTR pszName, CByteArray& array);
    BOOL Read(LPCSTR pszName, CWordArray& array);
    BOOL Read(LPCSTR pszName, CDWordArray& array);
    BOOL Read(LPCSTR pszName, CStringArray& array);
    BOOL Read(LPCSTR pszName, tagRECT*& pRect);
    BOOL Read(LPCSTR pszName, tagPOINT*& pPoint);

    LONG m_lResult;
    DWORD m_dwType;
    DWORD m_dwSize;
    HKEY m_hKeyRoot;
    HKEY m_hKey;        // the root key until a key is opened; NULL after Close
    CString m_strPath;  // path last given to Open or OpenForRead
};
static_assert(sizeof(CRegistry) == 28, "CRegistry is 28 bytes: table, five members, the path");
#endif  // !_M_X64

// The exports that take a host string, with the host's CString.
inline char* EditDimensionCode(const CString& code) {
    return EditDimensionCode(reinterpret_cast<const KelvoraHostString*>(&code));
}
inline char* EditDimensionCodeWithValues(const CString& code) {
    return EditDimensionCodeWithValues(reinterpret_cast<const KelvoraHostString*>(&code));
}
inline char* CallToleranceDlgWithBaseDim(const CString& baseSize) {
    return CallToleranceDlgWithBaseDim(reinterpret_cast<const KelvoraHostString*>(&baseSize));
}
inline char* CallToleranceDlgWithBaseDimForPravik(const CString& baseSize) {
    return CallToleranceDlgWithBaseDimForPravik(reinterpret_cast<const KelvoraHostString*>(&baseSize));
}

// The same for a host's UTF-16 texts (ordinals 53, 59, 55 and 56).
inline wchar_t* EditDimensionCode(const wchar_t* code) { return EditDimensionCodeW(code); }
inline wchar_t* EditDimensionCodeWithValues(const wchar_t* code) { return EditDimensionCodeWithValuesW(code); }
inline wchar_t* CallToleranceDlgWithBaseDim(const wchar_t* baseSize) { return CallToleranceDlgWithBaseDimW(baseSize); }
inline wchar_t* CallToleranceDlgWithBaseDimForPravik(const wchar_t* baseSize) {
    return CallToleranceDlgWithBaseDimForPravikW(baseSize);
}

#endif  // KELVORA_HPP
