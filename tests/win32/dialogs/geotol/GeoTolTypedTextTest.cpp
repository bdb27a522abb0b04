// Chinese text typed into the geometric tolerance dialog's fields reaches the code as GBK.
#include <gtest/gtest.h>

#include <string>

#include "GeoTolTestSupport.h"

using kvtest::UiDriver;

TEST(GeoTolTypedTextTest, UnicodeInputArrivesAsGbkInTheCode) {
    const char expected[] = "{SF3*#**Φ0.05配***#*配**}";  // narrow literals are GBK: "Φ" is A6 B5
    std::string code = kvtest::RunDialog(geotest::CallDefault, [](UiDriver& ui) {
        HWND dlg = geotest::WaitForShapeDialog(ui);
        ASSERT_TRUE(dlg);
        geotest::PickCharacteristic(ui, dlg, 3);
        kvtest::RetypeUnicode(ui, UiDriver::Item(dlg, IDC_SHAPE_VALUE), L"Φ0.05配");
        kvtest::RetypeUnicode(ui, UiDriver::Item(dlg, IDC_SHAPE_DATUM1), L"配");
        ui.Click(UiDriver::Item(dlg, IDOK));
    });
    EXPECT_EQ(expected, code);
}
