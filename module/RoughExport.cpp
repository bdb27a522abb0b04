// Surface roughness: the dialog starts from its defaults, without a list file.
#include "dialogs/rough/RoughDlg.h"
#include "module/DialogSetUp.h"
#include "module/ExportProtocol.h"

void kelvora::SetUpPlainOpening(CRoughSignDlg&) {}

extern "C" char* CallRoughSignDlg() {
    return kelvora::RunDialogForCode(&CRoughSignDlg::m_strCode,
                                     [](CRoughSignDlg& dialog) { kelvora::SetUpPlainOpening(dialog); });
}
