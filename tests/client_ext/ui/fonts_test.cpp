/*
 * Checks the shared font and colour table and the two ways to make a font record: a FontSpec
 * constant from the table and the font_spec function. The table tests walk fonts.entries() and
 * compare names and values with records built independently by font_record, so a change to a size,
 * flag or face in the table has to be repeated here. The FontSpec tests cover conversion to a
 * record, values that stay bound to live data, and the errors thrown for bad arguments.
 */
#include "client_ext/ui/fonts.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "runtime/values/record.hpp"
#include "tests/client_ext/ui/stdlib/style_table_expect.hpp"

namespace ui {
namespace {

using testing::BATTLE_FACE;
using testing::expect_style_table;
using testing::font_record;
using testing::REGULAR_FACE;

// Names for the positional bool arguments below, so that a row such as regular(29, false, kItalic)
// shows which flag it sets.
constexpr bool kBold = true;
constexpr bool kItalic = true;

// Expected record in the regular face; a flag left out means false.
Value regular(double size, bool bold = false, bool italic = false) {
  return font_record(REGULAR_FACE, size, bold, italic);
}
// There is no italic argument because the table has no italic battle font, so the flag is fixed to
// false.
Value battle(double size, bool bold = false) {
  return font_record(BATTLE_FACE, size, bold, false);
}

TEST(FontTable, HoldsExactlyTheThirtyFontSpecsAndFourColours) {
  // The 30 fonts are six each for H1, H2 and H3, which have italic forms, and four each for
  // REGULAR, SMALL and TINY, which have none.
  expect_style_table(fonts.entries(),
                     {
                         {"H1", regular(29)},
                         {"H1_BOLD", regular(29, kBold)},
                         {"H1_ITALIC", regular(29, false, kItalic)},
                         {"H1_BOLD_ITALIC", regular(29, kBold, kItalic)},
                         {"H1_BATTLE", battle(29)},
                         {"H1_BOLD_BATTLE", battle(29, kBold)},
                         {"H2", regular(24)},
                         {"H2_BOLD", regular(24, kBold)},
                         {"H2_ITALIC", regular(24, false, kItalic)},
                         {"H2_BOLD_ITALIC", regular(24, kBold, kItalic)},
                         {"H2_BATTLE", battle(24)},
                         {"H2_BOLD_BATTLE", battle(24, kBold)},
                         {"H3", regular(21)},
                         {"H3_BOLD", regular(21, kBold)},
                         {"H3_ITALIC", regular(21, false, kItalic)},
                         {"H3_BOLD_ITALIC", regular(21, kBold, kItalic)},
                         {"H3_BATTLE", battle(21)},
                         {"H3_BOLD_BATTLE", battle(21, kBold)},
                         {"REGULAR", regular(17)},
                         {"REGULAR_BOLD", regular(17, kBold)},
                         {"REGULAR_BATTLE", battle(17)},
                         {"REGULAR_BOLD_BATTLE", battle(17, kBold)},
                         {"SMALL", regular(15)},
                         {"SMALL_BOLD", regular(15, kBold)},
                         {"SMALL_BATTLE", battle(15)},
                         {"SMALL_BOLD_BATTLE", battle(15, kBold)},
                         {"TINY", regular(13)},
                         {"TINY_BOLD", regular(13, kBold)},
                         {"TINY_BATTLE", battle(13)},
                         {"TINY_BOLD_BATTLE", battle(13, kBold)},
                         {"BASE_COLOR", Color(1, 1, 1, 1)},
                         {"LIGHT_COLOR", Color(1, 1, 1, 0.5)},
                         {"HIGHLIGHT_COLOR", Color(0.99, 0.99, 0, 1)},
                         {"HIGHLIGHT_LIGHT_COLOR", Color(0.99, 0.99, 0, 0.5)},
                     },
                     "fonts");
}

// Reads the flags through the named members of fonts rather than through entries(), so a member
// wired to the wrong spec shows up here.
TEST(FontTable, WeightFlagsFollowTheKeyNames) {
  struct Case {
    FontSpec spec;
    bool bold, italic;
  };
  const Case cases[] = {
      {fonts.H1, false, false},
      {fonts.H1_ITALIC, false, true},
      {fonts.H1_BOLD_ITALIC, true, true},
      {fonts.H2_BOLD, true, false},
      {fonts.REGULAR_BOLD_BATTLE, true, false},
      {fonts.TINY_BATTLE, false, false},
  };
  for (const Case& c : cases) {
    // The flags are read from the converted record, the form that ends up in a control's
    // properties.
    const Record r = c.spec.record();
    EXPECT_EQ(holds(r["bold"]), c.bold) << dump(Value(r));
    EXPECT_EQ(holds(r["italic"]), c.italic) << dump(Value(r));
  }
}

// Pairs each battle entry with the entry whose name is the part before "_BATTLE", then compares
// the two with the face set left out of the comparison.
TEST(FontTable, BattleTwinsDifferOnlyInTheFaceSet) {
  int twins = 0;
  for (const StyleEntry& e : fonts.entries()) {
    const std::string name(e.name);
    // For "H1_BOLD_BATTLE" the suffix starts at 7, which gives the twin name "H1_BOLD"; names
    // without the suffix are skipped.
    const auto at = name.find("_BATTLE");
    if (at == std::string::npos) continue;
    const std::string twin_name = name.substr(0, at);
    const Value* twin = nullptr;
    // Held in a local for the rest of the loop body, because twin points at a value inside it
    // after the search has ended.
    const StyleEntries all = fonts.entries();
    for (const StyleEntry& t : all)
      if (t.name == twin_name) twin = &t.value;
    // Must be an ASSERT: it leaves the test before the null pointer would be dereferenced below.
    ASSERT_NE(twin, nullptr) << "no regular twin for " << name;
    EXPECT_EQ(e.value.get("face_set"), Value(BATTLE_FACE)) << name;
    EXPECT_EQ(twin->get("face_set"), Value(REGULAR_FACE)) << twin_name;
    Record a = e.value.record(), b = twin->record();
    // Both copies get the same face set, so the equality check covers all the other fields,
    // including any added later.
    a.set("face_set", Value(""));
    b.set("face_set", Value(""));
    EXPECT_EQ(a, b) << name;
    ++twins;
  }
  // Two battle fonts for each of the six sizes. Without this count the test would pass if no name
  // held the suffix.
  EXPECT_EQ(twins, 12);
}

TEST(FontTable, SpecsCarryNoColour) {
  // The four plain colours in the table are not records and are passed over.
  for (const StyleEntry& e : fonts.entries())
    if (e.value.is_record()) {
      EXPECT_FALSE(present(e.value.get("color"))) << e.name;
    }
}

TEST(FontSpec, ConvertsToTheRecordThatTextBuildersReceive) {
  // The spec is put into a record without an explicit conversion, as a screen would write it, and
  // must read back as a plain font record.
  const Record props{{"font", fonts.H3}};
  EXPECT_EQ(props["font"], Value(font_record(REGULAR_FACE, 21, false, false)));
  // with_color returns a changed copy; the shared table entry must stay without a colour, or other
  // users of the same font would be tinted too.
  const FontSpec coloured = fonts.SMALL_BOLD.with_color(COLOR.YELLOW);
  EXPECT_EQ(Value(coloured), Value(font_record(REGULAR_FACE, 15, true, false, Color(1, 1, 0, 1))));
  EXPECT_FALSE(fonts.SMALL_BOLD.color.has_value()) << "with_color must not change the table";
}

TEST(FontSpec, BuiltFromPropsKeepsLiveValuesAndSkipsAbsentColour) {
  // Bindings must go into the record unevaluated, so that size and colour can still follow the
  // props later.
  const Record live = font_spec(FACE_SET_REGULAR, bind("props.font_size"), bind("props.tint"));
  EXPECT_TRUE(live["size"].is_binding());
  EXPECT_EQ(live["size"].expression().text, "props.font_size");
  EXPECT_TRUE(live["color"].is_binding());

  // An absent colour and false flags leave no key at all, rather than a key with a null or false
  // value.
  const Record plain = font_spec(FACE_SET_BATTLE, 18);
  EXPECT_FALSE(plain.has("color"));
  EXPECT_FALSE(plain.has("bold"));
  EXPECT_FALSE(plain.has("italic"));
  EXPECT_EQ(plain, font_record(BATTLE_FACE, 18, false, false));

  // The empty third argument stands for no colour and is needed to reach the bold flag in fourth
  // place.
  EXPECT_EQ(font_spec(FACE_SET_REGULAR, 40, {}, true)["bold"], Value(true));
  EXPECT_EQ(font_spec(FACE_SET_REGULAR, 18, state_var("tint"))["color"], state_var("tint"));
}

TEST(FontSpec, RejectsIncompleteOrMistypedInput) {
  struct Case {
    const char* what;
    std::string_view face_set;
    Value size, color;
    const char* message_part;
  };
  const Case cases[] = {
      {"empty face set", "", Value(18), Value(), "face set path is empty"},
      {"absent size", FACE_SET_REGULAR, Value(), Value(), "no size"},
      {"text size", FACE_SET_REGULAR, Value("18"), Value(), "must be a number"},
      {"text colour", FACE_SET_BATTLE, Value(18), Value("white"), "must be a colour"},
  };
  for (const Case& c : cases) {
    try {
      // Reaching the next line means nothing was thrown. An exception of another type is not
      // caught here and fails the test as well.
      font_spec(c.face_set, c.size, c.color);
      ADD_FAILURE() << c.what << ": no error";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.message_part), std::string::npos)
          << c.what << ": " << e.what();
      // The message must also name the face set, so that the faulty font can be found; the row
      // without a path has nothing to look for.
      if (!c.face_set.empty()) {
        EXPECT_NE(std::string(e.what()).find(c.face_set), std::string::npos) << e.what();
      }
    }
  }
}

}  // namespace
}  // namespace ui
