// The games of one house banner, with the icons of the first three, which load from the moment that the list has come.
#pragma once

#include "crosspromo/promo_service.h"
#include "crosspromo/remote_picture.h"

namespace saporia {

class BannerList {
 public:
  static constexpr int kIconCount = 3;

  struct Entry {
    int campaignId = 0;
    int gameId = 0;
    std::string gameIdText;  // as it was received
    std::string marketUrl;
    std::string name;

    // Such as "12_345".
    std::string key() const { return std::to_string(campaignId) + "_" + std::to_string(gameId); }
  };

  BannerList(const PromoSetup& setup, PromoService& service, Field list);

  const std::vector<Entry>& entries() const { return entries_; }
  // How many entries the service counts; no later one has an icon.
  int total() const { return total_; }

  // Makes a button of the entry's icon, which opens its store page. Nothing is added for an entry that has no icon.
  void addIcon(Node& parent, int index, const Rect& box);

  Signal<> iconLoaded;

 private:
  void click_fnc(const Entry& entry) const;

  const PromoSetup& setup_;
  PromoService& service_;
  int masterId_;  // as it was when the list came
  int total_;
  std::vector<Entry> entries_;
  std::vector<std::unique_ptr<RemotePicture>> icons_;
};

}  // namespace saporia
