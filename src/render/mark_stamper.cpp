/*
 * Places a mark by splitting its matrix into a whole-pixel origin and a linear rest. Shapes are
 * painted directly under that rest, while sprites, texts and images first get a master and are
 * then resampled from it. Every raster is looked up by a fingerprint of all that shapes its
 * pixels, so a mark that only moves can use the same one again. While missing rasters are being
 * ordered, an absent one travels on as a null raster and ends as an empty stamp, so the caller has
 * to stamp again once the orders are finished.
 */
#include "render/mark_stamper.h"

#include "render/shape_painter.h"
#include "render/sprite_raster.h"

namespace saporia {
namespace {

// The lengths to which the matrix takes a unit step along x and along y, whatever its angle.
Point stretchOf(const Matrix& m) { return {std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d)}; }

Matrix shrinking(Point scale) { return Matrix::placing({}, 0, 1 / scale.x, 1 / scale.y); }

// Rounds a matrix as coarsely as a raster with this box can bear, so that nearly equal variants are one.
Matrix quantised(const Matrix& matrix, const PixelBox& box) {
  // With a reach of 100 there are 256 steps to a unit, so rounding an entry shifts the farthest
  // pixel by less than a fifth of a pixel. The offsets become whole pixels.
  const int reach = std::max({-box.x, -box.y, box.right(), box.bottom(), 16});
  const double steps = 2.0 * std::bit_ceil(static_cast<unsigned>(reach));
  const auto round = [steps](double entry) { return std::floor(entry * steps + 0.5) / steps; };
  return {round(matrix.a), round(matrix.b),       round(matrix.c),
          round(matrix.d), std::round(matrix.tx), std::round(matrix.ty)};
}

// A raster is made whole, to serve wherever it moves, unless it is far larger than what can be seen.
PixelBox worthMaking(PixelBox whole, PixelBox view) {
  constexpr long kSmallArea = 512 * 512;
  // A clipped box depends on where the mark stands, so it must be part of the raster's
  // fingerprint, as it is for both callers.
  return whole.area() > std::max(kSmallArea, view.area() * 5 / 4) ? whole.intersected(view) : whole;
}

bool isPlainRectangle(const Shape& shape) {
  return shape.kind == Shape::Kind::Rectangle && shape.corner <= 0 && !shape.fillBottom && shape.strokeWidth <= 0;
}

bool isTinted(const Sprite& sprite) { return sprite.tint && !sprite.prop->tintColours.empty(); }

// A tint is mixed from two masters, so that any tint of a prop costs one quick pass over them. A large prop, such as a
// tinted background, is painted in its tint straight away instead: mixing would keep three rasters of its size where
// one will do, and such a prop is seldom shown in many tints.
bool mixesTint(const Prop& prop, Point scale) {
  constexpr std::size_t kLargestMixed = 512 * 1024;
  return propRasterBytes(prop, scale) <= kLargestMixed;
}

Fingerprint fingerprintOf(const Sprite& sprite, Point scale, const std::optional<Palette>& palette) {
  // Layers that the prop does not have are masked out, so that asking for them does not make a
  // second copy of the same picture.
  const Fingerprint plain = Fingerprint::of(sprite.prop->file, sprite.layers & sprite.prop->layers, scale);
  return palette ? plain.with((*palette)[0], (*palette)[1], (*palette)[2]) : plain;
}

}  // namespace

