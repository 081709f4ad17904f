/*
 * Draws small scenes and compares single pixels, whole frames or cache counters with known values.
 * Many cases put marks on one node at (200, 200) and read colours at offsets from it, a read that
 * draws the scene first. Others set a long-lived renderer, which carries pixels and masters over
 * from draw to draw, against a new one that carries nothing. Where masters are made ahead, warm is
 * called and then awaitWarming before the result is looked at, because the work goes on in the
 * background.
 */
#include "render/renderer.h"

#include <gmock/gmock.h>

#include <numbers>

#include "content/prop_library.h"
#include "content/value.h"
#include "support/child_process.h"
#include "support/scratch_directory.h"
#include "support/stage_fixture.h"

namespace saporia {
namespace {

constexpr std::uint32_t kBlack = 0x000000, kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

// Columns of the three tint colours and a fixed blue, with a green lid over their upper half, painted with a
// gradient that shares the lid's name.
constexpr const char* kJar =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-40 -40 80 80" data-tint="#ff0000 #ff8080 #800000">
  <defs><linearGradient id="lid"><stop stop-color="#00ff00"/></linearGradient></defs>
  <g id="body">
    <path d="M-40-40h20v80h-20z" fill="#ff0000"/><path d="M-20-40h20v80h-20z" fill="#ff8080"/>
    <path d="M0-40h20v80h-20z" fill="#800000"/><path d="M20-40h20v80h-20z" fill="#0000ff"/>
  </g>
  <g id="lid"><path d="M-40-40h80v40h-80z" fill="url(#lid)"/></g>
</svg>)svg";

// The default box is centred on the node's origin, so with the node at (200, 200) it covers pixels
// 160 to 239 in both directions.
Mark square(std::uint32_t rgb, Rect box = {-40, -40, 80, 80}) { return {Shape{.box = box, .fill = {rgb}}}; }

// Red, green and blue may each be off by 2, so 0x7F0000 is near 0x800000 but 0x7C0000 is not. The
// top eight bits are ignored.
MATCHER_P(IsNear, rgb, "") {
  const auto near = [&](int shift) { return std::abs(int(arg >> shift & 0xFF) - int(rgb >> shift & 0xFF)) <= 2; };
  return near(0) && near(8) && near(16);
}

class RendererTest : public StageTest {
 protected:
  RendererTest() { node.moveTo({200, 200}); }

  void expectPartialRedrawsMatchFreshOnes(int width, int height, int steps);

  // The file has to be on disk before the library is opened over the directory. A list never moves
  // its elements, so libraries opened earlier keep their addresses as later ones are added.
  const Prop* prop(const std::string& name, const std::string& svg) {
    assets.write(name + ".svg", svg);
    return libraries.emplace_back(assets.path()).find(name);
  }
  // The colour at an offset from the node, after drawing.
  std::uint32_t at(int x, int y) {
    // A test can change the scene and read at once, but each read is also a draw and so counts
    // towards damage and statistics.
    renderer.draw(root);
    // The 200 is fixed, so offsets are right only while the node stays where the constructor put
    // it.
    return renderer.pixels()[(200 + y) * renderer.width() + 200 + x] & 0xFFFFFF;
  }

