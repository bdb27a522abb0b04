#include "WeldingCode.h"

namespace welding {

CString FormatCode(int number) {
    CString code;
    code.Format("{WH%d*}", number);
    return code;
}

}  // namespace welding
