// The popup interpreter, with shorthands for feeding it scripts and pressing what they show.
#pragma once

#include <gtest/gtest.h>

#include "content/asset_directory.h"
#include "support/popup_rig.h"

namespace saporia {

class PopupTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(rig.log.errorCount(), 0) << rig.log.lastError(); }

  void parse(const std::string& script) {
    rig.stage.dispatch([&] { rig.popups.parse(script); });
  }
  // One popup of these elements, which stays up: it has a way out in its top left corner.
  void show(const std::string& elements) {
    parse("popup_group:{ p:{ btn_out:{ x:'-530', y:'-320', onPress:'goto=game;' }, " + elements + " } }");
  }
  void run(const std::string& list) {
    rig.stage.dispatch([&] { rig.popups.parseCmdList(list); });
  }
  // The text form of a value word.
  std::string valueOf(const std::string& word) {
    run("str_seen=" + word + ";");
    return textOf(rig.values.getVal("str_seen"));
  }

  template <class T = Node>
  T& node(const std::string& path) {
    return rig.popups.child<T>("curPopUp." + path);
  }
  void tap(const std::string& path) {
    rig.stage.press(node(path).bounds().centre());
    rig.stage.release();
  }
  void tick(int count) {
    for (int done = 0; done < count; ++done) rig.stage.tick();
  }

  PropLibrary props{findAssetDirectory()};
  PopupRig rig{props};
};

}  // namespace saporia
