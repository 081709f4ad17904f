// The keys of the makers' games on this device, kept where all of those games can reach them: in the app group where
// there is one, else in files and an object store. Reading needs the right to select personalised adverts, and writing
// the right to create them. A list that was not read is never written, for that would lose the others' keys.
#pragma once

#include "crosspromo/promo_setup.h"

namespace saporia {

class StorageInstalledGames {
 public:
  // Loads the list and adds this game's key.
  StorageInstalledGames(const PromoSetup& setup, AppGroup& appGroup);

  void loadStorageRights();
  // Adds the key of every sibling that has external files. Ids and keys are joined by commas, in the same order.
  void retrieveInstalledGamesFromExternalFilesDir(const std::string& appIds, const std::string& appKeys);
  // The keys, joined by commas.
  std::string istalledGames() const;

 private:
  std::vector<std::string> listFiles() const;
  void loadInstalledGames();
  void addFromString(const std::optional<std::string>& text);
  bool append(const std::string& key);
  void installedGamesAddThis(const std::string& key);
  void saveInstalledGames();
  void log(std::string_view message) const { setup_.stage.log().info("StorageInstalledGames", message); }

  const PromoSetup& setup_;
  AppGroup& appGroup_;
  std::vector<std::string> keys_;
  bool enabledRead_ = false;
  bool enabledWrite_ = false;
  bool enabledAppGroup_ = false;
  bool externalWrite_ = false;
  bool loaded_ = false;
};

}  // namespace saporia
