// Resource numbers of the welding dialog (shared with its resource script).
#pragma once
#define IDD_WELDING 6455
#define IDC_WELDING_SYMBOL 6201
#define IDB_WELDING_REFERENCE 309  // symbol 1
#define IDB_WELDING_FIRST_RUN 353  // symbols 2-51: pictures 353-402
#define IDB_WELDING_LAST_RUN 402
