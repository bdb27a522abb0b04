// Re-editing a stored code, picked by the code's second byte. Ordinal 5
// opens the dialog of the code's family with its defaults; the dialogs hold
// the stored code only in their code member during the run. Ordinal 48
// opens it filled from the code (welding codes too, and a family letter in
// either case), so that OK without a change gives the code as the dialog
// writes it; a code its family's reader refuses opens the defaults, as
// ordinal 5 does.
#include "dialogs/datum/DatumDlg.h"
#include "dialogs/geotol/GeoTolDlg.h"
#include "dialogs/rough/RoughDlg.h"
#include "dialogs/tolerance/ToleranceDlg.h"
#include "dialogs/welding/WeldingDlg.h"
#include "module/DialogSetUp.h"
#include "module/EditCode.h"
#include "module/ExportProtocol.h"

namespace {

// The code with its family letter as the dialogs write it: the readers take
// only that, and a stored lower-case letter picks the same dialog.
CString WithWrittenFamilyLetter(CString code) {
    char letter = code[1];
    if (letter >= 'a' && letter <= 'z') code.SetAt(1, static_cast<char>(letter - 'a' + 'A'));
    return code;
}

// Runs Dialog as its plain opener sets it up, with the stored code in its
// code member; with `read`, filled from the code's fields when the reader
// takes them. The heap copy of the code member after OK, null after cancel.
template <class Dialog, class Fields>
char* RunWithCode(CString Dialog::*member, const CString& code,
                  codes::ReadResult (*read)(const CString&, Fields&) = nullptr) {
    return kelvora::RunDialogForCode(member, [&](Dialog& dialog) {
        kelvora::SetUpPlainOpening(dialog);
        dialog.*member = code;
        Fields fields;
        if (read && read(WithWrittenFamilyLetter(code), fields) == codes::ReadResult::Ok) dialog.SetFields(fields);
    });
}

}  // namespace

namespace kelvora {

char* EditStoredCode(const CString& code, bool withValues, bool readValues, bool* copied) {
    try {
        // Inside: switching the state may need the thread's state made first.
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        if (code.GetLength() < 5) return nullptr;
        bool read = withValues && readValues;
        // Only the second byte picks the family; the readers look at the rest.
        switch (code[1]) {
        case 'B':
        case 'b':
            return RunWithCode(&CBenchMarkDlg::m_strCode, code, read ? datum::ReadCode : nullptr);
        case 'R':
        case 'r':
            return RunWithCode(&CRoughSignDlg::m_strCode, code, read ? rough::ReadCode : nullptr);
        case 'S':
        case 's':
            return RunWithCode(&CShapePositionDlg::m_strResult, code, read ? geotol::ReadCode : nullptr);
        case 'T':
        case 't':
            return RunWithCode(&CToleranceDlg::m_strResult, code, read ? tolerance::ReadCode : nullptr);
        case 'W':
        case 'w':
            if (withValues) return RunWithCode(&CWeldingDlg::m_strCode, code, read ? welding::ReadCode : nullptr);
            break;
        default:
            break;
        }
        // Other families (label texts; welding for ordinal 5) come back unchanged, in a block of their own.
        if (copied) *copied = true;
        return kelvora::CopyToProcessHeap(code);
    } catch (...) {
        return nullptr;
    }
}

}  // namespace kelvora

namespace {

char* EditCode(const CString& stored, bool withValues) {
    try {
        return kelvora::EditStoredCode(kelvora::CopyHostString(stored), withValues, true, nullptr);
    } catch (...) {
        return nullptr;
    }
}

}  // namespace

extern "C" char* __stdcall EditDimensionCode(const CString& stored) { return EditCode(stored, false); }

extern "C" char* __stdcall EditDimensionCodeWithValues(const CString& stored) { return EditCode(stored, true); }
