/*
 * A text field holds its text, style and box in a single drawn mark, which measuring reads back.
 */
#include "stage/text_field.h"

#include "stage/stage.h"

namespace saporia {

TextField::TextField(Stage& stage, std::string name, Rect area, TextStyle style) : Node(stage, std::move(name)) {
  show({"", std::move(style), area});
}

TextMetrics TextField::measure() const { return stage().textMeasurer().measure(content()); }

}  // namespace saporia
