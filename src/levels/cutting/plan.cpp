/*
 * Turns the file of a cutting level into a checked `Plan`. The constructor reads the level's
 * settings, has `readFood` read the foods in turn, each with a default board taken from the one
 * before, and then tests what the style demands of the last food. A broken rule is reported on the
 * entry it concerns.
 */
#include "levels/cutting/plan.h"

namespace saporia::cutting {
namespace {

// Makes a value of a key, with the place of its entry, so that keys can be read and checked like
// other values.
Value keyOf(const std::string& key, const Value& entry) { return Value::parse(key, entry.place()); }

Food readFood(const Value& entry, const Pantry& pantry, int nextBoard) {
  entry.only({"cut", "board", "from", "done", "work", "poses", "class", "into", "tool"});
  Food food{.ingredient = &pantry.ingredient(entry["cut"]),
            .board = entry["board"].integer(nextBoard),
            .first = entry["from"].integer(1),
            .done = entry["done"].integer(),
            .clipClass = entry["class"],
            .piece = entry["into"],
            .tool = entry["tool"]};
  if (food.done <= food.first) entry["done"].fail("a food needs at least one cut");
  if (food.board < nextBoard) entry["board"].fail("the boards must rise");

  // Each stretch starts where the one before ended: from 1, with peel 12 and slice 20, gives 1 to
  // 12 and 12 to 20.
  int frame = food.first;
  for (const auto& [name, end] : entry["work"].entries()) {
    const auto kind = keyOf(name, end).choice<Work>(
        {"peel", "halve", "slice", "tear", "sprinkle", "dice", "pound", "mince", "serve"});
    if (end.integer() <= frame) end.fail("the frames of the work must rise");
    food.work[kind] = {frame, end.integer()};
    frame = end.integer();
  }
  // Without listed work the whole run is one stretch: from 1 to done 2 is a halving, from 1 to
  // done 5 a slicing.
  if (food.work.empty()) {
    food.work[food.done == frame + 1 ? Work::Halve : Work::Slice] = {frame, food.done};
  } else if (frame < food.done) {
    entry["work"].fail("the work ends before the food is done");
  }
  for (const auto& [key, pose] : entry["poses"].entries()) {
    if (pose.integer() < 2 || pose.integer() > 4) pose.fail("a pose is 2, 3 or 4");
    food.poses[keyOf(key, pose).integer()] = static_cast<KnifePose>(pose.integer());
  }
  return food;
}

}  // namespace

// `style` has to be read first, because the defaults of `tryMark` and `handBelow` depend on it.
Plan::Plan(const Value& file, const Pantry& pantry)
    : style(file["style"].choice({"plain", "hold", "swipe", "sprinkle", "single-clip", "peel"}, Style::Plain)),
      rest(file["rest"].point()),
      entry(file["entry"].point({-300, 350})),
      tryMark(file["try"].point(style == Style::SingleClip ? Point{561, 328} : Point{631, 285})),
      handBelow(file["hand"].number(style == Style::SingleClip ? 200 : 0)),
      wait(file["wait"].number(500)),
      pickSound(file["pick-sound"].choice({"never", "pick-up", "every-press"}, PickSound::Never)),
      boardClass(file["class"]) {
  file.only({"kind", "style", "scene", "rest", "entry", "try", "hand", "wait", "pick-sound", "class", "foods"});
  for (const Value& food : file["foods"].items()) {
    // After a food on board 4, board 5 is both the default and the lowest allowed.
    foods.push_back(readFood(food, pantry, foods.empty() ? 1 : foods.back().board + 1));
  }
  // Has to precede the checks below, which read `foods.back()`.
  if (foods.empty()) file.fail("a cutting level needs foods");

  const auto require = [&](Style special, Work kind, const std::string& name) {
    if (style == special && !foods.back().work.contains(kind)) file["style"].fail("its last food needs `" + name + "`");
  };
  require(Style::Hold, Work::Pound, "pound");
  require(Style::Swipe, Work::Tear, "tear");
  require(Style::Sprinkle, Work::Sprinkle, "sprinkle");
  require(Style::Peel, Work::Peel, "peel");
}

}  // namespace saporia::cutting
