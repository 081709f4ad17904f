/*
 * Finds pictures among the built-in ones, in memory, on disk or on the web, in that order. A
 * request first starts the search, then either hands the picture over at once or connects the
 * receiver to the signal that a finished download emits. Each address has one record shared by all
 * who ask for it, so several waiting owners cause only one series of attempts.
 */
#include "crosspromo/pic_loader.h"

#include "platform/url.h"

namespace saporia {
namespace {

constexpr double LOADER_DELAY = 2000;  // milliseconds, times the attempts made
constexpr int LOADER_MAX_TRY = 5;
constexpr std::size_t kLongestFileName = 230;

// Its picture in assets/pictures/crosspromo.yaml; null if the name is not a built-in one.
const char* builtInPicture(std::string_view name) {
  constexpr std::pair<std::string_view, const char*> kBuiltIn[] = {{"frame_default_150", "DsIntrsFrame150"},
                                                                   {"frame_default_177", "DsIntrsFrame177"},
                                                                   {"close_default_150", "DsIntrsBtnClose150"},
                                                                   {"close_default_177", "DsIntrsBtnClose177"},
                                                                   {"ads_default", "DsIntrsADS"}};
  for (const auto& [builtIn, picture] : kBuiltIn) {
    if (builtIn == name) return picture;
  }
  return nullptr;
}

}  // namespace

std::string convertUrl2File(std::string url) {
  // An empty name means that the picture is not cached; it is still downloaded, but no file is
  // written.
  if (url.size() > kLongestFileName) return "";
  // For example, a/b.png becomes a#b$png. No replacement is a character that a later test looks
  // for, so each letter changes at most once.
  for (char& letter : url) {
    if (letter == ':') letter = '@';
    if (letter == '/') letter = '#';
    if (letter == '.') letter = '$';
    if (letter == '\\' || std::iscntrl(static_cast<unsigned char>(letter))) letter = '_';
  }
  return url;
}

PicLoader::PicLoader(const PromoSetup& setup, const std::string& cacheBase)
    : setup_(setup), cacheFolder_(cacheBase + "kelvora/interstitialAds/images/") {}

std::string PicLoader::cacheFileOf(const std::string& url) const {
  const std::string name = convertUrl2File(url);
  return name.empty() ? "" : cacheFolder_ + name;
}

void PicLoader::prefetch(const std::string& name) {
  if (!isWebAddress(name)) return;
  // A map never moves its elements and no record is erased, so the references captured by
  // callbacks stay valid.
  Record& record = records_.try_emplace(name, setup_).first->second;
  if (record.picture.loaded() || record.queued) return;
  if (record.picture.decode(setup_.platform.files.read(cacheFileOf(name)).value_or(""))) return record.arrived.emit();
  record.queued = true;
  record.attempts.after(0, [this, name] { attempt(name, 1); });
}

void PicLoader::attempt(const std::string& url, int loadTry) {
  Record& record = records_.at(url);
  // Attempts are followed by waits of 2, 4, 6, 8 and 10 seconds. The sixth call downloads nothing:
  // it only clears the flag, after which a later request can start a new series.
  record.queued = loadTry <= LOADER_MAX_TRY;
  if (!record.queued) return;
  record.attempts.after(loadTry * LOADER_DELAY, [this, url, loadTry] { attempt(url, loadTry + 1); });
  record.picture.download(url, [this, &record, file = cacheFileOf(url)](const std::string& bytes) {
    record.attempts.clear();
    if (!file.empty()) setup_.platform.files.write(file, bytes);
    record.arrived.emit();
  });
}

void PicLoader::replaceBmd(const Scope& owner, const std::string& name, const Receiver& receiver) {
  if (const char* builtIn = builtInPicture(name)) return receiver(setup_.pantry.draw(std::string(builtIn)));
  prefetch(name);
  const auto found = records_.find(name);
  // A name that is neither built in nor a web address has no record, and its receiver is never
  // called.
  if (found == records_.end()) return;
  Record& record = found->second;
  // A picture just read from disk emitted its signal before this receiver could be connected, so
  // it has to be handed over here.
  if (record.picture.loaded()) return receiver(record.picture.drawn());
  record.arrived.connect(owner, "replaceBmd", [&record, receiver](Event&) { receiver(record.picture.drawn()); });
}

}  // namespace saporia
