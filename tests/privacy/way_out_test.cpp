/*
 * Checks that a popup is kept up only if the player can get from it to the game, so that no script
 * can lock the game behind a popup. The large table covers the ways out that count and those that
 * do not, and the last test follows one that opens late. The decision falls while the script is
 * parsed, before any press or tick, so it has to look ahead through lists, later popups and values
 * that may still change.
 */
#include "privacy/popup_fixture.h"

namespace saporia {
namespace {

// Each script's first popup either stays up for as long as it takes, or is taken down as soon as it is shown.
TEST_F(PopupTest, APopupStaysUpOnlyIfSomethingThatCanBePressedLeadsToTheGame) {
  const std::string button = "btn_a:{ onPress:'goto=game;' }";
  // Large enough to cover btn_a. Elements given later lie on top, so the panel blocks the button
  // when it follows it and does no harm when it comes first.
  const std::string panel = "vec_a:{ defPic:'VecBgBlue', x:'-9', y:'-9', width:'400', height:'300' }";
  const auto single = [](const std::string& elements) { return "popup_group:{ p:{ " + elements + " } }"; };
  // In the first group a way out may take several steps: uncovering the button, moving it back
  // onto the stage, waiting for a value, or passing through other popups. In the second group the
  // button is covered, invisible or off the stage for good, or the gotos lead round in a circle. A
  // command that could still become a goto counts just where some list of the script holds one,
  // which is why ctrl_b with its goto=game, though never run, turns the same btn_a from false to
  // true.
  const std::pair<std::string, bool> kCases[] = {
      {single(panel + ", " + button), true},
      {single("btn_a:{ txt.onPress:'goto=game;' }"), true},
      {single("txt_a:{ text:'<a onPress=[goto=game;]>link</a>.' }"), true},
      {single("btn_a:{ onEf:'if (btn_a.clicked==true) [goto=game;];' }"), true},
      {single("prtask_a:{ onEf:'if (prtask_a.state==1) [goto=game;];' }"), true},
      {single("btn_a:{ onPress:'if (int_age>=16) [goto=game;];' }"), true},
      {single("btn_a:{ visible:'', onPress:'goto=game;' }, txt_a:{ text:'Wait', onEf:'if (int_late==1) "
              "[btn_a.visible=true;];' }"),
       true},
      {single(panel + ", btn_b:{ onPress:'btn_a.x=0;' }, btn_a:{ x:'900', onPress:'goto=game;' }"), true},
      {single(button + ", pic_cover:{ defPic:'BmpBgHoney', x:'-200', y:'-200', width:'400', height:'400' }, btn_b:{ "
                       "x:'300', onPress:'pic_cover.visible=false;' }"),
       true},
      {single("btn_a:{ alpha:'0', onPress:'goto=game;' }, ctrl_a:{ onEf:'if (int_late==1) [btn_a.alpha=1;];' }"), true},
      {single("btn_a:{ onPress:'btn_a.onPress=cmd_goto=game;' }"), true},
      {single("btn_a:{ onPress:'btn_a.onPress=str_seen;' }, ctrl_b:{ onStart:'if (1==2) [goto=game;];' }"), true},
      {"popup_group:{ a:{ btn_a:{ onPress:'goto=b;' } }, b:{ txt_b:{ text:'<a onPress=[goto=c;]>on</a>' } },"
       " c:{ ctrl_c:{ onStart:'goto=game;' } } }",
       true},

      {single(button + ", " + panel), false},
      {single(panel + ", ctrl_a:{ onPress:'goto=game;' }"), false},
      {single(panel + ", btn_a:{ alpha:'0', onPress:'goto=game;' }"), false},
      {single(panel + ", btn_a:{ x:'900', onPress:'goto=game;' }"), false},
      {single(button + ", ctrl_a:{ onStart:'btn_a.visible=false;' }"), false},
      {single(button + ", ctrl_a:{ onStart:'this.scaleX=0;' }"), false},
      {single(button + ", ctrl_a:{ onStart:'this.alpha=0;' }"), false},
      {single("btn_a:{ onPress:'goto=p;' }"), false},
      {single("btn_a:{ onPress:' ' }, ctrl_a:{ onEf:'goto=p;' }"), false},
      {single("btn_a:{ onPress:'nothing.x=1; int_a=1; str_b=str_game; tr=goto=game;' }"), false},
      {single("btn_a:{ onPress:'btn_a.onPress=str_seen;' }"), false},
      {single("btn_a:{ onPress:'goto=nowhere;' }, pic_b:{ defPic:'BmpBgHoney', onPress:'goto=game;', y:'2000' }"),
       false},
      {"popup_group:{ a:{ btn_a:{ onPress:'goto=b;' } }, b:{ btn_b:{ onPress:'goto=c;' } },"
       " c:{ btn_c:{ onPress:'goto=a;' } } }",
       false},
  };
  for (const auto& [script, stays] : kCases) {
    SCOPED_TRACE(script);
    // Takes down the popup of the case before and resets int_late, as both outlast a script.
    run("goto=game; int_late=0;");
    parse(script);
    EXPECT_EQ(rig.popups.popupsUp(), stays);
    // A minute of ticks shows that a popup which was kept is not taken down later, and that one
    // taken down does not return.
    tick(60 * kTicksPerSecond);
    EXPECT_EQ(rig.popups.popupsUp(), stays);
  }
}

TEST_F(PopupTest, AButtonThatComesLaterLeadsOn) {
  parse(
      "popup_group:{ p:{ btn_a:{ visible:'', onPress:'goto=game;' }, txt_a:{ text:'Wait', onEf:'if (int_late==1) "
      "[btn_a.visible=true;];' } } }");
  // An empty visible hides the button. int_late is not set yet, so a second of waiting changes
  // nothing.
  tick(kTicksPerSecond);
  run("int_late=1;");
  // onEf runs with the tick, so the button can't be pressed until one has passed.
  tick(1);
  tap("btn_a");
  EXPECT_EQ(rig.wentToGame, 1);
}

}  // namespace
}  // namespace saporia
