// Decodes picture files on a thread of its own, one after another in the order given, so that a large downloaded
// picture holds up no frame. The thread starts with the first file and ends with the object.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/pictures.h"

namespace saporia {

class DecodingThread {
 public:
  // The decoding may outlive this object; it is then never finished.
  std::unique_ptr<Decoding> start(std::string bytes);

 private:
  struct Job;
  class Pending;

  void work(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any queued_;
  std::deque<std::shared_ptr<Job>> jobs_;
  std::jthread thread_;
};

}  // namespace saporia
