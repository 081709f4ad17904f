/*
 * Plays the real game through its stage and judges an advert by one visible sign, the lock drawn
 * on a category.
 */
#include "support/game_fixture.h"

namespace saporia {
namespace {

class UnlockTest : public GameTest {
 protected:
  // The first of the showing nodes that draws a lock, if any does.
  static const Node* lockIn(const Node& node) {
    if (!node.showing()) return nullptr;
    for (const Mark& mark : node.drawing()) {
      const auto* sprite = std::get_if<Sprite>(&mark.what);
      // A lock whose node has its centre outside the stage box is passed over, because a tap there
      // could not reach it.
      if (sprite && sprite->prop->name == "lock" && kStageBox.contains(node.bounds().centre())) return &node;
    }
    for (const auto& child : node.children()) {
      if (const Node* lock = lockIn(*child)) return lock;
    }
    return nullptr;
  }
  const Node* lock() { return lockIn(node("bgClip")); }

  void openFirstCategory() {
    open(1, 6);
    tick(80);
    tap(node("bgClip.panelMain_mc.items_mc").children().front()->bounds().centre());
    tick(40);
  }
  void watchAdvertFor(int ticks) {
    // This also proves the step before: the second call finds a lock only if the 30 ticks of the
    // first were too few.
    ASSERT_TRUE(lock());
    tap(lock()->bounds().centre());
    tick(ticks);
    tap("advert.close");
    tick(2);
  }
};

TEST_F(UnlockTest, OnlyAnAdvertWatchedToItsEndUnlocksACategoryAndOnlyForTheRun) {
  openFirstCategory();
  watchAdvertFor(30);
  watchAdvertFor(100);
  EXPECT_FALSE(lock());
  // Opening the category again brings the lock back, so the unlocking lasted for one run.
  openFirstCategory();
  EXPECT_TRUE(lock());
}

}  // namespace
}  // namespace saporia
