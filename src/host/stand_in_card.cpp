/*
 * Builds a modal card from plain shapes, fitted texts and a row of buttons, all children of one
 * cover node. Removing that node therefore takes the whole card away.
 */
#include "host/stand_in_card.h"

#include "localization/text_fitter.h"
#include "stage/stage.h"

namespace saporia {
namespace {

constexpr Rect kCard{250, 194, 780, 380};
constexpr double kPadding = 36, kButtonGap = 20, kButtonHeight = 72;
constexpr Colour kInk{0x8A4606}, kGreenInk{0x24661A};

Mark rounded(Rect box, double corner, Colour top, Colour bottom, Colour outline) {
  return {Shape{.box = box, .corner = corner, .fill = top, .fillBottom = bottom, .stroke = outline, .strokeWidth = 4}};
}

void write(Node& parent, std::string name, const std::string& text, Rect area, Colour colour, TextFit fit) {
  auto& field = parent.make<TextField>(std::move(name), area, TextStyle{.colour = colour});
  fit.centreLine = centreLineOf(field) + 4;
  fitText(field, text, fit);
}

}  // namespace

Node& showCard(const Scope& owner, const StandInCard& card) {
  Node& cover = owner.stage().root().make(card.name);
  cover.input = Input::Shield;
  // Raised again on each tick, so that nodes added to the stage later don't stay above the card.
  cover.eachTick([&cover] { cover.raise(); });
  cover.setDrawing({{Shape{.box = kStageBox, .fill = {0, 0.6}}},
                    rounded(kCard.grown(16), 40, {0xF5C684}, {0xDC9A55}, kInk),
                    rounded(kCard, 26, {0xFFFDF6}, {0xFFEFCF}, {0xA8642A})});
  // Inside the padding the card is 380 - 72 = 308 high: 70 for the title, 150 for the text and 72
  // for the buttons leave 16 between text and buttons.
  const Rect inner = kCard.grown(-kPadding);
  write(cover, "title", card.title, {inner.x, inner.y, inner.width, 70}, kInk, {42, 1});
  write(cover, "text", card.text, {inner.x, inner.y + 70, inner.width, 150}, kInk, {28, 4});

  // One gap is added to the width because the last button has none after it. With 708 and three
  // buttons the pitch is about 242.7 and each button 222.7 wide; three of these and two gaps fill
  // 708 again.
  const double pitch = (inner.width + kButtonGap) / static_cast<double>(card.buttons.size());
  Rect box{inner.x, inner.bottom() - kButtonHeight, pitch - kButtonGap, kButtonHeight};
  for (const StandInCard::Button& each : card.buttons) {
    Node& button = cover.make(each.name);
    button.handCursor = true;
    button.setDrawing({rounded(box, 30, {0x6CC651}, {0x3F9E2B}, kGreenInk)});
    write(button, "txt", each.label, Rect::around(box.centre(), box.width - 30, box.height - 8), kWhite, {26, 2});
    // The action is copied, as `card` may be gone by the time of the click; `askOnCard` passes a
    // local one. The card is removed first, and the owner's lifetime is then checked, because the
    // action may refer to things that end with it.
    button.on(Pointer::Click, cover, "choose", [&cover, alive = owner.lifetime(), chosen = each.chosen](PointerEvent&) {
      cover.remove();
      if (!alive.expired()) chosen();
    });
    box.x += pitch;
  }
  return cover;
}

void askOnCard(const Scope& owner, StandInCard card, const std::function<void(bool accepted)>& answered) {
  card.buttons = {{"refuse", "Refuse", [answered] { answered(false); }},
                  {"accept", "Accept", [answered] { answered(true); }}};
  showCard(owner, card);
}

}  // namespace saporia
