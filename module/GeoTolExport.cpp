// Geometric tolerance frame: the default export reads the value tables from
// the data directory of "ormisk.txt", the one for the product-data host from
// that of "lunet.txt".
#include "dialogs/geotol/GeoTolDlg.h"
#include "module/DataDir.h"
#include "module/DialogSetUp.h"
#include "module/ExportProtocol.h"

void kelvora::SetUpPlainOpening(CShapePositionDlg& dialog) { dialog.SetDataDir(GetOrmiskDataDir()); }

extern "C" char* CallShapePositionDlg() {
    return kelvora::RunDialogForCode(&CShapePositionDlg::m_strResult,
                                     [](CShapePositionDlg& dialog) { kelvora::SetUpPlainOpening(dialog); });
}

extern "C" char* CallShapePositionDlgForLunet() {
    return kelvora::RunDialogForCode(&CShapePositionDlg::m_strResult,
                                     [](CShapePositionDlg& dialog) { dialog.SetDataDir(GetLunetDataDir()); });
}
