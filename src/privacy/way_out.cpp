#include "privacy/way_out.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <utility>

#include "privacy/script_parser.h"

namespace saporia {
namespace {

constexpr int kDeepestNesting = 64;  // as deep as a list may run
constexpr std::string_view kGame = "game";
constexpr std::string_view kListNames[] = {"onStart", "onPress", "onEf", "text"};  // a text may hold a link's list

using Names = std::set<std::string, std::less<>>;

// The last name of a path: "bg.onPress" ends in "onPress".
std::string_view lastName(std::string_view path) { return path.substr(path.rfind('.') + 1); }

bool holdsAList(std::string_view property) { return std::ranges::count(kListNames, lastName(property)) > 0; }

// What the command lists of a script could do, whatever the values.
class ListReader {
 public:
  void read(std::string_view list) { readAt(list, 0); }
  // The value of a property as it is set when an element is made.
  void readProperty(std::string_view name, std::string_view value) {
    if (lastName(name) == "text") {
      if (const std::optional<std::string_view> link = parseLink(value).onPress) read(*link);
    } else if (holdsAList(name)) {
      read(value);
    }
  }

  Names gotos;    // the popups that it may go to, and "game"
  Names touched;  // the elements whose properties it may set; "this" is the popup
  bool makesLists = false;

 private:
  // As the command runner goes through a list.
  void readAt(std::string_view list, int depth) {
    if (depth >= kDeepestNesting) return;
    const std::vector<std::string_view> commands = cutCommands(list);
    if (commands.size() == 1) return readCommand(list, depth + 1);
    for (const std::string_view command : commands) readAt(command, depth + 1);
  }

  void readCommand(std::string_view text, int depth) {
    const Command command = parseCmd(text);
    if (command.kind == Command::Kind::Conditional) return readAt(command.block, depth);
    if (command.kind != Command::Kind::Assignment) return;
    const std::string_view left = command.words.left;
    const std::string_view right = command.words.right;
    if (left == "goto") {
      gotos.emplace(right);
      return;
    }
    if (const std::size_t dot = left.find('.'); dot != std::string_view::npos) touched.emplace(left.substr(0, dot));
    if (!holdsAList(left)) return;
    if (right.starts_with("cmd_")) {
      readAt(std::string(right.substr(4)) + ";", depth);
    } else {
      makesLists = true;  // from a value, which may be any text of the script
    }
  }
};

// Each element of the popup, with the parts that run lists of their own.
void readLists(const Node& node, ListReader& reader, bool pressed) {
  if (const auto* element = dynamic_cast<const KelEf*>(&node)) {
    reader.read(element->onEf());
    if (pressed) reader.read(element->onPress());
  }
  for (const auto& child : node.children()) readLists(*child, reader, pressed);
}

}  // namespace

bool leadsToTheGame(const ShownPopup& shown, const PopupTable& popups, bool namesTheGame) {
  // What a press can start, and what that may bring within reach, until nothing more is added. An element whose
  // properties a list sets may move, show or hide, and so uncover what lies under it.
  ListReader reader;
  Names pressed;
  for (const auto& [name, element] : shown.elements) {
    readLists(*element, reader, false);
    if (shown.canBePressed(*element)) pressed.insert(name);
  }
  const auto bringWithinReach = [&] {
    for (const std::string& name : reader.touched) {
      const auto touched = shown.elements.find(name);
      for (const auto& [other, element] : shown.elements) {
        if (name == "this" || (touched != shown.elements.end() &&
                               (element == touched->second || element->bounds().overlaps(touched->second->bounds())))) {
          pressed.insert(other);
        }
      }
    }
  };
  bringWithinReach();
  for (Names read; read.size() < pressed.size();) {
    for (const std::string& name : Names(pressed)) {
      if (read.insert(name).second) readLists(*shown.elements.find(name)->second, reader, true);
    }
    bringWithinReach();
  }
  if (pressed.empty()) return false;

  // Any element of a popup further on may be pressed.
  bool makesLists = reader.makesLists;
  Names visited;
  for (Names next = reader.gotos; !next.empty();) {
    if (next.contains(kGame)) return true;
    for (const std::string& name : std::exchange(next, {})) {
      const auto popup = popups.find(name);
      if (popup == popups.end() || !visited.insert(name).second) continue;
      ListReader further;
      for (const ScriptEntry& element : parseObj(popup->second)) {
        for (const ScriptEntry& property : quotedEntries(element.body))
          further.readProperty(property.name, property.body);
      }
      makesLists = makesLists || further.makesLists;
      std::ranges::copy_if(further.gotos, std::inserter(next, next.end()),
                           [&visited](const std::string& goesTo) { return !visited.contains(goesTo); });
    }
  }
  return makesLists && namesTheGame;
}

bool namesTheGame(std::string_view script) {
  for (std::size_t at = script.find("goto"); at != std::string_view::npos; at = script.find("goto", at + 1)) {
    std::string_view rest = script.substr(at + 4);
    rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
    if (!rest.starts_with('=')) continue;
    rest.remove_prefix(1);
    rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
    if (rest.starts_with(kGame)) return true;
  }
  return false;
}

}  // namespace saporia
