// Resource numbers of the roughness dialog (shared with its resource script).
#pragma once
#define IDD_ROUGHSIGN 6453
#define IDC_ROUGH_PREVIEW 6301
#define IDC_ROUGH_SYMBOL 6302
#define IDC_ROUGH_LAY 6303
#define IDC_ROUGH_PARAM1 6305
#define IDC_ROUGH_VALUE1 6306
#define IDC_ROUGH_PARAM2 6307
#define IDC_ROUGH_VALUE2 6308
#define IDC_ROUGH_ALLOWANCE 6309
#define IDC_ROUGH_TREATMENT 6310
#define IDC_ROUGH_SAMPLING 6311
#define IDC_ROUGH_EXTRA_KIND 6312
#define IDC_ROUGH_EXTRA_VALUE 6313
#define IDC_ROUGH_LEVEL 6314
#define IDB_ROUGH_SYMBOL_FIRST 6701  // basic symbols 6701-6703, in index order
#define IDB_ROUGH_LAY_FIRST 6704     // lay pictures 6704-6711, in index order
#define IDB_ROUGH_LAY_LAST 6711
