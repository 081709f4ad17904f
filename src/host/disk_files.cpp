/*
 * Reads, lists and changes files below one directory. Reading methods answer a bad path with an
 * empty result, while changing methods run inside `attempt`, which turns a thrown
 * `std::system_error`, including the one from `locate`, into a log line and `false`. A write goes
 * from the draft through the rename to the clearing of old drafts, in that order.
 */
#include "host/disk_files.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace saporia {
namespace {

namespace fs = std::filesystem;

void writeThrough(const std::string& file, std::string_view bytes) {
  // `fwrite` reports 0 items for an empty block, so empty content skips it. The flush brings out
  // errors in buffered bytes while they can still be noticed, as the result of `fclose` is
  // dropped.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "wb"), std::fclose);
  const bool written = stream && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream.get()) == 1) &&
                       std::fflush(stream.get()) == 0;
  if (!written) throw std::system_error(errno, std::generic_category());
}

std::string draftOf(const std::string& file, pid_t writer) { return file + "." + std::to_string(writer) + ".tmp"; }

// The drafts of the file that were left by writers that no longer run.
void removeStaleDrafts(const fs::path& file) {
  const std::string prefix = file.filename().string() + ".";
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(file.parent_path(), ignored)) {
    // For "save.dat", the name "save.dat.123.tmp" gives 16 - 9 - 4 = 3 characters, "123". In
    // "save.dat.tmp" prefix and ending share a dot, so the length wraps round and `substr` yields
    // "tmp", which the digit test refuses. Nine digits at most keep `stoi` in range.
    const std::string name = entry.path().filename();
    if (!name.starts_with(prefix) || !name.ends_with(".tmp")) continue;
    const std::string writer = name.substr(prefix.size(), name.size() - prefix.size() - 4);
    if (writer.empty() || writer.size() > 9 || writer.find_first_not_of("0123456789") != std::string::npos) continue;
    // Signal 0 only asks whether the process exists. Any error but ESRCH, such as a lack of
    // permission, means that the writer may still run, so its draft stays.
    if (kill(std::stoi(writer), 0) != 0 && errno == ESRCH) fs::remove(entry.path(), ignored);
  }
}

}  // namespace

std::optional<std::string> DiskFiles::read(const std::string& path) const {
  std::error_code ignored;
  if (!staysInside(path) || !fs::is_regular_file(locate(path), ignored)) return std::nullopt;
  const std::ifstream stream(locate(path), std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

bool DiskFiles::exists(const std::string& path) const {
  std::error_code ignored;
  return staysInside(path) && fs::exists(locate(path), ignored);
}

std::vector<std::string> DiskFiles::list(const std::string& folder) const {
  if (!staysInside(folder)) return {};
  std::vector<std::string> names;
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(locate(folder), ignored)) names.push_back(entry.path().filename());
  std::ranges::sort(names);
  return names;
}

bool DiskFiles::write(const std::string& path, std::string_view bytes) {
  return attempt("write " + path, [&] {
    const std::string file = locate(path);
    const std::string draft = draftOf(file, getpid());
    fs::create_directories(fs::path(file).parent_path());
    try {
      writeThrough(draft, bytes);
      fs::rename(draft, file);
    } catch (const std::system_error&) {
      std::remove(draft.c_str());
      throw;
    }
    removeStaleDrafts(file);
  });
}

bool DiskFiles::rename(const std::string& from, const std::string& to) {
  // Unlike `write`, this makes no folders: the one that `to` lies in must exist already.
  return attempt("rename " + from, [&] { fs::rename(locate(from), locate(to)); });
}

bool DiskFiles::remove(const std::string& path) {
  // Takes a folder with all its content. A path where nothing exists counts as success.
  return attempt("remove " + path, [&] { fs::remove_all(locate(path)); });
}

std::string DiskFiles::locate(const std::string& path) const {
  if (!staysInside(path)) throw std::system_error(std::make_error_code(std::errc::invalid_argument));
  return directory_ + "/" + path;
}

bool DiskFiles::attempt(const std::string& what, const std::function<void()>& change) {
  try {
    change();
    return true;
  } catch (const std::system_error& failure) {
    log_.info("Files", "cannot " + what + " in " + directory_ + ": " + failure.code().message());
    return false;
  }
}

}  // namespace saporia
