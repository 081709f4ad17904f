/*
 * Lets an age be entered by keys and shows it in a text field. A key carries a function that
 * yields the whole next entry; a press hands its result to `enter`, which stores it and then
 * updates the colour and the text. The two derived elements differ in their grids and in what
 * their keys yield, and scripts read the age through the exposed properties.
 */
#include "privacy/age_entry.h"

#include "privacy/look.h"

namespace saporia {
namespace {

constexpr Rect kDisplay{-80, -168, 160, 58};
constexpr Rect kKeys{-165, -102, 330, 256};
constexpr Colour kValid{0xCBCBCB}, kInvalid{0xFF0000};

// Counts in cells: with 3 columns, index 9 is row 3, column 0, and a span of 2 there leaves column
// 2 for index 11.
Rect cellAt(int index, int columns, double span = 1) {
  const int row = index / columns;
  return {static_cast<double>(index % columns), static_cast<double>(row), span, 1};
}

}  // namespace

AgeEntry::AgeEntry(Stage& stage, std::string name, const ElementContext& context, std::string adultMark)
    : KelEf(stage, std::move(name), context),
      adultMark_(std::move(adultMark)),
      txtAge_(look::addLine(*this, "txt_age", kDisplay.centre(), 40, kValid)) {
  setDrawing({look::plate(kDisplay, {0x33200F}, {0x54351A})});
  for (const char* property : {"userAge", "yearUser"}) {
    expose(property, [this] { return static_cast<double>(userAge()); }, {});
  }
  expose("correctValue", [this] { return userAge() >= 1 ? 1.0 : 0.0; }, {});
  exposeInteger("ageAdult", ageAdult_);
}

void AgeEntry::addKey(std::string name, const std::string& label, int columns, Rect cell,
                      std::function<std::string()> edit) {
  // Scales cells to the key area: 3 columns give 330 / 3 = 110 by 256 / 4 = 64 for one cell.
  const Rect place = Matrix::placing({kKeys.x, kKeys.y}, 0, kKeys.width / columns, kKeys.height / 4).apply(cell);
  look::addKey(*this, std::move(name), place.grown(-4), label)
      .on(Pointer::Press, *this, "enter", [this, edit = std::move(edit)](PointerEvent&) { enter(edit()); });
}

void AgeEntry::enter(std::string entry) {
  entry_ = std::move(entry);
  TextStyle style = txtAge_.style();
  style.colour = entry_.empty() || userAge() >= 1 ? kValid : kInvalid;
  txtAge_.setStyle(style);
  // The mark goes into the shown text alone; `entry_` stays "18", so that it still reads as a
  // number.
  txtAge_.setText(entry_ == "18" ? entry_ + adultMark_ : entry_);
}

KelAge9Btn::KelAge9Btn(Stage& stage, std::string name, const ElementContext& context)
    : AgeEntry(stage, std::move(name), context, "") {
  constexpr int kColumns = 3;
  for (int digit = 0; digit <= 9; ++digit) {
    const std::string label = std::to_string(digit);
    // A third digit is dropped: "12" and then 3 make "123", which is cut back to "12".
    addKey("b" + label, label, kColumns, digit == 0 ? cellAt(9, kColumns, 2) : cellAt(digit - 1, kColumns),
           [this, label] { return (entry() + label).substr(0, 2); });
  }
  // With an empty entry the size less 1 wraps round to the largest value, and `substr` then
  // returns the empty text again.
  addKey("bb", "←", kColumns, cellAt(11, kColumns), [this] { return entry().substr(0, entry().size() - 1); });
}

KelAge20Btn::KelAge20Btn(Stage& stage, std::string name, const ElementContext& context)
    : AgeEntry(stage, std::move(name), context, "+") {
  constexpr int kColumns = 5;
  for (int age = 1; age <= 18; ++age) {
    // The names count down while the ages count up: age 1 is "b18" and age 18 is "b1".
    addKey("b" + std::to_string(19 - age), age == 18 ? "18+" : std::to_string(age), kColumns, cellAt(age - 1, kColumns),
           [age] { return std::to_string(age); });
  }
  addKey("bb", "←", kColumns, cellAt(18, kColumns, 2), [] { return ""; });
}

}  // namespace saporia
