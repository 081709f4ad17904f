/*
 * Passes lists through two slots. `authenticated` or a finished fetch fills `waiting_`; `show`
 * clears the old banner and, after a short delay, `checkData` moves the waiting list to `shown_`,
 * builds the nodes on it and fetches the next. A new answer therefore never changes the list of a
 * banner that is already up.
 */
#include "crosspromo/house_banner.h"

#include <cmath>

#include "crosspromo/banner_carousel.h"
#include "platform/comma_list.h"

namespace saporia {
namespace {

using Form = BannerLayout::Form;

constexpr double kCheckMilliseconds = 100;

// The three are spread evenly along the icon area, and made smaller if they would not fit.
Rect thumbBox(const BannerLayout& layout, int index) {
  constexpr double kLeastSpace = 5;
  constexpr int kCount = BannerList::kIconCount;
  const bool horizontal = layout.form == Form::Horizontal;
  const Rect& area = layout.icons;
  const double length = horizontal ? area.width : area.height, breadth = horizontal ? area.height : area.width;
  const bool fits = layout.iconSize > 0 && kCount * layout.iconSize <= length;
  const double size = std::min(fits ? layout.iconSize : (length - kLeastSpace) / kCount, breadth);
  // The room left over is shared by the gaps before, between and after the icons. A length of 742
  // with icons of 242 leaves 16, so each gap is 4 and the icons start at 4, 250 and 496. If they
  // do not fit, 5 is kept back for the gaps and the rest is divided by three.
  const double separation = (length - kCount * size) / (kCount + 1);
  const double along = separation + (size + separation) * index, across = (breadth - size) / 2;
  return {area.x + (horizontal ? along : across), area.y + (horizontal ? across : along), size, size};
}

}  // namespace

BannerLayout layoutFilling(const Rect& box) {
  const bool horizontal = box.width > box.height;
  const Rect icons = horizontal ? Rect{20, 20, 742, 264} : Rect{18, 28, 264, 742};
  // The icon areas above are given for a banner of 780 by 300, or 300 by 780, and are scaled to
  // the box. They count from the banner's own corner.
  const double rw = box.width / (horizontal ? 780 : 300), rh = box.height / (horizontal ? 300 : 780);
  return {
      horizontal ? Form::Horizontal : Form::Vertical,
      box,
      {std::floor(icons.x * rw), std::floor(icons.y * rh), std::floor(icons.width * rw), std::floor(icons.height * rh)},
      std::floor(242 * rh)};
}

void HouseBanner::authenticated(Field answer) {
  for (const auto& [form, key] : {std::pair{Form::Horizontal, "image_h"}, {Form::Vertical, "image_v"}}) {
    // A later answer finds the same picture again, so a form that it leaves out keeps its earlier
    // backdrop.
    RemotePicture& backdrop = backdrops_.try_emplace(form, setup_, RemotePicture::Kind::Large).first->second;
    if (!answer[key]) continue;
    backdrop.download(service_.iconAddress(answer[key].text()), [this](const std::string&) { backdropLoaded_.emit(); });
  }
  waiting_ = std::make_unique<BannerList>(setup_, service_, answer["banners"]);
  // A version or alignment of 0 leaves the present value as it is.
  if (const int version = answer["banner_version"].integer()) bannerVersion_ = version;
  if (const int align = answer["banner_align"].integer()) bannerAlign_ = std::clamp(align, -1, 1);
}

void HouseBanner::show(Node& holder, const BannerLayout& layout) {
  hide();
  // The holder may be removed during the delay, so it is held by a `Ref` and tested before use.
  check_.after(kCheckMilliseconds, [this, holder = Ref(&holder), layout] {
    if (holder) checkData(*holder, layout);
  });
}

void HouseBanner::hide() {
  check_.clear();
  // The nodes go before the list, because their handlers and the carousel refer to it.
  if (back_) back_->remove();
  shown_.reset();
}

void HouseBanner::checkData(Node& holder, const BannerLayout& layout) {
  if (waiting_ && !waiting_->entries().empty()) {
    // The move empties `waiting_`, so a list is shown once and the next banner needs the fetch
    // below to have finished.
    shown_ = std::move(waiting_);
    back_ = &holder.make("houseBanner");
    back_->moveTo({layout.banner.x, layout.banner.y});
    if (bannerVersion_ == 1) {
      constructV1(layout);
    } else {
      back_->make<BannerCarousel>(setup_, service_, *shown_, layout, bannerAlign_, appDeactivatedNow_);
    }
  }
  // This runs even when no banner came up, so that an empty or absent list can be replaced. An
  // answer without games leaves `waiting_` alone.
  service_.getCampaign([this](Field answer, const std::string& text) {
    if (!answer["games"].isList()) return setup_.log("KelVora.getCampaign: " + excerptOf(text));
    waiting_ = std::make_unique<BannerList>(setup_, service_, answer);
  });
}

void HouseBanner::constructV1(const BannerLayout& layout) {
  std::vector<std::string> keys;
  for (const BannerList::Entry& entry : std::span(shown_->entries()).first(shown_->total()))
    keys.push_back(entry.key());
  service_.bannerImpression(joinedByCommas(keys));

  // Draws whatever there is now and again when a backdrop arrives. The layout is copied, since the
  // handler outlives this call.
  const auto drawBackdrop = [this, layout] {
    const auto backdrop = backdrops_.find(layout.form);
    if (backdrop != backdrops_.end())
      back_->setDrawing(backdrop->second.drawnIn({0, 0, layout.banner.width, layout.banner.height}));
  };
  drawBackdrop();
  backdropLoaded_.connect(*back_, "drawBackdrop", [drawBackdrop](Event&) { drawBackdrop(); });
  for (int index = 0; index < BannerList::kIconCount; ++index) shown_->addIcon(*back_, index, thumbBox(layout, index));
}

}  // namespace saporia