  ScratchDirectory assets;
  std::list<PropLibrary> libraries;
  // This initialiser writes to assets and adds to libraries, so both must be declared above it:
  // members are initialised in the order of declaration.
  const Prop* jar = prop("jar", kJar);
  Node& node = root.make("node");
  Renderer renderer;
};

TEST_F(RendererTest, ASpriteShowsTheLayersAndTheTintAskedFor) {
  // The lid ends at y 0, so the first point is under it and the second shows the red column below
  // it.
  node.setDrawing({{Sprite{jar}}});
  EXPECT_EQ(at(-30, -20), kGreen);
  EXPECT_EQ(at(-30, 20), kRed);

  const Colour tint{0x3090D0};
  // The body layer alone leaves out the lid. The three colours listed in data-tint become the
  // tint, its lit shade and its outline shade, while the blue column is not listed and stays.
  node.setDrawing({{Sprite{jar, kBodyLayer, tint}}});
  EXPECT_EQ(at(-30, -20), tint.rgb);
  EXPECT_EQ(at(-10, -20), tint.lit().rgb);
  EXPECT_EQ(at(10, -20), tint.outline().rgb);
  EXPECT_EQ(at(30, -20), kBlue);
}

TEST_F(RendererTest, EveryKindOfMarkIsPlacedAndCroppedAtAnyAngleAndSize) {
  const auto bitmap = std::make_shared<Bitmap>(Bitmap{2, 1, {0xFF0000FF, 0xFF0000FF}});
  const Rect box{-40, -40, 80, 80};
  const Mark marks[] = {
      {Sprite{jar, kBodyLayer}},
      square(kBlue),
      {Shape{.kind = Shape::Kind::Ellipse, .box = box.grown(20), .fill = {kBlue}}},
      {Shape{.kind = Shape::Kind::Polygon, .points = {{60, -90}, {60, 90}, {-90, 0}}, .fill = {kBlue}}},
      {Shape{.kind = Shape::Kind::Line, .points = {{-40, 0}, {40, 0}}, .stroke = {kBlue}, .strokeWidth = 80}},
      {Image{bitmap, box}},
  };
  for (Mark mark : marks) {
    // The second placing mirrors and stretches: (30, 15) goes to (7 - 60, 9 + 45), which is (-53,
    // 54).
    for (const Matrix& placing : {Matrix{}, Matrix::placing({7, 9}, 0, -2, 3), Matrix::placing({}, 130, 0.4, 0.4)}) {
      mark.transform = placing;
      mark.crop = Rect{0, 0, 40, 40};
      node.setDrawing({mark});
      const auto atLocal = [&](Point local) {
        return at(PixelBox::snap(placing.apply(local).x), PixelBox::snap(placing.apply(local).y));
      };
      EXPECT_THAT(atLocal({30, 15}), IsNear(kBlue)) << mark.what.index();
      EXPECT_EQ(atLocal({30, -15}), kBlack) << mark.what.index();
    }
  }
}

TEST_F(RendererTest, TextIsDrawnWhereItsAlignmentPutsIt) {
  for (const bool wrap : {true, false}) {
    const TextStyle style{.size = 40, .align = TextStyle::Align::Right, .wrap = wrap};
    node.setDrawing({{Text{"Hi", style, {0, 0, 400, 60}}}});
    renderer.draw(root);
    PixelBox ink;
    for (int at = 0; at < std::ssize(renderer.pixels()); ++at) {
      // Only fully white pixels count, so soft glyph edges are left out. The index is split into
      // column and row by 1280, which must be the width of the frame.
      if (renderer.pixels()[at] == 0xFFFFFFFF) ink = ink.united({at % 1280, at / 1280, 1, 1});
    }
    EXPECT_GT(ink.height, 25);
    // The text box ends at 200 + 400 = 600, so the ink has to lie within its last 60 columns.
    EXPECT_TRUE((PixelBox{540, 200, 60, 60}).contains(ink)) << wrap;
  }
}

TEST_F(RendererTest, TheStageIsStretchedToTheFrame) {
  // The blue square is a quarter of the stage. Width and height are scaled separately, 1280 to 100
  // and 768 to 300, so it becomes 50 by 150 pixels. The two counts add up to all 30000 pixels,
  // which leaves none for blended edges.
  root.setDrawing({square(kRed, kStageBox), square(kBlue, {640, 384, 640, 384})});
  Renderer narrow(100, 300);
  narrow.draw(root);
  EXPECT_EQ(std::ranges::count(narrow.pixels(), 0xFF000000 | kBlue), 50 * 150);
  EXPECT_EQ(std::ranges::count(narrow.pixels(), 0xFF000000 | kRed), 3 * 50 * 150);
}

TEST_F(RendererTest, AFadedNodeFadesAsOnePicture) {
  node.setDrawing({square(kRed)});
  node.make("child").setDrawing({square(kBlue)});
  node.alpha = 0.5;
  // If parent and child faded separately, red would shine through and give about 0x400080. Here
  // the child hides the parent before the fade, so only half blue remains.
  EXPECT_THAT(at(0, 0), IsNear(0x000080U));
  node.child("child").present = false;
  EXPECT_THAT(at(0, 0), IsNear(0x800000U));
  node.visible = false;
  EXPECT_EQ(at(0, 0), kBlack);
}

TEST_F(RendererTest, EffectsActOnANodeWithItsChildren) {
  // The high strength makes the blurred rim solid red one pixel outside the square, so colours can
  // be compared exactly.
  const Halo glow{.colour = {kRed}, .blurX = 10, .blurY = 10, .strength = 9};
  const Halo shadow{.colour = {kRed}, .offset = {20, 0}};
  Halo inner = glow, knockout = glow;
  inner.inner = knockout.knockout = true;
  // The samples lie at x 0, 38 and 41, and the square ends at 40. The shadow stays on the right
  // although the node is turned by 180 degrees, so its offset does not turn with the node. Windows
  // and holes do: the hole at x -40 comes to x 40 after half a turn and takes away the rim.
  const struct {
    Effects effects;
    double rotation;
    std::uint32_t middle, rim, outside;
  } cases[] = {
      {{.halos = {glow}}, 0, 0xFFFFFF, 0xFFFFFF, kRed},
      {{.halos = {shadow}}, 180, 0xFFFFFF, 0xFFFFFF, kRed},
      {{.halos = {inner}}, 0, 0xFFFFFF, kRed, kBlack},
      {{.halos = {knockout}}, 0, kBlack, kBlack, kRed},
      {{.multiply = Colour{0x336699}}, 0, 0x336699, 0x336699, kBlack},
      {{.window = Rect{20, -9, 99, 18}}, 0, kBlack, 0xFFFFFF, kBlack},
      {{.window = Rect{-9, -99, 18, 79}}, 90, kBlack, 0xFFFFFF, kBlack},
      {{.holes = {{{-40, 0}, 10}}}, 180, 0xFFFFFF, kBlack, kBlack},
  };
  // The node itself has no drawing, so these colours can only come from effects that reach the
  // child.
  node.make("child").setDrawing({square(0xFFFFFF)});
  for (const auto& one : cases) {
    node.effects = one.effects;
    node.rotation = one.rotation;
    EXPECT_EQ((std::array{at(0, 0), at(38, 0), at(41, 0)}), (std::array{one.middle, one.rim, one.outside}))
        << "case " << &one - cases;
  }
}

TEST_F(RendererTest, ABiteErasesTheFoodAloneAndNothingBeyondItsRadius) {
  constexpr double kRadius = 40;
  node.setDrawing({square(kBlue, {-150, -150, 300, 300})});  // the plate
  Node& food = node.make("food");
  food.setDrawing({square(kRed, {-120, -120, 240, 240})});
  // Takes a colour every 2 degrees around the centre, rounded to whole pixels, so two rings can be
  // compared point by point.
  const auto ring = [&](double distance) {
    std::vector<std::uint32_t> colours;
    for (int step = 0; step < 180; ++step) {
      const double angle = step * 2 * std::numbers::pi / 180;
      colours.push_back(at(static_cast<int>(std::lround(distance * std::cos(angle))),
                           static_cast<int>(std::lround(distance * std::sin(angle)))));
    }
    return colours;
  };
  std::vector<std::vector<std::uint32_t>> looks;
  for (const std::uint32_t look : {0U, 1U, 77U}) {
    // The hole belongs to the food and not to its parent, so the plate shows through as blue. With
    // a radius of 40 the rings lie at 24, 50 and 38.4 pixels.
    food.effects.holes = {{{0, 0}, kRadius, look}};
    EXPECT_THAT(ring(kRadius * 0.6), testing::Each(kBlue)) << "look " << look;
    EXPECT_THAT(ring(kRadius * 1.25), testing::Each(kRed)) << "look " << look;
    const std::vector<std::uint32_t> edge = ring(kRadius * 0.96);  // teeth reach it, the gaps between them do not
    EXPECT_THAT(edge, testing::AllOf(testing::Contains(kBlue), testing::Contains(testing::Ne(kBlue))));
    EXPECT_EQ(at(0, 0), kBlue);
    looks.push_back(edge);
  }
  EXPECT_NE(looks[0], looks[1]);
  // Look 77 was drawn in between, so an equal edge shows that the teeth depend on the look and not
  // on what was drawn before.
  food.effects.holes = {{{0, 0}, kRadius, 1}};
  EXPECT_EQ(ring(kRadius * 0.96), looks[1]);
}

TEST_F(RendererTest, OnlyWhatChangedIsPainted) {
  root.setDrawing({square(kRed, kStageBox)});
  node.setDrawing({{Sprite{jar}}});
  EXPECT_TRUE(renderer.draw(root));
  EXPECT_FALSE(renderer.draw(root));
  node.x += 10;
  EXPECT_TRUE(renderer.draw(root));
  // The sprite covered x 160 to 240 and now covers 170 to 250. Both places need paint, the old one
  // to uncover the red, and they are joined into one box 90 wide.
  EXPECT_THAT(renderer.damage(), testing::ElementsAre(PixelBox{160, 160, 90, 80}));
}

// Moves, turns, fades and changes random parts of a scene, and compares each partial redraw with a fresh one.
void RendererTest::expectPartialRedrawsMatchFreshOnes(int width, int height, int steps) {
  Random& random = stage.random();
  const Mark marks[] = {{Sprite{jar}},
                        {Sprite{jar, kBodyLayer, Colour{0x3090D0}}},
                        square(kBlue, kStageBox),
                        {Shape{.kind = Shape::Kind::Ellipse, .box = {0, 0, 90, 50}, .fill = {kRed, 0.5}}},
                        {Text{"Stir", {}, {0, 0, 90, 30}}}};
  std::vector<Node*> nodes;
  for (int index = 0; index < 20; ++index) {
    // The first ten parts hang from the root and the other ten below them, so part 13 is a child
    // of part 3 and must follow its changes.
    nodes.push_back(&(index < 10 ? root : *nodes[index - 10]).make("part"));
    nodes.back()->setDrawing({marks[index % 4 ? index % 5 : 0]});
  }
  const std::function<void(Node&)> changes[] = {
      [&](Node& part) {
        part.moveTo({random.between(-99, 900), random.between(-99, 600)});
      },
      [&](Node& part) { part.x += random.between(-9, 9); },
      [&](Node& part) { part.rotation = random.between(0, 360); },
      [&](Node& part) { part.setScale(random.between(0, 3)); },
      [&](Node& part) { part.alpha = random.below(3) / 2.0; },
      [&](Node& part) { part.setDepth(random.below(10)); },
      [&](Node& part) { part.setDrawing({marks[random.below(5)]}); },
      [&](Node& part) { part.effects.halos = {{.blurX = random.between(0, 30)}}; },
      [&](Node& part) {
        part.effects.holes.push_back({{random.between(-40, 40), 0}, 9});
      },
      [&](Node& part) {
        // Assigning the whole of the effects drops the halos and holes gathered so far, while the
        // change before this one only adds a hole.
        part.effects = {.window = Rect{-20, -20, random.between(0, 300), 200}};
      },
  };
  Renderer partial(width, height);
  for (int step = 0; step < steps; ++step) {
    // The two ranges must match the number of changes and of parts. Both changes may fall on the
    // same part.
    for (int count = 0; count < 2; ++count) changes[random.below(10)](*nodes[random.below(20)]);
    partial.draw(root);
    // A new renderer has no earlier frame or masters to reuse, so it serves as the reference. The
    // check stops at the first difference, since a wrong pixel could be carried into later steps.
    Renderer fresh(width, height);
    fresh.draw(root);
    ASSERT_TRUE(std::ranges::equal(partial.pixels(), fresh.pixels())) << "step " << step;
  }
}

// This frame is about a third of the stage but not an exact fraction, so edges at whole stage
// units often fall between pixels.
TEST_F(RendererTest, PartialRedrawsGiveThePixelsOfAFreshRenderer) { expectPartialRedrawsMatchFreshOnes(427, 250, 200); }

// Large frames are painted in bands on several threads, which must not change a pixel.
TEST_F(RendererTest, FramesPaintedInBandsGiveThePixelsOfAFreshRenderer) {
  expectPartialRedrawsMatchFreshOnes(1280, 768, 40);
}

TEST_F(RendererTest, ALargeTintedPropIsPaintedInItsTintAsOneMaster) {
  // The jar's columns, as large as a background.
  const Prop* wall = prop("wall", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-600 -360 1200 720"
      data-tint="#ff0000 #ff8080 #800000"><g id="body"><path d="M-600-360h300v720h-300z" fill="#ff0000"/>
      <path d="M-300-360h300v720h-300z" fill="#ff8080"/><path d="M0-360h300v720h-300z" fill="#800000"/>
      <path d="M300-360h300v720h-300z" fill="#0000ff"/></g></svg>)");
  node.moveTo({640, 384});
  const Colour tint{0x3090D0};
  node.setDrawing({{Sprite{wall, kAllLayers, tint}}});
  renderer.draw(root);
  // Hides the fixture's function of this name, which would still read around (200, 200). The
  // offsets used below are the middles of columns 300 wide.
  const auto at = [&](int x) { return renderer.pixels()[384 * renderer.width() + 640 + x] & 0xFFFFFF; };
  EXPECT_THAT(at(-450), IsNear(tint.rgb));
  EXPECT_THAT(at(-150), IsNear(tint.lit().rgb));
  EXPECT_THAT(at(150), IsNear(tint.outline().rgb));
  EXPECT_EQ(at(450), kBlue);
  EXPECT_EQ(renderer.statistics().mastersMade, 1);

  node.setDrawing({{Sprite{jar, kAllLayers, tint}}});  // a small one is mixed from two
  renderer.draw(root);
  // The count runs on from the wall: its one master and two for the jar.
  EXPECT_EQ(renderer.statistics().mastersMade, 3);
}

TEST_F(RendererTest, AfterWarmingNoFrameAngleSizeOrTintNeedsANewMaster) {
  Clip& clip = node.make<Clip>("clip", 20);
  clip.visible = false;
  // Layers, tint, angle and size all vary with the frame. Frame 20 is turned by 140 degrees, twice
  // as large and tinted 0xC8C8C8; as 10 * 20 fits in a byte, no channel runs over into the next.
  clip.setPainter([this](int frame) -> Drawing {
    const Sprite sprite{jar, frame < 10 ? kAllLayers : kBodyLayer, Colour{0x0A0A0AU * frame}};
    return {{sprite, Matrix::placing({}, frame * 7, frame / 10.0, frame / 10.0)}};
  });
  // A call returns false while there is more to look at. More than ten calls show that the work is
  // split up, and the limit of 100 keeps a fault from looping for ever.
  int calls = 1;
  while (!renderer.warm(root, {})) ASSERT_LT(++calls, 100);
  EXPECT_GT(calls, 10);
  // Later frames are looked at without moving the clip.
  EXPECT_EQ(clip.frame(), 1);
  ASSERT_TRUE(renderer.awaitWarming(std::chrono::steady_clock::time_point::max()));

  const long warmed = renderer.statistics().mastersMade;
  EXPECT_LE(warmed, 8);
  clip.visible = true;
  for (; clip.frame() < 20; clip.nextFrame()) EXPECT_TRUE(renderer.draw(root));
  EXPECT_EQ(renderer.statistics().mastersMade, warmed);
}

TEST_F(RendererTest, AHiddenBitmapIsRasterisedInTheBackground) {
  const auto bitmap = std::make_shared<const Bitmap>(Bitmap{64, 64, std::vector<std::uint32_t>(64 * 64, 0xFF336699)});
  node.setDrawing({{Image{bitmap, {0, 0, 64, 64}}}});
  node.visible = false;
  renderer.warm(root);
  ASSERT_TRUE(renderer.awaitWarming(std::chrono::steady_clock::time_point::max()));
  // The single master was made while the node was hidden, so showing it must add none.
  const long warmed = renderer.statistics().mastersMade;
  EXPECT_EQ(warmed, 1);

  node.visible = true;
  EXPECT_EQ(at(10, 10), 0x336699U);
  EXPECT_EQ(renderer.statistics().mastersMade, warmed);
}

TEST_F(RendererTest, WhatWasWarmedIsKeptUnderPressureUntilItsNodeGoes) {
  Renderer small(320, 192);
  // Shows a node for one draw and hides it again. A result of 0 means that the draw found what it
  // needed in the cache.
  const auto mastersMadeToShow = [&](Node& shown) {
    const long before = small.statistics().mastersMade;
    shown.visible = true;
    small.draw(root);
    shown.visible = false;
    return small.statistics().mastersMade - before;
  };
  // Each bitmap is a new object, so no master made earlier can serve it. One frame of this
  // renderer takes only 320 * 192 * 4 = 245760 bytes.
  const auto crowdTheCache = [&] {
    for (int count = 0; count < 40; ++count) {
      const Bitmap bitmap{200, 200, std::vector<std::uint32_t>(200 * 200, 0xFF000000)};
      node.setDrawing({{Image{std::make_shared<Bitmap>(bitmap), kStageBox}}});
      mastersMadeToShow(node);
    }
  };
  const Drawing picture{{Sprite{jar}}};
  Node& waiting = root.make("waiting");
  waiting.setDrawing(picture);
  waiting.visible = false;
  // Announces a size before it is used, so that the later setScale(3) costs no new master.
  waiting.comingScale = 3;
  Node& givenLater = root.make("givenLater");  // looked at while it had no drawing
  givenLater.visible = false;
  small.warm(root);
  ASSERT_TRUE(small.awaitWarming(std::chrono::steady_clock::time_point::max()));
  givenLater.setDrawing({{Sprite{jar, kBodyLayer}}});
  // The second call has to notice the drawing that was set since the first.
  small.warm(root);
  ASSERT_TRUE(small.awaitWarming(std::chrono::steady_clock::time_point::max()));

  crowdTheCache();
  EXPECT_EQ(mastersMadeToShow(waiting), 0);
  EXPECT_EQ(mastersMadeToShow(givenLater), 0);
  waiting.setScale(3);
  EXPECT_EQ(mastersMadeToShow(waiting), 0);

  waiting.remove();
  // Warming again after the removal lets the renderer find that the node is gone. The same picture
  // can then be crowded out and costs one master when it is next shown.
  small.warm(root);
  crowdTheCache();
  node.setDrawing(picture);
  EXPECT_EQ(mastersMadeToShow(node), 1);
}

TEST_F(RendererTest, AWarmedPictureThatWaitsHiddenIsPackedAndShowsAsBefore) {
  Node& waiting = root.make("waiting");
  waiting.setDrawing({{Sprite{jar}}});
  waiting.setScale(6);  // its master is large enough to be worth packing
  waiting.moveTo({640, 384});
  waiting.visible = false;
  renderer.warm(root);
  ASSERT_TRUE(renderer.awaitWarming(std::chrono::steady_clock::time_point::max()));
  renderer.draw(root);
  const Renderer::Statistics whole = renderer.statistics();

  // The size falls only after a while, so frames are drawn until it is below half.
  ASSERT_TRUE(eventually([&] {
    renderer.draw(root);
    return renderer.statistics().cachedBytes < whole.cachedBytes / 2;
  }));
  waiting.visible = true;
  renderer.draw(root);
  // An unchanged count means that the picture came back from its packed form and was not
  // rasterised again.
  EXPECT_EQ(renderer.statistics().mastersMade, whole.mastersMade);
  Renderer fresh;
  fresh.draw(root);
  EXPECT_TRUE(std::ranges::equal(renderer.pixels(), fresh.pixels()));
}

TEST_F(RendererTest, AScreenThatIsLeftIsPackedAtOnceAndOneThatGoesIsLetGoWhenTheyHoldMoreThanTheBound) {
  // Four masters of 3.3 MB, shown as they are, where the masters' bound is two frames of 3.9 MB.
  const Prop* other = prop("other", kJar);
  Node& screen = root.make("screen");
  for (const Prop* shown : {jar, other}) {
    screen.make("body").setDrawing({{Sprite{shown, kBodyLayer}}});
    screen.make("whole").setDrawing({{Sprite{shown}}});
  }
  // The power is about 11.39, which makes the jar 911 pixels wide and high, and 911 * 911 * 4
  // bytes are about 3.3 MB.
  screen.setScale(std::pow(1.5, 6));
  screen.moveTo({640, 384});
  renderer.warm(root);
  ASSERT_TRUE(renderer.awaitWarming(std::chrono::steady_clock::time_point::max()));
  renderer.draw(root);
  const Renderer::Statistics whole = renderer.statistics();

  screen.visible = false;
  for (int frame = 0; frame < 3; ++frame) renderer.draw(root);
  // Nothing is drawn while waiting, so the three frames above must have been enough to start the
  // packing.
  EXPECT_TRUE(eventually([&] {
    renderer.awaitWarming(std::chrono::steady_clock::time_point::max());
    return renderer.statistics().cachedBytes < whole.cachedBytes * 2 / 3;
  }));
  screen.visible = true;
  renderer.draw(root);
  EXPECT_EQ(renderer.statistics().mastersMade, whole.mastersMade);

  screen.remove();
  renderer.warm(root);
  renderer.draw(root);
  EXPECT_LT(renderer.statistics().cachedBytes, whole.cachedBytes * 2 / 3);
}

TEST_F(RendererTest, TheCachesStayBoundedThroughAHugeZoom) {
  node.setDrawing({{Sprite{jar}}});
  Renderer small(320, 192);
  // About 236 steps of 5 percent each. The bound is 20 frames, here 4915200 bytes, whatever the
  // scale.
  for (double scale = 1; scale < 1e5; scale *= 1.05) {
    node.setScale(scale);
    small.draw(root);
    ASSERT_LE(small.statistics().cachedBytes, 20 * small.pixels().size_bytes());
  }
}

TEST_F(RendererTest, FailuresNameTheirFile) {
  using testing::HasSubstr;
  using testing::ThrowsMessage;
  node.setDrawing({{Sprite{prop("torn", R"(<svg viewBox="0 0 9 9"><g>)")}}});
  renderer.warm(root);  // meets the fault first, in the background
  renderer.awaitWarming(std::chrono::steady_clock::time_point::max());
  // The fault must not escape from the warming calls above. It is thrown when the picture is
  // needed for a draw.
  EXPECT_THAT([&] { renderer.draw(root); }, ThrowsMessage<ContentError>(HasSubstr("torn.svg")));
  EXPECT_THAT([&] { renderer.writePng("/no/such.png"); }, ThrowsMessage<std::runtime_error>(HasSubstr("such.png")));
}

}  // namespace
}  // namespace saporia
