// Welding symbol: the dialog starts from its defaults.
#include "dialogs/welding/WeldingDlg.h"
#include "module/ExportProtocol.h"

extern "C" char* CallWeldingDlg() { return kelvora::RunDialogForCode(&CWeldingDlg::m_strCode); }
