// A web server on the loopback interface that plays the game's online services, for trying them out and for tests.
// It answers from a table of paths, and notes every request.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace saporia {

class SampleServer {
 public:
  struct Request {
    std::string method;
    std::string target;  // the path and the query, as they were sent
    std::string body;
  };
  struct Answer {
    std::string body;
    std::string type = "text/plain; charset=utf-8";
    int status = 200;
    std::string location;  // of a redirect
    bool silent = false;   // says nothing for as long as the server runs
    bool endless = false;  // sends the body, and then a blank now and then, for as long as the server runs
  };
  // Both run on the server's threads.
  using Route = std::function<Answer(const Request&)>;
  using Observer = std::function<void(const Request&)>;

  // Serves from now on; port 0 is any free one. Throws if the port is taken.
  explicit SampleServer(int port = 0, Observer observer = {});
  ~SampleServer();

  // Such as "http://127.0.0.1:8080".
  std::string address() const;

  // Answers GET and POST for `path`, in place of any earlier route. A path that ends in "/" serves all below it.
  void route(const std::string& path, Route route);
  void serve(const std::string& path, Answer answer);

  // Those so far whose target starts with `prefix`.
  std::vector<Request> requests(const std::string& prefix = "") const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace saporia
