// The device's way to rate the game: the store's in-app review, or a dialog with three buttons. The service counts
// launches, events and days, but never prompts by itself.
#pragma once

#include <string>

#include "stage/scope.h"

namespace saporia {

class RatingService {
 public:
  enum class Store { Unknown, AppStore, GooglePlay, Amazon, Other };
  enum class Choice { Rate, Later, Never };
  struct Conditions {
    int launches = 0;
    int events = 0;
    int days = 0;  // since the first launch
    int daysBeforeReminding = 0;
  };
  struct Texts {
    std::string title, message, rate, later, never;
  };

  virtual ~RatingService() = default;

  virtual Store installingStore() const = 0;
  virtual void countLaunch() = 0;
  virtual void countEvent() = 0;
  virtual bool meets(const Conditions& conditions) const = 0;

  virtual bool supportsInAppReview() const = 0;
  // The store decides whether anything is shown, and does not tell.
  virtual void requestInAppReview() = 0;
  virtual void showDialog(const Scope& owner, const Texts& texts, std::function<void(Choice)> chosen) = 0;
};

}  // namespace saporia
