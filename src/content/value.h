// A piece of a YAML content file that remembers its file and line. Every accessor checks what it reads and throws a
// `ContentError` that names the place, so loaders need no error handling of their own.
#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "stage/colour.h"
#include "stage/geometry.h"

namespace saporia {

class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Value {
 public:
  using Entries = std::vector<std::pair<std::string, Value>>;
  using Names = std::initializer_list<std::string_view>;

  // What a key or a list item with no value is. In content it is a slip, such as a colour without quotes, which YAML
  // reads as a comment.
  enum class Blanks { Refused, Absent };

  // An absent value.
  Value();
  static Value load(const std::string& file, Blanks blanks = Blanks::Refused);
  static Value parse(const std::string& yaml, const std::string& fileName, Blanks blanks = Blanks::Refused);

  // Whether the value is there at all.
  explicit operator bool() const;
  bool isScalar() const;
  bool isList() const;
  bool isMap() const;

  // The value under a key; absent if there is none, or if this is no map.
  Value operator[](std::string_view key) const;
  // A map's entries in file order; none for an absent value.
  const Entries& entries() const;
  // A list's items. An absent value has none, and any other value is a list of itself.
  std::vector<Value> items() const;
  // Refuses a map that has any other key.
  const Value& only(Names keys, Names moreKeys = {}) const;
  // This map, with the entries of `defaults` for the keys that it lacks.
  Value over(const Value& defaults) const;

  // Without an argument the value must be there; the argument stands in for an absent one.
  const std::string& text() const;
  double number() const;
  int integer() const;
  bool flag() const;
  Point point() const;  // [x, y]
  Rect rect() const;    // [x, y, width, height]
  Colour colour() const;
  std::string text(std::string_view absent) const { return *this ? text() : std::string(absent); }
  double number(double absent) const { return *this ? number() : absent; }
  int integer(int absent) const { return *this ? integer() : absent; }
  bool flag(bool absent) const { return *this ? flag() : absent; }
  Point point(Point absent) const { return *this ? point() : absent; }
  Colour colour(Colour absent) const { return *this ? colour() : absent; }
  std::vector<int> integers() const;
  std::vector<std::string> texts() const;

  // The enumerator whose name, in `names` in the order of the enumeration, this value spells.
  template <class Enum>
  Enum choice(Names names) const {
    return static_cast<Enum>(indexIn(names));
  }
  template <class Enum>
  Enum choice(Names names, Enum absent) const {
    return *this ? choice<Enum>(names) : absent;
  }

  // "file:line"
  std::string place() const;
  [[noreturn]] void fail(const std::string& why) const;

 private:
  struct Data;
  friend struct ValueBuilder;

  explicit Value(std::shared_ptr<const Data> data) : data_(std::move(data)) {}
  [[noreturn]] void expected(const std::string& what) const;
  int indexIn(Names names) const;

  std::shared_ptr<const Data> data_;
};

}  // namespace saporia
