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
constexpr double kFaintest = 0.05;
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

// What the popup offers to press: whatever shows a hand cursor and can be reached and holds nothing else of the
// kind, from the bottom up. An element that does, such as the board of a sum, is no key but a place for keys.
struct Offer {
  std::vector<Seen> keys;

  Seen labelled(std::string_view label) const {
    const auto found = std::ranges::find_if(keys, [label](const Seen& key) { return labelOf(key) == label; });
    return found == keys.end() ? nullptr : *found;
  }
  std::vector<Seen> keysIn(const Node& part) const {
    std::vector<Seen> found;
    std::ranges::copy_if(keys, std::back_inserter(found), [&part](const Seen& key) { return key->parent() == &part; });
    return found;
  }
  bool isKey(const Node& node) const {
    return std::ranges::any_of(keys, [&node](const Seen& key) { return key.get() == &node; });
  }
  // The texts of a part that are in none of its keys.
  std::vector<const TextField*> textsBeside(const Seen& part) const {
    std::vector<const TextField*> texts = textsIn(part);
    std::erase_if(texts, [this](const TextField* text) {
      for (const Node* node = text; node; node = node->parent()) {
        if (isKey(*node)) return true;
      }
      return false;
    });
    return texts;
  }
};

// The answer of a sum such as "7 x 8 = ", "7 × 8 = ?" or "60 - X = 25": the words are numbers, signs and one unknown.
std::optional<int> answerOf(const std::string& task) {
  std::vector<std::string> words;
  for (std::size_t at = 0; at < task.size();) {
    const std::size_t digits = task.find_first_not_of("0123456789", at);
    if (digits != at) {
      words.push_back(task.substr(at, digits - at));
      at = digits;
    } else if (task[at] == ' ' || task[at] == '\n') {
      ++at;
    } else {
      const std::size_t next = task.find_first_of(" \n0123456789", at + 1);
      words.push_back(task.substr(at, next - at));
      at = next;
    }
  }
  if (!words.empty() && words.back() == "?") words.pop_back();
  if (words.size() < 4 || words.size() > 5 || words[3] != "=") return std::nullopt;
  const std::string sign = words[1];
  const bool times = sign == "x" || sign == "×" || sign == "*";
  const bool minus = sign == "-" || sign == "−";
  const bool plus = sign == "+";
  if (!times && !minus && !plus) return std::nullopt;
  const std::optional<int> left = numberIn(words[0]), right = numberIn(words[2]);
  if (words.size() == 4) {
    if (!left || !right) return std::nullopt;
    return times ? *left * *right : minus ? *left - *right : *left + *right;
  }
  const std::optional<int> result = numberIn(words[4]);
  const bool unknownRight = left && !right && result;
  const bool unknownLeft = !left && right && result;
  if (unknownRight) {
    if (times) return *left != 0 && *result % *left == 0 ? std::optional(*result / *left) : std::nullopt;
    return minus ? *left - *result : *result - *left;
  }
  if (unknownLeft) {
    if (times) return *right != 0 && *result % *right == 0 ? std::optional(*result / *right) : std::nullopt;
    return minus ? *result + *right : *result - *right;
  }
  return std::nullopt;
}

bool solveSum(const Seen& popup, const Offer& offer, Hands& hands) {
  for (const TextField* text : offer.textsBeside(popup)) {
    if (const std::optional<int> answer = answerOf(text->text()))
      return hands.tap(offer.labelled(std::to_string(*answer)));
  }
  return false;
}

// A keypad shows its entry beside its keys. Either it has a key for each age, up to one for grown-ups, or a key for
// each digit and one without a digit that rubs out.
bool enterAge(const Offer& offer, Hands& hands) {
  const auto entryOf = [&offer](const Seen& key) {
    const std::vector<const TextField*> texts = offer.textsBeside(key->parent());
    return texts.empty() ? std::string() : texts.back()->text();
  };
  if (const Seen grownUp = offer.labelled(kGrownUp)) {
    return !entryOf(grownUp).starts_with("18") && hands.tap(grownUp);
  }
  const Seen three = offer.labelled("3");
  if (!three || !offer.labelled("0")) return false;
  const std::vector<Seen> pad = offer.keysIn(*three->parent());
  const auto rubOut = std::ranges::find_if(pad, [](const Seen& key) { return !numberIn(labelOf(key)); });
  if (rubOut == pad.end()) return false;
  const std::string shown = entryOf(three);
  if (shown == kAge) return false;
  if (!kAge.starts_with(shown)) return hands.tap(*rubOut);
  return hands.tap(offer.labelled(kAge.substr(shown.size(), 1)));
}

// A wheel of years shows three lines, the year chosen in the middle, and has two arrows, the upper one to earlier
// years.
bool turnWheel(const Senses& senses, const Seen& popup, const Offer& offer, Hands& hands) {
  for (const TextField* text : offer.textsBeside(popup)) {
    const std::vector<std::string> lines = linesOf(text->text());
    if (lines.size() != 3 || !numberIn(lines[0])) continue;
    std::vector<Seen> arrows = offer.keysIn(*text->parent());
    if (arrows.size() != 2) continue;
    std::ranges::sort(arrows, {}, [](const Seen& arrow) { return arrow->bounds().centre().y; });

    const Ref<const TextField> wheel(text);
    const auto middle = [&wheel]() -> std::optional<int> {
      const std::vector<std::string> now = wheel ? linesOf(wheel->text()) : std::vector<std::string>();
      return now.size() == 3 ? numberIn(now[1]) : std::nullopt;
    };
    if (middle() == kBirthYear) return false;
    const bool earlier = !middle() || *middle() > kBirthYear;
    const std::optional<Point> point = senses.reach(arrows[earlier ? 0 : 1]);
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

// The brightest button with words that stands by itself in the popup, and is no key of a keypad, a wheel or a sum;
// the first of them if several are alike.
bool pressButton(const Seen& popup, const Offer& offer, Hands& hands) {
  Seen best;
  for (const Seen& key : offer.keys) {
    if (key->parent() != popup.get() || labelOf(key).empty()) continue;
    if (!best || alphaOf(*key) > alphaOf(*best)) best = key;
  }
  return best && hands.tap(best);
}

}  // namespace

bool answerConsent(const Senses& senses, Hands& hands) {
  const Seen popup = senses.showing("popups.curPopUp");
  if (!popup || popup->children().empty()) return false;
  std::vector<Seen> marked;
  for (const Seen& node : senses.pressable(popup)) {
    if (node->handCursor && seen(*node)) marked.push_back(node);
  }
  const auto holdsAnother = [&marked](const Seen& node) {
    return std::ranges::any_of(marked, [&node](const Seen& other) {
      const Node* above = other->parent();
      while (above && above != node.get()) above = above->parent();
      return above != nullptr;
    });
  };
  Offer offer;
  std::ranges::copy_if(marked, std::back_inserter(offer.keys), [&](const Seen& node) { return !holdsAnother(node); });
  return solveSum(popup, offer, hands) || enterAge(offer, hands) || turnWheel(senses, popup, offer, hands) ||
         pressButton(popup, offer, hands);
}

}  // namespace saporia
