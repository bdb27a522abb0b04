#include "String.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// The shared empty string: header plus one NUL, reference count -1.
struct NilString {
    CStringData header;
    char text[4];
};
NilString g_nil = {{-1, 0, 0}, {0, 0, 0, 0}};
char* NilChars() { return g_nil.header.data(); }

LONG AddRef(CStringData* p) { return __atomic_add_fetch(&p->nRefs, 1, __ATOMIC_ACQ_REL); }
LONG DropRef(CStringData* p) { return __atomic_sub_fetch(&p->nRefs, 1, __ATOMIC_ACQ_REL); }
LONG RefCount(const CStringData* p) { return __atomic_load_n(&p->nRefs, __ATOMIC_ACQUIRE); }

int SafeLength(const char* psz) { return psz ? static_cast<int>(strlen(psz)) : 0; }

// Allocation lengths that a host's library takes from and returns to its own pools.
bool IsPoolLength(int n) { return n == 64 || n == 128 || n == 256 || n == 512; }

// A block this module may hold a reference to and free when it holds the last one.
bool CanShare(const CStringData* p) { return RefCount(p) >= 0 && !IsPoolLength(p->nAllocLength); }

void ReleaseData(CStringData* data) {
    if (data == &g_nil.header || RefCount(data) < 0) return;  // never-freed empty strings
    // A pooled block whose last reference goes here stays allocated: only the
    // host's pool could take it back, and free() would corrupt the heap.
    if (DropRef(data) <= 0 && !IsPoolLength(data->nAllocLength)) free(data);
}

}  // namespace

CString::CString() : m_pchData(NilChars()) {}

CString::CString(const CString& other) {
    CStringData* data = other.GetData();
    if (CanShare(data)) {
        m_pchData = other.m_pchData;
        AddRef(data);
    } else {
        m_pchData = NilChars();
        AssignCopy(other.m_pchData, other.GetLength());
    }
}

CString::CString(LPCSTR psz) : m_pchData(NilChars()) { AssignCopy(psz, SafeLength(psz)); }

CString::CString(LPCSTR pch, int nLength) : m_pchData(NilChars()) {
    AssignCopy(pch, pch && nLength > 0 ? nLength : 0);
}

CString::CString(char ch, int nRepeat) : m_pchData(NilChars()) {
    if (nRepeat > 0) {
        AllocBuffer(nRepeat);
        memset(m_pchData, static_cast<unsigned char>(ch), static_cast<size_t>(nRepeat));
    }
}

CString::~CString() { Release(); }

void CString::Release() {
    CStringData* data = GetData();
    m_pchData = NilChars();
    ReleaseData(data);
}

void CString::Empty() { Release(); }

void CString::AllocBuffer(int nLen) {
    // Callers have released the old buffer; nLen >= 0. One byte more than a
    // pool length keeps the block out of a host's pools when a host frees it.
    int alloc = IsPoolLength(nLen) ? nLen + 1 : nLen;
    CStringData* data = static_cast<CStringData*>(malloc(sizeof(CStringData) + static_cast<size_t>(alloc) + 1));
    if (!data) throw std::bad_alloc();
    data->nRefs = 1;
    data->nDataLength = nLen;
    data->nAllocLength = alloc;
    data->data()[nLen] = '\0';
    m_pchData = data->data();
}

// Swaps in the buffer of fresh, whose destructor then releases the old one.
void CString::TakeBuffer(CString& fresh) {
    char* tmp = fresh.m_pchData;
    fresh.m_pchData = m_pchData;
    m_pchData = tmp;
}

void CString::SetString(LPCSTR pch, int nLength) {
    if (!pch || nLength < 0) nLength = 0;
    CStringData* data = GetData();
    if (RefCount(data) == 1 && data->nAllocLength >= nLength) {
        memmove(m_pchData, pch, static_cast<size_t>(nLength));
        data->nDataLength = nLength;
        m_pchData[nLength] = '\0';
        return;
    }
    if (nLength == 0 && RefCount(data) < 0 && data != &g_nil.header) return;
    CString fresh;
    fresh.AllocBuffer(nLength);
    memcpy(fresh.m_pchData, pch, static_cast<size_t>(nLength));
    TakeBuffer(fresh);
}

void CString::AssignCopy(const char* pch, int nLen) {
    if (nLen <= 0) {
        Release();
        return;
    }
    SetString(pch, nLen);  // copies before releasing: pch may point into our own buffer
}

