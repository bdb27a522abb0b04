#include "module/Registry.h"

#include <cstring>
#include "module/RegistryValues.h"

namespace {

// Read limits: a larger value makes the query fail with ERROR_MORE_DATA.
const DWORD kNumberLimit = 4;
const DWORD kTextLimit = 200;
const DWORD kCollectionLimit = 4096;
const DWORD kShapeLimit = 30;  // room for the five-element array of a rectangle or point

const DWORD kRectRecordedType = 1, kRectRecordedSize = 16;
const DWORD kPointRecordedType = 2, kPointRecordedSize = 8;

}  // namespace

CRegistry::CRegistry(HKEY hKeyRoot)
    : m_lResult(0), m_dwType(0), m_dwSize(0), m_hKeyRoot(hKeyRoot), m_hKey(hKeyRoot) {}

CRegistry::~CRegistry() { Close(); }

BOOL CRegistry::Record(LONG lResult, DWORD dwType, DWORD dwSize) {
    m_lResult = lResult;
    m_dwType = dwType;
    m_dwSize = dwSize;
    return lResult == ERROR_SUCCESS;
}

BOOL CRegistry::VerifyKey(HKEY hKeyRoot, LPCSTR pszPath) {
    LONG r = ::RegOpenKeyExA(hKeyRoot, pszPath, 0, KEY_ALL_ACCESS, &m_hKey);
    return r == ERROR_SUCCESS ? TRUE : Record(r, 0, 0);
}

BOOL CRegistry::VerifyKey(LPCSTR pszPath) {
    return Record(::RegOpenKeyExA(m_hKey, pszPath, 0, KEY_ALL_ACCESS, &m_hKey), 0, 0);
}

BOOL CRegistry::VerifyValue(LPCSTR pszValue) {
    return Record(::RegQueryValueExA(m_hKey, pszValue, nullptr, nullptr, nullptr, nullptr), 0, 0);
}

BOOL CRegistry::CreateKey(HKEY hKeyRoot, LPCSTR pszPath) {
    LONG r = ::RegCreateKeyExA(hKeyRoot, pszPath, 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr,
                               &m_hKey, nullptr);
    return Record(r, 0, 0);
}

BOOL CRegistry::CreateKey(LPCSTR pszPath) { return m_hKeyRoot ? CreateKey(m_hKeyRoot, pszPath) : FALSE; }

BOOL CRegistry::OpenKey(HKEY hKeyRoot, LPCSTR pszPath, REGSAM access) {
    m_strPath.SetString(pszPath, pszPath ? static_cast<int>(strlen(pszPath)) : 0);  // a host may read or assign it
    return Record(::RegOpenKeyExA(hKeyRoot, pszPath, 0, access, &m_hKey), 0, 0);
}

BOOL CRegistry::Open(HKEY hKeyRoot, LPCSTR pszPath) { return OpenKey(hKeyRoot, pszPath, KEY_ALL_ACCESS); }
BOOL CRegistry::Open(LPCSTR pszPath) { return m_hKeyRoot ? Open(m_hKeyRoot, pszPath) : FALSE; }
BOOL CRegistry::OpenForRead(HKEY hKeyRoot, LPCSTR pszPath) { return OpenKey(hKeyRoot, pszPath, KEY_READ); }
BOOL CRegistry::OpenForRead(LPCSTR pszPath) { return m_hKeyRoot ? OpenForRead(m_hKeyRoot, pszPath) : FALSE; }

void CRegistry::Close() {
    if (m_hKey) ::RegCloseKey(m_hKey);
    m_hKey = nullptr;
}

BOOL CRegistry::DeleteValue(LPCSTR pszValue) { return Record(::RegDeleteValueA(m_hKey, pszValue), 0, 0); }

BOOL CRegistry::DeleteValueKey(HKEY hKeyRoot, LPCSTR pszPath) {
    return Record(::RegDeleteKeyA(hKeyRoot, pszPath), 0, 0);
}

BOOL CRegistry::DeleteValueKey(LPCSTR pszPath) { return m_hKeyRoot ? DeleteValueKey(m_hKeyRoot, pszPath) : FALSE; }

// Writing

BOOL CRegistry::SetValue(LPCSTR pszName, DWORD dwRegType, const void* pData, DWORD dwSize, DWORD dwRecordedType) {
    LONG r = ::RegSetValueExA(m_hKey, pszName, 0, dwRegType, static_cast<const BYTE*>(pData), dwSize);
    return Record(r, dwRecordedType, dwSize);
}

BOOL CRegistry::SetArchive(LPCSTR pszName, const CMemFile& file, DWORD dwRecordedType) {
    return SetValue(pszName, REG_BINARY, file.GetBytes(), file.GetLength(), dwRecordedType);
}

BOOL CRegistry::Write(LPCSTR pszName, int nValue) { return Write(pszName, static_cast<DWORD>(nValue)); }

BOOL CRegistry::Write(LPCSTR pszName, DWORD dwValue) {
    return SetValue(pszName, REG_DWORD, &dwValue, sizeof dwValue, REG_DWORD);
}

BOOL CRegistry::Write(LPCSTR pszName, LPCSTR pszText) {
    if (!pszText) pszText = "";
    return SetValue(pszName, REG_SZ, pszText, static_cast<DWORD>(strlen(pszText)) + 1, REG_SZ);
}

