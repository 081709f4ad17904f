// Rolling out dough: once the pin has been brought to it, every pointer move of a fast up-and-down stroke spreads it
// by a frame. A pin pushed out of the box around the dough is set back and let go until the pointer returns.
#include <cmath>
#include <utility>

#include "levels/steps/step.h"

namespace saporia {
namespace {

constexpr Rect kRollingBox{400, 350, 500, 250};
constexpr double kSetBack = 10;
constexpr double kLeastSpeed = 20;  // pixels a tick

bool strictlyInside(Point point) {
  return point.x > kRollingBox.x && point.x < kRollingBox.right() && point.y > kRollingBox.y &&
         point.y < kRollingBox.bottom();
}

// Moves a coordinate only when it is on or past a limit, the same edges that `strictlyInside`
// refuses: for x, 395 becomes 410, 900 becomes 890 and 600 stays.
double setBack(double value, double low, double high) {
  return value <= low ? low + kSetBack : value >= high ? high - kSetBack : value;
}

class Rolling {
 public:
  Rolling(StepReader& reader, const Value& step)
      : top_(reader.worktop),
        dough_(reader.clip(step["roll"])),
        loader_(reader.clip(step["loader"])),
        rolledOut_(step["until"].integer()),
        page_(step["page"].integer()),
        sampling_(top_.level.stage()),
        watching_(top_.level.stage()) {}

  // The pin must already be on the pointer. Rolling starts at the first move or release that finds
  // it over the dough.
  void begin(const Action& next) {
    next_ = next;
    pin_ = top_.carry.node();
    if (!pin_) throw std::logic_error("rolling needs the pin on the pointer");
    const auto startIfOnTheDough = [this] {
      if (pin_->overlaps(dough_)) start();
    };
    top_.carry.onMove(startIfOnTheDough);
    top_.carry.onRelease(startIfOnTheDough);
  }

 private:
  Point pointer() const { return top_.level.toLocal(top_.level.stage().pointer().position()); }

  void start() {
    top_.hand.hide();
    top_.showHint(page_, Gesture::Roll);
    // Speed is the change in y between ticks, not between moves: from 300 to 325 is 25, enough to
    // spread the dough. `roll` drops the sign, so both directions count.
    sampling_.eachTick([this] { ySpeed_ = pointer().y - std::exchange(oldY_, pointer().y); });
    takePin();
  }

  void takePin() {
    watching_.clear();
    top_.carry.take(*pin_);
    top_.carry.onMove([this] { roll(); });
  }

  void roll() {
    if (std::abs(ySpeed_) > kLeastSpeed) {
      dough_.nextFrame();
      loader_.nextFrame();
    }
    // Checked before the box, so a stroke that finishes the dough ends the step even with the pin
    // outside.
    if (dough_.frame() >= rolledOut_) return finish();
    if (strictlyInside(pin_->position())) return;
    top_.carry.letGo();
    pin_->moveTo(
        {setBack(pin_->x, kRollingBox.x, kRollingBox.right()), setBack(pin_->y, kRollingBox.y, kRollingBox.bottom())});
    // The pin no longer follows, so the pointer's own position decides when it is taken up again.
    // `sampling_` runs on meanwhile, which is why the two scopes are separate.
    top_.level.stage().root().on(Pointer::Move, watching_, "overfun", [this](PointerEvent&) {
      if (strictlyInside(pointer())) takePin();
    });
  }

  void finish() {
    sampling_.clear();
    top_.carry.letGo();
    top_.hideHint();
    pin_->visible = false;
    next_();
  }

  Worktop& top_;
  Clip& dough_;
  Clip& loader_;
  int rolledOut_;
  int page_;
  Scope sampling_;
  Scope watching_;
  Node* pin_ = nullptr;
  double oldY_ = 0;
  double ySpeed_ = 0;
  Action next_;
};

}  // namespace

Step readRoll(StepReader& reader, const Value& step) {
  step.only({"roll", "loader", "until", "page"});
  // Copies of a `Step` share this one `Rolling`, whose callbacks hold `this`.
  return [rolling = std::make_shared<Rolling>(reader, step)](const Action& next) { rolling->begin(next); };
}

}  // namespace saporia
