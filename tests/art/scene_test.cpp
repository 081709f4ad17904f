/*
 * Builds scenes from short YAML texts and judges them by the marks they draw, so the path from
 * text through clip to drawing is covered in one go. The fixture holds the real pantry, which
 * supplies props and ingredients, and the tests pick sprites out of a drawing by the names of
 * their props. Clips with beats are moved to a frame before they are looked at, since their
 * picture follows from the frame. One test applies beats straight to a station's state, without a
 * clip.
 */
#include "art/scene.h"

#include <gmock/gmock.h>

#include <cmath>

#include "art/beat.h"
#include "content/asset_directory.h"
#include "support/stage_fixture.h"

namespace saporia {
namespace {

class SceneTest : public StageTest {
 protected:
  // The text is parsed under the name level.yaml, which the complaints about mistakes then carry.
  // The clip is added under the root and handed back by reference, so it stays usable for the rest
  // of the test.
  Clip& build(const std::string& yaml) {
    return SceneBuilder(pantry).add(root, "it", Value::parse(yaml, "level.yaml"));
  }

  static int count(const Clip& clip, const std::string& prop) {
    return static_cast<int>(std::ranges::count_if(clip.drawing(), [&prop](const Mark& mark) {
      const auto* sprite = std::get_if<Sprite>(&mark.what);
      return sprite && sprite->prop->name == prop;
    }));
  }

