/*
 * Tests the full-screen house advert, from the layout worked out of the server's JSON to the
 * pictures loaded for it and the events sent as it opens and closes. The first two tests call
 * plain functions, while the others run the game against a local server. There the answer is set
 * before connecting and pictures arrive over further exchanges, so what is shown depends on how
 * many of these have passed.
 */
#include <thread>

#include "crosspromo/promo_fixture.h"

namespace saporia {
namespace {

class InterstitialTest : public PromoTest {
 protected:
  static constexpr const char* kCreative = "houseInterstitial.panel.creative";
  static constexpr const char* kClose = "houseInterstitial.panel.close_btn";

  // Returns a reference into the answer, so a test can change the template in place before it
  // hands the answer to the server.
  static Json& templateOf(Json& answer) { return answer["interstitials"]["frame_template"]; }
  // Throws if nothing is drawn or if the first mark is no image, so a test that may meet the
  // built-in sprite has to check for that first.
  const Bitmap& bitmapOf(const std::string& path) { return *std::get<Image>(node(path).drawing().at(0).what).bitmap; }
};

TEST(InterstitialLayout, FollowsTheTemplateAndTheScreensShape) {
  // Both results are the shape times 75: 1.6 gives 120, and 16 / 9 gives 133.3, of which the
  // fraction is dropped.
  EXPECT_EQ(calcRatio(16.0 / 9), 133);
  EXPECT_EQ(calcRatio(16.0 / 10), 120);
  const Json data = Json::parse(R"({
    "games": [{"creative_set": [{"ratio": 110, "creative_url": "a"}, {"ratio": "130", "creative_url": "b"}]}],
    "frame_template": {"fill_width": 50, "fill_height": 25, "x_align": "right", "y_align": "center", "x_offset": -40,
      "btn_close_x": 100, "btn_close_y": 50, "pic_frame": ["f_100.png", "f_133.png", "f_x.png"], "pic_btn_close": "default",
      "additional_elements": [{"type": "video"}, {"type": "txt", "text": "a<b", "italic": true, "xi": 10, "x": 5,
        "filtersArr": [{"type": "blur"}, {"type": "glow", "blurX": 9000, "color": null}]}]}})");
  const auto layout = InterstitialLayout::of(data, 120).value();
  // Half of 1280 is 640 and a quarter of 960 is 240. Aligned right with an offset of -40, x is
  // 1280 - 640 - 40 = 600, and centred, y is (960 - 240) / 2 = 360.
  EXPECT_EQ(layout.frame, (Rect{600, 360, 640, 240}));
  // The button's place is a percentage of the frame: 600 + 640 at 100, and 360 + 120 at 50.
  EXPECT_EQ(layout.closeCentre, (Point{1240, 480}));
  // A ratio of 120 lies midway between 110 and 130, and the second creative is taken, although its
  // ratio is given as text. Of the frames, 133 is nearer than 100, and the name without a number
  // is passed over.
  EXPECT_EQ(layout.creativePicture + " " + layout.framePicture + " " + layout.closePicture,
            "b f_133.png close_default_150");
  EXPECT_EQ(InterstitialLayout::of(data, 133)->closePicture, "close_default_177");

