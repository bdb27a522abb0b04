// Byte string in the user-interface code page (GBK). The object is one pointer
// to NUL-terminated characters, preceded in memory by a header of reference
// count, length and allocated length: the layout of the string objects of the
// hosts' class library, so a host's string can be read and written in place.
//
// Rules that keep a host's strings intact (the host's library serves blocks
// of allocation length 64, 128, 256 and 512 from pools of its own and knows
// its empty string by address):
// - blocks made here never have a pool length, so a block with one is a
//   host's and is never given to free(), even when its last reference goes;
// - such a block is copied, not shared, so this module never holds one;
// - a header with a negative count is a never-freed empty string (this
//   module's or a host's) and is never written.
#pragma once
#include <cstdarg>
#include "Types.h"

struct CStringData {
    LONG nRefs;         // -1 for the shared empty string, which is never freed
    int nDataLength;    // bytes, without the NUL
    int nAllocLength;   // bytes available, without the NUL
    char* data() { return reinterpret_cast<char*>(this + 1); }
};
static_assert(sizeof(CStringData) == 12 && offsetof(CStringData, nDataLength) == 4 &&
                  offsetof(CStringData, nAllocLength) == 8,
              "string header: count, length, allocated length");

// True for the first byte of a two-byte GBK character.
inline bool IsGbkLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

class CString {
public:
    CString();
    CString(const CString& other);
    CString(LPCSTR psz);
    CString(LPCSTR pch, int nLength);
    CString(char ch, int nRepeat = 1);
    ~CString();

    CString& operator=(const CString& other);
    CString& operator=(LPCSTR psz);
    CString& operator=(char ch);
    CString& operator+=(const CString& other);
    CString& operator+=(LPCSTR psz);
    CString& operator+=(char ch);

    int GetLength() const { return GetData()->nDataLength; }
    bool IsEmpty() const { return GetLength() == 0; }
    void Empty();
    char GetAt(int nIndex) const { return m_pchData[nIndex]; }
    char operator[](int nIndex) const { return m_pchData[nIndex]; }
    void SetAt(int nIndex, char ch);
    operator LPCSTR() const { return m_pchData; }

    int Compare(LPCSTR psz) const;
    int CompareNoCase(LPCSTR psz) const;

    CString Mid(int nFirst) const;
    CString Mid(int nFirst, int nCount) const;
    CString Left(int nCount) const;
    CString Right(int nCount) const;

    // Searches never match the trail byte of a two-byte character.
    int Find(char ch) const;
    int Find(char ch, int nStart) const;
    int Find(LPCSTR pszSub) const;
    int Find(LPCSTR pszSub, int nStart) const;
    int ReverseFind(char ch) const;

    void MakeUpper();   // ASCII letters only; two-byte characters stay as they are
    void MakeLower();
    void TrimLeft();
    void TrimRight();
    void TrimLeft(LPCSTR pszChars);
    void TrimRight(LPCSTR pszChars);
    int Replace(LPCSTR pszOld, LPCSTR pszNew);

    void Format(LPCSTR pszFormat, ...)
#ifdef __GNUC__
        __attribute__((format(printf, 2, 3)))
#endif
        ;
    void FormatV(LPCSTR pszFormat, va_list args);

    // Sets the text to nLength bytes at pch (NULs included) as a string that
    // may belong to a host is written: in place when its buffer is unshared
    // and large enough; otherwise it gets a block of its own and the old one
    // loses a reference. An emptied or filled string never ends on this
    // module's shared empty string, which a host would release as a block;
    // a host's own empty string given an empty text stays as it is.
    void SetString(LPCSTR pch, int nLength);

    LPSTR GetBuffer(int nMinBufLength);
    LPSTR GetBufferSetLength(int nNewLength);
    void ReleaseBuffer(int nNewLength = -1);

#ifdef _WIN32
    // Loads string resource nID from the module's resources; FALSE (and empty) if there is none.
    BOOL LoadString(UINT nID);
#endif

private:
    CStringData* GetData() const { return reinterpret_cast<CStringData*>(m_pchData) - 1; }
    void Release();
    void AllocBuffer(int nLen);
    void TakeBuffer(CString& fresh);
    void AssignCopy(const char* pch, int nLen);
    void Append(const char* pch, int nLen);
    void CopyBeforeWrite();
    int FindFrom(const char* pszSub, int nSubLen, int nStart) const;

    char* m_pchData;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, LPCSTR b);
CString operator+(LPCSTR a, const CString& b);
CString operator+(const CString& a, char b);
CString operator+(char a, const CString& b);

inline bool operator==(const CString& a, const CString& b) { return a.Compare(b) == 0; }
inline bool operator==(const CString& a, LPCSTR b) { return a.Compare(b) == 0; }
inline bool operator==(LPCSTR a, const CString& b) { return b.Compare(a) == 0; }
inline bool operator!=(const CString& a, const CString& b) { return a.Compare(b) != 0; }
inline bool operator!=(const CString& a, LPCSTR b) { return a.Compare(b) != 0; }
inline bool operator!=(LPCSTR a, const CString& b) { return b.Compare(a) != 0; }
inline bool operator<(const CString& a, const CString& b) { return a.Compare(b) < 0; }
inline bool operator<(const CString& a, LPCSTR b) { return a.Compare(b) < 0; }
inline bool operator>(const CString& a, const CString& b) { return a.Compare(b) > 0; }
inline bool operator<=(const CString& a, const CString& b) { return a.Compare(b) <= 0; }
inline bool operator>=(const CString& a, const CString& b) { return a.Compare(b) >= 0; }

static_assert(sizeof(CString) == sizeof(char*), "CString must be exactly one pointer");
