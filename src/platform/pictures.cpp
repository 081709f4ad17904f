#include "platform/pictures.h"

namespace saporia {
namespace {

// Looks on each tick whether the work is finished, and then hands its result to `done`.
template <class Work, class Result>
void await(const Scope& owner, std::shared_ptr<Work> work, Result (Work::*take)(), std::function<void(Result)> done) {
  owner.after(0, [&owner, work = std::move(work), take, done = std::move(done)] {
    if (work->poll()) {
      done(((*work).*take)());
    } else {
      await(owner, work, take, done);
    }
  });
}

}  // namespace

void Pictures::decodeLater(const Scope& owner, std::string bytes, std::function<void(std::optional<Bitmap>)> done) {
  await(owner, std::shared_ptr<Decoding>(startDecoding(std::move(bytes))), &Decoding::takeBitmap, std::move(done));
}

void Pictures::encodePngLater(const Scope& owner, std::shared_ptr<const Bitmap> bitmap,
                              std::function<void(std::string)> done) {
  await(owner, std::shared_ptr<Encoding>(startEncodingPng(std::move(bitmap))), &Encoding::takeBytes, std::move(done));
}

}  // namespace saporia