void CString::Append(const char* pch, int nLen) {
    if (nLen <= 0) return;
    int oldLen = GetLength();
    CStringData* data = GetData();
    if (RefCount(data) == 1 && data->nAllocLength >= oldLen + nLen) {
        memmove(m_pchData + oldLen, pch, static_cast<size_t>(nLen));
        data->nDataLength = oldLen + nLen;
        m_pchData[oldLen + nLen] = '\0';
        return;
    }
    CString fresh;
    int capacity = oldLen + nLen;
    capacity += capacity / 2;  // amortise repeated appends
    fresh.AllocBuffer(capacity);
    memcpy(fresh.m_pchData, m_pchData, static_cast<size_t>(oldLen));
    memcpy(fresh.m_pchData + oldLen, pch, static_cast<size_t>(nLen));
    fresh.GetData()->nDataLength = oldLen + nLen;
    fresh.m_pchData[oldLen + nLen] = '\0';
    TakeBuffer(fresh);
}

void CString::CopyBeforeWrite() {
    if (RefCount(GetData()) > 1) {
        CString copy(m_pchData, GetLength());
        TakeBuffer(copy);
    }
}

CString& CString::operator=(const CString& other) {
    if (m_pchData == other.m_pchData) return *this;
    CStringData* data = other.GetData();
    if (CanShare(data)) {
        AddRef(data);
        Release();
        m_pchData = other.m_pchData;
    } else {
        AssignCopy(other.m_pchData, other.GetLength());
    }
    return *this;
}

CString& CString::operator=(LPCSTR psz) {
    AssignCopy(psz, SafeLength(psz));
    return *this;
}

CString& CString::operator=(char ch) {
    AssignCopy(&ch, 1);
    return *this;
}

CString& CString::operator+=(const CString& other) {
    if (other.m_pchData == m_pchData) {
        CString self(*this);
        Append(self.m_pchData, self.GetLength());
    } else {
        Append(other.m_pchData, other.GetLength());
    }
    return *this;
}

CString& CString::operator+=(LPCSTR psz) {
    Append(psz, SafeLength(psz));
    return *this;
}

CString& CString::operator+=(char ch) {
    Append(&ch, 1);
    return *this;
}

void CString::SetAt(int nIndex, char ch) {
    if (nIndex < 0 || nIndex >= GetLength()) return;
    CopyBeforeWrite();
    m_pchData[nIndex] = ch;
}

int CString::Compare(LPCSTR psz) const { return strcmp(m_pchData, psz ? psz : ""); }

int CString::CompareNoCase(LPCSTR psz) const {
    CString a(*this), b(psz);
    a.MakeLower();
    b.MakeLower();
    return a.Compare(b);
}

CString CString::Mid(int nFirst) const { return Mid(nFirst, GetLength() - nFirst); }

CString CString::Mid(int nFirst, int nCount) const {
    int len = GetLength();
    if (nFirst < 0) nFirst = 0;
    if (nFirst > len) nFirst = len;
    if (nCount < 0) nCount = 0;
    if (nCount > len - nFirst) nCount = len - nFirst;
    if (nFirst == 0 && nCount == len) return *this;
    return CString(m_pchData + nFirst, nCount);
}

CString CString::Left(int nCount) const { return Mid(0, nCount); }

CString CString::Right(int nCount) const {
    int len = GetLength();
    if (nCount < 0) nCount = 0;
    if (nCount > len) nCount = len;
    return Mid(len - nCount, nCount);
}

int CString::Find(char ch) const { return Find(ch, 0); }

int CString::Find(char ch, int nStart) const {
    char needle[2] = {ch, '\0'};
    return ch == '\0' ? -1 : FindFrom(needle, 1, nStart);
}

int CString::Find(LPCSTR pszSub) const { return Find(pszSub, 0); }

int CString::Find(LPCSTR pszSub, int nStart) const { return FindFrom(pszSub, SafeLength(pszSub), nStart); }

int CString::FindFrom(const char* pszSub, int nSubLen, int nStart) const {
    int len = GetLength();
    if (nSubLen == 0 || nStart < 0 || nStart > len) return -1;
    // Walk character by character so a match never starts on a trail byte.
    for (int i = 0; i + nSubLen <= len;) {
        if (i >= nStart && memcmp(m_pchData + i, pszSub, static_cast<size_t>(nSubLen)) == 0) return i;
        i += (IsGbkLeadByte(static_cast<unsigned char>(m_pchData[i])) && i + 1 < len) ? 2 : 1;
    }
    return -1;
}

int CString::ReverseFind(char ch) const {
    int found = -1, len = GetLength();
    for (int i = 0; i < len;) {
        bool lead = IsGbkLeadByte(static_cast<unsigned char>(m_pchData[i])) && i + 1 < len;
        if (!lead && m_pchData[i] == ch) found = i;
        i += lead ? 2 : 1;
    }
    return found;
}

void CString::MakeUpper() {
    CopyBeforeWrite();
    int len = GetLength();
    for (int i = 0; i < len; ++i) {
        unsigned char c = static_cast<unsigned char>(m_pchData[i]);
        if (IsGbkLeadByte(c) && i + 1 < len) {
            ++i;
        } else if (c >= 'a' && c <= 'z') {
            m_pchData[i] = static_cast<char>(c - 'a' + 'A');
        }
    }
}

