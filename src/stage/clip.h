// A node with a timeline of frames numbered from 1. Entering a frame first updates the clip's views, which are pure
// functions of the frame, and then runs its script. A jump or step sets playing or stopped before that, so a frame's
// own `play` or `stop` wins; a jump to the frame that the clip stands on runs nothing. Only playing wraps.
#pragma once

#include "stage/node.h"

namespace saporia {

class Clip : public Node {
 public:
  using FrameHandler = std::function<void(Clip&, int frame)>;
  using Painter = std::function<Drawing(int frame)>;

  Clip(Stage& stage, std::string name, int frameCount = 1);

  int frame() const { return frame_; }
  int frameCount() const { return frameCount_; }
  bool playing() const { return playing_; }

  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  // A frame past either end is taken as that end.
  void gotoAndPlay(int frame) { jump(frame, true); }
  void gotoAndStop(int frame) { jump(frame, false); }
  void nextFrame() { jump(frame_ + 1, false); }

  void setLabel(std::string label, int frame) { labels_[std::move(label)] = frame; }
  // Throws for an unknown label.
  int frameOf(const std::string& label) const { return labels_.at(label); }

  // The clip's drawing on each frame; asked only when it is needed.
  void setPainter(Painter painter);
  // Its drawing on any frame, without going there.
  Drawing paint(int frame) const { return painter_ ? painter_(frame) : Node::drawing(); }
  // Leaves these layers out of the props that it paints, until it is told otherwise.
  void hideLayers(Layers layers);
  // Arranges the clip for a frame; called at once, and whenever a frame is entered.
  void addView(FrameHandler view);
  // The frame actions. Those of frame 1 run once the clip is on the stage, at the end of that dispatch, unless the
  // clip has been sent to another frame by then.
  void setScript(FrameHandler script);

  const Drawing& drawing() const override;

 private:
  friend class Stage;

  void jump(int frame, bool playing);
  void enter(int frame);
  void advance();
  void runFirstFrame();

  int frameCount_;
  int frame_ = 1;
  bool playing_ = false;
  bool firstFramePending_ = false;
  long enteredAtTick_ = -1;
  std::map<std::string, int> labels_;
  std::vector<FrameHandler> views_;
  FrameHandler script_;
  Painter painter_;
  Layers hidden_ = 0;
  mutable Drawing painted_;
  mutable int paintedFrame_ = 0;
};

}  // namespace saporia