  Pantry pantry{findAssetDirectory()};
};

// Each `to` is the frame on which a beat ends, and the next beat takes over from there: the carrot
// goes in between frames 20 and 40, the egg between 40 and 60.
constexpr const char* kBowl = R"(
vessel: mixing-bowl
beats:
  - {to: 20, pour: milk, amount: 0.4}
  - {to: 40, pour: carrot}
  - {to: 60, crack: egg}
  - {to: 90, mix: whisk}
  - {to: 100, lift: all, with: ladle}
)";

TEST_F(SceneTest, ABowlFillsBeatByBeatAndKeepsWhatWentInUntilItIsBlended) {
  Clip& bowl = build(kBowl);
  const Rect box = bowl.bounds();
  struct Moment {
    int frame;
    const char* prop;
    bool seen;
  };
  // Frames at the end of a beat show its result. On frame 20 the carton has gone and the milk's
  // pool is there, but no carrot yet. On 90 the whisk has blended the egg away while the carrot
  // bits remain, and on 100 the ladle has emptied the bowl.
  for (const auto& [frame, prop, seen] : std::initializer_list<Moment>{{1, "pool", false},
                                                                       {10, "carton", true},
                                                                       {20, "carton", false},
                                                                       {20, "pool", true},
                                                                       {20, "carrot-bit", false},
                                                                       {40, "carrot-bit", true},
                                                                       {60, "egg-raw", true},
                                                                       {60, "carrot-bit", true},
                                                                       {75, "whisk", true},
                                                                       {90, "egg-raw", false},
                                                                       {90, "carrot-bit", true},
                                                                       {100, "pool", false}}) {
    bowl.gotoAndStop(frame);
    EXPECT_EQ(count(bowl, prop) > 0, seen) << prop << " on frame " << frame;
    // Cartons and whisks come and go around the bowl, yet the bounds must stay those of the
    // untouched clip, as drops are aimed at them.
    EXPECT_EQ(bowl.bounds(), box) << "the drop target changed on frame " << frame;
  }
}

TEST_F(SceneTest, ABowlOfBitsShowsAFewLargeOnesAndAHeapOfGrainsDoesNot) {
  // The hypotenuse of a and b is the length that the transform gives to a unit step along x, so it
  // yields the scale even of a bit that is turned. A bit counts as large above 1.2.
  const auto large = [](const Clip& clip, const std::string& prop) {
    return std::ranges::count_if(clip.drawing(), [&prop](const Mark& mark) {
      const auto* sprite = std::get_if<Sprite>(&mark.what);
      return sprite && sprite->prop->name == prop && std::hypot(mark.transform.a, mark.transform.b) > 1.2;
    });
  };
  EXPECT_EQ(large(build("picture: carrot.container"), "carrot-bit"), 3);
  EXPECT_EQ(large(build("picture: {prop: small-plate, holds: [bean-broth, kidney-beans]}"), "kidney-beans-bit"), 3);
  EXPECT_EQ(large(build("picture: rice.container"), "rice-bit"), 0);
  // and no larger than a bit drawn on its own, so that they keep the size they were cut to
  for (const Mark& mark : build("picture: {prop: steel-bowl, holds: carrot}").drawing()) {
    const auto* sprite = std::get_if<Sprite>(&mark.what);
    if (sprite && sprite->prop->name == "carrot-bit") {
      const Rect& own = sprite->prop->box;
      // Scale times the longer side is the size on the stage: a bit 25 long may be enlarged 1.64
      // times at most to stay within 41.
      EXPECT_LE(std::hypot(mark.transform.a, mark.transform.b) * std::max(own.width, own.height), 41);
    }
  }
  // The same carrot poured in by a beat makes a heap of more than three bits with no large ones
  // among them, unlike the still picture.
  Clip& station = build("{vessel: prep-bowl, beats: [{to: 20, pour: carrot}]}");
  station.gotoAndStop(20);
  EXPECT_GT(count(station, "carrot-bit"), 3);
  EXPECT_EQ(large(station, "carrot-bit"), 0);
}

TEST_F(SceneTest, AFullHeapOfBitsLiesOnABedUnlessItsFoodLiesLoose) {
  EXPECT_GT(count(build("picture: {prop: steel-bowl, holds: garlic}"), "pool"), 0);
  Clip& loose = build("picture: {prop: steel-bowl, holds: grated-carrot}");
  EXPECT_EQ(count(loose, "pool"), 0);
  EXPECT_GT(count(loose, "carrot-shred"), 3);

  // Here the bed has to go while the clip lives on: garlic on frame 10 has a pool, and the grated
  // carrot that it becomes by frame 20 has none.
  Clip& changed = build(R"(
    vessel: steel-bowl
    beats:
      - {to: 10, drop: garlic}
      - {to: 20, becomes: {garlic: grated-carrot}})");
  changed.gotoAndStop(10);
  EXPECT_GT(count(changed, "pool"), 0);
  changed.gotoAndStop(20);
  EXPECT_EQ(count(changed, "pool"), 0) << "a food that becomes another lies as the other does";
}

// Compares two ways to frame 75: 74 ticks of play from frame 1, and a jump back from frame 100.
// Anything carried over from an earlier frame would make the two drawings differ.
TEST_F(SceneTest, AStationsPictureDependsOnItsFrameAlone) {
  Clip& played = build(kBowl);
  played.play();
  for (int frame = 1; frame < 75; ++frame) {
    // The result is dropped on purpose. Drawing on each frame gives whatever a drawing might leave
    // behind the chance to reach frame 75.
    played.drawing();
    tick();
  }
  Clip& jumped = build(kBowl);
  jumped.gotoAndStop(100);
  jumped.drawing();
  jumped.gotoAndStop(75);
  EXPECT_TRUE(played.drawing() == jumped.drawing());
}

// The references show whether a node outlived the frame change, which a lookup by name alone could
// not tell.
TEST_F(SceneTest, PagesAreNewOnEachFrameWhileChildrenLast) {
  Clip& clip = build("{children: {tick: {during: [1, 2]}}, pages: [{face: {}}, {face: {}}, {}]}");
  const Ref<> firstFace = clip.find("face");
  const Ref<> tickMark = clip.find("tick");
  clip.nextFrame();
  // The second page has a child of the same name, so the lookup below succeeds, but the old
  // reference is empty because the first page's node is gone.
  EXPECT_FALSE(firstFace);
  EXPECT_NE(clip.find("face"), nullptr);
  EXPECT_TRUE(tickMark->showing());
  clip.nextFrame();
  EXPECT_EQ(clip.find("face"), nullptr);
  // The child is past the frames 1 to 2 that it is meant for, so it is hidden, but it still exists
  // and the reference can be followed.
  EXPECT_FALSE(tickMark->showing());
}

TEST_F(SceneTest, ALoweredBottleShowsItsLiquidOnlyBelowTheLevel) {
  const Prop& bottle = pantry.prop("bottle");
  const std::vector<double>& liquid = bottle.anchors.at("liquid");
  const Drawing drawing = build("picture: {prop: bottle, level: 0.25}").drawing();
  std::vector<Layers> order;
  for (const Mark& mark : drawing) {
    const auto* sprite = std::get_if<Sprite>(&mark.what);
    // Other marks may belong to the picture, so only those of the bottle itself count towards the
    // order.
    if (!sprite || sprite->prop != &bottle) continue;
    // Masking with the bottle's own layers removes any that the sprite asks for but the prop does
    // not have.
    order.push_back(sprite->layers & bottle.layers);
    if (sprite->layers & kContentsLayer) {
      ASSERT_TRUE(mark.crop);
      // The anchor holds the top and then the bottom of the liquid, with y growing downwards. With
      // a top of 10 and a bottom of 90, a level of 0.25 would start the crop at 90 - 0.25 * 80 =
      // 70.
      EXPECT_DOUBLE_EQ(mark.crop->y, liquid[1] - 0.25 * (liquid[1] - liquid[0]));
      EXPECT_DOUBLE_EQ(mark.crop->bottom(), bottle.box.bottom());
    } else {
      EXPECT_FALSE(mark.crop);
    }
  }
  // The glass behind, the liquid, then the label and the cap in front of it.
  EXPECT_THAT(order, testing::ElementsAre(kShadowLayer | kBackLayer, kContentsLayer, kFrontLayer | kLidLayer));
}

// The mistake is put after a good first line, so a complaint that named the start of the text
// instead of the mistake's own line would fail on the expected 2. The cases reach from unknown
// keys to beats that contradict each other, such as one ending on frame 4 after one that ended on
// 9.
TEST_F(SceneTest, AMistakeIsRefusedWithItsFileAndLine) {
  for (const auto& [mistake, complaint] : std::initializer_list<std::pair<std::string, std::string>>{
           {"colur: red", "unknown key 'colur'"},
           {"picture: unicorn", "unknown prop or picture 'unicorn'"},
           {"picture: milk.slice", "unknown ingredient or form"},
           {"picture: {prop: whisk, holds: milk}", "no vessel"},
           {"picture: {prop: whisk, level: 0.5}", "a level needs the ingredients"},
           {"picture: {prop: sausage, tint: \"#d04030\"}", "nothing in this picture can be tinted"},
           {"picture: {prop: mixing-bowl, without: [lids]}", "'lids' is not a layer; expected one of: shadow, back"},
           {"use: nothing", "unknown prefab"},
           {"pages: [{}, {late: {picture: unicorn}}]", "unicorn"},
           {"beats: [{to: 9, pour: milk}, {to: 4}]", "cannot end before"},
           {"beats: [{to: 9, lift: patty}]", "nothing named 'patty'"}}) {
    EXPECT_THAT([&] { build("at: [0, 0]\n" + mistake); },
                testing::ThrowsMessage<ContentError>(
                    testing::AllOf(testing::StartsWith("level.yaml:2: "), testing::HasSubstr(complaint))));
  }
}

TEST_F(SceneTest, AStirredInSplashSpreadsOnlyAsFarAsThereIsOfIt) {
  const Cavity cavity{{{0, 0}, {100, 40}}, {{0, -60}, {140, 50}}};
  StationState state;
  int end = 0;
  for (const char* text : {"{to: 20, pour: cream, amount: 0.3}", "{to: 30, pour: sugar, amount: 0.12}",
                           "{to: 40, pour: vanilla, amount: 0.02}", "{to: 70, mix: whisk, into: mascarpone-cream}"}) {
    // A beat has to know where the one before it ended, so `end` is handed on from beat to beat:
    // 0, 20, 30 and 40.
    const Beat beat(pantry, Value::parse(text, "level.yaml"), end, 0);
    end = beat.to;
    const auto reachOf = [&state](const std::string& name) {
      const auto found = std::ranges::find(state.portions, name, &Portion::name);
      // The -1 marks a portion that is not there.
      return found == state.portions.end() ? -1.0 : found->reach;
    };
    if (beat.verb != Beat::Verb::Mix) {
      beat.apply(state, cavity, 1);
      continue;
    }
    const double sugarBefore = reachOf("sugar"), vanillaBefore = reachOf("vanilla");
    // The mix is applied at 0.6 rather than 1, so the reaches are compared while the stirring is
    // still under way. An amount of 0.12 must have spread by more than 0.1, while 0.02 must not
    // have moved at all.
    beat.apply(state, cavity, 0.6);
    EXPECT_GT(reachOf("sugar"), sugarBefore + 0.1) << "the sugar is stirred out over the bowl";
    EXPECT_NEAR(reachOf("vanilla"), vanillaBefore, 1e-9) << "the splash of vanilla stays a small swirl";
  }
}

TEST_F(SceneTest, ASeeThroughFoodLetsItsVesselShowThroughItsPool) {
  const auto poolAlpha = [this](const std::string& food) {
    const Clip& clip = build("picture: {prop: mixing-bowl, holds: " + food + "}");
    for (const Mark& mark : clip.drawing()) {
      const auto* sprite = std::get_if<Sprite>(&mark.what);
      if (sprite && sprite->prop->name == "pool") return mark.alpha;
    }
    // No pool gives -1, which neither expectation below can mistake for an alpha.
    return -1.0;
  };
  EXPECT_EQ(poolAlpha("milk"), 1);
  const double oil = pantry.findIngredient("oil")->colour.alpha;
  ASSERT_LT(oil, 1);  // oil is see-through, and its pool takes that from its colour
  EXPECT_DOUBLE_EQ(poolAlpha("oil"), oil);
}

TEST_F(SceneTest, ALiquidOrPasteShowsItsSurfaceMarkGrowingAsItGoesIn) {
  // Gives the scale of the first mark of that prop, or 0 if none is drawn, so one number answers
  // both whether it shows and how large it is.
  const auto markWidth = [](const Clip& clip, const std::string& prop) {
    for (const Mark& mark : clip.drawing()) {
      const auto* sprite = std::get_if<Sprite>(&mark.what);
      if (sprite && sprite->prop->name == prop) return std::hypot(mark.transform.a, mark.transform.b);
    }
    return 0.0;
  };
  EXPECT_GT(markWidth(build("picture: whisked-egg.container"), "surface-foam"), 0);
  EXPECT_GT(markWidth(build("picture: {prop: small-plate, holds: [masa, salt]}"), "masa-dough"), 0);
  EXPECT_EQ(markWidth(build("picture: milk.container"), "surface-foam"), 0);
  Clip& station = build("{vessel: prep-bowl, beats: [{to: 20, pour: whisked-egg}]}");
  station.gotoAndStop(8);
  // Frame 8 lies within the pour, which ends on 20, so the foam must be there already and still be
  // smaller than at the end.
  const double early = markWidth(station, "surface-foam");
  station.gotoAndStop(20);
  EXPECT_GT(early, 0);
  EXPECT_GT(markWidth(station, "surface-foam"), early);
}

TEST_F(SceneTest, ALiquidRunsInAStreamWhereAPasteDropsInLumps) {
  struct Falling {
    int lines = 0;
    int lumps = 0;  // paste mounds above the bowl's rim
  };
  const auto fallingInto = [this](const std::string& food) {
    Clip& station = build("{vessel: prep-bowl, beats: [{to: 30, pour: " + food + "}]}");
    // Halfway through the pour, food is still on its way down.
    station.gotoAndStop(15);
    // The rim is the highest edge of the bowl's sprites, and y grows downwards, so the smallest y
    // wins. It takes a pass of its own because lumps can be told from the heap in the bowl only
    // once the rim is known.
    double rim = 1e9;
    for (const Mark& mark : station.drawing()) {
      const auto* sprite = std::get_if<Sprite>(&mark.what);
      if (sprite && sprite->prop->name == "prep-bowl") rim = std::min(rim, mark.bounds().y);
    }
    Falling seen;
    for (const Mark& mark : station.drawing()) {
      const auto* shape = std::get_if<Shape>(&mark.what);
      const auto* sprite = std::get_if<Sprite>(&mark.what);
      if (shape && shape->kind == Shape::Kind::Line) ++seen.lines;
      // The bottom of the mound must be above the rim, which leaves out paste that has already
      // landed.
      if (sprite && sprite->prop->name == "paste-mound" && mark.bounds().bottom() < rim) ++seen.lumps;
    }
    return seen;
  };
  const Falling milk = fallingInto("milk");
  EXPECT_GT(milk.lines, 0);
  EXPECT_EQ(milk.lumps, 0);
  const Falling paste = fallingInto("tomato-paste");
  EXPECT_EQ(paste.lines, 0);
  EXPECT_GE(paste.lumps, 2) << "one hanging at the lip and one falling";
}

TEST_F(SceneTest, APinchOfAPowderLiesLowerThanASpoonful) {
  const auto heapHeight = [this](const std::string& amount) {
    // Both bowls get the same reach of 0.4, so a difference in height comes from the amount alone.
    Clip& bowl = build("{vessel: prep-bowl, beats: [{to: 20, pour: salt, reach: 0.4, amount: " + amount + "}]}");
    bowl.gotoAndStop(20);
    for (const Mark& mark : bowl.drawing()) {
      const auto* sprite = std::get_if<Sprite>(&mark.what);
      if (sprite && sprite->prop->name == "powder-heap") return mark.bounds().height;
    }
    return 0.0;
  };
  const double pinch = heapHeight("0.02"), spoonful = heapHeight("0.1");
  // A heap that was not drawn would give 0 and pass the comparison below, so this rules that out
  // first. Against a spoonful 10 high, the pinch must stay under 8.
  EXPECT_GT(pinch, 0);
  EXPECT_LT(pinch, spoonful * 0.8);
}

}  // namespace
}  // namespace saporia
