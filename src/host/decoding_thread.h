// Decodes picture files, and encodes bitmaps as PNG files, on a thread of its own, one after another in the order
// given, so that a large downloaded picture holds up no frame. The thread starts with the first job and ends with the
// object.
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
  // The same for an encoding.
  std::unique_ptr<Encoding> startPng(std::shared_ptr<const Bitmap> bitmap);

 private:
  struct Job;
  class Pending;
  class PendingPng;

  void queue(std::shared_ptr<Job> job);

  void work(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any queued_;
  std::deque<std::shared_ptr<Job>> jobs_;
  std::jthread thread_;
};

}  // namespace saporia
