// The start-up controller and the consent gate: the consent popups, the platform's consent form and the advertising
// identifier, in that order, before the preloader may count. The last two, and all that follows from them, run again
// whenever the consent settings end. Adverts and cross-promotion read the consent state here.
#pragma once

#include "privacy/privacy_policy.h"
#include "shell/start_up.h"
#include "startup/ad_id.h"
#include "startup/advert_consent.h"

namespace saporia {

class BootUp : public StartUp {
 public:
  // Comma-separated lists of the makers' other games, in the same order; either may be empty.
  struct SiblingApps : Event {
    std::string appIds;
    std::string keys;
  };

  BootUp(Stage& stage, Platform& platform, const PropLibrary& props);

  // Only the first call acts.
  void init(ShellServices& shell) override;
  bool isInit() const override { return isInit_; }
  // Throws `std::logic_error` before `init`.
  void addConfigBtn(Node& host) override;

  // --- In the order in which they are first sent; `consentAcquire` comes after them
  Signal<> settingUp;                      // before all else: the moment to set up the app group
  Signal<> rightsChanged;                  // whoever has copied a right must read it again
  Signal<SiblingApps> scanInstalledGames;  // once, and never on iOS

  // --- The consent state
  const AdvertConsent& rights() const { return rights_; }
  // Whether interest-based adverts are allowed.
  bool isIBA() const { return iba_; }
  const std::optional<std::string>& advertiserId() const { return adId_.id(); }
  // The child flags: in the US, in the EU, and in the rest of the world.
  bool isCoppa() const { return values_.isSet("int_coppa"); }
  bool isCoppaEU() const { return values_.isSet("int_coppa_eu"); }
  bool isCoppaWR() const { return values_.isSet("int_coppa_wr"); }
  // Whether consent is gathered with the platform's form, and whether that is left out at the start.
  bool isFundingChoice() const { return values_.isSet("int_fundingchoice"); }
  bool isSkipFundingChoice() const { return values_.isSet("int_skip_fundingchoice"); }
  int agree() const { return integerOf(values_.getVal("int_agree")); }
  // Each is empty while it has no value.
  std::string getContentRating() const { return text("str_content_rating"); }
  std::string approximativeRegion() const { return text("str_country"); }
  std::string os() const { return text("str_os"); }

  const GlobalValues& values() const { return values_; }

 private:
  std::string text(std::string_view name) const;
  void initRoot();
  void hndFormsClosed();
  void requestIDFA();
  void startApp();
  std::optional<std::string> trackingId() const;
  void finishFirstRun();
  void openConsentForm();

  Platform& platform_;
  const PropLibrary& props_;
  Scope scope_;
  GlobalValues values_;
  AdvertConsent rights_;
  AdId adId_;
  ShellServices* shell_ = nullptr;
  std::optional<PrivacyPolicy> privacy_;
  bool iba_ = true;
  bool startAppStarted_ = false;
  bool isInit_ = false;
  bool mustClearBusy_ = false;
};

}  // namespace saporia
