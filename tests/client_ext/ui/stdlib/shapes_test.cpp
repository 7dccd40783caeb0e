/*
 * Checks the shape builders by building their component lists from literal property records and
 * reading the resulting tree back. Nothing is drawn: each test looks at component kinds, their
 * order and their named fields. Small readers (`find`, `get`, `shape_of`, `read_bar`,
 * `component_of`) pick nodes out of lists and controls, and table-driven tests run many builders
 * through the same checks. Later tests cover the controls that hold these lists, the bars and
 * rings composed from them, the refusal of wrong literals, and the source lines recorded on nodes.
 * The tests share only constants, so they can run in any order.
 */
#include "client_ext/ui/stdlib/shapes.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "client_ext/ui/stdlib/consts.hpp"
#include "client_ext/ui/stdlib/controls.hpp"
#include "runtime/values/dump.hpp"
#include "runtime/values/enums/layout.hpp"
#include "tests/client_ext/ui/stdlib/load_fault.hpp"

namespace ui {
namespace {

using test::RefusedNaming;

using ShapeFn = std::function<List(const Record&)>;
using ControlFn = std::function<Node(const Record&)>;

// The call is wrapped in a lambda instead of taking the builder's address, so overloads and
// argument conversions are resolved at the call and every builder fits one table column type.
#define SHAPE(fn) ShapeFn([](const Record& p) { return fn(p); })
#define CONTROL(fn) ControlFn([](const Record& p) { return fn(p); })

// Kind names of a list's entries, nested lists in brackets.
std::string kinds(const Record& list) {
  // Recurses into nested lists, so a list holding one ColorRect list gives "[RectShape Material
  // Colorize RenderBatch]", while the same list unwrapped gives that text without brackets. Each
  // entry has to be a record or a node, since whatever is not a record is read as a node.
  std::string out;
  for (const Value& v : list.positional()) {
    if (!out.empty()) out += ' ';
    out += v.is_record() ? "[" + kinds(v.record()) + "]" : std::string(v.node().kind().name);
  }
  return out;
}

// Looks at the top level only and returns the first match. Nested lists are skipped, so the result
// of `BlurRect` has to be unwrapped before its components can be found.
std::optional<Node> find(const Record& list, std::string_view kind) {
  for (const Value& v : list.positional())
    if (v.is_node() && v.node().kind().name == kind) return v.node();
  return std::nullopt;
}

// Throws instead of returning an empty result, so tests can chain `.get(...)` straight on.
// GoogleTest reports the exception as a failure of the running test, and the dump in the message
// shows what the list did hold.
Node get(const Record& list, std::string_view kind) {
  if (auto n = find(list, kind)) return *n;
  throw std::runtime_error("no " + std::string(kind) + " in " + dump(Value(list)));
}

// The shape component: the first entry after any placement components.
Node shape_of(const Record& list) {
  // For "Align Pivot RectShape Material ..." this skips two entries and returns RectShape. Entries
  // are read as nodes without a check, so a list that starts with a nested list must be unwrapped
  // first.
  for (const Value& v : list.positional()) {
    const std::string_view k = v.node().kind().name;
    if (k != "Align" && k != "Pivot") return v.node();
  }
  throw std::runtime_error("no shape in " + dump(Value(list)));
}

const Value kWhiteFill = Value(WHITE_FILL_SPRITE);
// Has to differ from the default materials, or a builder that ignores `material` could not be told
// from one that takes it.
const Value kOtherMaterial = Value("/materials/ui/texture_mask.mat");

// Compares the whole kind string, so a missing, extra or swapped component fails the case, not
// just an absent one. Placement components come before the shape, and the image or run-time
// texture sits between Colorize and RenderBatch.
TEST(ShapeBundle, ComponentsComeInTheFixedOrder) {
  const Record sprite{{"sprite", "/s.sprite"}};
  // Three points, because the polygon builders refuse a list of two.
  const Record poly{{"points", list(Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1})}};
  struct Case {
    const char* name;
    ShapeFn fn;
    Record props;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"ColorRect", SHAPE(ColorRect), {}, "RectShape Material Colorize RenderBatch"},
      {"BattleColorRect",
       SHAPE(BattleColorRect),
       {},
       "RectShape Material Colorize SpriteImage RenderBatch"},
      {"ColorPolygon", SHAPE(ColorPolygon), poly, "PolygonShape Material Colorize RenderBatch"},
      {"BattleColorPolygon", SHAPE(BattleColorPolygon), poly,
       "PolygonShape Material Colorize SpriteImage RenderBatch"},
      {"BlurRect", SHAPE(BlurRect), {}, "[RectShape Material Colorize RenderBatch]"},
      {"Chart", SHAPE(Chart), {}, "LineChart Material Colorize RenderBatch"},
      {"ColorNinePatchRect",
       SHAPE(ColorNinePatchRect),
       {},
       "NinePatchShape Material Colorize RenderBatch"},
      {"BattleColorNinePatchRect",
       SHAPE(BattleColorNinePatchRect),
       {},
       "NinePatchShape Material Colorize SpriteImage RenderBatch"},
      {"ColorRadial", SHAPE(ColorRadial), {}, "RadialShape Material Colorize RenderBatch"},
      {"BattleColorRadial",
       SHAPE(BattleColorRadial),
       {},
       "RadialShape Material Colorize SpriteImage RenderBatch"},
      {"TextureRect", SHAPE(TextureRect), sprite,
       "Align RectShape Material Colorize SpriteImage RenderBatch"},
      {"TextureRect with pivot",
       SHAPE(TextureRect),
       {{"sprite", "/s.sprite"}, {"pivot", Vec2{0.5, 0.5}}},
       "Align Pivot RectShape Material Colorize SpriteImage RenderBatch"},
      {"TextureNinePatchRect", SHAPE(TextureNinePatchRect), sprite,
       "NinePatchShape Material Colorize SpriteImage RenderBatch"},
      {"TextureRadial", SHAPE(TextureRadial), sprite,
       "RadialShape Material Colorize SpriteImage RenderBatch"},
      {"RuntimeTextureRect",
       SHAPE(RuntimeTextureRect),
       {{"texture", bind("view.texture")}},
       "RectShape Material Colorize RuntimeTexture RenderBatch"},
  };
  for (const Case& c : cases) EXPECT_EQ(kinds(c.fn(c.props)), c.expected) << c.name;
}

