// Chinese text typed into the tolerance dialog's prefix and suffix reaches the label as GBK.
#include <gtest/gtest.h>

#include <string>

#include "ToleranceTestSupport.h"

using namespace toltest;

TEST(ToleranceTypedTextTest, UnicodeInputArrivesAsGbkInTheLabel) {
    Installation install;
    install.Point("\\ormisk.txt", DataSetDir());
    const char expected[] = "Φ30配H7";  // narrow literals are GBK: "Φ" is A6 B5
    std::string label = kvtest::RunDialog([] { return CallWithBaseDim("30"); }, [](UiDriver& ui) {
        HWND dlg = WaitForTolerance(ui);
        ASSERT_TRUE(dlg);
        kvtest::RetypeUnicode(ui, UiDriver::Item(dlg, IDC_TOLERANCE_PREFIX), L"Φ");
        kvtest::RetypeUnicode(ui, UiDriver::Item(dlg, IDC_TOLERANCE_SUFFIX), L"配");
        ChooseType(ui, dlg, kHole);
        ClickStyle(ui, dlg, 0);
        Retype(ui, dlg, IDC_TOLERANCE_CODE, "H7");
        ui.Click(UiDriver::Item(dlg, IDOK));
    });
    EXPECT_EQ(expected, label);
}
