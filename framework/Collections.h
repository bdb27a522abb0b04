// Growable arrays and the string list. Each array kind is its own class so
// that overloads (registry values, archive layout) can tell them apart.
//
// The objects have the layout of the hosts' class library (table pointer,
// then the members below in order), so a host's collection passed by
// reference is the same bytes as one of these. Storage comes from malloc and
// goes back to free, where the host's library takes and returns it too (its
// new[] and delete[] are the shared C runtime's). A collection that may be a
// host's carries the host library's table: call no virtual function on it.
#pragma once
#include <cstdlib>
#include <cstring>
#include <new>
#include "Object.h"
#include "String.h"

template <class T>
class CTypedArray : public CObject {
public:
    CTypedArray() = default;
    CTypedArray(const CTypedArray& other) : CObject() { Copy(other); }
    CTypedArray& operator=(const CTypedArray& other) {
        Copy(other);
        return *this;
    }
    ~CTypedArray() override { RemoveAll(); }

    int GetSize() const { return m_nSize; }
    int GetCount() const { return m_nSize; }
    int GetUpperBound() const { return m_nSize - 1; }
    bool IsEmpty() const { return m_nSize == 0; }
    // New elements are zero (empty strings). Growing beyond the allocation
    // adds nGrowBy elements of room at least (a share of the size when 0);
    // shrinking keeps the allocation, size 0 frees it.
    void SetSize(int nNewSize, int nGrowBy = -1);
    void RemoveAll() { SetSize(0); }
    const T& GetAt(int i) const { return m_pData[i]; }
    void SetAt(int i, const T& v) { m_pData[i] = v; }
    T& ElementAt(int i) { return m_pData[i]; }
    T& operator[](int i) { return m_pData[i]; }
    const T& operator[](int i) const { return m_pData[i]; }
    // Sets element i, growing the array as needed.
    void SetAtGrow(int i, const T& v) {
        T copy(v);  // v may be an element that growing moves
        if (i >= m_nSize) SetSize(i + 1);
        m_pData[i] = copy;
    }
    int Add(const T& v) {
        SetAtGrow(m_nSize, v);
        return m_nSize - 1;
    }
    void InsertAt(int i, const T& v, int nCount = 1);
    void RemoveAt(int i, int nCount = 1);
    void Copy(const CTypedArray& src) {
        if (this == &src) return;
        SetSize(src.m_nSize);
        for (int i = 0; i < m_nSize; ++i) m_pData[i] = src.m_pData[i];
    }
    int Append(const CTypedArray& src) {
        int first = m_nSize, n = src.m_nSize;
        SetSize(first + n);
        for (int i = 0; i < n; ++i) m_pData[first + i] = src.m_pData[i];
        return first;
    }
    T* GetData() { return m_pData; }
    const T* GetData() const { return m_pData; }

private:
    static void Construct(T* p, int n) {
        for (int i = 0; i < n; ++i) new (p + i) T();
    }
    static void Destroy(T* p, int n) {
        for (int i = 0; i < n; ++i) p[i].~T();
    }
    // Elements move bitwise: numbers, pointers and strings (one pointer each).
    static void Move(T* to, T* from, int n) {
        if (n > 0) memmove(static_cast<void*>(to), static_cast<const void*>(from), sizeof(T) * static_cast<size_t>(n));
    }

    T* m_pData = nullptr;
    int m_nSize = 0;
    int m_nMaxSize = 0;
    int m_nGrowBy = 0;

    friend struct CollectionLayout;
};

template <class T>
void CTypedArray<T>::SetSize(int nNewSize, int nGrowBy) {
    if (nGrowBy >= 0) m_nGrowBy = nGrowBy;
    if (nNewSize <= 0) {
        Destroy(m_pData, m_nSize);
        free(m_pData);
        m_pData = nullptr;
        m_nSize = m_nMaxSize = 0;
    } else if (nNewSize <= m_nMaxSize) {
        if (nNewSize > m_nSize) Construct(m_pData + m_nSize, nNewSize - m_nSize);
        else Destroy(m_pData + nNewSize, m_nSize - nNewSize);
        m_nSize = nNewSize;
    } else {
        long long room = nNewSize;
        if (m_pData) {
            int grow = m_nGrowBy > 0 ? m_nGrowBy : m_nSize / 8 < 4 ? 4 : m_nSize / 8 > 1024 ? 1024 : m_nSize / 8;
            if (room < static_cast<long long>(m_nMaxSize) + grow) room = static_cast<long long>(m_nMaxSize) + grow;
        }
        if (room > 0x7FFFFFFF || static_cast<unsigned long long>(room) > static_cast<size_t>(-1) / sizeof(T))
            throw std::bad_alloc();
        T* data = static_cast<T*>(malloc(sizeof(T) * static_cast<size_t>(room)));
        if (!data) throw std::bad_alloc();
        Move(data, m_pData, m_nSize);
        Construct(data + m_nSize, nNewSize - m_nSize);
        free(m_pData);
        m_pData = data;
        m_nSize = nNewSize;
        m_nMaxSize = static_cast<int>(room);
    }
}

