// The pictures of one recipe's play: rRR-lLL-K.png at each level's first cue, in the middle of each action and at its
// end, and a contact sheet, rRR.png, that goes on in rRR-2.png and so on.
#pragma once

#include <set>

#include "playtest/player/controls.h"
#include "playtest/player/senses.h"

namespace saporia {

class Shots : public Onlooker {
 public:
  Shots(HeadlessGame& game, const std::string& directory, int recipe);

  void beginLevel(int level);
  // Of a level that is stuck the last shot shows the stage as it is; else it is the last moment before the curtain.
  void endLevel(bool stuck);
  void writeContactSheets() const;

  void cueSeen() override;
  void actionPeaksIn(int ticks) override;
  void ticked() override;

 private:
  struct Thumbnail {
    std::string name;
    std::shared_ptr<const Bitmap> bitmap;
  };
  using Row = std::vector<Thumbnail>;

  bool levelInView() const { return level_ != 0 && senses_.level(); }
  void keep(Bitmap picture);

  HeadlessGame& game_;
  Senses senses_;
  std::string stem_;
  int level_ = 0;
  std::set<long> dueAtTicks_;
  std::optional<Bitmap> latest_;
  std::vector<Thumbnail> ofLevel_;
  std::vector<Row> rows_;
};

}  // namespace saporia
