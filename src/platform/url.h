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

// Whether it starts with "http://" or "https://", in any case, and holds no control character.
bool isWebAddress(std::string_view url);

}  // namespace saporia
