// The picture of a food at any point of its work, around the middle of the board. Slices come off the right end and
// fall into a row; dicing and mincing then sweep over all that lies there. Between two frames a piece is on its way.
#pragma once

#include "levels/cutting/plan.h"
#include "levels/cutting/whole_food.h"

namespace saporia::cutting {

class FoodArt {
 public:
  FoodArt(const Pantry& pantry, const Food& food);

  Drawing paint(double frame) const;
  // The dashed line of the cut that follows this frame; nothing if none does.
  Drawing guide(int frame) const;
  // What works on the food by itself: a peeler, mallet, shaker or hand.
  const Drawing& tool() const { return tool_; }

 private:
  struct Bit {
    Point at;
    double rotation;
  };

  // How far a kind of work has come, from 0 to 1.
  double share(Work kind, double frame) const;
  bool underWay(Work kind, double frame) const;
  double cutPlace(double cut) const;
  Point slot(int piece) const;
  // The line that a sweep over the pieces has reached.
  double sweep(double share) const;

  Drawing inPieces(double frame) const;
  Drawing halved(double share) const;
  Drawing sliced(double cuts, double served) const;
  void addPiece(Drawing& drawing, int piece, Point at, double turned) const;
  Drawing peeling(double frame) const;
  void addPeelings(Drawing& drawing, double frame) const;
  void addBits(Drawing& drawing, double dicedFrom, double mincedFrom) const;
  void addSprinkling(Drawing& drawing, double frame) const;
  void addTool(Drawing& drawing, Point at, double rotation) const;

  Food food_;
  WholeFood whole_;
  Work parting_;  // how it first comes apart: halving, slicing or tearing
  Work dicing_;   // with the knife or by pounding
  int pieceCount_;
  Drawing bit_;
  Drawing piece_;
  Drawing tool_;
  Drawing curl_;
  Rect pieces_;  // around all the pieces, before they are diced
  std::vector<Bit> bits_;
};

}  // namespace saporia::cutting
