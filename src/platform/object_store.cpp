/*
 * Holds a JSON object in memory, filled from its file when the store is made. Getters and setters
 * touch only that object; `flush` writes it out whole.
 */
#include "platform/object_store.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace saporia {

using nlohmann::json;

ObjectStore::ObjectStore(Files& files, Log& log, const std::string& name)
    : files_(files), path_("stores/" + name + ".json"), data_(std::make_unique<json>(json::object())) {
  const std::optional<std::string> bytes = files_.read(path_);
  if (!bytes) return;
  // Parsing is told not to throw. Broken text gives a discarded value, which is no object, so it
  // is set aside just like valid JSON of another kind, such as "[1]".
  if (json stored = json::parse(*bytes, nullptr, false); stored.is_object()) {
    *data_ = std::move(stored);
  } else {
    log.info("Store", path_ + " is damaged; it is set aside");
    files_.rename(path_, path_ + ".damaged");
  }
}

// Defined here because `unique_ptr` needs the complete `json` type to delete it, and the header
// has only its forward declaration.
ObjectStore::~ObjectStore() = default;

bool ObjectStore::has(const std::string& key) const { return data_->contains(key); }

std::optional<int> ObjectStore::integer(const std::string& key) const {
  const auto value = data_->find(key);
  if (value == data_->end() || !value->is_number_integer()) return std::nullopt;
  // Compared as a double before narrowing, so 3000000000 gives none and not a wrapped number.
  const double wide = value->get<double>();
  if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) return std::nullopt;
  return value->get<int>();
}

std::optional<std::string> ObjectStore::text(const std::string& key) const {
  const auto value = data_->find(key);
  if (value == data_->end() || !value->is_string()) return std::nullopt;
  return value->get<std::string>();
}

void ObjectStore::set(const std::string& key, int value) { (*data_)[key] = value; }

void ObjectStore::set(const std::string& key, const std::string& value) { (*data_)[key] = value; }

void ObjectStore::erase(const std::string& key) { data_->erase(key); }

// Invalid UTF-8 is replaced, where the default handler would throw.
bool ObjectStore::flush() { return files_.write(path_, data_->dump(2, ' ', false, json::error_handler_t::replace)); }

void ObjectStore::clear() {
  *data_ = json::object();
  files_.remove(path_);
}

}  // namespace saporia
