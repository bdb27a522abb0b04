/*
 * Converts rectangles, points and collections to archived bytes and back. Each loader deserializes
 * into a local collection first and touches the caller's target only after that has succeeded.
 * Arrays are then filled element by element, a list is grown or shrunk to fit, and rectangles and
 * points take their fields from the front of a number array.
 */
#include "module/RegistryValues.h"

namespace kelvora {
namespace {

template <class Collection>
bool Deserialize(const BYTE* pData, UINT nSize, Collection& collection) {
    // Only CArchiveException becomes false; other exceptions pass to the caller. A failed read may
    // leave the collection partly filled, so the loaders hand in a local one.
    try {
        CMemFile file(pData, nSize);
        CArchive ar(&file, CArchive::load);
        collection.Collection::Serialize(ar);
        return true;
    } catch (const CArchiveException&) {
        return false;
    }
}

template <class Array>
bool LoadKeepingSize(const BYTE* pData, UINT nSize, Array& array) {
    Array stored;
    if (!Deserialize(pData, nSize, stored)) return false;
    // The target's count bounds the loop: with room for 3, stored 7, 8 gives 7, 8, 0, while of
    // five stored elements the last two are dropped.
    for (int i = 0; i < array.GetSize(); ++i) array[i] = i < stored.GetSize() ? stored[i] : 0;
    return true;
}

void SetText(CString& target, const CString& text) { target.SetString(text, text.GetLength()); }

void StoreFive(DWORD a, DWORD b, DWORD c, DWORD d, CMemFile& file) {
    CDWordArray numbers;
    for (DWORD v : {a, b, c, d, DWORD(0)}) numbers.Add(v);
    StoreValue(numbers, file);
}

}  // namespace

void StoreRect(const RectValue& rect, CMemFile& file) {
    // The order must match the indexes in LoadRect. Negative coordinates survive the casts: -1 is
    // stored as 0xFFFFFFFF and read back as -1.
    StoreFive(static_cast<DWORD>(rect.top), static_cast<DWORD>(rect.bottom), static_cast<DWORD>(rect.left),
              static_cast<DWORD>(rect.right), file);
}

void StorePoint(const PointValue& point, CMemFile& file) {
    StoreFive(static_cast<DWORD>(point.x), static_cast<DWORD>(point.y), 0, 0, file);
}

bool LoadValue(const BYTE* pData, UINT nSize, CStringList& list) {
    CStringList stored;
    if (!Deserialize(pData, nSize, stored)) return false;
    // Writing into the nodes there are keeps their buffers where they are
    // large enough; a host's pooled buffer dropped here is lost to its pool.
    POSITION at = list.GetHeadPosition();
    // Once the old nodes run out, at stays null and the remaining texts are appended in order. Two
    // nodes and three texts give two overwrites and one AddTail.
    for (POSITION pos = stored.GetHeadPosition(); pos;) {
        const CString& text = stored.GetNext(pos);
        if (at) {
            SetText(list.GetNext(at), text);
        } else {
            CString own;  // a block of its own, also for an empty text
            SetText(own, text);
            list.AddTail(own);
        }
    }
    while (list.GetCount() > stored.GetCount()) list.RemoveAt(list.GetTailPosition());
    return true;
}

bool LoadValue(const BYTE* pData, UINT nSize, CByteArray& array) { return LoadKeepingSize(pData, nSize, array); }
bool LoadValue(const BYTE* pData, UINT nSize, CWordArray& array) { return LoadKeepingSize(pData, nSize, array); }
bool LoadValue(const BYTE* pData, UINT nSize, CDWordArray& array) { return LoadKeepingSize(pData, nSize, array); }

bool LoadValue(const BYTE* pData, UINT nSize, CStringArray& array) {
    CStringArray stored;
    if (!Deserialize(pData, nSize, stored)) return false;
    for (int i = 0; i < array.GetSize(); ++i) {
        if (i < stored.GetSize()) SetText(array[i], stored[i]);
        else array[i].SetString("", 0);
    }
    return true;
}

bool LoadRect(const BYTE* pData, UINT nSize, RectValue& rect) {
    CDWordArray stored;
    // The length is checked before the first field is written, so a short array cannot leave a
    // half-set rectangle.
    if (!Deserialize(pData, nSize, stored) || stored.GetSize() < 4) return false;
    rect.top = static_cast<LONG>(stored[0]);
    rect.bottom = static_cast<LONG>(stored[1]);
    rect.left = static_cast<LONG>(stored[2]);
    rect.right = static_cast<LONG>(stored[3]);
    return true;
}

bool LoadPoint(const BYTE* pData, UINT nSize, PointValue& point) {
    CDWordArray stored;
    if (!Deserialize(pData, nSize, stored) || stored.GetSize() < 2) return false;
    point.x = static_cast<LONG>(stored[0]);
    point.y = static_cast<LONG>(stored[1]);
    return true;
}

}  // namespace kelvora
