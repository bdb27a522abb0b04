// Test-only dialog templates of the foundation tests.
#pragma once
#define IDD_TEST_CODE 100
#define IDD_TEST_NOTIFY 101
#define IDC_TEST_EDIT 1001
#define IDD_TEST_CHILD 103
#define IDD_TEST_TIPS 105
#define IDC_TEST_COMBO 1020
#define IDC_TEST_DISABLED 1021
