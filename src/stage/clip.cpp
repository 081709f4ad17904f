/*
 * Moves a clip along its timeline and caches what its painter returns. Jumps and ticks both change
 * the frame through `enter`, which runs the views before the script, so a script finds the clip
 * already arranged.
 */
#include "stage/clip.h"

#include "stage/stage.h"

namespace saporia {

Clip::Clip(Stage& stage, std::string name, int frameCount)
    : Node(stage, std::move(name)), frameCount_(std::max(1, frameCount)) {
  stage.enrol(*this);
}

void Clip::setPainter(Painter painter) {
  painter_ = std::move(painter);
  // No frame has the number 0, so it marks the cached drawing as stale.
  paintedFrame_ = 0;
  drawingReplaced();
}

void Clip::hideLayers(Layers layers) {
  if (layers == hidden_) return;
  hidden_ = layers;
  paintedFrame_ = 0;
  drawingReplaced();
}

void Clip::addView(FrameHandler view) { views_.emplace_back(std::move(view))(*this, frame_); }

void Clip::setScript(FrameHandler script) {
  script_ = std::move(script);
  // Only a clip still on frame 1 owes this run; `enter` cancels it.
  firstFramePending_ = frame_ == 1;
  stage().awaitFirstFrame(*this);
}

const Drawing& Clip::drawing() const {
  if (!painter_) return Node::drawing();
  if (paintedFrame_ != frame_) {
    painted_ = withLayers(painter_(frame_), kAllLayers & ~hidden_);
    paintedFrame_ = frame_;
  }
  return painted_;
}

void Clip::jump(int frame, bool playing) {
  playing_ = playing;
  // Clamping comes before the comparison, so `nextFrame` on the last frame stops the clip but runs
  // no handler.
  frame = std::clamp(frame, 1, frameCount_);
  if (frame != frame_) enter(frame);
}

void Clip::enter(int frame) {
  frame_ = frame;
  firstFramePending_ = false;
  enteredAtTick_ = stage().ticks();
  for (const FrameHandler& view : views_) view(*this, frame);
  if (script_) script_(*this, frame);
}

// The step wraps: of 3 frames, 3 is followed by 3 % 3 + 1 = 1.
void Clip::advance() {
  // A clip that another clip's script has just sent to a frame stays there for this tick.
  if (playing_ && frameCount_ > 1 && enteredAtTick_ != stage().ticks()) enter(frame_ % frameCount_ + 1);
}

void Clip::runFirstFrame() {
  firstFramePending_ = false;
  script_(*this, 1);
}

}  // namespace saporia
