// One include for window code of the module.
#pragma once
#include "Archive.h"
#include "Collections.h"
#include "Controls.h"
#include "DataExchange.h"
#include "Dialog.h"
#include "Dpi.h"
#include "Gbk.h"
#include "Gdi.h"
#include "ModuleState.h"
#include "WinApp.h"
#include "Wnd.h"
