#include "platform/pictures.h"

namespace saporia {

void Pictures::decodeLater(const Scope& owner, std::string bytes, std::function<void(std::optional<Bitmap>)> done) {
  await(owner, startDecoding(std::move(bytes)), std::move(done));
}

void Pictures::await(const Scope& owner, std::shared_ptr<Decoding> decoding,
                     std::function<void(std::optional<Bitmap>)> done) {
  owner.after(0, [this, &owner, decoding = std::move(decoding), done = std::move(done)] {
    if (decoding->poll()) {
      done(decoding->takeBitmap());
    } else {
      await(owner, decoding, done);
    }
  });
}

}  // namespace saporia
