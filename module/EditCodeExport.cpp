// Re-editing a stored code: the dialog of the code's family opens with its
// defaults and OK returns the code it builds. The dialogs do not read the
// stored code back; they only hold it in their code member during the run.
#include "dialogs/datum/DatumDlg.h"
#include "dialogs/rough/RoughDlg.h"
#include "dialogs/geotol/GeoTolDlg.h"
#include "dialogs/tolerance/ToleranceDlg.h"
#include "module/ExportProtocol.h"

namespace {

// Runs Dialog with the stored code in its code member; the heap copy of the
// member after OK, null after cancel.
template <class Dialog>
char* RunWithCode(CString Dialog::*member, const CString& code) {
    return kelvora::RunDialogForCode(member, [&](Dialog& dialog) { dialog.*member = code; });
}

// The tolerance dialog as its plain opener runs it: tolerance code form,
// default data paths; only the code member is set.
char* RunTolerance(const CString& code) {
    return kelvora::RunDialogForCode(&CToleranceDlg::m_strResult, [&](CToleranceDlg& dialog) {
        dialog.m_nMode = 0;
        dialog.m_strResult = code;
    });
}

}  // namespace

extern "C" char* __stdcall EditDimensionCode(const CString& stored) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    try {
        CString code = kelvora::CopyHostString(stored);
        if (code.GetLength() < 5) return nullptr;
        // Only the second byte picks the family; the rest of the code is not looked at.
        switch (code[1]) {
        case 'B':
        case 'b':
            return RunWithCode(&CBenchMarkDlg::m_strCode, code);
        case 'R':
        case 'r':
            return RunWithCode(&CRoughSignDlg::m_strCode, code);
        case 'S':
        case 's':
            return RunWithCode(&CShapePositionDlg::m_strResult, code);
        case 'T':
        case 't':
            return RunTolerance(code);
        default:
            // Other families (welding, label texts) come back unchanged, in a block of their own.
            return kelvora::CopyToProcessHeap(code);
        }
    } catch (...) {
        return nullptr;
    }
}