// Three calls per builder: no `material`, `material` false, and another material. False has to act
// like an absent prop. For the battle builders the third call also gives the fallback, since they
// keep the texture material whatever the caller passes.
TEST(ShapeBundle, MaterialDefaultsAndWhichFamiliesTakeTheCallersMaterial) {
  const Value poly = list(Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1});
  struct Case {
    const char* name;
    ShapeFn fn;
    Value fallback;    // without `material`
    bool takes_given;  // with `material` given
  };
  // `BlurRect` has no row here: its components lie one list deeper, where `get` would not find
  // them. Its materials are checked in a test of its own.
  const std::vector<Case> cases = {
      {"ColorRect", SHAPE(ColorRect), MATERIALS.COLOR, true},
      {"ColorPolygon", SHAPE(ColorPolygon), MATERIALS.COLOR, true},
      {"Chart", SHAPE(Chart), MATERIALS.COLOR, true},
      {"ColorNinePatchRect", SHAPE(ColorNinePatchRect), MATERIALS.COLOR, true},
      {"ColorRadial", SHAPE(ColorRadial), MATERIALS.COLOR, true},
      {"TextureRect", SHAPE(TextureRect), MATERIALS.TEXTURE, true},
      {"TextureNinePatchRect", SHAPE(TextureNinePatchRect), MATERIALS.TEXTURE, true},
      {"TextureRadial", SHAPE(TextureRadial), MATERIALS.TEXTURE, true},
      {"RuntimeTextureRect", SHAPE(RuntimeTextureRect), MATERIALS.TEXTURE, true},
      {"BattleColorRect", SHAPE(BattleColorRect), MATERIALS.TEXTURE, false},
      {"BattleColorPolygon", SHAPE(BattleColorPolygon), MATERIALS.TEXTURE, false},
      {"BattleColorNinePatchRect", SHAPE(BattleColorNinePatchRect), MATERIALS.TEXTURE, false},
      {"BattleColorRadial", SHAPE(BattleColorRadial), MATERIALS.TEXTURE, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // `points` goes to every builder so that one call fits the whole table. The polygon builders
    // cannot be built without it.
    EXPECT_EQ(get(c.fn({{"points", poly}}), "Material").get("path"), c.fallback);
    EXPECT_EQ(get(c.fn({{"points", poly}, {"material", false}}), "Material").get("path"),
              c.fallback);
    EXPECT_EQ(get(c.fn({{"points", poly}, {"material", kOtherMaterial}}), "Material").get("path"),
              c.takes_given ? kOtherMaterial : c.fallback);
  }
}

TEST(ShapeBundle, BattleShapesAlwaysDrawTheWhiteFillImageStretchedFromTheCentre) {
  // Offers a value for each thing the battle builders fix themselves, so the checks below show
  // that the props are ignored and not merely that the defaults are right. `points` is there for
  // the polygon row.
  const Record tries{{"material", kOtherMaterial},
                     {"sprite", "/other.sprite"},
                     {"sampler", Sampler.MASK},
                     {"atlas", "/a.atlas"},
                     {"tile_mode", NinePatchTileMode.CONTINUOUS},
                     {"draw_mode", DrawMode.FIT},
                     {"points", list(Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1})}};
  struct Case {
    const char* name;
    ShapeFn fn;
    // The nine-patch shape keeps its stretch mode in `tile_mode`, the other shapes in `draw_mode`,
    // so each row names the field to read.
    const char* mode_field;
    Value mode;
  };
  const std::vector<Case> cases = {
      {"BattleColorRect", SHAPE(BattleColorRect), "draw_mode", DrawMode.STRETCH_CENTER},
      {"BattleColorPolygon", SHAPE(BattleColorPolygon), "draw_mode", DrawMode.STRETCH_CENTER},
      {"BattleColorRadial", SHAPE(BattleColorRadial), "draw_mode", DrawMode.STRETCH_CENTER},
      {"BattleColorNinePatchRect", SHAPE(BattleColorNinePatchRect), "tile_mode",
       NinePatchTileMode.STRETCH_CENTER},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const List b = c.fn(tries);
    const Node image = get(b, "SpriteImage");
    EXPECT_EQ(image.get("sprite"), kWhiteFill);
    EXPECT_EQ(image.get("sampler"), Value(Sampler.COLOR));
    // The atlas must be absent altogether; handing on the caller's atlas next to the fixed sprite
    // would fail here.
    EXPECT_FALSE(present(image.get("atlas")));
    EXPECT_EQ(get(b, "Material").get("path"), Value(MATERIALS.TEXTURE));
    EXPECT_EQ(shape_of(b).get(c.mode_field), c.mode);
  }
}

TEST(ShapeBundle, UntexturedShapesCarryNoImage) {
  for (const List& b : {ColorRect(), ColorNinePatchRect(), ColorRadial(), Chart(),
                        ColorPolygon({{"points", list(Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1})}})}) {
    EXPECT_FALSE(find(b, "SpriteImage")) << dump(Value(b));
    // Not every shape has a `draw_mode`, so an absent one is accepted. One that is present must
    // say UNTEXTURED, as there is no image component to draw from.
    const Value mode = shape_of(b).get("draw_mode");
    EXPECT_TRUE(!present(mode) || mode == Value(DrawMode.UNTEXTURED)) << dump(Value(b));
  }
}

TEST(ShapeBundle, TintTakesColourAndInheritanceOnlyWhenGiven) {
  const Node bare = get(ColorRect(), "Colorize");
  // The Colorize component is there even without a colour, but with no fields at all, so no
  // default tint is written into it.
  EXPECT_TRUE(bare.data().empty()) << dump(bare);

  const Value bound = bind("item.color");
  const Node given =
      get(TextureRect({{"color", bound}, {"color_inherit", ColorInherit.MULTIPLY}}), "Colorize");
  EXPECT_EQ(given.get("color"), bound);
  EXPECT_EQ(given.get("color_inherit"), Value(ColorInherit.MULTIPLY));
}

