/*
 * Takes pictures during play and lays out a choice of them on contact sheets. beginLevel clears
 * what the last level left, the onlooker's calls add shots, and endLevel adds the closing one and
 * moves the chosen thumbnails to rows_. The rows gather over the levels until writeContactSheets
 * paints them, so it has to come after the last endLevel.
 */
#include "playtest/shots.h"

#include <filesystem>

#include "playtest/page.h"

namespace saporia {
namespace {

constexpr int kThumbnailWidth = 480;
constexpr int kThumbnailHeight = 288;
constexpr int kGap = 6;
constexpr int kColumns = 4;
constexpr int kRowsPerSheet = 6;
constexpr int kThumbnailsPerLevel = 8;
constexpr int kTicksBetweenLatest = 5;

}  // namespace

Shots::Shots(HeadlessGame& game, const std::string& directory, int recipe)
    : game_(game), senses_(game), stem_(directory + "/r" + twoDigits(recipe)) {
  std::filesystem::create_directories(directory);
}

void Shots::beginLevel(int level) {
  level_ = level;
  dueAtTicks_.clear();
  latest_.reset();
  ofLevel_.clear();
}

void Shots::endLevel(bool stuck) {
  if (stuck) latest_ = game_.draw().snapshot();
  if (latest_) keep(std::move(*latest_));
  // This has to wait until the last keep, which puts level_ into the file's name. From here on
  // levelInView is false, so nothing is shot between levels.
  level_ = 0;

  // The sheet takes an even choice of the level's shots, with the first and the last.
  const int count = static_cast<int>(ofLevel_.size());
  const int chosen = std::min(count, kThumbnailsPerLevel);
  for (int index = 0; index < chosen; ++index) {
    // A level starts a row of its own, and with eight thumbnails at most it takes no more than
    // two.
    if (index % kColumns == 0) rows_.emplace_back();
    // With 15 shots and 8 chosen the indexes are 0, 2, 4 and so on to 14. The max avoids a
    // division by zero when there is a single shot.
    rows_.back().push_back(ofLevel_[index * (count - 1) / std::max(chosen - 1, 1)]);
  }
}

void Shots::cueSeen() {
  if (ofLevel_.empty() && levelInView()) keep(game_.draw().snapshot());
}

void Shots::actionPeaksIn(int ticks) {
  if (ticks > 0) {
    // Being a set, it gives two actions that peak on the same tick one shot between them.
    dueAtTicks_.insert(game_.stage().ticks() + ticks);
  } else if (levelInView()) {
    keep(game_.draw().snapshot());
  }
}

void Shots::ticked() {
  const long now = game_.stage().ticks();
  // A count of 0 takes the shot now, provided the level is still in view.
  if (dueAtTicks_.erase(now) != 0) actionPeaksIn(0);
  if (now % kTicksBetweenLatest == 0 && levelInView()) latest_ = game_.draw().snapshot();
}

void Shots::keep(Bitmap picture) {
  const std::string name = "l" + twoDigits(level_) + "-" + std::to_string(ofLevel_.size() + 1);
  writePng(picture, stem_ + "-" + name + ".png");
  // The file has the picture at its full size by now; only this reduced copy stays in memory for
  // the contact sheet.
  const Image image{std::make_shared<Bitmap>(std::move(picture)), {0, 0, kThumbnailWidth, kThumbnailHeight}};
  ofLevel_.push_back({name, std::make_shared<Bitmap>(paintPage({Mark{image}}, kThumbnailWidth, kThumbnailHeight))});
}

void Shots::writeContactSheets() const {
  const int total = static_cast<int>(rows_.size());
  for (int first = 0; first < total; first += kRowsPerSheet) {
    const int rows = std::min(kRowsPerSheet, total - first);
    const int width = kColumns * (kThumbnailWidth + kGap) + kGap;
    const int height = rows * (kThumbnailHeight + kGap) + kGap;
    Drawing sheet{filledBox({0, 0, width, static_cast<double>(height)}, Colour{0x303030})};
    for (int row = 0; row < rows; ++row) {
      Rect cell{kGap, static_cast<double>(kGap + row * (kThumbnailHeight + kGap)), kThumbnailWidth, kThumbnailHeight};
      for (const Thumbnail& thumbnail : rows_[first + row]) {
        sheet.push_back({Image{thumbnail.bitmap, cell}});
        sheet.push_back(caption(thumbnail.name, {cell.x + 6, cell.bottom() - 28}));
        cell.x += kThumbnailWidth + kGap;
      }
    }
    const std::string part = first == 0 ? "" : "-" + std::to_string(first / kRowsPerSheet + 1);
    writePng(paintPage(sheet, width, height), stem_ + part + ".png");
  }
}

}  // namespace saporia
