// A node that shows one text in a box, and can tell how much room that text takes.
#pragma once

#include "stage/node.h"

namespace saporia {

struct TextMetrics {
  double width = 0;
  double height = 0;
  int lines = 0;
  int missingGlyphs = 0;
};

// Lays text out as the renderer will.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual TextMetrics measure(const Text& text) = 0;
  // Where the bytes from `first` up to `last` of the text as shown (without its markup) stand, on the line of the
  // first.
  virtual Rect locate(const Text& text, std::size_t first, std::size_t last) = 0;
};

class TextField : public Node {
 public:
  TextField(Stage& stage, std::string name, Rect area, TextStyle style = {});

  const std::string& text() const { return content().text; }
  const TextStyle& style() const { return content().style; }
  const Rect& area() const { return content().box; }

  void setText(std::string text) { show({std::move(text), style(), area()}); }
  void setStyle(TextStyle style) { show({text(), std::move(style), area()}); }
  void setArea(Rect area) { show({text(), style(), area}); }

  TextMetrics measure() const;

 private:
  const Text& content() const { return std::get<Text>(drawing().front().what); }
  void show(Text text) { setDrawing({Mark{std::move(text)}}); }
};

}  // namespace saporia
