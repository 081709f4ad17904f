// The two elements with which an age is entered under a display: "agebtns9", a keypad, and "agebtns20", one key for
// each age. Both are centred on their origin.
#pragma once

#include "privacy/element.h"
#include "stage/text_field.h"

namespace saporia {

class AgeEntry : public KelEf {
 protected:
  // `adultMark` is shown after the entry "18".
  AgeEntry(Stage& stage, std::string name, const ElementContext& context, std::string adultMark);

  const std::string& entry() const { return entry_; }
  // A key under the display, at `cell` of a grid of four rows. `edit` gives the entry after a press on it.
  void addKey(std::string name, const std::string& label, int columns, Rect cell, std::function<std::string()> edit);

 private:
  int userAge() const { return integerOf(entry_); }
  void enter(std::string entry);

  std::string adultMark_;
  TextField& txtAge_;
  std::string entry_;  // at most two digits
  int ageAdult_ = 18;  // scripts may set it, but it decides nothing here
};

class KelAge9Btn : public AgeEntry {
 public:
  KelAge9Btn(Stage& stage, std::string name, const ElementContext& context);
};

class KelAge20Btn : public AgeEntry {
 public:
  KelAge20Btn(Stage& stage, std::string name, const ElementContext& context);
};

}  // namespace saporia
