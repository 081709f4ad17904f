// Builds web addresses so that no name or value can change what they mean.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace saporia {

using Query = std::vector<std::pair<std::string, std::string>>;

// Every byte but letters, digits and "-._~," becomes "%XX".
std::string percentEncoded(std::string_view text);
// "name=value&name=value", encoded and in order: a query without its "?", or the body of a form.
std::string encodedQuery(const Query& query);

// `path` under a configured address, with one "/" between them. Empty if `host` is, so that nothing is sent.
std::string addressOn(std::string_view host, std::string_view path);

// Whether it starts with one of these lower-case schemes and "://", in any case, and holds no control character.
bool hasScheme(std::string_view url, std::initializer_list<std::string_view> schemes);
inline bool isWebAddress(std::string_view url) { return hasScheme(url, {"http", "https"}); }

}  // namespace saporia
