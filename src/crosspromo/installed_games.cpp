/*
 * Merges the lists found in every place it can reach into `keys_`, adds this game's key and writes
 * the result back to the same places. The constructor's order matters: the rights decide whether
 * the shared folders are probed, the probe decides which files are listed, and loading must come
 * before adding, or nothing would be saved. An app group, where enabled, replaces the files and
 * the store altogether.
 */
#include "crosspromo/installed_games.h"

#include "crosspromo/cache_folder.h"
#include "platform/comma_list.h"
#include "platform/prefixed_text.h"

namespace saporia {
namespace {

constexpr const char* FILE_NAME = "installedGames.str";
constexpr const char* FILE_NAME_APP_GROUP = "installedGames";
constexpr const char* kStoreKey = "list";
constexpr std::size_t kShortestKey = 3;

std::string listDirectory() { return std::string(STORAGE_DIRECTORY) + "/installedList"; }

// Letters, digits, "_" and "-", with single dots between them.
bool isPackageId(const std::string& id) {
  const auto isPlain = [](unsigned char letter) {
    return (letter < 0x80 && std::isalnum(letter)) || letter == '_' || letter == '-' || letter == '.';
  };
  // The added dots let one search find a leading, trailing or doubled dot, and they turn an empty
  // id into "..", which is refused too. With no slash allowed either, an id stays a single folder
  // name.
  return std::ranges::all_of(id, isPlain) && ("." + id + ".").find("..") == std::string::npos;
}

}  // namespace

StorageInstalledGames::StorageInstalledGames(const PromoSetup& setup, AppGroup& appGroup)
    : setup_(setup), appGroup_(appGroup) {
  loadStorageRights();
  const std::string& os = setup.platform.system.os;
  externalWrite_ =
      enabledWrite_ && os != "IOS" && os != "MAC" && supportExternalWrite(setup.platform.files, listDirectory());
  loadInstalledGames();
  installedGamesAddThis(setup.platform.settings.gameKey);
}

void StorageInstalledGames::loadStorageRights() {
  // Once on, the app group stays on, whereas the two rights are read afresh at each call.
  if (appGroup_.isEnabled()) enabledAppGroup_ = true;
  enabledWrite_ = setup_.rights.createPersonalisedAdsSupported();
  enabledRead_ = setup_.rights.selectPersonalisedAdsSupported();
  const auto word = [](bool on) { return std::string(on ? "on" : "off"); };
  log("app group " + word(enabledAppGroup_) + ", writing " + word(enabledWrite_) + ", reading " + word(enabledRead_));
}

std::string StorageInstalledGames::istalledGames() const { return joinedByCommas(keys_); }

std::vector<std::string> StorageInstalledGames::listFiles() const {
  const std::string file = listDirectory() + "/" + FILE_NAME;
  if (!externalWrite_) return {kApplicationStorage + file};
  return {kApplicationStorage + file, kDocumentsDirectory + file, kUserDirectory + file};
}

void StorageInstalledGames::loadInstalledGames() {
  if (!enabledRead_) return;
  // Set even if nothing is found, so that the first game on a device can start the list.
  loaded_ = true;
  if (enabledAppGroup_) return addFromString(appGroup_.getKeyValue(FILE_NAME_APP_GROUP));
  for (const std::string& file : listFiles()) addFromString(readPrefixedText(setup_.platform.files, file));
  addFromString(setup_.platform.stores.open(listDirectory()).text(kStoreKey));
}

void StorageInstalledGames::addFromString(const std::optional<std::string>& text) {
  const std::vector<std::string> pieces = splitAtCommas(text.value_or(""));
  // Read from the end, where the latest additions stand: "AAA,BBB" gives BBB, AAA, and a new CCC
  // is then saved as "BBB,AAA,CCC". Keys of fewer than three characters are dropped.
  for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
    if (piece->size() >= kShortestKey) append(*piece);
  }
}

bool StorageInstalledGames::append(const std::string& key) {
  if (std::ranges::find(keys_, key) != keys_.end()) return false;
  keys_.push_back(key);
  return true;
}

void StorageInstalledGames::installedGamesAddThis(const std::string& key) {
  // The order of the tests matters: a key is added in memory even if the list was not loaded, and
  // a known key causes no write.
  if (enabledWrite_ && append(key) && loaded_) saveInstalledGames();
}

void StorageInstalledGames::saveInstalledGames() {
  const std::string text = istalledGames();
  if (enabledAppGroup_) {
    return log(appGroup_.setKeyValue(FILE_NAME_APP_GROUP, text) ? "saved in the app group"
                                                                : "the app group refused the list");
  }
  // Every copy is written, and a failure in one does not stop the others, since loading merges
  // them all.
  for (const std::string& file : listFiles()) {
    if (!writePrefixedText(setup_.platform.files, file, text)) log("cannot save " + file);
  }
  ObjectStore& store = setup_.platform.stores.open(listDirectory());
  store.set(kStoreKey, text);
  store.flush();
}

void StorageInstalledGames::retrieveInstalledGamesFromExternalFilesDir(const std::string& appIds,
                                                                       const std::string& appKeys) {
  if (!enabledWrite_ || !enabledRead_) return;
  const std::vector<std::string> ids = splitAtCommas(appIds), keys = splitAtCommas(appKeys);
  std::map<std::string, std::string> idOfKey;
  // Ids or keys beyond the shorter list are ignored, and a repeated key takes its last valid id.
  for (std::size_t index = 0; index < std::min(ids.size(), keys.size()); ++index) {
    if (isPackageId(ids[index])) idOfKey[keys[index]] = ids[index];
  }

  const Settings& settings = setup_.platform.settings;
  const std::string ownFiles = kExternalFilesRoot + settings.applicationId + "/files";
  const auto own = idOfKey.find(settings.gameKey);
  // The application's id may have something in front of the listed one, and siblings are taken to
  // have the same. With "x.a.one" installed and "a.one" listed, the first 11 characters,
  // "external/x.", are kept, and a sibling "a.two" is looked for at "external/x.a.two". If this
  // game is not listed, or its id is not in the path, the search ends.
  const std::size_t prefixLength = own == idOfKey.end() ? std::string::npos : ownFiles.find(own->second);
  if (prefixLength == std::string::npos) return;
  for (const auto& [key, id] : idOfKey) {
    if (setup_.platform.files.exists(ownFiles.substr(0, prefixLength) + id)) installedGamesAddThis(key);
  }
}

}  // namespace saporia
