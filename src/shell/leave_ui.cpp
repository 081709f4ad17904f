/*
 * Holds both dialogs in one clip and shows one of them at a time. Keys and the stage's
 * deactivation lead to `open`, which hides the advert banner in favour of the cross-promotion one;
 * the dialogs' buttons lead to `close`, which brings the advert banner back. Through `RunState`
 * the clip tells the rest of the shell that the application is in the background or the resume
 * dialog is up, and learns whether an absence is excused.
 */
#include "shell/leave_ui.h"

#include <utility>

#include "stage/stage.h"

namespace saporia {
namespace {

// The dialogs are designed in 800 by 480 and shown at 95 % of the stage's width.
constexpr Rect kDesign{0, 0, 800, 480};
// Both sizes are cut down to whole numbers: a stage 1000 wide would give dialogs of 950 by 570.
constexpr int kWidth = static_cast<int>(kStageBox.width) * 95 / 100;
constexpr int kHeight = static_cast<int>(kWidth * kDesign.height / kDesign.width);
constexpr Point kScale{kWidth / kDesign.width, kHeight / kDesign.height};

// The client's 780 by 300 banner, shrunk into its place in the design.
BannerLayout bannerLayout() {
  const Rect banner = Matrix::placing({}, 0, kScale.x, kScale.y).apply(Rect{206, 300, 386, 148});
  const Matrix shrinking = Matrix::placing({}, 0, banner.width / 780, banner.height / 300);
  return {BannerLayout::Form::Horizontal, banner, shrinking.apply(Rect{20, 20, 742, 264}), 242 * shrinking.a};
}

}  // namespace

LeaveUi::LeaveUi(Stage& stage, const SceneBuilder& builder, const Value& scene, RunState& state, SoundService& sound,
                 Adverts& adverts, CrossPromotion& crossPromotion)
    : Clip(stage, "leaveui"), state_(state), sound_(sound), adverts_(adverts), crossPromotion_(crossPromotion) {
  visible = false;
  moveTo({(kStageBox.width - kWidth) / 2, (kStageBox.height - kHeight) / 2});
  builder.addAll(*this, scene);
  // The dialogs are scaled one by one and this clip is not, so the banner's layout has to bring
  // `kScale` in itself.
  for (const auto& dialog : children()) dialog->scaleX = kScale.x, dialog->scaleY = kScale.y;

  child("leave_ui.leaveui_yes").on(Pointer::Press, *this, "exit", [&stage](PointerEvent&) { stage.exit(); });
  child("leave_ui.leaveui_no").on(Pointer::Press, *this, "stay", [this](PointerEvent&) { close(); });
  child("resume_ui").on(Pointer::Click, *this, "resume", [this](PointerEvent&) {
    resumeClose.emit();
    close();
    sound_.activateSound(true);
  });
  // Looked up on each tick, so the titles give way whenever the banner is there and return once it
  // is gone.
  eachTick([this] { child("leave_ui.title").visible = child("resume_ui.title").visible = !find("houseBanner"); });

  stage.keyDown.connect(*this, "keyDown", [this](KeyEvent& event) { keyDown(event); });
  stage.deactivated.connect(*this, "deactivate", [this](Event&) { deactivate(); });
  stage.activated.connect(*this, "activate", [this](Event&) { state_.backgroundMode = false; });
  stage.exiting.connect(*this, "exiting", [this](Event&) { sound_.activateSound(false); });
}

void LeaveUi::keyDown(KeyEvent& event) {
  if (event.key == Key::Back) event.defaultPrevented = true;
  if (event.key == Key::Back || event.key == Key::Menu) open(Dialog::Leave);
  if (event.key == Key::Other) sound_.activateSound(false);
}

void LeaveUi::deactivate() {
  state_.backgroundMode = true;
  // The excuse is used up even if the preloader is busy. After a displayed interstitial the first
  // deactivation passes quietly, and the next one silences the game and opens the dialog.
  const bool excused = std::exchange(state_.kelvoraInterstitial, false);
  if (excused || state_.preloaderActive) return;
  sound_.activateSound(false);
  open(Dialog::Resume);
}

void LeaveUi::open(Dialog dialog) {
  raise();
  // The banners are swapped only when the clip was hidden; a second press of the back key leaves
  // them alone.
  if (!std::exchange(visible, true)) {
    crossPromotion_.show(*this, bannerLayout());
    showAdvertBanner(false);
  }
  state_.resumeOn = dialog == Dialog::Resume;
  child("resume_ui").visible = state_.resumeOn;
  child("leave_ui").visible = !state_.resumeOn;
  (state_.resumeOn ? resumeOpen : leaveOpen).emit();
}

void LeaveUi::close() {
  visible = false;
  state_.resumeOn = false;
  showAdvertBanner(true);
}

void LeaveUi::showAdvertBanner(bool shown) {
  if (adverts_.isSupported()) adverts_.setVisibility(shown);
}

}  // namespace saporia
