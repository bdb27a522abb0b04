// Stored form of the registry's binary values: collections in archive layout,
// rectangles and points as five-element number arrays. Loading is all or
// nothing: bytes that do not follow the layout leave the target unchanged.
//
// A collection given here may be a host's object: it is read and written
// through its members only (never its virtual functions), and its strings
// are written with CString::SetString.
#pragma once
#include "framework/Archive.h"
#include "framework/Collections.h"

namespace kelvora {

template <class Collection>
void StoreValue(Collection& collection, CMemFile& file) {
    CArchive ar(&file, CArchive::store);
    collection.Collection::Serialize(ar);
    ar.Close();
}

struct RectValue {
    LONG left, top, right, bottom;
};
struct PointValue {
    LONG x, y;
};

// Array of top, bottom, left, right, 0.
void StoreRect(const RectValue& rect, CMemFile& file);
// Array of x, y, 0, 0, 0.
void StorePoint(const PointValue& point, CMemFile& file);

// The list becomes the stored strings in order; its nodes are reused from
// the head, surplus ones removed and missing ones added at the tail.
bool LoadValue(const BYTE* pData, UINT nSize, CStringList& list);
// The array takes the stored elements but keeps its own element count and
// storage: stored elements beyond it are dropped, missing ones are zero (empty).
bool LoadValue(const BYTE* pData, UINT nSize, CByteArray& array);
bool LoadValue(const BYTE* pData, UINT nSize, CWordArray& array);
bool LoadValue(const BYTE* pData, UINT nSize, CDWordArray& array);
bool LoadValue(const BYTE* pData, UINT nSize, CStringArray& array);
// A stored array shorter than four (two) elements is not a rectangle (point).
bool LoadRect(const BYTE* pData, UINT nSize, RectValue& rect);
bool LoadPoint(const BYTE* pData, UINT nSize, PointValue& point);

}  // namespace kelvora