// The blur list wraps a complete ColorRect list as its single entry. Only colour and material get
// blur defaults, and false selects them just as leaving the prop out does.
TEST(BlurRect, IsAListHoldingAColorRectBundleWithBlurDefaults) {
  struct Case {
    const char* name;
    Record props;
    Value color;
    Value material;
  };
  const Value red = Value(COLOR.RED);
  const std::vector<Case> cases = {
      {"defaults", {}, COLOR.BLUR_HIGH, MATERIALS.BLUR_3D},
      {"false selects the defaults",
       {{"color", false}, {"material", false}},
       COLOR.BLUR_HIGH,
       MATERIALS.BLUR_3D},
      {"caller's values", {{"color", red}, {"material", kOtherMaterial}}, red, kOtherMaterial},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const List outer = BlurRect(c.props);
    // An ASSERT, because the next line indexes the first entry and must not run on an empty list.
    ASSERT_EQ(outer.positional().size(), 1u);
    // Refers into `outer`, which therefore has to stay a named local for as long as `inner` is
    // read.
    const Record& inner = outer.positional()[0].record();
    EXPECT_EQ(get(inner, "Colorize").get("color"), c.color);
    EXPECT_EQ(get(inner, "Material").get("path"), c.material);
    EXPECT_EQ(shape_of(inner).get("draw_mode"), Value(DrawMode.UNTEXTURED));
  }
}

// The four side caps as read from a shape. An empty Value means that the builder handed no cap on
// for that side.
struct Caps {
  Value left, right, top, bottom;
};

Caps caps_of(const List& b) {
  const Node s = shape_of(b);
  return {s.get("left_cap"), s.get("right_cap"), s.get("top_cap"), s.get("bottom_cap")};
}

// The colour builder resolves each side as side, then `cap`, and leaves it absent if neither
// holds. The battle and texture builders resolve side, then the axis prop (`hcap` for left and
// right, `vcap` for top and bottom), then `cap`, then 0.0. With `hcap` 4, `right_cap` 9 and `cap`
// 1 that gives left 4, right 9, top 1 and bottom 1. False falls through to the next choice, while
// 0 counts as a given value and stops the search.
TEST(NinePatch, CapsFallBackPerBuilder) {
  // An empty Value compares equal to what `get` returns for a field that was not handed on.
  const Value none;
  // A binding has no number at build time, so it must reach both sides of its axis unchanged.
  const Value live = bind("style.cap");
  struct Case {
    const char* name;
    ShapeFn fn;
    Record props;
    Caps expected;
  };
  const std::vector<Case> cases = {
      {"colour, no caps: none handed on", SHAPE(ColorNinePatchRect), {}, {none, none, none, none}},
      {"colour, cap", SHAPE(ColorNinePatchRect), {{"cap", 1}}, {1, 1, 1, 1}},
      {"colour, side over cap",
       SHAPE(ColorNinePatchRect),
       {{"cap", 2}, {"left_cap", 5}, {"bottom_cap", 0}},
       {5, 2, 2, 0}},
      {"colour, false side falls back",
       SHAPE(ColorNinePatchRect),
       {{"cap", 3}, {"left_cap", false}},
       {3, 3, 3, 3}},
      {"colour has no axis caps",
       SHAPE(ColorNinePatchRect),
       {{"hcap", 4}, {"vcap", 6}},
       {none, none, none, none}},
      {"colour, one side only", SHAPE(ColorNinePatchRect), {{"top_cap", 7}}, {none, none, 7, none}},
      {"battle, no caps: 0.0", SHAPE(BattleColorNinePatchRect), {}, {0.0, 0.0, 0.0, 0.0}},
      {"battle, axis caps over cap",
       SHAPE(BattleColorNinePatchRect),
       {{"hcap", 4}, {"vcap", 6}, {"cap", 1}},
       {4, 4, 6, 6}},
      {"battle, side over axis",
       SHAPE(BattleColorNinePatchRect),
       {{"hcap", 4}, {"right_cap", 9}, {"cap", 1}},
       {4, 9, 1, 1}},
      {"battle, zero side holds",
       SHAPE(BattleColorNinePatchRect),
       {{"cap", 1}, {"top_cap", 0}},
       {1, 1, 0, 1}},
      {"battle, live cap handed on",
       SHAPE(BattleColorNinePatchRect),
       {{"vcap", live}},
       {0.0, 0.0, live, live}},
      {"texture, no caps: 0.0", SHAPE(TextureNinePatchRect), {}, {0.0, 0.0, 0.0, 0.0}},
      {"texture, hcap only", SHAPE(TextureNinePatchRect), {{"hcap", 2}}, {2, 2, 0.0, 0.0}},
      {"texture, false axis falls to cap",
       SHAPE(TextureNinePatchRect),
       {{"vcap", false}, {"cap", 3}},
       {3, 3, 3, 3}},
  };
  // Sides are compared one by one, so a failure names the side that went wrong.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Caps got = caps_of(c.fn(c.props));
    EXPECT_EQ(got.left, c.expected.left);
    EXPECT_EQ(got.right, c.expected.right);
    EXPECT_EQ(got.top, c.expected.top);
    EXPECT_EQ(got.bottom, c.expected.bottom);
  }
}

