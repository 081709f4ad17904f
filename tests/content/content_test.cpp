/*
 * Tests how YAML text becomes typed values and how SVG files become props, with as much weight on
 * refusals as on good input. Errors are checked for the place they name, since that is what an
 * author of content has to go by. Prop files are written to a scratch directory, so each library
 * sees just what its test put there.
 */
#include <gmock/gmock.h>

#include "content/prop_library.h"
#include "content/value.h"
#include "support/scratch_directory.h"

namespace saporia {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

TEST(Value, ReadsWhatIsThereAndFallsBackOnDefaults) {
  // The value on the left wins over the one given to `over`: `frames` stays 7, while `sounds` is
  // filled in from b.yaml and keeps that file as its place.
  const Value bowl = Value::parse("{at: [3, -4.5], tint: '#10203080', frames: 7}", "a.yaml")
                         .over(Value::parse("{frames: 1, sounds: [pour, stir]}", "b.yaml"));
  EXPECT_EQ(bowl["at"].point(), (Point{3, -4.5}));
  // The last two digits are the alpha: 80 in hexadecimal is 128, of 255.
  EXPECT_EQ(bowl["tint"].colour(), (Colour{0x102030, 128 / 255.0}));
  // A single number can be read as a list of one.
  EXPECT_THAT(bowl["frames"].integers(), ElementsAre(7));
  EXPECT_THAT(bowl["sounds"].texts(), ElementsAre("pour", "stir"));
  EXPECT_EQ(bowl["sounds"].place(), "b.yaml:1");
  // Looking up a missing key gives a value that can be looked into again, so a default is reached
  // through two absent levels without an error.
  EXPECT_EQ(bowl["lid"]["scale"].number(2), 2);
  for (const auto& entry : bowl["lid"].entries()) ADD_FAILURE() << entry.first;
}

TEST(Value, EveryErrorNamesItsFileAndLine) {
  const struct {
    const char* line;
    // Plain function pointers are enough, as none of the readers captures anything. Those with an
    // empty body belong to mistakes that parsing itself refuses.
    void (*read)(const Value&);
    const char* complaint;
  } cases[] = {
      {"a: 12px", [](const Value& map) { map["a"].number(1); }, "expected a number"},
      {"a: nan", [](const Value& map) { map["a"].number(); }, "expected a number"},
      {"a: 1.5", [](const Value& map) { map["a"].integer(); }, "whole number"},
      {"a: yes", [](const Value& map) { map["a"].flag(); }, "false true"},
      {"a: [1, 2, 3]", [](const Value& map) { map["a"].point(); }, "[x, y]"},
      {"a: '#12345g'", [](const Value& map) { map["a"].colour(); }, "colour"},
      {"a: [1]", [](const Value& map) { map["a"].entries(); }, "a map"},
      {"a: {c: 1}", [](const Value& map) { map["a"]["b"].text(); }, "'b' is missing"},
      {"typo: 1",
       [](const Value& map) {
         map.only({"first", "last"});
       },
       "unknown key 'typo'"},
      {"a: #e8402e", [](const Value&) {}, "'a' has no value"},
      {"a: {b: , c: 1}", [](const Value&) {}, "'b' has no value"},
      {"a: [1, ~]", [](const Value&) {}, "an item has no value"},
      {"first: 2", [](const Value&) {}, "given twice"},
      {"a: b: c", [](const Value&) {}, ""},
  };
  for (const auto& one : cases) {
    const std::string yaml = std::string("first: 1\n") + one.line + "\n\nlast: 1\n";
    EXPECT_THAT([&] { one.read(Value::parse(yaml, "level.yaml")); },
                ThrowsMessage<ContentError>(AllOf(StartsWith("level.yaml:2: "), HasSubstr(one.complaint))))
        << one.line;
  }
  // A file that cannot be opened has no line to name, so the path alone leads the message.
  EXPECT_THAT([] { Value::load("/no/such.yaml"); }, ThrowsMessage<ContentError>(StartsWith("/no/such.yaml: ")));
}

TEST(PropLibrary, ReadsBoxLayersTintAndAnchors) {
  const ScratchDirectory assets;
  // Two ids are there to mislead: "front" on a gradient and "front-edge" on a path. Neither may
  // count as the front layer, so the back and the lid are all that is found.
  assets.write("props/jug.svg", R"(<svg viewBox="-5 -10 10 20" data-tint="#111111 #222222 #333333"
      data-spout="0 -9.5"><linearGradient id="front"/><g id="back"/><g id="lid"/><path id="front-edge"/></svg>)");
  const PropLibrary library(assets.path());
  const Prop* jug = library.find("jug");
  ASSERT_NE(jug, nullptr);
  EXPECT_EQ(jug->box, (Rect{-5, -10, 10, 20}));
  EXPECT_EQ(jug->layers, kBackLayer | kLidLayer);
  EXPECT_THAT(jug->tintColours, ElementsAre("#111111", "#222222", "#333333"));
  EXPECT_THAT(jug->anchors.at("spout"), ElementsAre(0, -9.5));
  EXPECT_EQ(library.find("mug"), nullptr);
}

TEST(PropLibrary, RefusesMalformedFilesEveryTimeAndSharedNames) {
  const ScratchDirectory assets;
  assets.write("boxless.svg", "<svg/>");
  assets.write("pale.svg", R"(<svg data-tint="#111111" viewBox="0 0 1 1"/>)");
  assets.write("torn.svg", R"(<svg viewBox="0 0 1 1>)");
  const PropLibrary library(assets.path());
  // "pale" is asked for twice, since a refusal must be repeated and not turn into a missing or
  // half-read prop at the second request.
  for (const std::string name : {"boxless", "pale", "torn", "pale"}) {
    EXPECT_THAT([&] { library.find(name); }, ThrowsMessage<ContentError>(HasSubstr(name + ".svg:1: ")));
  }
  assets.write("ui/pale.svg", "<svg/>");
  // Names must be unique across subdirectories, and this is checked when the library is made,
  // before any prop is asked for.
  EXPECT_THAT([&] { PropLibrary{assets.path()}; }, ThrowsMessage<ContentError>(HasSubstr("same name")));
}

}  // namespace
}  // namespace saporia
