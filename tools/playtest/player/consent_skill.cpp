// The consent popups, answered as a grown-up born in 1990 who wants to play: from what the popup shows, and only by
// what a hand cursor marks as pressable and a press can reach.
#include <algorithm>
#include <sstream>

#include "playtest/player/skills.h"
#include "stage/text_field.h"

namespace saporia {
namespace {

constexpr int kBirthYear = 1990;
constexpr std::string_view kAge = "35";  // typed on a keypad
constexpr std::string_view kGrownUp = "18+";
constexpr std::string_view kRubOut = "←";
constexpr double kFaintest = 0.05;
constexpr int kKeysOfAKeypad = 3;
constexpr int kLongestTurn = 600;

double alphaOf(const Node& node) {
  double alpha = 1;
  for (const Node* part = &node; part; part = part->parent()) alpha *= std::max(0.0, part->alpha);
  return alpha;
}

bool seen(const Node& node) { return alphaOf(node) >= kFaintest; }

// The texts that can be seen in the node, from the bottom up.
std::vector<const TextField*> textsIn(const Seen& node) {
  std::vector<const TextField*> texts;
  for (const Seen& part : Senses::all(node, [](const Node& part) { return dynamic_cast<const TextField*>(&part); })) {
    if (seen(*part) && !static_cast<const TextField&>(*part).text().empty()) {
      texts.push_back(static_cast<const TextField*>(part.get()));
    }
  }
  return texts;
}

std::string labelOf(const Seen& node) {
  const std::vector<const TextField*> texts = textsIn(node);
  return texts.empty() ? "" : texts.back()->text();
}

std::vector<std::string> linesOf(const std::string& text) {
  std::istringstream stream(text);
  std::vector<std::string> lines;
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

std::optional<int> numberIn(std::string_view word) {
  if (word.empty() || word.size() > 4 || !std::ranges::all_of(word, [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  return std::stoi(std::string(word));
}

// What the popup offers to press: whatever shows a hand cursor and can be reached, from the bottom up.
struct Offer {
  std::vector<Seen> keys;

  Seen labelled(std::string_view label) const {
    const auto found = std::ranges::find_if(keys, [label](const Seen& key) { return labelOf(key) == label; });
    return found == keys.end() ? nullptr : *found;
  }
  // A key among others of its kind, side by side.
  bool onAKeypad(const Seen& key) const {
    return std::ranges::count_if(keys, [&key](const Seen& other) {
             return other->parent() == key->parent() && !labelOf(other).empty();
           }) >= kKeysOfAKeypad;
  }
};

// The answer of a sum such as "7 x 8 = " or "60 - X = 25".
std::optional<int> answerOf(const std::string& task) {
  std::istringstream stream(task);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  if (words.size() == 4 && words[1] == "x" && words[3] == "=") {
    const auto left = numberIn(words[0]), right = numberIn(words[2]);
    if (left && right) return *left * *right;
  }
  if (words.size() == 5 && words[1] == "-" && words[2] == "X" && words[3] == "=") {
    const auto left = numberIn(words[0]), right = numberIn(words[4]);
    if (left && right) return *left - *right;
  }
  return std::nullopt;
}

bool solveSum(const Seen& popup, const Offer& offer, Hands& hands) {
  for (const TextField* text : textsIn(popup)) {
    if (const std::optional<int> answer = answerOf(text->text()))
      return hands.tap(offer.labelled(std::to_string(*answer)));
  }
  return false;
}

// What the display above a keypad shows: a text beside its keys, and in none of them.
std::string displayOf(const Seen& key) {
  const Seen pad = key->parent();
  for (const TextField* text : textsIn(pad)) {
    if (text->parent() == pad.get()) return text->text();
  }
  return "";
}

bool enterAge(const Offer& offer, Hands& hands) {
  if (const Seen grownUp = offer.labelled(kGrownUp)) {
    return !displayOf(grownUp).starts_with("18") && hands.tap(grownUp);
  }
  const Seen rubOut = offer.labelled(kRubOut);
  if (!rubOut) return false;
  const std::string shown = displayOf(rubOut);
  if (shown == kAge) return false;
  if (!kAge.starts_with(shown)) return hands.tap(rubOut);
  return hands.tap(offer.labelled(kAge.substr(shown.size(), 1)));
}

// A wheel of years shows three lines and has two arrows without words, the upper one to earlier years.
bool turnWheel(const Senses& senses, const Seen& popup, const Offer& offer, Hands& hands) {
  for (const TextField* text : textsIn(popup)) {
    const std::vector<std::string> lines = linesOf(text->text());
    if (lines.size() != 3 || !numberIn(lines[0])) continue;
    std::vector<Seen> arrows;
    std::ranges::copy_if(offer.keys, std::back_inserter(arrows),
                         [text](const Seen& key) { return key->parent() == text->parent() && labelOf(key).empty(); });
    if (arrows.size() != 2) continue;
    std::ranges::sort(arrows, {}, [](const Seen& arrow) { return arrow->bounds().centre().y; });

    const Ref<const TextField> wheel(text);
    const auto middle = [&wheel]() -> std::optional<int> {
      const std::vector<std::string> now = wheel ? linesOf(wheel->text()) : std::vector<std::string>();
      return now.size() == 3 ? numberIn(now[1]) : std::nullopt;
    };
    if (middle() == kBirthYear) return false;
    const bool earlier = !middle() || *middle() > kBirthYear;
    const Seen arrow = arrows[earlier ? 0 : 1];
    const std::optional<Point> point = senses.reach(arrow);
    if (!point) return false;
    hands.hold(
        *point,
        [&] {
          const std::optional<int> year = middle();
          return !year || (earlier ? *year <= kBirthYear : *year >= kBirthYear);
        },
        kLongestTurn);
    return true;
  }
  return false;
}

// The brightest button with words that is no key of a keypad; the first of them if several are alike.
bool pressButton(const Offer& offer, Hands& hands) {
  Seen best;
  for (const Seen& key : offer.keys) {
    if (labelOf(key).empty() || offer.onAKeypad(key)) continue;
    if (!best || alphaOf(*key) > alphaOf(*best)) best = key;
  }
  return best && hands.tap(best);
}

}  // namespace

bool answerConsent(const Senses& senses, Hands& hands) {
  const Seen popup = senses.showing("popups.curPopUp");
  if (!popup || popup->children().empty()) return false;
  Offer offer;
  for (const Seen& node : senses.pressable(popup)) {
    if (node->handCursor && seen(*node)) offer.keys.push_back(node);
  }
  return solveSum(popup, offer, hands) || enterAge(offer, hands) || turnWheel(senses, popup, offer, hands) ||
         pressButton(offer, hands);
}

}  // namespace saporia
