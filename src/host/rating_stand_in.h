// What a computer has in place of a store's rating service. Its dialog is the card "ratingDialog", with the buttons
// "never", "later" and "rate"; "rate" opens `storeUrl`, if there is one. Tests may set the public members.
#pragma once

#include "platform/links.h"
#include "platform/object_store.h"
#include "platform/rating_service.h"

namespace saporia {

class RatingStandIn : public RatingService {
 public:
  RatingStandIn(ObjectStores& stores, Links& links, std::string storeUrl);

  Store store = Store::Other;
  int today;  // in days since 1970
  int reviewRequests = 0;

  Store installingStore() const override { return store; }
  void countLaunch() override;
  void countEvent() override;
  bool meets(const Conditions& conditions) const override;
  bool supportsInAppReview() const override { return true; }
  void requestInAppReview() override { ++reviewRequests; }
  void showDialog(const Scope& owner, const Texts& texts, std::function<void(Choice)> chosen) override;

 private:
  std::optional<int> stored(const std::string& key) const;
  void keep(const std::string& key, int value);

  ObjectStores& stores_;
  Links& links_;
  std::string storeUrl_;
};

}  // namespace saporia
