/*
 * Chooses the popup script for start-up and sees that the game is reached when the script does not
 * lead there. init() runs the kept script if consent was given, and otherwise asks the server,
 * with a built-in script for a failure or a time-out. The interpreter reports back through its
 * links, and keepGoing() runs after its events. startUpGoesOn_ is the shared mark that the way to
 * the game has been taken, after which keepGoing() does nothing.
 */
#include "privacy/privacy_policy.h"

#include "stage/stage.h"

namespace saporia {
namespace {

constexpr const char* kTag = "BootUp";
constexpr std::string_view kConsentPath = "consent.php";
constexpr std::size_t kLongestScript = 256 << 10;
constexpr int kPatienceInTicks = 150;

// `extraCommand` is put into the middle of a command list, so it must be empty or end with its own
// semicolon.
std::string builtInScript(const std::string& extraCommand) {
  return "btnMainConsent.scaleX:'0', onStart:'int_callback=0; int_iba=1; int_age=null; str_country=null; "
         "int_agree=null; int_coppa=0; " +
         extraCommand + "int_parental_check=0; goto=game;'";
}

}  // namespace

PrivacyPolicy::PrivacyPolicy(Node& root, Platform& platform, const PropLibrary& props, GlobalValues& values,
                             Links links)
    : platform_(platform),
      props_(props),
      links_(std::move(links)),
      values_(values),
      scope_(root.stage()),
      awaitingScript_(root.stage()),
      interpreter_(root.make<CtrlEU>(values_, props, platform.system,
                                     CtrlEU::Links{.allFormsClosed =
                                                       [this] {
                                                         // Set before the call is passed on, so that the end
                                                         // of the same event does not make keepGoing() send
                                                         // the game command again.
                                                         startUpGoesOn_ = true;
                                                         links_.allFormsClosedFun();
                                                       },
                                                   .showPrivacyPage = [this] { show(); },
                                                   .eventEnded = [this] { keepGoing(); },
                                                   .noWayOut = [this] { failScript(); }})) {
  root.stage().exiting.connect(scope_, "flush", [this](Event&) { values_.flush(); });
  interpreter_.btnMainPrivacy().on(Pointer::Press, scope_, "show", [this](PointerEvent&) { show(); });
  interpreter_.btnMainConsent().on(Pointer::Press, scope_, "openConsentSettings",
                                   [this](PointerEvent&) { openConsentSettings(); });
}

void PrivacyPolicy::init() {
  // A page that is already open gets the new text as soon as an answer has come.
  text_.emplace(scope_.stage(), platform_, address("privacy.mobile.html", gameQuery()), [this] {
    if (page_) page_->showText(text_->html());
  });
  if (!values_.isOne("int_agree")) {
    // If the player has answered, but not with 1, the script is still fetched, but keepGoing()
    // will not act on it.
    startUpGoesOn_ = values_.has("int_agree");
    return requestScript();
  }

  const std::string kept = values_.keptScript();
  interpreter_.parse(kept.empty() ? builtInScript("") : kept);
  // Must follow parse(), since the built-in script sets this scale to 0.
  interpreter_.btnMainConsent().set("scaleX", values_.getVal("int_btn_consent"));
  // Set only after parsing, so that events which end within parse() do not make keepGoing() act
  // early.
  scriptPresent_ = true;
  // The script may have cleared the answer, as the built-in one does; then keepGoing() must still
  // find a way on.
  if (values_.has("int_agree")) startUpGoesOn_ = true;
  keepGoing();
}

std::string PrivacyPolicy::address(std::string_view path, const std::string& query) const {
  return addressOn(platform_.settings.privacyHost, std::string(path) + (query.empty() ? "" : "?" + query));
}

std::string PrivacyPolicy::gameQuery() const {
  return encodedQuery({{"application_id", platform_.settings.applicationId}, {"os", platform_.system.os}});
}

void PrivacyPolicy::requestScript() {
  platform_.http.send(awaitingScript_, {.url = address(kConsentPath, "&" + gameQuery()), .sizeLimit = kLongestScript},
                      [this](const HttpAnswer& answer) { receiveScript(answer); });
  awaitingScript_.eachTick([this, ticks = 0]() mutable {
    // The fallback comes on tick 151, the first one beyond the limit.
    if (++ticks <= kPatienceInTicks) return;
    scope_.stage().log().info(kTag, "no popup script came in " + std::to_string(kPatienceInTicks) + " ticks");
    loadDefaultGlobVar();
  });
}

void PrivacyPolicy::receiveScript(const HttpAnswer& answer) {
  if (!answer) {
    scope_.stage().log().info(kTag, "no popup script: the request failed, or its answer was too long");
    return failScript();
  }
  // An empty answer is no script, so the time-out goes on.
  scriptPresent_ = !answer->empty();
  // The request and the tick counter share this scope, so clearing it also stops the time-out.
  // Here scriptPresent_ is set before parse(), so keepGoing() can act on events that end during
  // it.
  if (scriptPresent_) awaitingScript_.clear();
  links_.severStringLoaded();
  interpreter_.parse(*answer);
}

// As for a failed request: the fallback, and the report of its values.
void PrivacyPolicy::failScript() {
  loadDefaultGlobVar();
  // An answer that is already there makes both the fallback script and the report needless. The
  // time-out calls loadDefaultGlobVar() directly and sends no report.
  if (!values_.has("int_agree")) makeCallbackToServer(false);
}

void PrivacyPolicy::loadDefaultGlobVar() {
  awaitingScript_.clear();
  if (!values_.has("int_agree")) interpreter_.parse(builtInScript("int_coppa_eu=0; "));
}

// A script can leave no popup up without having gone to the game: a Wi-Fi login page does.
void PrivacyPolicy::keepGoing() {
  if (!scriptPresent_ || startUpGoesOn_ || interpreter_.popupsUp()) return;
  // Set before the commands run, because their event ends in another call of this method.
  startUpGoesOn_ = true;
  if (values_.has("int_agree")) {
    interpreter_.parseCmdList("goto=game;");
  } else {
    loadDefaultGlobVar();
  }
}

void PrivacyPolicy::makeCallbackToServer(bool onlyIfPending) {
  // The mark is cleared only when the server has answered, so after a failed request a later call
  // can send the report again.
  if (onlyIfPending && !values_.isOne("int_callback")) return;
  platform_.http.send(scope_, {address(kConsentPath, encodedQuery(values_.report()))},
                      [this](const HttpAnswer& answer) {
                        if (!answer) return;
                        values_.setVal("int_callback", 0.0);
                        values_.save();
                      });
}

void PrivacyPolicy::show() {
  // There is one page at a time: a second request brings the open one to the front.
  if (page_) return page_->raise();
  page_ = &scope_.stage().root().make<PrivacyPage>(props_);
  // Before init() there is no text_, and the page then asks the player to connect.
  page_->showText(text_ ? text_->html() : std::nullopt);
}

void PrivacyPolicy::openConsentSettings() {
  // Set before either way is taken, so the value is in place when the popup's commands run.
  values_.setVal("int_from_menu", 1.0);
  if (values_.isOne("int_fundingchoice")) {
    links_.openConsentForm();
  } else {
    interpreter_.parseCmdList("goto=popup_parents_flag;");
  }
}

}  // namespace saporia