template <class T>
void CTypedArray<T>::InsertAt(int i, const T& v, int nCount) {
    if (nCount <= 0) return;
    T copy(v);
    int old = m_nSize;
    if (i >= old) {
        SetSize(i + nCount);
    } else {
        SetSize(old + nCount);
        // The new empty elements at the end make room at i.
        Destroy(m_pData + old, nCount);
        Move(m_pData + i + nCount, m_pData + i, old - i);
        Construct(m_pData + i, nCount);
    }
    for (int k = i; k < i + nCount; ++k) m_pData[k] = copy;
}

template <class T>
void CTypedArray<T>::RemoveAt(int i, int nCount) {
    if (i < 0 || i >= m_nSize || nCount <= 0) return;
    if (nCount > m_nSize - i) nCount = m_nSize - i;
    Destroy(m_pData + i, nCount);
    Move(m_pData + i, m_pData + i + nCount, m_nSize - i - nCount);
    m_nSize -= nCount;
}

class CByteArray : public CTypedArray<BYTE> {
public:
    void Serialize(CArchive& ar) override;
};
class CWordArray : public CTypedArray<WORD> {
public:
    void Serialize(CArchive& ar) override;
};
class CDWordArray : public CTypedArray<DWORD> {
public:
    void Serialize(CArchive& ar) override;
};
class CUIntArray : public CTypedArray<UINT> {};
class CPtrArray : public CTypedArray<void*> {};
class CStringArray : public CTypedArray<CString> {
public:
    void Serialize(CArchive& ar) override;
};

// Doubly linked list of strings; POSITION values are node pointers. Nodes
// come in blocks of m_nBlockSize, each block led by a pointer to the next
// one; a removed node goes to the free chain, and the list frees all its
// blocks when its last string is removed.
class CStringList : public CObject {
public:
    explicit CStringList(int nBlockSize = 10) : m_nBlockSize(nBlockSize) {}
    CStringList(const CStringList&) = delete;
    CStringList& operator=(const CStringList&) = delete;
    ~CStringList() override { RemoveAll(); }

    int GetCount() const { return m_nCount; }
    int GetSize() const { return m_nCount; }
    bool IsEmpty() const { return m_nCount == 0; }
    POSITION AddHead(const CString& s);
    POSITION AddTail(const CString& s);
    CString RemoveHead();
    CString RemoveTail();
    void RemoveAll();
    void RemoveAt(POSITION pos);
    POSITION GetHeadPosition() const { return ToPos(m_pNodeHead); }
    POSITION GetTailPosition() const { return ToPos(m_pNodeTail); }
    CString& GetHead() { return m_pNodeHead->data; }
    CString& GetTail() { return m_pNodeTail->data; }
    CString& GetNext(POSITION& pos);
    CString& GetPrev(POSITION& pos);
    CString& GetAt(POSITION pos) { return FromPos(pos)->data; }
    void SetAt(POSITION pos, const CString& s) { FromPos(pos)->data = s; }
    POSITION Find(LPCSTR psz, POSITION startAfter = nullptr) const;
    POSITION FindIndex(int nIndex) const;
    POSITION InsertBefore(POSITION pos, const CString& s);
    POSITION InsertAfter(POSITION pos, const CString& s);

    void Serialize(CArchive& ar) override;

private:
    struct CNode {
        CNode* pNext;
        CNode* pPrev;
        CString data;
    };
    static POSITION ToPos(CNode* p) { return reinterpret_cast<POSITION>(p); }
    static CNode* FromPos(POSITION p) { return reinterpret_cast<CNode*>(p); }
    CNode* NewNode(CNode* pPrev, CNode* pNext, const CString& s);
    void FreeNode(CNode* node);

    CNode* m_pNodeHead = nullptr;
    CNode* m_pNodeTail = nullptr;
    int m_nCount = 0;
    CNode* m_pNodeFree = nullptr;
    void* m_pBlocks = nullptr;
    int m_nBlockSize;

    friend struct CollectionLayout;
};
