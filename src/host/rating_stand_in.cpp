/*
 * Keeps launch and event counts, days and refusals in an object store, and decides from them
 * whether to ask for a rating. The dialog's answers go into the same store, where `meets` finds
 * them later. `today` is fixed at construction, so a run that passes midnight keeps its day.
 */
#include "host/rating_stand_in.h"

#include <chrono>

#include "host/stand_in_card.h"

namespace saporia {
namespace {

constexpr const char* kStore = "ratingService";

int daysSince1970() {
  using namespace std::chrono;
  // Rounds down to whole days in UTC: 36 hours after the epoch is day 1.
  return static_cast<int>(floor<days>(system_clock::now()).time_since_epoch().count());
}

}  // namespace

RatingStandIn::RatingStandIn(ObjectStores& stores, Links& links, std::string storeUrl)
    : today(daysSince1970()), stores_(stores), links_(links), storeUrl_(std::move(storeUrl)) {}

std::optional<int> RatingStandIn::stored(const std::string& key) const { return stores_.open(kStore).integer(key); }

void RatingStandIn::keep(const std::string& key, int value) {
  ObjectStore& counters = stores_.open(kStore);
  counters.set(key, value);
  counters.flush();
}

void RatingStandIn::countLaunch() {
  // Written once and then kept, as `meets` measures the user's days from it.
  if (!stored("firstDay")) keep("firstDay", today);
  keep("launches", stored("launches").value_or(0) + 1);
}

void RatingStandIn::countEvent() { keep("events", stored("events").value_or(0) + 1); }

bool RatingStandIn::meets(const Conditions& conditions) const {
  // The mere presence of "declined" settles it for good. Once put off, only the wait counts, no
  // longer launches or events: put off on day 100 with 3 days to wait, it holds from day 103.
  if (stored("declined")) return false;
  if (const auto putOff = stored("putOffOnDay")) return today - *putOff >= conditions.daysBeforeReminding;
  return stored("launches").value_or(0) >= conditions.launches && stored("events").value_or(0) >= conditions.events &&
         today - stored("firstDay").value_or(today) >= conditions.days;
}

void RatingStandIn::showDialog(const Scope& owner, const Texts& texts, std::function<void(Choice)> chosen) {
  const auto choose = [this, &owner, chosen = std::move(chosen)](Choice choice) -> Action {
    return [this, &owner, chosen, choice] {
      if (choice == Choice::Never) keep("declined", 1);
      if (choice == Choice::Later) keep("putOffOnDay", today);
      chosen(choice);
      // The answer is stored and `chosen` has run before the link opens.
      if (choice == Choice::Rate && !storeUrl_.empty()) links_.open(owner.stage(), storeUrl_);
    };
  };
  showCard(owner, {"ratingDialog",
                   texts.title,
                   texts.message,
                   {{"never", texts.never, choose(Choice::Never)},
                    {"later", texts.later, choose(Choice::Later)},
                    {"rate", texts.rate, choose(Choice::Rate)}}});
}

}  // namespace saporia
