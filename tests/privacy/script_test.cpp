/*
 * Checks the script language of the popups from the outside in: how a text is split into named
 * entries, how lists of commands run, what is stored for the next launch, and how commands act on
 * popups. The parser is tested alone, the rest through the rig of the fixture. Many expected
 * results are oddities that existing scripts may lean on, so a tidier grammar would fail here.
 */
#include "privacy/popup_fixture.h"

namespace saporia {
namespace {

std::string listed(const std::vector<ScriptEntry>& entries) {
  std::string list;
  for (const ScriptEntry& entry : entries) list.append(entry.name).append("=").append(entry.body).append("|");
  return list;
}

TEST(ScriptParser, FindsNamesAndBodies) {
  // Commas are not needed between entries. A space before the colon loses the name, a line break
  // stays part of it, and an entry whose quote is never closed is dropped.
  EXPECT_EQ(listed(quotedEntries("a:'1; [x]',b:  '2'\tc:d:'3', e :'4',\nf:'5', g:'open")),
            "a=1; [x]|b=2|c=3|=4|\nf=5|");
  // Braces are counted even inside quotes, so the quoted one closes b and the next one closes a.
  EXPECT_EQ(listed(parseObj("} a:{ b:{'}' }, c:{} d:{")), "a= b:{'}' |c=|");
  // The first popup_group splits the script, even where it stands inside a quoted text.
  EXPECT_EQ(sectionsOf("a:'my popup_group', popup_group:{}").parameters, "a:'my ");
}

TEST_F(PopupTest, CommandsKeepTheOdditiesOfTheGrammar) {
  // A command counts once its semicolon is there, so "int_a=1; int_a=2" leaves 1. Whole numbers
  // wrap at 32 bits: 4294967297 is 2 to the 32nd plus 1 and gives 1. A comparison of order with an
  // unset value is false both ways, so neither int_z<1 nor int_z>=0 runs its list.
  const std::pair<const char*, const char*> kResults[] = {
      {"int_a=1; int_a=2;", "2"},
      {"int_a=1; int_a=2", "1"},
      {"int_a=1", "null"},
      {"; nonsense; int_a = 3 4;", "3"},
      {"int_a=1; [int_a=2; int_a=3;];", "2"},
      {"gift (1==2) [int_a=1;];", "null"},
      {"int_b=0;[int_a=1; int_a=2;];", "2"},
      {"if (1==1.0) [if (null==int_z) [int_a=1; int_a=5;];];", "5"},
      {"if (int_z<1) [int_a=1;]; if (int_z>=0) [int_a=2;]; if (1) [int_a=3;];", "null"},
      {"if (10>9) [int_a=1;]; if (2<=2) [int_a=2;]; if (2<2) [int_a=3;]; if (true!=str_true) [int_a=4;];", "2"},
      {"int_a=1; int_a=-1;", "null"},
      {"int_a=2.9;", "2"},
      {"int_a=4294967297;", "1"},
      {"int_a=0x10;", "16"},
      {"int_a=str_text;", "0"},
      {"str_n=str_7; int_a=str_n;", "0"},
      {"str_n=str_7; any.int_a=any.str_n;", "7"},
      {"bol_b=str_false; int_a=bol_b;", "1"},
      {"a=1; int_a=a;", "null"},
  };
  for (const auto& [list, result] : kResults) {
    // Values outlast a list, so the result of the case before must be cleared or it could pass for
    // this one.
    rig.values.setVal("int_a", {});
    run(list);
    EXPECT_EQ(textOf(rig.values.getVal("int_a")), result) << list;
  }
}

TEST_F(PopupTest, ValuesAreStoredOnlyOnceSavedAndComeBackAsTheyWere) {
  // Opens new stores on the same files, which shows what the next launch would find.
  const auto nextRun = [this] {
    rig.values.flush();
    ObjectStores stores(rig.files, rig.log);
    return encodedQuery(GlobalValues(stores).report());
  };
  run("num_a=100000.5; num_b=1x; bol_c=true; str_d=str_a&b; int_e=null; int_from_menu=1;");
  EXPECT_EQ(nextRun(), "");
  // Saving takes in the values set before it and goes on for those set after it, such as int_f.
  // int_from_menu is held but not stored.
  run("save=1; int_f=2;");
  EXPECT_EQ(nextRun(), "bol_c=true&int_e=null&int_f=2&num_a=100000.5&num_b=NaN&str_d=a%26b");
}

TEST_F(PopupTest, CommandsAfterAGotoActOnTheNewPopup) {
  parse(
      "popup_group:{ a:{ btn_x:{ onPress:'goto=nowhere; int_stayed=btn_x.clicked; goto=b; btn_x.x=40;' } },"
      " b:{ btn_x:{ visible:'false', onPress:'goto=privacy;', onEf:'if (btn_x.clicked==true) [goto=game;];' } } }");
  // The goto to an unknown popup changes nothing, so the list goes on and records the click in
  // popup a. After goto=b the same name btn_x means the button of b, which is the one moved to 40.
  tap("btn_x");
  EXPECT_EQ(valueOf("int_stayed"), "1");
  EXPECT_EQ(node("btn_x").x, 40);
  // The text 'false' does not hide the button, so it can still be pressed.
  tap("btn_x");
  EXPECT_EQ(rig.pagesShown, 1);
  tick(2);
  EXPECT_EQ(rig.wentToGame, 1);
  EXPECT_EQ(valueOf("int_callback"), "1");
  EXPECT_FALSE(rig.popups.popupsUp());
}

TEST_F(PopupTest, AnUnlistedPathIsSkippedAndAFaultStopsItsList) {
  // A bad number is tamed rather than refused: NaN becomes 0 and 1e99 becomes 10000. vec_a has no
  // shape, so its onStart stops at the width, but its y is still set.
  show(
      "odd_one:{ x:'1' }, txt_a:{ parent.x:'5', x:'NaN', y:'1e99' }, vec_a:{ onStart:'int_a=vec_a.width; int_b=1;', "
      "y:'3' }");
  // The first two paths are skipped and the list goes on to read the width of 100. Setting the
  // text of tf is a fault, so int_d is never reached.
  run("this.parent.visible=false; txt_a.stage.x=1; int_c=txt_a.tf.width; txt_a.tf.text=1; int_d=1;");
  EXPECT_TRUE(rig.popups.visible);
  EXPECT_EQ(node("txt_a").position(), (Point{0, 10000}));
  EXPECT_EQ(node("vec_a").y, 3);
  EXPECT_EQ(valueOf("int_b") + valueOf("int_c") + valueOf("int_d"), "null100null");
}

TEST_F(PopupTest, APopupKeepsItsProportionsOnAWideScreen) {
  // The screen is twice as wide for its height as the stage. The popup then gets a factor of 1.19,
  // which also applies to what the script sets: 2 becomes 2.38 and 10 becomes 11.9.
  rig.system.screenAspect = 2 * kStageBox.width / kStageBox.height;
  parse("curPopUp.scaleY:'2', curPopUp.x:'10'");
  const Node& popup = rig.popups.child("curPopUp");
  EXPECT_DOUBLE_EQ(popup.scaleY, 2.38);
  EXPECT_DOUBLE_EQ(popup.scaleX, 1.19);
  EXPECT_DOUBLE_EQ(popup.x, 11.9);
}

}  // namespace
}  // namespace saporia
