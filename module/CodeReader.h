// The one header a host includes to read the module's codes back into their
// fields, so that it can draw what a dialog returned: each family's code
// lives beside its dialog with its writer and its reader on one struct.
//
//   codes::FamilyOf(text)                        which family a text belongs to
//   datum::ReadCode(code, datum::DatumFields&)    "{B..."
//   welding::ReadCode(code, welding::WeldingFields&)  "{WH..."
//   rough::ReadCode(code, rough::RoughFields&)    "{R..."
//   geotol::ReadCode(code, geotol::GeoTolFields&) "{S..."
//   tolerance::ReadCode(code, tolerance::ToleranceFields&)  "{T..."
//   tolerance::ReadLabel(label, tolerance::ToleranceLabelFields&)  label texts
//
// No Windows header: a host builds these with its own sources, the files
// listed in KELVORA_CODE_READER_FILES (module/CMakeLists.txt).
#pragma once
#include "dialogs/CodeText.h"
#include "dialogs/datum/DatumCode.h"
#include "dialogs/geotol/GeoTolCode.h"
#include "dialogs/rough/RoughCode.h"
#include "dialogs/tolerance/ToleranceCode.h"
#include "dialogs/welding/WeldingCode.h"
