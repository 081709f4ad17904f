/*
 * Shows popups made of single elements, then presses them, ticks the stage or runs commands, and
 * compares the nodes and the script values that result. Two views of an element are used: node()
 * reaches its drawing, text and bounds, while valueOf() asks the interpreter, as a script would.
 * Most tests take several steps on one popup, and each step starts from what the last one left, so
 * their order matters. At the end the fixture demands that no error was logged.
 */
#include "privacy/popup_fixture.h"

namespace saporia {
namespace {

TEST_F(PopupTest, PicturesAndButtonsTakeTheirProperties) {
  show(
      "pic_a:{ width:'50', height:'0', defPic:'BmpBgDark', color:'#FF8000' }, pic_b:{ defPic:'tomato' },"
      " btn_a:{ bg.defPic:'BmpFlagUp', bg.frameS:'2', textColor:'0x102030' }");
  // A height of '0' does not make the picture flat: its width becomes 50 while its height stays
  // 100.
  EXPECT_EQ(node("pic_a").localBounds(), (Rect{0, 0, 50, 100}));
  EXPECT_EQ(node("pic_a").effects.multiply, Colour{0xFF8000});
  // A defPic that gives no picture leaves the element in place with nothing drawn.
  EXPECT_TRUE(node("pic_b").drawing().empty());
  EXPECT_EQ(valueOf("btn_a.bg.width"), "64");
  EXPECT_EQ(node<TextField>("btn_a.txt.tf").text(), "Accept");
  EXPECT_EQ(node<TextField>("btn_a.txt.tf").style().colour, Colour{0x102030});
}

TEST_F(PopupTest, ATintMultipliesByWholePercents) {
  // Colours may be written with #, with 0x or as a decimal number: 16744448 is 0xFF8000. Each
  // channel is rounded to a whole percent, so 0x02 of 255 is 0.78%, becomes 1% and comes back as
  // 2.55, rounded to 0x03. 0x80 survives, as 50% of 255 is 127.5, rounded to 128.
  const std::pair<const char*, std::uint32_t> kCases[] = {
      {"#FF8000", 0xFF8000}, {"0xFF8000", 0xFF8000}, {"16744448", 0xFF8000}, {"#FFFFFF", 0xFFFFFF},
      {"0x000000", 0},       {"#808080", 0x808080},  {"#020202", 0x030303}};
  for (const auto& [colour, multiply] : kCases) {
    SCOPED_TRACE(colour);
    const std::string tint = std::string("color:'") + colour + "'";
    show("pic_a:{ defPic:'BmpBgHoney', " + tint + " }, vec_a:{ defPic:'VecBgBlue', " + tint + " }, btn_a:{ " + tint +
         " }");
    EXPECT_EQ(node("pic_a").effects.multiply, Colour{multiply});
    EXPECT_EQ(node("vec_a").effects.multiply, Colour{multiply});
    // The tint of a button falls on its background, not on the button node itself.
    EXPECT_EQ(node("btn_a.bg").effects.multiply, Colour{multiply});
  }
}

TEST_F(PopupTest, AVectorIsDrawnAnewAtItsSizeAndWithoutAShapeHasNone) {
  show("vec_a:{ width:'300', height:'0', defPic:'VecBgHoney' }, vec_b:{ width:'300', defPic:'VecBgNone' }");
  EXPECT_EQ(valueOf("vec_a.width") + " " + valueOf("vec_a.height"), "300 100");
  // The new height takes the place of the 100 that stood in for '0'. The local bounds follow it,
  // so the shape itself is drawn at 300 by 40 and not stretched by a scale.
  run("vec_a.height=40;");
  EXPECT_EQ(node("vec_a").localBounds(), (Rect{0, 0, 300, 40}));
  EXPECT_TRUE(node("vec_b").drawing().empty());
  // A vector without a shape has no width to read. The fault keeps int_w at 1 and ends the list,
  // so int_after is never set.
  run("int_w=1; int_w=vec_b.width; int_after=1;");
  EXPECT_EQ(valueOf("int_w") + " " + valueOf("int_after"), "1 null");
}

TEST_F(PopupTest, EveryPressMarksAnElementAndRunsItsList) {
  // The test for 1 stands before the test for null, so that one press takes one step. The other
  // way round, the first press would set 1 and go straight on to 2.
  show("btn_a:{ text:'Go', onPress:'if (int_n==1) [int_n=2;]; if (int_n==null) [int_n=1;];' }");
  EXPECT_EQ(valueOf("btn_a.clicked"), "false");
  tap("btn_a");
  EXPECT_EQ(valueOf("btn_a.clicked") + " " + valueOf("int_n"), "true 1");
  tap("btn_a");
  EXPECT_EQ(valueOf("btn_a.clicked") + " " + valueOf("int_n"), "true 2");
}

TEST_F(PopupTest, AButtonPlacesItsTextByItsSize) {
  show("btn_a:{ }, btn_b:{ textSize:'20', text:'Later' }");
  EXPECT_EQ(node<TextField>("btn_a.txt.tf").text(), "Accept");
  EXPECT_EQ(node<TextField>("btn_a.txt.tf").style().size, 36);
  EXPECT_EQ(node<TextField>("btn_a.txt.tf").style().align, TextStyle::Align::Centre);
  // Gives the place and size of a button's text as "x y width height".
  const auto placing = [this](const std::string& button) {
    const std::string text = button + ".txt.";
    return valueOf(text + "x") + " " + valueOf(text + "y") + " " + valueOf(text + "width") + " " +
           valueOf(text + "height");
  };
  EXPECT_EQ(valueOf("btn_a.bg.width") + " " + valueOf("btn_a.bg.height"), "260 84");
  // The text is 234 wide, nine tenths of the background's 260, which leaves 13 on each side. With
  // textSize 20 the text box shrinks from 46 to 30 high and moves down from 19 to 25.
  EXPECT_EQ(placing("btn_a"), "13 19 234 46");
  EXPECT_EQ(placing("btn_b"), "13 25 234 30");
}

TEST_F(PopupTest, ALinkTakesTheKeptFormatWhereItHasNoneOfItsOwn) {
  // The five texts differ in where the link's format comes from. txt_a hands on its size and
  // color, while txt_b has just a textColor, which colours the text but leaves the link at 12px
  // black. In txt_c color wins over textColor. In txt_d the link keeps its own size and underline
  // but takes the colour of textColor over its own. In txt_e, which has an align, the link gets no
  // markup at all.
  show(
      "txt_a:{ textSize:'20', color:'0x336699', text:'a <a>link</a> b' },"
      " txt_b:{ textColor:'0xFFFFFF', text:'a <a>link</a> b' },"
      " txt_c:{ color:'0x112233', textColor:'0xFFFFFF', text:'plain' },"
      " txt_d:{ text:'x <a color=0xFF0000 underline=1 textSize=30>y</a> z', textColor:'0x00FF00' },"
      " txt_e:{ text:'x <a color=0xFF0000 textSize=30>y</a> z', align:'center' }");
  const auto markup = [this](const std::string& element) { return node<TextField>(element + ".tf").text(); };
  EXPECT_EQ(markup("txt_a"), "a <span font=\"Bold 20px\" foreground=\"#336699\">link</span> b");
  // A link without onPress gets no button to press.
  EXPECT_EQ(rig.popups.find("curPopUp.txt_a.btn"), nullptr);
  EXPECT_EQ(markup("txt_b"), "a <span font=\"Bold 12px\" foreground=\"#000000\">link</span> b");
  EXPECT_EQ(node<TextField>("txt_b.tf").style().colour, Colour{0xFFFFFF});
  // Colours are read back as decimal numbers, 0xFFFFFF being 16777215, and setting textColor
  // leaves color unset.
  EXPECT_EQ(valueOf("txt_b.color") + " " + valueOf("txt_b.textColor"), "null 16777215");
  EXPECT_EQ(node<TextField>("txt_c.tf").style().colour, Colour{0x112233});
  EXPECT_EQ(markup("txt_d"), "x <span font=\"Bold 30px\" foreground=\"#00ff00\" underline=\"single\">y</span> z");
  EXPECT_EQ(markup("txt_e"), "x y z");
}

TEST_F(PopupTest, OnlyTheLinkOfATextRunsItsList) {
  // The lone < in the text opens no tag: it is shown as it is, and escaped in the markup.
  show("txt_a:{ width:'400', textSize:'20', text:'a<b <a onPress=[int_a=1;]>link</a>.' }");
  EXPECT_EQ(valueOf("txt_a.tf.text"), "a<b link.");
  EXPECT_TRUE(node<TextField>("txt_a.tf").text().starts_with("a&lt;b <span"));
  // At size 20 a character here is 10 wide. The four before the link put its button at 40, and the
  // four of "link" make it 40 wide.
  EXPECT_EQ(valueOf("txt_a.btn.x") + " " + valueOf("txt_a.btn.width"), "40 40");
  // The middle of the text lies clear of the link, so this press must not run the list.
  tap("txt_a");
  EXPECT_EQ(valueOf("int_a"), "null");
  tap("txt_a.btn");
  EXPECT_EQ(valueOf("int_a"), "1");
}

TEST_F(PopupTest, AFontIsChosenByItsKindAndOutlivesAResize) {
  // The name of a font is not copied into the markup. Times New Roman becomes the face serif, and
  // a name with quotes and brackets in it leaves the plain text unharmed. The width comes after
  // the text in txt_a, so that the resize would show a lost font.
  show("txt_a:{ font:'Times New Roman', text:'a<b', width:'300' }, txt_b:{ font:'\"><sans-serif', text:'a<b' }");
  EXPECT_EQ(node<TextField>("txt_a.tf").text(), "<span face=\"serif\">a&lt;b</span>");
  EXPECT_EQ(node<TextField>("txt_b.tf").text(), "a<b");
}

TEST_F(PopupTest, AgesAreEnteredAndValidated) {
  // The two sets of keys are moved apart so that a press on one does not land on the other.
  show("agebtns9_a:{ x:'-200' }, agebtns20_a:{ x:'200' }");
  struct Press {
    std::string element;
    const char* key;
    const char* shown;
    const char* ageAndValidity;
  };
  // The rows are pressed in order and build on each other. In agebtns9_a digits are appended up to
  // two, so b1 leaves 07 as it is, and bb takes the last one away: 07 becomes 0, which is no valid
  // age. In agebtns20_a a key sets the whole entry at once.
  const Press kPresses[] = {{"agebtns9_a", "bb", "", "0 0"},      {"agebtns9_a", "b0", "0", "0 0"},
                            {"agebtns9_a", "b7", "07", "7 1"},    {"agebtns9_a", "b1", "07", "7 1"},
                            {"agebtns9_a", "bb", "0", "0 0"},     {"agebtns20_a", "b12", "7", "7 1"},
                            {"agebtns20_a", "b1", "18+", "18 1"}, {"agebtns20_a", "bb", "", "0 0"}};
  for (const auto& [element, key, shown, ageAndValidity] : kPresses) {
    tap(element + "." + key);
    const TextField& display = node<TextField>(element + ".txt_age");
    EXPECT_EQ(display.text(), shown);
    // The entry is red exactly while it shows a lone 0.
    EXPECT_EQ(display.style().colour == Colour{0xFF0000}, display.text() == "0");
    EXPECT_EQ(valueOf(element + ".userAge") + " " + valueOf(element + ".correctValue"), ageAndValidity);
  }
  // The age of an adult is kept, and changes neither the entry nor its validity.
  tap("agebtns9_a.b0");
  // The entry was 0 after the rows above, so b0 has just made it 00.
  run("agebtns9_a.ageAdult=21;");
  EXPECT_EQ(node<TextField>("agebtns9_a.txt_age").text(), "00");
  EXPECT_EQ(valueOf("agebtns9_a.correctValue") + " " + valueOf("agebtns9_a.ageAdult"), "0 21");
}

TEST_F(PopupTest, TheYearWheelTurnsByArrowsAndDragsUpToThisYear) {
  show("scroll_a:{ ageAdult:'2' }");
  const TextField& years = node<TextField>("scroll_a.txt");
  // This year is 2030 in the rig: an ageAdult of 2 gives 2028. Until the wheel is moved, dashes
  // stand in its middle line and the year of ageAdult above them.
  EXPECT_EQ(years.text(), "2028\n---\n2029\n");
  EXPECT_EQ(valueOf("scroll_a.yearMoved"), "false");

  rig.stage.press(node("scroll_a.btnUp").bounds().centre());
  // The arrow is held, not tapped. After 7 ticks 2028 has come to the middle, and once the wheel
  // has settled it stands one year further on, at 2027, which is an age of 3.
  tick(7);
  EXPECT_EQ(years.text(), "2027\n2028\n2029\n");
  tick(1);
  rig.stage.release();
  tick(20);
  EXPECT_EQ(valueOf("scroll_a.userAge") + valueOf("scroll_a.yearMoved"), "3true");

  rig.stage.press(kStageBox.centre());
  // The drag goes 150 down in five steps with a tick after each, so that the wheel can follow. It
  // ends with 2030 in the middle and an empty line below, as there is no later year.
  for (int step = 1; step <= 5; ++step) {
    rig.stage.move(kStageBox.centre() + Point{0, 30.0 * step});
    tick(1);
  }
  EXPECT_EQ(years.text(), "2029\n2030\n\n");
  rig.stage.release();

  // A new age of an adult shows the first display again, and the wheel still counts as moved.
  run("scroll_a.ageAdult=10;");
  EXPECT_EQ(years.text(), "2020\n---\n2021\n");
  EXPECT_EQ(valueOf("scroll_a.userAge") + valueOf("scroll_a.yearMoved"), "10true");
  // The first step from the dashes goes to the year after the one above them, so 2021 comes to the
  // middle.
  tap("scroll_a.btnDown");
  EXPECT_EQ(years.text(), "2020\n2021\n2022\n");
}

TEST_F(PopupTest, TheParentsTaskShowsAProductThenAnUnknownAtOnce) {
  show("prtask_a:{ }");
  // The numbers on the six answer keys, b0 to b5.
  const auto labels = [this] {
    std::vector<int> all;
    for (char digit = '0'; digit <= '5'; ++digit) {
      all.push_back(std::stoi(node<TextField>(std::string("prtask_a.b") + digit + ".txt").text()));
    }
    return all;
  };
  const TextField& task = node<TextField>("prtask_a.txt_task");
  const TextField& unknown = node<TextField>("prtask_a.txt_X");
  // stoi stops at the first character that is no digit, so it reads 6 from "6 x 7 = ", and the
  // text after the x gives the 7.
  const int left = std::stoi(task.text());
  const int right = std::stoi(task.text().substr(task.text().find('x') + 1));
  EXPECT_EQ(task.text(), std::to_string(left) + " x " + std::to_string(right) + " = ");
  EXPECT_EQ(valueOf("prtask_a.result"), std::to_string(left * right));
  EXPECT_EQ(std::ranges::count(labels(), left * right) >= 1, true);
  EXPECT_EQ(unknown.text(), "");
  EXPECT_EQ(task.y, unknown.y - 35);

  // A new version makes a new task at once, of the form "50 - X = 20", where the result is the X
  // that is asked for: 50 - 20 = 30.
  run("prtask_a.version=2;");
  const int shown = std::stoi(task.text());
  const int difference = std::stoi(task.text().substr(task.text().rfind('=') + 1));
  EXPECT_EQ(task.text(), std::to_string(shown) + " - X = " + std::to_string(difference));
  EXPECT_EQ(valueOf("prtask_a.result"), std::to_string(shown - difference));
  EXPECT_EQ(unknown.text(), "X=?");
  EXPECT_EQ(task.y, unknown.y - 70);
  // All six labels have two digits in this version, so a short number can't give the wrong ones
  // away.
  for (const int label : labels()) EXPECT_TRUE(label >= 11 && label <= 99) << label;
  EXPECT_EQ(valueOf("prtask_a.state"), "-1");
}

TEST_F(PopupTest, TheParentsTaskCountsWrongAnswers) {
  show("prtask_a:{ version:'2', errorMax:'3' }");
  // Presses the first key whose label is right or wrong as asked, and returns the state after it.
  // The task is read anew each time, so this also works if an answer brings a new one.
  const auto answer = [this](bool rightly) {
    const std::string task = node<TextField>("prtask_a.txt_task").text();
    const int unknown = std::stoi(task) - std::stoi(task.substr(task.find('=') + 1));
    for (char digit = '0'; digit <= '5'; ++digit) {
      const std::string key = std::string("prtask_a.b") + digit;
      if ((std::stoi(node<TextField>(key + ".txt").text()) == unknown) != rightly) continue;
      tap(key);
      break;
    }
    return valueOf("prtask_a.state");
  };
  // The state is -1 before any answer, 2 after a wrong one and 3 when the wrong ones reach
  // errorMax, here at the third. A right answer still gives 1 after that.
  EXPECT_EQ(valueOf("prtask_a.state"), "-1");
  EXPECT_EQ(answer(false), "2");
  EXPECT_TRUE(node("prtask_a.txt_wrong").visible);
  EXPECT_EQ(answer(false), "2");
  EXPECT_EQ(answer(false), "3");
  EXPECT_EQ(answer(true), "1");
}

}  // namespace
}  // namespace saporia