Stamp MarkStamper::stamp(const Mark& mark, const Matrix& toFrame, PixelBox view) {
  const Matrix matrix = toFrame * mark.transform;
  if (mark.alpha <= 0 || !matrix.inverse()) return {};
  const bool mayOverflow = std::holds_alternative<Text>(mark.what);
  if (!mayOverflow && !toFrame.apply(mark.bounds()).overlaps(view.rect())) return {};

  // The fraction of the position is dropped here, which keeps it out of the fingerprints: a mark
  // at 10.6 is drawn at 11 with the raster it would have at 11.
  const int x = PixelBox::snap(matrix.tx), y = PixelBox::snap(matrix.ty);
  Placing placing{x, y, {matrix.a, matrix.b, matrix.c, matrix.d}, mark.crop, view.moved(-x, -y)};
  if (mark.crop && isUpright(matrix)) {  // needs no raster of its own
    // An upright crop is a plain box in the frame, so it only narrows the stamp's box at the end.
    // The view in `placing` stays as it was and the crop is taken out, so marks that differ only
    // in crop share a raster.
    view = view.intersected(PixelBox::nearest(placing.linear.apply(*mark.crop)).moved(x, y));
    placing.crop.reset();
  }
  Stamp stamp = std::visit([&](const auto& content) { return place(content, placing); }, mark.what);
  stamp.box = stamp.box.intersected(view);
  stamp.alpha = std::min(mark.alpha, 1.0);
  return stamp;
}

// The scales and fingerprints must come out just as in `master`, or the wrong rasters are warmed.
// The matrix here still has its offset, which does no harm, as `masterScale` looks only at the
// linear part.
void MarkStamper::warm(const Mark& mark, const Matrix& toFrame, std::set<RasterCache::Hold>& holds) {
  const Matrix matrix = toFrame * mark.transform;
  if (const auto* text = std::get_if<Text>(&mark.what)) {
    // A text's master is made here and now, not ordered.
    holds.insert(masters_.hold(master(*text, matrix).picture.fingerprint));
  }
  if (const auto* image = std::get_if<Image>(&mark.what); image && image->bitmap && !image->bitmap->pixels.empty()) {
    // The job takes its own share in the bitmap, which may thus outlive the mark.
    const auto make = [bitmap = image->bitmap] { return Raster::trimmedOf(*bitmap); };
    holds.insert(
        masters_.order(bitmapFingerprint(image->bitmap), make, image->bitmap->pixels.size() * sizeof(std::uint32_t)));
  }
  const auto* sprite = std::get_if<Sprite>(&mark.what);
  if (!sprite) return;
  const Point scale = masterScale(matrix, sprite->prop->box);
  const auto order = [&](const std::optional<Palette>& palette) {
    // The prop is copied into the job, which therefore does not depend on the mark still being
    // there when it runs.
    const auto make = [prop = *sprite->prop, layers = sprite->layers, scale, palette] {
      return rasteriseProp(prop, layers, scale, palette);
    };
    holds.insert(masters_.order(fingerprintOf(*sprite, scale, palette), make, propRasterBytes(*sprite->prop, scale)));
  };
  if (!isTinted(*sprite)) return order({});
  if (!mixesTint(*sprite->prop, scale)) return order(paletteOf(*sprite->tint));
  order(kBlackPalette);
  order(kPrimaryPalette);
}

// The zoom starts at 1 and grows by steps of 1.5 until it is near enough to the wanted size, so
// many sizes share few masters. A stretch of 2 wants 2 / 1.12, about 1.79, and gets 2.25 by way of
// 1.5, if the area allows. It never goes below 1: smaller marks are reduced from the master at the
// frame's scale.
Point MarkStamper::masterScale(const Matrix& matrix, const Rect& box) const {
  constexpr double kStep = 1.5;
  constexpr double kBearableEnlargement = 1.12;
  constexpr double kLargestArea = kStageBox.width * kStageBox.height * 1.5;
  constexpr double kLargestZoom = 12;
  const Point stretch = stretchOf(shrinking(frameScale_) * matrix);
  const double wanted = std::min(std::max(stretch.x, stretch.y) / kBearableEnlargement, kLargestZoom);
  double zoom = 1;
  while (zoom < wanted && box.width * box.height * std::pow(zoom * kStep, 2) <= kLargestArea) zoom *= kStep;
  return frameScale_ * zoom;
}

