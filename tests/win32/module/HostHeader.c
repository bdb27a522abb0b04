/* The host header as a C host sees it: it compiles as C and its functions
   link against the module's import library. */
#include "module/Kelvora.h"

/* The calling convention is part of the pointer type, so a header that declared these functions
   differently would not match the return statements below. Returning a function's address also
   makes the linker resolve its name. */
typedef char*(__stdcall* EditFunction)(const KelvoraHostString*);
EditFunction HostHeaderEditFunction(void) { return EditDimensionCode; }
EditFunction HostHeaderEditWithValuesFunction(void) { return EditDimensionCodeWithValues; }

/* In C, (void) declares a function without parameters, while empty parentheses could leave them
   unchecked. */
typedef char* (*DialogFunction)(void);

DialogFunction HostHeaderDatumFunction(void) { return CallBenchMarkDlg; }
DialogFunction HostHeaderRoughFunction(void) { return CallRoughSignDlg; }
DialogFunction HostHeaderWeldingFunction(void) { return CallWeldingDlg; }
DialogFunction HostHeaderShapePositionFunction(void) { return CallShapePositionDlg; }
DialogFunction HostHeaderShapePositionLunetFunction(void) { return CallShapePositionDlgForLunet; }
DialogFunction HostHeaderToleranceFunction(void) { return CallToleranceDlg; }
DialogFunction HostHeaderLunetToleranceFunction(void) { return CallToleranceDlgForLunet; }

/* Like EditFunction, these take the host's string by pointer, but they open a dialog. */
typedef char*(__stdcall* SizeDialogFunction)(const KelvoraHostString*);
SizeDialogFunction HostHeaderBaseDimFunction(void) { return CallToleranceDlgWithBaseDim; }
SizeDialogFunction HostHeaderPravikFunction(void) { return CallToleranceDlgWithBaseDimForPravik; }
