/*
 * Checks how presses, clicks, drags and hovering find their way to nodes, and how the tilt sensor
 * reports. Listeners made by listen() write a note when they are called, and heard() hands over
 * the notes and empties the list, so each check sees just what happened since the one before. Most
 * tests put one or two squares at the origin and tap inside or outside them; the order of the
 * notes shows the order of delivery.
 */
#include <gmock/gmock.h>

#include <utility>

#include "support/stage_fixture.h"

namespace saporia {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Rect kSquare{0, 0, 100, 100};
constexpr Point kInside{50, 50};
constexpr Point kOutside{500, 500};

class PointerTest : public StageTest {
 protected:
  PointerTest() : StageTest(MotionSource::Pointer) {}

  void listen(Node& node, Pointer kind, const std::string& note, int priority = 0) {
    // A listener is known by its kind, its owner and its note. Adding the same three again changes
    // nothing, and off() needs the same three to find it.
    node.on(
        kind, node, note, [this, note](PointerEvent&) { notes.push_back(note); }, priority);
  }
  Node& addButton(Node& parent, const std::string& name) {
    Node& button = addBox(parent, name, kSquare);
    listen(button, Pointer::Press, name);
    return button;
  }
  std::vector<std::string> heard() { return std::exchange(notes, {}); }
  std::vector<std::string> heardOnTap(Point point = kInside) {
    tap(point);
    return heard();
  }

