/*
 * Passes picture work to one worker thread through a queue, and the outcome back through a job
 * that both sides share. The owner polls the handle it was given until the job is finished, then
 * takes the result or meets the exception that the work threw. `mutex_` guards the queue and each
 * job's own mutex its outcome; neither is held during the decoding or encoding itself, so the
 * owner's calls stay short.
 */
#include "host/decoding_thread.h"

#include "render/codec.h"

namespace saporia {

// A decoding turns `bytes` into `bitmap`; an encoding, `toEncode` into `bytes`.
struct DecodingThread::Job {
  std::string bytes;
  std::shared_ptr<const Bitmap> toEncode;
  std::mutex mutex;
  bool finished = false;
  std::optional<Bitmap> bitmap;
  std::exception_ptr fault;  // met again on the owner's thread

  bool isFinished() {
    const std::scoped_lock lock(mutex);
    return finished;
  }
  // Hands over what the thread made, or meets its fault again.
  template <typename Result>
  Result take(Result Job::*made) {
    const std::scoped_lock lock(mutex);
    if (fault) std::rethrow_exception(fault);
    // Moved out, so a result can be taken once.
    return std::move(this->*made);
  }
};

class DecodingThread::Pending : public Decoding {
 public:
  explicit Pending(std::shared_ptr<Job> job) : job_(std::move(job)) {}

  bool poll() override { return job_->isFinished(); }
  std::optional<Bitmap> takeBitmap() override { return job_->take(&Job::bitmap); }

 private:
  std::shared_ptr<Job> job_;  // shared with the thread until it is finished
};

class DecodingThread::PendingPng : public Encoding {
 public:
  explicit PendingPng(std::shared_ptr<Job> job) : job_(std::move(job)) {}

  bool poll() override { return job_->isFinished(); }
  std::string takeBytes() override { return job_->take(&Job::bytes); }

 private:
  std::shared_ptr<Job> job_;
};

std::unique_ptr<Decoding> DecodingThread::start(std::string bytes) {
  auto job = std::make_shared<Job>();
  job->bytes = std::move(bytes);
  // The queue gets a share of its own and the handle keeps the other. From the count of shares the
  // worker later sees whether the handle still exists.
  queue(job);
  return std::make_unique<Pending>(std::move(job));
}

std::unique_ptr<Encoding> DecodingThread::startPng(std::shared_ptr<const Bitmap> bitmap) {
  auto job = std::make_shared<Job>();
  job->toEncode = std::move(bitmap);
  queue(job);
  return std::make_unique<PendingPng>(std::move(job));
}

void DecodingThread::queue(std::shared_ptr<Job> job) {
  {
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
    // Under the lock, so that two callers cannot both start a thread. `thread_` is the last member
    // and so the first destroyed: it is stopped and joined while the queue and its mutex still
    // exist.
    if (!thread_.joinable()) thread_ = std::jthread([this](const std::stop_token& stop) { work(stop); });
  }
  queued_.notify_one();
}

void DecodingThread::work(const std::stop_token& stop) {
  while (true) {
    std::shared_ptr<Job> job;
    {
      std::unique_lock lock(mutex_);
      // After a stop request this no longer blocks, but still yields true while jobs are queued;
      // the thread returns once the queue is empty.
      if (!queued_.wait(lock, stop, [this] { return !jobs_.empty(); })) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // A count of 1 is the worker's own share: the handle is gone and nobody can take the result.
    // If it goes just after this check, the work is merely wasted.
    if (job.use_count() == 1) continue;  // given up already
    // The outcome is gathered in locals, so the job's lock is needed only for the handover and a
    // poll never waits for a decoding.
    std::optional<Bitmap> bitmap;
    std::string bytes;
    std::exception_ptr fault;
    try {
      if (job->toEncode) {
        bytes = encodePng(*job->toEncode);
      } else {
        bitmap = decodePicture(job->bytes);
      }
    } catch (...) {
      // An exception that left the thread's function would end the program.
      fault = std::current_exception();
    }
    const std::scoped_lock lock(job->mutex);
    job->bitmap = std::move(bitmap);
    // The PNG of an encoding. For a decoding this is empty and so lets go of the picture file's
    // bytes.
    job->bytes = std::move(bytes);
    job->toEncode.reset();
    job->fault = fault;
    job->finished = true;
  }
}

}  // namespace saporia
