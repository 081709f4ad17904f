// The list of the makers' other games. It merges every list that the service sends into its own, where entries keep
// their places and stay for the run, and caches entries and icons so that the next start can show them at once. Missing
// icons are downloaded a little apart, and tried again ever later until they come.
#pragma once

#include "crosspromo/cache_folder.h"
#include "crosspromo/game_info.h"
#include "crosspromo/remote_picture.h"

namespace saporia {

class MoreGamesApp {
 public:
  struct Entry {
    Entry(const PromoSetup& setup, GameInfo given)
        : info(std::move(given)), icon(setup, RemotePicture::Kind::Icon), attempts(setup.stage) {}

    GameInfo info;
    RemotePicture icon;
    Scope attempts;
  };

  // Loads the cached list.
  explicit MoreGamesApp(const PromoSetup& setup);

  void newGamesListFromServer(Field list);

  int size() const { return static_cast<int>(entries_.size()); }
  const Entry& getGameInfo(int position) const { return *entries_.at(position); }

  Signal<> changed;  // after a merge, and when an icon has come

 private:
  std::string listFile() const { return "list_" + setup_.platform.settings.gameKey + ".jsn"; }
  void loadListFromDisk();
  bool merge(const GameInfo& info);
  void add(const GameInfo& info, bool iconCached);
  void queueIcon(Entry& entry);
  void startLoadIcon(Entry& entry, int loadTry);

  const PromoSetup& setup_;
  CacheFolder cache_;
  std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace saporia
