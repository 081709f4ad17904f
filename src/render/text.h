// Measures text with the fonts and the layout that the renderer draws it with, and remembers its answers.
#pragma once

#include <memory>
#include <unordered_map>

#include "stage/text_field.h"

namespace saporia {

class Typesetter;

class PangoTextMeasurer : public TextMeasurer {
 public:
  PangoTextMeasurer();
  ~PangoTextMeasurer() override;

  TextMetrics measure(const Text& text) override;
  Rect locate(const Text& text, std::size_t first, std::size_t last) override;

 private:
  std::unique_ptr<Typesetter> typesetter_;
  std::unordered_map<std::uint64_t, TextMetrics> known_;
};

}  // namespace saporia
