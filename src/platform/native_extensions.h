// The bridge to code that a device brings along: a context, found by its identifier, whose functions are called by
// name.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace saporia {

class NativeContext {
 public:
  virtual ~NativeContext() = default;

  // The function's answer as a text; none if the call fails.
  virtual std::optional<std::string> call(const std::string& function, const std::string& argument) = 0;
};

class NativeExtensions {
 public:
  virtual ~NativeExtensions() = default;

  // Null if the device has no such extension.
  virtual std::unique_ptr<NativeContext> createContext(const std::string& id) = 0;
};

}  // namespace saporia
