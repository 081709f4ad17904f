// The client's side of the makers' native extension. It makes the native context at its first use and keeps it for the
// run; where that fails, each use tries again and gets its fallback.
#pragma once

#include "platform/native_extensions.h"

namespace saporia {

class KelvoraExtension {
 public:
  static constexpr const char* EXT_CONTEXT_ID = "com.kelvora.Plugin";
  static constexpr const char* VERSION = "1.1.129";

  // `extensions` may be null.
  explicit KelvoraExtension(NativeExtensions* extensions) : extensions_(extensions) {}

  // Whether there is a native context.
  bool init() {
    if (!context_ && extensions_) context_ = extensions_->createContext(EXT_CONTEXT_ID);
    return context_ != nullptr;
  }

  bool isSupported() { return call("isSupported") == "true"; }
  std::string nativeVersion() { return call("version").value_or("0"); }
  std::string implementation() { return call("implementation").value_or("unknown"); }
  std::optional<std::string> uniqueId() { return call("deviceUniqueId", "vendor"); }

 private:
  std::optional<std::string> call(const std::string& function, const std::string& argument = "") {
    return init() ? context_->call(function, argument) : std::nullopt;
  }

  NativeExtensions* extensions_;
  std::unique_ptr<NativeContext> context_;
};

}  // namespace saporia
