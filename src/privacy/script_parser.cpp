/*
 * Cuts script text by searching for signs and brackets, with no full grammar and no error
 * messages. `sectionsOf` splits the whole, the entry functions pick out named bodies,
 * `cutCommands` separates a list, and `parseCmd` sorts one command into its kind. A conditional
 * hands back its block as plain text, which can be cut again in the same way. The pieces point
 * into the caller's text, so that text has to outlive them.
 */
#include "privacy/script_parser.h"

#include <algorithm>

namespace saporia {
namespace {

constexpr std::size_t kNowhere = std::string_view::npos;

// Reads a text from the left, and knows the name that an entry opening at this point would have: the last word with
// a colon in it, up to its first colon. Only a blank, a tab or a comma starts a word.
class NameTracker {
 public:
  explicit NameTracker(std::string_view text) : text_(text) {}

  void pass(std::size_t index) {
    const char letter = text_[index];
    if (letter == ' ' || letter == '\t' || letter == ',') {
      wordStart_ = index + 1;
    } else if (letter == ':' && wordStart_ != kNowhere) {
      name_ = text_.substr(wordStart_, index - wordStart_);
      wordStart_ = kNowhere;
    }
  }
  std::string_view name() const { return name_; }

 private:
  std::string_view text_;
  std::string_view name_;
  std::size_t wordStart_ = 0;
};

// Where the bracket that opens at `start` is closed.
std::size_t closingOf(std::string_view text, std::size_t start, char closing) {
  std::size_t depth = 0;
  // If `start` is `kNowhere` the loop does not run, so a missing opening bracket is reported like
  // a missing closing one.
  for (std::size_t index = start; index < text.size(); ++index) {
    if (text[index] == text[start]) ++depth;
    if (text[index] == closing && --depth == 0) return index;
  }
  return kNowhere;
}

std::optional<std::string_view> firstInside(std::string_view text, char opening, char closing) {
  const std::size_t start = text.find(opening);
  const std::size_t end = closingOf(text, start, closing);
  if (end == kNowhere) return std::nullopt;
  return text.substr(start + 1, end - start - 1);
}

std::vector<ScriptEntry> entriesOf(std::string_view text, char opening, char closing) {
  std::vector<ScriptEntry> entries;
  NameTracker names(text);
  std::size_t end = kNowhere;  // of the entry that is open
  for (std::size_t index = 0; index < text.size(); ++index) {
    // Bodies are read for names as well: in `a:'x b:1' 'y'` the second entry has no name of its
    // own and gets `b`.
    names.pass(index);
    // The closing sign is used up here; a closing quote would otherwise open another entry.
    if (index == end) {
      end = kNowhere;
    } else if (end == kNowhere && text[index] == opening) {
      // Counting depth cannot work for quotes, as the opening one would close itself at once, so
      // they end at the next quote. Braces may be nested.
      end = opening == closing ? text.find(closing, index + 1) : closingOf(text, index, closing);
      // Stopping at an unclosed sign keeps the time in proportion to the length, as each later
      // opening would search to the end again.
      if (end == kNowhere) break;
      entries.push_back({names.name(), text.substr(index + 1, end - index - 1)});
    }
  }
  return entries;
}

// The words on both sides of the first `sign`.
std::optional<Binary> splitAt(std::string_view text, std::string_view sign) {
  constexpr std::string_view kBetweenWords = " \t;";
  const std::size_t place = text.find(sign);
  if (place == kNowhere) return std::nullopt;

  std::string_view left = text.substr(0, place);
  // A search that finds nothing gives `npos`, and adding 1 wraps it to 0: a blank left side
  // becomes empty, and a single word stays whole. `var a = 5;` gives `a` and `5`.
  left = left.substr(0, left.find_last_not_of(kBetweenWords) + 1);
  left.remove_prefix(left.find_last_of(kBetweenWords) + 1);
  std::string_view right = text.substr(place + sign.size());
  // The limit is for a right side with no word, where `npos` would be more than `remove_prefix`
  // may take.
  right.remove_prefix(std::min(right.find_first_not_of(kBetweenWords), right.size()));
  return Binary{left, text.substr(place, sign.size()), right.substr(0, right.find_first_of(kBetweenWords))};
}

// All that follows the first `option`.
std::optional<std::string_view> following(std::string_view text, std::string_view option) {
  const std::size_t place = text.find(option);
  if (place == kNowhere) return std::nullopt;
  return text.substr(place + option.size());
}

}  // namespace

ScriptSections sectionsOf(std::string_view script) {
  // Without a popup group the whole script is parameters and the second section is empty.
  const std::size_t split = std::min(script.find("popup_group"), script.size());
  return {script.substr(0, split), script.substr(split)};
}

std::vector<ScriptEntry> quotedEntries(std::string_view text) { return entriesOf(text, '\'', '\''); }

std::vector<ScriptEntry> parseObj(std::string_view text) { return entriesOf(text, '{', '}'); }

std::vector<std::string_view> cutCommands(std::string_view list) {
  std::vector<std::string_view> commands;
  std::size_t start = 0;
  // The character after a command only starts the next one, whatever it is.
  for (std::size_t end = list.find_first_of(";["); end != kNowhere; end = list.find_first_of(";[", start + 1)) {
    if (list[end] == '[') {
      end = closingOf(list, end, ']');
      if (end == kNowhere) break;
      // Takes the character behind the block into the command: `if(a==1)[b=2;];c=3;` is cut into
      // `if(a==1)[b=2;];` and `c=3;`. If the block ends the list, `end` equals the list's size and
      // `substr` just takes less.
      ++end;
    }
    commands.push_back(list.substr(start, end + 1 - start));
    start = end + 1;
  }
  return commands;
}

Command parseCmd(std::string_view command) {
  const auto block = firstInside(command, '[', ']');
  // Brackets without an `if` only wrap an assignment, which is then read from inside them.
  if (!block || command.find("if") == kNowhere) {
    const auto assignment = splitAt(block.value_or(command), "=");
    return assignment ? Command{Command::Kind::Assignment, *assignment} : Command{};
  }
  const std::string_view condition = firstInside(command, '(', ')').value_or("");
  // The longer signs have to come first: `a>=3` split at `>` would leave `=3` as the right word.
  for (const std::string_view sign : {"==", "!=", ">=", "<=", ">", "<"}) {
    if (const auto comparison = splitAt(condition, sign)) return {Command::Kind::Conditional, *comparison, *block};
  }
  return {};
}

LinkedText parseLink(std::string_view text) {
  const std::size_t start = text.find("<a");
  const std::size_t tagEnd = text.find('>', start);
  const std::size_t end = text.find("</a>", tagEnd);
  // A search from `kNowhere` finds nothing, so this one test covers a missing tag, tag end or
  // closing tag. The text then stays whole in `before`.
  if (end == kNowhere) return {text};

  LinkedText link{text.substr(0, start), text.substr(tagEnd + 1, end - tagEnd - 1), text.substr(end + 4)};
  if (const auto rest = following(text, "color=")) link.color = rest->substr(0, 8);
  if (const auto rest = following(text, "underline=")) link.underline = rest->starts_with('1');
  if (const auto rest = following(text, "onPress=[")) link.onPress = rest->substr(0, rest->find(']'));
  if (const auto rest = following(text, "textSize=")) {
    link.textSize = rest->substr(0, rest->find_first_not_of("0123456789."));
  }
  return link;
}

}  // namespace saporia
