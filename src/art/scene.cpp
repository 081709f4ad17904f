/*
 * Builds clips from scene nodes. A node is first merged with its prefab and checked, then its clip
 * gets a pose, pictures, children, text, pages and at last its class. What changes with the frame
 * is done by views, which react to a clip's frame, and by a painter, which draws the art for a
 * frame. These outlive the build, so they keep their own copies of what they need, or references
 * to clips.
 */
#include "art/scene.h"

#include "art/compose.h"
#include "art/keyframes.h"
#include "art/station.h"

namespace saporia {
namespace {

void pose(Node& node, const Pose& pose) {
  node.moveTo(pose.at);
  node.scaleX = pose.scale.x;
  node.scaleY = pose.scale.y;
  node.rotation = pose.rotation;
  node.alpha = pose.alpha;
}

// Lets the parent's frame decide whether the child is there, and where.
void followParentFrames(Clip& child, const Value& node) {
  if (!node["during"] && !node["keys"]) return;
  auto* parent = dynamic_cast<Clip*>(child.parent());
  if (!parent) node.fail("`during` and `keys` need a parent with frames");
  // The view belongs to the parent and may outlast the child, hence the Ref that is tested on each
  // call. The node's own pose is where its keys start from.
  parent->addView([child = Ref(&child), during = FrameSpans(node["during"]),
                   keys = Keyframes(node["keys"], Pose{}.changedBy(node))](Clip&, int frame) {
    if (!child) return;
    // With `keys` alone the spans are empty, which means every frame, so the child stays present.
    child->present = during.contains(frame);
    if (!keys.empty()) pose(*child, keys.at(frame));
  });
}

// An item is an ingredient's container or any picture. These words stand for its looks; any other look is a picture.
Drawing itemLook(const Pantry& pantry, const Value& item, const Value& look, Layers layers) {
  const auto draw = [&](Layers wanted) {
    const Ingredient* ingredient = item.isScalar() ? pantry.findIngredient(item.text()) : nullptr;
    return ingredient ? pantry.draw(*ingredient, "container", wanted) : pantry.draw(item, wanted);
  };
  // A look that is a map or list gets no word, and so falls through to be drawn as a picture.
  const std::string word = look.isScalar() ? look.text() : "";
  if (word == "full") return draw(layers);
  if (word == "open") return draw(layers & ~kLidLayer);
  if (word == "empty") return draw(layers & ~(kLidLayer | kContentsLayer));
  if (word != "used") return pantry.draw(look, layers);
  // A used item has its lid off if it has one, and is otherwise emptied. The search draws all
  // layers because the caller may want only the shadow, and the answer must be the same for each
  // layer.
  const bool hasLid = std::ranges::any_of(draw(kAllLayers), [](const Mark& mark) {
    const auto* sprite = std::get_if<Sprite>(&mark.what);
    return sprite && (sprite->prop->layers & kLidLayer) != 0;
  });
  return draw(layers & ~(hasLid ? kLidLayer : kContentsLayer));
}

// An item that lists no looks gets two, full and used; a node without an item has just those it
// lists.
std::vector<Value> lookNames(const Value& node) {
  return (node["looks"] || !node["item"] ? node["looks"] : Value::parse("[full, used]", "the code")).items();
}

std::vector<Drawing> looksOf(const Pantry& pantry, const Value& node, Layers layers) {
  std::vector<Drawing> looks;
  for (const Value& look : lookNames(node)) {
    looks.push_back(node["item"] ? itemLook(pantry, node["item"], look, layers) : pantry.draw(look, layers));
  }
  return looks;
}

}  // namespace

void SceneBuilder::addAll(Node& parent, const Value& nodes) const {
  for (const auto& [name, node] : nodes.entries()) add(parent, name, node);
}

Clip& SceneBuilder::addPrefab(Node& parent, const std::string& name, const std::string& prefab) const {
  // Going through a parsed `use` gives a prefab named by the code the same merging and checks as
  // one in a content file.
  return add(parent, name, Value::parse("use: " + prefab, "the code"));
}

Clip& SceneBuilder::add(Node& parent, const std::string& name, const Value& given) const {
  const Value node = withPrefab(given);
  // The check comes after the merge, so it covers what the prefab brings in too.
  node.only({"use", "at", "scale", "rotation", "alpha", "visible", "input", "box", "window", "during", "keys", "class",
             "frames", "loops", "children", "pages", "text"},
            {"picture", "item", "looks", "shadow", "actors", "vessel", "surface", "beats"});

  // frameCountOf also refuses a class when there is no classes_, which is why the attach below
  // needs no test of its own.
  Clip& clip = parent.make<Clip>(name, frameCountOf(node));
  pose(clip, Pose{}.changedBy(node));
  clip.visible = node["visible"].flag(true);
  clip.input = node["input"].choice({"normal", "ignore", "block", "shield"}, Input::Normal);
  if (const Value& box = node["box"]) {
    // A map means an ellipse, given by the rectangle around it; a plain rectangle is the box
    // itself.
    clip.elliptic = box.isMap();
    clip.box = clip.elliptic ? box.only({"ellipse"})["ellipse"].rect() : box.rect();
  }
  if (node["window"]) clip.effects.window = node["window"].rect();
  if (node["loops"].flag(false)) clip.play();
  followParentFrames(clip, node);

  addPictures(clip, node);
  addAll(clip, node["children"]);
  if (node["text"]) addText(clip, node["text"]);
  if (node["pages"]) addPages(clip, node["pages"]);
  // Attached last, when the clip's children, text and pages are already there.
  if (node["class"]) classes_->attach(clip, node["class"]);
  return clip;
}

Value SceneBuilder::withPrefab(const Value& node) const {
  const Value name = node["use"];
  if (!name) return node;
  const auto prefab = pantry_.prefabs().find(name.text());
  if (prefab == pantry_.prefabs().end()) name.fail("unknown prefab '" + name.text() + "'");
  // The node's own entries lie over those of the prefab, which may itself use another prefab.
  return node.over(withPrefab(prefab->second));
}

int SceneBuilder::frameCountOf(const Value& node) const {
  if (node["class"] && !classes_) node.fail("only a level's clips have a class");
  int count = node["class"] ? classes_->frameCount(node["class"]) : 1;
  for (const Value& beat : node["beats"].items()) count = std::max(count, beat["to"].integer(1));
  // The longest need wins, so `frames` can lengthen a clip but not cut it: two looks, a beat to 40
  // and `frames: 30` give 40.
  return std::max({count, node["frames"].integer(1), static_cast<int>(lookNames(node).size()),
                   static_cast<int>(node["pages"].items().size())});
}

void SceneBuilder::addPictures(Clip& clip, const Value& node) const {
  // With a shadow's name, the shadow layer becomes a child that the level can hide, beneath a child `art`.
  const std::string shadowName = node["shadow"].text(node["item"] ? "shadowobj" : "");
  const Layers layers = shadowName.empty() ? kAllLayers : kAllLayers & ~kShadowLayer;
  Drawing still = pantry_.draw(node["picture"], layers);
  std::vector<Drawing> looks = looksOf(pantry_, node, layers);
  std::vector<Actor> actors;
  for (const Value& actor : node["actors"].items()) actors.emplace_back(pantry_, actor);
  std::shared_ptr<const Station> station;
  if (node["vessel"] || node["beats"]) station = std::make_shared<Station>(pantry_, node);

  Clip* art = &clip;
  if (!shadowName.empty()) {
    Clip& shadow = clip.make<Clip>(shadowName, 1);
    // The shadow is drawn once and does not follow the looks: it comes from the picture, or from
    // the first look if only looks are given.
    shadow.setDrawing(node["picture"] || looks.empty() ? pantry_.draw(node["picture"], kShadowLayer)
                                                       : looksOf(pantry_, node, kShadowLayer).front());
    shadow.input = Input::Ignore;
    art = &clip.make<Clip>("art", clip.frameCount());
    // The art has as many frames as its clip and is kept on the same one, so the painter below can
    // count on the clip's frame.
    clip.addView([art](Clip&, int frame) { art->gotoAndStop(frame); });
  }
  if (looks.empty() && actors.empty() && !station) return art->setDrawing(std::move(still));

  if (station) {
    // What is poured and stirred above the vessel must not widen the drop target.
    if (!art->box && !station->box().empty()) art->box = station->box().united(boundsOf(still));
    Station::addHeat(station, *art);
  }
  art->setPainter([still = std::move(still), looks = std::move(looks), actors = std::move(actors), station](int frame) {
    Drawing drawing = still;
    // Frame 1 shows the first look, and the last one stays: with two looks, frame 5 gives index
    // min(5, 2) - 1 = 1. A frame of 0 would wrap round, so frames must start at 1.
    if (!looks.empty()) append(drawing, looks[std::min<std::size_t>(frame, looks.size()) - 1]);
    if (station) append(drawing, station->paint(frame));
    for (const Actor& actor : actors) actor.paint(drawing, frame);
    return drawing;
  });
}

void SceneBuilder::addText(Clip& clip, const Value& text) const {
  text.only({"label", "field", "area", "size", "colour", "outline", "align"});
  TextStyle style{.size = text["size"].number(32), .colour = text["colour"].colour(kWhite)};
  style.align = text["align"].choice({"left", "centre", "right"}, TextStyle::Align::Centre);
  if (text["outline"]) {
    style.outline = text["outline"].colour();
    // The outline grows with the letters: size 36 gives a width of 4.
    style.outlineWidth = style.size / 9;
  }
  TextField& field = clip.make<TextField>(text["field"].text("txt"), text["area"].rect(), style);
  if (text["label"] && writeLabel_) writeLabel_(field, text["label"]);
}

void SceneBuilder::addPages(Clip& clip, const Value& pages) const {
  // Shared by all copies of showPage, so that the view's copy can remove the children that the
  // loop below built last. They are Refs because a child may be gone by then.
  const auto shown = std::make_shared<std::vector<Ref<>>>();
  const auto showPage = [builder = *this, pages = pages.items(), shown](Clip& holder, int frame) {
    for (const Ref<>& child : *shown) {
      if (child) child->remove();
    }
    shown->clear();
    // The clip can have more frames than pages; the frames left over show no page.
    if (frame > static_cast<int>(pages.size())) return;
    for (const auto& [name, node] : pages[frame - 1].entries()) shown->emplace_back(&builder.add(holder, name, node));
  };
  for (int frame = 2; frame <= clip.frameCount(); ++frame) showPage(clip, frame);  // finds their errors now
  clip.addView(showPage);
}

}  // namespace saporia
