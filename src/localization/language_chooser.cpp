/*
 * Builds the face and the grid once, then lets pointer events and ticks drive them. Over and Out
 * only set selectPopUpShow_; fade() reads it at each tick and brings the grid's alpha, its
 * visibility and the face into line. A click on a grid button goes to Localization::pick(), and
 * its `changed` signal comes back to redrawChosenLang(), so the face also follows a change made
 * elsewhere.
 */
#include "localization/language_chooser.h"

#include <algorithm>

#include "stage/stage.h"

namespace saporia {
namespace {

constexpr double kScale = 2;
constexpr int kColumns = 2;
// Rounded up, so that an odd last language gets a row: (27 + 2 - 1) / 2 = 14.
constexpr int kRows = (std::ssize(kLanguages) + kColumns - 1) / kColumns;
constexpr Rect kButton{0, 0, 124, 23};
// The top of the lowest row. With a height of 23 it ends at -3, just above the face, and further
// rows go up from there.
constexpr double kLowestRow = -26;
constexpr Rect kFace{0, 0, 140, 30};
constexpr double kFadeStep = 0.5;

constexpr Colour kCream{0xFFFAF0}, kBiscuit{0xFFE9BF}, kHoney{0xFFD257}, kCrust{0xB9772E}, kInk{0x6B3A17};

Mark plate(Rect box, double corner, Colour bottom) {
  return {
      Shape{.box = box, .corner = corner, .fill = kCream, .fillBottom = bottom, .stroke = kCrust, .strokeWidth = 1.75}};
}

// The arrow points the way that the grid will move.
Drawing faceDrawing(bool open) {
  const Point middle{kFace.right() - 13, kFace.centre().y};
  const double tip = open ? 2.5 : -2.5;
  const Shape arrow{.kind = Shape::Kind::Line,
                    .points = {middle + Point{-4.5, -tip}, middle + Point{0, tip}, middle + Point{4.5, -tip}},
                    .stroke = kCrust,
                    .strokeWidth = 2.5};
  return {plate(kFace, 11, open ? kHoney : kBiscuit), {arrow}};
}

TextStyle nameStyle(const LocLanguage& language, TextStyle::Align align) {
  return {.colour = kInk, .align = align, .language = std::string(language.tag)};
}

}  // namespace

McComboBox::McComboBox(Stage& stage, std::string name, Localization& localization, const PropLibrary& props)
    : Node(stage, std::move(name)),
      loc_(localization),
      props_(props),
      selectPopUp_(make("selectPopUp")),
      flag_(make("flag")),
      txt_(make<TextField>("txt", Rect{38, 2, 82, 30})) {
  moveTo(kHome);
  setScale(kScale);
  handCursor = true;
  setDrawing(faceDrawing(false));
  flag_.moveTo({22, kFace.centre().y});

  // The top of the highest row: -26 - 23 * 13 = -325. The plate then runs from -327 to -1.
  const double top = kLowestRow - kButton.height * (kRows - 1);
  selectPopUp_.setDrawing({plate({-3, top - 2, kColumns * kButton.width + 6, 1 - top}, 9, kBiscuit)});
  selectPopUp_.box = Rect{0, top, kColumns * kButton.width, -top};  // reaches the face, so the pointer never leaves
  selectPopUp_.alpha = 0;
  selectPopUp_.visible = false;
  for (int index = 0; const LocLanguage& language : kLanguages) addLang(language, index++);
  // The signal reports later changes only, so the language that is already current has to be drawn
  // here.
  redrawChosenLang();

  on(Pointer::Over, *this, "open", [this](PointerEvent&) { selectPopUpShow_ = true; });
  on(Pointer::Out, *this, "close", [this](PointerEvent&) { selectPopUpShow_ = false; });
  loc_.changed.connect(*this, "redrawChosenLang", [this](Event&) { redrawChosenLang(); });
  eachTick([this] { fade(); });
}

void McComboBox::addLang(const LocLanguage& language, int index) {
  // Each button lies beneath the earlier ones, and only its `msk` takes the pointer: a name taller than its row
  // neither hides the row beside it nor takes its presses.
  Node& button = selectPopUp_.make(std::string(language.iconLabel));
  button.setDepth(0);
  const int row = index / kColumns;
  // Index 3, for example, is row 1 and column 1, which puts it at x = 124 and y = -49.
  button.moveTo({kButton.width * (index % kColumns), kLowestRow - kButton.height * row});

  Node& flag = button.make("flag");
  flag.moveTo({17, kButton.centre().y});
  flag.input = Input::Ignore;
  showFlag(flag, language, 16);
  Node& msk = button.make("msk");
  msk.box = kButton;
  // One name a tick: to load the fonts of all scripts at once would hold up the game's first frame.
  after(index * 1000.0 / kTicksPerSecond, [this, &button, &language] {
    // Taller than the button, for the scripts whose lines are mostly empty space.
    auto& label = button.make<TextField>("txt", Rect{34, -1, 90, 30}, nameStyle(language, TextStyle::Align::Left));
    label.input = Input::Ignore;
    loc_.writeInArea(label, std::string(language.longName), 1, 12);
  });

  msk.on(Pointer::Over, *this, "light", [&button](PointerEvent&) {
    button.setDrawing({{Shape{.box = kButton.grown(-0.5), .corner = 7, .fill = kHoney}}});
  });
  msk.on(Pointer::Out, *this, "dim", [&button](PointerEvent&) { button.setDrawing({}); });
  msk.on(Pointer::Click, *this, "pick", [this, &language](PointerEvent&) {
    loc_.pick(language);
    // The grid goes at once, without a fade. All three values must be reset: an alpha above 0 or a
    // set flag would make fade() show it again at the next tick, as the pointer is still over it.
    selectPopUp_.alpha = 0;
    selectPopUp_.visible = selectPopUpShow_ = false;
  });
}

void McComboBox::redrawChosenLang() {
  const LocLanguage& language = loc_.language();
  showFlag(flag_, language, 18);
  // The style comes before the text, because the fitting measures with the font that the style's
  // language chooses.
  txt_.setStyle(nameStyle(language, TextStyle::Align::Centre));
  loc_.writeInArea(txt_, withCase(language.longName, Case::Up, language.tag), 1, 20);
}

void McComboBox::showFlag(Node& flag, const LocLanguage& language, double height) const {
  const std::string name = "flag-" + std::string(language.iconLabel);
  const Prop* prop = props_.find(name);
  // Without a picture the flag keeps its earlier drawing and scale.
  if (!prop) return stage().log().error("McComboBox", "there is no picture '" + name + "'");
  flag.setDrawing({{Sprite{prop}}});
  // One factor for both directions keeps the proportions: a picture 90 high that is to be 18 high
  // gets 0.2.
  flag.setScale(height / prop->box.height);
}

void McComboBox::fade() {
  if (!visible) return;
  // Looks at the alpha before this tick's step. On closing from 1, two ticks still show the grid,
  // as the alpha goes to 0.5 and 0, and the third hides it. The face looks open until then.
  selectPopUp_.visible = selectPopUpShow_ || selectPopUp_.alpha > 0;
  selectPopUp_.alpha = std::clamp(selectPopUp_.alpha + (selectPopUpShow_ ? kFadeStep : -kFadeStep), 0.0, 1.0);
  setDrawing(faceDrawing(selectPopUp_.visible));
}

}  // namespace saporia
