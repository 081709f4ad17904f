/*
 * Lays the text out once and then scrolls it by moving one node. showText() fills whole_ with
 * marks and sets the lower scroll limit, and scrollTo() places the text and the knob and picks out
 * the marks in view. A press starts a drag, each tick carries it on, and a release anywhere on the
 * stage ends it. The scroll position is the y of txt_, which falls as the reader moves down.
 */
#include "privacy/privacy_page.h"

#include <algorithm>

#include "privacy/look.h"
#include "privacy/page_html.h"
#include "stage/stage.h"

namespace saporia {
namespace {

constexpr Rect kSheet{-622, -376, 1244, 752};
constexpr Rect kView{-560, -356, 1060, 712};
constexpr double kScrollStart = -340;
constexpr double kLastLineEnd = 300;  // where the text ends when it is scrolled all the way
constexpr double kTrackX = 556, kTrackTop = -260, kTrackLength = 555;
constexpr const char* kConnectMessage = "Please connect to Internet to read our Privacy Rules";

Node& addView(Node& page) {
  Node& view = page.make("view");
  // The window is set on the parent of the text, so it stays in place while the text moves under
  // it.
  view.effects.window = kView;
  return view;
}

}  // namespace

PrivacyPage::PrivacyPage(Stage& stage, const PropLibrary& props)
    : Node(stage, "privacyPage"),
      txt_(addView(*this).make("txt")),
      btnScroll_(make("btnScroll")),
      btnClose_(make("btnClose")) {
  moveTo(kStageBox.centre());
  constexpr Colour kGroove{0xF0D5A6};
  setDrawing({look::cover(), look::plate(kSheet, {0xF5C684}, {0xDC9A55}, {0x7A4416}, 40),
              look::plate(kSheet.grown(-14), look::kCream, look::kBiscuit, {0xA8642A}, 28),
              look::plate({kTrackX - 8, kTrackTop - 20, 16, kTrackLength + 40}, kGroove, kGroove, {0xD9B27A}, 8)});
  btnScroll_.setDrawing(
      {look::plate(Rect::around({kTrackX, 0}, 34, 52), look::kHoney, look::kAmber, look::kCrust, 17)});
  btnClose_.setDrawing({look::sprite(props, "button-close", {kTrackX, -329}, 0.95)});
  btnClose_.input = Input::Block;
  btnClose_.handCursor = true;

  on(Pointer::Press, *this, "press", [this](PointerEvent& event) { press(event); });
  stage.root().on(Pointer::Release, *this, "drop", [this](PointerEvent&) {
    // Takes in the last stretch of movement since the tick before the drag ends.
    drag();
    draggedAt_.reset();
  });
  eachTick([this] { drag(); });
}

void PrivacyPage::showText(const std::optional<std::string>& html) {
  whole_.clear();
  scrollEnd_ = kScrollStart;
  if (html) {
    // A text of height 2000 can scroll to 300 - 2000 = -1700. One of height 500 would give -200,
    // above the start, so the minimum keeps it at -340 and it does not scroll.
    scrollEnd_ = std::min(kScrollStart, kLastLineEnd - layOut(*html));
  } else {
    // The box is in the coordinates of the text node, which stands at -340, so it appears at y =
    // -20 on the page.
    whole_.push_back({Text{kConnectMessage, {.size = 35, .colour = look::kInk}, {kView.x, 320, kView.width, 100}}});
  }
  scrollTo(kScrollStart);
}

double PrivacyPage::layOut(const std::string& html) {
  constexpr double kGap = 16, kIndent = 40;
  double top = 0;
  for (const Paragraph& paragraph : paragraphsOf(html)) {
    const bool heading = paragraph.kind == Paragraph::Kind::Heading;
    const double indent = paragraph.kind == Paragraph::Kind::Item ? kIndent : 0;
    if (heading) top += kGap;
    const TextStyle style{.size = heading ? 34.0 : 25.0,
                          .bold = heading,
                          .colour = heading ? Colour{0xD9541E} : Colour{0x4A270E},
                          .align = TextStyle::Align::Left,
                          .markup = true};
    Text text{paragraph.markup, style, {kView.x + indent, top, kView.width - indent, 0}};
    // The height is known only after measuring with the final width, and the next paragraph's
    // place depends on it.
    text.box.height = stage().textMeasurer().measure(text).height;
    if (indent > 0) {
      const Rect bullet = Rect::around({kView.x + indent / 2, top + 13}, 11, 11);
      whole_.push_back({Shape{.kind = Shape::Kind::Ellipse, .box = bullet, .fill = look::kAmber}});
    }
    top += text.box.height + kGap;
    whole_.push_back({std::move(text)});
  }
  return top;
}

void PrivacyPage::press(PointerEvent& event) {
  event.stopped = true;
  if (event.target == &btnClose_) return remove();
  draggedAt_ = event.position.y;
}

void PrivacyPage::drag() {
  const double pointer = stage().pointer().position().y;
  // While the pointer rests, the marks need not be picked out anew each tick.
  if (!draggedAt_ || pointer == *draggedAt_) return;
  scrollTo(txt_.y + pointer - *draggedAt_);
  // Follows the pointer even when the text has reached a limit, so that turning back moves it at
  // once.
  draggedAt_ = pointer;
}

void PrivacyPage::scrollTo(double y) {
  // Needs scrollEnd_ to be no greater than kScrollStart. showText() ensures that, but the initial
  // 0 does not, so a text must be shown before the first drag.
  txt_.y = std::clamp(y, scrollEnd_, kScrollStart);
  // For an end of -1700, a y of -1020 gives (-680) / (-1360) = 0.5, and the knob stands at -260 +
  // 277.5 = 17.5. A text that cannot scroll would divide by zero, so its share is fixed at 1, the
  // lower end of the track.
  const double share = scrollEnd_ < kScrollStart ? (txt_.y - kScrollStart) / (scrollEnd_ - kScrollStart) : 1;
  btnScroll_.y = kTrackTop + kTrackLength * share;

  // The view as seen from the text: with the text at -340 it begins at -16.
  const Rect inView{kView.x, kView.y - txt_.y, kView.width, kView.height};
  Drawing shown;
  std::copy_if(whole_.begin(), whole_.end(), std::back_inserter(shown),
               [&inView](const Mark& mark) { return mark.bounds().overlaps(inView); });
  txt_.setDrawing(std::move(shown));
}

}  // namespace saporia
