// Named JSON objects that last from one run to the next, each in the file "stores/<name>.json". Changes reach the
// file only at `flush`. A damaged file is set aside as "<name>.json.damaged" and its store starts empty; a store that
// cannot be written goes on in memory.
#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "platform/files.h"
#include "stage/log.h"

namespace saporia {

class ObjectStore {
 public:
  ObjectStore(Files& files, Log& log, const std::string& name);
  ~ObjectStore();

  bool has(const std::string& key) const;
  // None if the key is missing or holds another type.
  std::optional<int> integer(const std::string& key) const;
  std::optional<std::string> text(const std::string& key) const;
  void set(const std::string& key, int value);
  void set(const std::string& key, const std::string& value);
  void erase(const std::string& key);

  // The whole object, for values of other types.
  nlohmann::json& data() { return *data_; }
  const nlohmann::json& data() const { return *data_; }

  // Whether it was written.
  bool flush();
  // Empties the store and removes its file.
  void clear();

 private:
  Files& files_;
  std::string path_;
  std::unique_ptr<nlohmann::json> data_;
};

class ObjectStores {
 public:
  ObjectStores(Files& files, Log& log) : files_(files), log_(log) {}

  // Everyone who opens a name gets the same store.
  ObjectStore& open(const std::string& name) { return open_.try_emplace(name, files_, log_, name).first->second; }
  // Forgets every store, as the end of the process would; what was not flushed is lost.
  void closeAll() { open_.clear(); }

 private:
  Files& files_;
  Log& log_;
  std::map<std::string, ObjectStore> open_;
};

}  // namespace saporia
