// The platform's pictures, by the renderer and its codecs. Downloaded pictures are decoded, and pictures to be stored
// encoded, at once and handed over on the next tick, so that a run can be repeated exactly, unless the host has that
// done in the background.
#pragma once

#include "host/decoding_thread.h"
#include "platform/pictures.h"
#include "render/codec.h"
#include "render/renderer.h"

namespace saporia {

class RenderedPictures : public Pictures {
 public:
  // A host that draws every frame lends its renderer, so that a snapshot finds everything rasterised already.
  void borrow(Renderer& renderer) { borrowed_ = &renderer; }
  // For a host on the real clock: a picture or a file then comes on whichever tick its thread has finished it by.
  void decodeInBackground() {
    if (!thread_) thread_ = std::make_unique<DecodingThread>();
  }

  std::optional<Bitmap> decode(std::string_view bytes) override { return decodePicture(bytes); }
  std::string encodePng(const Bitmap& bitmap) override { return saporia::encodePng(bitmap); }
  std::string encodeJpeg(const Bitmap& bitmap, int quality) override { return saporia::encodeJpeg(bitmap, quality); }
  Bitmap snapshot(const Node& root) override {
    std::optional<Renderer> own;
    Renderer& renderer = borrowed_ ? *borrowed_ : own.emplace();
    renderer.draw(root);
    Bitmap picture = renderer.snapshot();
    renderer.invalidate();  // the host has not seen what this drawing changed
    return picture;
  }

 private:
  class Decoded : public Decoding {
   public:
    explicit Decoded(std::optional<Bitmap> bitmap) : bitmap_(std::move(bitmap)) {}
    bool poll() override { return true; }
    std::optional<Bitmap> takeBitmap() override { return std::move(bitmap_); }

   private:
    std::optional<Bitmap> bitmap_;
  };

  class Encoded : public Encoding {
   public:
    explicit Encoded(std::string bytes) : bytes_(std::move(bytes)) {}
    bool poll() override { return true; }
    std::string takeBytes() override { return std::move(bytes_); }

   private:
    std::string bytes_;
  };

  std::unique_ptr<Decoding> startDecoding(std::string bytes) override {
    if (thread_) return thread_->start(std::move(bytes));
    return std::make_unique<Decoded>(decodePicture(bytes));
  }
  std::unique_ptr<Encoding> startEncodingPng(std::shared_ptr<const Bitmap> bitmap) override {
    if (thread_) return thread_->startPng(std::move(bitmap));
    return std::make_unique<Encoded>(saporia::encodePng(*bitmap));
  }

  Renderer* borrowed_ = nullptr;
  std::unique_ptr<DecodingThread> thread_;  // none while decoding is at once
};

}  // namespace saporia
