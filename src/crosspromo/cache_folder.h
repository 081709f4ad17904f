// Where the client keeps its files. A phone's documents and user directories, which sibling games share, and its
// external files are folders of the data directory here; the application's own storage is that directory itself.
#pragma once

#include "crosspromo/promo_setup.h"

namespace saporia {

inline constexpr const char* kApplicationStorage = "";
inline constexpr const char* kDocumentsDirectory = "documents/";
inline constexpr const char* kUserDirectory = "user/";
inline constexpr const char* kExternalFilesRoot = "external/";
inline constexpr const char* STORAGE_DIRECTORY = "halvery";

// The write probe: whether a file can be made in this folder of the documents directory.
bool supportExternalWrite(Files& files, const std::string& folder);

// One cache: in the documents directory if that could be written at its creation, else in the application's storage.
// Without the storage right, asked at each access, reading finds nothing and writing does nothing.
class CacheFolder {
 public:
  CacheFolder(const PromoSetup& setup, const std::string& name);

  const std::string& base() const { return base_; }

  // Each is empty for a file that is missing or damaged.
  std::string readBytes(const std::string& name) const;
  std::string readText(const std::string& name) const;
  void writeBytes(const std::string& name, std::string_view bytes) const;
  void writeText(const std::string& name, std::string_view text) const;

 private:
  bool allowed() const { return setup_.rights.storageSupported(); }
  std::string pathOf(const std::string& name) const { return base_ + folder_ + "/" + name; }

  const PromoSetup& setup_;
  std::string folder_;
  std::string base_;
};

}  // namespace saporia
