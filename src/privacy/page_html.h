// Turns the HTML of the privacy page into paragraphs that the renderer can draw. It knows p, br, b, i, a, li, the
// headings and entities, and drops every other tag.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace saporia {

// Drops the first 500 double blanks, tabs and "<br />" of a page from the server, and all outside its body.
std::string cleanedPage(std::string html);

struct Paragraph {
  enum class Kind { Plain, Heading, Item };

  Kind kind = Kind::Plain;
  std::string markup;

  friend bool operator==(const Paragraph&, const Paragraph&) = default;
};

// A paragraph of great length comes as several.
std::vector<Paragraph> paragraphsOf(std::string_view html);

}  // namespace saporia
