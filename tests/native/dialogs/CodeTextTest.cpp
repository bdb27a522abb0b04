// Which family's reader a text needs. Built with the family readers from the
// host's reader sources (code_reader_tests).
#include <gtest/gtest.h>

#include "module/CodeReader.h"

TEST(CodeTextTest, FamilyByMark) {
    struct { const char* text; codes::Family family; } cases[] = {
        {"{B0*A*}", codes::Family::Datum},
        {"{WH12*}", codes::Family::Welding},
        {"{R1*3.2*}", codes::Family::Roughness},
        {"{SF0*}", codes::Family::GeometricTolerance},
        {"{T0*30*H7*+0.021* 0}", codes::Family::Tolerance},
        {"Φ30H7", codes::Family::ToleranceLabel},
        {"{W1*}", codes::Family::ToleranceLabel},
        {"xT123", codes::Family::ToleranceLabel},
        {"", codes::Family::ToleranceLabel},
    };
    for (auto& c : cases) EXPECT_EQ(c.family, codes::FamilyOf(c.text)) << c.text;
}
