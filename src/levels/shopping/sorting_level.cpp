/*
 * Runs a sorting task at home after the shopping, in which things are carried from a tray into a
 * bowl, one ingredient a task frame. listDone swaps the shop for the task clip; setField takes the
 * size of a spread or the parcel in turn, and the offered functions lay the table from them.
 * Spread items and parcels share take and released, and enough drops offer the way to
 * nextTaskFrame. That steps on until toSort_ is used up and then hands over to the base class.
 */
#include "levels/shopping/sorting_level.h"

#include "art/compose.h"

namespace saporia {
namespace {

constexpr std::size_t kTaskFramesShown = 7;
constexpr int kSkippedTaskFrame = 2;
constexpr int kParcels = 3;
constexpr int kDropsNeeded = 3;
constexpr Point kHandAbove{0, -50};

constexpr Point kNextInShop{1190, 684};
constexpr Point kNextAtHome{1180, 250};
constexpr Rect kTray{70, 440, 660, 225};
constexpr Point kBowl{1030, 560};
constexpr double kUnwrappedSize = 130;

// The rows and columns of a spread, and the side of one of its places.
struct Grid {
  // Rounds the columns up so that the items fit: 20 items take 3 rows and (20 + 2) / 3 = 7
  // columns. The side is the smaller of 660 / 7 and 225 / 3, here 75, so a square picture stays
  // within its place.
  explicit Grid(int items)
      : rows(items > 16 ? 3 : 2),
        columns((items + rows - 1) / rows),
        side(std::min(kTray.width / columns, kTray.height / rows)) {}

  // Gives the centre of a place, counting from 0 along the rows. With 7 columns, index 8 is in row
  // 1, column 1, so its y is 440 + 1.5 * 75 = 552.5.
  Point place(int index) const {
    const int row = index / columns;
    return {kTray.x + (index % columns + 0.5) * kTray.width / columns, kTray.y + (row + 0.5) * kTray.height / rows};
  }

