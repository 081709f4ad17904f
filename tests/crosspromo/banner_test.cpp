/*
 * Tests the house banner against a local promo server, from the answer that it sends to the
 * titles, places and reports that follow. A list has to be fetched before a banner can show it, so
 * the tests connect, or let new work run, before they show one.
 */
#include "crosspromo/promo_fixture.h"

namespace saporia {
namespace {

class BannerTest : public PromoTest {
 protected:
  std::string title() { return node<TextField>(kCarousel + std::string("title.txt")).text(); }
  void press(const char* button) { tap(kCarousel + std::string(button)); }
};

TEST_F(BannerTest, TheCarouselMovesOnByItselfUnlessHeldAndReportsEachGameOnce) {
  answerWith(authentication(4));
  connect();
  showBanner();
  tick(150);
  EXPECT_EQ(title(), "GAME 2");
  stage().setActive(false);
  // Far longer than a game stays up, but the stage is inactive, so the carousel must not move on.
  tick(400);
  stage().setActive(true);
  press("btnLeft");
  // The first press leads back from game 2 to 1, the second round the end to 4.
  press("btnLeft");
  // After a press the game is held for longer than the 150 ticks that sufficed before: it is still
  // there after 280 and gone after 310.
  tick(280);
  EXPECT_EQ(title(), "GAME 4");
  EXPECT_TRUE(node(kCarousel + std::string("icoCont.holder")).children().empty());
  tick(30);
  EXPECT_EQ(title(), "GAME 1");
  // Games 1, 2 and 4 were shown. Game 1 came up more than once but is reported once.
  EXPECT_EQ(sent("sendData/impression").size(), 3);
}

TEST_F(BannerTest, EachBannerTakesTheListThatWaitsAndNoneComesUpWithoutOne) {
  connect();
  showBanner();
  EXPECT_EQ(title(), "SUNDAE SKIES");
  tick(180);
  promo().hndNewWork();  // its list replaces the waiting one
  exchange(14);          // its pictures come one a tick, after any of the carousel's that are still on their way
  // From here on the server has no list to give, so the waiting one is the last.
  answerWith(Json::object());
  showBanner();
  EXPECT_EQ(title(), "TEAPOT TALES");
  press("icoCont");
  EXPECT_EQ(device().links().opened, Names{server.address() + "/store/107"});

  showBanner();
  EXPECT_FALSE(showing("root.houseBanner"));
}

TEST_F(BannerTest, VersionAndAlignmentPlaceTheBanner) {
  Json answer = authentication(3);
  answer["banner_align"] = 1;
  answerWith(answer);
  connect();
  showBanner({0, 0, 300, 780});
  // The carousel is centred on 300 / 2 = 150, and its 240 units are scaled by 264 / 290 to about
  // 218.5, which puts it at about 561.5.
  EXPECT_EQ(node("root.houseBanner.carousel").position(), (Point{150, 780 - 240 * (264.0 / 290)}));

  answer["banner_version"] = 1;
  answerWith(answer);
  connect();
  showBanner({0, 0, 300, 780});
  // The icons are centred, as (300 - 242) / 2 = 29, and follow each other every 246: 32, 278 and
  // 524.
  EXPECT_EQ(node("root.houseBanner.icon0").bounds(), (Rect{29, 32, 242, 242}));
  EXPECT_EQ(node("root.houseBanner.icon2").bounds(), (Rect{29, 524, 242, 242}));
}

TEST_F(BannerTest, APlacedClipThatLeavesBeforeTheCheckUsesUpNoList) {
  connect();
  // The clip is taken away after 2 ticks, before the banner has come, and then left for 6, by
  // which time it shows. The single view reported at the end belongs to the second round.
  for (const int ticks : {2, 6}) {
    Clip& place = run->game.make<Clip>("place");
    place.box = {0, 0, 300, 200};
    promo().makeKelvora(place);
    tick(ticks);
    EXPECT_EQ(showing("root.place.houseBanner"), ticks == 6);
    place.remove();
    tick(6);
  }
  EXPECT_EQ(sent("campaign/view").size(), 1);
}

}  // namespace
}  // namespace saporia
