/*
 * Formats each line, counts and keeps errors even without a sink, and then passes the line on.
 */
#include "stage/log.h"

namespace saporia {

void Log::write(Severity severity, std::string_view tag, std::string_view message) {
  const std::string line = "[" + std::string(tag) + (message.empty() ? "]" : "] ") + std::string(message);
  if (severity == Severity::Error) {
    ++errorCount_;
    lastError_ = line;
  }
  if (sink_) sink_(severity, line);
}

}  // namespace saporia
