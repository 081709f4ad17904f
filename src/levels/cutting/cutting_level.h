// What all cutting levels share: the board `cheese_mc`, the knife that is picked up and then follows the pointer,
// and the strokes that are armed 100 ms later. Each style says what a release does and how the foods follow each
// other. No delay is ever cancelled, so an arming may come in any phase; a hold turns it away, unless the style says
// otherwise, and so does the end.
#pragma once

#include "levels/cutting/food_art.h"
#include "levels/cutting/strokes.h"
#include "levels/hand.h"
#include "levels/hold.h"

namespace saporia::cutting {

// The level of the file's `style`.
std::unique_ptr<Level> makeCuttingLevel(const LevelSetup& setup);

class CuttingLevel : public Level {
 protected:
  CuttingLevel(const LevelSetup& setup, Plan plan);

  // Points the hand at the knife and lets it be pressed.
  void offerKnife();
  void withdrawKnife();
  void armSoon();
  virtual void pickUp();
  // Turned away while a hold has taken the strokes away, and after the end.
  virtual void arm();
  // Shows the knife and turns the strokes on, in any phase but the end.
  void armStrokes();
  virtual void released() = 0;
  // Takes a release as a stroke: a cut moves `timeline` one frame on.
  Strokes::Outcome stroke(Clip& timeline);
  // Takes the strokes away while the player holds a finger anywhere, which moves `timeline` on to `lastFrame`.
  void holdUntil(Clip& timeline, int lastFrame, int hintPage, const std::string& sound, Action done);
  // Hides the knife; the host goes on after the delay.
  void end(double milliseconds = 1300);

  // A clip of at least that many frames, with the frame events of the class if one is given.
  Clip& addTimeline(Node& parent, const std::string& name, int frames, const Value& clipClass) const;
  // Shows the current food, and its cut guide `arrow_mc`, as children of the clip whose frame is its progress.
  void showFood(Clip& timeline);
  void slideIn(double seconds);

  const Food& food() const { return plan_.foods[foodIndex_]; }
  bool onLastFood() const { return foodIndex_ + 1 == plan_.foods.size(); }

  const Plan plan_;
  std::vector<FoodArt> arts_;
  std::size_t foodIndex_ = 0;
  Clip& board_;
  Knife knife_;
  Hand hand_;
  Strokes strokes_;
  Ref<> guide_;

 private:
  void knifePressed();
  Point boardMiddle() const;
  void addComingFoods();

  Hold hold_;
  Ref<> view_;
  bool suspended_ = false;  // during a hold, and after the end
  bool ended_ = false;
};

}  // namespace saporia::cutting