// Unlike the caps, these switches treat false as a real value: it is handed on, and only an empty
// Value leaves the field out. Replacing the presence test by a truth test in a builder would lose
// an explicit false.
TEST(NinePatch, CentreSwitchAndTexturedFlagHandedOnOnlyWhenPresent) {
  const Value live = bind("show_centre");
  const std::vector<Value> values = {Value(), Value(false), Value(true), live};
  const std::vector<std::pair<const char*, ShapeFn>> builders = {
      {"ColorNinePatchRect", SHAPE(ColorNinePatchRect)},
      {"BattleColorNinePatchRect", SHAPE(BattleColorNinePatchRect)},
      {"TextureNinePatchRect", SHAPE(TextureNinePatchRect)},
  };
  for (const auto& [name, fn] : builders) {
    for (const Value& v : values) {
      SCOPED_TRACE(std::string(name) + " " + dump_scalar(v));
      const Node s = shape_of(fn({{"center_enabled", v}, {"textured", v}}));
      EXPECT_EQ(s.get("center_enabled"), v);
      // `textured` is read by the texture builder alone; for the other two the field must stay
      // empty whatever was passed. The name is compared through a string_view because comparing
      // two `const char*` would compare addresses.
      const bool reads_textured = std::string_view(name) == "TextureNinePatchRect";
      EXPECT_EQ(s.get("textured"), reads_textured ? v : Value());
    }
  }
}

// Combines the two rules above in one call: `cap` spreads to four sides, and a false
// `center_enabled` survives as false.
TEST(NinePatch, OutlineOfOnePoint) {
  const Node s = shape_of(ColorNinePatchRect({{"cap", 1}, {"center_enabled", false}}));
  EXPECT_EQ(s.get("center_enabled"), Value(false));
  for (const char* k : {"left_cap", "right_cap", "top_cap", "bottom_cap"})
    EXPECT_EQ(s.get(k), Value(1)) << k;
}

TEST(NinePatch, TileModeAndStretchFactorDefaults) {
  struct Case {
    const char* name;
    ShapeFn fn;
  };
  // The battle builder is left out on purpose of the defaults checked here: it fixes `tile_mode`
  // to STRETCH_CENTER and hands on no `stretch_factor`, as other tests check.
  for (const Case& c : std::vector<Case>{{"colour", SHAPE(ColorNinePatchRect)},
                                         {"texture", SHAPE(TextureNinePatchRect)}}) {
    SCOPED_TRACE(c.name);
    const Node d = shape_of(c.fn({}));
    EXPECT_EQ(d.get("tile_mode"), Value(NinePatchTileMode.STRETCH));
    EXPECT_EQ(d.get("stretch_factor"), Value(1.0));
    const Node g =
        shape_of(c.fn({{"tile_mode", NinePatchTileMode.CONTINUOUS}, {"stretch_factor", 0.5}}));
    EXPECT_EQ(g.get("tile_mode"), Value(NinePatchTileMode.CONTINUOUS));
    EXPECT_EQ(g.get("stretch_factor"), Value(0.5));
  }
}

// Edge colour is handed on by itself, and the centre colour stays absent instead of copying it.
TEST(NinePatch, BattleEdgeAndCentreColours) {
  const Value edges = Value(COLOR.RED);
  const Node s = shape_of(BattleColorNinePatchRect({{"edges_color", edges}}));
  EXPECT_EQ(s.get("edges_color"), edges);
  EXPECT_FALSE(present(s.get("center_color")));
  EXPECT_FALSE(present(s.get("stretch_factor")));
}

