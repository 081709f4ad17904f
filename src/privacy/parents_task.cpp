/*
 * Shows a sum on a board above six answer keys and judges the key pressed. makeTask() sets the
 * result and the labels together, and answer() compares the two, making a new task after a wrong
 * answer until the errors reach their limit. Scripts follow the outcome through the exposed
 * "state" and can switch the kind of sum with "version".
 */
#include "privacy/parents_task.h"

#include "privacy/look.h"
#include "stage/stage.h"

namespace saporia {
namespace {

constexpr Rect kBoard{-161, -168, 322, 134};
constexpr Colour kChalk{0xFFFDF0};

std::string keyName(std::size_t index) { return "b" + std::to_string(index); }

}  // namespace

KelParentsTask::KelParentsTask(Stage& stage, std::string name, const ElementContext& context)
    : KelEf(stage, std::move(name), context),
      txtTask_(look::addLine(*this, "txt_task", {}, 42, kChalk)),
      txtX_(look::addLine(*this, "txt_X", kBoard.centre() + Point{0, 35}, 38, look::kHoney)),
      txtWrong_(look::addLine(*this, "txt_wrong", {0, 140}, 22, look::kRed)) {
  setDrawing({look::plate(kBoard, {0x3F7D5C}, {0x2C5E45})});
  txtWrong_.setText("Not quite. Try this one!");
  txtWrong_.visible = false;
  for (int index = 0; index < std::ssize(labels_); ++index) {
    // Three keys to a row: index 4 is in row 1, column 1, at x = -161 + 110 = -51 and y = -22 + 72
    // = 50.
    const int row = index / 3;
    look::addKey(*this, keyName(index), {kBoard.x + 110 * (index % 3), -22 + 72.0 * row, 102, 64}, "", 30)
        .on(Pointer::Press, *this, "answer", [this, index](PointerEvent&) { answer(labels_[index]); });
  }
  // Must follow the loop above, for it looks the keys up by name to label them.
  makeTask();

  expose("state", [this] { return static_cast<double>(state_); }, {});
  expose("result", [this] { return static_cast<double>(result_); }, {});
  exposeInteger("errorK", errorK_);
  exposeInteger("errorMax", errorMax_);
  expose("version", {}, [this](const ScriptValue& value) {
    if (const int version = integerOf(value); version == 1 || version == 2) version_ = version;
    makeTask();
  });
}

void KelParentsTask::makeTask() {
  const auto between = [this](int least, int most) { return least + stage().random().below(most - least + 1); };
  const bool product = version_ == 1;
  if (product) {
    const int left = between(1, 9);
    const int right = between(1, 9);
    result_ = left * right;
    txtTask_.setText(std::to_string(left) + " x " + std::to_string(right) + " = ");
  } else {
    result_ = between(11, 60);
    // The difference shown is thus 0 to 38: with a result of 20 and a left side of 45, the task is
    // "45 - X = 25".
    const int left = between(result_, result_ + 38);
    txtTask_.setText(std::to_string(left) + " - X = " + std::to_string(left - result_));
  }
  txtX_.setText(product ? "" : "X=?");
  txtTask_.y = txtX_.y - (product ? 35 : 70);

  for (auto label = labels_.rbegin(); label != labels_.rend(); ++label) *label = between(product ? 0 : 11, 99);
  // Written after the random labels, so that one key surely has the result. Another may match it
  // by chance, and counts as right too, since answer() compares numbers and not keys.
  labels_[between(0, std::ssize(labels_) - 1)] = result_;
  for (std::size_t index = 0; index < labels_.size(); ++index) {
    child<TextField>(keyName(index) + ".txt").setText(std::to_string(labels_[index]));
  }
}

void KelParentsTask::answer(int label) {
  if (label == result_) {
    // With the limit of 2, the first wrong answer brings a new task and the second one fails.
    state_ = State::Right;
  } else if (++errorK_ < errorMax_) {
    state_ = State::Wrong;
    txtWrong_.visible = true;
    makeTask();
  } else {
    state_ = State::Failed;
  }
}

}  // namespace saporia
