// Value tables of the tolerance value picker: any bytes give rows whose value
// is a whole token of the table, never longer than a record's field.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include "dialogs/geotol/GeoTolValueTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* text = reinterpret_cast<const char*>(data);
    for (const char* grade : {"5", "0", "12"}) {
        CStringArray rows;
        geotol::ReadValueRows(text, size, grade, rows);
        for (int i = 0; i < rows.GetSize(); ++i) {
            CString value = geotol::ValueOfRow(rows[i]);
            if (value.IsEmpty() || value.GetLength() > geotol::kTokenLimit) __builtin_trap();
        }
    }
    return 0;
}
