// Shows a food on the frame of a clip, which it catches up with in a few ticks so that each piece is seen to fall.
#pragma once

#include "levels/cutting/food_art.h"
#include "stage/clip.h"

namespace saporia::cutting {

class FoodView : public Node {
 public:
  // It draws its dashed line into `guide`, if there is one. The art and both nodes must outlive it.
  FoodView(Stage& stage, const FoodArt& art, Clip& timeline, Node* guide);

 private:
  double shown_;
};

}  // namespace saporia::cutting
