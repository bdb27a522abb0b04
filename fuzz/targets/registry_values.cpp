// Binary registry values as any program may have left them: every collection
// kind, rectangles and points. What loads must store and load back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "module/RegistryValues.h"

namespace {

// Loads, stores and loads again, comparing the elements. The array gets its size before the load,
// and a load that succeeds must leave that count as it was.
template <class Array>
void CheckArray(const BYTE* data, UINT size, int keep) {
    Array array;
    array.SetSize(keep);
    if (!kelvora::LoadValue(data, size, array)) return;
    if (array.GetSize() != keep) abort();
    CMemFile file;
    kelvora::StoreValue(array, file);
    Array again;
    // The second array needs the same count before loading, as the first had.
    again.SetSize(keep);
    if (!kelvora::LoadValue(file.GetBytes(), file.GetLength(), again)) abort();
    for (int i = 0; i < keep; ++i)
        if (!(again[i] == array[i])) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const BYTE* p = data;
    UINT n = static_cast<UINT>(size);
    CStringList list;
    // This single entry shows whether a refused load touched the list: the count must still be 1
    // afterwards.
    list.AddTail("left alone when the bytes are refused");
    if (kelvora::LoadValue(p, n, list)) {
        CMemFile file;
        kelvora::StoreValue(list, file);
        CStringList again;
        if (!kelvora::LoadValue(file.GetBytes(), file.GetLength(), again) || again.GetCount() != list.GetCount())
            abort();
    } else if (list.GetCount() != 1) {
        abort();
    }
    // Gives 0 to 7 elements, so the empty array is covered too. The byte that picks the count also
    // stays part of the value being loaded.
    int keep = size > 0 ? data[0] % 8 : 3;
    CheckArray<CByteArray>(p, n, keep);
    CheckArray<CWordArray>(p, n, keep);
    CheckArray<CDWordArray>(p, n, keep);
    CheckArray<CStringArray>(p, n, keep);
    kelvora::RectValue rect = {1, 2, 3, 4};
    // The results of these two loads are not compared; the calls just run the readers over the
    // bytes.
    kelvora::LoadRect(p, n, rect);
    kelvora::PointValue point = {5, 6};
    kelvora::LoadPoint(p, n, point);
    return 0;
}