  std::vector<std::string> notes;
};

TEST_F(PointerTest, APressBubblesByPriorityUntilItIsStopped) {
  listen(root, Pointer::Press, "stage");
  Node& parent = addButton(root, "parent");
  Node& child = addButton(parent, "child");
  listen(child, Pointer::Press, "child");  // is there already
  listen(child, Pointer::Press, "urgent", 1);
  // Priority 1 goes before 0 on the same node, then the press climbs to the parents. "child" is
  // heard once although it was added twice.
  EXPECT_THAT(heardOnTap(), ElementsAre("urgent", "child", "parent", "stage"));
  EXPECT_THAT(heardOnTap(kOutside), ElementsAre("stage"));

  parent.on(Pointer::Press, parent, "stop", [](PointerEvent& event) { event.stopped = true; });
  // Stopping the event spares the ancestors, not the other listener on the same node: "parent" is
  // still heard, "stage" is not.
  EXPECT_THAT(heardOnTap(), ElementsAre("urgent", "child", "parent"));
}

TEST_F(PointerTest, WhatLiesAboveDecidesWhetherAPressGetsThrough) {
  // The two squares are siblings, so a press goes to one or the other and never bubbles between
  // them. Being transparent does not let it through, but having no listeners does. A blocker
  // swallows it for both. Moved to depth 0, a blocker loses to the button now above it, while a
  // shield still wins.
  const struct {
    const char* what;
    void (*arrange)(Node&);
    std::vector<std::string> hearers;
  } cases[] = {
      {"a button", [](Node&) {}, {"above"}},
      {"a clear button", [](Node& node) { node.alpha = 0; }, {"above"}},
      {"plain art", [](Node& node) { node.clear(); }, {"below"}},
      {"hidden", [](Node& node) { node.visible = false; }, {"below"}},
      {"absent", [](Node& node) { node.present = false; }, {"below"}},
      {"ignoring", [](Node& node) { node.input = Input::Ignore; }, {"below"}},
      {"of no size", [](Node& node) { node.setScale(0); }, {"below"}},
      {"turned away", [](Node& node) { node.rotation = 90; }, {"below"}},
      {"masked",
       [](Node& node) {
         // The tap at (50, 50) falls outside this window, so the masked part does not catch it.
         node.effects.window = Rect{0, 0, 10, 10};
       },
       {"below"}},
      {"a blocker", [](Node& node) { node.clear(), node.input = Input::Block; }, {}},
      {"a blocker beneath", [](Node& node) { node.setDepth(0), node.input = Input::Block; }, {"below"}},
      {"a shield beneath", [](Node& node) { node.setDepth(0), node.input = Input::Shield; }, {"above"}},
  };
  for (const auto& one : cases) {
    // Starts each case with fresh squares, since the arrangement changes the upper one for good.
    root.removeChildren();
    addButton(root, "below");
    one.arrange(addButton(root, "above"));
    EXPECT_EQ(heardOnTap(), one.hearers) << one.what;
  }
}

TEST_F(PointerTest, AHandlerThatRearmsItselfServesOncePerPress) {
  Node& gate = addBox(root, "gate", kSquare);
  gate.on(Pointer::Press, gate, "first", [&](PointerEvent&) {
    notes.emplace_back("first");
    gate.off(Pointer::Press, gate, "first");
    // Added while the press is being delivered, so it must wait for the next press; otherwise one
    // tap would serve both steps.
    listen(gate, Pointer::Press, "second");
  });
  EXPECT_THAT(heardOnTap(), ElementsAre("first"));
  EXPECT_THAT(heardOnTap(), ElementsAre("second"));
}

TEST_F(PointerTest, ANodeRemovedInItsHandlerLivesUntilTheDispatchEnds) {
  Node& button = addBox(root, "button", kSquare);
  auto captured = std::make_shared<int>();
  const std::weak_ptr<int> witness = captured;
  // The handler now holds the only share of the captured value, so the witness expires exactly
  // when the handler itself is destroyed.
  button.on(Pointer::Press, button, "remove", [&, captured = std::move(captured)](PointerEvent&) {
    button.remove();
    // A dispatch nested in the handler must not clear away the removed node, or the name read next
    // would belong to a dead object.
    stage.dispatch([] {});
    notes.push_back(button.name());
  });
  listen(button, Pointer::Press, "too late");
  const Ref<> reference = &button;
  EXPECT_THAT(heardOnTap(), ElementsAre("button"));
  EXPECT_FALSE(reference);
  EXPECT_TRUE(witness.expired());
}

TEST_F(PointerTest, AClickNeedsOneNodeAndADoubleTapHalfASecond) {
  Node& button = addBox(root, "button", kSquare);
  listen(button, Pointer::Click, "click");
  listen(button, Pointer::DoubleTap, "double");
  stage.press(kInside);
  // The pointer leaves before the release, so press and release fall on different nodes and make
  // no click.
  stage.move(kOutside);
  stage.release();
  EXPECT_THAT(heard(), IsEmpty());

  EXPECT_THAT(heardOnTap(), ElementsAre("click"));
  // 16 ticks are too long for a double tap and 15 are not. The late tap counts as the first of a
  // new pair, and a completed pair is used up, so the last tap is a single click again.
  tick(16);
  EXPECT_THAT(heardOnTap(), ElementsAre("click"));
  tick(15);
  EXPECT_THAT(heardOnTap(), ElementsAre("click", "double"));
  EXPECT_THAT(heardOnTap(), ElementsAre("click"));
}

TEST_F(PointerTest, LosingTheFocusLetsGoWithoutAClick) {
  Node& button = addBox(root, "button", kSquare);
  listen(button, Pointer::Release, "release");
  listen(button, Pointer::Click, "click");
  stage.deactivated.connect(root, "away", [this](Event&) { notes.emplace_back("away"); });
  stage.press(kInside);
  stage.setActive(false);
  // Already inactive, so nothing is sent twice; and the release below finds no press left to end.
  stage.setActive(false);
  stage.release();
  EXPECT_THAT(heard(), ElementsAre("release", "away"));
}

TEST_F(PointerTest, ACarriedNodeFollowsAndHearsWhateverLiesAbove) {
  Node& level = root.make("level");
  level.x = 100;
  Node& spoon = addBox(level, "spoon", kSquare);
  listen(spoon, Pointer::Move, "move");
  listen(spoon, Pointer::Release, "release");
  addBox(root, "cover", kStageBox).input = Input::Block;

  stage.press(kInside);
  // The press fell on the cover, so the drag is begun by hand. From here on the carried node hears
  // moves and releases although the cover blocks the rest.
  stage.pointer().startDrag(spoon);
  stage.move({300, 200});
  stage.release();
  stage.move({310, 200});
  EXPECT_THAT(heard(), ElementsAre("move", "release", "move"));
  // The release did not end the drag, so the spoon followed to x = 310 on the stage, which is 210
  // within a level that starts at 100.
  EXPECT_EQ(spoon.position(), (Point{210, 200}));

  EXPECT_THAT(heardOnTap(kOutside), ElementsAre("release"));
  // A tap alone takes the spoon along, without a "move" being heard.
  EXPECT_EQ(spoon.position(), (Point{400, 500}));

  spoon.remove();
  stage.move(kInside);
  // Nothing called for the drag to stop: the removal of the node ended it.
  EXPECT_EQ(stage.pointer().dragged(), nullptr);
}

TEST_F(PointerTest, HoverFollowsTheTreeUnderAStillPointer) {
  Node& button = addBox(root, "button", kSquare);
  button.handCursor = true;
  listen(button, Pointer::Over, "over");
  listen(button, Pointer::Out, "out");
  stage.move(kInside);
  EXPECT_TRUE(stage.pointer().wantsHandCursor());
  // The button moves and the pointer does not, so it is the tick that has to notice the change and
  // send "out".
  button.x = 900;
  tick();
  EXPECT_FALSE(stage.pointer().wantsHandCursor());
  EXPECT_THAT(heard(), ElementsAre("over", "out"));
}

TEST_F(PointerTest, TheAccelerometerRepeatsItsReadingEachTick) {
  std::vector<double> tilts;
  stage.accelerated.connect(root, "tilt", [&](Acceleration& reading) {
    tilts.push_back(reading.x);
    // Stops this reading only; the next tick brings a new one with the same values. Before the
    // first setAcceleration() the reading is 0.
    reading.stopped = true;
  });
  tick();
  stage.setAcceleration(0.5, 0, 1);
  tick(2);
  EXPECT_THAT(tilts, ElementsAre(0, 0.5, 0.5));
}

}  // namespace
}  // namespace saporia
