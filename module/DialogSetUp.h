// What each family's plain opener sets on its dialog before the run. Each is
// defined beside that opener in module/<Family>Export.cpp; the re-edit
// exports (module/EditCodeExport.cpp) make the same set-up.
#pragma once

class CBenchMarkDlg;
class CWeldingDlg;
class CRoughSignDlg;
class CShapePositionDlg;
class CToleranceDlg;

namespace kelvora {

void SetUpPlainOpening(CBenchMarkDlg& dialog);
void SetUpPlainOpening(CWeldingDlg& dialog);
void SetUpPlainOpening(CRoughSignDlg& dialog);
void SetUpPlainOpening(CShapePositionDlg& dialog);
void SetUpPlainOpening(CToleranceDlg& dialog);

}  // namespace kelvora
