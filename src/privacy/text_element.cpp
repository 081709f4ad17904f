/*
 * Keeps the shown text in step with the properties that scripts set. A change alters the kept
 * format, the area or the text and ends in `show`, which sets up the field anew and uses markup
 * only for a link or a font family. A link with a command list also gets a button of alpha 0 over
 * its letters. A button in turn holds a picture and a text, and passes its own properties on to
 * them.
 */
#include "privacy/text_element.h"

#include "stage/markup.h"
#include "stage/stage.h"

namespace saporia {
namespace {

constexpr std::size_t kLongestText = 8000;
constexpr double kLargestInk = 4 * kStageBox.width * kStageBox.height;
constexpr int kButtonTextSize = 36;
constexpr double kButtonTextMargin = 10;

// Limits first and then drops the fraction, so 12.9 gives 12 and 0 gives 1; not-a-number throws.
int sizeOf(const ScriptValue& value) { return static_cast<int>(numberWithin(value, 1, 127)); }

}  // namespace

KelText::KelText(Stage& stage, std::string name, const ElementContext& context)
    : KelEf(stage, std::move(name), context), tf_(make<TextField>("tf", Rect{})) {
  exposeFormat();
  exposeField();
  expose("text", {}, [this](const ScriptValue& value) { setText(textOf(value)); });
  show();
}

void KelText::exposeFormat() {
  // Wraps a setter so that a change to the kept format shows at once, which also ends the link's
  // look. If the setter throws, `applyFormat` is not reached and the display stays as it was.
  const auto formatting = [this](std::string name, Getter getter, Setter change) {
    expose(std::move(name), std::move(getter), [this, change = std::move(change)](const ScriptValue& value) {
      change(value);
      applyFormat();
    });
  };
  formatting(
      "textSize", [this] { return format_.size; }, [this](const ScriptValue& value) { format_.size = sizeOf(value); });
  // Reads as no value until a colour has been kept, whereas `textColor` gives the one in use.
  formatting(
      "color", [this] { return keptColour_ ? ScriptValue(static_cast<double>(keptColour_->rgb)) : ScriptValue(); },
      [this](const ScriptValue& value) { keptColour_ = colourOf(value); });
  formatting("align", {}, [this](const ScriptValue& value) {
    using Align = TextStyle::Align;
    const std::string word = textOf(value);
    format_.align = word == "center" ? Align::Centre : word == "right" ? Align::Right : Align::Left;
  });
  formatting("font", {}, [this](const ScriptValue& value) { family_ = familyOfFont(textOf(value)); });
  expose(
      "textColor", [this] { return static_cast<double>(format_.colour.rgb); },
      [this](const ScriptValue& value) {
        // The kept colour is left alone, so if there is one, the next `applyFormat` brings it
        // back. Until then the link takes the new colour as well and keeps the rest of its look.
        format_.colour = colourOf(value);
        if (link_) link_->colour = format_.colour;
        show();
      });
}

void KelText::exposeField() {
  // Replaces the inherited width and height, which work through the scale: here they change the
  // area that the text is laid out in, and the letters keep their size.
  for (const auto& [name, side] : {std::pair{"width", &Rect::width}, std::pair{"height", &Rect::height}}) {
    const Getter getter = [this, side = side] { return area_.*side; };
    expose(std::string("tf.") + name, getter, {});
    expose(name, getter, [this, side = side](const ScriptValue& value) {
      area_.*side = numberWithin(value, 1, kLongestSide);
      show();
    });
  }
  expose("tf.text", [this] { return shown_; }, {});
  expose("tf.textColor", [this] { return get("textColor"); }, {});
  expose("tf.x", [this] { return tf_.x; }, {});
  expose("tf.y", [this] { return tf_.y; }, {});
}

void KelText::setText(const std::string& text) {
  // Tested before anything changes, so a refused text leaves the old one showing.
  if (text.size() > kLongestText) throw ScriptFault("a text is too long");
  const LinkedText link = parseLink(text);
  shown_ = std::string(link.before).append(link.label).append(link.after);
  // Drops the former link before drawing. Its range counts bytes of the old text and could start
  // past the end of the new one, where `substr` throws.
  applyFormat();
  if (link.label.empty()) return;

  // Without a size of its own, or of the kept format, the link keeps the size that the text is shown in.
  link_ = {.from = link.before.size(),
           .length = link.label.size(),
           .colour = link.color ? colourOf(std::string(*link.color)) : keptColour_.value_or(Colour{0}),
           .size = sizeOf(link.textSize ? ScriptValue(std::string(*link.textSize)) : format_.size),
           .underline = link.underline};
  show();
  // Has to follow `show`, because the letters are located in the field's new text and style, and a
  // bold or larger link takes more room.
  if (link.onPress) placeLinkArea(link);
}

void KelText::placeLinkArea(const LinkedText& link) {
  // Made when first needed and then reused. A button builds a text of its own, so making one in
  // the constructor of `KelText` would never end.
  if (!btn_) {
    btn_ = &make<KelButton>("btn", context());
    exposePart("btn", *btn_);
  }
  const Rect letters = stage().textMeasurer().locate({tf_.text(), tf_.style(), area_}, link.before.size(),
                                                     link.before.size() + link.label.size());
  // These go through the same paths as a script's commands, so the same limits apply. The label is
  // emptied and shrunk to 2 by 2, leaving the picture to cover the letters.
  const std::pair<const char*, ScriptValue> properties[] = {{"text", std::string()},
                                                            {"txt.width", 2.0},
                                                            {"txt.height", 2.0},
                                                            {"txt.x", 0.0},
                                                            {"txt.y", 0.0},
                                                            {"bg.defPic", std::string("BmpBgDark")},
                                                            {"bg.width", letters.width},
                                                            {"bg.height", letters.height},
                                                            {"x", letters.x},
                                                            {"y", letters.y},
                                                            {"alpha", 0.0},
                                                            {"onPress", std::string(*link.onPress)}};
  for (const auto& [path, value] : properties) btn_->set(path, value);
}

void KelText::applyFormat() {
  link_.reset();
  // Without a kept colour, the field stays in the one that `textColor` last gave.
  if (keptColour_) format_.colour = *keptColour_;
  show();
}

void KelText::show() {
  std::optional<std::string> markup;
  if (link_) {
    const std::string_view text = shown_;
    // The three pieces are escaped one by one, so that only the span acts as markup. With `from` 3
    // and `length` 2, `by us now` has `us` in the span.
    markup = escaped(text.substr(0, link_->from)) + "<span font=\"Bold " + std::to_string(link_->size) +
             "px\" foreground=\"" + link_->colour.hex() + (link_->underline ? "\" underline=\"single\">" : "\">") +
             escaped(text.substr(link_->from, link_->length)) + "</span>" +
             escaped(text.substr(link_->from + link_->length));
  }
  // Plain text turns into markup here and has to be escaped first; a link's markup already is.
  if (!family_.empty()) markup = inFamily(family_, markup.value_or(escaped(shown_)));
  TextStyle style = format_;
  style.markup = markup.has_value();
  tf_.setStyle(style);
  // The asked-for area has to be set again before measuring, as an earlier call may have left a
  // larger one.
  tf_.setArea(area_);
  tf_.setText(markup.value_or(shown_));
  tf_.box = area_;

  // The renderer budgets a text's pixels by its area, so that has to hold whatever runs over the element's size.
  const TextMetrics metrics = tf_.measure();
  // Only the field is emptied: `shown_` keeps the words, so `tf.text` still reads them and a later
  // change can show them again.
  if (metrics.width * metrics.height > kLargestInk) {
    tf_.setText("");
  } else {
    // The area only grows: 100 by 100 with a text of 80 by 140 becomes 100 by 140.
    tf_.setArea(area_.united({0, 0, metrics.width, metrics.height}));
  }
}

KelButton::KelButton(Stage& stage, std::string name, const ElementContext& context)
    : KelEf(stage, std::move(name), context),
      bg_(make<KelPicture>("bg", context)),
      txt_(make<KelText>("txt", context)) {
  exposePart("bg", bg_);
  exposePart("txt", txt_);
  expose("text", {}, [this](const ScriptValue& value) { txt_.set("text", value); });
  expose("textSize", {}, [this](const ScriptValue& value) { setTextSize(sizeOf(value)); });
  // Goes to the text's `color`, not its `textColor`, so the colour is kept when the format is
  // applied again.
  expose("textColor", {}, [this](const ScriptValue& value) { txt_.set("color", value); });
  expose("color", {}, [this](const ScriptValue& value) { bg_.set("color", value); });

  // The picture comes first, as the label's width and place follow from its size: a face 200 wide
  // gives a label 180 wide, starting at 10.
  bg_.set("defPic", std::string("BmpBtnHoney"));
  const Rect face = bg_.localBounds();
  txt_.set("width", face.width * 0.9);
  txt_.set("align", std::string("center"));
  setTextSize(kButtonTextSize);
  // Replaces the `y` that `setTextSize` has just given: on a face 80 high, 17 instead of 15.
  txt_.moveTo({face.width * 0.05, (face.height - kButtonTextSize - kButtonTextMargin) / 2});
  txt_.set("text", std::string("Accept"));
}

void KelButton::setTextSize(int size) {
  constexpr double kDrop = 3;
  const double height = size + kButtonTextMargin;
  txt_.set("textSize", static_cast<double>(size));
  txt_.set("height", height);
  // Works from the picture's unscaled height: on a face 80 high, size 20 makes the label 30 high
  // and puts it at 3 + (80 - 30 - 10) / 2 = 23.
  txt_.y = kDrop + (bg_.localBounds().height - height - kButtonTextMargin) / 2;
}

}  // namespace saporia
