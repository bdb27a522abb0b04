// Test-only dialog of the fit grid tests: the grid on a static of the size
// the tolerance dialog gives it.
#pragma once
#define IDD_FIT_GRID_TEST 200
#define IDC_FIT_GRID 1131
