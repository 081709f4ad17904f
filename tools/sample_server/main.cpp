/*
 * Starts a sample server, adds the privacy and promotion routes, and then sleeps in pause while
 * the server's own threads answer. If the port can't be bound, the constructor throws and the
 * program ends with 1.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "sample_server/sample_site.h"

int main(int argc, char** argv) {
  using saporia::SampleServer;

  CLI::App app("Plays Saporia's online services on this machine until it is interrupted, and prints each request.");
  int port = 8080;
  app.add_option("--port", port, "The port; 0 takes any free one")->check(CLI::Range(0, 65535))->capture_default_str();
  CLI11_PARSE(app, argc, argv);

  try {
    SampleServer server(port, [](const SampleServer::Request& request) {
      // The flush in std::endl shows a request at once, even through a pipe.
      std::cout << request.method << ' ' << request.target << ' ' << request.body << std::endl;
    });
    saporia::addPrivacyRoutes(server);
    saporia::addPromotionRoutes(server);
    std::cout << "serving " << server.address() << std::endl;
    pause();
  } catch (const std::exception& error) {
    std::cerr << "sample_server: " << error.what() << '\n';
    return 1;
  }
}
