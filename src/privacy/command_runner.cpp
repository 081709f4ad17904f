/*
 * Runs command lists by cutting them up until single commands are left, then carrying out each as
 * an assignment or a condition with a block. A block goes back to `parseCmdList`, so lists and
 * blocks share one depth count and one budget of work. Assignments act on the target, its elements
 * or the global values, and `toValue` turns the words on either side into values.
 */
#include "privacy/command_runner.h"

namespace saporia {
namespace {

constexpr const char* kTag = "BootUp";
constexpr std::size_t kBudget = 20000;
constexpr int kDeepestNesting = 64;

// Holds one level of nesting for the life of a scope. At the limit the constructor throws before
// it counts, so the depth stays right although no destructor runs.
class Nesting {
 public:
  explicit Nesting(int& depth) : depth_(depth) {
    if (depth_ >= kDeepestNesting) throw ScriptRunaway();
    ++depth_;
  }
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;
  ~Nesting() { --depth_; }

 private:
  int& depth_;
};

}  // namespace

void CommandRunner::spend(std::size_t cost) {
  spent_ += cost;
  if (spent_ > kBudget) throw ScriptRunaway();
}

void CommandRunner::parseCmdList(std::string_view list) {
  const Nesting nesting(depth_);
  spendOn(list);
  const std::vector<std::string_view> commands = cutCommands(list);
  // A list that cuts into one piece is a single command. Otherwise the pieces are parsed again,
  // one level deeper.
  if (commands.size() == 1) return run(list);
  for (const std::string_view command : commands) parseCmdList(command);
}

void CommandRunner::run(std::string_view text) {
  const Command command = parseCmd(text);
  try {
    if (command.kind == Command::Kind::Faulty) {
      log_.info(kTag, "skipped a faulty command");
    } else if (command.kind == Command::Kind::Assignment) {
      doResult(command.words);
    } else if (checkCondition(command.words)) {
      parseCmdList(command.block);
    }
  } catch (const UnknownPath& unknown) {
    // Caught per command, so the rest of the list still runs. `ScriptRunaway` is not caught here
    // and ends the whole event.
    log_.info(kTag, std::string("skipped a command: ") + unknown.what());
  }
}

void CommandRunner::doResult(const Binary& assignment) {
  std::string_view left = assignment.left;
  const std::string right(assignment.right);
  if (left == "save") {
    // Charged before the write. Parsing costs too, so 20 saves of 1000 exceed the budget of 20000
    // and at most 19 fit into an event.
    spend(kCostOfASave);
    values_.save();
  } else if (left == "goto") {
    target_.gotoPopup(right);
  } else if (left == "tr") {
    log_.info(kTag, right + " = " + textOf(toValue(right)));
  } else if (left == "btnMainConsent") {
    // Stored as it is, fractions included, in spite of the "int_" prefix; `getVal` still converts
    // it to an integer when it is read.
    values_.setUnconverted("int_btn_consent", target_.scaleConsentButton(right));
  } else if (ScriptObject* element = takeElement(left)) {
    element->set(left, toValue(right));
  } else {
    // `takeElement` has already cut the word at its first dot, so after an unknown element name
    // the rest is taken as a global name.
    values_.setVal(left, toValue(right));
  }
}

bool CommandRunner::checkCondition(const Binary& condition) {
  const auto operand = [this](std::string_view word) {
    const ScriptValue value = toValue(word);
    return hasValue(value) ? value : ScriptValue(textOf(value));  // "null" is no number
  };
  const ScriptValue left = operand(condition.left);
  const ScriptValue right = operand(condition.right);
  // Equality compares texts, while the order signs below compare numbers.
  if (condition.sign == "==") return textOf(left) == textOf(right);
  if (condition.sign == "!=") return textOf(left) != textOf(right);
  if (condition.sign.ends_with('=') && numberOf(left) == numberOf(right)) return true;
  return condition.sign.starts_with('>') ? numberOf(left) > numberOf(right) : numberOf(left) < numberOf(right);
}

ScriptValue CommandRunner::toValue(std::string_view word) {
  if (word == "true" || word == "false") return word == "true";
  // Must come before the search for an element, or the dot in "1.5" would be taken for the end of
  // an element's name.
  if (word.find_first_of("0123456789.") == 0) return numberOf(std::string(word));
  if (word.starts_with("str_")) return std::string(word.substr(4));
  if (word.starts_with("cmd_")) return std::string(word.substr(4)) + ";";

  // This shortens `word`, so it has to run before either lookup uses it.
  const ScriptObject* element = takeElement(word);
  ScriptValue value = element ? element->get(word) : values_.getVal(word);
  // Reading a long text costs more: 320 characters count as 1 + 320 / 32 = 11.
  if (const auto* text = std::get_if<std::string>(&value)) spendOn(*text);
  return value;
}

ScriptObject* CommandRunner::takeElement(std::string_view& word) {
  const std::size_t dot = word.find('.');
  if (dot == std::string_view::npos) return nullptr;
  ScriptObject* element = target_.element(word.substr(0, dot));
  word.remove_prefix(dot + 1);
  return element;
}

}  // namespace saporia
