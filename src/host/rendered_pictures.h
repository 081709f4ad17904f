// The platform's pictures, by the renderer and its codecs.
#pragma once

#include "platform/pictures.h"
#include "render/codec.h"
#include "render/renderer.h"

namespace saporia {

class RenderedPictures : public Pictures {
 public:
  std::optional<Bitmap> decode(std::string_view bytes) override { return decodePicture(bytes); }
  std::string encodePng(const Bitmap& bitmap) override { return saporia::encodePng(bitmap); }
  std::string encodeJpeg(const Bitmap& bitmap, int quality) override { return saporia::encodeJpeg(bitmap, quality); }
  Bitmap snapshot(const Node& root) override {
    Renderer renderer;
    renderer.draw(root);
    return renderer.snapshot();
  }
};

}  // namespace saporia
