// The element "scroll": a wheel of birth years, turned by dragging it or by holding an arrow. Until it is first
// turned, its middle line shows no year. It is centred on its origin.
#pragma once

#include "privacy/element.h"
#include "stage/text_field.h"

namespace saporia {

class KelScroll : public KelEf {
 public:
  KelScroll(Stage& stage, std::string name, const ElementContext& context);

 private:
  enum class Mode { Idle, Dragging, Up, Down };

  void addArrow(std::string name, const std::string& picture, double y, Mode mode);
  void setAgeAdult(int age);
  void turn();
  void step(int years);

  TextField& txt_;
  int yearUser_ = 0;
  bool yearMoved_ = false;
  Mode mode_ = Mode::Idle;
  double pull_ = 0;    // gathers towards the next step; upwards is positive
  double anchor_ = 0;  // the pointer's y at the press or the last step
};

}  // namespace saporia