void CString::MakeLower() {
    CopyBeforeWrite();
    int len = GetLength();
    for (int i = 0; i < len; ++i) {
        unsigned char c = static_cast<unsigned char>(m_pchData[i]);
        if (IsGbkLeadByte(c) && i + 1 < len) {
            ++i;
        } else if (c >= 'A' && c <= 'Z') {
            m_pchData[i] = static_cast<char>(c - 'A' + 'a');
        }
    }
}

void CString::TrimLeft() { TrimLeft(" \t\r\n\v\f"); }
void CString::TrimRight() { TrimRight(" \t\r\n\v\f"); }

void CString::TrimLeft(LPCSTR pszChars) {
    int len = GetLength(), i = 0;
    while (i < len && strchr(pszChars, m_pchData[i])) ++i;
    if (i > 0) *this = Mid(i);
}

void CString::TrimRight(LPCSTR pszChars) {
    // Only single-byte characters can be trimmed; a trail byte that happens to
    // equal one of them belongs to its character and stays.
    int len = GetLength(), keep = 0;
    for (int i = 0; i < len;) {
        bool lead = IsGbkLeadByte(static_cast<unsigned char>(m_pchData[i])) && i + 1 < len;
        if (lead || !strchr(pszChars, m_pchData[i])) keep = i + (lead ? 2 : 1);
        i += lead ? 2 : 1;
    }
    if (keep < len) *this = Left(keep);
}

int CString::Replace(LPCSTR pszOld, LPCSTR pszNew) {
    int oldLen = SafeLength(pszOld), newLen = SafeLength(pszNew);
    if (oldLen == 0) return 0;
    CString result;
    int count = 0, pos = 0, hit;
    while ((hit = FindFrom(pszOld, oldLen, pos)) >= 0) {
        result.Append(m_pchData + pos, hit - pos);
        result.Append(pszNew, newLen);
        pos = hit + oldLen;
        ++count;
    }
    if (count == 0) return 0;
    result.Append(m_pchData + pos, GetLength() - pos);
    *this = result;
    return count;
}

void CString::Format(LPCSTR pszFormat, ...) {
    va_list args;
    va_start(args, pszFormat);
    FormatV(pszFormat, args);
    va_end(args);
}

void CString::FormatV(LPCSTR pszFormat, va_list args) {
    va_list probe;
    va_copy(probe, args);
    int needed = vsnprintf(nullptr, 0, pszFormat, probe);
    va_end(probe);
    if (needed <= 0) {
        Empty();
        return;
    }
    CString fresh;
    fresh.AllocBuffer(needed);
    vsnprintf(fresh.m_pchData, static_cast<size_t>(needed) + 1, pszFormat, args);
    *this = fresh;
}

LPSTR CString::GetBuffer(int nMinBufLength) {
    if (nMinBufLength < 0) nMinBufLength = 0;
    CStringData* data = GetData();
    if (RefCount(data) != 1 || data->nAllocLength < nMinBufLength) {
        int len = GetLength();
        int capacity = nMinBufLength > len ? nMinBufLength : len;
        if (capacity == 0) capacity = 1;  // the shared empty string must never be written
        CString fresh;
        fresh.AllocBuffer(capacity);
        memcpy(fresh.m_pchData, m_pchData, static_cast<size_t>(len) + 1);
        fresh.GetData()->nDataLength = len;
        TakeBuffer(fresh);
    }
    return m_pchData;
}

LPSTR CString::GetBufferSetLength(int nNewLength) {
    GetBuffer(nNewLength);
    if (nNewLength < 0) nNewLength = 0;
    GetData()->nDataLength = nNewLength;
    m_pchData[nNewLength] = '\0';
    return m_pchData;
}

void CString::ReleaseBuffer(int nNewLength) {
    CStringData* data = GetData();
    if (data == &g_nil.header || RefCount(data) < 0) return;  // never-freed empty strings
    if (nNewLength < 0) nNewLength = static_cast<int>(strnlen(m_pchData, static_cast<size_t>(data->nAllocLength)));
    if (nNewLength > data->nAllocLength) nNewLength = data->nAllocLength;
    data->nDataLength = nNewLength;
    m_pchData[nNewLength] = '\0';
}

CString operator+(const CString& a, const CString& b) {
    CString r(a);
    r += b;
    return r;
}
CString operator+(const CString& a, LPCSTR b) {
    CString r(a);
    r += b;
    return r;
}
CString operator+(LPCSTR a, const CString& b) {
    CString r(a);
    r += b;
    return r;
}
CString operator+(const CString& a, char b) {
    CString r(a);
    r += b;
    return r;
}
CString operator+(char a, const CString& b) {
    CString r(a);
    r += b;
    return r;
}
