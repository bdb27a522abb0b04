// Datum symbol: the dialog starts from its defaults.
#include "dialogs/datum/DatumDlg.h"
#include "module/DialogSetUp.h"
#include "module/ExportProtocol.h"

void kelvora::SetUpPlainOpening(CBenchMarkDlg&) {}

extern "C" char* CallBenchMarkDlg() {
    return kelvora::RunDialogForCode(&CBenchMarkDlg::m_strCode,
                                     [](CBenchMarkDlg& dialog) { kelvora::SetUpPlainOpening(dialog); });
}
