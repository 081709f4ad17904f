#include "decorate/decorate_fixture.h"

namespace saporia {
namespace {

using testing::ElementsAre;

constexpr int kBlank = 9;

class CakeTest : public DecorateTest {
 protected:
  void pressCategory(int category) { touch("panelMain_mc.items_mc.item" + std::to_string(category)); }
  void openCategory(int category) {
    const Point button = centreOf("panelMain_mc.items_mc.item" + std::to_string(category));
    if (!kStageBox.contains(button)) {
      touch(button.y > 0 ? "panelMain_mc.up_mc" : "panelMain_mc.down_mc");
      tick(2 * kSlide);
    }
    pressCategory(category);
    tick(2 * kSlide);
  }
  // Choice 5 is free in all categories but the first.
  void place(int choice = 5) { drag("panelChange_mc.mc" + std::to_string(choice), part("cake").position()); }
  std::vector<int> covered() {
    std::vector<int> choices;
    for (int choice = 1; choice <= 8; ++choice) {
      if (part("panelChange_mc.mcAd" + std::to_string(choice)).visible) choices.push_back(choice);
    }
    return choices;
  }
  void startEating(int recipe) {
    open(recipe);
    openCategory(2);
    place();
    tick(kSlide);
    touch("done_bt");
    tick(19);
  }
  void eat(int bites) {
    for (int bite = 0; bite < bites; ++bite) touch("cake.vv");
  }
};

TEST_F(CakeTest, TheTogglesShrinkOnlyWhileTheMoreGamesButtonShowsBetweenThem) {
  const auto box = [this](const char* name) { return shell->rootClip(name).bounds(); };
  for (int recipe = 1; recipe <= kRecipeCount; ++recipe) {
    open(recipe);
    EXPECT_GE(box("sound_mc").width, 80) << recipe;
    shell->rootClip("more_btn").visible = true;
    tick(1);
    for (const char* toggle : {"sound_mc", "mute_mc"}) {
      EXPECT_TRUE(box(toggle).intersected(box("more_btn")).empty()) << recipe << toggle;
    }
  }
}

TEST_F(CakeTest, RoutesEachCategoryToItsOwnLayers) {
  struct Case {
    int recipe, category;
    std::vector<std::string> layers;
  };
  for (const auto& [recipe, category, layers] : std::vector<Case>{
           {1, 7, {"item7"}},
           {1, 8, {"cake.vv.item8"}},
           {1, 9, {"item9"}},
           {2, 3, {"cake.vv.s1.item3", "cake.vv.s2.item3", "cake.vv.s3.item3"}},
           {2, 5, {"item5"}},
           {7, 3, {"cake.vv.item3", "cake.vv.item9", "cake.vv.item12"}},
           {8, 7, {"cake"}},
           {11, 7, {"cake.item7"}},
           {13, 5, {"cake.item5", "cake.item9"}},
       }) {
    SCOPED_TRACE(layers.front());
    open(recipe);
    openCategory(category);
    for (const std::string& layer : layers) EXPECT_EQ(frameOf(layer), kBlank);
    place();
    for (const std::string& layer : layers) EXPECT_EQ(frameOf(layer), 5);
  }
}

TEST_F(CakeTest, TheDishWaitsOnThePlateThatItsRecipeServedItOn) {
  // The tints of the plates on the table, before any is chosen; the choice panels are left out.
  const auto plates = [this] {
    std::vector<std::optional<Colour>> tints;
    std::function<void(const Node&)> visit = [&](const Node& node) {
      if (!node.visible || node.name().starts_with("panel")) return;
      for (const Mark& mark : node.drawing()) {
        const auto* sprite = std::get_if<Sprite>(&mark.what);
        if (sprite && sprite->prop->name == "plate") tints.push_back(sprite->tint);
      }
      for (const auto& child : node.children()) visit(*child);
    };
    visit(*shell->bgClip());
    return tints;
  };
  open(3);  // names no plate: the plain one
  EXPECT_THAT(plates(), ElementsAre(Colour{0xE4E0D8}));
  open(1);  // the blue plate that its last cooking level stacks the burger on
  EXPECT_THAT(plates(), ElementsAre(std::nullopt));
}

TEST_F(CakeTest, ASauceLeavesTheBottleItCameFromOnItsButton) {
  const auto sources = [](const Drawing& drawing) {
    return std::ranges::count_if(drawing, [](const Mark& mark) {
      const Sprite* sprite = std::get_if<Sprite>(&mark.what);
      return sprite && (sprite->prop->layers & sprite->layers & kSourceLayer) != 0;
    });
  };
  open(19);
  openCategory(2);  // sauces, whose fifth is mustard from its squeeze bottle
  EXPECT_GT(sources(part("panelChange_mc.mc5").drawing()), 0);
  place();
  ASSERT_EQ(frameOf("cake.vv.item2"), 5);
  EXPECT_GT(boundsOf(part("cake.vv.item2").drawing()).width, 0);
  EXPECT_EQ(sources(part("cake.vv.item2").drawing()), 0);
}

TEST_F(CakeTest, AMissChangesNothingButBringsTheDoneButton) {
  open(14);
  openCategory(2);
  drag("panelChange_mc.mc5", {100, 100});
  tick(kSlide);
  EXPECT_EQ(frameOf("cake.vv.item2"), kBlank);
  EXPECT_TRUE(part("dragCont_mc").children().empty());
  EXPECT_EQ(part("done_bt").y, 702);
}

TEST_F(CakeTest, CategoriesWaitForASlideButSurviveOneThatIsCutShort) {
  open(11);
  pressCategory(1);
  tick(10);
  pressCategory(2);
  EXPECT_EQ(frameOf("panelChange_mc"), 1);
  touch("panelChange_mc.close_mc");
  tick(kSlide);
  EXPECT_EQ(part("panelChange_mc").x, -364);
  openCategory(3);
  EXPECT_EQ(frameOf("panelChange_mc"), 3);
  EXPECT_EQ(part("panelChange_mc").x, -4);
}

TEST_F(CakeTest, NoCategoryBringsThePanelBackAfterDone) {
  open(11);
  openCategory(2);
  place();
  tick(kSlide);
  touch("done_bt");
  openCategory(3);
  EXPECT_EQ(part("panelChange_mc").x, -364);
}

TEST_F(CakeTest, DuringASwitchPressesBelongToTheCategoryShown) {
  adverts.supported = adverts.rewarded = true;
  open(11);
  openCategory(2);
  pressCategory(3);
  touch("panelChange_mc.mcAd2");
  stage.press(centreOf("panelChange_mc.mc5"));
  tick(2 * kSlide);
  stage.move(part("cake").position());
  stage.release();
  adverts.rewardedClosed.emit();
  EXPECT_EQ(frameOf("cake.vv.item2"), 5);
  EXPECT_EQ(frameOf("cake.vv.item3"), kBlank);
  EXPECT_TRUE(shell->finale().unlocked(11, 2));
  EXPECT_THAT(covered(), ElementsAre(2, 4, 7, 8));
}

TEST_F(CakeTest, OnlyARewardUnlocksAndOnlyItsCategory) {
  open(1);
  openCategory(9);
  touch("panelChange_mc.mcAd1");
  EXPECT_EQ(adverts.rewardRequests, 0);

  adverts.supported = true;
  adverts.rewardLoaded = false;
  touch("panelChange_mc.mcAd1");
  EXPECT_FALSE(playing().empty());

  adverts.rewardLoaded = true;
  touch("panelChange_mc.mcAd1");
  EXPECT_TRUE(playing().empty());
  leaveAndReturn();  // puts up no resume dialog, which would take the next press
  adverts.rewardedClosed.emit();
  EXPECT_FALSE(playing().empty());
  EXPECT_THAT(covered(), ElementsAre(1, 4, 6, 8));

  touch("panelChange_mc.mcAd1");
  EXPECT_EQ(adverts.rewardRequests, 3);
  adverts.rewarded = true;
  adverts.rewardedClosed.emit();
  place(1);
  EXPECT_EQ(frameOf("item9"), 1);

  open(1);
  openCategory(9);
  EXPECT_THAT(covered(), ElementsAre());
  openCategory(8);
  EXPECT_THAT(covered(), ElementsAre(1, 3, 6, 7));
}

TEST_F(CakeTest, BitesHoleTheFoodAloneAndEatingAgainMakesItWhole) {
  startEating(1);
  eat(3);
  EXPECT_EQ(part("cake.vv").alpha, 1);
  EXPECT_EQ(frameOf("eat_loader"), 4);
  eat(2);
  EXPECT_THAT(sounds(), ElementsAre("eat1", "eat2", "eat3", "eat3"));
  EXPECT_EQ(part("cake.vv").alpha, 0);
  ASSERT_EQ(part("cake.mc").effects.holes.size(), 4U);
  EXPECT_EQ(part("cake.mc").toStage(part("cake.mc").effects.holes[0].centre), centreOf("cake.vv"));
  EXPECT_TRUE(part("item7").effects.holes.empty());
  for (const char* plate : {"cake.vessel", "cake.rim"}) EXPECT_TRUE(part(plate).effects.holes.empty()) << plate;
  const std::vector<Hole>& holes = part("cake.mc").effects.holes;
  EXPECT_TRUE(std::ranges::all_of(holes, [](const Hole& hole) { return hole.radius == 40; }));
  EXPECT_FALSE(std::ranges::all_of(holes, [&](const Hole& hole) { return hole.look == holes[0].look; }));

  tick(50);
  EXPECT_TRUE(part("eat_cont").children().empty());
  touch("eat_mcc");
  tick(kSlide);
  EXPECT_TRUE(part("cake.mc").effects.holes.empty());
  EXPECT_EQ(part("cake.vv").alpha, 1);
  EXPECT_EQ(frameOf("eat_loader"), 1);
  eat(1);
  EXPECT_EQ(sounds().back(), "eat1");
}

TEST_F(CakeTest, TheNestedEatingHintTapsOnUntilTheDishIsMarkedDone) {
  for (const int recipe : {1, 2, 3, 4, 5}) {
    startEating(recipe);
    eat(4);
    tick(50);
    const Clip& hand = shell->bgClip()->clip("hint_ani.tray6_mc.icecone.bh.cone1");
    ASSERT_TRUE(part("eat_mcc").showing() && part("finish_btn").showing()) << "recipe " << recipe;
    EXPECT_TRUE(part("hint_ani").showing()) << "recipe " << recipe;
    EXPECT_TRUE(hand.playing() && hand.frame() > 1) << "recipe " << recipe;
    touch("finish_btn");
    tick(14);
    EXPECT_TRUE(part("hint_ani").showing()) << "recipe " << recipe;
    tick(2);
    EXPECT_FALSE(part("hint_ani").showing()) << "recipe " << recipe;
  }
}

TEST_F(CakeTest, TheFirstOfEatAgainAndFinishDisarmsBoth) {
  for (const bool finishFirst : {false, true}) {
    startEating(11);
    eat(3);
    tick(50);
    touch(finishFirst ? "finish_btn" : "eat_mcc");
    touch(finishFirst ? "eat_mcc" : "finish_btn");
    tick(50);
    EXPECT_EQ(part("eat_loader").visible, !finishFirst);
    EXPECT_EQ(clip("select_mc").y == 383, finishFirst);
  }
}

TEST_F(CakeTest, TheFinaleShowsTheMarkThenTheEndButtons) {
  startEating(3);
  const double plateFromFood = centreOf("item7").x - part("cake").x;
  eat(4);
  tick(50);
  touch("finish_btn");
  tick(46);
  EXPECT_FALSE(clip("select_mc.mode3").effects.halos.empty());
  tapOn("select_mc.mode5");
  tick(148);
  EXPECT_EQ(part("again_btn").x, 1500);
  tick(33);
  EXPECT_EQ(part("again_btn").x, 1036);
  EXPECT_EQ(part("cake").x, 604);
  EXPECT_EQ(part("item7").x, 407);
  EXPECT_DOUBLE_EQ(centreOf("item7").x - part("cake").x, plateFromFood);
  EXPECT_DOUBLE_EQ(part("cake.vv").scaleX, 1.02);
  EXPECT_FALSE(adverts.bannerShown);
  touch("more_btn");
  EXPECT_EQ(crossPromotion.lists, 1);
  touch("again_btn");
  EXPECT_EQ(screen(), "startpage");
}

TEST_F(CakeTest, RefusesAFaultyCategoryByItsLine) {
  launch();
  for (const std::string category : {"{kind: gravel}", "{kind: dips, at: ceiling}", "{kind: dips, target: nowhere}",
                                     "{kind: dips, at: top, layers: [item1, item9]}"}) {
    const Value file =
        Value::parse("kind: decorate\nprefix: test\ntint: '#7fc4d8'\ncategories:\n  - " + category, "level.yaml");
    EXPECT_THAT(
        [&] {
          saporia::makeLevel({stage, *shell, assets, assets.recipe(1), file});
        },
        testing::ThrowsMessage<ContentError>(testing::HasSubstr("level.yaml:5")));
  }
}

}  // namespace
}  // namespace saporia
