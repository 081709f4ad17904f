// All that a level may ask of the game around it. The shell implements it, and tests put a recorder in its place.
#pragma once

#include "clips/contract.h"

namespace saporia {

class HintOverlay;
class TextField;
class Value;

// The advert wrapper, as a level sees it.
class RewardedAdverts {
 public:
  virtual ~RewardedAdverts() = default;

  virtual bool isSupported() const = 0;
  // Answered by `failedLoad`, perhaps before the call returns, or by `rewardedClosed`.
  virtual void showRewardAd() = 0;
  // True from a granted reward until the next request.
  virtual bool didReceiveReward() const = 0;
  // Shows or hides the advert banner.
  virtual void setVisibility(bool visible) = 0;

  Signal<> failedLoad;      // an advert of any kind was not loaded or not shown
  Signal<> rewardedClosed;  // with or without its reward
};

// What only the last level of a recipe needs.
class FinaleServices {
 public:
  virtual ~FinaleServices() = default;

  // Sets the recipe's completion mark.
  virtual void markCompleted(int recipe) = 0;
  // Refreshes `select_mc` from the completion marks.
  virtual void repeatfun5() = 0;
  // Removes the level, with all else in `cont_mc`, and shows the start page.
  virtual void gotoStartPage() = 0;

  // Whether a rewarded advert has unlocked this decoration category (1 to 10) in this run.
  virtual bool unlocked(int recipe, int category) const = 0;
  // Written to the progress store at once.
  virtual void unlock(int recipe, int category) = 0;
  virtual RewardedAdverts& adMob() = 0;
  // The busy flag: while it is set, going to the background puts up no resume dialog.
  virtual void setPreloaderActive(bool busy) = 0;
  // Stops all sound, or starts the music anew if its toggle is on.
  virtual void activateSound(bool on) = 0;

  // The press on a more-games button; `press` may be null.
  virtual void btnLinkHandler(PointerEvent* press) = 0;
  // Makes a `RateUsBtn` of a clip of the scene: it takes clicks, and shows or hides itself from now on.
  virtual void makeRateUsBtn(Clip& button) = 0;
  // Makes a `Kelvora` of a clip of the scene: a house banner fills its `box` for as long as it is on the stage.
  virtual void makeKelvora(Clip& place) = 0;
  // The house interstitial.
  virtual void showInterstitialAds() = 0;
};

class HostServices : public ClipHost {
 public:
  // One of the root's clips: `more_btn`, `mute_mc`, `sound_mc`, `select_mc` or `cont_mc`.
  virtual Clip& rootClip(const std::string& name) = 0;
  // `dis_screen`, or `dis_screen1` to `dis_screen16`.
  virtual HintOverlay& hintOverlay(const std::string& name) = 0;
  // The hand cursor over the whole game.
  virtual void setHandCursor(bool on) = 0;
  // Put the hover glow on the event's current target, and take every glow off it.
  virtual void overFun(PointerEvent& event) = 0;
  virtual void outFun(PointerEvent& event) = 0;
  // Has a label, such as `next`, written into the field in the player's language. Refuses an unknown one. A level may
  // call this while it is built.
  virtual void writeLabel(TextField& field, const Value& name) = 0;
  virtual FinaleServices& finale() = 0;
};

}  // namespace saporia
