/*
 * Builds the shared pieces of the popups and the privacy page: plates, cover and sprites are
 * returned as marks, while text lines and keys are made as child nodes of a given parent.
 */
#include "privacy/look.h"

#include "content/value.h"

namespace saporia::look {

Mark plate(Rect box, Colour top, Colour bottom, Colour outline, double corner) {
  return {Shape{.box = box, .corner = corner, .fill = top, .fillBottom = bottom, .stroke = outline, .strokeWidth = 3}};
}

// Reaches a full stage width and height to each side of the origin, so a node placed anywhere on
// the stage still covers all of it.
Mark cover() {
  return {Shape{.box = Rect::around({}, 2 * kStageBox.width, 2 * kStageBox.height), .fill = {0x2A1506, 0.7}}};
}

Mark sprite(const PropLibrary& props, const std::string& name, Point at, double scale) {
  const Prop* prop = props.find(name);
  if (!prop) throw ContentError("there is no picture '" + name + "'");
  return {Sprite{prop}, Matrix::placing(at, 0, scale, scale)};
}

TextField& addLine(Node& parent, std::string name, Point centre, double size, Colour colour) {
  auto& line = parent.make<TextField>(std::move(name), Rect::around({}, size, size),
                                      TextStyle{.size = size, .colour = colour, .wrap = false});
  line.moveTo(centre);
  line.input = Input::Ignore;
  return line;
}

Node& addKey(Node& parent, std::string name, Rect box, const std::string& label, double size) {
  constexpr Colour kEdge{0xC9771A};
  constexpr double kThickness = 5;
  // The lower 5 units of the darker plate stay bare and look like the key's side: a key 64 high
  // has a face of 59, on which the label is centred.
  const Rect face{box.x, box.y, box.width, box.height - kThickness};
  Node& key = parent.make(std::move(name));
  key.handCursor = true;
  key.setDrawing({plate(box, kEdge, kEdge), plate(face, kHoney, kAmber)});
  addLine(key, "txt", face.centre(), size).setText(label);
  return key;
}

}  // namespace saporia::look
