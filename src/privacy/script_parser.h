// Cuts the text of a popup script into its pieces (docs/consent.md). Any text is accepted, in time proportional to
// its length, and every piece is a view of it. Served scripts rely on the oddities of these rules: keep them.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace saporia {

struct ScriptSections {
  std::string_view parameters;
  std::string_view popups;  // from the first "popup_group" on
};
ScriptSections sectionsOf(std::string_view script);

struct ScriptEntry {
  std::string_view name;
  std::string_view body;
};
// Those written name:'body'.
std::vector<ScriptEntry> quotedEntries(std::string_view text);
// Those written name:{body}.
std::vector<ScriptEntry> parseObj(std::string_view text);

// One round of cutting. What follows the last ";" or block is dropped.
std::vector<std::string_view> cutCommands(std::string_view list);

// Two words and the sign between them.
struct Binary {
  std::string_view left;
  std::string_view sign;
  std::string_view right;
};

struct Command {
  enum class Kind { Faulty, Assignment, Conditional };

  Kind kind = Kind::Faulty;
  Binary words;            // the assignment or the condition
  std::string_view block;  // the list that a conditional runs
};
Command parseCmd(std::string_view command);

// A text with at most one link: before<a color=0xRRGGBB underline=1 textSize=20 onPress=[list]>label</a>after.
struct LinkedText {
  std::string_view before;
  std::string_view label;
  std::string_view after;
  std::optional<std::string_view> color;
  std::optional<std::string_view> textSize;
  std::optional<std::string_view> onPress;
  bool underline = false;
};
LinkedText parseLink(std::string_view text);

}  // namespace saporia
