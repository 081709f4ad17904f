/*
 * Loads the declarations of ingredients, pictures and prefabs and draws pictures from them.
 * Drawing is recursive: a name leads to an ingredient's form, a named picture or a prop, a map is
 * one part with its changes, and a list is stacked from the bottom up. The wanted layers are
 * passed down through each step, so one description can be drawn whole or split into its shadow,
 * contents and so on. Ingredients are checked while loading, but a picture's description is
 * checked only when it is drawn.
 */
#include "art/pantry.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "art/compose.h"
#include "art/contents.h"
#include "content/asset_directory.h"

namespace saporia {
namespace {

// Merges the files of a folder into one map, so a name must be unique across all of them and not
// just within its file.
std::map<std::string, Value, std::less<>> loadEntries(const std::string& folder) {
  std::map<std::string, Value, std::less<>> all;
  for (const std::string& file : listAssets(folder, ".yaml")) {
    const Value entries = Value::load(file);
    for (const auto& [name, value] : entries.entries()) {
      const auto [entry, added] = all.emplace(name, value);
      // A failed emplace leaves the first declaration in place and returns it, which is how the
      // message can point to both.
      if (!added) value.fail("'" + name + "' is also declared at " + entry->second.place());
    }
  }
  return all;
}

Layers layersNamed(const Value& names) {
  Layers layers = 0;
  for (const Value& name : names.items()) {
    const auto* found = std::ranges::find(kLayerNames, name.text());
    if (found == std::end(kLayerNames)) {
      std::string known;
      for (const char* layer : kLayerNames) known += std::string(known.empty() ? "" : ", ") + layer;
      name.fail("'" + name.text() + "' is not a layer; expected one of: " + known);
    }
    // A layer's bit is its position in kLayerNames, so the third name gives 1 << 2, or 4. The
    // order of that list must match the layer constants.
    layers |= 1U << (found - std::begin(kLayerNames));
  }
  return layers;
}

Drawing drawShape(const Value& part) {
  Shape shape;
  shape.kind = part["rect"] ? Shape::Kind::Rectangle : Shape::Kind::Ellipse;
  shape.box = part[part["rect"] ? "rect" : "ellipse"].rect();
  shape.corner = part["corner"].number(0);
  const std::vector<Value> fills = part["fill"].items();
  if (!fills.empty()) shape.fill = fills.front().colour();
  // The last colour goes to the bottom; any between the first and the last are ignored.
  if (fills.size() > 1) shape.fillBottom = fills.back().colour();
  shape.stroke = part["stroke"].colour(kClear);
  shape.strokeWidth = part["stroke"] ? part["width"].number(4) : 0;
  return {Mark{std::move(shape)}};
}

}  // namespace

Pantry::Pantry(const std::string& assetDirectory)
    : props_(assetDirectory),
      pictures_(loadEntries(assetDirectory + "/pictures")),
      prefabs_(loadEntries(assetDirectory + "/prefabs")) {
  for (const auto& [name, entry] : loadEntries(assetDirectory + "/ingredients")) {
    entry.only({"colour", "texture", "bed", "bought", "whole", "peeled", "face", "slice", "bit", "piece", "surface",
                "container"});
    // The words stand in the order of the enumerators of Texture; a change to one needs the same
    // change to the other.
    const auto texture = entry["texture"].choice<Texture>({"bits", "liquid", "powder", "paste", "piece"});
    ingredients_.emplace(name, Ingredient{name, entry["colour"].colour(), texture, entry});
  }
}

const Prop& Pantry::prop(std::string_view name) const {
  if (const Prop* prop = props_.find(name)) return *prop;
  throw ContentError("there is no prop '" + std::string(name) + "'");
}

const Ingredient* Pantry::findIngredient(std::string_view name) const {
  const auto entry = ingredients_.find(name);
  return entry == ingredients_.end() ? nullptr : &entry->second;
}

const Ingredient& Pantry::ingredient(const Value& name) const {
  if (const Ingredient* found = findIngredient(name.text())) return *found;
  name.fail("unknown ingredient '" + name.text() + "'");
}

const Ingredient* Pantry::foodIn(const Value& picture) const {
  if (picture.isMap()) {
    const std::vector<Value> held = picture["holds"].items();
    // Only the first ingredient counts, and a vessel that holds nothing has no food.
    return held.empty() ? nullptr : foodIn(held.front());
  }
  if (!picture.isScalar()) return nullptr;
  const std::string& text = picture.text();
  // Without a dot, find gives npos and the whole text is the name; `oil.container` is cut to
  // `oil`.
  return findIngredient(std::string_view(text).substr(0, text.find('.')));
}

Drawing Pantry::draw(const Value& picture, Layers layers) const {
  if (picture.isScalar()) return drawNamed(picture, layers);
  if (picture.isMap()) return drawPart(picture, layers);
  Drawing all;
  for (const Value& part : picture.items()) append(all, draw(part, layers));
  return all;
}

Drawing Pantry::draw(const std::string& name, Layers layers) const {
  return drawNamed(Value::parse(name, "the code"), layers);
}

// Looks for the form itself, then falls back from one form to another. `container` becomes the
// whole piece or a full prep bowl, `bought` becomes `whole` or else `container`, and `piece`
// becomes `slice` or else `whole`.
Drawing Pantry::draw(const Ingredient& ingredient, std::string_view form, Layers layers) const {
  if (const Value own = ingredient.forms[form]) return draw(own, layers);
  if (form == "container" && ingredient.texture == Texture::Piece) return draw(ingredient, "whole", layers);
  if (form == "container") return filled(*this, draw("prep-bowl", layers), {&ingredient}, 1, layers);
  if (form == "bought") return draw(ingredient, ingredient.forms["whole"] ? "whole" : "container", layers);
  // This draws the entry itself instead of asking for the form again. Otherwise `bought` and
  // `whole`, or `piece` and `whole`, could send each other round for ever; here an absent entry
  // just draws nothing.
  if (form == "whole") return draw(ingredient.forms[ingredient.forms["bought"] ? "bought" : "piece"], layers);
  if (form == "piece") return draw(ingredient, ingredient.forms["slice"] ? "slice" : "whole", layers);
  return {};
}

Drawing Pantry::drawNamed(const Value& name, Layers layers) const {
  const std::string& text = name.text();
  if (text == "none") return {};
  if (const std::size_t dot = text.find('.'); dot != std::string::npos) {
    const Ingredient* ingredient = findIngredient(std::string_view(text).substr(0, dot));
    const std::string form = text.substr(dot + 1);
    // The check draws all layers, so a form that exists but has nothing on the wanted layers comes
    // out empty instead of being refused as unknown.
    if (!ingredient || draw(*ingredient, form).empty()) name.fail("unknown ingredient or form '" + text + "'");
    return draw(*ingredient, form, layers);
  }
  const Prop* prop = props_.find(text);
  if (const auto picture = pictures_.find(text); picture != pictures_.end()) {
    // Props and pictures share one set of names, and the clash is noticed when the picture is
    // drawn.
    if (prop) picture->second.fail("'" + text + "' is also the name of a prop");
    return draw(picture->second, layers);
  }
  if (!prop) name.fail("unknown prop or picture '" + text + "'");
  // The sprite is given a pointer to the pantry's own prop, so the pantry must outlive the
  // drawing.
  return {Mark{Sprite{prop, layers}}};
}

// Builds the base first, then tints it, adds the label, fills or lowers it, and places the result.
// The order matters: a tint applied later would also reach the label and the food.
Drawing Pantry::drawPart(const Value& part, Layers layers) const {
  part.only({"prop", "tint", "label", "holds", "level", "heap", "area", "rect", "ellipse", "corner", "fill", "stroke",
             "width"},
            {"at", "scale", "size", "rotation", "alpha", "without", "only", "layer"});
  if (part["layer"]) {  // the whole part comes and goes with that layer
    if ((layers & layersNamed(part["layer"])) == 0) return {};
    layers = kAllLayers;
  }
  layers &= ~layersNamed(part["without"]);
  // `only` narrows what `without` has left, so a layer named in both is not drawn.
  if (part["only"]) layers &= layersNamed(part["only"]);

  const auto ingredientsIn = [this](const Value& names) {
    std::vector<const Ingredient*> all;
    for (const Value& name : names.items()) all.push_back(&ingredient(name));
    return all;
  };
  Drawing drawing;
  if (part["rect"] || part["ellipse"]) {
    // A shape counts as body and a heap as contents; when that layer is not wanted the drawing
    // stays empty and the steps below must cope with that.
    if (layers & kBodyLayer) drawing = drawShape(part);
  } else if (part["heap"]) {
    if (layers & kContentsLayer) drawing = heap(*this, ingredientsIn(part["heap"]), part["area"].point({140, 50}));
  } else {
    if (!part["prop"]) part.fail("a picture needs one of: prop, heap, rect, ellipse");
    drawing = draw(part["prop"], layers);
  }
  if (part["tint"]) {
    // Noted before the drawing is moved away. A part with nothing on the wanted layers has nothing
    // to tint, and that is no error.
    const bool empty = drawing.empty();
    bool took = false;
    drawing = tinted(std::move(drawing), part["tint"].colour(), &took);
    if (!took && !empty) part.fail("nothing in this picture can be tinted");
  }
  if (part["label"]) {
    // The anchor is x, y and the side of the square into which the label is fitted.
    const std::vector<double> spot = anchorOf(drawing, "label");
    if (spot.size() != 3) part.fail("this prop has no place for a label");
    // The label is drawn before the layers are tested, so an unknown name in it fails whichever
    // layers are wanted. It has no shadow, as it lies flat on the prop.
    const Drawing label = fitted(draw(part["label"], kAllLayers & ~kShadowLayer), spot[2], spot[2]);
    if (layers & (kBodyLayer | kFrontLayer)) append(drawing, label, Matrix::placing({spot[0], spot[1]}));
  }
  // Alone, `level` lowers the liquid that the container already shows; with `holds` it says how
  // high the ingredients below are filled, and is 1 if left out.
  if (part["level"] && !part["holds"]) {
    bool took = false;
    drawing = lowered(drawing, part["level"].number(), &took);
    if (!took) part.fail("a level needs the ingredients that are filled to it, or a container with a liquid anchor");
  }
  if (part["holds"]) {
    if (anchorOf(drawing, "mouth").size() != 4) part.fail("this prop is no vessel");
    drawing = filled(*this, drawing, ingredientsIn(part["holds"]), part["level"].number(1), layers);
  }

  Matrix fit;
  if (const Value size = part["size"]) {  // measured on the whole picture, so that its layers stay in register
    const Point room = pairOf(size, 0);
    // A prop is measured anew with all layers, without its label or food. A shape or heap is
    // measured as drawn here.
    fit = fitting(boundsOf(part["prop"] ? draw(part["prop"]) : drawing), room.x, room.y);
  }
  Drawing placed;
  append(placed, drawing, placementOf(part) * fit, part["alpha"].number(1));
  return placed;
}

}  // namespace saporia
