/*
 * Works in two separate steps: cleanedPage() trims the raw HTML, and paragraphsOf() turns HTML
 * into styled paragraphs. The latter walks the text once from the front, handing tags and single
 * characters to a ParagraphWriter. The writer gathers characters in a run of one style, joins runs
 * into the current paragraph, and stores that when a block tag, the length limit or the end of the
 * HTML closes it.
 */
#include "privacy/page_html.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "localization/unicode.h"
#include "stage/markup.h"

namespace saporia {
namespace {

constexpr std::size_t kNowhere = std::string_view::npos;
constexpr std::size_t kLongParagraph = 2000;
constexpr const char* kLinkStyle = R"(<span weight="bold" foreground="#FF9715">)";

void replaceFirst(std::string& text, std::string_view old, std::string_view by) {
  if (const std::size_t place = text.find(old); place != kNowhere) text.replace(place, old.size(), by);
}

// The code point that "&name;" stands for; 0 if none.
int entityNamed(std::string_view name) {
  constexpr std::pair<std::string_view, int> kNamed[] = {
      {"amp", '&'},       {"lt", '<'},       {"gt", '>'},       {"quot", '"'},     {"apos", '\''},    {"nbsp", 0xA0},
      {"sect", 0xA7},     {"copy", 0xA9},    {"laquo", 0xAB},   {"reg", 0xAE},     {"middot", 0xB7},  {"raquo", 0xBB},
      {"Auml", 0xC4},     {"Eacute", 0xC9},  {"Ouml", 0xD6},    {"Uuml", 0xDC},    {"szlig", 0xDF},   {"agrave", 0xE0},
      {"aacute", 0xE1},   {"auml", 0xE4},    {"ccedil", 0xE7},  {"egrave", 0xE8},  {"eacute", 0xE9},  {"iacute", 0xED},
      {"ntilde", 0xF1},   {"oacute", 0xF3},  {"ouml", 0xF6},    {"uacute", 0xFA},  {"uuml", 0xFC},    {"ndash", 0x2013},
      {"mdash", 0x2014},  {"lsquo", 0x2018}, {"rsquo", 0x2019}, {"ldquo", 0x201C}, {"rdquo", 0x201D}, {"bull", 0x2022},
      {"hellip", 0x2026}, {"euro", 0x20AC},  {"trade", 0x2122}};
  for (const auto& [known, codePoint] : kNamed) {
    if (known == name) return codePoint;
  }
  // Numeric forms: "#233" and "#xE9" both give 233. When the digits cannot be read or overflow,
  // from_chars leaves the 0, and the caller then keeps the "&" as plain text.
  if (!name.starts_with('#')) return 0;
  const bool hex = name.starts_with("#x") || name.starts_with("#X");
  int codePoint = 0;
  std::from_chars(name.data() + (hex ? 2 : 1), name.data() + name.size(), codePoint, hex ? 16 : 10);
  return codePoint;
}

// Takes the first character, or entity, off the HTML.
std::string takeCharacter(std::string_view& html) {
  // Counts the "&" and the ";" too, so a name may have up to 8 characters. An "&" without a ";"
  // that near is an ordinary character.
  constexpr std::size_t kLongestEntity = 10;
  const std::size_t end = html.starts_with('&') ? html.substr(0, kLongestEntity).find(';') : kNowhere;
  if (const int codePoint = end == kNowhere ? 0 : entityNamed(html.substr(1, end - 1)); codePoint > 0) {
    html.remove_prefix(end + 1);
    return utf8Of(codePoint);
  }
  // A UTF-8 character has at most 4 bytes, so there is no need to split the whole rest of the page
  // for each one. The HTML must not be empty here, which the loop in paragraphsOf() ensures.
  const std::string_view character = charactersOf(html.substr(0, 4)).front();
  html.remove_prefix(character.size());
  return std::string(character);
}

// A "<" before anything else, as in "3 < 5", is text.
bool startsWithTag(std::string_view html) {
  if (html.size() < 2 || html[0] != '<') return false;
  const char next = html[1];
  return next == '/' || next == '!' || next == '?' || (next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z');
}

// Text waits unstyled in run_ until a style changes or the paragraph ends; only then does it go
// into paragraph_.markup.
class ParagraphWriter {
 public:
  void tag(std::string_view inside) {
    const bool closes = inside.starts_with('/');
    if (closes) inside.remove_prefix(1);
    // Cutting at a blank or a slash makes "BR/", "br /" and "br" the same tag, and drops
    // attributes.
    const std::string name = withCase(inside.substr(0, inside.find_first_of(" \t\r\n/")), Case::Low);
    const bool heading = name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6';
    if (name == "br") {
      add("\n");
    } else if (name == "p" || name == "li" || heading) {
      endParagraph();
      using Kind = Paragraph::Kind;
      // Text after a closing tag is plain again, so what follows "</h2>" is no heading.
      paragraph_.kind = closes || name == "p" ? Kind::Plain : heading ? Kind::Heading : Kind::Item;
    } else if (name == "script" || name == "style" || name == "title") {
      hidden_ = !closes;
    } else if (const auto style = styles_.find(name); style != styles_.end()) {
      // The run must end before the flag changes, or the text already gathered would take the new
      // style. The flags do not count nesting: one "</b>" ends bold.
      endRun();
      style->second = !closes;
    }
  }

  void character(const std::string& text) {
    if (hidden_ || text.empty()) return;
    // The cast matters where char is signed: the lead bytes of UTF-8 would be negative there and
    // pass for blanks.
    const bool blank = static_cast<unsigned char>(text.front()) <= ' ';
    // Past 2000 bytes of markup, the paragraph is split at the next blank; text without a blank is
    // split past 4000, even within a word.
    if (paragraph_.markup.size() + run_.size() > (blank ? kLongParagraph : 2 * kLongParagraph)) endParagraph();
    if (blank) {
      // A blank is written only with the next character, so a row of blanks becomes one, and those
      // at either end of a line vanish.
      blankDue_ = !atLineStart_;
    } else {
      add((blankDue_ ? " " : "") + escaped(text));
    }
  }

  std::vector<Paragraph> finish() {
    endParagraph();
    return std::move(paragraphs_);
  }

 private:
  void add(const std::string& markup) {
    // Several breaks in a row count as one, and a break at the start of a paragraph is dropped.
    if (markup == "\n" && atLineStart_) return;
    run_ += markup;
    atLineStart_ = markup == "\n";
    blankDue_ = false;
  }

  // Each run of text opens and closes its own styles, so the markup nests properly whatever the HTML does.
  void endRun() {
    if (run_.empty()) return;
    if (styles_["b"]) run_ = "<b>" + run_ + "</b>";
    if (styles_["i"]) run_ = "<i>" + run_ + "</i>";
    if (styles_["a"]) run_ = kLinkStyle + run_ + "</span>";
    paragraph_.markup += run_;
    run_.clear();
  }

  // Leaves the kind as it is, so that the pieces of a split paragraph share it. Without text
  // nothing is stored, so "</p><p>" adds no empty paragraph.
  void endParagraph() {
    endRun();
    if (!paragraph_.markup.empty()) paragraphs_.push_back(paragraph_);
    paragraph_.markup.clear();
    atLineStart_ = true;
    blankDue_ = false;
  }

  std::vector<Paragraph> paragraphs_;
  Paragraph paragraph_;
  std::string run_;
  std::map<std::string, bool> styles_{{"a", false}, {"b", false}, {"i", false}};
  bool hidden_ = false;
  bool atLineStart_ = true;
  bool blankDue_ = false;
};

}  // namespace

std::string cleanedPage(std::string html) {
  constexpr int kPasses = 500;
  // Each pass takes out at most one match per pattern. As every replacement shortens the text, an
  // unchanged size means that nothing is left to drop. Two adjacent breaks go in a single pass:
  // the third step makes them one, and the fourth removes it.
  for (int pass = 0; pass < kPasses; ++pass) {
    const std::size_t before = html.size();
    replaceFirst(html, "  ", "");
    replaceFirst(html, "\t", "");
    replaceFirst(html, "<br /><br />", "<br />");
    replaceFirst(html, "<br />", "");
    if (html.size() == before) break;
  }
  constexpr std::string_view kBodyEnd = "</body>";
  if (const std::size_t start = html.find("<body>"); start != kNowhere) html.erase(0, start);
  if (const std::size_t end = html.find(kBodyEnd); end != kNowhere) html.erase(end + kBodyEnd.size());
  return html;
}

std::vector<Paragraph> paragraphsOf(std::string_view html) {
  ParagraphWriter writer;
  while (!html.empty()) {
    if (!startsWithTag(html)) {
      writer.character(takeCharacter(html));
      continue;
    }
    // A comment may contain ">", so it is skipped up to its own end mark.
    const std::string_view closing = html.starts_with("<!--") ? "-->" : ">";
    const std::size_t end = html.find(closing);
    // An unclosed tag ends the reading; the paragraphs up to there are kept.
    if (end == kNowhere) break;
    writer.tag(html.substr(1, end - 1));
    html.remove_prefix(end + closing.size());
  }
  return writer.finish();
}

}  // namespace saporia
