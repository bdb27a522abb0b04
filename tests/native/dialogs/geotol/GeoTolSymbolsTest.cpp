/*
 * Compares the picture lists of the symbol buttons with the index constants of the tolerance code:
 * first each list's length and its empty first picture, then a few single places, because two
 * swapped pictures would leave the lengths unchanged.
 */
#include <gtest/gtest.h>

#include "dialogs/geotol/GeoTolCode.h"
#include "dialogs/geotol/GeoTolIds.h"
#include "dialogs/geotol/GeoTolSymbols.h"

// Each button's palette holds one picture per place of the code's list, in
// the code's order, the empty picture first.
TEST(GeoTolSymbolsTest, PalettesHoldThePicturesOfTheCodesPlaces) {
    const auto& buttons = geotol::SymbolButtons();
    // Must stop the test on failure, since the loop below indexes counts, which has exactly seven
    // entries. Four of them are material lists, as the fields hold one material for the frame and
    // one for each datum.
    ASSERT_EQ(7u, buttons.size());
    const size_t counts[] = {geotol::kCharacteristicCount, geotol::kPrefixCount, geotol::kModifierCount,
                             geotol::kMaterialCount, geotol::kMaterialCount, geotol::kMaterialCount,
                             geotol::kMaterialCount};
    for (size_t b = 0; b < buttons.size(); ++b) {
        ASSERT_EQ(counts[b], buttons[b].symbols.size()) << b;
        EXPECT_EQ(static_cast<unsigned>(IDB_SHAPE_NONE), buttons[b].symbols[0]) << b;
    }
    const auto& characteristic = geotol::CharacteristicButton().symbols;
    EXPECT_EQ(static_cast<unsigned>(IDB_SHAPE_CYLINDRICITY), characteristic[geotol::kCylindricity]);
    EXPECT_EQ(static_cast<unsigned>(IDB_SHAPE_POSITION), characteristic[geotol::kPosition]);
    EXPECT_EQ(static_cast<unsigned>(IDB_SHAPE_CIRCULAR_RUNOUT), characteristic[geotol::kCircularRunout]);
    EXPECT_EQ(static_cast<unsigned>(IDB_PREFIX_SPHERE), buttons[1].symbols[2]);
    EXPECT_EQ(static_cast<unsigned>(IDB_MODIFIER_RIGHT_TO_LEFT), buttons[2].symbols[3]);
    EXPECT_EQ(static_cast<unsigned>(IDB_MATERIAL_FREE_STATE), buttons[3].symbols[6]);
}
