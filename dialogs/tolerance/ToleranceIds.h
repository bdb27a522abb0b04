// Resource numbers of the tolerance dialog (shared with its resource script).
#pragma once
#define IDD_TOLERANCE 6454
#define IDC_TOLERANCE_BASESIZE 1008
#define IDC_TOLERANCE_CODE 1009
#define IDC_TOLERANCE_UPPER 1010
#define IDC_TOLERANCE_LOWER 1011
#define IDC_TOLERANCE_PREFIX 1012
#define IDC_TOLERANCE_SUFFIX 1014
#define IDC_TOLERANCE_TYPE 1029
#define IDC_TOLERANCE_GRID 1131
#define IDC_TOLERANCE_STYLE_FIRST 1132  // style pictures 1132-1136, in style order
#define IDB_TOLERANCE_STYLE_FIRST 6591  // bitmaps 6591-6595, in style order
#define TOLERANCE_STYLE_COUNT 5
