/*
 * Runs an httplib server on the loopback interface and answers from a table of routes. A request
 * is noted and its route copied under the mutex, but the route runs outside it, so a slow answer
 * doesn't hold up the others. The constructor returns once the server is running or listening has
 * ended. Silent and endless answers wait on stopped, which the destructor sets before it stops the
 * server.
 */
#include "sample_server/sample_server.h"

#include <httplib.h>

#include <future>

namespace saporia {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr auto kTrickle = std::chrono::milliseconds(20);

}  // namespace

struct SampleServer::State {
  httplib::Server server;
  int port = 0;
  Observer observer;
  std::future<bool> listening;
  std::promise<void> stopping;
  // One promise wakes any number of waiting handlers through this. It has to be declared after
  // stopping, from which it is made.
  std::shared_future<void> stopped = stopping.get_future();

  std::mutex mutex;  // guards the two below
  std::map<std::string, Route> routes;
  std::vector<Request> requests;

  // Notes the request, and finds the longest route that serves its path.
  Route admit(const Request& request, const std::string& path) {
    const std::lock_guard lock(mutex);
    requests.push_back(request);
    // The observer runs under the lock, so its calls come one at a time. It must not call route,
    // serve or requests, which would wait for the same mutex.
    if (observer) observer(request);
    Route found = [](const Request&) { return Answer{.body = "Not found", .status = 404}; };
    for (const auto& [served, route] : routes) {
      // The map is sorted, so a longer match comes after a shorter one and replaces it: for
      // /store/7 the route / is found first and then /store/, which stays.
      if (served == path || (served.ends_with('/') && path.starts_with(served))) found = route;
    }
    return found;
  }

  void handle(const httplib::Request& received, httplib::Response& response) {
    const Request request{received.method, received.target, received.body};
    const Answer answer = admit(request, received.path)(request);
    // Each thread waits on its own copy, as a shared_future requires when several use it at once.
    if (answer.silent) std::shared_future(stopped).wait();
    response.status = answer.status;
    if (answer.endless) {
      response.set_chunked_content_provider(
          answer.type, [this, body = answer.body](std::size_t, httplib::DataSink& sink) {
            // Ends when the client hangs up or the server stops.
            bool open = sink.write(body.data(), body.size());
            // The wait is also the pause between blanks: it times out every 20 ms until the server
            // stops. A failed write shows that the client has gone.
            while (open && std::shared_future(stopped).wait_for(kTrickle) == std::future_status::timeout) {
              open = sink.write(" ", 1);
            }
            return false;
          });
    } else {
      response.set_content(answer.body, answer.type);
    }
    if (!answer.location.empty()) response.set_header("Location", answer.location);
  }
};

SampleServer::SampleServer(int port, Observer observer) : state_(std::make_unique<State>()) {
  State& state = *state_;
  state.observer = std::move(observer);
  const auto handle = [&state](const httplib::Request& request, httplib::Response& response) {
    state.handle(request, response);
  };
  // An idle connection would hold up the server's end.
  state.server.Get(".*", handle).Post(".*", handle).set_keep_alive_max_count(1).set_keep_alive_timeout(1);
  // The library's default, SO_REUSEPORT, would let two servers share a port.
  state.server.set_socket_options([](socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });

  // For port 0 the library binds at once and returns the port, or a negative number on failure. A
  // given port is bound in the condition below.
  state.port = port == 0 ? state.server.bind_to_any_port(kLoopback) : port;
  if (state.port < 0 || (port != 0 && !state.server.bind_to_port(kLoopback, port))) {
    throw std::runtime_error("cannot listen on port " + std::to_string(port));
  }
  // The loop below watches this future too, or it would wait for ever if listening ended before
  // the server was seen running.
  state.listening = std::async(std::launch::async, [&state] { return state.server.listen_after_bind(); });
  // A server that is not yet running cannot be stopped.
  while (!state.server.is_running() &&
         state.listening.wait_for(std::chrono::milliseconds(1)) == std::future_status::timeout) {
  }
}

SampleServer::~SampleServer() {
  // This has to come first: a handler that still waits on stopped would keep the listening thread
  // from ending.
  state_->stopping.set_value();
  state_->server.stop();
  state_->listening.wait();
}

std::string SampleServer::address() const {
  return std::string("http://") + kLoopback + ":" + std::to_string(state_->port);
}

void SampleServer::route(const std::string& path, Route route) {
  const std::lock_guard lock(state_->mutex);
  // A request that has been admitted goes on with its copy of the earlier route.
  state_->routes[path] = std::move(route);
}

void SampleServer::serve(const std::string& path, Answer answer) {
  route(path, [answer = std::move(answer)](const Request&) { return answer; });
}

// Returns copies, since the server's threads may add to the list as soon as the lock is gone.
std::vector<SampleServer::Request> SampleServer::requests(const std::string& prefix) const {
  const std::lock_guard lock(state_->mutex);
  std::vector<Request> found;
  for (const Request& request : state_->requests) {
    if (request.target.starts_with(prefix)) found.push_back(request);
  }
  return found;
}

}  // namespace saporia
