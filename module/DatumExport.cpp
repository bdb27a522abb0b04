// Datum symbol: the dialog starts from its defaults.
#include "dialogs/datum/DatumDlg.h"
#include "module/ExportProtocol.h"

extern "C" char* CallBenchMarkDlg() { return kelvora::RunDialogForCode(&CBenchMarkDlg::m_strCode); }
