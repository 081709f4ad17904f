// The popup interpreter by itself, on a stage with no fonts and a store in memory. Link `privacy`.
#pragma once

#include "privacy/interpreter.h"
#include "stage/stage.h"
#include "support/fake_text_measurer.h"
#include "support/memory_files.h"

namespace saporia {

struct PopupRig {
  explicit PopupRig(const PropLibrary& props)
      : popups(stage.root().make<CtrlEU>(values, props, system,
                                         CtrlEU::Links{[this] { ++wentToGame; }, [this] { ++pagesShown; }, [] {}})) {}

  Log log;
  FakeTextMeasurer measurer;
  MemoryFiles files;
  ObjectStores stores{files, log};
  GlobalValues values{stores};
  SystemFacts system{.year = 2030};
  Stage stage{log, measurer};
  CtrlEU& popups;
  int wentToGame = 0;
  int pagesShown = 0;
};

}  // namespace saporia
