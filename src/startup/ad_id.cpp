/*
 * Asks for permission where a prompt is allowed, fetches the identifier and announces the outcome,
 * with the paths meeting in finish().
 */
#include "startup/ad_id.h"

#include "startup/advert_consent.h"

namespace saporia {

using Authorisation = IdentifierService::Authorisation;

void AdId::loadIDFA() {
  if (running_) return;  // one prompt, and its answer, serve both callers
  running_ = true;
  if (!service_) return finish({});
  const Authorisation state = service_->authorisation();
  if (state == Authorisation::NotDetermined && promptAllowed()) {
    service_->requestAuthorisation(scope_, [this](Authorisation answer) { fetchIfAllowed(answer); });
  } else {
    fetchIfAllowed(state);
  }
}

// A child is prompted only where int_ask_idfa is set too.
bool AdId::promptAllowed() const {
  return textOf(values_.getVal("str_os")) == "IOS" &&
         (values_.isSet("int_skip_fundingchoice") || values_.isSet("int_skip_fundingchoice_idfa_form")) &&
         (!isChild(values_) || values_.isSet("int_ask_idfa"));
}

void AdId::fetchIfAllowed(Authorisation state) {
  // Any other state, such as an undecided one without a prompt, ends with no identifier.
  if (state != Authorisation::Authorised && state != Authorisation::Restricted) return finish({});
  service_->fetch(scope_, [this](IdentifierService::Identifier result) { finish(std::move(result)); });
}

// The running mark and the result are settled before the signal, so a listener can read the new
// identifier or start another load.
void AdId::finish(IdentifierService::Identifier result) {
  running_ = false;
  result_ = std::move(result);
  if (!result_.id) result_.limited = true;
  idfaReceived.emit();
}

}  // namespace saporia