  // The video is left out, as is the blur among the filters.
  ASSERT_EQ(layout.extras.size(), 1);
  // `xi` is a percentage of the frame's width and `x` is added to it: 600 + 64 + 5 = 669.
  EXPECT_EQ(layout.extras[0].position, (Point{669, 360}));
  EXPECT_EQ(layout.extras[0].text->text, "<i>a&lt;b</i>");
  // The blur of 9000 is cut to 64, and a colour of null gives the default red, as the missing
  // values give theirs.
  EXPECT_EQ(layout.extras[0].halos,
            (std::vector<Halo>{{.colour = {0xFF0000}, .blurX = 64, .blurY = 6, .strength = 2}}));
}

TEST(PicLoader, AnAddressBecomesOneFileName) {
  // Slashes and dots are replaced as well, so the address can neither name a subdirectory nor step
  // up with "..".
  EXPECT_EQ(convertUrl2File("http://a.example/../b\\c\n.png"), "http@##a$example#$$#b_c_$png");
  // An address too long for a file name gives an empty name instead of a shortened one, which two
  // addresses might share.
  EXPECT_EQ(convertUrl2File("http://" + std::string(300, 'a')), "");
}

TEST_F(InterstitialTest, HidesTheGameUntilItHasSlidAwayAndTheNextShowsTheNextGame) {
  connect();
  Node& hiddenBefore = stage().root().make("hiddenBefore");
  hiddenBefore.visible = false;
  showInterstitial();
  // A second request while the advert is up must do nothing: a single display is reported below.
  showInterstitial();
  EXPECT_FALSE(run->game.visible);
  tap(kClose);
  tick(10);
  // Ten ticks after the tap the panel is still sliding, so the dismissal is not reported yet.
  EXPECT_EQ(events, Names{"interstitialDisplayed"});
  tick(30);
  EXPECT_EQ(events, (Names{"interstitialDisplayed", "interstitialDismissed"}));
  EXPECT_TRUE(run->game.visible);
  // Bringing the game back must not reveal a node that was hidden before the advert came.
  EXPECT_FALSE(hiddenBefore.visible);

  showInterstitial();
  tap(kCreative);
  EXPECT_EQ(device().links().opened, Names{server.address() + "/store/102"});
}

TEST_F(InterstitialTest, CorruptDataLeaveTheCachedOnesWhoseFrameStaysSeeThrough) {
  Json answer = authentication();
  templateOf(answer)["pic_frame"] = {picture("backdrop-wide.png")};
  answerWith(answer);
  connect();
  for (const char* path : {"/interstitials/frame_template", "/interstitials/games/0/creative_set", "/interstitials"}) {
    Json corrupt = answer;
    corrupt[Json::json_pointer(path)] = nullptr;
    answerWith(corrupt);
    // Setting a null at each path damages a different depth of the answer, and each time the data
    // of the first connection must remain in use.
    connect();
    showInterstitial();
    // A first pixel of 0 is fully transparent, so the frame kept its see-through parts on its way
    // through the cache.
    EXPECT_EQ(bitmapOf("houseInterstitial.panel.frame").pixels.front(), 0) << path;
  }
  // One request for all the connections shows that the later ones took the frame from the cache.
  EXPECT_EQ(server.requests("/images/uploads/backdrop-wide.png").size(), 1);
}

TEST_F(InterstitialTest, TheBuiltInCloseButtonServesUntilTheCustomOneComes) {
  Json answer = authentication();
  templateOf(answer)["pic_btn_close"] = {server.address() + "/close_133.png"};
  answerWith(answer);
  connect();
  showInterstitial();
  EXPECT_TRUE(std::holds_alternative<Sprite>(node(kClose).drawing().at(0).what));
  // The picture is served only now, so the attempts before this failed and the loader has to try
  // again by itself.
  server.serve("/close_133.png", {sampleFile("images/melon-splash.png")});
  exchange(30);
  EXPECT_EQ(bitmapOf(kClose).width, 192);
}

TEST_F(InterstitialTest, DecodedInTheBackgroundADamagedPictureIsStillRefusedAndAGoodOneStillComes) {
  device().pictures().decodeInBackground();
  Json answer = authentication();
  const std::string close = server.address() + "/close_133.png";
  templateOf(answer)["pic_btn_close"] = {close};
  const std::string good = sampleFile("images/melon-splash.png");
  // Half of the file keeps a good beginning, so the damage shows only in decoding.
  server.serve("/close_133.png", {good.substr(0, good.size() / 2)});
  answerWith(answer);
  connect();
  showInterstitial();
  const auto shown = [this] { return std::holds_alternative<Image>(node(kClose).drawing().at(0).what); };
  // Lets the thread catch up as a real tick would.
  const auto exchangeUntil = [this](const auto& done) {
    // The number of rounds is bounded so that a picture that does not come fails the test instead
    // of hanging it.
    for (int round = 0; round < 2000 && !done(); ++round) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      exchange();
    }
  };
  exchangeUntil([this, &close] { return logged.find("Error: no picture at " + close) != std::string::npos; });
  EXPECT_THAT(logged, testing::HasSubstr("Error: no picture at " + close));
  EXPECT_FALSE(shown());

  server.serve("/close_133.png", {good});
  exchangeUntil(shown);
  // Stops here if the sprite is still drawn, since `bitmapOf` would throw on it.
  ASSERT_TRUE(shown());
  EXPECT_EQ(bitmapOf(kClose).width, 192);
  EXPECT_GE(server.requests("/close_133.png").size(), 2);
}

TEST_F(InterstitialTest, AnAbsurdPictureIsGivenUpAfterFiveAttemptsAndTheOldGamesIsNotShownForIt) {
  connect();
  Json answer = authentication();
  answer["interstitials"]["games"][0]["creative_set"][0]["creative_url"] = server.address() + "/huge";
  // A valid picture but 4000 pixels wide, so it is refused for its size and not for damage.
  server.serve("/huge", {device().platform().pictures.encodePng({4000, 1, std::vector<std::uint32_t>(4000)})});
  answerWith(answer);
  tick(180);
  showInterstitial();
  promo().hndNewWork();
  exchange(1000);
  // A thousand exchanges leave ample room for a sixth attempt, so the count shows that the loader
  // has stopped.
  EXPECT_EQ(server.requests("/huge").size(), 5);
  EXPECT_TRUE(node(kCreative).drawing().empty());
}

}  // namespace
}  // namespace saporia
