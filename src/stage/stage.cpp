/*
 * Drives the tree, the clock and the pointer from the host's calls. Game code runs inside
 * `dispatch`, which logs exceptions and, when the outermost call ends, runs the first frames of
 * new clips and then destroys removed nodes. A tick goes in a fixed order: waiting first frames,
 * the clock, playing clips, scheduled actions, the accelerometer and lastly the hover.
 */
#include "stage/stage.h"

#include <utility>

namespace saporia {
namespace {

bool presentWithParents(const Node& node) {
  return node.present && (!node.parent() || presentWithParents(*node.parent()));
}

}  // namespace

// Each scheduled action becomes a dispatch of its own, so one that throws does not keep the later
// ones from running.
Stage::Stage(Log& log, TextMeasurer& textMeasurer, std::uint64_t seed, MotionSource motion)
    : log_(log),
      textMeasurer_(textMeasurer),
      random_(seed),
      motion_(motion),
      scheduler_([this](const Action& action) { dispatch(action); }),
      root_(*this, "stage"),
      pointer_(root_) {}

void Stage::tick() {
  runFirstFrames();
  scheduler_.advanceClock();
  std::erase_if(clips_, [](const Ref<Clip>& clip) { return !clip; });
  // Listed before any clip advances, so a clip that another one starts during this pass waits for
  // the next tick. Each is checked again below, since an earlier clip may have removed it.
  std::vector<Ref<Clip>> playing;
  for (const Ref<Clip>& clip : clips_) {
    if (clip->playing() && clip->onStage()) playing.push_back(clip);
  }
  for (const Ref<Clip>& clip : playing) {
    if (clip) dispatch([&clip] { clip->advance(); });
  }
  scheduler_.runDue();
  if (motion_ != MotionSource::None) dispatch([this] { accelerated.emit(Acceleration(reading_)); });
  // Nodes may have moved beneath a resting pointer, so the hover is worked out again without any
  // input.
  dispatch([this] { pointer_.updateHover(); });
}

void Stage::press(Point point) {
  dispatch([&] { pointer_.press(point); });
}

void Stage::move(Point point) {
  dispatch([&] { pointer_.move(point); });
}

void Stage::release() {
  dispatch([this] { pointer_.release(); });
}

void Stage::key(Key key) {
  dispatch([&] { keyDown.emit({{}, key}); });
}

void Stage::setActive(bool active) {
  if (std::exchange(active_, active) == active) return;
  if (!active) dispatch([this] { pointer_.letGo(); });  // the finger's lifting would never be seen
  dispatch([&] { (active ? activated : deactivated).emit(); });
}

void Stage::exit() {
  // The flag is set before the listeners run, so one that calls `exit` again does not start a
  // second round.
  if (!std::exchange(exited_, true)) dispatch([this] { exiting.emit(); });
}

void Stage::dispatch(const Action& action) {
  runLogged(action);
  // In a nested call, code further up the stack may still be running in a removed node, so
  // destruction is left to the outermost one.
  if (dispatchDepth_ > 0) return;
  runFirstFrames();
  while (!removed_.empty()) std::exchange(removed_, {});  // a destructor may remove further nodes
}

void Stage::recordLoan(Node& child, Node& home) {
  // Keeps at most one loan per child: a new loan replaces the old one.
  std::erase_if(loans_, [&child](const auto& loan) { return loan.first.get() == &child || !loan.first; });
  loans_.emplace_back(&child, &home);
}

void Stage::recallLoans(const Node& leaving) {
  const auto within = [&leaving](const Node* node) {
    for (; node; node = node->parent()) {
      if (node == &leaving) return true;
    }
    return false;
  };
  std::erase_if(loans_, [&](const auto& loan) {
    Node* child = loan.first.get();
    Node* home = loan.second.get();
    // A home that leaves too cannot take the child back, so the child is not rescued and goes with
    // the rest.
    if (!child || !home || child == &leaving || within(home)) return true;  // the loan ends with one of them
    if (!within(child->parent())) return false;
    child->moveInto(*home);
    return true;
  });
}

void Stage::runLogged(const Action& action) {
  ++dispatchDepth_;
  try {
    action();
  } catch (const std::exception& failure) {
    log_.error("Stage", failure.what());
  }
  --dispatchDepth_;
}

void Stage::runFirstFrames() {
  std::vector<Ref<Clip>> waiting;
  // A first frame may create more clips, so the loop goes on until none are new. Clips not yet on
  // the stage are put back only afterwards, or it would never end.
  while (!newClips_.empty()) {
    for (const Ref<Clip>& clip : std::exchange(newClips_, {})) {
      if (!clip || !clip->firstFramePending_) continue;
      if (clip->onStage() && presentWithParents(*clip)) {
        runLogged([&clip] { clip->runFirstFrame(); });
      } else {
        waiting.push_back(clip);
      }
    }
  }
  newClips_ = std::move(waiting);
}

}  // namespace saporia
