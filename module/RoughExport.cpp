// Surface roughness: the dialog starts from its defaults, without a list file.
#include "dialogs/rough/RoughDlg.h"
#include "module/ExportProtocol.h"

extern "C" char* CallRoughSignDlg() { return kelvora::RunDialogForCode(&CRoughSignDlg::m_strCode); }
