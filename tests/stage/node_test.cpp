/*
 * Checks the tree of nodes without any input: bounds, transforms, paths, depths and lending. The
 * trees are small enough to work the expected numbers out by hand. Removals take full effect at
 * the end of a dispatch, so the lending test runs empty dispatches before it looks at what is
 * left.
 */
#include "support/stage_fixture.h"

namespace saporia {
namespace {

using NodeTest = StageTest;

TEST_F(NodeTest, BoundsHoldDeclaredBoxesButNotHiddenOrIgnoredChildren) {
  Node& bowl = addBox(root, "bowl", {0, 0, 10, 10});
  bowl.moveTo({100, 200});
  bowl.setScale(2);
  bowl.make("blank").setDrawing({Mark{Shape{.box = {10, 0, 20, 5}}}});
  addBox(bowl, "hidden", kStageBox).visible = false;
  addBox(bowl, "hand", kStageBox).input = Input::Ignore;
  // The box and the drawing reach from 0 to 30 across and 0 to 10 down; doubled, that is 60 by 20.
  // The hidden child and the ignoring one would have stretched it to the whole stage.
  EXPECT_EQ(bowl.bounds(), (Rect{100, 200, 60, 20}));

  bowl.effects.window = Rect{5, 0, 100, 100};
  // The window cuts off the first 5 units, which are 10 on the stage: 110 to 160. A box that
  // starts at 160 shares only the edge and does not overlap.
  EXPECT_EQ(bowl.bounds(), (Rect{110, 200, 50, 20}));
  EXPECT_TRUE(bowl.overlaps(addBox(root, "near", {159, 219, 5, 5})));
  EXPECT_FALSE(bowl.overlaps(addBox(root, "touching", {160, 200, 5, 5})));
}

TEST_F(NodeTest, TransformsScaleThenTurnClockwiseThenMove) {
  Node& arm = root.make("arm");
  arm.x = 100;
  arm.rotation = 90;
  arm.scaleX = 2;
  Node& hand = arm.make("hand");
  hand.x = 10;
  // (5, 3) is (15, 3) in the arm, (30, 3) after scaling, (-3, 30) after the turn and (97, 30)
  // after the move.
  EXPECT_LT(distance(hand.toStage({5, 3}), {97, 30}), 1e-9);
  EXPECT_LT(distance(hand.toLocal({97, 30}), {5, 3}), 1e-9);
}

TEST_F(NodeTest, PathsAndDepthsFollowChangesToTheTree) {
  Node& level = root.make("level");
  Node& bowl = level.make("bowl");
  Node& egg = level.make("egg");
  Node& whisk = level.make("whisk");
  whisk.setDepth(0);
  bowl.raise();
  EXPECT_EQ((std::vector{whisk.depth(), egg.depth(), bowl.depth()}), (std::vector{0, 1, 2}));

  egg.moveInto(bowl);
  EXPECT_EQ(egg.path(), "level.bowl.egg");
  EXPECT_EQ(root.find(egg.path()), &egg);
  EXPECT_EQ(root.find("level.egg"), nullptr);
  // The node exists but is not a clip, and that too is an error.
  EXPECT_THROW(root.clip("level.bowl"), std::out_of_range);
}

TEST_F(NodeTest, ALentChildComesHomeWhenItsBorrowerGoes) {
  Node& shelf = root.make("shelf");
  Node& button = shelf.make("button");
  Node& host = root.make("host");
  Node& menu = host.make("menu");
  Node& slot = menu.make("slot");
  shelf.lend(button, slot);
  EXPECT_EQ(button.path(), "host.menu.slot.button");

  // Lent on, it is recalled from where it is now.
  Node& other = root.make("other");
  shelf.lend(button, other);
  // The button has moved on from the menu's slot, so removing the menu must not send it home.
  menu.remove();
  EXPECT_EQ(button.path(), "other.button");
  Node& second = host.make("second");
  shelf.lend(button, second);
  host.remove();
  stage.dispatch([] {});
  const Ref<Node> alive(&button);
  ASSERT_TRUE(alive);
  EXPECT_EQ(button.path(), "shelf.button");

  // A child whose home goes stays with its borrower, and goes with it.
  Node& cup = shelf.make("cup");
  shelf.lend(cup, other);
  shelf.remove();
  stage.dispatch([] {});
  EXPECT_EQ(cup.path(), "other.cup");
  other.remove();
  stage.dispatch([] {});
  EXPECT_TRUE(root.children().empty());
}

}  // namespace
}  // namespace saporia
