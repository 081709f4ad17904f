/*
 * Turns the client's signals into changes of sound, banner and shared flags. An outgoing click
 * sets `kelVoraOutClick_`, and the first return to consume it, a dismissed page or the stage's
 * activation, switches the sound on again.
 */
#include "shell/promotion_handlers.h"

#include <utility>

#include "stage/stage.h"

namespace saporia {
namespace {

constexpr int kPriority = 10;

}  // namespace

PromotionHandlers::PromotionHandlers(Stage& stage, CrossPromotion& client, Adverts& adverts, SoundService& sound,
                                     RunState& state)
    : Scope(stage) {
  const Action clickedOut = [this, &sound, &state] {
    kelVoraOutClick_ = true;
    sound.activateSound(false);
    // Read by `LeaveUi::deactivate`, which then neither opens the resume dialog nor silences the
    // game.
    state.kelvoraInterstitial = true;
  };
  listen(client.moreAppsClicked, "moreAppsClicked", clickedOut);
  listen(client.bannerClicked, "bannerClicked", clickedOut);
  listen(client.interstitialClicked, "interstitialClicked", clickedOut);
  listen(client.interstitialDisplayed, "interstitialDisplayed", [&state] { state.kelvoraInterstitial = true; });
  listen(client.moreAppsDismissed, "moreAppsDismissed", [this, &adverts, &sound] {
    if (std::exchange(kelVoraOutClick_, false)) sound.activateSound(true);
    adverts.setVisibility(true);
  });
  listen(client.interstitialDismissed, "interstitialDismissed", [this, &adverts, &state] {
    kelVoraOutClick_ = false;
    adverts.setVisibility(true);
    // If the interstitial closed without the application losing focus, an excuse left standing
    // would hide the next real absence.
    state.kelvoraInterstitial = false;
  });
  stage.activated.connect(*this, "kelvoraOnActivate", [this, &sound, &state](Event&) {
    // The click is consumed even while the resume dialog is open; in that case the dialog's own
    // button brings the sound back.
    if (std::exchange(kelVoraOutClick_, false) && !state.resumeOn) sound.activateSound(true);
  });
}

void PromotionHandlers::listen(Signal<>& signal, const std::string& type, Action handler) {
  const auto logged = [this, type, handler = std::move(handler)](Event&) {
    stage().log().info("KelVora", type);
    handler();
  };
  signal.connect(*this, type, logged, kPriority);
}

}  // namespace saporia
