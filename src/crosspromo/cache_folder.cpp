/*
 * Picks a base folder once, by writing an empty probe file, and puts each later access under it.
 * Bytes go to the file as they are, while text goes through the prefixed format.
 */
#include "crosspromo/cache_folder.h"

#include "platform/prefixed_text.h"

namespace saporia {

bool supportExternalWrite(Files& files, const std::string& folder) {
  return files.write(kDocumentsDirectory + folder + "/support.tss", "");
}

// `base_` is initialised last because the probe needs `setup_` and `folder_`. Without the storage
// right there is no probe, and a right given later does not move the cache.
CacheFolder::CacheFolder(const PromoSetup& setup, const std::string& name)
    : setup_(setup),
      folder_(STORAGE_DIRECTORY + ("/" + name)),
      base_(allowed() && supportExternalWrite(setup.platform.files, folder_) ? kDocumentsDirectory
                                                                             : kApplicationStorage) {}

std::string CacheFolder::readBytes(const std::string& name) const {
  return allowed() ? setup_.platform.files.read(pathOf(name)).value_or("") : "";
}

std::string CacheFolder::readText(const std::string& name) const {
  return allowed() ? readPrefixedText(setup_.platform.files, pathOf(name)).value_or("") : "";
}

void CacheFolder::writeBytes(const std::string& name, std::string_view bytes) const {
  if (allowed()) setup_.platform.files.write(pathOf(name), bytes);
}

void CacheFolder::writeText(const std::string& name, std::string_view text) const {
  if (allowed() && !writePrefixedText(setup_.platform.files, pathOf(name), text)) setup_.log("not cached: " + name);
}

}  // namespace saporia
