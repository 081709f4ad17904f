// Asks the player to rate the game: by the store's in-app review while this version may still request one, and else by
// the rating service's dialog. Without a rating service it answers no and does nothing.
#pragma once

#include "ads/advert_setup.h"
#include "localization/localization.h"
#include "shell/adverts.h"

namespace saporia {

class RateBoxExample : public RatingPrompt {
 public:
  RateBoxExample(const AdvertSetup& setup, const Localization& texts);

  bool areRatingConditionsMet() const override;
  bool didRateCurrentVersion() const override;
  bool isRatingControllerLimitReached() const override;
  void incrementEventCounter() override;
  void showRatingDialog() override;

 private:
  int reviewCount() const;
  void requestInAppReview();
  void chosen(RatingService::Choice choice);

  ShellServices& shell_;
  RatingService* service_;
  ObjectStore& counters_;  // of this version
  RatingService::Texts texts_;
  Scope scope_;
};

}  // namespace saporia
