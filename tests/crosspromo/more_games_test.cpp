/*
 * Tests the screen that lists more games: the scrolling sums on their own, and the whole screen
 * against a local server with its cache of files. A fetched list is merged into the cached one,
 * and the screen is built from that, so many tests change the answer or the files and then look at
 * the rows that show. Scrolling is driven by presses and moves on the stage, with ticks in
 * between, because the list moves on ticks.
 */
#include "crosspromo/promo_fixture.h"
#include "platform/prefixed_text.h"

namespace saporia {
namespace {

using testing::AnyOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class MoreGamesTest : public PromoTest {
 protected:
  static constexpr const char* kCache = "documents/halvery/moreApps/";

  // The answer has to be set first, since connecting fetches it and the screen shows what was
  // fetched.
  void open(int games) {
    answerWith(authentication(games));
    connect();
    promo().showMoreGamesApp();
  }
  // Time has to pass before the new work is run, and the last two exchanges let the answer arrive
  // and be merged.
  void reauthenticate(const Json& answer) {
    answerWith(answer);
    exchange(180);
    promo().hndNewWork();
    exchange(2);
  }
  // The whole distance is covered in a single tick, which leaves the list with speed at the
  // release. The 90 ticks let it run out.
  void fling(double from, double to) {
    stage().press({600, from});
    stage().move({600, to});
    tick();
    stage().release();
    tick(90);
  }
  std::optional<std::string> cachedKeys() { return readPrefixedText(files(), kCache + std::string("list_ownkey.jsn")); }
};

TEST(GameInfo, DatesAreComparedDigitByDigitAndKeysAreTwoIntegers) {
  // The comparison goes character by character, not by value: "9" beats "10" because 9 is more
  // than 1. Where one text begins with the other, the longer is newer, as "11" is than "1".
  EXPECT_TRUE(isNewVersion("10:00", "09:59") && isNewVersion("9", "10") && isNewVersion("11", "1"));
  // Characters that differ but are not digits do not make a date newer, and an empty one is not
  // newer either.
  EXPECT_FALSE(isNewVersion("10:00", "10-00") || isNewVersion("", "1") || isNewVersion("10", "9"));
  EXPECT_EQ(folderOfKey("12_-345"), "12/-345/");
  // A key becomes a path in the cache, so anything other than two integers gives an empty folder,
  // the dots included.
  for (const char* key : {"", "12", "_", "1_2_3", ".._..", "1_2/.."}) EXPECT_EQ(folderOfKey(key), "") << key;
}

TEST(ListScroll, StopsExactlyAtBothEndsAndShowsTheDownArrowUntilNearTheEnd) {
  // Dragged up by `distance` in one tick, from the start.
  const auto dragged = [](int rows, int distance) {
    ListScroll scroll;
    scroll.step(500, rows);
    scroll.press(500 + distance);
    scroll.step(500, rows);
    return scroll;
  };
  // Beyond 7 rows each one adds 128 to the 53 that 7 rows allow: 11 rows give 53 + 4 * 128 = 565.
  // Six rows fit, so the list does not move at all.
  const std::pair<int, int> kLongest[] = {{6, 0}, {7, 53}, {11, 565}, {12, 693}, {13, 821}, {25, 2357}};
  for (const auto& [rows, travel] : kLongest) {
    EXPECT_EQ(dragged(rows, 5000).travel(), travel) << rows;
    ListScroll back = dragged(rows, 5000);
    back.press(0);
    back.step(5000, rows);
    EXPECT_EQ(back.travel(), 0) << rows;
  }
  // The pairs sit on either side of the switch. Ten rows can travel 53 + 3 * 128 = 437, and the
  // arrow goes at 359, which is 78 before the end. Eight rows do not show it even at the start.
  const std::tuple<int, int, bool> kDownArrows[] = {{8, 0, false},    {9, 230, true},   {9, 231, false},
                                                    {10, 358, true},  {10, 359, false}, {11, 485, true},
                                                    {11, 486, false}, {12, 613, true},  {12, 614, false}};
  for (const auto& [rows, travel, shown] : kDownArrows) {
    EXPECT_EQ(dragged(rows, travel).showsDownArrow(rows), shown) << rows << " rows, " << travel;
  }
}

TEST_F(MoreGamesTest, TheListOpensFromItsCacheAfterARestartAndSkipsWhatIsDamaged) {
  open(3);
  EXPECT_TRUE(showing("moreGames.list.button0.loadingCircle"));
  exchange(70);
  EXPECT_FALSE(showing("moreGames.list.button0.loadingCircle"));

  // With the server failing, the rows after the restart can come from nowhere but the cache.
  server.serve("/index.php", {.status = 500});
  // The description of game 2 is cut off in the middle, which drops the whole row.
  writePrefixedText(files(), kCache + std::string("5/2/info.jsn"), "{\"campaign_id\":");
  // A broken icon costs less: game 3 keeps its row and shows the loading circle until the icon has
  // been fetched again.
  files().write(kCache + std::string("5/3/ico.ibm"), "no picture");
  connect();
  promo().showMoreGamesApp();
  EXPECT_EQ(listed(), (Names{"Game 1", "Game 3"}));
  EXPECT_FALSE(showing("moreGames.list.button0.loadingCircle"));
  EXPECT_TRUE(showing("moreGames.list.button1.loadingCircle"));
  exchange(35);
  EXPECT_FALSE(showing("moreGames.list.button1.loadingCircle"));
}

TEST_F(MoreGamesTest, AMergeKeepsPlacesAndTakesOnlyEntriesWithANewIconOrBadge) {
  open(3);
  Json answer = authentication(4);
  Json& games = answer["moreapps"]["games"];  // `total` will be one too many
  games[0]["title"] = "Only renamed";
  games[1].update({{"title", "Now featured"}, {"featured", 1}});
  // The answer is in another order and leaves game 3 out. On the open screen the known games keep
  // their places, game 3 included, and game 4 joins at the end.
  games = Json::array({games[3], games[1], games[0]});
  reauthenticate(answer);
  EXPECT_EQ(listed(), (Names{"Game 1", "Now featured", "Game 3", "Game 4"}));
  // The stored keys, by contrast, follow the answer in both order and content, so game 3 is gone
  // from them.
  EXPECT_EQ(cachedKeys(), "5_4,5_2,5_1");

  reauthenticate(authentication(0));
  promo().showMoreGamesApp();
  EXPECT_FALSE(showing("moreGames"));
  EXPECT_EQ(cachedKeys(), "");
  // With no games there is nothing to open, yet the dismissal is still reported, so whoever waits
  // for it can go on.
  EXPECT_EQ(events, Names{"moreAppsDismissed"});
}

TEST_F(MoreGamesTest, AnIconThatFailsIsTriedEverLater) {
  Json answer = authentication(1);
  answer["moreapps"]["games"][0]["icon_url"] = server.address() + "/gone";
  answerWith(answer);
  connect();
  // Three requests fit into these 125 exchanges because the wait grows. At a steady 30 there would
  // be a fourth.
  exchange(30 + 30 + 60 + 5);
  EXPECT_EQ(server.requests("/gone").size(), 3);
}

TEST_F(MoreGamesTest, ScrollingStopsAtBothEndsWithNoBlankRowsAndIsNoClick) {
  for (const int games : {6, 7, 12, 25}) {
    SCOPED_TRACE(games);
    open(games);
    fling(700, 100);
    EXPECT_EQ(listed().back(), "Game " + std::to_string(games));
    // At most seven rows exist at a time, however long the list is.
    EXPECT_EQ(listed().size(), std::min(games, 7));
    EXPECT_FALSE(showing("moreGames.btnDown"));
    EXPECT_EQ(showing("moreGames.btnUp"), games > 8);
    fling(110, 700);
    // Back at the top the list must stand exactly at its starting height, 92.8.
    EXPECT_DOUBLE_EQ(node("moreGames.list").y, 116 * 0.8);
    fling(150, 155);
    // Neither the long drags nor the last one of 5 pixels may count as a click on a row or close
    // the screen.
    EXPECT_EQ(events, Names{});
  }
}

TEST_F(MoreGamesTest, EveryRowInSightShowsTheNextGameAllAlongALongList) {
  open(25);
  const auto inOrder = [this] {
    const Names rows = listed();
    ASSERT_GE(rows.size(), 6);
    // Cuts off "Game " and takes the first number as the base, so the check holds at any scroll
    // position.
    const int first = std::stoi(rows.front().substr(5));
    for (std::size_t row = 0; row < rows.size(); ++row) EXPECT_EQ(rows[row], "Game " + std::to_string(first + row));
  };
  for (int drag = 0; drag < 4; ++drag) {
    stage().press({600, 700});
    // Small steps with a check after each tick catch a row that is blank or wrong just while rows
    // are being reused.
    for (int y = 687; y > 100; y -= 13) {
      stage().move({600, static_cast<double>(y)});
      tick();
      inOrder();
    }
    stage().release();
    // The comma runs the check after each single tick of the coasting, not once at its end.
    for (int coast = 0; coast < 40; ++coast) tick(), inOrder();
  }
  EXPECT_EQ(listed().back(), "Game 25");
}

TEST_F(MoreGamesTest, AHeldArrowScrollsAndTheBackKeyOnlyClosesTheScreenWhichKeepsItsPlace) {
  open(25);
  int keysSeenByTheShell = 0;
  stage().keyDown.connect(run->game, "count", [&](KeyEvent&) { ++keysSeenByTheShell; });
  stage().press(node("moreGames.btnDown").bounds().centre());
  tick(12);
  // The key arrives while the arrow is still held. It closes the screen and must not reach the
  // game, whereas the second one, with the screen gone, does.
  stage().key(Key::Back);
  stage().release();
  EXPECT_EQ(keysSeenByTheShell, 0);
  stage().key(Key::Back);
  EXPECT_EQ(keysSeenByTheShell, 1);

  promo().showMoreGamesApp();
  tick(5);
  // The list reopens where the arrow had brought it and not at the top.
  EXPECT_EQ(listed().front(), "Game 4");
}

TEST_F(MoreGamesTest, ItsLabelsComeFromTheClientsOwnTablesInTheLanguageStoredWhenItOpens) {
  open(1);
  EXPECT_THAT(logged, HasSubstr("[LocalizationKel v1.73]"));
  const auto title = [this] { return node<TextField>("moreGames.mcHead.txt").text(); };
  EXPECT_EQ(title(), "MORE GAMES");

  for (const LocLanguage& language : kLanguages) {
    SCOPED_TRACE(language.iconLabel);
    // A change of language does not touch the open screen, so it is closed and opened again before
    // the labels are read.
    run->loc.pick(language);  // as the game's chooser does
    tap("moreGames.mcHead.btnClose");
    promo().showMoreGamesApp();
    for (const char* field :
         {"moreGames.mcHead.txt", "moreGames.list.button0.featured.txt", "moreGames.list.button0.btnInstall.txt"}) {
      // Neither a label with "!!!" in it nor an empty one passes, and this is asked for each
      // language that the game offers.
      EXPECT_THAT(node<TextField>(field).text(), Not(AnyOf(HasSubstr("!!!"), IsEmpty())));
    }
  }
  for (const auto& [label, shown] : {std::pair{"es_ar", "MÁS JUEGOS"}, {"ar", "المزيد من الألعاب"}}) {
    run->loc.pick(languageFor("ar", label));  // two that share the code "AR"
    tap("moreGames.mcHead.btnClose");
    promo().showMoreGamesApp();
    EXPECT_THAT(title(), testing::StartsWith(shown));  // a trailing blank is the table's own business
  }
}

}  // namespace
}  // namespace saporia
