#include "render/text.h"

#include "render/fingerprint.h"
#include "render/typesetter.h"

namespace saporia {

PangoTextMeasurer::PangoTextMeasurer() : typesetter_(std::make_unique<Typesetter>()) {}

PangoTextMeasurer::~PangoTextMeasurer() = default;

TextMetrics PangoTextMeasurer::measure(const Text& text) {
  constexpr std::size_t kMostRemembered = 4096;
  if (known_.size() >= kMostRemembered) known_.clear();
  const auto [entry, isNew] = known_.try_emplace(Fingerprint::of(text).value());
  if (isNew) entry->second = typesetter_->measure(text);
  return entry->second;
}

}  // namespace saporia
