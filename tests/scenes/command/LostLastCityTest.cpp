// A player country that lost its only city: after the month end the policy and
// personnel menus open nothing, and nothing crashes.
#include <gtest/gtest.h>

#include "app/MonthEnd.h"
#include "scenes/field/FieldScene.h"
#include "tests/scenes/command/UiHarness.h"

using namespace ui;

namespace {

TEST(UiLostLastCity, MenusOpenNothingAfterTheMonthEnd) {
    Harness h;
    h.CityById(2).SetOwner(2);
    h.PlayerTurn();
    ASSERT_EQ(h.Scene().GetOwnCityCount(), 1);
    // Everyone is out on a sortie when ルーミル is taken.
    for (const char* n : {"アシュトン", "クリフ", "クロード"}) {
        Character& c = *h.Find(n);
        c.SetPosition(300, 1500);
        c.SetSortie();
        c.SetMoving();
    }
    h.CityById(1).SetOwner(2);
    FieldScene field;
    MonthEnd(h.Scene(), field, h.characters, h.countries, h.cities).Run(h.Hwnd());
    h.Scene().SetActingCountryId(1);  // the player's turn comes
    h.Scene().SetPlayerTurn(1);
    plat::headless::ClearLog();
    EXPECT_EQ(h.Scene().GetOwnCityCount(), 0);

    h.ClickRow(0);
    ASSERT_EQ(h.Scene().GetMenuState(), MenuState::Policy);
    for (int row = 0; row < 8; ++row) {
        h.ClickRow(row);
        EXPECT_EQ(h.Scene().GetMenuState(), MenuState::Policy) << row;
    }
    h.RightClick(300, 300);
    h.ClickRow(1);
    for (int row = 0; row < 8; ++row) {
        h.ClickRow(row);
        EXPECT_EQ(h.Scene().GetMenuState(), MenuState::Personnel) << row;
    }
    h.RightClick(300, 300);
    EXPECT_EQ(h.Scene().GetMenuState(), MenuState::Main);
    EXPECT_EQ(Harness::LogLines("Paint").size(), 20u);  // every click painted the window
}

}  // namespace
