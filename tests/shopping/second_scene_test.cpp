#include "shopping/shopping_fixture.h"

namespace saporia {
namespace {

class CheckoutTest : public ShoppingTest, public testing::WithParamInterface<int> {
 protected:
  // Taps every item of both aisles in turn, and presses the next button while the last one bought is in flight.
  void SetUp() override {
    enterShop(GetParam());
    for (int aisle = 0; aisle < 2; ++aisle) {
      if (aisle > 0) tap("bgClip.bt1");
      tick(60);
      for (int number = 1; number <= 78 && !showing("bgClip.nextbt"); ++number) {
        if (!item(number).visible || !kStageBox.contains(item(number).bounds().centre())) continue;
        tapItem(number);
        if (!showing("bgClip.nextbt")) tick(30);
      }
    }
    ASSERT_EQ(soundOfTap(centreOf("bgClip.nextbt")), "click");
  }

  // A tap on the side of `from` that is nearest `to` takes the thing, but does not yet drop it.
  std::string carry(const std::string& from, const std::string& to) {
    const Rect source = node(from).bounds().grown(-12);
    EXPECT_EQ(soundOfTap({source.right(), source.centre().y + 20}), "");
    EXPECT_TRUE(stage().pointer().dragged());
    return soundOfTap(centreOf(to));
  }
  int ticksUntilHand() {
    return ticksUntil([this] { return showing("bgClip.hand_mc"); });
  }
};

TEST_P(CheckoutTest, NineItemsGoOverTheScannerIntoTheBagAndTheCardPays) {
  for (int number = 1; number <= 9; ++number) {
    const std::string picture = ".item" + std::to_string(number);
    ASSERT_EQ(carry("bgClip.bucket", "bgClip.objjk"), "peel");
    EXPECT_FALSE(showing("bgClip.bucket" + picture));
    EXPECT_EQ(clip("bgClip.rate").frame(), number + 1);
    tap("bgClip.objjk");
    EXPECT_FALSE(stage().pointer().dragged()) << "it is still being scanned";
    EXPECT_EQ(ticksUntilHand(), 30);
    ASSERT_EQ(carry("bgClip.objjk", "bgClip.bucket1"), "objectPut");
    EXPECT_TRUE(showing("bgClip.bucket1" + picture));
    EXPECT_EQ(ticksUntilHand(), number < 9 ? 30 : 18);
  }
  EXPECT_EQ(clip("bgClip.rate").frame(), 14);
  ASSERT_EQ(carry("bgClip.money1", "bgClip.scan"), "peel");
  EXPECT_EQ(ticksUntil([this] { return clip("bgClip.scan.bill").playing(); }), 60);
  EXPECT_EQ(ticksUntilEnd(), 60);
}

INSTANTIATE_TEST_SUITE_P(Recipes, CheckoutTest, testing::Values(20, 21));

class SortingTest : public ShoppingTest {
 protected:
  void SetUp() override {
    enterShop(19);
    buy({1, 10, 22, 29});
    ASSERT_TRUE(tickUntil([this] { return !blocked(); }));
    buy({34});
    tapItem(40);
    tap("bgClip.nextbt");
  }

  static std::string thing(int number) { return "bgClip.dragbg.item" + std::to_string(number); }
  void sort(int number) { drag(centreOf(thing(number)), centreOf("bgClip.dragbg.buget")); }
  void sortThreeAndGoOn() {
    for (int number = 1; number <= 3; ++number) {
      EXPECT_FALSE(showing("bgClip.nextbt"));
      sort(number);
    }
    tap("bgClip.nextbt");
  }
};

TEST_F(SortingTest, ThreeOfEachSpreadLeadOnAndWhatIsStillCarriedIsGivenUp) {
  EXPECT_EQ(node("bgClip.dragbg.hand_mc").position(), node(thing(30)).position() - (Point{0, 50}));
  for (int number = 1; number <= 4; ++number) sort(number);
  EXPECT_EQ(clip("bgClip.dragbg.buget").frame(), 5);
  EXPECT_EQ(soundOfTap(centreOf(thing(10))), "click");
  EXPECT_EQ(stage().pointer().dragged(), &node(thing(10))) << "a miss stays on the pointer";
  tap("bgClip.nextbt");
  EXPECT_FALSE(stage().pointer().dragged());

  for (const auto& [frame, spread] : {std::pair{3, 16}, {4, 8}, {5, 12}, {6, 8}}) {
    EXPECT_EQ(clip("bgClip.dragbg").frame(), frame);
    EXPECT_TRUE(showing(thing(spread)) && !showing(thing(spread + 1)));
    sortThreeAndGoOn();
  }
}

TEST_F(SortingTest, ParcelsOpenInTurnWithASwipeAndTheLastFrameEndsTheLevel) {
  for (int spread = 0; spread < 5; ++spread) sortThreeAndGoOn();
  for (int frame = 7; frame <= 8; ++frame) {
    for (int number = 1; number <= 3; ++number) {
      EXPECT_FALSE(showing("bgClip.nextbt"));
      drag({300, 300}, {400, 300}, 1);
      EXPECT_EQ(clip(thing(number)).frame(), 2) << "one move is no swipe";
      drag({300, 300}, {400, 300}, 2);
      EXPECT_EQ(sounds().back(), "dsound");
      ASSERT_TRUE(tickUntil([&] { return stage().pointer().dragged() == &node(thing(number)); }, 9));
      tap("bgClip.dragbg.buget");
    }
    tap("bgClip.nextbt");
  }
  EXPECT_TRUE(blocked());
  EXPECT_EQ(ticksUntilEnd(), 24);
}

}  // namespace
}  // namespace saporia
