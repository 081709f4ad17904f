// The game's log: lines such as "[BootUp] started". An error is something that a correct game never meets, such as
// a missing child, callback or sound; hosts and tests count them. Bad input from outside is logged as information.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace saporia {

class Log {
 public:
  enum class Severity { Info, Error };
  using Sink = std::function<void(Severity, const std::string& line)>;

  explicit Log(Sink sink = {}) : sink_(std::move(sink)) {}

  void info(std::string_view tag, std::string_view message) { write(Severity::Info, tag, message); }
  void error(std::string_view tag, std::string_view message) { write(Severity::Error, tag, message); }

  int errorCount() const { return errorCount_; }
  const std::string& lastError() const { return lastError_; }

 private:
  void write(Severity severity, std::string_view tag, std::string_view message);

  Sink sink_;
  int errorCount_ = 0;
  std::string lastError_;
};

}  // namespace saporia
