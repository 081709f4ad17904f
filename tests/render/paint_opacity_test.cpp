/*
 * Checks that the opacity of an SVG shape is moved into its fill and stroke opacity where the
 * drawing stays the same, and is left alone elsewhere. The first test compares the rewritten text
 * case by case, the second compares pixels with a picture that needs no rewriting. The line
 * between the cases is whether fill and stroke could both be painted: where they overlap, two
 * half-transparent paints show through each other, while a shape's own opacity fades them as one.
 */
#include "render/paint_opacity.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "content/prop_library.h"
#include "render/prop_picture.h"
#include "support/scratch_directory.h"

namespace saporia {
namespace {

// The expected text is searched for in the whole result, so it must match in spacing, order of
// attributes and number of decimals.
struct Case {
  const char* what;
  const char* svg;
  const char* expected;  // the shape's tag after folding
};

// Each case is a whole picture; its last shape is the one looked at.
const Case kCases[] = {
    {"a shape that only fills", R"(<svg><rect width="9" height="9" fill="#f00" opacity="0.5"/></svg>)",
     R"(<rect fill-opacity="0.500000" stroke-opacity="0.500000" width="9" height="9" fill="#f00"/>)"},
    {"a shape that only strokes",
     R"(<svg stroke-width="4"><path d="M0 0h9" fill="none" stroke="#00f" opacity=".25"/></svg>)",
     R"(<path fill-opacity="0.250000" stroke-opacity="0.250000" d="M0 0h9" fill="none" stroke="#00f"/>)"},
    {"its own paint opacity is multiplied",
     R"(<svg><circle r="4" fill="#0f0" fill-opacity="0.5" opacity="0.5"/></svg>)",
     R"(<circle fill-opacity="0.250000" stroke-opacity="0.500000" r="4" fill="#0f0"/>)"},
    {"an inherited paint opacity is multiplied",
     R"(<svg><g fill-opacity="0.5"><circle r="4" opacity="0.5"/></g></svg>)",
     R"(<circle fill-opacity="0.250000" stroke-opacity="0.500000" r="4"/>)"},
    {"a shape that fills and strokes keeps its opacity",
     R"(<svg><rect width="9" height="9" fill="#f00" stroke="#000" opacity="0.5"/></svg>)",
     R"(<rect width="9" height="9" fill="#f00" stroke="#000" opacity="0.5"/>)"},
    {"a stroke inherited from a group counts",
     R"(<svg><g stroke="#000"><rect width="9" height="9" opacity="0.5"/></g></svg>)",
     R"(<rect width="9" height="9" opacity="0.5"/>)"},
    {"a group keeps its opacity", R"(<svg><g opacity="0.5"><rect width="9" height="9"/></g></svg>)",
     R"(<g opacity="0.5">)"},
    {"a definition keeps its opacity, as where it is used may stroke it",
     R"(<svg><defs><rect id="r" width="9" height="9" opacity="0.5"/></defs><use href="#r" stroke="#000"/></svg>)",
     R"(<rect id="r" width="9" height="9" opacity="0.5"/>)"},
    {"a definition that turns its fill off only strokes",
     R"(<svg><defs><path id="p" d="M0 0h9" fill="none" stroke="#fff" opacity="0.5"/></defs><use href="#p"/></svg>)",
     R"(<path fill-opacity="0.500000" stroke-opacity="0.500000" id="p" d="M0 0h9" fill="none" stroke="#fff"/>)"},
    {"but not where a use would hand it a paint opacity",
     R"(<svg><defs><path id="p" d="M0 0h9" fill="none" opacity="0.5"/></defs><use href="#p" stroke-opacity="0.5"/></svg>)",
     R"(<path id="p" d="M0 0h9" fill="none" opacity="0.5"/>)"},
};

TEST(PaintOpacity, FoldsAShapesOpacityIntoItsPaintOnlyWhereThatDrawsTheSame) {
  for (const Case& each : kCases) {
    const std::string result = withPaintOpacity(each.svg);
    EXPECT_NE(result.find(each.expected), std::string::npos) << each.what << ": " << result;
  }
}

// Shapes with an opacity of their own, and the same shapes each alone in a group with that opacity, which is what
// such an opacity means. librsvg draws the second as it is told.
constexpr const char* kOwn = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 60 40" stroke-width="6">
  <g id="body" fill-opacity="0.8">
    <rect x="2" y="2" width="30" height="20" fill="#e03020" opacity="0.6"/>
    <path d="M10 30H55" fill="none" stroke="#2040e0" stroke-opacity="0.7" opacity="0.5"/>
    <circle cx="40" cy="15" r="12" fill="#20c040" stroke="#603010" opacity="0.5"/>
    <g stroke="#000"><rect x="44" y="26" width="10" height="10" fill="#ffcc00" opacity="0.4"/></g>
  </g>
</svg>)";
// Must stay in step with kOwn shape by shape, as any other difference between the two would be
// taken for an error of opacity. The opacity of a group multiplies the inherited 0.8 of the fill,
// so the first rectangle comes to 0.6 * 0.8 = 0.48 in both.
constexpr const char* kGrouped = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 60 40" stroke-width="6">
  <g id="body" fill-opacity="0.8">
    <g opacity="0.6"><rect x="2" y="2" width="30" height="20" fill="#e03020"/></g>
    <g opacity="0.5"><path d="M10 30H55" fill="none" stroke="#2040e0" stroke-opacity="0.7"/></g>
    <g opacity="0.5"><circle cx="40" cy="15" r="12" fill="#20c040" stroke="#603010"/></g>
    <g stroke="#000"><g opacity="0.4"><rect x="44" y="26" width="10" height="10" fill="#ffcc00"/></g></g>
  </g>
</svg>)";

TEST(PaintOpacity, APropDrawsAsItsOpacitiesSay) {
  ScratchDirectory assets;
  assets.write("own.svg", kOwn);
  assets.write("grouped.svg", kGrouped);
  const PropLibrary library(assets.path());
  const Bitmap own = drawProp(*library.find("own"), 180);
  const Bitmap grouped = drawProp(*library.find("grouped"), 180);

  // The loop below reads both pictures by the size of the first, so a difference in size must end
  // the test here.
  ASSERT_EQ(own.pixels.size(), grouped.pixels.size());
  int worst = 0;
  for (std::size_t at = 0; at < own.pixels.size(); ++at) {
    // Compares the four bytes of a pixel one by one and keeps the largest difference found
    // anywhere.
    for (int shift = 0; shift < 32; shift += 8) {
      const int a = static_cast<int>(own.pixels[at] >> shift & 0xFF);
      const int b = static_cast<int>(grouped.pixels[at] >> shift & 0xFF);
      worst = std::max(worst, std::abs(a - b));
    }
  }
  // Two steps of 255 leave room for rounding, as the two ways multiply and round in a different
  // order.
  EXPECT_LE(worst, 2);
}

}  // namespace
}  // namespace saporia