MarkStamper::Master MarkStamper::master(const Sprite& sprite, const Matrix& matrix) {
  const Prop& prop = *sprite.prop;
  const Point scale = masterScale(matrix, prop.box);
  const auto painted = [&](const std::optional<Palette>& palette) -> CachedRaster {
    const Fingerprint fingerprint = fingerprintOf(sprite, scale, palette);
    if (ordersMissing_ && !masters_.isReady(fingerprint)) {
      const auto make = [prop, layers = sprite.layers, scale, palette] {
        return rasteriseProp(prop, layers, scale, palette);
      };
      masters_.orderUrgently(fingerprint, make, propRasterBytes(prop, scale));
      // A null raster tells the callers below that this one is only on order.
      return {fingerprint, nullptr};
    }
    return masters_.get(fingerprint, [&] { return rasteriseProp(prop, sprite.layers, scale, palette); });
  };
  if (!isTinted(sprite)) return {painted({}), shrinking(scale)};
  if (!mixesTint(prop, scale)) return {painted(paletteOf(*sprite.tint)), shrinking(scale)};

  // Both masters are asked for before either is checked, so that one round of orders covers the
  // two.
  const CachedRaster black = painted(kBlackPalette);
  const CachedRaster primary = painted(kPrimaryPalette);
  if (!black.raster || !primary.raster) return {{}, shrinking(scale)};
  const Fingerprint mixed = black.fingerprint.with(sprite.tint);
  if (ordersMissing_ && !variants_.isReady(mixed)) {
    const auto make = [black = black.raster, primary = primary.raster, tint = *sprite.tint] {
      return mixTint(*black, *primary, tint);
    };
    variants_.orderUrgently(mixed, make, black.raster->pixels().size_bytes());
    return {{}, shrinking(scale)};
  }
  const auto mix = [&] { return mixTint(*black.raster, *primary.raster, *sprite.tint); };
  return {variants_.get(mixed, mix), shrinking(scale)};
}

// Made on the spot even while missing rasters are being ordered, so a text is not left out for
// want of its master.
MarkStamper::Master MarkStamper::master(const Text& text, const Matrix& matrix) {
  const Point scale = masterScale(matrix, text.box);
  return {masters_.get(Fingerprint::of(text, scale), [&] { return typesetter_.rasterise(text, scale); }),
          shrinking(scale)};
}

// The bitmap must not be null. Entries of bitmaps that are gone are dropped first, and since the
// counter only grows, their numbers are not given out again.
Fingerprint MarkStamper::bitmapFingerprint(const std::shared_ptr<const Bitmap>& bitmap) {
  std::erase_if(bitmapSerials_, [](const auto& entry) { return entry.first.expired(); });
  const auto [entry, isNew] = bitmapSerials_.try_emplace(bitmap, bitmapsSeen_);
  if (isNew) ++bitmapsSeen_;
  return Fingerprint::of("bitmap", entry->second);
}

// The master is the bitmap at its own size, whatever the matrix; a bitmap 200 pixels wide in a box
// 50 wide gets a factor of 0.25 across.
MarkStamper::Master MarkStamper::master(const Image& image, const Matrix& /*matrix*/) {
  if (!image.bitmap || image.bitmap->pixels.empty()) return {};
  const Bitmap& bitmap = *image.bitmap;
  return {
      masters_.get(bitmapFingerprint(image.bitmap), [&] { return Raster::trimmedOf(bitmap); }),
      Matrix::placing({image.box.x, image.box.y}, 0, image.box.width / bitmap.width, image.box.height / bitmap.height)};
}

