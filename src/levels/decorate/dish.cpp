/*
 * Lays the food and the decoration layers on the table, and switches layers when a decoration is
 * dropped. The constructor splits the food picture into a part behind, the food and a part in
 * front, then turns the categories into layer plans, sorts these from back to front and adds their
 * clips. After that it settles where each category accepts a drop. `drop` tests that target and
 * sends the category's layers to the frame of the choice.
 */
#include "levels/decorate/dish.h"

#include "art/compose.h"
#include "levels/decorate/spots.h"

namespace saporia {
namespace {

using Holder = Category::Holder;
using Manner = Category::Manner;

constexpr Point kFoodFoot{0, 55};
constexpr Rect kTableBox{-380, -300, 760, 540};

Point footOf(const Drawing& drawing) {
  const Rect box = boundsOf(drawing);
  return {box.centre().x, box.bottom()};
}

// The transform that puts `anchor` at `place`.
Matrix setting(Point anchor, Point place, Point scale) {
  // Moves the anchor to the origin before scaling, so that scaling leaves it in place: with anchor
  // y 50, place y 55 and scale 2, y 50 goes to 55 and y 0 to -45.
  return Matrix::placing(place, 0, scale.x, scale.y) * Matrix::placing(anchor * -1);
}

// The frame count is needed when the dish is made, before its layers are planned: 8 choices of its
// own make 9 frames.
int frameCountOfDish(const Categories& categories) {
  const auto own = std::ranges::find(categories, Holder::DishItself, &Category::holder);
  return own == categories.end() ? 1 : static_cast<int>(own->choices.size()) + 1;
}

}  // namespace

Dish::Dish(Level& level, const Design& design, Point centre, const Categories& categories, const Value& food,
           const Value& moves)
    : level_(level),
      design_(design),
      dish_(level.make<Clip>(design.dish, frameCountOfDish(categories))),
      routes_(categories.size()) {
  dish_.moveTo(centre);
  Node& table = level.make("stageHit_mc");
  table.moveTo(centre);
  table.box = kTableBox;
  addFood(food);
  if (std::ranges::count(categories, Manner::Plate, &Category::manner) == 0) {
    dish_.setDrawing(plate());
  }

  std::vector<LayerPlan> plans;
  for (const Category& category : categories) std::ranges::move(plan(category), std::back_inserter(plans));
  // Standing pieces with a lower foot come later and cover those behind them; equal ones keep the
  // order of the file.
  std::ranges::stable_sort(plans, {}, [](const LayerPlan& one) {
    return std::pair(one.category->manner, one.category->manner == Manner::Standing ? one.places[0].y : 0);
  });
  for (const LayerPlan& one : plans) routes_[one.category->number - 1].layers.push_back(&addLayer(one, moves));
  // Comes after the layers, since a `target` may name one of them.
  for (const Category& category : categories) routes_[category.number - 1].target = &targetOf(category);
}

void Dish::addFood(const Value& food) {
  const Drawing picture = level_.assets().pantry.draw(level_.recipe().dish);
  food.only({"at", "scale"});
  const Matrix placement = setting(footOf(picture), food["at"].point(kFoodFoot), pairOf(food["scale"], 1));
  foodBox_ = placement.apply(boundsOf(picture));
  const auto addPart = [&](Node& parent, const char* name, Layers layers) -> Node& {
    Drawing part;
    append(part, level_.assets().pantry.draw(level_.recipe().dish, layers), placement);
    Node& node = parent.make(name);
    node.setDrawing(std::move(part));
    return node;
  };

  addPart(dish_, "vessel", kShadowLayer | kBackLayer);
  group_ = &dish_.make(design_.group);
  group_->box = foodBox_;
  edible_.push_back(&addPart(design_.foodInGroup ? *group_ : dish_, "mc", kBodyLayer | kContentsLayer | kLidLayer));
  addPart(dish_, "rim", kFrontLayer);
  if (design_.foodInGroup) return;
  group_->raise();
  edible_.push_back(group_);
}

std::vector<Dish::LayerPlan> Dish::plan(const Category& category) const {
  const std::vector<Point> places = placesOf(category.line["at"], foodBox_);
  const std::vector<std::string> paths = category.line["layers"].texts();
  // Without `layers`, one layer shows a copy at each place, under a name such as `c3`. With them,
  // each place gets a layer of its own.
  if (paths.empty()) return {{&category, design_.layerPrefix + std::to_string(category.number), places}};
  if (paths.size() != places.size()) category.line.fail("each of the `layers` needs one place in `at`");
  std::vector<LayerPlan> plans;
  for (std::size_t index = 0; index < paths.size(); ++index)
    plans.push_back({&category, paths[index], {places[index]}});
  return plans;
}

Clip& Dish::addLayer(const LayerPlan& plan, const Value& moves) {
  const Category& category = *plan.category;
  if (category.holder == Holder::DishItself) {
    paintLayer(dish_, plan, {});
    return dish_;
  }

  Node* parent = category.holder == Holder::Food ? group_ : category.holder == Holder::Dish ? &dish_ : &level_;
  // A path such as `left.c3` puts the layer `c3` into the node `left`, which is made by the first
  // layer that needs it. Without a dot, `npos + 1` wraps to 0 and the whole path is the name.
  const std::size_t dot = plan.path.find('.');
  if (dot != std::string::npos) {  // a layer of one portion
    const std::string portion = plan.path.substr(0, dot);
    parent = parent->find(portion) ? parent->find(portion) : &parent->make(portion);
  }
  Clip& layer = parent->make<Clip>(plan.path.substr(dot + 1), static_cast<int>(category.choices.size()) + 1);

  Point origin;
  // Cloths, plates and whatever sits above the middle of the plate go behind the dish or its
  // vessel.
  const bool behind = category.manner < Manner::Spread || plan.places[0].y < 0;
  if (category.holder == Holder::Table) {
    // If the layer is to go to x 500 and the dish to 300, the layer starts 200 to the right of the
    // dish. A place at x 50 is then drawn at -150 inside the layer, and so still appears 50 from
    // the dish.
    if (moves[plan.path]) origin.x = moves[plan.path].number() - moves[design_.dish].number();
    layer.moveTo(dish_.position() + origin);
    if (behind) layer.setDepth(dish_.depth());
  } else if (category.holder == Holder::Dish) {
    if (behind) layer.setDepth(dish_.child("vessel").depth());
  } else if (design_.foodInGroup && category.line["bitten"].flag(true)) {
    // In this design the group is not in the list, so its layers are added one by one, unless
    // `bitten` turns one off.
    edible_.push_back(&layer);
  }
  paintLayer(layer, plan, origin);
  return layer;
}

void Dish::paintLayer(Clip& layer, const LayerPlan& plan, Point origin) const {
  const Category& category = *plan.category;
  std::vector<Drawing> looks;
  Rect box;
  for (const Drawing& choice : category.choices) {
    const Point anchor = category.manner == Manner::Standing ? footOf(choice) : boundsOf(choice).centre();
    const Drawing laid = withLayers(choice, kAllLayers & ~kSourceLayer);  // the tool that poured it stays behind
    Drawing& look = looks.emplace_back();
    for (const Point place : plan.places) {
      append(look, laid, setting(anchor, place - origin, pairOf(category.line["scale"], 1)));
    }
    box = box.united(boundsOf(look));
  }
  // The last look stands for nothing chosen: empty, or the waiting plate if the category is a
  // plate.
  Drawing& blank = looks.emplace_back();
  if (category.manner == Manner::Plate) {
    append(blank, plate(), Matrix::placing(plan.places[0] - origin));
  }
  layer.box = box;
  layer.setPainter([looks = std::move(looks)](int frame) { return looks[frame - 1]; });
  layer.gotoAndStop(layer.frameCount());
}

Drawing Dish::plate() const {
  const Recipe& recipe = level_.recipe();
  return recipe.plate ? level_.assets().pantry.draw(recipe.plate) : level_.assets().pantry.draw("plain-plate");
}

Node& Dish::targetOf(const Category& category) const {
  if (const Value path = category.line["target"]) {
    if (Node* target = level_.find(path.text())) return *target;
    path.fail("the level has no '" + path.text() + "'");
  }
  if (design_.foodInGroup || category.holder == Holder::Food) return *group_;
  return category.holder == Holder::Table ? level_.child("stageHit_mc") : dish_;
}

bool Dish::drop(const Node& carried, int category, int choice) {
  const Route& route = routes_.at(category - 1);
  // A miss returns before the layers change, so an earlier choice stays. Choices and frames both
  // count from 1, so one serves as the other.
  if (!carried.overlaps(*route.target)) return false;
  for (Clip* layer : route.layers) layer->gotoAndStop(choice);
  return true;
}

}  // namespace saporia
