// A program that a test runs beside itself. It is ended, at the latest, with this object or with the test's process.
#pragma once

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <thread>
#include <vector>

#include "host/temporary_directory.h"

namespace saporia {

// Waits until `condition` holds. The limit is only there to end a test that would hang.
inline bool eventually(const std::function<bool()>& condition) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

class ChildProcess {
 public:
  explicit ChildProcess(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    id_ = fork();
    if (id_ < 0) throw std::runtime_error("cannot start " + command.front());
    if (id_ > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int output = creat(outputFile_.c_str(), S_IRUSR | S_IWUSR);
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) dup2(output, stream);
    execvp(arguments.front(), arguments.data());
    _exit(127);
  }
  ~ChildProcess() { terminate(); }

  // What it has written so far, to either stream.
  std::string output() const {
    std::ifstream file(outputFile_);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  // Its exit status once it has ended; -1 if it had to be killed or died of a signal.
  int wait() {
    const auto ended = [this] {
      int status = 0;
      if (!status_ && waitpid(id_, &status, WNOHANG) == id_) status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      return status_.has_value();
    };
    while (!eventually(ended)) kill(id_, SIGKILL);
    return *status_;
  }
  // Asks it to end, and waits.
  int terminate() {
    if (!status_) kill(id_, SIGTERM);
    return wait();
  }
  // Ends it at once, as a crash or the system would, and waits.
  void killNow() {
    if (!status_) kill(id_, SIGKILL);
    wait();
  }

 private:
  TemporaryDirectory directory_;
  std::string outputFile_ = directory_.path() + "/output";
  pid_t id_ = 0;
  std::optional<int> status_;
};

}  // namespace saporia
