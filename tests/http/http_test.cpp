/*
 * Sends requests through CurlHttp to a local sample server and checks that the receiver gets the
 * body or, on failure, nothing. An answer that has come in is held until the stage ticks, and is
 * dropped if the asking scope has been cleared by then.
 */
#include "host/curl_http.h"
#include "platform/url.h"
#include "sample_server/sample_server.h"
#include "support/stage_fixture.h"

namespace saporia {
namespace {

using namespace std::chrono_literals;

class HttpTest : public StageTest {
 protected:
  HttpTest() { server.serve("/ok", {"hello"}); }

  HttpAnswer fetch(const HttpRequest& request) {
    // The outer optional tells whether the receiver was called, the inner one whether the request
    // succeeded.
    std::optional<HttpAnswer> answer;
    http.send(root, request, [&answer](HttpAnswer received) { answer = std::move(received); });
    http.wait(60s);
    EXPECT_FALSE(answer) << "answered without a tick";
    tick();
    return answer.value();
  }

  SampleServer server;
  CurlHttp http;
};

TEST(Url, EncodesAllThatCouldChangeAQuery) {
  EXPECT_EQ(encodedQuery({{"str_keys", "a-Z._~,9"}, {"a&b", "c=d #é\n"}}),
            "str_keys=a-Z._~,9&a%26b=c%3Dd%20%23%C3%A9%0A");
}

TEST_F(HttpTest, GetsPostsAndFollowsRedirects) {
  server.serve("/moved", {.status = 302, .location = "/ok"});
  EXPECT_EQ(fetch({addressOn(server.address() + "/", "moved")}), "hello");
  // The limit equals the length of "hello" and still passes; a limit of 4 fails below.
  EXPECT_EQ(fetch({.url = addressOn(server.address(), "ok"), .form = "a=1", .sizeLimit = 5}), "hello");
  EXPECT_EQ(server.requests().back().method, "POST");
  EXPECT_EQ(server.requests().back().body, "a=1");
}

TEST_F(HttpTest, EverythingElseIsAFailure) {
  server.serve("/to-file", {.status = 302, .location = "file://" __FILE__});
  server.serve("/loop", {.status = 302, .location = "/loop"});
  // Even with a body, a status of 300 counts as a failure.
  server.serve("/choices", {.body = "text", .status = 300});
  for (const char* path : {"/to-file", "/loop", "/choices", "/missing"}) {
    EXPECT_EQ(fetch({server.address() + path}), std::nullopt) << path;
  }
  EXPECT_EQ(fetch({.url = server.address() + "/ok", .sizeLimit = 4}), std::nullopt);
  EXPECT_EQ(fetch({"file://" __FILE__}), std::nullopt);
  EXPECT_EQ(fetch({addressOn("", "ok")}), std::nullopt);
}

TEST_F(HttpTest, AClearedScopeHearsNothing) {
  Scope owner(stage);
  http.send(owner, {server.address() + "/ok"}, [](const HttpAnswer&) { ADD_FAILURE(); });
  http.wait(60s);
  // The answer has arrived but no tick has delivered it yet.
  owner.clear();
  tick(2);
}

}  // namespace
}  // namespace saporia
