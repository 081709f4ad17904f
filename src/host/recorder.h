// Stands in for the speaker and follows the game's course: it keeps a trace of what happened, and knows where the
// game is and what is playing.
#pragma once

#include <map>
#include <vector>

#include "platform/audio.h"
#include "platform/observer.h"
#include "stage/geometry.h"

namespace saporia {

struct TraceEvent {
  enum class Kind { Screen, Level, Input, Sound, Music, Callback };

  Kind kind;
  std::string name;  // the screen's label, the kind of input, the sound's id or the callback's name
  int recipe = 0;    // of a level
  int level = 0;
  Point position;    // of input
  std::string clip;  // of a callback
  int frame = 0;
  long tick = 0;
};

// Where the game is. Recipe and level are 0 until a level has started, and again once the game page is left.
struct Whereabouts {
  std::string screen = "preloader";
  int recipe = 0;
  int level = 0;

  friend bool operator==(const Whereabouts&, const Whereabouts&) = default;
};

class Recorder : public Audio, public Observer {
 public:
  const Whereabouts& whereabouts() const { return whereabouts_; }
  const std::vector<TraceEvent>& events() const { return events_; }
  // The names of the events of one kind, in order.
  std::vector<std::string> names(TraceEvent::Kind kind) const;
  // Hands the events over and forgets them.
  std::vector<TraceEvent> takeEvents();
  // The sounds that were started and not stopped; here none ever comes to its end.
  std::vector<std::string> playing() const;

  void setTick(long tick) { tick_ = tick; }
  void record(TraceEvent event);

  Channel play(const std::string& id, Playback playback) override;
  void stop(Channel channel) override { playing_.erase(channel); }
  void stopAll() override { playing_.clear(); }
  void screenEntered(const std::string& label) override;
  void levelStarted(int recipe, int level) override;
  void callbackMade(const std::string& clipClass, int frame, const std::string& name) override;

 private:
  long tick_ = 0;
  long channelsUsed_ = 0;
  Whereabouts whereabouts_;
  std::vector<TraceEvent> events_;
  std::map<Channel, std::string> playing_;
};

}  // namespace saporia
