/*
 * Plays adverts as cards on the stage and keeps the state of a banner. A load makes the advert
 * ready through the owner's timer and emits `loaded`; a show uses that readiness up, emits `shown`
 * and puts up the card, which ends in `dismissed`. For a rewarded advert `rewarded` is emitted
 * once the bar is full, while the card is still up.
 */
#include "host/advert_stand_ins.h"

#include <utility>

#include "host/stand_in_card.h"
#include "stage/stage.h"

namespace saporia {
namespace {

constexpr double kSecondsToReward = 3;
constexpr Rect kBar{286, 424, 708, 16};
constexpr int kAheadOfTheGame = 1000;

}  // namespace

bool AdvertStandIn::load(const Scope& owner, const AdvertRequest& request) {
  // Noted before the check of the id, so a refused request is in the list too.
  requests.push_back(request);
  if (request.unitId.empty()) return false;
  owner.after(0, [this] {
    if (loadFails) return;
    loaded_ = true;
    loaded.emit();
  });
  return true;
}

void AdvertStandIn::show(const Scope& owner) {
  // `works` is settled at the call, not when the timer fires. The exchange spends the loaded
  // advert even if `showFails` is set, so each show needs a load of its own.
  owner.after(0, [this, &owner, works = std::exchange(loaded_, false) && !showFails] {
    if (!works) return failedToShow.emit();
    shown.emit();
    putUpCard(owner);
  });
}

void AdvertStandIn::putUpCard(const Scope& owner) {
  const char* text =
      rewards_ ? "Wait until the bar is full to earn your reward." : "On a phone, an advert is shown here.";
  Node& card = showCard(owner, {"advert", "Advert", text, {{"close", "Close", [this] { dismissed.emit(); }}}});
  const auto backCloses = [this, &card](KeyEvent& event) {
    // Stops every key, not just Back, so that none gets past the card to the game.
    event.stopped = event.defaultPrevented = true;
    if (event.key != Key::Back) return;
    card.remove();
    dismissed.emit();
  };
  card.stage().keyDown.connect(card, "backCloses", backCloses, kAheadOfTheGame);
  if (rewards_) earnReward(card);
}

void AdvertStandIn::earnReward(Node& card) {
  const auto barOf = [](Colour colour) {
    return Drawing{{Shape{.box = {0, 0, kBar.width, kBar.height}, .corner = 8, .fill = colour}}};
  };
  Node& track = card.make("progress");
  track.moveTo({kBar.x, kBar.y});
  track.setDrawing(barOf({0xF3DCB4}));
  Node& bar = track.make("bar");
  bar.setDrawing(barOf({0xFF9F1F}));
  bar.scaleX = 0;
  // The reward hangs on the end of this tween. The pace is even: after 1.5 of the 3 seconds
  // `scaleX` is 0.5 and the bar is 354 of its 708 wide.
  card.tween(bar, kSecondsToReward, {.scaleX = 1, .ease = Ease::Linear}, [this, &card] {
    card.child<TextField>("text").setText("You have earned your reward!");
    rewarded.emit();
  });
}

bool BannerStandIn::setVisible(bool shown) {
  if (destroyed) return false;
  visible = shown;
  return true;
}

BannerView* AdvertNetworkStandIn::bannerView(const std::string& unitId) {
  // There is one banner object for all units: a view handed out earlier is this same object, and
  // is now hidden, not destroyed, and of the new unit.
  banners = {};
  banners.unitId = unitId;
  return &banners;
}

void AdvertNetworkStandIn::initialise(const Scope& owner, Action initialised) {
  // Adverts loaded before are dropped, so each kind has to be loaded again.
  interstitials.unload();
  rewardedAdverts.unload();
  owner.after(0, std::move(initialised));
}

}  // namespace saporia
