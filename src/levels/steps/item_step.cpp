// One trip of a thing on the pointer: offered, picked, carried, dropped or poured, worked, and perhaps sent home.
// A `carry` step, the hand-back of a tool or portion, is the same trip begun on the pointer.
#include "levels/steps/step.h"

namespace saporia {
namespace {

// How the trip goes on after the pick. Direct hides the carried clip and starts the station, Tilt
// and Shake leave both clips to the pour, and None needs no release. The order must match the
// names that Trip's constructor gives to choice.
enum class Drop { Direct, Tilt, Shake, None };

void showShadow(const Clip& item, bool shown) {
  for (const auto& child : item.children()) {
    if (child->name().starts_with("shadow")) child->visible = shown;
  }
}

// Hides the topmost child that lies under a point of the stage.
void hidePieceAt(const Clip& group, Point point) {
  // Searches from the back of the children, where the topmost is. Pieces already hidden are passed
  // over, so repeated picks at one point take one piece after another.
  const auto& pieces = group.children();
  const auto under = std::find_if(pieces.rbegin(), pieces.rend(), [point](const auto& piece) {
    return piece->visible && piece->covers(piece->toLocal(point));
  });
  if (under != pieces.rend()) (*under)->visible = false;
}

std::optional<Colour> streamOf(const Ingredient* food) {
  if (!food) return std::nullopt;
  return food->colour;
}

// Where a release counts: over the first of `targets` that overlaps the carried clip and meets the needs.
struct DropRule {
  DropRule(StepReader& reader, const Value& step) : targets(reader.clips(step["target"])) {
    for (const auto& [name, frame] : step["needs"].entries()) {
      // The name `target` is stored as null, because which target it stands for is known only at
      // the release.
      Clip* clip = name == "target" ? nullptr : &reader.worktop.level.clip(name);
      needs.emplace_back(clip, frame.integer());
    }
  }

  // A target that overlaps but fails a need is passed over and the next one is tried. If the
  // target must show frame 3 and two overlapping bowls show 1 and 3, the second is hit. Returns
  // null on a miss.
  Clip* hitBy(const Clip& carried) const {
    const auto hit = std::ranges::find_if(targets, [&](const Clip* target) {
      return target->overlaps(carried) && std::ranges::all_of(needs, [target](const auto& need) {
               return (need.first ? need.first : target)->frame() == need.second;
             });
    });
    return hit == targets.end() ? nullptr : *hit;
  }

  std::vector<Clip*> targets;
  std::vector<std::pair<Clip*, int>> needs;  // a clip, or none for the target itself, and the frame it must show
};

// Runs a trip as a chain of callbacks: begin, present, offer, pick, take, aim, release, work,
// awaitStation and putAway. A hand-back enters at take, a trip without a drop goes from aim
// straight to work, and a miss may fly home and enter again at offer. The members read from the
// step stay as they are; home_, onOffer_, usedStation_ and next_ change as the trip runs.
class Trip {
 public:
  Trip(StepReader& reader, const Value& step, const Value& itemName);

  void begin(const Action& next, bool offered);

 private:
  // Binds a member to a bare `this`, so the Trip must outlive each callback made here. The step
  // returned by tripOf keeps it alive.
  Action then(void (Trip::*member)()) {
    return [this, member] { (this->*member)(); };
  }

  void present();
  void offer();
  void pick();
  void take();
  void aim();
  void release();
  void flyHome();
  void work();
  void awaitStation();
  void putAway();

  Worktop& top_;
  Clip& item_;
  Clip* carried_;  // the item itself, its proxy or its tool; none if the pick only animates the item
  std::string when_, await_;
  double handAbove_;
  std::optional<Spot> hand_;
  std::vector<std::string> pickSounds_, repickSounds_;  // the second only for a hand-back that flew home
  Playhead itemLook_, carriedLook_, start_, homeLook_, usedLook_;
  std::vector<Clip*> hides_;
  Drop drop_;
  DropRule rule_;
  Clip* station_;  // none for whichever target was hit
  Point restAt_, returnFrom_;
  TiltStyle tilt_;
  bool raises_, coversHand_, inPieces_, hidesItem_, hidesShadow_, missFliesHome_, shadowReturns_, returnsHome_,
      usedShadow_;
  Step arrives_, picked_, dropped_, work_;

