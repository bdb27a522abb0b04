#include "WeldingCode.h"

namespace welding {

CString FormatCode(const WeldingFields& fields) {
    CString code;
    code.Format("{WH%d*}", fields.symbol);
    return code;
}

codes::ReadResult ReadCode(const CString& code, WeldingFields& out) {
    using codes::ReadResult;
    CString body;
    ReadResult result = codes::CodeBody(code, "{WH", body);
    if (result != ReadResult::Ok) return result;
    int number;
    int n = body.GetLength();
    if (n < 2 || body[n - 1] != '*' || !codes::ReadSmallInt(body.Left(n - 1), kSymbolCount, number))
        return ReadResult::Malformed;
    out.symbol = number;
    return ReadResult::Ok;
}

}  // namespace welding