// The Align component is present in each case, with centre and middle as its default, while Pivot
// appears only when the prop is given. A live pivot counts as given even though its value is not
// known yet.
TEST(TextureRect, AlignmentPivotAndRectangleDefaults) {
  const Value centred = Value(Alignment.CENTER | Alignment.MIDDLE);
  const Value left = Value(Alignment.LEFT | Alignment.MIDDLE);
  const Value live_pivot = bind("pivot");
  struct Case {
    const char* name;
    Record props;
    Value align;
    bool has_pivot;
  };
  const std::vector<Case> cases = {
      {"defaults", {}, centred, false},
      {"false align keeps the centre", {{"align", false}}, centred, false},
      {"own align", {{"align", left}}, left, false},
      {"literal pivot", {{"pivot", Vec2{1, 0.5}}}, centred, true},
      {"live pivot", {{"pivot", live_pivot}}, centred, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const List b = TextureRect(c.props);
    EXPECT_EQ(get(b, "Align").get("align"), c.align);
    EXPECT_EQ(find(b, "Pivot").has_value(), c.has_pivot);
  }
  // `respect_in_layout` belongs to the Pivot component, so it is read there and not from the
  // shape.
  const List pivoted =
      TextureRect({{"pivot", Vec2{1, 0.5}}, {"respect_in_layout", true}, {"sprite", "/p.sprite"}});
  const Node pivot = get(pivoted, "Pivot");
  EXPECT_EQ(pivot.get("pivot"), Value(Vec2{1, 0.5}));
  EXPECT_EQ(pivot.get("respect_in_layout"), Value(true));

  // Built without a sprite: the rectangle's own defaults do not depend on one being given.
  const Node rect = shape_of(TextureRect());
  EXPECT_EQ(rect.get("draw_mode"), Value(DrawMode.STRETCH_LONGER_SIDE));
  EXPECT_EQ(rect.get("trim"), Value(false));
  EXPECT_EQ(rect.get("clip"), Value(false));

  const Value trim = bind("item.trim");
  const Node given = shape_of(TextureRect({{"draw_mode", DrawMode.FIT}, {"trim", trim}}));
  EXPECT_EQ(given.get("draw_mode"), Value(DrawMode.FIT));
  EXPECT_EQ(given.get("trim"), trim);
}

// Both texture builders pass the image props through under the same names, with one exception:
// `sprite_comp_name` arrives as the component's `name`.
TEST(SpriteImage, PropsHandedOnAndTheirDefaults) {
  const Value key = bind("item.index");
  const Record all{{"sprite", "/icons.sprite"},
                   {"frame", 3},
                   {"sampler", Sampler.MASK},
                   {"atlas", "/icons.atlas"},
                   {"key", key},
                   {"flip", true},
                   {"flop", false},
                   {"sprite_comp_name", "texture"},
                   {"downsampling_mode", "fixed"},
                   {"downsampling_fit_mode", "fit"},
                   {"downsampling_multiplier", Vec2{256, 256}}};
  // The vector is a temporary, but a range-for keeps it alive for the whole loop, so the bound
  // names and functions stay valid.
  for (const auto& [name, fn] : std::vector<std::pair<const char*, ShapeFn>>{
           {"TextureRect", SHAPE(TextureRect)},
           {"TextureNinePatchRect", SHAPE(TextureNinePatchRect)}}) {
    SCOPED_TRACE(name);
    const Node image = get(fn(all), "SpriteImage");
    EXPECT_EQ(image.get("name"), Value("texture"));
    // Checks every prop in `all` against the field of the same name, so a prop added to the record
    // is covered without further code. The renamed one is skipped, as it was checked above.
    for (const auto& [k, v] : all.named())
      if (k != "sprite_comp_name") {
        EXPECT_EQ(image.get(k), v) << k;
      }

    // Only the sprite is given, and as a state variable, so this shows which fields get a default
    // (`frame` 0, the COLOR sampler) and which stay absent. The second `state_var("icon")` is a
    // separate value, so the comparison relies on equality by content.
    const Node bare = get(fn({{"sprite", state_var("icon")}}), "SpriteImage");
    EXPECT_EQ(bare.get("sprite"), state_var("icon"));
    EXPECT_EQ(bare.get("frame"), Value(0));
    EXPECT_EQ(bare.get("sampler"), Value(Sampler.COLOR));
    EXPECT_FALSE(present(bare.get("name")));
    EXPECT_FALSE(present(bare.get("flop")));
  }
}

TEST(SpriteImage, TextureRadialReadsOnlySpriteFrameAndSampler) {
  const Node image = get(TextureRadial({{"sprite", "/ring.sprite"},
                                        {"frame", 2},
                                        {"atlas", "/a.atlas"},
                                        {"flip", true},
                                        {"sprite_comp_name", "texture"}}),
                         "SpriteImage");
  EXPECT_EQ(image.get("sprite"), Value("/ring.sprite"));
  EXPECT_EQ(image.get("frame"), Value(2));
  EXPECT_EQ(image.get("sampler"), Value(Sampler.COLOR));
  // The count is what proves that `atlas`, `flip` and the component name were dropped: sprite,
  // frame and the defaulted sampler make three, and one more field would make four.
  EXPECT_EQ(image.data().named().size(), 3u) << dump(image);
}

// A disc is expressed by leaving out both angles and the progress, not by writing a full-turn
// range. Filling in default angles here would change the shape that the ring background below
// expects.
TEST(Radial, NoSweepMeansAFullDiscAndSegmentCountDefaults) {
  const Value p = bind("ability.progress");
  for (const auto& [name, fn] :
       std::vector<std::pair<const char*, ShapeFn>>{{"ColorRadial", SHAPE(ColorRadial)},
                                                    {"BattleColorRadial", SHAPE(BattleColorRadial)},
                                                    {"TextureRadial", SHAPE(TextureRadial)}}) {
    SCOPED_TRACE(name);
    const Node disc = shape_of(fn({{"color", COLOR.BLACK}}));
    EXPECT_FALSE(present(disc.get("angle_start")));
    EXPECT_FALSE(present(disc.get("angle_end")));
    EXPECT_FALSE(present(disc.get("progress")));
    EXPECT_EQ(disc.get("segment_count"), Value(36));

    // An `angle_start` of 0 must arrive as 0; a builder that took zero for absent would lose it.
    const Node sweep = shape_of(
        fn({{"angle_start", 0}, {"angle_end", 3.0}, {"progress", p}, {"segment_count", 12}}));
    EXPECT_EQ(sweep.get("angle_start"), Value(0));
    EXPECT_EQ(sweep.get("angle_end"), Value(3.0));
    EXPECT_EQ(sweep.get("progress"), p);
    EXPECT_EQ(sweep.get("segment_count"), Value(12));
  }
  // Only the texture radial lets the caller choose `draw_mode` here; the battle radial keeps its
  // mode fixed.
  EXPECT_EQ(shape_of(TextureRadial()).get("draw_mode"), Value(DrawMode.STRETCH_LONGER_SIDE));
  EXPECT_EQ(shape_of(TextureRadial({{"draw_mode", DrawMode.FILL}})).get("draw_mode"),
            Value(DrawMode.FILL));
}

// The same record goes to both builders. The battle radial hands on each entry, including
// `fill_enabled` false, and the plain radial builds without complaint but carries none of them.
TEST(Radial, BattleRadialHandsOnFormBorderFillAndSectors) {
  const Record extras{{"form_mode", RadialFormMode.SECTORS},
                      {"border", 2},
                      {"border_color", COLOR.WHITE},
                      {"fill_color", COLOR.RED},
                      {"fill_enabled", false},
                      {"sectors_count", 6},
                      {"sectors_padding", 1},
                      {"sectors_spacing", 0.5}};
  const Node s = shape_of(BattleColorRadial(extras));
  for (const auto& [k, v] : extras.named()) EXPECT_EQ(s.get(k), v) << k;
  const Node plain = shape_of(ColorRadial(extras));
  for (const auto& [k, v] : extras.named()) EXPECT_FALSE(present(plain.get(k))) << k;
}

TEST(Polygon, PointsAndIndexMode) {
  // Mixes `polygon_point` entries, with and without an offset, and a bare Vec2, since both forms
  // are accepted in one list. The list must reach the shape unchanged, entry for entry.
  const Value pts = list(polygon_point(0, 0), polygon_point(0, 1, Vec2{0, -6}),
                         polygon_point(0.5, 1), Vec2{1, 0});
  const Node battle =
      shape_of(BattleColorPolygon({{"points", pts}, {"indices_mode", PolygonIndicesMode.STRIP}}));
  EXPECT_EQ(battle.get("points"), pts);
  EXPECT_EQ(battle.get("indices_mode"), Value(PolygonIndicesMode.STRIP));
  const Node plain =
      shape_of(ColorPolygon({{"points", pts}, {"indices_mode", PolygonIndicesMode.STRIP}}));
  EXPECT_EQ(plain.get("points"), pts);
  // The plain polygon leaves `indices_mode` out even when it is given; only the battle polygon
  // hands it on.
  EXPECT_FALSE(present(plain.get("indices_mode")));
  EXPECT_EQ(polygon_point(0, 1, Vec2{0, -6}).get("offset"), Value(Vec2{0, -6}));
}

TEST(Chart, RangesLineAndData) {
  const Node d = shape_of(Chart());
  EXPECT_EQ(d.get("x_min"), Value(0));
  EXPECT_EQ(d.get("y_min"), Value(0));
  EXPECT_EQ(d.get("x_max"), Value(1));
  EXPECT_EQ(d.get("y_max"), Value(1));
  EXPECT_EQ(d.get("line_color"), Value(COLOR.WHITE));
  EXPECT_EQ(d.get("line_width"), Value(2.0));
  const Value data = bind("stats.history");
  // Zero has to replace the default `x_max` of 1, so the default may apply only when the prop is
  // absent. A negative minimum is accepted as well.
  const Node g = shape_of(Chart({{"x_max", 0}, {"y_min", -5}, {"chart_data", data}}));
  EXPECT_EQ(g.get("x_max"), Value(0));
  EXPECT_EQ(g.get("y_min"), Value(-5));
  EXPECT_EQ(g.get("chart_data"), data);
}

TEST(ShapeControls, EachHoldsTheBundleOfItsComponent) {
  // One record serves every builder in the table, so it holds a sprite, a cap and points together;
  // each builder reads what it knows.
  const Record props{{"color", COLOR.RED},
                     {"sprite", "/s.sprite"},
                     {"cap", 2},
                     {"points", list(Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1})}};
  struct Case {
    const char* name;
    ControlFn control_fn;
    ShapeFn shape_fn;
  };
  const std::vector<Case> cases = {
      {"color_rect", CONTROL(color_rect), SHAPE(ColorRect)},
      {"battle_color_rect", CONTROL(battle_color_rect), SHAPE(BattleColorRect)},
      {"color_polygon", CONTROL(color_polygon), SHAPE(ColorPolygon)},
      {"battle_color_polygon", CONTROL(battle_color_polygon), SHAPE(BattleColorPolygon)},
      {"blur_rect", CONTROL(blur_rect), SHAPE(BlurRect)},
      {"color_nine_patch_rect", CONTROL(color_nine_patch_rect), SHAPE(ColorNinePatchRect)},
      {"battle_color_nine_patch_rect", CONTROL(battle_color_nine_patch_rect),
       SHAPE(BattleColorNinePatchRect)},
      {"texture_rect", CONTROL(texture_rect), SHAPE(TextureRect)},
      {"texture_nine_patch_rect", CONTROL(texture_nine_patch_rect), SHAPE(TextureNinePatchRect)},
      {"battle_color_radial", CONTROL(battle_color_radial), SHAPE(BattleColorRadial)},
      {"texture_radial", CONTROL(texture_radial), SHAPE(TextureRadial)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Two calls: the first passes the shape props and yields a control node, and calling that node
    // with another record adds props of the control itself, here its name.
    const Node n = c.control_fn(props)({{"name", "shape"}});
    ASSERT_TRUE(n.is_control());
    // The control holds exactly two positional entries: the control component, then the shape's
    // list as one nested entry. The list is not flattened into the control, and the ASSERT
    // protects the indexing below.
    ASSERT_EQ(n.positional().size(), 2u) << dump(n);
    EXPECT_EQ(n.positional()[0], Value(control_component()));
    EXPECT_EQ(n.positional()[1], Value(c.shape_fn(props)));
    EXPECT_EQ(n.get("name"), Value("shape"));
  }
}

// The fill control of a bar and the shapes on the bar itself.
struct Bar {
  Node fill;
  // Lists placed directly on the bar, in their order of appearance; empty when the bar has no
  // background.
  std::vector<Record> own_shapes;
};

// Sorts a bar's positional entries into the child control and the nested lists; other nodes, such
// as the control component, are passed over. The fill has to come before the background list, so a
// list already seen when the fill turns up is reported as a failure.
Bar read_bar(const Node& bar) {
  std::optional<Node> fill;
  std::vector<Record> shapes;
  for (const Value& v : bar.positional()) {
    if (v.is_node() && v.node().is_control()) {
      // EXPECT and not ASSERT, since the fatal macros return without a value and cannot be used in
      // a function that returns a Bar. The throw further down covers the case where nothing usable
      // was found.
      EXPECT_FALSE(fill) << "two fill controls in " << dump(bar);
      EXPECT_TRUE(shapes.empty()) << "background before the fill in " << dump(bar);
      fill = v.node();
    } else if (v.is_record()) {
      shapes.push_back(v.record());
    }
  }
  if (!fill) throw std::runtime_error("no fill control in " + dump(bar));
  return {*fill, shapes};
}

// Searches the control's direct entries and one level into its nested lists, and returns the first
// match. It does not enter child controls, so asking a bar for "Size" will not return the Size of
// its fill.
std::optional<Node> component_of(const Node& control, std::string_view kind) {
  for (const Value& v : control.positional()) {
    if (v.is_node() && v.node().kind().name == kind) return v.node();
    if (v.is_record())
      if (auto n = find(v.record(), kind)) return n;
  }
  return std::nullopt;
}

// The side is chosen while the control is being built, so only the literal true moves the anchor.
// A binding or state variable has no value at that point and leaves the fill unanchored, and the
// number 1 is not taken for true.
TEST(ProgressBar, FillsFromTheRightOnlyWhenRightIsExactlyTrue) {
  struct Case {
    const char* name;
    Value right;
    bool anchored_right;
  };
  const std::vector<Case> cases = {
      {"absent", Value(), false},
      {"false", false, false},
      {"true", true, true},
      {"live binding", bind("is_enemy"), false},
      {"state variable", state_var("right"), false},
      {"number 1", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bar bar = read_bar(progress_bar({{"right", c.right}}));
    const auto anchor = component_of(bar.fill, "Anchor");
    // The Anchor component is left out entirely for the default side, so its mere presence is the
    // first thing to check.
    ASSERT_EQ(anchor.has_value(), c.anchored_right) << dump(bar.fill);
    if (anchor) {
      // Only the right edge is pinned; with `left` set too, the anchor would no longer leave the
      // width to the progress value.
      EXPECT_EQ(anchor->get("right"), Value(0));
      EXPECT_FALSE(present(anchor->get("left")));
    }
  }
}

TEST(ProgressBar, FillTakesProgressOfTheWidthInTheFillColour) {
  const Value progress = bind("player.hp / player.max_hp");
  const Value green = Value(COLOR.GREEN);
  const Bar bar = read_bar(progress_bar({{"progress", progress}, {"fill_color", green}}));
  const auto size = component_of(bar.fill, "Size");
  ASSERT_TRUE(size) << dump(bar.fill);
  // The binding goes into `hfill` untouched, so the width follows it at run time, while `vfill` 1
  // keeps the full height.
  EXPECT_EQ(size->get("hfill"), progress);
  EXPECT_EQ(size->get("vfill"), Value(1));
  EXPECT_EQ(component_of(bar.fill, "Colorize")->get("color"), green);
  EXPECT_EQ(component_of(bar.fill, "Material")->get("path"), Value(MATERIALS.COLOR));
  EXPECT_TRUE(bar.own_shapes.empty());
}

// The test is for presence, not truth: false still creates a background and is handed to Colorize
// as it is. The radial controls differ, since false gives them no background.
TEST(ProgressBar, BackgroundOnlyWhenPresentAndBeneathTheFill) {
  struct Case {
    const char* name;
    Value background;
    bool has_background;
  };
  const std::vector<Case> cases = {
      {"absent", Value(), false},
      {"false is present", false, true},
      {"colour", COLOR.DARK_GRAY, true},
      {"live", bind("bg"), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bar bar = read_bar(progress_bar({{"background_color", c.background}}));
    // ASSERT keeps the indexing below from running on an empty vector.
    ASSERT_EQ(bar.own_shapes.size(), c.has_background ? 1u : 0u);
    if (c.has_background) {
      EXPECT_EQ(get(bar.own_shapes[0], "Colorize").get("color"), c.background);
      EXPECT_EQ(get(bar.own_shapes[0], "Material").get("path"), Value(MATERIALS.COLOR));
    }
  }
}

// Allows for rounding in angles computed from pi, where two ways of writing the same product may
// differ in the last bits. A value that is not a number, such as an absent field, gives false and
// so fails the check instead of throwing.
bool near(const Value& v, double x) {
  return v.is_number() && std::abs(v.number() - x) < 1e-12;
}

// Without a background the returned control is the ring itself. With one, an outer control holds
// the ring as its child and the background disc as its own list, so the ring has to be dug out
// before its fields can be read.
TEST(RadialProgress, BackgroundThatHoldsWrapsTheRingInAnOuterControl) {
  const Value grey = Value(COLOR.GRAY);
  const Value yellow = Value(COLOR.YELLOW);
  struct Case {
    const char* name;
    ControlFn fn;
    Value background;
    bool wrapped;
  };
  const std::vector<Case> cases = {
      {"no background", CONTROL(radial_progress), Value(), false},
      {"false background", CONTROL(radial_progress), false, false},
      {"background", CONTROL(radial_progress), grey, true},
      {"battle, no background", CONTROL(battle_radial_progress), Value(), false},
      {"battle, background", CONTROL(battle_radial_progress), grey, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The expected image component follows from the case name, so a new battle row must have a
    // name that starts with "battle".
    const bool battle = std::string_view(c.name).starts_with("battle");
    const Value p = bind("progress");
    const Node top =
        c.fn({{"fill_color", yellow}, {"progress", p}, {"background_color", c.background}});

    // Starts as the returned control and is replaced by the inner one in wrapped cases, so the
    // checks at the end of the loop serve both layouts.
    Node ring = top;
    if (c.wrapped) {
      const Bar outer = read_bar(top);
      ring = outer.fill;
      const auto size = component_of(ring, "Size");
      ASSERT_TRUE(size) << dump(top);
      // The inner ring needs a Size that fills the outer control, so that ring and disc cover the
      // same area. An unwrapped ring must have no such component, as the caller sizes it.
      EXPECT_EQ(size->get("fill"), Value(1));
      ASSERT_EQ(outer.own_shapes.size(), 1u);
      const Node disc = shape_of(outer.own_shapes[0]);
      // Neither angles nor progress on the background: it is a full disc whatever the ring shows.
      EXPECT_FALSE(present(disc.get("angle_start")));
      EXPECT_FALSE(present(disc.get("progress")));
      EXPECT_EQ(get(outer.own_shapes[0], "Colorize").get("color"), grey);
      EXPECT_EQ(find(outer.own_shapes[0], "SpriteImage").has_value(), battle);
    } else {
      EXPECT_FALSE(component_of(top, "Size")) << dump(top);
    }
    const auto shape = component_of(ring, "RadialShape");
    ASSERT_TRUE(shape) << dump(top);
    // The default sweep runs from -pi/2 to 3pi/2, which is 3pi/2 + pi/2 = 2pi, exactly one turn.
    // Progress is handed on separately and does not alter the angles.
    EXPECT_TRUE(near(shape->get("angle_start"), -std::numbers::pi / 2));
    EXPECT_TRUE(near(shape->get("angle_end"), 3 * std::numbers::pi / 2));
    EXPECT_EQ(shape->get("progress"), p);
    EXPECT_EQ(component_of(ring, "Colorize")->get("color"), yellow);
    EXPECT_EQ(component_of(ring, "SpriteImage").has_value(), battle);
  }
}

TEST(RadialProgress, GivenAnglesReplaceTheDefaults) {
  // A start of 0 is a given value and must not fall back to -pi/2. Both angles are passed through
  // without arithmetic, so exact comparison works here.
  const Node ring = radial_progress({{"angle_start", 0}, {"angle_end", std::numbers::pi}});
  const auto shape = component_of(ring, "RadialShape");
  ASSERT_TRUE(shape);
  EXPECT_EQ(shape->get("angle_start"), Value(0));
  EXPECT_EQ(shape->get("angle_end"), Value(std::numbers::pi));
}

// Each case builds one shape with a single wrong literal and expects the refusal to name the
// builder and the prop, along with this source file.
TEST(ShapeLoadErrors, LiteralsOfTheWrongKindNameBuilderAndProp) {
  const Value tri = list(Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1});
  struct Case {
    const char* name;
    // Returns void so that the lambdas can simply drop the shape they would build; only the
    // refusal matters.
    std::function<void()> build;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"tile mode as number",
       [] {
         ColorNinePatchRect({{"tile_mode", 2}});
       },
       "ColorNinePatchRect: `tile_mode`"},
      {"tile mode of another set",
       [] {
         // A member of another enum set is refused too, so the check looks at which set the value
         // belongs to and not just at its being an enum value.
         TextureNinePatchRect({{"tile_mode", DrawMode.FIT}});
       },
       "TextureNinePatchRect: `tile_mode` must be a member of NinePatchTileMode"},
      {"segment count zero",
       [] {
         ColorRadial({{"segment_count", 0}});
       },
       "ColorRadial: `segment_count`"},
      {"segment count fraction",
       [] {
         // The count has to be a whole number; 2.5 is refused just as 0 is in the case before.
         TextureRadial({{"segment_count", 2.5}});
       },
       "TextureRadial: `segment_count`"},
      {"draw mode as text",
       [] {
         TextureRect({{"draw_mode", "fit"}});
       },
       "TextureRect: `draw_mode`"},
      {"negative frame",
       [] {
         TextureRect({{"frame", -1}});
       },
       "TextureRect: `frame`"},
      {"cap as text",
       [] {
         // Uses the battle builder because `hcap` feeds its caps; the colour nine-patch has no
         // axis caps to fall back on.
         BattleColorNinePatchRect({{"hcap", "4"}});
       },
       "BattleColorNinePatchRect: `hcap`"},
      {"colour as text",
       [] {
         ColorRect({{"color", "red"}});
       },
       "ColorRect: `color`"},
      {"inherit mode as number",
       [] {
         BattleColorRect({{"color_inherit", 1}});
       },
       "BattleColorRect: `color_inherit`"},
      {"material as number",
       [] {
         ColorRect({{"material", 3}});
       },
       "ColorRect: `material`"},
      {"polygon without points", [] { ColorPolygon(); }, "ColorPolygon: `points`"},
      {"polygon of two points",
       [] {
         BattleColorPolygon({{"points", list(Vec2{0, 0}, Vec2{1, 1})}});
       },
       "BattleColorPolygon: `points`"},
      {"polygon point of a number",
       [] {
         // Three entries, so the list is long enough and the refusal can only come from the number
         // standing where a point belongs.
         ColorPolygon({{"points", list(Vec2{0, 0}, Vec2{1, 1}, 3)}});
       },
       "ColorPolygon: `points`"},
      {"run-time texture handle as number",
       [] {
         RuntimeTextureRect({{"texture", 5}});
       },
       "RuntimeTextureRect: `texture`"},
      {"run-time texture in no slot",
       [] {
         // `texture` is absent here, which by itself does not stop the builder, as the material
         // test shows. The refusal is therefore about the sampler.
         RuntimeTextureRect({{"sampler", 0}});
       },
       "RuntimeTextureRect: `sampler`"},
      {"sector count zero",
       [] {
         BattleColorRadial({{"sectors_count", 0}});
       },
       "BattleColorRadial: `sectors_count`"},
  };
  // The file name is part of what each message must contain, so the wrong calls have to stay in
  // this file and cannot move to a shared helper.
  for (const Case& c : cases)
    EXPECT_TRUE(RefusedNaming(c.build, {c.message, "shapes_test.cpp"})) << c.name;
}

// The counterpart to the refusals above: the same kinds of prop, given as bindings or state
// variables, have no value to check while building and so must pass.
TEST(ShapeLoadErrors, LiveValuesAreLeftToRunTime) {
  EXPECT_NO_THROW(ColorRadial({{"segment_count", bind("n")}}));
  EXPECT_NO_THROW(TextureRect({{"draw_mode", state_var("mode")}, {"frame", bind("i")}}));
  EXPECT_NO_THROW(ColorPolygon({{"points", bind("shape.points")}}));
  EXPECT_NO_THROW(ColorNinePatchRect({{"cap", state_var("border")}, {"color", bind("c")}}));
}

TEST(ShapeTraces, NodesMadeInsideRecordTheCallersLine) {
  // Outside debug builds nodes carry no trace, so the empty trace is the only thing left to check.
  if (!is_debug()) {
    EXPECT_TRUE(shape_of(ColorRect()).trace().empty());
    return;
  }
  // The builder call must stay on the line directly after this one, since `__LINE__ + 1` is its
  // expected position. Putting even a blank line or a comment between them breaks the test; the
  // same holds for `bar_line`.
  const int line = __LINE__ + 1;
  const List b = TextureRect({{"pivot", Vec2{0.5, 0.5}}});
  const int bar_line = __LINE__ + 1;
  const Node bar = progress_bar({{"background_color", COLOR.RED}});
  // Accepts a match in any frame, as a node made deep inside a builder may have further frames
  // besides the caller's. The path is compared as whole text, so moving this file means changing
  // the literal too.
  auto has_frame = [](const Node& n, int l) {
    for (const TraceFrame& f : n.trace())
      if (std::string_view(f.file) == "tests/client_ext/ui/stdlib/shapes_test.cpp" &&
          f.line == static_cast<std::uint32_t>(l))
        return true;
    return false;
  };
  // The pivot prop adds a Pivot component to the list, so placement nodes are checked along with
  // the shape and its material.
  for (const Value& v : b.positional()) EXPECT_TRUE(has_frame(v.node(), line)) << dump(v, {true});
  // The fill is a child control made inside `progress_bar`, yet it must still lead back to the
  // line in this test that asked for the bar.
  EXPECT_TRUE(has_frame(read_bar(bar).fill, bar_line)) << dump(bar, {true});
}

}  // namespace
}  // namespace ui