Stamp MarkStamper::place(const Shape& shape, const Placing& placing) {
  const Rect extent = placing.linear.apply(Mark{shape}.bounds());
  // Needs no raster, only a box and a colour. There is no crop to heed here, because `stamp` has
  // already turned the crop of an upright mark into a limit on the box.
  if (isPlainRectangle(shape) && isUpright(placing.linear)) {
    if (shape.fill.alpha <= 0) return {};
    return {.picture = {Fingerprint::of(shape.fill)},
            .box = PixelBox::nearest(extent).moved(placing.x, placing.y),
            .colour = shape.fill};
  }
  const PixelBox area = worthMaking(PixelBox::covering(extent), placing.view);
  const auto make = [&] {
    Raster raster(area);
    const Canvas canvas = raster.canvas();
    // The transform has to come before the clip, as the crop is given in the mark's own
    // coordinates and turns with it.
    transform(canvas.get(), placing.linear);
    if (placing.crop) {
      addRectangle(canvas.get(), *placing.crop);
      cairo_clip(canvas.get());
    }
    paintShape(canvas.get(), shape);
    return raster;
  };
  return Stamp::of(variants_.get(Fingerprint::of(shape, placing.linear, placing.crop, area), make), placing.x,
                   placing.y);
}

Stamp MarkStamper::resample(Master master, const Placing& placing) {
  // A master left out for now, or one without ink, gives an empty stamp.
  if (!master.picture.raster || master.picture.raster->box().empty()) return {};
  // Resampling reads four pixels for each that it writes, so a greater reduction goes by halves.
  for (int halvings = 0; halvings < 6; ++halvings) {
    // Each round halves only the sides that are still below one half: a stretch of 0.1 goes to
    // 0.2, 0.4 and 0.8 in three rounds.
    const Point stretch = stretchOf(placing.linear * master.toMark);
    if (stretch.x >= 0.5 && stretch.y >= 0.5) break;
    master = halved(master, stretch.x < 0.5, stretch.y < 0.5);
  }

  const Raster& source = *master.picture.raster;
  const Matrix matrix = quantised(placing.linear * master.toMark, source.box());
  // Nothing but a whole-pixel shift is left, so the master itself serves and no variant is made.
  if (!placing.crop && matrix == Matrix::placing({matrix.tx, matrix.ty})) {
    return Stamp::of(master.picture, placing.x + PixelBox::snap(matrix.tx), placing.y + PixelBox::snap(matrix.ty));
  }

  std::optional<Rect> crop;
  // `resampled` cuts in the source's coordinates, so the crop is taken back from the mark to the
  // master's pixels.
  if (placing.crop) crop = master.toMark.inverse().value_or(Matrix{}).apply(*placing.crop);
  // The half pixel leaves room for the soft edge that bilinear filtering puts around a picture.
  const PixelBox area = worthMaking(PixelBox::covering(matrix.apply(source.box().rect().grown(0.5))), placing.view);
  const Fingerprint fingerprint = master.picture.fingerprint.with(matrix, area, crop);
  // A zoom or a turn of a whole scene wants a new variant of every mark in it on every frame: they are made together.
  const auto make = [source = master.picture.raster, matrix, area, crop] {
    return source->resampled(matrix, area, crop);
  };
  if (ordersMissing_ && !area.empty() && !variants_.isReady(fingerprint)) {
    variants_.orderUrgently(fingerprint, make, sizeof(std::uint32_t) * area.width * area.height);
    return {};
  }
  return Stamp::of(variants_.get(fingerprint, make), placing.x, placing.y);
}

MarkStamper::Master MarkStamper::halved(const Master& master, bool across, bool down) {
  const Point factor{across ? 0.5 : 1, down ? 0.5 : 1};
  const Matrix halving = Matrix::placing({}, 0, factor.x, factor.y);
  const Raster& source = *master.picture.raster;
  const auto make = [&] { return source.resampled(halving, PixelBox::covering(halving.apply(source.box().rect()))); };
  // The halves are cached as variants too, so other sizes can start from them. Doubling `toMark`
  // along the halved sides keeps the picture in its place.
  return {variants_.get(master.picture.fingerprint.with(factor), make), master.toMark * shrinking(factor)};
}

}  // namespace saporia
