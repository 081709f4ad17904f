/*
 * Checks the stocking of shelves twice over. StockTest feeds short YAML texts to Stock and
 * compares the resulting blocks, or the error, as text. EveryShelfTest then opens the shopping
 * level of each recipe and looks on the real stage for items that are too small, cut off or
 * covered.
 */
#include "levels/assets.h"
#include "shopping/shopping_fixture.h"

namespace saporia {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class StockTest : public testing::Test {
 protected:
  // Each block as "ingredient first-last".
  std::vector<std::string> blocksOf(const std::string& yaml) {
    std::vector<std::string> all;
    // The loop keeps the temporary Stock alive because it binds directly to its member; through a
    // function returning a reference, the Stock could be gone before the first pass.
    for (const Block& block : Stock(pantry, Value::parse(yaml, "level"), shops).blocks) {
      all.push_back(block.ingredient->name + " " + std::to_string(block.first) + "-" + std::to_string(block.last));
    }
    return all;
  }

  Pantry pantry{findAssetDirectory()};
  Value shops = Value::parse(R"(
    decoys: [corn, grapes, pumpkin]
    shelves: {small: {size: 6, blocks: {egg: [1, 2], rice: 3, salt: [4, 6]}}})",
                             "shops");
};

TEST_F(StockTest, DecoysFillTheGapsAndAreNeverSomethingWanted) {
  // Corn is wanted, so it is passed over as a decoy; the seven free places go to the other two,
  // three to grapes and four to pumpkin.
  EXPECT_THAT(blocksOf("{shelf: 9, wanted: {corn: [1, 2]}}"), ElementsAre("corn 1-2", "grapes 3-5", "pumpkin 6-9"));
}

TEST_F(StockTest, AWantedIngredientTakesOverItsBlockOfASharedShelfAndLeavesItsUsualOne) {
  // Salt at 3 pushes out the rice. Its usual places 4 to 6 fall empty and go to corn, the first
  // decoy.
  EXPECT_THAT(blocksOf("{shelf: small, wanted: {salt: 3}}"), ElementsAre("egg 1-2", "salt 3-3", "corn 4-6"));
}

TEST_F(StockTest, RefusesWhatCannotBeStocked) {
  const std::pair<const char*, const char*> cases[] = {
      {"{shelf: 5, wanted: {unicorn: 1}}", "unknown ingredient"},
      {"{shelf: 5, wanted: {egg: [4, 6]}}", "no such items"},
      {"{shelf: 5, wanted: {egg: [1, 3], rice: [3, 5]}}", "listed twice"},
      {"{shelf: 30, wanted: {egg: 1}}", "too few decoys"},
      {"{shelf: 5}", "nothing is"},
  };
  for (const auto& [yaml, why] : cases) {
    EXPECT_THAT([&] { blocksOf(yaml); }, ThrowsMessage<ContentError>(HasSubstr(why))) << yaml;
  }
}

class EveryShelfTest : public ShoppingTest, public testing::WithParamInterface<int> {};

TEST_P(EveryShelfTest, EachItemIsLargeEnoughAndInPlainViewInOneAisle) {
  enterShop(GetParam());
  std::set<const Node*> unseen;
  for (const auto& child : node("bgClip.store").children()) {
    // Items are told from the store's other children by their listening for presses.
    if (child->listens(Pointer::Press)) unseen.insert(child.get());
  }
  const auto inPlainView = [this](const Node* item) {
    const Rect box = item->bounds();
    for (const char* other :
         {"bgClip.store.bucket", "bgClip.panel", "bgClip.bt1", "bgClip.bt2", "mute_mc", "sound_mc", "more_btn"}) {
      // Some of these are absent from some levels, hence the find() before the node is asked for
      // its bounds.
      if (host().find(other) && node(other).bounds().overlaps(box)) return false;
    }
    // Both corners must be on the stage, and a press at the centre must reach the item itself,
    // which also catches covers not named above.
    return box.width >= 64 && box.height >= 64 && kStageBox.contains({box.x, box.y}) &&
           kStageBox.contains({box.right(), box.bottom()}) && &stage().pointer().nodeAt(box.centre()) == item;
  };
  std::erase_if(unseen, inPlainView);
  if (showing("bgClip.bt1")) {
    tap("bgClip.bt1");
    tick(60);
    // Only what the first aisle left over is looked at again, so one good view in either aisle is
    // enough.
    std::erase_if(unseen, inPlainView);
  }
  for (const Node* hidden : unseen) ADD_FAILURE() << hidden->name();
}

// The end of Range is exclusive, so the 1 added brings in the last recipe.
INSTANTIATE_TEST_SUITE_P(Recipes, EveryShelfTest, testing::Range(1, kRecipeCount + 1));

}  // namespace
}  // namespace saporia
