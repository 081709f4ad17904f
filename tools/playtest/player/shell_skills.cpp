/*
 * Gets the player past what stands around the levels: dialogs, adverts, the play button and the
 * choice of recipe. A function looks up its cue on the stage as it is now and answers with whether
 * a tap went through, so a button that is out of reach counts as no cue and the next skill gets
 * its turn.
 */
#include <algorithm>

#include "playtest/player/skills.h"

namespace saporia {
namespace {

// The buttons that close a dialog without agreeing to anything.
constexpr std::string_view kWaysOut[] = {"leaveui_no", "resume_ui", "close_btn", "refuse",
                                         "later",      "okBtn",     "btnClose"};
constexpr int kLongestAdvert = 30 * kTicksPerSecond;

}  // namespace

bool dismissDialog(const Senses& senses, Hands& hands) {
  const Seen level = senses.showing("bgClip");
  const auto isWayOut = [&level](const Node& node) {
    if (std::ranges::find(kWaysOut, node.name()) == std::end(kWaysOut)) return false;
    // Buttons under bgClip belong to the level, even where they share a name with a way out.
    return !level || !node.path().starts_with(level->path());
  };
  return std::ranges::any_of(Senses::all(senses.stage(), isWayOut),
                             [&](const Seen& button) { return senses.reach(button) && hands.tap(button); });
}

bool watchAdvert(const Senses& senses, Hands& hands) {
  if (!senses.showing("advert")) return false;
  const Seen bar = senses.showing("advert.progress.bar");
  // Without a bar the condition holds from the start. The limit ends the wait if the bar never
  // fills, and the close button is tried either way.
  hands.waitUntil([&bar] { return !bar || bar->scaleX >= 1; }, kLongestAdvert);
  return hands.tap(senses.showing("advert.close"));
}

bool pressPlay(const Senses& senses, Hands& hands) {
  const Seen play = senses.showing("play_btn");
  return senses.reach(play) && hands.tap(play);
}

bool chooseRecipe(const Senses& senses, Hands& hands, int recipe) {
  if (senses.showing("bgClip")) return false;  // the last level slides the panel in only to be looked at
  const Seen button = senses.showing("select_mc.mode" + std::to_string(recipe));
  return senses.reach(button) && hands.tap(button);
}

}  // namespace saporia
