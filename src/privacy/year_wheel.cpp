/*
 * Holds one birth year, shows it with its neighbours as three lines of text, and moves it by
 * presses on the wheel or its arrows. A press sets the mode and starts the pull from zero. While
 * the mode lasts, ticks add to the pull and turn it into steps of one year, until a release
 * anywhere on the stage ends it. Scripts read the year and the age, and may set the age to start
 * from.
 */
#include "privacy/year_wheel.h"

#include <algorithm>
#include <cmath>

#include "privacy/look.h"
#include "stage/stage.h"

namespace saporia {
namespace {

constexpr Rect kWheel{-155, -125, 220, 230};
constexpr double kTextSize = 56;
constexpr double kLineHeight = 62.5;
constexpr double kArrowPull = 3;
// The pull has to exceed this. An arrow adds 3 a tick, so seven ticks reach just 21 and the eighth
// makes the step.
constexpr double kPullOfAStep = 21;

}  // namespace

KelScroll::KelScroll(Stage& stage, std::string name, const ElementContext& context)
    : KelEf(stage, std::move(name), context),
      txt_(look::addLine(*this, "txt", kWheel.centre() - Point{0, kLineHeight}, kTextSize)) {
  setDrawing({look::plate(kWheel, look::kCream, look::kBiscuit, look::kCrust, 24),
              look::plate(Rect::around(kWheel.centre(), kWheel.width + 16, kLineHeight), look::kHoney, look::kAmber)});
  addArrow("btnUp", "button-up", kWheel.centre().y - 62, Mode::Up);
  addArrow("btnDown", "button-down", kWheel.centre().y + 62, Mode::Down);
  setAgeAdult(18);

  expose("userAge", [this] { return static_cast<double>(this->context().year - yearUser_); }, {});
  expose("yearUser", [this] { return static_cast<double>(yearUser_); }, {});
  expose("yearMoved", [this] { return yearMoved_; }, {});
  expose("ageAdult", {}, [this](const ScriptValue& age) { setAgeAdult(static_cast<int>(numberWithin(age, 0, 1000))); });

  on(Pointer::Press, *this, "drag", [this](PointerEvent& press) {
    if (mode_ != Mode::Idle) return;
    mode_ = Mode::Dragging;
    pull_ = 0;
    anchor_ = press.position.y;
  });
  stage.root().on(Pointer::Release, *this, "rest", [this](PointerEvent&) { mode_ = Mode::Idle; });
  eachTick([this] { turn(); });
}

void KelScroll::addArrow(std::string name, const std::string& picture, double y, Mode mode) {
  Node& arrow = make(std::move(name));
  arrow.handCursor = true;
  arrow.setDrawing({look::sprite(context().props, picture, {kWheel.right() + 58, y}, 0.9)});
  arrow.on(Pointer::Press, *this, "hold", [this, mode](PointerEvent&) {
    mode_ = mode;
    pull_ = 0;
    step(mode == Mode::Up ? -1 : 1);
  });
}

void KelScroll::setAgeAdult(int age) {
  yearUser_ = context().year - age;
  txt_.setText(std::to_string(yearUser_) + "\n---\n" + std::to_string(yearUser_ + 1) + "\n");
}

void KelScroll::turn() {
  if (mode_ == Mode::Idle) return;
  const double pointer = stage().pointer().position().y;
  // A drag adds its whole distance from the anchor on every tick, so a pointer held 5 away steps
  // on the fifth tick, and one held 22 away at once.
  pull_ += mode_ == Mode::Dragging ? anchor_ - pointer : mode_ == Mode::Up ? kArrowPull : -kArrowPull;
  if (std::abs(pull_) <= kPullOfAStep) return;
  step(pull_ > 0 ? -1 : 1);
  pull_ = 0;
  anchor_ = pointer;
}

// If 2002 and 2003 stand around the dashes, a first step up leaves 2002 and a first step down
// gives 2003, so either neighbour moves into the middle.
void KelScroll::step(int years) {
  // The first step upwards only brings the year that was on top into the middle.
  if (yearMoved_ || years > 0) yearUser_ = std::min(yearUser_ + years, context().year);
  yearMoved_ = true;
  const std::string next = yearUser_ < context().year ? std::to_string(yearUser_ + 1) : "";
  txt_.setText(std::to_string(yearUser_ - 1) + "\n" + std::to_string(yearUser_) + "\n" + next + "\n");
}

}  // namespace saporia
