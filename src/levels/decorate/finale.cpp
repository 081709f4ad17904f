/*
 * Runs the closing sequence on timers and tweens: `start` brings in the recipe panel, sends it out
 * again, then restores the dish and shows the end buttons, one of which leads to `leave`. Clips
 * reached through `rootClip` belong to the host, while the end buttons are the level's own. Both
 * sides have a `more_btn`, and the root's is hidden as the level's slides in.
 */
#include "levels/decorate/finale.h"

#include "levels/decorate/controls.h"

namespace saporia {

Finale::Finale(Level& level, Bites& bites, Settings settings)
    : level_(level), bites_(bites), settings_(settings), again_(level) {
  addControls(level, "end-buttons");
  level.after(0, [&level] {
    level.host().finale().makeRateUsBtn(level.clip("rateus_btn"));
    level.host().finale().makeKelvora(level.clip("kelvoraMc"));
  });
}

void Finale::start(const Action& restoreDish) {
  HostServices& host = level_.host();
  Clip& panel = host.rootClip("select_mc");
  bites_.hideHint();
  host.finale().markCompleted(level_.recipe().number);
  level_.tween(panel, 1, {.x = 637, .y = 383}, [&host] { host.finale().repeatfun5(); });
  // The five seconds count from the start, so the panel rests for about four after its slide.
  // `restoreDish` is captured by copy, because the caller's reference may be gone by then.
  level_.after(5000, [this, &host, &panel, restoreDish] {
    bites_.clearHoles();
    host.stopCommon();
    panel.child("hap").visible = false;
    level_.tween(panel, 1, {.x = 637, .y = -560}, [this, restoreDish] {
      restoreDish();
      showEndButtons();
    });
  });
}

void Finale::showEndButtons() {
  HostServices& host = level_.host();
  if (settings_.movesToggles) {
    host.rootClip("sound_mc").moveTo({1083, 61});
    host.rootClip("mute_mc").moveTo({1205, 61});
  }
  host.rootClip("more_btn").visible = false;
  level_.tween(level_.child("again_btn"), 1, {.x = settings_.againX});
  level_.tween(level_.child("more_btn"), 1, {.x = settings_.moreX});
  level_.tween(level_.child("rateus_btn"), 1, {.x = settings_.rateX});
  level_.tween(level_.child("kelvoraMc"), 1, {.x = 12});

  again_.arm(level_.child("again_btn"), PressTarget::Glow::No, [this] { leave(); });
  Node& more = level_.child("more_btn");
  more.handCursor = true;
  more.on(Pointer::Press, level_, "btnLinkHandler",
          [&host](PointerEvent& press) { host.finale().btnLinkHandler(&press); });
  host.finale().adMob().setVisibility(false);
  host.finale().showInterstitialAds();
}

void Finale::leave() {
  HostServices& host = level_.host();
  // Undoes a move that the level may have given the root's button, as the ice cream's `enter`
  // does.
  if (settings_.restoresMoreButton) host.rootClip("more_btn").moveTo({110, 56});
  host.playSound("click");
  host.finale().markCompleted(level_.recipe().number);
  host.finale().gotoStartPage();
}

}  // namespace saporia
