/*
 * Writes a named label into a text field by looking its name up in a fixed table, which gives the
 * text's key, the number of lines, the case and the moment of writing. Dialog labels take their
 * text from `shared`, the others from `loc`.
 */
#include "shell/labels.h"

#include <algorithm>
#include <optional>

namespace saporia {
namespace {

// Empty, which is not the same as 0: the text is written inside the call itself, with no timer.
constexpr std::optional<double> kAtOnce;

struct Label {
  std::string_view name;
  std::string_view key;
  int lines = 1;
  // Milliseconds: 0 writes once the scripts of the current tick have run.
  std::optional<double> delay = kAtOnce;
  Case toCase = Case::Up;
  bool ofDialog = false;
};

// The first entry with a name wins, so names must be unique. Two names may share a key to differ
// in lines, as `more-games` with 3 and `more-games-tall` with 20 do.
constexpr Label kLabels[] = {
    {"loading", IDS_TR_LOADING, 5, 0},
    {"more-games", IDS_TR_MORE_GAMES, 3, 0},
    {"more-games-tall", IDS_TR_MORE_GAMES, 20, 0},
    {"play-again", IDS_TR_PLAY_AGAIN, 3, 0},
    {"skip", IDS_TR_SKIP, 3, 0},
    {"play", IDS_TR_PLAY},
    {"next", IDS_TR_NEXT, 1, 10},
    {"tap", IDS_TR_TAP, 20, 0},
    {"show", IDS_TR_SHOW, 20, 0},
    {"try-again", IDS_TR_TRY_AGAIN},
    {"exit", IDS_TR_EXIT_THE_GAME, 1, kAtOnce, Case::UpFirst, true},
    {"yes", IDS_TR_YES, 1, kAtOnce, Case::Up, true},
    {"no", IDS_TR_NO, 1, kAtOnce, Case::Up, true},
    {"resume", IDS_TR_RESUME_THE_GAME, 1, kAtOnce, Case::UpFirst, true},
    {"ok", IDS_TR_OK, 1, kAtOnce, Case::Up, true},
    {"advert-loading", IDS_TR_LOADING, 1, kAtOnce, Case::Up, true},
    {"please-wait", IDS_TR_PLEASE_WAIT, 1, kAtOnce, Case::No, true},
    {"no-network", IDS_TR_NETWORK_CONNECTION_FAILED, 5, kAtOnce, Case::Up, true},
};

}  // namespace

void Labels::write(TextField& field, const Value& name) const {
  const Label* label = std::ranges::find(kLabels, name.text(), &Label::name);
  if (label == std::end(kLabels)) name.fail("unknown label '" + name.text() + "'");
  Localization& texts = label->ofDialog ? shared : loc;
  if (!label->delay) return texts.locText(field, label->key, label->lines, label->toCase);
  // Tied to the field: one that has left the tree by then is not written.
  field.after(*label->delay,
              [&texts, &field, label] { texts.locText(field, label->key, label->lines, label->toCase); });
}

}  // namespace saporia
