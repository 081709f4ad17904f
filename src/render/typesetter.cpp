#include "render/typesetter.h"

#include <ranges>

namespace saporia {
namespace {

// Comfortaa's Cyrillic follows handwriting, with т and и shaped as m and u, which misleads a child who is learning to
// read; Cyrillic is set in this plain upright face.
constexpr const char* kCyrillicFamily = "Noto Sans";

// Chinese, Japanese and Korean share code points but not glyphs, so the family has to be named for each.
std::string familiesFor(std::string_view language) {
  for (const std::string_view cyrillic : {"ru", "uk", "be", "bg", "mk", "sr"}) {
    if (language.starts_with(cyrillic)) return std::string(kCyrillicFamily) + ",Comfortaa";
  }
  constexpr std::pair<std::string_view, const char*> kFamilies[] = {
      {"ja", "Noto Sans CJK JP"},      {"ko", "Noto Sans CJK KR"},    {"zh-TW", "Noto Sans CJK TC"},
      {"zh-Hant", "Noto Sans CJK TC"}, {"zh-HK", "Noto Sans CJK HK"}, {"zh", "Noto Sans CJK SC"},
      {"th", "Noto Sans Thai"},        {"ar", "Noto Sans Arabic"},    {"he", "Noto Sans Hebrew"},
      {"hi", "Noto Sans Devanagari"}};
  for (const auto& [prefix, family] : kFamilies) {
    if (language.starts_with(prefix)) return std::string(family) + ",Comfortaa,Noto Sans";
  }
  return "Comfortaa,Noto Sans,Noto Sans Thai";
}

// Markup that does not parse is shown as it stands.
void setContent(PangoLayout* layout, const Text& text) {
  const Owned<char, g_free> valid(g_utf8_make_valid(text.text.data(), std::ssize(text.text)));
  if (text.style.markup && pango_parse_markup(valid.get(), -1, 0, nullptr, nullptr, nullptr, nullptr)) {
    pango_layout_set_markup(layout, valid.get(), -1);
  } else {
    pango_layout_set_text(layout, valid.get(), -1);
  }
}

// Adds to the attributes that the markup set.
template <class Add>
void addAttributes(PangoLayout* layout, Add add) {
  PangoAttrList* given = pango_layout_get_attributes(layout);
  const Owned<PangoAttrList, pango_attr_list_unref> attributes(given ? pango_attr_list_copy(given)
                                                                     : pango_attr_list_new());
  add(attributes.get());
  pango_layout_set_attributes(layout, attributes.get());
}

// Cyrillic in a text of another language, or of none, such as a name. Marks, digits and blanks go with the letters
// before them, or else with those after them. Returns whether there was any.
bool setCyrillicUpright(PangoLayout* layout) {
  enum class Kind { Neutral, Cyrillic, Other };
  const char* const shown = pango_layout_get_text(layout);
  std::vector<std::pair<int, Kind>> characters;
  for (const char* at = shown; *at; at = g_utf8_next_char(at)) {
    const gunichar character = g_utf8_get_char(at);
    const Kind kind = !g_unichar_isalpha(character)              ? Kind::Neutral
                      : character >= 0x400 && character <= 0x52F ? Kind::Cyrillic
                                                                 : Kind::Other;
    characters.emplace_back(static_cast<int>(at - shown), kind);
  }
  Kind last = Kind::Neutral;
  for (auto& [start, kind] : characters) kind = kind == Kind::Neutral ? last : (last = kind);
  last = Kind::Neutral;
  for (auto& [start, kind] : std::views::reverse(characters)) kind = kind == Kind::Neutral ? last : (last = kind);

  std::vector<std::pair<int, int>> runs;
  const int length = static_cast<int>(std::string_view(shown).size());
  for (std::size_t index = 0; index < characters.size(); ++index) {
    if (characters[index].second != Kind::Cyrillic) continue;
    const int end = index + 1 < characters.size() ? characters[index + 1].first : length;
    if (!runs.empty() && runs.back().second == characters[index].first) {
      runs.back().second = end;
    } else {
      runs.emplace_back(characters[index].first, end);
    }
  }
  if (runs.empty()) return false;
  addAttributes(layout, [&runs](PangoAttrList* attributes) {
    for (const auto& [start, end] : runs) {
      PangoAttribute* family = pango_attr_family_new(kCyrillicFamily);
      family->start_index = start;
      family->end_index = end;
      pango_attr_list_insert(attributes, family);
    }
  });
  return true;
}

// The Noto fonts leave room for the tallest stack of marks in their script, up to twice a label's height, which would
// push a label out of its place and make it shrink to fit.
void tightenLines(PangoLayout* layout, double size) {
  constexpr double kLineHeight = 1.3;
  addAttributes(layout, [size](PangoAttrList* attributes) {
    pango_attr_list_insert(attributes,
                           pango_attr_line_height_new_absolute(pango_units_from_double(size * kLineHeight)));
  });
}

// A full-width mark keeps an empty half-em beside it, which shows in a label as a blank before "？". Proportional
// widths close it, and those of the kana set a short label as Japanese screens do.
void setProportional(PangoLayout* layout) {
  addAttributes(layout, [](PangoAttrList* attributes) {
    pango_attr_list_insert(attributes, pango_attr_font_features_new("palt"));
  });
}

Rect inStagePixels(const PangoRectangle& box) {
  return {pango_units_to_double(box.x), pango_units_to_double(box.y), pango_units_to_double(box.width),
          pango_units_to_double(box.height)};
}

// Pango aligns a wrapped text within its box, but an unwrapped one only within its own longest line.
Point cornerOf(const Text& text, double width) {
  if (text.style.wrap && text.box.width > 0) return {text.box.x, text.box.y};
  constexpr double kShareOfSlack[] = {0, 0.5, 1};
  return {text.box.x + (text.box.width - width) * kShareOfSlack[static_cast<int>(text.style.align)], text.box.y};
}

}  // namespace

Typesetter::Typesetter() : context_(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
  const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context_.get(), options.get());
  pango_context_set_round_glyph_positions(context_.get(), false);
}

