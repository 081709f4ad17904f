// The client's side of the makers' native extension. `Kelvora` makes the wrapper, and with it the native context, at
// its first use and keeps it until `dispose`; where the device has no such extension, each use tries again and throws.
#pragma once

#include "platform/native_extensions.h"
#include "platform/single_instance.h"

namespace saporia {

class ExtensionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The wrapper around one native context.
class KelvoraExtension {
 public:
  static constexpr const char* EXT_CONTEXT_ID = "com.kelvora.Plugin";
  static constexpr const char* VERSION = "1.1.129";
  static constexpr const char* VERSION_DEFAULT = "0";
  static constexpr const char* IMPLEMENTATION_DEFAULT = "unknown";
  static constexpr const char* VENDOR = "vendor";

  // Made only through `Kelvora`. Throws `ExtensionError` if there is no native context. `extensions` may be null.
  KelvoraExtension(InitKey<KelvoraExtension> key, NativeExtensions* extensions) {
    key.check("The singleton has already been created. Use Kelvora.service to access the functionality");
    if (extensions) context_ = extensions->createContext(EXT_CONTEXT_ID);
    if (!context_) throw ExtensionError("The native extension context could not be created");
  }

  static std::string version() { return VERSION; }
  // Each throws `ExtensionError` if the native side cannot answer.
  bool isSupported() { return call("isSupported") == "true"; }
  std::string uniqueId(const std::string& type = VENDOR) { return call("deviceUniqueId", type); }
  // These fall back to the defaults instead.
  std::string nativeVersion() { return context_->call("version", "").value_or(VERSION_DEFAULT); }
  std::string implementation() { return context_->call("implementation", "").value_or(IMPLEMENTATION_DEFAULT); }

 private:
  std::string call(const std::string& function, const std::string& argument = "") {
    std::optional<std::string> answer = context_->call(function, argument);
    if (!answer) throw ExtensionError("the native function " + function + " did not answer");
    return std::move(*answer);
  }

  std::unique_ptr<NativeContext> context_;
};

// Where the client keeps the wrapper.
class Kelvora {
 public:
  explicit Kelvora(NativeExtensions* extensions) : extensions_(extensions) {}

  // Each throws `ExtensionError` if the wrapper cannot be made.
  KelvoraExtension& service() { return instance_.init(extensions_); }
  void init(const std::string& /*key*/ = "") { service(); }
  bool isSupported() { return service().isSupported(); }
  // Lets the native context go; the next use makes a new wrapper and context.
  void dispose() { instance_.reset(); }

 private:
  NativeExtensions* extensions_;
  SingleInstance<KelvoraExtension> instance_;
};

}  // namespace saporia
