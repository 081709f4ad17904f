#include "localization/text_fitter.h"

#include <algorithm>
#include <cmath>

#include "localization/unicode.h"

namespace saporia {
namespace {

constexpr int kMostPasses = 100;
constexpr double kSpareRoom = 5;
constexpr double kLift = 2;  // capitals look centred a little above the middle

// How much wider than high the field is shown.
double stretchOf(const TextField& field) {
  const Matrix shown = field.stageTransform();
  return shown.a == 0 || shown.d == 0 ? 1 : std::abs(shown.a / shown.d);
}

void setSize(TextField& field, int size) {
  TextStyle style = field.style();
  style.size = std::max(1, size);
  style.bold = true;
  style.wrap = false;
  field.setStyle(std::move(style));
}

// Puts the text into the field with a break at the last blank before each overflow. False if that takes too many
// lines, or if a word is wider than the field.
bool breakLines(TextField& field, const std::string& text, int maxLine, double widthFactor) {
  const auto overflows = [&](const std::string& shown) {
    field.setText(shown);
    return std::trunc(field.measure().width * widthFactor) > std::trunc(field.area().width);
  };
  if (!overflows(text)) return true;

  std::string broken;
  int lines = 1;
  for (const std::string_view character : charactersOf(text)) {
    broken += character;
    if (!overflows(broken)) continue;
    const std::size_t blank = broken.rfind(' ');
    if (blank == std::string::npos || ++lines > maxLine) return false;
    broken[blank] = '\n';
  }
  return true;
}

bool fitsAtItsSize(TextField& field, const std::string& text, int maxLine) {
  const long percent = std::lround(stretchOf(field) * 100);
  const double widthFactor = percent == 75 || percent == 80 ? 1.1 : 1;
  if (!breakLines(field, text, maxLine, widthFactor)) return false;
  const TextMetrics metrics = field.measure();
  return metrics.height + kSpareRoom <= std::trunc(field.area().height) &&
         metrics.width * widthFactor + kSpareRoom <= std::trunc(field.area().width);
}

}  // namespace

double centreLineOf(const TextField& field) { return field.y + field.area().centre().y; }

void fitText(TextField& field, const std::string& text, const TextFit& fit, int sizeOffset) {
  const int lastSize = std::max(1, fit.firstSize - kMostPasses + 1);
  int size = fit.firstSize;
  for (;; --size) {
    setSize(field, size);
    if (fitsAtItsSize(field, text, fit.maxLine)) break;
    if (size <= lastSize) {
      field.setText(text);
      break;
    }
  }
  setSize(field, size + sizeOffset);
  if (fit.centreLine) {
    field.y = *fit.centreLine - kLift - field.measure().height * stretchOf(field) / 2 - field.area().y;
  }
}

}  // namespace saporia
