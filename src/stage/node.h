// A member of the display tree: a transform, a drawing, named children in depth order, and pointer listeners. A
// parent owns its children. A removed node loses its timers, tweens and listeners at once and is destroyed after
// the dispatch in which it was removed; a `Ref` is the way to point at a node that may be gone.
#pragma once

#include <array>
#include <stdexcept>

#include "stage/drawing.h"
#include "stage/events.h"

namespace saporia {

class Clip;

enum class Input {
  Normal,  // takes the pointer while it has a listener, over its own art and its children's; else lets it through
  Ignore,  // neither it nor its children take the pointer, and it adds nothing to its parent's bounds
  Block,   // takes the pointer even without a listener
  Shield,  // as Block, and also from the siblings above it
};

class Node : public Scope {
 public:
  Node(Stage& stage, std::string name) : Scope(stage), name_(std::move(name)) {}

  double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, alpha = 1;
  bool visible = true;
  bool present = true;  // false on those frames of its parent that do not hold it
  bool handCursor = false;
  Input input = Input::Normal;
  Effects effects;
  std::optional<Rect> box;  // its own extent, in place of that of its drawing
  bool elliptic = false;    // a press lands on its own extent only inside the ellipse that fills it
  // A larger scale that it will take later, so that its art can be rasterised for that in good time.
  std::optional<double> comingScale;

  const std::string& name() const { return name_; }
  // The names from the root down, such as "cont_mc.bgClip.bowl".
  std::string path() const;

  Point position() const { return {x, y}; }
  void moveTo(Point point) { x = point.x, y = point.y; }
  void setScale(double scale) { scaleX = scaleY = scale; }

  // --- The tree
  Node* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  // Adds a child above the others.
  template <class T>
  T& add(std::unique_ptr<T> child) {
    return static_cast<T&>(adopt(std::move(child)));
  }
  // Makes a child, T(stage, arguments...), above the others.
  template <class T = Node, class... Arguments>
  T& make(Arguments&&... arguments) {
    return add(std::make_unique<T>(stage(), std::forward<Arguments>(arguments)...));
  }
  void remove();
  void removeChildren();
  // Becomes the top child of another node, keeping its own coordinates.
  void moveInto(Node& parent);
  // Moves one of its children, or one that it has lent, into `borrower` as in `moveInto`. When the borrower or a node
  // above it is removed, the child comes back on top of this node first, and lives on.
  void lend(Node& child, Node& borrower);
  void raise();
  // 0 is the bottom.
  int depth() const;
  void setDepth(int depth);

  // A descendant by its dotted path, or none.
  Node* find(std::string_view path) const;
  // As `find`, but a missing or mistyped descendant throws; the stage logs that as an error.
  template <class T = Node>
  T& child(std::string_view path) const {
    if (T* node = dynamic_cast<T*>(find(path))) return *node;
    throw std::out_of_range("'" + name_ + "' has no child '" + std::string(path) + "' of the kind needed");
  }
  Clip& clip(std::string_view path) const;

  // Whether it and all its parents are visible and on the stage.
  bool showing() const;
  bool onStage() const;

  // --- Geometry
  Matrix transform() const { return Matrix::placing(position(), rotation, scaleX, scaleY); }
  Matrix stageTransform() const;
  Point toStage(Point local) const { return stageTransform().apply(local); }
  Point toLocal(Point onStage) const;
  // Around its own box and its visible children, in its own coordinates or on the stage.
  Rect localBounds() const { return boundsUnder({}); }
  Rect bounds() const { return boundsUnder(stageTransform()); }
  bool overlaps(const Node& other) const { return bounds().overlaps(other.bounds()); }
  // Whether a point in its own coordinates lies on its own extent or on that of a visible descendant.
  bool covers(Point local) const;

  // --- What it shows, below its children
  virtual const Drawing& drawing() const { return drawing_; }
  void setDrawing(Drawing drawing) {
    drawing_ = std::move(drawing);
    ++drawingsGiven_;
  }
  // Counts the drawings and painters that it has been given, so that one who looked at it can tell it has changed.
  long drawingsGiven() const { return drawingsGiven_; }

  // --- Pointer listeners. Adding one that the owner already has under that name does nothing.
  using PointerHandler = Signal<PointerEvent>::Handler;
  void on(Pointer kind, const Scope& owner, std::string_view name, PointerHandler handler, int priority = 0);
  void off(Pointer kind, const Scope& owner, std::string_view name);
  bool listens(Pointer kind) const;
  bool listens() const;
  void notify(Pointer kind, PointerEvent& event);

  // Expires when the node is removed.
  Lifetime existence() const { return existence_; }

 protected:
  void drawingReplaced() { ++drawingsGiven_; }

 private:
  Node& adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> release();
  void retire();
  Rect ownBox() const { return box ? *box : boundsOf(drawing()); }
  bool ownBoxCovers(Point local) const;
  Rect boundsUnder(const Matrix& matrix) const;
  bool solid() const { return visible && present && input != Input::Ignore; }

  std::string name_;
  Node* parent_ = nullptr;
  Drawing drawing_;
  long drawingsGiven_ = 0;
  std::shared_ptr<const void> existence_ = std::make_shared<char>();
  std::unique_ptr<std::array<Signal<PointerEvent>, kPointerKinds>> signals_;  // made with the first listener
  std::vector<std::unique_ptr<Node>> children_;
};

// A pointer to a node that turns null when the node is removed.
template <class T = Node>
class Ref {
 public:
  Ref() = default;
  Ref(T* node) : node_(node), existence_(node ? node->existence() : Lifetime{}) {}

  T* get() const { return existence_.expired() ? nullptr : node_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* node_ = nullptr;
  Lifetime existence_;
};

}  // namespace saporia
