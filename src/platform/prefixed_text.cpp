/*
 * Reads and writes texts that carry their length in front.
 */
#include "platform/prefixed_text.h"

namespace saporia {

std::optional<std::string> readPrefixedText(const Files& files, const std::string& path) {
  const std::string bytes = files.read(path).value_or("");
  if (bytes.size() < 2) return std::nullopt;
  // Without the casts, bytes above 127 would count as negative where `char` is signed. Bytes 1 and
  // 4 give 260.
  const std::size_t count = static_cast<unsigned char>(bytes[0]) * 256U + static_cast<unsigned char>(bytes[1]);
  if (bytes.size() - 2 < count) return std::nullopt;
  // Bytes after the counted ones are ignored.
  return bytes.substr(2, count);
}

bool writePrefixedText(Files& files, const std::string& path, std::string_view text) {
  if (text.size() > 0xFFFF) return false;
  const std::string count{static_cast<char>(text.size() / 256), static_cast<char>(text.size() % 256)};
  return files.write(path, count + std::string(text));
}

}  // namespace saporia
