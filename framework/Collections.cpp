#include "Collections.h"

#include <cstddef>
#include <cstdint>

// The 32-bit layout that hosts' objects have.
#if defined(_WIN32) && !defined(_WIN64)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
struct CollectionLayout {
    template <class T>
    static constexpr bool IsHostArray() {
        return sizeof(T) == 20 && offsetof(T, m_pData) == 4 && offsetof(T, m_nSize) == 8 &&
               offsetof(T, m_nMaxSize) == 12 && offsetof(T, m_nGrowBy) == 16;
    }
    static void Check();
};
void CollectionLayout::Check() {
    static_assert(IsHostArray<CByteArray>() && IsHostArray<CWordArray>() && IsHostArray<CDWordArray>() &&
                      IsHostArray<CUIntArray>() && IsHostArray<CPtrArray>() && IsHostArray<CStringArray>(),
                  "arrays: table, elements, size, allocated size, growth");
    static_assert(sizeof(CStringList) == 28 && offsetof(CStringList, m_pNodeHead) == 4 &&
                      offsetof(CStringList, m_pNodeTail) == 8 && offsetof(CStringList, m_nCount) == 12 &&
                      offsetof(CStringList, m_pNodeFree) == 16 && offsetof(CStringList, m_pBlocks) == 20 &&
                      offsetof(CStringList, m_nBlockSize) == 24,
                  "string list: table, head, tail, count, free chain, blocks, block size");
    static_assert(sizeof(CStringList::CNode) == 12 && offsetof(CStringList::CNode, pPrev) == 4 &&
                      offsetof(CStringList::CNode, data) == 8,
                  "list node: next, previous, string");
    static_assert(sizeof(CString) == 4, "a string is its character pointer");
}
#pragma GCC diagnostic pop
#endif

CStringList::CNode* CStringList::NewNode(CNode* pPrev, CNode* pNext, const CString& s) {
    if (!m_pNodeFree) {
        size_t count = m_nBlockSize > 0 ? static_cast<size_t>(m_nBlockSize) : 1;
        if (count > (SIZE_MAX - sizeof(void*)) / sizeof(CNode)) throw std::bad_alloc();
        void** block = static_cast<void**>(malloc(sizeof(void*) + count * sizeof(CNode)));
        if (!block) throw std::bad_alloc();
        *block = m_pBlocks;
        m_pBlocks = block;
        // Chained so that the block's first node is taken first.
        CNode* nodes = reinterpret_cast<CNode*>(block + 1);
        for (size_t i = count; i-- > 0;) {
            nodes[i].pNext = m_pNodeFree;
            m_pNodeFree = &nodes[i];
        }
    }
    CNode* node = m_pNodeFree;
    new (&node->data) CString(s);  // if this throws, the node stays on the free chain
    m_pNodeFree = node->pNext;
    node->pPrev = pPrev;
    node->pNext = pNext;
    ++m_nCount;
    return node;
}

void CStringList::FreeNode(CNode* node) {
    node->data.~CString();
    node->pNext = m_pNodeFree;
    m_pNodeFree = node;
    if (--m_nCount <= 0) RemoveAll();
}

POSITION CStringList::AddHead(const CString& s) {
    CNode* n = NewNode(nullptr, m_pNodeHead, s);
    if (m_pNodeHead) m_pNodeHead->pPrev = n; else m_pNodeTail = n;
    m_pNodeHead = n;
    return ToPos(n);
}

POSITION CStringList::AddTail(const CString& s) {
    CNode* n = NewNode(m_pNodeTail, nullptr, s);
    if (m_pNodeTail) m_pNodeTail->pNext = n; else m_pNodeHead = n;
    m_pNodeTail = n;
    return ToPos(n);
}

CString CStringList::RemoveHead() {
    CString s = m_pNodeHead->data;
    RemoveAt(ToPos(m_pNodeHead));
    return s;
}

CString CStringList::RemoveTail() {
    CString s = m_pNodeTail->data;
    RemoveAt(ToPos(m_pNodeTail));
    return s;
}

void CStringList::RemoveAll() {
    for (CNode* n = m_pNodeHead; n; n = n->pNext) n->data.~CString();
    m_nCount = 0;
    m_pNodeHead = m_pNodeTail = m_pNodeFree = nullptr;
    while (m_pBlocks) {
        void* next = *static_cast<void**>(m_pBlocks);
        free(m_pBlocks);
        m_pBlocks = next;
    }
}

void CStringList::RemoveAt(POSITION pos) {
    CNode* n = FromPos(pos);
    if (n->pPrev) n->pPrev->pNext = n->pNext; else m_pNodeHead = n->pNext;
    if (n->pNext) n->pNext->pPrev = n->pPrev; else m_pNodeTail = n->pPrev;
    FreeNode(n);
}

CString& CStringList::GetNext(POSITION& pos) {
    CNode* n = FromPos(pos);
    pos = ToPos(n->pNext);
    return n->data;
}

CString& CStringList::GetPrev(POSITION& pos) {
    CNode* n = FromPos(pos);
    pos = ToPos(n->pPrev);
    return n->data;
}

POSITION CStringList::Find(LPCSTR psz, POSITION startAfter) const {
    CNode* n = startAfter ? FromPos(startAfter)->pNext : m_pNodeHead;
    for (; n; n = n->pNext)
        if (n->data == psz) return ToPos(n);
    return nullptr;
}

POSITION CStringList::FindIndex(int nIndex) const {
    if (nIndex < 0 || nIndex >= m_nCount) return nullptr;
    CNode* n = m_pNodeHead;
    while (nIndex-- > 0) n = n->pNext;
    return ToPos(n);
}

POSITION CStringList::InsertBefore(POSITION pos, const CString& s) {
    CNode* at = FromPos(pos);
    if (!at || at == m_pNodeHead) return AddHead(s);
    CNode* n = NewNode(at->pPrev, at, s);
    at->pPrev->pNext = n;
    at->pPrev = n;
    return ToPos(n);
}

POSITION CStringList::InsertAfter(POSITION pos, const CString& s) {
    CNode* at = FromPos(pos);
    if (!at || at == m_pNodeTail) return AddTail(s);
    CNode* n = NewNode(at, at->pNext, s);
    at->pNext->pPrev = n;
    at->pNext = n;
    return ToPos(n);
}