Owned<PangoLayout> Typesetter::layOut(const Text& text) {
  const TextStyle& style = text.style;
  pango_context_set_language(context_.get(),
                             pango_language_from_string(style.language.empty() ? "en" : style.language.c_str()));
  Owned<PangoLayout> layout(pango_layout_new(context_.get()));

  const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
  const std::string families = familiesFor(style.language);
  pango_font_description_set_family(font.get(), families.c_str());
  pango_font_description_set_weight(font.get(), style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_absolute_size(font.get(), std::max(1.0, style.size) * PANGO_SCALE);
  pango_layout_set_font_description(layout.get(), font.get());

  constexpr PangoAlignment kAlignments[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
  pango_layout_set_alignment(layout.get(), kAlignments[static_cast<int>(style.align)]);
  if (style.wrap && text.box.width > 0) pango_layout_set_width(layout.get(), pango_units_from_double(text.box.width));
  setContent(layout.get(), text);
  const bool hasCyrillic = !families.starts_with(kCyrillicFamily) && setCyrillicUpright(layout.get());
  if (families.starts_with("Noto") || hasCyrillic) tightenLines(layout.get(), style.size);
  if (style.language.starts_with("ja")) setProportional(layout.get());
  return layout;
}

TextMetrics Typesetter::measure(const Text& text) {
  const auto layout = layOut(text);
  PangoRectangle logical;
  pango_layout_get_extents(layout.get(), nullptr, &logical);
  const Rect box = inStagePixels(logical);
  return {box.width, box.height, pango_layout_get_line_count(layout.get()),
          pango_layout_get_unknown_glyphs_count(layout.get())};
}

Rect Typesetter::locate(const Text& text, int first, int last) {
  const auto layout = layOut(text);
  const char* shown = pango_layout_get_text(layout.get());
  const int end = std::min(last, static_cast<int>(std::string_view(shown).size()));
  Rect found;
  for (int index = first; index < end; index += g_utf8_skip[static_cast<unsigned char>(shown[index])]) {
    PangoRectangle position;
    pango_layout_index_to_pos(layout.get(), index, &position);
    Rect letter = inStagePixels(position);
    if (!found.empty() && letter.y >= found.centre().y) break;
    if (letter.width < 0) letter = {letter.right(), letter.y, -letter.width, letter.height};  // written leftwards
    found = found.united(letter);
  }
  PangoRectangle logical;
  pango_layout_get_extents(layout.get(), nullptr, &logical);
  return Matrix::placing(cornerOf(text, inStagePixels(logical).width)).apply(found);
}

Raster Typesetter::rasterise(const Text& text, Point scale) {
  const auto layout = layOut(text);
  PangoRectangle ink, logical;
  pango_layout_get_extents(layout.get(), &ink, &logical);
  const Matrix placing =
      Matrix::placing({}, 0, scale.x, scale.y) * Matrix::placing(cornerOf(text, inStagePixels(logical).width));

  Raster raster(PixelBox::covering(placing.apply(inStagePixels(ink).grown(text.style.outlineWidth + 2))));
  const Canvas owned = raster.canvas();
  cairo_t* canvas = owned.get();
  transform(canvas, placing);
  if (text.style.outlineWidth > 0) {
    pango_cairo_layout_path(canvas, layout.get());
    setColour(canvas, text.style.outline);
    cairo_set_line_width(canvas, 2 * text.style.outlineWidth);  // the inner half is painted over
    cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(canvas);
  }
  setColour(canvas, text.style.colour);
  pango_cairo_show_layout(canvas, layout.get());
  return std::move(raster).trimmed();
}

}  // namespace saporia

#ifdef __SANITIZE_ADDRESS__
// Fontconfig holds its live data by offsets in place of pointers, which LeakSanitizer takes for leaks. SDL
// leaves D-Bus running on purpose; a program can have only one such list.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }
#endif
