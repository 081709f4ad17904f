#include "privacy/popup_fixture.h"

namespace saporia {
namespace {

TEST_F(PopupTest, PicturesAndButtonsTakeTheirProperties) {
  show(
      "pic_a:{ width:'50', height:'0', defPic:'BmpBgDark', color:'#FF8000' }, pic_b:{ defPic:'tomato' },"
      " btn_a:{ bg.defPic:'BmpFlagUp', bg.frameS:'2', textColor:'0x102030' }");
  EXPECT_EQ(node("pic_a").localBounds(), (Rect{0, 0, 50, 100}));
  EXPECT_EQ(node("pic_a").effects.multiply, Colour{0xFF8000});
  EXPECT_TRUE(node("pic_b").drawing().empty());
  EXPECT_EQ(valueOf("btn_a.bg.width"), "64");
  EXPECT_EQ(node<TextField>("btn_a.txt.tf").text(), "Accept");
  EXPECT_EQ(node<TextField>("btn_a.txt.tf").style().colour, Colour{0x102030});
}

TEST_F(PopupTest, OnlyTheLinkOfATextRunsItsList) {
  show("txt_a:{ width:'400', textSize:'20', text:'a<b <a onPress=[int_a=1;]>link</a>.' }");
  EXPECT_EQ(valueOf("txt_a.tf.text"), "a<b link.");
  EXPECT_TRUE(node<TextField>("txt_a.tf").text().starts_with("a&lt;b <span"));
  EXPECT_EQ(valueOf("txt_a.btn.x") + " " + valueOf("txt_a.btn.width"), "40 40");
  tap("txt_a");
  EXPECT_EQ(valueOf("int_a"), "null");
  tap("txt_a.btn");
  EXPECT_EQ(valueOf("int_a"), "1");
}

TEST_F(PopupTest, AFontIsChosenByItsKindAndOutlivesAResize) {
  show("txt_a:{ font:'Times New Roman', text:'a<b', width:'300' }, txt_b:{ font:'\"><sans-serif', text:'a<b' }");
  EXPECT_EQ(node<TextField>("txt_a.tf").text(), "<span face=\"serif\">a&lt;b</span>");
  EXPECT_EQ(node<TextField>("txt_b.tf").text(), "a<b");
}

TEST_F(PopupTest, AgesAreEnteredAndValidated) {
  show("agebtns9_a:{ x:'-200' }, agebtns20_a:{ x:'200' }");
  struct Press {
    std::string element;
    const char* key;
    const char* shown;
    const char* ageAndValidity;
  };
  const Press kPresses[] = {{"agebtns9_a", "bb", "", "0 0"},      {"agebtns9_a", "b0", "0", "0 0"},
                            {"agebtns9_a", "b7", "07", "7 1"},    {"agebtns9_a", "b1", "07", "7 1"},
                            {"agebtns9_a", "bb", "0", "0 0"},     {"agebtns20_a", "b12", "7", "7 1"},
                            {"agebtns20_a", "b1", "18+", "18 1"}, {"agebtns20_a", "bb", "", "0 0"}};
  for (const auto& [element, key, shown, ageAndValidity] : kPresses) {
    tap(element + "." + key);
    const TextField& display = node<TextField>(element + ".txt_age");
    EXPECT_EQ(display.text(), shown);
    EXPECT_EQ(display.style().colour == Colour{0xFF0000}, display.text() == "0");
    EXPECT_EQ(valueOf(element + ".userAge") + " " + valueOf(element + ".correctValue"), ageAndValidity);
  }
}

TEST_F(PopupTest, TheYearWheelTurnsByArrowsAndDragsUpToThisYear) {
  show("scroll_a:{ ageAdult:'2' }");
  const TextField& years = node<TextField>("scroll_a.txt");
  EXPECT_EQ(years.text(), "2028\n---\n2029\n");
  EXPECT_EQ(valueOf("scroll_a.yearMoved"), "false");

  rig.stage.press(node("scroll_a.btnUp").bounds().centre());
  tick(7);
  EXPECT_EQ(years.text(), "2027\n2028\n2029\n");
  tick(1);
  rig.stage.release();
  tick(20);
  EXPECT_EQ(valueOf("scroll_a.userAge") + valueOf("scroll_a.yearMoved"), "3true");

  rig.stage.press(kStageBox.centre());
  for (int step = 1; step <= 5; ++step) {
    rig.stage.move(kStageBox.centre() + Point{0, 30.0 * step});
    tick(1);
  }
  EXPECT_EQ(years.text(), "2029\n2030\n\n");
}

TEST_F(PopupTest, TheParentsTaskCountsWrongAnswers) {
  show("prtask_a:{ version:'2', errorMax:'3' }");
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
  EXPECT_EQ(valueOf("prtask_a.state"), "-1");
  EXPECT_EQ(answer(false), "2");
  EXPECT_TRUE(node("prtask_a.txt_wrong").visible);
  EXPECT_EQ(answer(false), "2");
  EXPECT_EQ(answer(false), "3");
  EXPECT_EQ(answer(true), "1");
}

}  // namespace
}  // namespace saporia
