// Turns the `scene` of a content file, a map of named nodes from the bottom up, into clips (docs/content.md). All of
// the description is checked when the scene is built, the pages of later frames included.
#pragma once

#include "art/pantry.h"
#include "stage/clip.h"
#include "stage/text_field.h"

namespace saporia {

// Gives a scene's clips their frame events; the scene knows only their class names.
class ClipClasses {
 public:
  virtual ~ClipClasses() = default;
  // Both refuse an unknown class.
  virtual int frameCount(const Value& className) const = 0;
  virtual void attach(Clip& clip, const Value& className) = 0;
};

class SceneBuilder {
 public:
  using LabelWriter = std::function<void(TextField&, const Value& label)>;

  // All must outlive the clips that are built. Without `classes`, a node with a `class` is refused; without
  // `writeLabel`, text fields stay empty.
  explicit SceneBuilder(const Pantry& pantry, ClipClasses* classes = nullptr, LabelWriter writeLabel = {})
      : pantry_(pantry), classes_(classes), writeLabel_(std::move(writeLabel)) {}

  // Adds a clip to `parent` for each entry.
  void addAll(Node& parent, const Value& nodes) const;
  Clip& add(Node& parent, const std::string& name, const Value& node) const;
  // Adds a prefab that the code itself names; throws if there is none.
  Clip& addPrefab(Node& parent, const std::string& name, const std::string& prefab) const;

 private:
  Value withPrefab(const Value& node) const;
  int frameCountOf(const Value& node) const;
  void addPictures(Clip& clip, const Value& node) const;
  void addText(Clip& clip, const Value& text) const;
  void addPages(Clip& clip, const Value& pages) const;

  const Pantry& pantry_;
  ClipClasses* classes_;
  LabelWriter writeLabel_;
};

}  // namespace saporia
