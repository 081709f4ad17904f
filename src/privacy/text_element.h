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
  void exposeFormat();
  void exposeField();
  void setText(const std::string& text);
  std::string markupOf(const LinkedText& link) const;
  void placeLinkArea(const LinkedText& link);
  // Shows the text in the kept format; a link has its own only as `markup`.
  void show(std::optional<std::string> markup = {});

  TextField& tf_;
  KelButton* btn_ = nullptr;  // the link's area
  std::string shown_;
  std::optional<std::string> linked_;  // `shown_` as markup, while its link has a format of its own
  std::string family_;
  Rect area_{0, 0, 100, 100};
  TextStyle format_{.size = 12, .colour = {0}, .align = TextStyle::Align::Left};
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
