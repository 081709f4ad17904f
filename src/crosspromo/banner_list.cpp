/*
 * Turns the service's answer into entries and starts the icon downloads as it goes. The download
 * callbacks and the buttons keep `this`, so a list must stay at its address while they can run; an
 * owner can hand it on by pointer.
 */
#include "crosspromo/banner_list.h"

#include <nlohmann/json.hpp>

namespace saporia {

BannerList::BannerList(const PromoSetup& setup, PromoService& service, Field list)
    : setup_(setup), service_(service), masterId_(service.master_id), total_(static_cast<int>(list.games().size())) {
  for (const Field game : list["games"].items()) {
    entries_.push_back({game["campaign_id"].integer(), game["game_id"].integer(), game["game_id"].text("null"),
                        game["market_url"].text(), game["name"].label()});
    // Later entries are still kept, only without a picture. As icons are taken from the front with
    // no gaps, one index serves both vectors.
    if (std::ssize(icons_) == std::min(total_, kIconCount)) continue;
    icons_.push_back(std::make_unique<RemotePicture>(setup, RemotePicture::Kind::Icon));
    icons_.back()->download(service.iconAddress(game["icon"].text()),
                            [this](const std::string&) { iconLoaded.emit(); });
  }
}

void BannerList::addIcon(Node& parent, int index, const Rect& box) {
  if (index >= std::ssize(icons_)) return;
  Node& icon = parent.make("icon" + std::to_string(index));
  icon.handCursor = true;
  icon.setDrawing(icons_[index]->drawnIn(box));
  iconLoaded.connect(icon, "draw", [this, &icon, index, box](Event&) { icon.setDrawing(icons_[index]->drawnIn(box)); });
  icon.on(Pointer::Release, icon, "click_fnc", [this, index](PointerEvent&) { click_fnc(entries_[index]); });
}

void BannerList::click_fnc(const Entry& entry) const {
  // A click is reported only once the link has been followed.
  if (!setup_.followLink(entry.marketUrl, setup_.DISPACHER.bannerClicked)) return;
  service_.bannerClick(entry.gameIdText, entry.campaignId, masterId_);
}

}  // namespace saporia
