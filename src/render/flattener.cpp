/*
 * Walks a display tree depth first and appends stamps in painting order, a node's own marks before
 * its children. Each call owns the tail of the list from where it began: it may merge that tail
 * into one stamp, then crops and fades it. A merged group is drawn around the node's origin and
 * cached under a fingerprint of its parts, effects and area, so moving it whole can reuse the
 * raster.
 */
#include "render/flattener.h"

#include "render/bite.h"
#include "render/halo.h"

namespace saporia {
namespace {

// An upright window only crops stamps; a turned one has to be cut out of a raster.
std::optional<Rect> turnedWindow(const Effects& effects, const Matrix& matrix) {
  return isUpright(matrix) ? std::nullopt : effects.window;
}

bool needsRaster(const Effects& effects, const Matrix& matrix) {
  return !effects.halos.empty() || !effects.holes.empty() || effects.multiply || turnedWindow(effects, matrix);
}

void multiply(Raster& raster, Colour colour) {
  // The colour's alpha is the strength of the tint: at 0 the factor is white and changes nothing.
  // A factor of 128 turns a channel of 200 into 100. No channel grows, so premultiplied pixels
  // stay valid.
  const std::uint32_t rgb = kWhite.mixed({colour.rgb}, colour.alpha).rgb;
  for (std::uint32_t& pixel : raster.pixels()) {
    const auto product = [&](int shift) { return (pixel >> shift & 0xFF) * (rgb >> shift & 0xFF) / 255 << shift; };
    pixel = (pixel & 0xFF000000) | product(16) | product(8) | product(0);
  }
}

}  // namespace

void Flattener::flatten(const Node& node, const Matrix& parentToFrame, PixelBox view, std::vector<Stamp>& stamps) {
  if (!node.visible || !node.present || node.alpha <= 0) return;
  // Snapping every node keeps the parts of a moving thing from shifting against each other.
  Matrix toFrame = parentToFrame * node.transform();
  toFrame.tx = PixelBox::snap(toFrame.tx);
  toFrame.ty = PixelBox::snap(toFrame.ty);

  const Effects& effects = node.effects;
  const PixelBox shown = effects.window ? view.intersected(PixelBox::nearest(toFrame.apply(*effects.window))) : view;
  if (shown.empty()) return;
  // What lies just out of view can still cast a halo into it.
  const PixelBox innerView = view.grown(reachOf(effects.halos, frameScale_));

  const std::size_t first = stamps.size();
  for (const Mark& mark : node.drawing()) {
    Stamp stamp = marks_.stamp(mark, toFrame, innerView);
    if (!stamp.box.empty()) stamps.push_back(std::move(stamp));
  }
  for (const auto& child : node.children()) flatten(*child, toFrame, innerView, stamps);

  const std::size_t count = stamps.size() - first;
  // Fading overlapping stamps one by one would let the lower show through the upper: two solid
  // ones at half alpha cover 75% where they overlap, but merged they cover 50%. A single stamp can
  // simply carry the alpha.
  if ((count > 0 && needsRaster(effects, toFrame)) || (count > 1 && node.alpha < 1)) {
    // Without the parts that were left out, a merge would be made for nothing.
    if (marks_.leftOut()) {
      stamps.resize(first);
      return;
    }
    stamps[first] = merge(std::span(stamps).subspan(first), effects, toFrame, innerView);
    stamps.resize(first + 1);
  } else if (!effects.window && node.alpha >= 1) {
    return;
  }
  for (Stamp& stamp : std::span(stamps).subspan(first)) {
    stamp.box = stamp.box.intersected(shown);
    stamp.alpha *= std::min(node.alpha, 1.0);
  }
  const auto unseen = [](const Stamp& stamp) { return stamp.box.empty(); };
  stamps.erase(std::remove_if(stamps.begin() + static_cast<long>(first), stamps.end(), unseen), stamps.end());
}

Stamp Flattener::merge(std::span<const Stamp> stamps, const Effects& effects, const Matrix& toFrame, PixelBox view) {
  const int x = PixelBox::snap(toFrame.tx), y = PixelBox::snap(toFrame.ty);
  const Matrix linear{toFrame.a, toFrame.b, toFrame.c, toFrame.d};

  // An upright window is left out of the key, since `flatten` crops it afterwards by the stamp's
  // box alone.
  Fingerprint fingerprint =
      Fingerprint::of(effects.halos, effects.multiply, effects.holes, turnedWindow(effects, linear), linear);
  std::vector<Stamp> parts;  // around the node's origin
  PixelBox area;
  for (const Stamp& stamp : stamps) {
    // With the origin at x = 300, a part at 310 is kept at 10, and is still at 10 when both have
    // moved on by 5.
    const Stamp& part = parts.emplace_back(stamp.moved(-x, -y));
    fingerprint = fingerprint.with(part.fingerprint());
    area = area.united(part.box);
  }
  // Room for the halos is added first, then whatever falls outside the view is cut. The area
  // therefore belongs in the key as well.
  area = area.grown(reachOf(effects.halos, frameScale_)).intersected(view.moved(-x, -y));

  const auto make = [&] {
    Raster raster(area);
    paintStamps(raster.canvas().get(), parts, area, kClear);
    apply(effects, linear, raster);
    return raster;
  };
  return Stamp::of(groups_.get(fingerprint.with(area), make), x, y);
}

// The order counts: halos come after the bites, so they follow the bitten outline, and the window
// comes last, so it cuts the halos too.
void Flattener::apply(const Effects& effects, const Matrix& linear, Raster& raster) const {
  for (const Hole& hole : effects.holes) cutBite(raster, linear, hole);
  const Canvas canvas = raster.canvas();
  transform(canvas.get(), linear);
  if (effects.multiply) multiply(raster, *effects.multiply);
  for (const Halo& halo : effects.halos) addHalo(raster, halo, frameScale_);
  if (const auto window = turnedWindow(effects, linear)) {
    // This operator also clears everything outside the filled path, which is what cuts the raster
    // to the window.
    cairo_set_operator(canvas.get(), CAIRO_OPERATOR_DEST_IN);
    addRectangle(canvas.get(), *window);
    cairo_fill(canvas.get());
  }
}

}  // namespace saporia
