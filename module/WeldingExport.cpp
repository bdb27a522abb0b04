// Welding symbol: the dialog starts from its defaults.
#include "dialogs/welding/WeldingDlg.h"
#include "module/DialogSetUp.h"
#include "module/ExportProtocol.h"

void kelvora::SetUpPlainOpening(CWeldingDlg&) {}

extern "C" char* CallWeldingDlg() {
    return kelvora::RunDialogForCode(&CWeldingDlg::m_strCode,
                                     [](CWeldingDlg& dialog) { kelvora::SetUpPlainOpening(dialog); });
}
