/*
 * Plays the scene that follows the shelf in a shopping level. At the checkout, goods are carried
 * one by one over the scanner into a bag and then paid for; in the sorting scene, things are
 * dragged into a container, spread after spread, until parcels have to be swiped open. Both
 * fixtures do the shopping in SetUp, since the scene is reached through the next button.
 * CheckoutTest also adds up the prices on the shelf tags there, so that the test can hold the
 * till's total against them.
 */
#include "shopping/shopping_fixture.h"

namespace saporia {
namespace {

// The words written in a drawing, each with the middle of its box.
std::vector<std::pair<std::string, Point>> writingIn(const Drawing& drawing) {
  std::vector<std::pair<std::string, Point>> words;
  for (const Mark& mark : drawing) {
    if (const Text* text = std::get_if<Text>(&mark.what)) words.emplace_back(text->text, mark.bounds().centre());
  }
  return words;
}

class CheckoutTest : public ShoppingTest, public testing::WithParamInterface<int> {
 protected:
  // Taps every item of both aisles in turn, and presses the next button while the last one bought is in flight.
  void SetUp() override {
    enterShop(GetParam());
    // Noted before anything is bought, because a bought item moves away and turns invisible, while
    // its price tag has to be sought where the goods stood.
    std::vector<std::pair<Drawing, Rect>> shelf;  // the items of one block look alike
    for (int number = 1; number <= 78; ++number) {
      shelf.emplace_back(item(number).drawing(),
                         Rect::around(item(number).position(), item(number).box->width, item(number).box->height));
    }
    for (int aisle = 0; aisle < 2; ++aisle) {
      if (aisle > 0) tap("bgClip.bt1");
      tick(60);
      for (int number = 1; number <= 78 && !showing("bgClip.nextbt"); ++number) {
        // Passes over what is already bought and what lies off the stage, in the other aisle.
        // Items that are in view but not wanted are tapped as well, which buys nothing.
        if (!item(number).visible || !kStageBox.contains(item(number).bounds().centre())) continue;
        tapItem(number);
        if (!showing("bgClip.nextbt")) tick(30);
      }
    }
    // An item turns invisible only when it lands, and the loop below tells bought items by that,
    // so the last one needs time to arrive.
    tick(60);
    std::vector<const Drawing*> paid;
    for (int number = 1; number <= 78; ++number) {
      const Drawing& goods = shelf[number - 1].first;
      // Compares the drawings themselves, not their addresses, so two bought items that look alike
      // pay for one block. An item that is still visible was not bought.
      if (item(number).visible || std::ranges::find(paid, goods, [](auto* d) { return *d; }) != paid.end()) continue;
      paid.push_back(&goods);
      std::vector<Rect> block;
      // Gathers the whole block, unsold items included, since the tag stands under the middle of
      // the block and not under the item bought.
      for (const auto& [look, place] : shelf) {
        if (look == goods) block.push_back(place);
      }
      addPriceUnder(block);
    }
    ASSERT_EQ(soundOfTap(centreOf("bgClip.nextbt")), "click");
  }

  // Adds the price on the shelf tag under the middle of a block of which something was bought.
  void addPriceUnder(const std::vector<Rect>& block) {
    // Three items 40 wide from x = 100 end at 220, so the middle is 160. A tag belongs to them if
    // its centre is less than 20 from there sideways, and less than half an item's height from the
    // bottom of the first item.
    const double middle = (block.front().x + block.back().right()) / 2;
    for (const auto& [price, at] : writingIn(node("bgClip.store").drawing())) {
      if (std::abs(at.x - middle) < block.front().width / 2 &&
          std::abs(at.y - block.front().bottom()) < block.front().height / 2) {
        // Reads the leading whole number and ignores what follows it, which is why the test
        // appends ".00" before comparing with the till.
        shelfTotal_ += std::stoi(price);
        ++tagsPaid_;
        return;
      }
    }
    // Records a failure without ending SetUp, so the remaining blocks are still looked up.
    ADD_FAILURE() << "no tag under the block at " << middle;
  }

  int tagsPaid_ = 0;
  int shelfTotal_ = 0;

