/*
 * Both sources of advert data, the disk copy read at construction and the later server answers, go
 * through take(), which replaces the layout in force only when the new data can be worked out.
 * show() fixes the layout, starts a short delay and reports the impression at once; the answer to
 * that report may already bring the data for the next showing. comeUp() then builds the view and
 * hands it the callbacks for a click and for its closing.
 */
#include "crosspromo/interstitial_ads.h"

#include <nlohmann/json.hpp>

namespace saporia {
namespace {

constexpr const char* kDiskCopy = "data.jst";
constexpr double kDelayMilliseconds = 100;

}  // namespace

InterstitialAds::InterstitialAds(const PromoSetup& setup, PromoService& service)
    : setup_(setup),
      service_(service),
      cache_(setup, "interstitialAds"),
      pic_(setup, cache_.base()),
      delay_(setup.stage) {
  const Json cached = parseJson(cache_.readText(kDiskCopy));
  take(cached);
}

bool InterstitialAds::take(Field data) {
  auto layout = InterstitialLayout::of(data, calcRatio(setup_.platform.system.screenAspect));
  if (!layout) return false;
  layout_ = std::move(layout);
  for (const std::string& name : {layout_->creativePicture, layout_->framePicture, layout_->closePicture})
    pic_.prefetch(name);
  for (const ExtraElement& extra : layout_->extras) pic_.prefetch(extra.picture);
  return true;
}

void InterstitialAds::newGamesListFromServer(Field data, bool redraw) {
  if (!take(data)) {
    const std::string what = data ? "corrupted data (!games or games total=0)!" : "NULL data!";
    return setup_.log("\t!!!ERRROR!!!\t[InterstitialAds]::newGamesListFromServer(): got " + what);
  }
  // Written only once take() has accepted the data, so a corrupt answer cannot replace the last
  // usable copy on disk.
  cache_.writeText(kDiskCopy, data.serialised());
  if (redraw && view_) view_->applyTemplate(*layout_);
}

void InterstitialAds::show() {
  // A second one is ignored while one is up or on its way, so they never stack.
  if (!layout_ || view_ || std::exchange(waiting_, true)) return;
  // The game that is reported is the one that comes up, however soon the answer brings the next.
  delay_.after(kDelayMilliseconds, [this, layout = *layout_] { comeUp(layout); });
  setup_.DISPACHER.interstitialDisplayed.emit();
  service_.interstitialImpression(layout_->ids, [this](Field answer, const std::string&) {
    if (answer["result"].text() == "ok") newGamesListFromServer(answer["interstitials"], false);
  });
}

void InterstitialAds::comeUp(const InterstitialLayout& layout) {
  // From here on view_ takes over from waiting_ in holding back a second show().
  waiting_ = false;
  setup_.loc.loadCookiesOrUseOSlangOrSetDefault();
  InterstitialView::Links links{[this](const InterstitialLayout& shown) { interstitialClick(shown); },
                                [this] { setup_.DISPACHER.interstitialDismissed.emit(); }};
  view_ = &setup_.stage.root().make<InterstitialView>(setup_.platform.pictures, pic_, std::move(links));
  view_->applyTemplate(layout);
}

void InterstitialAds::interstitialClick(const InterstitialLayout& shown) {
  // The ids come from the advert that was pressed, as layout_ may by now hold the next one.
  if (setup_.followLink(shown.marketUrl, setup_.DISPACHER.interstitialClicked)) service_.interstitialClick(shown.ids);
}

}  // namespace saporia
