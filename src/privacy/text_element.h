// The elements with words: "txt", a wrapped text with at most one link, and "btn", a text on a picture. The origin of
// both is their top left corner.
#pragma once

#include "privacy/picture_element.h"
#include "privacy/script_parser.h"
#include "stage/text_field.h"

namespace saporia {

class KelButton;

class KelText : public KelEf {
 public:
  KelText(Stage& stage, std::string name, const ElementContext& context);

  bool hasCommands() const override { return KelEf::hasCommands() || btn_ != nullptr; }

 private:
  // The link's own look, which lasts until the kept format is applied again.
  struct LinkFormat {
    std::size_t from = 0;
    std::size_t length = 0;
    Colour colour;
    int size = 0;
    bool underline = false;
  };

  void exposeFormat();
  void exposeField();
  void setText(const std::string& text);
  void placeLinkArea(const LinkedText& link);
  // Applies the kept format to the whole text, which loses the link's look.
  void applyFormat();
  void show();

  TextField& tf_;
  KelButton* btn_ = nullptr;  // the link's area
  std::string shown_;
  std::optional<LinkFormat> link_;
  std::string family_;
  Rect area_{0, 0, 100, 100};
  // The kept format, but for its colour, and the field's colour, which `textColor` sets directly.
  TextStyle format_{.size = 12, .colour = {0}, .align = TextStyle::Align::Left};
  std::optional<Colour> keptColour_;
};

class KelButton : public KelEf {
 public:
  KelButton(Stage& stage, std::string name, const ElementContext& context);

  bool hasCommands() const override { return KelEf::hasCommands() || bg_.hasCommands() || txt_.hasCommands(); }

 private:
  void setTextSize(int size);

  KelPicture& bg_;
  KelText& txt_;
};

}  // namespace saporia
