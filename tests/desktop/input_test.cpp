/*
 * Feeds hand-made SDL events to an InputTranslator and checks the moves, keys and deactivation
 * that reach the stage, and the lean that replaces a tilt sensor. A mouse move is held back until
 * deliverDueMove finds it due or a button release needs it. Each call of nextReading uses up one
 * reading, so the order of events and readings matters.
 */
#include <gmock/gmock.h>

#include "desktop/input_translator.h"
#include "support/stage_fixture.h"

namespace saporia {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// The window is half the size of the stage.
class InputTest : public StageTest {
 protected:
  InputTest() {
    root.on(Pointer::Move, root, "note", [this](PointerEvent& event) { moves.push_back(event.position); });
  }

  // Both axes double on the way to the stage: x 110 and y 10 in the window arrive as 220 and 20.
  void send(const SDL_Event& event) { input.handle(event, StageView({640, 384}, false)); }
  void moveTo(int x, Uint32 mouse = 0) { send({.motion = {.type = SDL_MOUSEMOTION, .which = mouse, .x = x, .y = 10}}); }
  void button(Uint32 type, int x, Uint8 which = SDL_BUTTON_LEFT) {
    send({.button = {.type = type, .button = which, .x = x, .y = 10}});
  }
  void key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
    send({.key = {.type = type, .repeat = repeat, .keysym = {.sym = code}}});
  }
  double lean() { return input.nextReading().x; }

  InputTranslator input{stage};
  std::vector<Point> moves;
  const RealTime start{1h};
};

TEST_F(InputTest, AFastMouseMakesSixtyMovesASecondAndEndsWhereItWasReleased) {
  button(SDL_MOUSEBUTTONDOWN, 0);
  // A thousand moves, one per millisecond, fill one second.
  for (int step = 0; step < 1000; ++step) {
    moveTo(step / 2);
    input.deliverDueMove(start + step * 1ms);
  }
  EXPECT_EQ(moves.size(), 60U);
  moveTo(9000);
  button(SDL_MOUSEBUTTONUP, 9000);
  EXPECT_EQ(moves.back(), (Point{1280, 20}));
  // The release has already delivered the last move, so nothing is left to send, however late it
  // is asked for.
  EXPECT_FALSE(input.deliverDueMove(start + 1h));
}

TEST_F(InputTest, AFingerMovesOnlyWhileDownAndOtherButtonsDoNothing) {
  button(SDL_MOUSEBUTTONDOWN, 5, SDL_BUTTON_RIGHT);
  moveTo(100, SDL_TOUCH_MOUSEID);
  button(SDL_MOUSEBUTTONDOWN, 100);
  moveTo(110, SDL_TOUCH_MOUSEID);
  button(SDL_MOUSEBUTTONUP, 110);
  EXPECT_THAT(moves, ElementsAre(Point{220, 20}));
}

TEST_F(InputTest, OnlyBackAndMenuReachTheGame) {
  std::vector<Key> keys;
  stage.keyDown.connect(root, "note", [&](KeyEvent& event) { keys.push_back(event.key); });
  for (const SDL_Keycode code : {SDLK_a, SDLK_ESCAPE, SDLK_RETURN, SDLK_LEFT, SDLK_APPLICATION}) {
    // A first press, a repeat and a release are sent for each code, yet only the first press may
    // count.
    key(SDL_KEYDOWN, code);
    key(SDL_KEYDOWN, code, 1);
    key(SDL_KEYUP, code);
  }
  EXPECT_THAT(keys, ElementsAre(Key::Back, Key::Menu));
}

TEST_F(InputTest, DraggingRightTiltsDespiteAnUnsteadyHandAndToAndFroShakes) {
  moveTo(300);
  EXPECT_EQ(lean(), 0);
  button(SDL_MOUSEBUTTONDOWN, 300);
  std::vector<double> leans;
  // Direction is judged from the furthest point reached: going back 10 from 400 changes nothing,
  // going back 30 to 370 turns the lean, and 400 turns it again.
  for (const int x : {310, 330, 400, 390, 390, 370, 380, 400}) {
    moveTo(x);
    leans.push_back(lean());
  }
  EXPECT_THAT(leans, ElementsAre(0, 0.5, 0.5, 0.5, 0.5, -0.5, -0.5, 0.5));
  button(SDL_MOUSEBUTTONUP, 400);
  EXPECT_EQ(lean(), 0);
}

TEST_F(InputTest, ArrowKeysLeanWhileHeldOrForOneTickAndLetGoWithTheFocus) {
  key(SDL_KEYDOWN, SDLK_RIGHT);
  EXPECT_EQ(lean(), 0.5);
  // Left goes down and up between two readings, so it must still win one of them before the held
  // right key counts again.
  key(SDL_KEYDOWN, SDLK_LEFT);
  key(SDL_KEYUP, SDLK_LEFT);
  EXPECT_EQ(lean(), -0.5);
  EXPECT_EQ(lean(), 0.5);

  bool deactivated = false;
  stage.deactivated.connect(root, "note", [&](Event&) { deactivated = true; });
  send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  EXPECT_TRUE(deactivated);
  EXPECT_EQ(lean(), 0);
}

// At 30 a second a turn is due every 33.3 ms. The stall gives a single turn, and the next is timed
// from there: 30 ms is too soon, 34 ms is enough.
TEST(Pacer, AStallIsNotMadeUpFor) {
  Pacer pacer(30);
  const RealTime start{1h};
  EXPECT_TRUE(pacer.take(start));
  EXPECT_TRUE(pacer.take(start + 5s));
  EXPECT_FALSE(pacer.take(start + 5s + 30ms));
  EXPECT_TRUE(pacer.take(start + 5s + 34ms));
}

}  // namespace
}  // namespace saporia
