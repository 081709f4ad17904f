/*
 * Loads every clip class once, in the constructor, and afterwards only looks them up by name.
 * `attach` connects a class to a clip: it installs a script that finds the actions of the frame it
 * is given and runs them through a new `Interpreter`.
 */
#include "clips/clip_library.h"

#include "clips/interpreter.h"
#include "content/asset_directory.h"

namespace saporia {

ClipLibrary::ClipLibrary(const std::string& assetDirectory, const std::set<std::string>& sounds) {
  for (const std::string& file : listAssets(assetDirectory + "/clips", ".yaml")) {
    const Value definitions = Value::load(file);
    for (const auto& [name, definition] : definitions.entries()) {
      // Names are shared by all files of the folder, so this also catches a class defined in two
      // of them.
      if (classes_.contains(name)) definition.fail("the clip class '" + name + "' is there twice");
      // A bare number is the last frame of a replay clip: `pour: 40` plays up to frame 40.
      // Anything else is read as a script.
      classes_[name] = definition.isScalar() ? ClipClass::replay(name, definition.integer())
                                             : ClipClass::read(name, definition, sounds);
    }
  }
}

int ClipLibrary::frameCount(const Value& className) const { return named(className).frameCount; }

std::set<std::string> ClipLibrary::callbacks(const Value& className) const { return named(className).callbacks; }

void ClipLibrary::attach(Clip& clip, const Value& className, ClipHost& host) const {
  const ClipClass& clipClass = named(className);
  for (const std::string& child : clipClass.children) {
    // `children` also covers steps and nested actions, so a missing child is refused here, before
    // any frame runs.
    if (!clip.find(child)) className.fail("a clip of this class needs the child '" + child + "'");
  }
  // The reference stays good because `classes_` is filled only in the constructor and a map does
  // not move its entries.
  clip.setScript([&clipClass, &host](Clip& self, int frame) {
    const auto actions = clipClass.frames.find(frame);
    if (actions != clipClass.frames.end()) Interpreter(clipClass, self, host).run(actions->second);
  });
}

const ClipClass& ClipLibrary::named(const Value& className) const {
  const auto found = classes_.find(className.text());
  if (found == classes_.end()) className.fail("unknown clip class '" + className.text() + "'");
  return found->second;
}

}  // namespace saporia
