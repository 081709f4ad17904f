/*
 * Percent-encodes text, joins encoded pairs into a query, puts a path on a host and tests the
 * scheme of a URL. `encodedQuery` sends names and values through `percentEncoded`, so an "&" or
 * "=" inside them cannot pass for a separator.
 */
#include "platform/url.h"

#include <algorithm>

namespace saporia {
namespace {

char lowered(char letter) { return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter; }

}  // namespace

std::string percentEncoded(std::string_view text) {
  constexpr std::string_view kPlain = "abcdefghijklmnopqrstuvwxyz0123456789-._~,";
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string encoded;
  for (const char letter : text) {
    const auto byte = static_cast<unsigned char>(letter);
    if (kPlain.find(lowered(letter)) != std::string_view::npos) {
      encoded += letter;
    } else {
      // A space is byte 32, and 32 / 16 = 2 and 32 % 16 = 0 give "%20". The unsigned type keeps
      // bytes above 127 from becoming negative indices.
      encoded += {'%', kDigits[byte / 16], kDigits[byte % 16]};
    }
  }
  return encoded;
}

std::string encodedQuery(const Query& query) {
  std::string encoded;
  for (const auto& [name, value] : query) {
    encoded += (encoded.empty() ? "" : "&") + percentEncoded(name) + "=" + percentEncoded(value);
  }
  return encoded;
}

std::string addressOn(std::string_view host, std::string_view path) {
  if (host.empty()) return "";
  return std::string(host) + (host.ends_with('/') ? "" : "/") + std::string(path);
}

bool hasScheme(std::string_view url, std::initializer_list<std::string_view> schemes) {
  const std::size_t end = url.find("://");
  if (end == std::string_view::npos) return false;
  std::string scheme(url.substr(0, end));
  std::ranges::transform(scheme, scheme.begin(), lowered);
  // The search for control characters covers the whole URL, not just its scheme.
  return std::ranges::find(schemes, scheme) != schemes.end() &&
         std::ranges::none_of(url, [](unsigned char byte) { return byte < 0x20 || byte == 0x7F; });
}

}  // namespace saporia
