/*
 * Converts script values by testing which kind they hold. `integerOf` builds on `numberOf`, which
 * itself leaves truth values and no value to `truthOf`. Text that is no number gives not-a-number
 * instead of an error, so a caller that needs a real number has to test for it.
 */
#include "privacy/script_value.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace saporia {
namespace {

std::string decimal(double number) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
  // Minus zero compares equal to 0 and so loses its sign here.
  if (number == 0) return "0";
  // The bounds also keep plain notation short enough for the buffer; 1e21 is written as `1e+21`.
  const bool plain = std::abs(number) >= 1e-6 && std::abs(number) < 1e21;
  char digits[48];
  const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
  return {digits, std::to_chars(std::begin(digits), std::end(digits), number, format).ptr};
}

double parsed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return 0;
  text = text.substr(first, text.find_last_not_of(kSpace) + 1 - first);

  const double sign = text.starts_with('-') ? -1 : 1;
  if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
  if (text == "Infinity") return sign * INFINITY;
  const bool hex = text.starts_with("0x") || text.starts_with("0X");
  if (hex) text.remove_prefix(2);
  // `from_chars` would also take a second sign, "inf" and "nan".
  const std::string_view allowed = hex ? "0123456789abcdefABCDEF" : "0123456789.eE+-";
  // A minus may stand in an exponent, as in `1e-3`, so only a leading one is refused.
  if (text.find_first_not_of(allowed) != std::string_view::npos || text.starts_with('-')) return NAN;

  double number = 0;
  const char* end = text.data() + text.size();
  const auto result =
      std::from_chars(text.data(), end, number, hex ? std::chars_format::hex : std::chars_format::general);
  // `1.2.3` leaves a rest unread and `1e999` is out of range; both become not-a-number.
  return result.ec == std::errc() && result.ptr == end ? sign * number : NAN;
}

}  // namespace

std::string textOf(const ScriptValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<double>(&value)) return decimal(*number);
  if (const auto* truth = std::get_if<bool>(&value)) return *truth ? "true" : "false";
  return "null";
}

double numberOf(const ScriptValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return parsed(*text);
  if (const auto* number = std::get_if<double>(&value)) return *number;
  return truthOf(value) ? 1 : 0;
}

int integerOf(const ScriptValue& value) {
  const double number = numberOf(value);
  // The remainder fits 64 bits, which makes the first cast defined, and the second wraps:
  // 4294967295 becomes -1.
  return std::isfinite(number) ? static_cast<std::int32_t>(static_cast<std::int64_t>(std::fmod(number, 0x1p32))) : 0;
}

bool truthOf(const ScriptValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return !text->empty();
  if (const auto* number = std::get_if<double>(&value)) return *number != 0 && !std::isnan(*number);
  // The test comes first because `std::get` throws when there is no value.
  return hasValue(value) && std::get<bool>(value);
}

}  // namespace saporia
