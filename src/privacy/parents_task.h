// The element "prtask": a sum with six answers to choose from, which a small child is unlikely to get past. It is
// centred on its origin.
#pragma once

#include <array>

#include "privacy/element.h"
#include "stage/text_field.h"

namespace saporia {

class KelParentsTask : public KelEf {
 public:
  KelParentsTask(Stage& stage, std::string name, const ElementContext& context);

 private:
  enum class State { Unanswered = -1, Right = 1, Wrong = 2, Failed = 3 };

  void makeTask();
  void answer(int label);

  TextField& txtTask_;
  TextField& txtX_;
  TextField& txtWrong_;
  std::array<int, 6> labels_{};
  int version_ = 1;  // 1 is a product, 2 a subtraction with an unknown
  int result_ = 0;
  int errorK_ = 0;  // wrong answers so far
  int errorMax_ = 2;
  State state_ = State::Unanswered;
};

}  // namespace saporia
