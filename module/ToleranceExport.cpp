// Dimension tolerance: four openers that differ in output mode, basic size
// and data directory. The plain one is output mode 0 (the dialog's default)
// with the default data directory.
#include "dialogs/tolerance/ToleranceDlg.h"
#include "module/DataDir.h"
#include "module/DialogSetUp.h"
#include "module/ExportProtocol.h"

void kelvora::SetUpPlainOpening(CToleranceDlg& dialog) { dialog.SetDataDir(GetOrmiskDataDir()); }

extern "C" char* CallToleranceDlg() {
    return kelvora::RunDialogForCode(&CToleranceDlg::m_strResult,
                                     [](CToleranceDlg& dlg) { kelvora::SetUpPlainOpening(dlg); });
}

extern "C" char* CallToleranceDlgForLunet() {
    return kelvora::RunDialogForCode(&CToleranceDlg::m_strResult,
                                     [](CToleranceDlg& dlg) { dlg.SetDataDir(GetLunetDataDir()); });
}

extern "C" char* __stdcall CallToleranceDlgWithBaseDim(const CString& strBaseSize) {
    return kelvora::RunDialogForCode(&CToleranceDlg::m_strResult, [&](CToleranceDlg& dlg) {
        kelvora::SetUpPlainOpening(dlg);
        dlg.m_strBaseSize = kelvora::CopyHostString(strBaseSize);
        dlg.m_nMode = 1;
    });
}

extern "C" char* __stdcall CallToleranceDlgWithBaseDimForPravik(const CString& strBaseSize) {
    return kelvora::RunDialogForCode(&CToleranceDlg::m_strResult, [&](CToleranceDlg& dlg) {
        dlg.m_strBaseSize = kelvora::CopyHostString(strBaseSize);
        dlg.m_nMode = 1;
        // The subfolder is appended without a separator, so the common directory has to end in a
        // backslash, as the combined path does.
        dlg.SetDataDir(GetCommonFilesDataDir() + "Pravik\\");
    });
}
