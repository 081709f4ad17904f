// Opens a page in the device's browser or store. Links come from servers, so every one passes the same check.
#pragma once

#include <string>
#include <string_view>

namespace saporia {

class Stage;

// Whether it is a web address or one of a store, with no control character in it.
bool isAllowedLink(std::string_view url);

class Links {
 public:
  virtual ~Links() = default;

  // False, and logged, for a link that is not allowed. Otherwise a deactivation and an activation will follow.
  bool open(Stage& stage, const std::string& url);

 private:
  virtual void launch(Stage& stage, const std::string& url) = 0;
};

}  // namespace saporia
