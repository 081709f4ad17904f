// The string tables as translators leave them: the format that the dictionary reads, and the same keys everywhere.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "content/asset_directory.h"
#include "localization/languages.h"

namespace saporia {
namespace {

// The UTF-8 byte order mark that opens a table. `read` cuts it off, or it would stick to the first
// key.
constexpr std::string_view kBom = "\xEF\xBB\xBF";
// Has no equals sign, so `read` must recognise it before it looks for one.
constexpr std::string_view kLastLine = "// end of document DO NOT REMOVE THAT LINE";

// The text at an index belongs to the key at the same index. Both keep the order of the file, and
// a repeated key stays in twice.
struct Table {
  std::vector<std::string> keys;
  std::vector<std::string> texts;
};

std::string contentsOf(const std::string& path) {
  // Binary, so that the line ends arrive exactly as they are stored and can be checked.
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file) << path;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Checks the format on the way.
Table read(const std::string& path) {
  std::string text = contentsOf(path);
  EXPECT_TRUE(text.starts_with(kBom));
  text.erase(0, kBom.size());
  Table table;
  std::size_t start = 0;
  bool ended = false;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // For "A=b\r\nC=d" the first line ends at 3 and the next starts at 5; that one has no line
    // end, so it takes the rest and `start` moves to the size, which ends the loop.
    start = end == std::string::npos ? text.size() : end + 2;
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "a line that does not end in CR LF: " << line;
    EXPECT_FALSE(ended) << "a line after the last: " << line;
    if (line == kLastLine) {
      ended = true;
      continue;
    }
    const std::size_t sign = line.find('=');
    EXPECT_NE(sign, std::string::npos) << line;
    // The expectation above does not stop the function, and without a sign the whole line would be
    // stored as both key and text.
    if (sign == std::string::npos) continue;
    table.keys.push_back(line.substr(0, sign));
    table.texts.push_back(line.substr(sign + 1));
  }
  EXPECT_TRUE(ended) << "no last line";
  return table;
}

TEST(StringTables, EveryTableHasTheKeysOfTheSourceInItsOrderAndAFullText) {
  for (const char* folder : {"game", "crosspromo"}) {
    const std::string directory = findAssetDirectory() + "/strings/" + folder + "/";
    const Table source = read(directory + "en_uk.txt");
    for (const LocLanguage& language : kLanguages) {
      SCOPED_TRACE(std::string(folder) + "/" + std::string(language.iconLabel));
      const Table table = read(directory + std::string(language.iconLabel) + ".txt");
      // Comparing the lists whole covers missing, extra, repeated and reordered keys at once.
      EXPECT_EQ(table.keys, source.keys);
      // Bounded by the shorter list, since a difference in length has been reported above but does
      // not end the test.
      for (std::size_t index = 0; index < std::min(table.keys.size(), source.keys.size()); ++index) {
        const std::string& key = table.keys[index];
        const std::string& text = table.texts[index];
        // Kept for the format, and empty in every table.
        if (key.starts_with("IDS_TR_TAVELINE_")) {
          EXPECT_EQ(text, "") << key;
          continue;
        }
        EXPECT_NE(text, "") << key;
        EXPECT_FALSE(text.starts_with(' ') || text.ends_with(' ')) << key << ": '" << text << "'";
        // The full-width marks of Chinese and Japanese bring their own room.
        for (const char* mark : {"？", "！", "。", "、"}) {
          EXPECT_EQ(text.find(std::string(" ") + mark), std::string::npos) << key << ": " << text;
        }
      }
    }
  }
}

}  // namespace
}  // namespace saporia
