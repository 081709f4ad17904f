#include "host/decoding_thread.h"

#include "render/codec.h"

namespace saporia {

struct DecodingThread::Job {
  std::string bytes;
  std::mutex mutex;
  bool finished = false;
  std::optional<Bitmap> bitmap;
  std::exception_ptr fault;  // met again on the owner's thread
};

class DecodingThread::Pending : public Decoding {
 public:
  explicit Pending(std::shared_ptr<Job> job) : job_(std::move(job)) {}

  bool poll() override {
    const std::scoped_lock lock(job_->mutex);
    return job_->finished;
  }
  std::optional<Bitmap> takeBitmap() override {
    const std::scoped_lock lock(job_->mutex);
    if (job_->fault) std::rethrow_exception(job_->fault);
    return std::move(job_->bitmap);
  }

 private:
  std::shared_ptr<Job> job_;  // shared with the thread until it is finished
};

std::unique_ptr<Decoding> DecodingThread::start(std::string bytes) {
  auto job = std::make_shared<Job>();
  job->bytes = std::move(bytes);
  {
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(job);
    if (!thread_.joinable()) thread_ = std::jthread([this](const std::stop_token& stop) { work(stop); });
  }
  queued_.notify_one();
  return std::make_unique<Pending>(std::move(job));
}

void DecodingThread::work(const std::stop_token& stop) {
  while (true) {
    std::shared_ptr<Job> job;
    {
      std::unique_lock lock(mutex_);
      if (!queued_.wait(lock, stop, [this] { return !jobs_.empty(); })) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    if (job.use_count() == 1) continue;  // given up already
    std::optional<Bitmap> bitmap;
    std::exception_ptr fault;
    try {
      bitmap = decodePicture(job->bytes);
    } catch (...) {
      fault = std::current_exception();
    }
    const std::scoped_lock lock(job->mutex);
    job->bitmap = std::move(bitmap);
    job->fault = fault;
    job->finished = true;
    job->bytes = {};
  }
}

}  // namespace saporia