  int rows;
  int columns;
  double side;
};

// The bowl with one thing in it for each frame after the first.
Drawing bowlPicture(const Drawing& bowl, const Drawing& goods, int frame) {
  // The front layer is held back and added last, so that the goods seem to lie inside the bowl.
  Drawing picture = withLayers(bowl, kAllLayers & ~kFrontLayer);
  // Frame 1 adds nothing and frame 3 adds two things. Counting down draws index 0 last, so later
  // things lie beneath earlier ones.
  for (int index = frame - 2; index >= 0; --index) append(picture, goods, placeInPile(bowl, index));
  append(picture, withLayers(bowl, kFrontLayer));
  return picture;
}

}  // namespace

SortingLevel::SortingLevel(const LevelSetup& setup)
    : ListLevel(setup, {"basket", "parcel"}), carry_(setup.stage), swipe_(setup.stage) {
  for (const Block& group : stock().wanted) toSort_.push_back(group.ingredient);
  toSort_.push_back(&assets().pantry.ingredient(setup.file["parcel"]));
  // Six wanted groups and the parcel's ingredient make the seven that the task's frames use up,
  // one each.
  if (toSort_.size() != kTaskFramesShown) setup.file["wanted"].fail("the sorting task needs six groups");
  addNextButton(kNextInShop);
  // The tray and the bowl of the task come on one press after the shopping; a hidden node has them rasterised first.
  Node& coming = make("comingTask");
  coming.visible = false;
  const Drawing bowl = assets().pantry.draw("sorting-bowl");
  coming.setDrawing(spritesToCome({assets().pantry.draw("sorting-tray"), bowlPicture(bowl, {}, 1)}));
  offer("commanDrag", [this] { spreadItems(); });
  offer("dddcommanDrag", [this] { layParcels(); });
  offer("autommitemfun1", [this] { take(item(parcelInTurn_)); });
}

void SortingLevel::setField(const std::string& field, int value) {
  if (field == "evtaddstr") {
    spreadSize_ = value;
  } else if (field == "orderstr") {
    parcelInTurn_ = value;
  } else {
    ListLevel::setField(field, value);
  }
}

void SortingLevel::listDone() {
  offerNext([this] {
    leaveShop();
    addBackdrop(assets().pantry.draw(recipe().background));
    scene().addPrefab(*this, "dragbg", "sorting-task");
    addNextButton(kNextAtHome);
  });
}

void SortingLevel::nextTaskFrame() {
  // The next button is on offer after three drops, while a spread may still have things to pick,
  // so something can be in hand when it is pressed.
  if (Node* carried = carry_.node()) carried->visible = false;
  carry_.letGo();
  task().child("hand_mc").visible = false;
  // The base class is named outright, since a plain listDone would call the override here and
  // start the task over.
  if (sorted_ == toSort_.size()) return ListLevel::listDone();
  // Frame 2 is passed over: the task goes from 1 to 3, and its seven shown frames end at 8.
  const int next = task().frame() + 1;
  task().gotoAndStop(next == kSkippedTaskFrame ? next + 1 : next);
}

const Ingredient& SortingLevel::clearTable() {
  for (const Ref<>& thing : table_) thing->remove();
  // Moves on to the next ingredient with each call, so it must be called just once for each task
  // frame.
  const Ingredient& ingredient = *toSort_.at(sorted_++);
  const Drawing vessel = assets().pantry.draw("sorting-bowl");
  // One frame for the empty bowl and one for each thing that can be dropped: a spread of 12 needs
  // 13. The parcels set the least number, 4, whatever spreadSize_ still holds from an earlier
  // frame.
  Clip& bowl = task().make<Clip>("buget", std::max(spreadSize_, kParcels) + 1);
  bowl.moveTo(kBowl);
  bowl.box = boundsOf(vessel);
  const Drawing goods = fitted(assets().pantry.draw(ingredient, "whole", kAllLayers & ~kShadowLayer), 1, 1);
  bowl.setPainter([vessel, goods](int frame) { return bowlPicture(vessel, goods, frame); });
  table_ = {&bowl};
  return ingredient;
}

void SortingLevel::spreadItems() {
  const Grid grid(spreadSize_);
  // clearTable runs here, before the loop, so the old things are gone when their names are used
  // again.
  const Drawing goods = fitted(assets().pantry.draw(clearTable(), "whole"), grid.side, grid.side);
  for (int number = 1; number <= spreadSize_; ++number) {
    Clip& thing = task().make<Clip>("item" + std::to_string(number));
    table_.emplace_back(&thing);
    thing.moveTo(grid.place(number - 1));
    thing.box = Rect::around({}, grid.side, grid.side);
    thing.setDrawing(goods);
    thing.handCursor = true;
    thing.on(Pointer::Press, thing, "pick", [this, &thing](PointerEvent&) {
      host().playSound("click");
      // Only one thing is carried at a time; a press on another just clicks.
      if (carry_.node()) return;
      // A thing in hand no longer answers a press, and it is taken only once.
      thing.off(Pointer::Press, thing, "pick");
      thing.setDrawing(withLayers(thing.drawing(), kAllLayers & ~kShadowLayer));
      take(thing);
    });
  }
  pointAt(item(spreadSize_));
}

void SortingLevel::layParcels() {
  const Pantry& pantry = assets().pantry;
  const Ingredient& ingredient = clearTable();
  for (int number = 1; number <= kParcels; ++number) {
    Clip& parcel = scene().addPrefab(task(), "item" + std::to_string(number), "parcel");
    table_.emplace_back(&parcel);
    parcel.moveTo({kTray.x + (number - 0.5) * kTray.width / kParcels, kTray.centre().y});
    const Drawing goods = fitted(pantry.draw(ingredient, "whole"), kUnwrappedSize, kUnwrappedSize);
    parcel.child("goods").setDrawing(goods);
    parcel.child("label.picture").setDrawing(goods);
  }
  readyParcel();
}

// Waits for a swipe with the parcel on frame 2, then plays it from frame 3. The parcel comes into
// the hand through the offered `autommitemfun1`, which takes whichever parcel is in turn.
void SortingLevel::readyParcel() {
  item(parcelInTurn_).gotoAndStop(2);
  swipe_.arm(task(), Swipe::Moves::Anywhere, [this] {
    item(parcelInTurn_).gotoAndPlay(3);
    host().playSound("dsound");
  });
}

void SortingLevel::take(Node& item) {
  carry_.take(item);
  carry_.onRelease([this] { released(); });
  pointAt(task().child("buget"));
}

void SortingLevel::released() {
  Clip& bowl = task().clip("buget");
  Node& carried = *carry_.node();
  // A release away from the bowl changes nothing, so the thing stays on the pointer and can be
  // released again.
  if (!carried.overlaps(bowl)) return;
  task().child("hand_mc").visible = false;
  bowl.nextFrame();
  carried.visible = false;
  carry_.letGo();
  // The turn is 0 during the spreads, which skips this. After the third parcel it becomes 4 and no
  // other is readied.
  if (parcelInTurn_ > 0 && ++parcelInTurn_ <= kParcels) readyParcel();
  // The bowl starts on frame 1, so the third drop brings it to 4 and offers the next frame.
  // Further drops from a spread are still counted and offer it again.
  if (bowl.frame() > kDropsNeeded) offerNext([this] { nextTaskFrame(); });
}

void SortingLevel::pointAt(const Node& node) {
  Node& hand = task().child("hand_mc");
  hand.moveTo(node.position() + kHandAbove);
  hand.visible = true;
  hand.raise();
}

}  // namespace saporia
