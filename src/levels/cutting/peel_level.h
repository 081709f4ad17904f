// One food, peeled and then cut, on the board's own frames. The tool comes as a peeler; the first release puts it
// away, and holding a finger down peels. It comes back as a knife. Its poses here: 1 the peeler, 2 the knife held,
// 3 the knife lying ready, 4 put away. The peeler's flight in goes on if it is caught on the way, and an arming that
// comes while it peels turns the strokes back on, so that the next release peels on from one frame further.
#pragma once

#include "levels/cutting/cutting_level.h"

namespace saporia::cutting {

class PeelLevel : public CuttingLevel {
 public:
  PeelLevel(const LevelSetup& setup, const Plan& plan);

 private:
  bool peeled() const { return board_.frame() >= food().stretch(Work::Peel).to; }
  void bringTool();
  void pickUp() override;
  void arm() override { armStrokes(); }
  void released() override;
  void peel();
};

}  // namespace saporia::cutting
