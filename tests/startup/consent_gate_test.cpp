/*
 * Runs the game's start against a sample server and checks that the consent popup gates it, that
 * the answer is stored and reported, and that no bad answer from the server keeps the player out.
 * The server tells two requests apart by how their targets begin: kScriptRequest fetches the popup
 * script, kCallback sends the values back. Each launch() starts the game anew while the server
 * keeps its list of requests, so the counts add up over the launches of a test.
 */
#include "startup/startup_fixture.h"

namespace saporia {
namespace {

class SampleConsentTest : public StartUpTest {
 protected:
  void solveTheSum() {
    const std::string task = node<TextField>(inPopup("prtask_sum.txt_task")).text();
    // The factors are single digits at positions 0 and 4 of the task: with '3' and '4' there, the
    // key to find is the one that reads "12".
    const std::string product = std::to_string((task[0] - '0') * (task[4] - '0'));
    for (char digit = '0'; digit <= '5'; ++digit) {
      const std::string key = inPopup("prtask_sum.b") + digit;
      if (node<TextField>(key + ".txt").text() == product) return tap(key);
    }
    FAIL() << "no key answers " << task;
  }
};

TEST_F(SampleConsentTest, IsAskedOnceReportedOnceAndCanBeChanged) {
  settings.advertisingId = "id-1";
  launch();
  tick(400);
  // After 400 ticks the game is still on the preloader, so it is the open popup that holds the
  // start and no timeout ends it.
  ASSERT_EQ(whereabouts().screen, "preloader");
  tapInPopup("btn_next");
  tapInPopup("btn_next");  // does nothing without an age
  tapInPopup("txt_other.btn");
  // Digits are entered one after the other: 3 and then 5 make the int_age=35 that the callback
  // carries.
  tapInPopup("agebtns9_age.b3");
  tapInPopup("agebtns9_age.b5");
  tapInPopup("btn_next");
  solveTheSum();
  tapInPopup("pic_iba");
  tapInPopup("btn_save");
  tick();
  ASSERT_TRUE(reachesStartPage());
  EXPECT_TRUE(bootUp().isIBA());
  EXPECT_TRUE(bootUp().rights().selectPersonalisedAdsSupported());

  launch();
  ASSERT_TRUE(reachesStartPage());
  // Still one request after two launches: a stored agreement spares both the second question and
  // the second report.
  ASSERT_EQ(server.requests(kScriptRequest).size(), 1U);
  EXPECT_EQ(server.requests(kScriptRequest)[0].target, "/consent.php?&application_id=org.example.saporia&os=LNX");
  ASSERT_EQ(server.requests(kCallback).size(), 1U);
  EXPECT_TRUE(server.requests(kCallback)[0].target.starts_with("/consent.php?int_age=35&int_agree=1&"));

  tapInCorner("btnCns");
  tap("play_btn");  // lands on the popup
  solveTheSum();
  // The choice saved before is still on, so the same tap now switches it off.
  tapInPopup("pic_iba");
  tapInPopup("btn_save");
  tick();
  EXPECT_EQ(whereabouts().screen, "startpage");
  EXPECT_FALSE(bootUp().isIBA());
  EXPECT_FALSE(bootUp().rights().storageSupported());
}

TEST_F(StartUpTest, AFailedCallbackGoesOutAgainAtTheNextStart) {
  server.route("/consent.php", [](const SampleServer::Request& request) {
    // Only the callback fails. The script itself arrives, so the first start has values to report
    // and the second has a report to repeat.
    return SampleServer::Answer{.body = "onStart:'int_agree=1; goto=game;'",
                                .status = request.target.starts_with(kCallback) ? 500 : 200};
  });
  for (const std::size_t callbacks : {1, 2}) {
    launch();
    exchange();
    EXPECT_EQ(server.requests(kCallback).size(), callbacks);
  }
}

TEST_F(StartUpTest, ARefusedConnectionBringsTheFallback) {
  // The temporary server is gone at the end of this statement, so its address is one where nothing
  // listens.
  settings.privacyHost = SampleServer().address();
  launch();
  // A refusal is known at once, so the gate opens without the 150 ticks that silence takes.
  EXPECT_TRUE(bootUp().isInit());
  ASSERT_TRUE(reachesStartPage());
  EXPECT_EQ(clip("privacyTxtMc_25.btnConfigMc.menu").frame(), 5);  // the privacy button alone, bottom right
  EXPECT_EQ(node(inCorner("btnCns.btnMainConsent")).scaleX, 0);
}

TEST_F(StartUpTest, AFailedRequestIsReportedOnce) {
  server.serve("/consent.php", {.status = 503});
  launch();
  exchange();
  ASSERT_EQ(server.requests(kCallback).size(), 1U);
  EXPECT_EQ(server.requests(kCallback)[0].target,
            "/consent.php?int_age=null&int_agree=null&int_callback=0&int_coppa=0&int_coppa_eu=0&int_iba=0&"
            "int_parental_check=0&str_country=null&str_os=LNX");
}

TEST_F(StartUpTest, SilenceOrAnEmptyAnswerBringsTheFallbackOnThe151stTick) {
  for (const bool silent : {true, false}) {
    server.serve("/consent.php", {.silent = silent});
    start();
    tick();
    // Makes sure that the empty answer has arrived, so that the emptiness is tested and not a late
    // reply. The silent case skips this, as there is no answer to wait for.
    if (!silent) host().device().http().wait(std::chrono::seconds(60));
    tick(150);
    EXPECT_FALSE(bootUp().isInit());
    tick();
    EXPECT_TRUE(bootUp().isInit());
  }
  EXPECT_TRUE(reachesStartPage());
  EXPECT_TRUE(server.requests(kCallback).empty());
}

TEST_F(StartUpTest, NoScriptCanHoldTheGame) {
  // None of these leads properly to the game: there are endless jumps, popups without a way out,
  // deep nesting, and text that is no script. The well-formed last one must stay last, because it
  // alone sets the int_agree that is read after the loop.
  const std::string scripts[] = {
      "<html><body style='margin:0'>Log in to our Wi-Fi {now}</body></html>",
      "popup_group:{ a:{ ctrl_a:{ onStart:'goto=a; goto=a;' }, btn_a:{ onPress:'goto=a;' } } }",
      "popup_group:{ a:{ ctrl_a:{ onEf:'ctrl_a.onStart=ctrl_a.onEf;' } } }",
      "popup_group:{ a:{ ctrl_a:{ onStart:'goto=nowhere;' }, txt_a:{ text:'No way out' } } }",
      "visible:'', popup_group:{ a:{ btn_a:{ onPress:'goto=game;' } } }",
      "parent.visible:'', stage.x:'9', onStart:'this.parent.parent.visible=false;', popup_group:{",
      "onStart:'" + std::string(100000, '[') + "if" + std::string(100000, ']') + ";'",
      std::string(200000, '\''),
      std::string(300000, 'x'),
      "onStart:'int_agree=1;'",
  };
  for (const std::string& script : scripts) {
    SCOPED_TRACE(script.substr(0, 80));
    serveScript(script);
    launch();
    ASSERT_TRUE(reachesStartPage());
    tap("play_btn");
    EXPECT_EQ(whereabouts().screen, "selectpage");
  }
  EXPECT_EQ(value("int_agree"), "1");
}

TEST_F(StartUpTest, AbsurdSizesCanStillBeDrawn) {
  // Every size is a billion, and one text has 4000 letters in a row and 3000 line breaks. The
  // onPress of txt_b gives the popup a way out, without which it would be rejected and nothing
  // absurd would be drawn.
  serveScript(
      "scaleX:'1e9', scaleY:'1e9', curPopUp.scaleY:'1e9', popup_group:{ a:{"
      " pic_a:{ defPic:'BmpBgHoney', width:'1e9', height:'1e9', scale:'1e9', color:'255', rotation:'30' },"
      " vec_a:{ defPic:'VecBgBlue', width:'1e9', height:'1e9', scale:'1e9' },"
      " txt_a:{ textSize:'1e9', scaleX:'1e9', text:'" +
      std::string(4000, 'W') + std::string(3000, '\n') +
      "W' },"
      " txt_b:{ textSize:'1e9', scaleX:'1e9', scaleY:'1e9', text:'WWWW', onPress:'goto=game;' } } }");
  launch();
  ASSERT_TRUE(showing(inPopup("txt_b")));
  host().draw();
}

TEST_F(StartUpTest, AStoredRefusalOutlivesAFailedRequest) {
  serveScript("onStart:'int_agree=0; int_coppa=1; goto=game;'");
  launch();
  exchange();
  server.serve("/consent.php", {.status = 503});
  launch();
  ASSERT_TRUE(reachesStartPage());
  // A stored refusal does not spare the request, as an agreement does; when that request fails,
  // the stored values stand.
  EXPECT_EQ(server.requests(kScriptRequest).size(), 2U);
  EXPECT_EQ(value("int_agree"), "0");
  EXPECT_TRUE(bootUp().isCoppa());
}

}  // namespace
}  // namespace saporia
