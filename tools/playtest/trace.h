// The events of a run as JSON objects.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "host/recorder.h"

namespace saporia {

nlohmann::ordered_json jsonOf(const TraceEvent& event);
// On one line, whatever bytes its texts hold.
std::string lineOf(const nlohmann::ordered_json& object);
std::string lineOf(const TraceEvent& event);

}  // namespace saporia