  // Where the item flies back to. It is read with the step and again at each pick, since the item
  // may have moved in between; a hand-back uses the first value until it is picked.
  Point home_;
  // True from the offer to the pick, so that the end of an arrival can tell whether the item has
  // been taken.
  bool onOffer_ = false;
  // The station this run works at: the fixed one, or the target that was hit.
  Clip* usedStation_ = nullptr;
  Action next_;
};

// Members are set in the order of their declaration, so drop_ has to be declared before rule_ and
// restAt_, which depend on it, and item_ before home_.
Trip::Trip(StepReader& reader, const Value& step, const Value& itemName)
    : top_(reader.worktop),
      item_(reader.clip(itemName)),
      carried_(step["carries"] ? reader.optionalClip(step["carries"]) : &item_),
      when_(reader.callback(step["when"])),
      await_(reader.callback(step["await"])),
      handAbove_(step["hand-above"].number()),
      hand_(reader.spot(step["hand"])),
      pickSounds_(reader.sounds(step["sound"])),
      repickSounds_(reader.sounds(step["carry"] ? reader.withDefaults(Value(), "item")["sound"] : Value())),
      itemLook_(step["item-look"]),
      carriedLook_(step["look"]),
      start_(step["start"]),
      homeLook_(step["miss-look"]),
      usedLook_(step["used-look"]),
      hides_(reader.clips(step["hides"])),
      drop_(step["drop"].choice<Drop>({"direct", "tilt", "shake", "none"})),
      rule_(reader, drop_ == Drop::None ? Value() : step),
      station_(step["station"].text() == "target" ? nullptr : reader.optionalClip(step["station"])),
      restAt_(step[drop_ == Drop::Shake ? "shake-at" : "tilt-at"].point()),
      returnFrom_(step["return-from"].point()),
      tilt_{step["turn"].number(), step["undoable"].flag(), streamOf(reader.foodOf(itemName))},
      raises_(step["raises"].flag(false)),
      coversHand_(step["covers-hand"].flag(false)),
      inPieces_(step["pieces"].flag(false)),
      hidesItem_(step["hides-item"].flag(false)),
      hidesShadow_(step["hides-shadow"].flag(true)),
      missFliesHome_(step["miss"].choice<int>({"stay", "home"}) == 1),
      shadowReturns_(step["miss-shadow"].flag(true)),
      returnsHome_(step["used"].choice<int>({"consumed", "home"}) == 1),
      usedShadow_(step["used-shadow"].flag(true)),
      arrives_(step["arrives"] ? reader.read(step["arrives"]) : Step()),
      picked_(reader.read(step["picked"])),
      dropped_(reader.read(step["dropped"])),
      work_(reader.read(step["then"])),
      home_(item_.position()) {
  step.only({"item", "carry", "when", "pick", "hand-above", "raises", "pieces", "sound", "item-look", "hides-item",
             "hides-shadow", "hides", "carries", "look", "picked", "hand", "target", "needs", "station"},
            {"drop", "start", "tilt-at", "shake-at", "turn", "undoable", "miss", "miss-look", "miss-shadow", "dropped",
             "then", "await", "used", "used-look", "used-shadow", "return-from", "covers-hand", "arrives"});
  // release uses the carried clip and its targets without further checks, so a step that lacks
  // either is refused here.
  if (drop_ != Drop::None && (!carried_ || rule_.targets.empty()))
    step.fail("a drop needs a carried clip and a target");
  if (carried_ && carried_ != &item_) carried_->visible = false;  // a proxy waits out of sight
}

void Trip::begin(const Action& next, bool offered) {
  next_ = next;
  top_.await(when_, then(offered ? &Trip::present : &Trip::take));
}

// The item can be picked while it is still arriving. If it has not been by the end, it is offered
// again, which puts the hand at its final place.
void Trip::present() {
  if (arrives_) {
    arrives_([this] {
      if (onOffer_) offer();
    });
  }
  offer();
}

void Trip::offer() {
  onOffer_ = true;
  if (raises_) item_.raise();
  top_.hand.showAt(Spot{&item_, {0, -handAbove_}}.in(top_.level));
  // Raised after the hand is shown, so that the item ends up above it; the raise before is for
  // items that only need to come to the front.
  if (coversHand_) item_.raise();
  top_.press.arm(item_, inPieces_ ? PressTarget::Glow::No : PressTarget::Glow::OnHover, then(&Trip::pick));
}

void Trip::pick() {
  onOffer_ = false;
  home_ = item_.position();
  // With a proxy or tool in hand the item stays where it is, and so does its shadow.
  if (hidesShadow_ && carried_ == &item_) showShadow(item_, false);
  if (hidesItem_) item_.visible = false;
  if (inPieces_) hidePieceAt(item_, top_.level.stage().pointer().position());
  for (Clip* clip : hides_) clip->visible = false;
  itemLook_.apply(item_);
  // A hand-back begins at take and comes through here only after it has flown home, so these
  // sounds are for its second pick.
  playSounds(top_.level, repickSounds_);
  take();
}

void Trip::take() {
  playSounds(top_.level, pickSounds_);
  top_.hand.hide();
  if (carried_) {
    carriedLook_.apply(*carried_);
    top_.carry.take(*carried_);
  }
  // The release is not listened for until the `picked` steps are over, because aim sets that up.
  picked_(then(&Trip::aim));
}

void Trip::aim() {
  if (hand_) top_.hand.showAt(hand_->in(top_.level));
  if (carried_) carried_->raise();
  usedStation_ = station_;
  // Nothing is dropped here, so the work starts at once. The station is still set, since putAway
  // may need it.
  if (drop_ == Drop::None) return work();
  top_.carry.onRelease(then(&Trip::release));
}

void Trip::release() {
  Clip* target = rule_.hitBy(*carried_);
  // On a miss that stays, nothing is let go: the clip remains on the pointer and the next release
  // is tested afresh.
  if (!target) return missFliesHome_ ? flyHome() : void();

  top_.hand.hide();
  // Let go before the clip is placed, or it would go on following the pointer.
  top_.carry.letGo();
  if (!station_) usedStation_ = target;
  // The `dropped` steps get an empty action, so they run alongside and the trip does not wait for
  // them.
  dropped_([] {});
  if (drop_ == Drop::Direct) {
    carried_->visible = false;
    start_.apply(*usedStation_);
    return work();
  }
  carried_->moveTo(Spot{usedStation_, restAt_}.in(top_.level));
  if (drop_ == Drop::Tilt) return top_.pour.tilt(*carried_, *usedStation_, tilt_, then(&Trip::work));
  top_.pour.shake(*carried_, *usedStation_, then(&Trip::work));
}

// Takes a second to bring the carried clip back, then restores what the pick changed: a proxy is
// hidden, the item shown and its look set. The offer comes last, so the item cannot be picked
// again in flight.
void Trip::flyHome() {
  top_.carry.letGo();
  top_.level.tween(*carried_, 1, {.x = home_.x, .y = home_.y}, [this, offerAgain = then(&Trip::offer)] {
    if (carried_ != &item_) carried_->visible = false;
    if (shadowReturns_) showShadow(item_, true);
    item_.visible = true;
    item_.raise();
    homeLook_.apply(item_);
    offerAgain();
  });
}

void Trip::work() { work_(then(&Trip::awaitStation)); }

void Trip::awaitStation() { top_.await(await_, then(&Trip::putAway)); }

void Trip::putAway() {
  if (await_ == "tweenfun" && usedStation_) usedStation_->stop();  // a few stations call it while they play on
  // A consumed item ends the trip here and stays as the drop or the work left it.
  if (!returnsHome_) return next_();
  usedLook_.apply(item_);
  item_.visible = true;
  item_.raise();
  // The item appears at the station it was used at, offset by returnFrom_, and glides home from
  // there. The next step waits for the end of the flight.
  item_.moveTo(Spot{usedStation_, returnFrom_}.in(top_.level));
  top_.level.tween(item_, 1, {.x = home_.x, .y = home_.y}, [this, next = next_] {
    if (usedShadow_) showShadow(item_, true);
    next();
  });
}

// The Trip is built while the steps are read, so mistakes in the file show up before play. Copies
// of the step share that one Trip and its state.
Step tripOf(StepReader& reader, const Value& step, const Value& itemName, bool offered) {
  return [trip = std::make_shared<Trip>(reader, step, itemName), offered](const Action& next) {
    trip->begin(next, offered);
  };
}

}  // namespace

Step readItem(StepReader& reader, const Value& step) {
  // The kind of pick is looked up with the item defaults applied, so a step that names none still
  // gets one.
  const Value pick = reader.withDefaults(step, "item")["pick"];
  if (!reader.withDefaults(Value(), "picks", pick.text())) pick.fail("unknown kind of pick '" + pick.text() + "'");
  // Defaults are laid on from the particular to the general: those of the kind of pick first, then
  // those of items.
  return tripOf(reader, reader.withDefaults(reader.withDefaults(step, "picks", pick.text()), "item"), step["item"],
                true);
}

Step readCarry(StepReader& reader, const Value& step) {
  return tripOf(reader, reader.withDefaults(reader.withDefaults(step, "carry"), "item"), step["carry"], false);
}

}  // namespace saporia