#define KV_WRITE_COLLECTION(Type)                         \
    BOOL CRegistry::Write(LPCSTR pszName, Type& value) {  \
        CMemFile file;                                    \
        kelvora::StoreValue(value, file);                 \
        return SetArchive(pszName, file, REG_BINARY);     \
    }
KV_WRITE_COLLECTION(CStringList)
KV_WRITE_COLLECTION(CByteArray)
KV_WRITE_COLLECTION(CWordArray)
KV_WRITE_COLLECTION(CDWordArray)
KV_WRITE_COLLECTION(CStringArray)
#undef KV_WRITE_COLLECTION

BOOL CRegistry::Write(LPCSTR pszName, const RECT* pRect) {
    if (!pRect) return FALSE;
    CMemFile file;
    kelvora::StoreRect({pRect->left, pRect->top, pRect->right, pRect->bottom}, file);
    return SetArchive(pszName, file, kRectRecordedType);
}

BOOL CRegistry::Write(LPCSTR pszName, POINT*& pPoint) {
    if (!pPoint) return FALSE;
    CMemFile file;
    kelvora::StorePoint({pPoint->x, pPoint->y}, file);
    return SetArchive(pszName, file, kPointRecordedType);
}

// Reading

// Queries at most dwLimit bytes into pBuffer and records the result with the
// stored type and size (both 0 when there is no value to describe).
LONG CRegistry::QueryValue(LPCSTR pszName, BYTE* pBuffer, DWORD dwLimit) {
    DWORD type = 0, size = dwLimit;
    LONG r = ::RegQueryValueExA(m_hKey, pszName, nullptr, &type, pBuffer, &size);
    if (r != ERROR_SUCCESS && r != ERROR_MORE_DATA) type = size = 0;
    Record(r, type, size);
    return r;
}

// Numbers of any type up to 4 bytes; bytes not delivered are 0.
BOOL CRegistry::QueryNumber(LPCSTR pszName, void* pValue) {
    BYTE bytes[kNumberLimit] = {};
    if (QueryValue(pszName, bytes, kNumberLimit) != ERROR_SUCCESS) return FALSE;
    memcpy(pValue, bytes, sizeof bytes);
    return TRUE;
}

BOOL CRegistry::Read(LPCSTR pszName, int& nValue) { return QueryNumber(pszName, &nValue); }
BOOL CRegistry::Read(LPCSTR pszName, DWORD& dwValue) { return QueryNumber(pszName, &dwValue); }

BOOL CRegistry::Read(LPCSTR pszName, CString& str) {
    // One byte beyond the limit keeps a value stored without its NUL terminated.
    char text[kTextLimit + 1] = {};
    if (QueryValue(pszName, reinterpret_cast<BYTE*>(text), kTextLimit) != ERROR_SUCCESS) return FALSE;
    const void* nul = memchr(text, '\0', m_dwSize);
    int length = nul ? static_cast<int>(static_cast<const char*>(nul) - text) : static_cast<int>(m_dwSize);
    str.SetString(text, length);  // the string may be a host's object
    return TRUE;
}

template <class Collection>
BOOL CRegistry::ReadCollection(LPCSTR pszName, Collection& collection) {
    BYTE bytes[kCollectionLimit] = {};
    if (QueryValue(pszName, bytes, kCollectionLimit) != ERROR_SUCCESS) return FALSE;
    return m_dwType == REG_BINARY && kelvora::LoadValue(bytes, m_dwSize, collection);
}

BOOL CRegistry::Read(LPCSTR pszName, CStringList& list) { return ReadCollection(pszName, list); }
BOOL CRegistry::Read(LPCSTR pszName, CByteArray& array) { return ReadCollection(pszName, array); }
BOOL CRegistry::Read(LPCSTR pszName, CWordArray& array) { return ReadCollection(pszName, array); }
BOOL CRegistry::Read(LPCSTR pszName, CDWordArray& array) { return ReadCollection(pszName, array); }
BOOL CRegistry::Read(LPCSTR pszName, CStringArray& array) { return ReadCollection(pszName, array); }

template <class Shape>
bool CRegistry::ReadShape(LPCSTR pszName, Shape& shape, bool (*load)(const BYTE*, UINT, Shape&),
                          DWORD dwRecordedType, DWORD dwRecordedSize) {
    BYTE bytes[kShapeLimit] = {};
    LONG r = QueryValue(pszName, bytes, kShapeLimit);
    bool loaded = r == ERROR_SUCCESS && m_dwType == REG_BINARY && load(bytes, m_dwSize, shape);
    Record(r, dwRecordedType, dwRecordedSize);
    return loaded;
}

BOOL CRegistry::Read(LPCSTR pszName, RECT*& pRect) {
    kelvora::RectValue rect;
    if (!pRect || !ReadShape(pszName, rect, kelvora::LoadRect, kRectRecordedType, kRectRecordedSize)) return FALSE;
    pRect->left = rect.left;
    pRect->top = rect.top;
    pRect->right = rect.right;
    pRect->bottom = rect.bottom;
    return TRUE;
}

BOOL CRegistry::Read(LPCSTR pszName, POINT*& pPoint) {
    kelvora::PointValue point;
    if (!pPoint || !ReadShape(pszName, point, kelvora::LoadPoint, kPointRecordedType, kPointRecordedSize)) return FALSE;
    pPoint->x = point.x;
    pPoint->y = point.y;
    return TRUE;
}
