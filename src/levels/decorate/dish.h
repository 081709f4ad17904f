// The laid table: the food on its plate, and the layers that show what was chosen in each category. A layer has one
// frame a choice and a last one for "nothing yet", and keeps its box on all of them. The dish's origin is the middle
// of the plate. Of the dish's picture only `body`, `contents` and `lid` are food; the rest is its bowl or glass.
#pragma once

#include "levels/decorate/category.h"
#include "levels/level.h"

namespace saporia {

class Dish {
 public:
  // What the two designs call their nodes, and how they nest them.
  struct Design {
    std::string dish;         // the whole
    std::string group;        // the decoration layer: the dish's child that holds what lies on the food
    std::string layerPrefix;  // followed by the category's number
    bool foodInGroup;         // the food then vanishes with the decorations, and every drop is tested against it
  };

  // Adds the dish at `centre`. `moves` tells where it and the table's layers will go; they keep their distances.
  Dish(Level& level, const Design& design, Point centre, const Categories& categories, const Value& food,
       const Value& moves);

  Clip& clip() const { return dish_; }
  Node& group() const { return *group_; }
  // What bites make holes in.
  const std::vector<Node*>& edible() const { return edible_; }
  // The point of the level that lies at these parts of the food's width and height.
  Point onFood(Point part) const {
    return dish_.position() + Point{foodBox_.x + foodBox_.width * part.x, foodBox_.y + foodBox_.height * part.y};
  }

  // Shows the choice if the carried clip touches its category's target, and tells whether it did.
  bool drop(const Node& carried, int category, int choice);

 private:
  struct Route {
    std::vector<Clip*> layers;
    Node* target = nullptr;
  };
  struct LayerPlan {
    const Category* category;
    std::string path;
    std::vector<Point> places;
  };

  void addFood(const Value& food);
  std::vector<LayerPlan> plan(const Category& category) const;
  Clip& addLayer(const LayerPlan& plan, const Value& moves);
  void paintLayer(Clip& layer, const LayerPlan& plan, Point origin) const;
  Node& targetOf(const Category& category) const;
  // What the dish waits on until a plate is chosen.
  Drawing plate() const;

  Level& level_;
  Design design_;
  Clip& dish_;
  Node* group_ = nullptr;
  Rect foodBox_;
  std::vector<Node*> edible_;
  std::vector<Route> routes_;
};

}  // namespace saporia
