/*
 * Keeps one request and updates it in place. `next` returns a reference to it, so a later call
 * changes what an earlier one returned.
 */
#include "ads/request_settings.h"

#include "platform/comma_list.h"

namespace saporia {
namespace {

AdvertRequest::Rating ratingNamed(const std::string& name) {
  using enum AdvertRequest::Rating;
  if (name == "G") return G;
  if (name == "PG") return PG;
  if (name == "T") return T;
  return name == "MA" ? MA : Unspecified;
}

}  // namespace

RequestSettings::RequestSettings(const std::string& testDeviceIds) {
  request_.testDeviceIds = splitAtCommas(testDeviceIds);
}

const AdvertRequest& RequestSettings::next(const std::string& unitId, const BootUp& consent) {
  request_.unitId = unitId;
  if (!consent.getContentRating().empty()) request_.maxContentRating = ratingNamed(consent.getContentRating());

  request_.nonPersonalised = false;
  if (consent.isCoppaEU()) {
    request_.underAgeOfConsent = true;
  } else if (consent.isCoppa()) {
    request_.childDirected = true;
  } else {
    const bool formDecides = consent.isFundingChoice() && !consent.isSkipFundingChoice();
    // For players under neither age rule. Without IBA the advert is non-personalised, unless the
    // consent form decides: with `isFundingChoice` true and `isSkipFundingChoice` false the flag
    // stays false, if `isCoppaWR` is false as well.
    request_.nonPersonalised = consent.isCoppaWR() || (!consent.isIBA() && !formDecides);
  }
  return request_;
}

}  // namespace saporia
