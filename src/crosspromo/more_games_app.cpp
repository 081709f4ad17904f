/*
 * Keeps the entries in step with the service and the disk cache. At the start the cached key list
 * is read and the info and icon of each key are loaded; a list from the service is then merged in,
 * adding or replacing entries. An entry without an icon waits on its own timer, downloads it, and
 * only then writes its files and emits the change signal.
 */
#include "crosspromo/more_games_app.h"

#include <nlohmann/json.hpp>

#include "platform/comma_list.h"

namespace saporia {
namespace {

constexpr double ICON_LOADER_DELAY = 1000;  // milliseconds
constexpr const char* kInfoFile = "info.jsn";
constexpr const char* kIconFile = "ico.ibm";

auto findKey(auto& entries, const std::string& key) {
  return std::ranges::find(entries, key, [](const auto& entry) { return entry->info.key(); });
}

}  // namespace

MoreGamesApp::MoreGamesApp(const PromoSetup& setup) : setup_(setup), cache_(setup, "moreApps") { loadListFromDisk(); }

void MoreGamesApp::loadListFromDisk() {
  for (const std::string& key : splitAtCommas(cache_.readText(listFile()))) {
    const std::string folder = folderOfKey(key);
    if (folder.empty() || findKey(entries_, key) != entries_.end()) continue;
    const Json cached = parseJson(cache_.readText(folder + kInfoFile));
    const GameInfo info = GameInfo::of(cached);
    // The info file must yield the very key under which it was listed, so a missing, damaged or
    // misplaced file only costs its own entry.
    if (cached.is_object() && info.key() == key) add(info, Field(cached)["icon_loaded"].flag());
  }
}

void MoreGamesApp::newGamesListFromServer(Field list) {
  std::vector<std::string> keys;
  bool listChanged = false;
  for (const Field game : list.games()) {
    const GameInfo info = GameInfo::of(game);
    keys.push_back(info.key());
    if (merge(info)) listChanged = true;
  }
  // Entries that the service no longer names stay in memory, but the list file is rewritten
  // without them, so the next start does not load them.
  const auto dropped = [&keys](const auto& entry) { return std::ranges::find(keys, entry->info.key()) == keys.end(); };
  if (listChanged || std::ranges::any_of(entries_, dropped)) cache_.writeText(listFile(), joinedByCommas(keys));
  changed.emit();
}

// Whether the entry is new, or replaces the stored one.
bool MoreGamesApp::merge(const GameInfo& info) {
  const auto stored = findKey(entries_, info.key());
  if (stored == entries_.end()) {
    add(info, true);
    return true;
  }
  const GameInfo& known = (*stored)->info;
  if (!isNewVersion(info.icon_last_update, known.icon_last_update) && info.featured == known.featured) return false;
  *stored = std::make_unique<Entry>(setup_, info);
  // The replacement starts with an empty picture, so its icon has to be queued anew.
  queueIcon(**stored);
  return true;
}

void MoreGamesApp::add(const GameInfo& info, bool iconCached) {
  if (entries_.size() >= kMostEntries) return;
  // Entries are held by pointer, so the references that timers and downloads capture stay valid
  // when the vector grows.
  Entry& entry = *entries_.emplace_back(std::make_unique<Entry>(setup_, info));
  if (!iconCached || !entry.icon.decode(cache_.readBytes(folderOfKey(info.key()) + kIconFile))) queueIcon(entry);
}

void MoreGamesApp::queueIcon(Entry& entry) {
  // The count includes the entry itself, which is already in the list without its icon. The first
  // one missing thus waits (1 + 1) * 1000 / 2 = 1000 ms, the second 1500 ms and the third 2000 ms.
  const auto queued = std::ranges::count_if(entries_, [](const auto& each) { return !each->icon.loaded(); });
  entry.attempts.after(static_cast<double>(1 + queued) * ICON_LOADER_DELAY / 2,
                       [this, &entry] { startLoadIcon(entry, 1); });
}

void MoreGamesApp::startLoadIcon(Entry& entry, int loadTry) {
  // The next try is booked before this one begins: 1000 ms after the first, 2000 ms after the
  // second. An icon that comes in time clears the booking; otherwise the new download replaces the
  // one still running.
  entry.attempts.after(loadTry * ICON_LOADER_DELAY, [this, &entry, loadTry] { startLoadIcon(entry, loadTry + 1); });
  entry.icon.download(entry.info.icon_url, [this, &entry, loadTry](const std::string&) {
    entry.attempts.clear();
    const std::string folder = folderOfKey(entry.info.key());
    cache_.writeText(folder + kInfoFile, entry.info.serialised(loadTry));
    changed.emit();
    entry.icon.encodeAsPng([this, folder](const std::string& png) { cache_.writeBytes(folder + kIconFile, png); });
  });
}

}  // namespace saporia
