// Chinese text typed into the roughness dialog's value box reaches the code as GBK.
#include <gtest/gtest.h>

#include <string>

#include "RoughTestSupport.h"

using kvtest::UiDriver;

TEST(RoughTypedTextTest, UnicodeInputArrivesAsGbkInTheCode) {
    std::string code = kvtest::RunDialog(roughtest::CallByName, [](UiDriver& ui) {
        HWND dlg = roughtest::WaitForRough(ui);
        ASSERT_TRUE(dlg);
        // A value that reads as a number keeps what follows it.
        kvtest::RetypeUnicode(ui, UiDriver::Item(dlg, IDC_ROUGH_VALUE1), L"3.2Φ配");
        ui.Click(UiDriver::Item(dlg, IDOK));
    });
    EXPECT_EQ("{R1*3.2Φ配*}", code);  // narrow literals are GBK: "Φ" is A6 B5
}
