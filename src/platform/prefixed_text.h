// The form of the game's text files: a 2-byte big-endian count, and then that many bytes of UTF-8.
#pragma once

#include "platform/files.h"

namespace saporia {

// None if the file is missing or cut short.
std::optional<std::string> readPrefixedText(const Files& files, const std::string& path);
// False if the write fails, or if the text is too long for the count; the file is then left as it was.
bool writePrefixedText(Files& files, const std::string& path, std::string_view text);

}  // namespace saporia
