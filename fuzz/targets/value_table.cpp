// Value tables of the tolerance value picker, read as the picker reads them
// (text mode): any bytes give rows whose value is a whole token of the table,
// never longer than a record's field.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "dialogs/geotol/GeoTolValueTable.h"
#include "tests/support/TextModeRead.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string read = kvsupport::TextModeText(reinterpret_cast<const char*>(data), size);
    std::vector<char> text(read.begin(), read.end());  // exactly its size, so a read past the end is caught
    for (const char* grade : {"5", "0", "12"}) {
        CStringArray rows;
        geotol::ReadValueRows(text.data(), text.size(), grade, rows);
        for (int i = 0; i < rows.GetSize(); ++i) {
            CString value = geotol::ValueOfRow(rows[i]);
            if (value.IsEmpty() || value.GetLength() > geotol::kTokenLimit) __builtin_trap();
        }
    }
    return 0;
}