  // A tap on the side of `from` that is nearest `to` takes the thing, but does not yet drop it.
  std::string carry(const std::string& from, const std::string& to) {
    // The press point lies inside the right edge and 20 below the centre. That first tap must be
    // silent and leave something on the pointer; the sound returned is that of the second tap,
    // which drops it.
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
    // The till starts at frame 1 and moves on by one for each item: 2 after the first, 10 after
    // the ninth.
    EXPECT_EQ(clip("bgClip.rate").frame(), number + 1);
    tap("bgClip.objjk");
    EXPECT_FALSE(stage().pointer().dragged()) << "it is still being scanned";
    EXPECT_EQ(ticksUntilHand(), 30);
    ASSERT_EQ(carry("bgClip.objjk", "bgClip.bucket1"), "objectPut");
    EXPECT_TRUE(showing("bgClip.bucket1" + picture));
    // The hand comes back 30 ticks after an item is bagged, but after the ninth it needs only 18
    // and leads on to paying.
    EXPECT_EQ(ticksUntilHand(), number < 9 ? 30 : 18);
  }
  EXPECT_EQ(clip("bgClip.rate").frame(), 14);
  // Guards the sum below: if two of the nine shared a look, their blocks would merge and one price
  // would be lost.
  EXPECT_EQ(tagsPaid_, 9) << "each item comes from a block of its own, with its own tag";
  EXPECT_EQ(writingIn(clip("bgClip.rate").drawing()).front().first, std::to_string(shelfTotal_) + ".00")
      << "the till adds up what the shelf tags say";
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
    // The fourth purchase brings up the stopper, which swallows taps, so shopping goes on only
    // once it has gone.
    ASSERT_TRUE(tickUntil([this] { return !blocked(); }));
    buy({34});
    // Not buy(), which would wait for the landing: the next button is tapped straight after this
    // item.
    tapItem(40);
    tap("bgClip.nextbt");
  }

  static std::string thing(int number) { return "bgClip.dragbg.item" + std::to_string(number); }
  void sort(int number) { drag(centreOf(thing(number)), centreOf("bgClip.dragbg.buget")); }
  void sortThreeAndGoOn() {
    for (int number = 1; number <= 3; ++number) {
      // The next button has to stay hidden until the third thing is in, so this is checked before
      // each drag.
      EXPECT_FALSE(showing("bgClip.nextbt"));
      sort(number);
    }
    tap("bgClip.nextbt");
  }
};

TEST_F(SortingTest, ThreeOfEachSpreadLeadOnAndWhatIsStillCarriedIsGivenUp) {
  EXPECT_EQ(node("bgClip.dragbg.hand_mc").position(), node(thing(30)).position() - (Point{0, 50}));
  // Three would be enough to go on, yet a fourth is still taken: the container moves from frame 1
  // to frame 5, one frame for each thing.
  for (int number = 1; number <= 4; ++number) sort(number);
  EXPECT_EQ(clip("bgClip.dragbg.buget").frame(), 5);
  EXPECT_EQ(soundOfTap(centreOf(thing(10))), "click");
  EXPECT_EQ(stage().pointer().dragged(), &node(thing(10))) << "a miss stays on the pointer";
  tap("bgClip.nextbt");
  EXPECT_FALSE(stage().pointer().dragged());

  // Pairs a frame with the number of its last thing: on frame 3, item16 shows and item17 does not.
  for (const auto& [frame, spread] : {std::pair{3, 16}, {4, 8}, {5, 12}, {6, 8}}) {
    EXPECT_EQ(clip("bgClip.dragbg").frame(), frame);
    EXPECT_TRUE(showing(thing(spread)) && !showing(thing(spread + 1)));
    sortThreeAndGoOn();
  }
}

TEST_F(SortingTest, ParcelsOpenInTurnWithASwipeAndTheLastFrameEndsTheLevel) {
  // Five spreads lead to frame 7, the first of the two with parcels.
  for (int spread = 0; spread < 5; ++spread) sortThreeAndGoOn();
  for (int frame = 7; frame <= 8; ++frame) {
    for (int number = 1; number <= 3; ++number) {
      EXPECT_FALSE(showing("bgClip.nextbt"));
      // The swipe is made at the same place each time, not on a parcel, so it is the turn that
      // decides which one opens.
      drag({300, 300}, {400, 300}, 1);
      EXPECT_EQ(clip(thing(number)).frame(), 2) << "one move is no swipe";
      drag({300, 300}, {400, 300}, 2);
      EXPECT_EQ(sounds().back(), "dsound");
      // The opened thing gets onto the pointer without a press, within 9 ticks, so a plain tap on
      // the container is enough to drop it.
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
