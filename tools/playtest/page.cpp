/*
 * Paints a drawing on a throwaway stage, one page at a time, and holds the small helpers that
 * label, name and write the pictures.
 */
#include "playtest/page.h"

#include <fstream>

#include "render/codec.h"
#include "render/renderer.h"
#include "render/text.h"
#include "stage/stage.h"

namespace saporia {

Bitmap paintPage(const Drawing& drawing, int width, int height) {
  Log log;
  PangoTextMeasurer measurer;
  Stage stage(log, measurer);
  Node& page = stage.root().make("page");
  page.setDrawing(drawing);
  // A page twice as wide as the stage box gets 0.5 here, which the renderer's factor of 2 turns
  // back into 1.
  page.scaleX = kStageBox.width / width;  // undoes the renderer's stretch
  page.scaleY = kStageBox.height / height;
  Renderer renderer(width, height);
  renderer.draw(stage.root());
  return renderer.snapshot();
}

void writePng(const Bitmap& bitmap, const std::string& file) { writeFile(file, encodePng(bitmap)); }

void writeFile(const std::string& file, const std::string& bytes) {
  // The flush makes a failed write show in the stream's state; the destructor would lose it.
  if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush)) throw std::runtime_error("cannot write " + file);
}

std::string twoDigits(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }

Mark filledBox(Rect box, Colour colour) { return {Shape{.box = box, .fill = colour}}; }

Mark caption(const std::string& text, Point topLeft) {
  const TextStyle style{
      .size = 20, .outline = Colour{0x202020}, .outlineWidth = 3, .align = TextStyle::Align::Left, .wrap = false};
  return {Text{text, style, {topLeft.x, topLeft.y, 380, 28}}};
}

}  // namespace saporia
