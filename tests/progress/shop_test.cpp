/*
 * Taps the shop's buttons and checks the player's counts, the stored values and the texts on
 * screen. Purchases go through one CoinShop built on the match, while bought packs are delivered
 * by id straight to the menu or the match, without the shop. Steps within a test build on each
 * other, since coins and counts carry over from one purchase to the next. The last test handles
 * only the scale of pressed buttons.
 */
#include "progress/coin_shop.h"
#include "progress/goods.h"
#include "progress/press_feedback.h"
#include "venue_fixture.h"

namespace pelvaro {
namespace {

class Shop : public VenueTest {
protected:
    void buy(std::string_view button) { shop.tap(*world().find(button)); }
    bool isOffered(std::string_view button) { return world().find(button)->collider().enabled; }

    CoinShop shop{match()};
};

TEST_F(Shop, SellsWhatThePlayerCanPayForAndOtherwiseShowsTheCoinPage) {
    // The turbo takes 40 of the 45 coins. The 5 left cannot pay for a stop, so the taps below
    // bring the coin page instead.
    player.coins = 45;
    buy("buy turbo");
    EXPECT_EQ(preferences.getInt("coins"), 5);
    EXPECT_EQ(preferences.getInt("speedUps"), 1);
    EXPECT_EQ(text("2xTekst"), "1");
    EXPECT_EQ(text("coinsText4"), "5");

    for (int i = 0; i < 2; ++i) buy("buy stop");
    EXPECT_FALSE(shop.tapBack()) << "not while the curtain moves";
    stepSeconds(1);
    EXPECT_EQ(player.stops, 0);
    EXPECT_TRUE(isOffered("buy coins3"));
    EXPECT_FALSE(isOffered("buy energy"));

    // From the coin page a tap back answers false and returns to the goods; from the goods it
    // answers true.
    EXPECT_FALSE(shop.tapBack());
    stepSeconds(1);
    EXPECT_TRUE(isOffered("buy stop"));
    EXPECT_TRUE(shop.tapBack());
}

TEST_F(Shop, ItsButtonsShowWhatThePlayerOwns) {
    const auto countOn = [&](std::string_view button) { return world().find(button)->textInChildren().text; };
    player.coins = 50;
    player.stops = 3;
    player.shortcuts = 7;
    shop.bringIn();
    EXPECT_EQ(countOn("buy stop"), "3");
    buy("buy shortcut");
    EXPECT_EQ(countOn("buy shortcut"), "8");
}

TEST_F(Shop, EnergyIsFilledAsFarAsTheCoinsPay) {
    struct Case {
        int energy, coins, energyAfter, coinsAfter;
    };
    // A unit costs two coins: 20 energy with 30 coins gains 5 for 10, and 7 coins buy 3 units with
    // 1 left over. Full energy costs nothing, and a single coin buys nothing and sets noSaloni.
    for (const Case& each : {Case{20, 30, 25, 20}, {0, 7, 3, 1}, {25, 30, 25, 30}, {24, 1, 24, 1}}) {
        player.energy = each.energy;
        player.coins = each.coins;
        buy("buy energy");
        EXPECT_EQ(player.energy, each.energyAfter);
        EXPECT_EQ(player.coins, each.coinsAfter);
        EXPECT_EQ(shop.noSaloni, each.coins == 1);
    }
}

TEST_F(Shop, GoodsAreDeliveredByTheirId) {
    EXPECT_EQ(deliverGoods(menu(), "gold"), nullptr);
    EXPECT_EQ(deliverGoods(menu(), packOfButton("")), nullptr);
    deliverGoods(menu(), "mega");
    EXPECT_EQ(text("coinsText2"), "2200");

    for (const char* button : {"Inapp paket veci", "Inapp paket manji", "Inapp paket manji2"}) {
        deliverGoods(menu(), packOfButton(button));
    }
    // These are totals after all three packs, not the contents of one.
    const std::map<std::string, int> counts{{"shortcuts", 17},      {"slowDowns", 15}, {"stops", 15},
                                            {"removeQuestion", 12}, {"speedUps", 12},  {"tokens", 22}};
    for (const auto& [key, count] : counts) EXPECT_EQ(preferences.getInt(key), count) << key;
    EXPECT_TRUE(world().tryFind("Dugme stop"));
    EXPECT_FALSE(world().tryFind("Dugme speed"));
    EXPECT_EQ(world().find("Kupljen paket 1")->child("taken/amount")->text().text, "+5");

    player.energy = 3;
    deliverGoods(match(), packOfButton("Inapp Energija"));
    EXPECT_EQ(preferences.getInt("unlimitedEnergy"), 1);
    EXPECT_EQ(preferences.getInt("energy"), 25);

    deliverGoods(menu(), "Removeads");
    EXPECT_TRUE(player.removeAdds);
    EXPECT_EQ(saveFile.savedInt("removeAdds"), 1) << "saved at once";
}

TEST_F(Shop, AButtonNeverKeepsAScaleThatIsNotItsOwn) {
    PressFeedback feedback(PressFeedback::kMenuStyle);
    Object& first = *world().find("buy stop");
    Object& second = *world().find("buy slow");
    // A press shrinks a button to 0.8 of its own scale, here from 2 to 1.6. Pressing another
    // button first gives the earlier one its scale back, though no release came between.
    first.setLocalScale(Vec3(2));
    feedback.press(first);
    EXPECT_EQ(first.localScale(), Vec3(1.6F));
    feedback.press(second);
    EXPECT_EQ(first.localScale(), Vec3(2));

    // The scale is changed while the button is held, so release must leave the new 3 and not bring
    // back the one from before the press.
    second.setLocalScale(Vec3(3));
    feedback.release();
    EXPECT_EQ(second.localScale(), Vec3(3));
}

}  // namespace
}  // namespace pelvaro
