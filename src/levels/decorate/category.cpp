/*
 * Turns a level file's category lines into numbered categories, looking each kind up in the
 * decorations library, whose groups decide how the pictures lie, and drawing as many pictures as
 * the level offers choices.
 */
#include "levels/decorate/category.h"

#include <algorithm>

namespace saporia {
namespace {

std::pair<Category::Manner, Value> findKind(const Value& library, const Value& name) {
  int manner = 0;
  // The groups stand in the order of `Manner`, since the counter is cast to it; a name in two
  // groups counts for the earlier one.
  for (const char* group : {"cloth", "plate", "spread", "standing"}) {
    if (const Value pictures = library[group][name.text()]) return {static_cast<Category::Manner>(manner), pictures};
    ++manner;
  }
  name.fail("unknown kind of decoration '" + name.text() + "'");
}

}  // namespace

Categories readCategories(const Assets& assets, const Value& lines, int most, int choiceCount) {
  const Value library = Value::load(assets.directory + "/decorations.yaml");
  Categories all;
  for (const Value& line : lines.items()) {
    line.only({"kind", "at", "scale", "on", "target", "layers", "bitten"});
    const auto [manner, kind] = findKind(library, line["kind"]);
    const std::vector<Value> pictures = kind.items();
    if (std::ssize(pictures) < choiceCount) line.fail("this level needs " + std::to_string(choiceCount) + " choices");

    // Lines of one kind show different emblems: with 8 choices, the count of earlier ones gives 1,
    // 2 and so on, and the ninth line starts at 1 again.
    const auto sameKind = [&line](const Category& other) { return other.line["kind"].text() == line["kind"].text(); };
    Category category{.number = static_cast<int>(all.size()) + 1,
                      .manner = manner,
                      .holder = line["on"].choice({"food", "dish", "table", "dish-itself"}, Category::Holder::Food),
                      .emblem = static_cast<int>(std::ranges::count_if(all, sameKind)) % choiceCount + 1,
                      .line = line};
    for (int index = 0; index < choiceCount; ++index) category.choices.push_back(assets.pantry.draw(pictures[index]));
    all.push_back(std::move(category));
  }
  if (all.empty() || std::ssize(all) > most) lines.fail("expected 1 to " + std::to_string(most) + " categories");
  return all;
}

}  // namespace saporia
