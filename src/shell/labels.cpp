#include "shell/labels.h"

#include <algorithm>

namespace saporia {
namespace {

struct Label {
  std::string_view name;
  std::string_view key;
  int lines = 1;
  Case toCase = Case::Up;
  bool ofDialog = false;
};

constexpr Label kLabels[] = {
    {"loading", IDS_TR_LOADING, 5},
    {"more-games", IDS_TR_MORE_GAMES, 3},
    {"more-games-tall", IDS_TR_MORE_GAMES, 20},
    {"play-again", IDS_TR_PLAY_AGAIN, 3},
    {"skip", IDS_TR_SKIP, 3},
    {"play", IDS_TR_PLAY},
    {"next", IDS_TR_NEXT},
    {"tap", IDS_TR_TAP, 20},
    {"show", IDS_TR_SHOW, 20},
    {"try-again", IDS_TR_TRY_AGAIN},
    {"exit", IDS_TR_EXIT_THE_GAME, 1, Case::UpFirst, true},
    {"yes", IDS_TR_YES, 1, Case::Up, true},
    {"no", IDS_TR_NO, 1, Case::Up, true},
    {"resume", IDS_TR_RESUME_THE_GAME, 1, Case::UpFirst, true},
    {"ok", IDS_TR_OK, 1, Case::Up, true},
    {"advert-loading", IDS_TR_LOADING, 1, Case::Up, true},
    {"please-wait", IDS_TR_PLEASE_WAIT, 1, Case::No, true},
    {"no-network", IDS_TR_NETWORK_CONNECTION_FAILED, 5, Case::Up, true},
};

}  // namespace

void Labels::write(TextField& field, const Value& name) const {
  const Label* label = std::ranges::find(kLabels, name.text(), &Label::name);
  if (label == std::end(kLabels)) name.fail("unknown label '" + name.text() + "'");
  field.after(0, [&texts = label->ofDialog ? shared : loc, &field, label] {
    texts.locText(field, label->key, label->lines, label->toCase);
  });
}

}  // namespace saporia
