// One food, peeled and then cut, on the board's own frames. The tool comes as a peeler; the first release puts it
// away, and holding a finger down peels. It comes back as a knife. Its poses here: 1 the peeler, 2 the knife held,
// 3 the knife lying ready, 4 put away.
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
  void released() override;
  void peel();
};

}  // namespace saporia::cutting
