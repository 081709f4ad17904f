/*
 * Answers repeated measurements from a map keyed by the text's fingerprint and asks the typesetter
 * only for new ones; locating is laid out afresh each time.
 */
#include "render/text.h"

#include "render/fingerprint.h"
#include "render/typesetter.h"

namespace saporia {

PangoTextMeasurer::PangoTextMeasurer() : typesetter_(std::make_unique<Typesetter>()) {}

PangoTextMeasurer::~PangoTextMeasurer() = default;

TextMetrics PangoTextMeasurer::measure(const Text& text) {
  constexpr std::size_t kMostRemembered = 4096;
  // Emptied before the insertion, so the entry returned below survives.
  if (known_.size() >= kMostRemembered) known_.clear();
  const auto [entry, isNew] = known_.try_emplace(Fingerprint::of(text).value());
  if (isNew) entry->second = typesetter_->measure(text);
  return entry->second;
}

Rect PangoTextMeasurer::locate(const Text& text, std::size_t first, std::size_t last) {
  return typesetter_->locate(text, static_cast<int>(first), static_cast<int>(last));
}

}  // namespace saporia
