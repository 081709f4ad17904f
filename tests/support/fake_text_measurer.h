// Measures text without any font.
#pragma once

#include <algorithm>
#include <cmath>
#include <sstream>

#include "stage/text_field.h"

namespace saporia {

// Every byte of a text is half its size wide, and a line is 1.25 times its size high.
class FakeTextMeasurer : public TextMeasurer {
 public:
  TextMetrics measure(const Text& text) override {
    std::size_t longest = 0;
    int breaks = -1;
    std::istringstream rows(text.text + "\n");
    for (std::string row; std::getline(rows, row); ++breaks) longest = std::max(longest, row.size());
    const double width = static_cast<double>(longest) * text.style.size / 2;
    const bool wraps = text.style.wrap && text.box.width > 0 && width > text.box.width;
    const int lines = breaks + (wraps ? static_cast<int>(std::ceil(width / text.box.width)) : 1);
    return {wraps ? text.box.width : width, lines * text.style.size * 1.25, lines};
  }
  // As if the text were one line from the left.
  Rect locate(const Text& text, std::size_t first, std::size_t last) override {
    const double size = text.style.size;
    return {text.box.x + static_cast<double>(first) * size / 2, text.box.y,
            static_cast<double>(last - first) * size / 2, size * 1.25};
  }
};

}  // namespace saporia
