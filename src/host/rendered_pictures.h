// The platform's pictures, by the renderer and its codecs.
#pragma once

#include "platform/pictures.h"
#include "render/codec.h"
#include "render/renderer.h"

namespace saporia {

class RenderedPictures : public Pictures {
 public:
  // A host that draws every frame lends its renderer, so that a snapshot finds everything rasterised already.
  void borrow(Renderer& renderer) { borrowed_ = &renderer; }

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
  Renderer* borrowed_ = nullptr;
};

}  // namespace saporia
