/*
 * Turns each input line into one JSON answer line. Driver hands the line to Words, tries it as a
 * question in ask() and then as an order in obey(), and an exception becomes an error answer, so a
 * mistyped command does not end the session. The commands share one game and build on each other.
 * Input by hand goes through byHand(), because the autopilot may be frozen in a gesture on the
 * same controls.
 */
#include "playtest/drive.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "playtest/player/autopilot.h"
#include "playtest/trace.h"

namespace saporia {
namespace {

using Json = nlohmann::ordered_json;

// A command's words. They are all read and checked before it does anything.
class Words {
 public:
  explicit Words(const std::string& line) : words_(line) {}

  template <class T>
  T next(const char* what) {
    T value{};
    // A number stops at the first character that does not fit, so `tick 2.5` reads 2 here and
    // end() then refuses the .5 that is left.
    if (!(words_ >> value)) throw std::invalid_argument(std::string("expected ") + what);
    return value;
  }
  template <class T>
  T last(const char* what) {
    T value = next<T>(what);
    end();
    return value;
  }
  long count() {
    const long value = last<long>("a count");
    if (value < 0) throw std::invalid_argument("a count cannot be negative");
    return value;
  }
  // The braces matter: they evaluate left to right, so X is read before Y, which the arguments of
  // an ordinary call would not guarantee.
  Point point() { return {next<double>("X and Y"), last<double>("X and Y")}; }
  std::string rest(const char* what) {
    std::string text;
    // Skips the blanks before the text and keeps those within it, so a file name may contain
    // spaces. Fails if only blanks are left.
    if (!std::getline(words_ >> std::ws, text)) throw std::invalid_argument(std::string("expected ") + what);
    return text;
  }
  void end() {
    if (std::string extra; words_ >> extra) throw std::invalid_argument("unexpected '" + extra + "'");
  }

 private:
  std::istringstream words_;
};

Key keyNamed(const std::string& name) {
  const std::map<std::string, Key> keys{{"back", Key::Back}, {"menu", Key::Menu}, {"other", Key::Other}};
  if (!keys.contains(name)) throw std::invalid_argument("unknown key '" + name + "'");
  return keys.at(name);
}

Json describe(const Node& node) {
  const auto* clip = dynamic_cast<const Clip*>(&node);
  const auto* field = dynamic_cast<const TextField*>(&node);
  const Rect bounds = node.bounds();
  return {{"frame", clip ? clip->frame() : 1},
          {"playing", clip && clip->playing()},
          {"visible", node.visible && node.present},
          {"alpha", node.alpha},
          {"x", node.x},
          {"y", node.y},
          {"rotation", node.rotation},
          {"text", field ? field->text() : ""},
          {"bounds", {bounds.x, bounds.y, bounds.width, bounds.height}}};
}

class Driver {
 public:
  // Runs outside the try of answer(), so a game that cannot start ends drive() with the exception.
  explicit Driver(const HeadlessSetup& setup) : game_(setup), autopilot_(game_) {
    game_.start();
    game_.game().checkContent();
  }

  Json answer(const std::string& line) {
    try {
      Words words(line);
      const auto command = words.next<std::string>("a command");
      // No facts means that the command is no question. None of its arguments has been read then,
      // so obey() finds them all.
      if (std::optional<Json> facts = ask(command, words)) return *facts;
      obey(command, words);
      return Json::object();
    } catch (const std::exception& failure) {
      return {{"error", failure.what()}};
    }
  }

 private:
  std::optional<Json> ask(const std::string& command, Words& words) {
    if (command == "get") {
      const auto path = words.last<std::string>("a path");
      const Node* node = game_.find(path);
      if (!node) throw std::invalid_argument("there is no '" + path + "'");
      return describe(*node);
    }
    if (command == "state") {
      words.end();
      const Whereabouts& now = game_.whereabouts();
      return Json{{"screen", now.screen}, {"recipe", now.recipe}, {"level", now.level}};
    }
    if (command == "events") {
      words.end();
      Json events = Json::array();
      for (const TraceEvent& event : game_.recorder().takeEvents()) events.push_back(jsonOf(event));
      return Json{{"events", events}};
    }
    return std::nullopt;
  }

  // Input by hand has its arguments read before byHand() is called. Read inside the call, they
  // would come after letGo(), and a malformed `down` would cost the autopilot its gesture.
  void obey(const std::string& command, Words& words) {
    if (command == "open") {
      const int recipe = words.next<int>("a recipe and a level");
      const int level = words.last<int>("a recipe and a level");
      byHand().open(recipe, level);
    } else if (command == "tick") {
      for (long left = words.count(); left > 0; --left) game_.tick();
    } else if (command == "down") {
      const Point point = words.point();
      byHand().press(point);
    } else if (command == "move") {
      const Point point = words.point();
      byHand().move(point);
    } else if (command == "up") {
      words.end();
      byHand().release();
    } else if (command == "accel") {
      const auto x = words.next<double>("X, Y and Z");
      const auto y = words.next<double>("X, Y and Z");
      const auto z = words.last<double>("X, Y and Z");
      byHand().accelerate(x, y, z);
    } else if (command == "key") {
      const Key key = keyNamed(words.last<std::string>("back, menu or other"));
      byHand().key(key);
    } else if (command == "activate" || command == "deactivate") {
      words.end();
      byHand().setActive(command == "activate");
    } else if (command == "wait") {
      game_.device().http().wait(std::chrono::milliseconds(words.count()));
    } else if (command == "auto") {
      // Not through byHand(), which would give up the gesture that this is to continue.
      autopilot_.play(words.count());
    } else if (command == "shot") {
      const std::string file = words.rest("a file");
      game_.draw().writePng(file);
    } else {
      throw std::invalid_argument("unknown command '" + command + "'");
    }
  }

  // For input by hand, which takes the controls away from the automatic player.
  HeadlessGame& byHand() {
    autopilot_.letGo();
    return game_;
  }

  // Declared before the autopilot, whose destructor lets a frozen player run on in this game; the
  // game must be destroyed after it.
  HeadlessGame game_;
  Autopilot autopilot_;
};

}  // namespace

void drive(const HeadlessSetup& setup, std::istream& commands, std::ostream& answers) {
  Driver driver(setup);
  // The flush of std::endl lets a program at the other end of a pipe read each answer before it
  // sends the next command.
  for (std::string line; std::getline(commands, line);) answers << lineOf(driver.answer(line)) << std::endl;
}

}  // namespace saporia
