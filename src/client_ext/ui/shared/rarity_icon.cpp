/*
 * Tints a picture by an item's rarity. `RarityState` publishes the rarity as a context value and
 * maps it to a named state, whose entry supplies `rarity_color`. Both public pictures go through
 * `mark`, which puts those components on the picture itself, reads the colour back as its tint and
 * hides the picture for unrecognised values.
 */
#include "client_ext/ui/shared/rarity_icon.hpp"

#include <string>

#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "runtime/values/enums/bindings.hpp"

namespace ui {

using namespace prop_checks;

namespace {

// Accepts an enum member or a non-empty state name, each literal or live. A name is not compared
// with the known ones here.
Rule rarity() {
  return (member(Rarity.type) | non_empty_text()).or_live();
}

// These words serve both as `Rarity` member names and as state names, so they must match the
// entries in `RarityState`. A new rarity needs a word here, a branch in the state expression and a
// state entry.
constexpr std::string_view kRarities[] = {"common", "uncommon", "rare", "epic", "legendary"};

// True while the context's `rarity` names one of the entries, so that a value that names none
// draws no untinted picture.
std::string known_rarity() {
  // Starts with the three forms of "no rarity", whose state is transparent. Each word then adds an
  // enum test and a string test, so "epic" appends `|| rarity == Rarity.epic || rarity == "epic"`,
  // giving 13 comparisons in all.
  std::string out = "rarity == Rarity.count || rarity == false || rarity == \"unknown\"";
  for (std::string_view r : kRarities) {
    out += " || rarity == Rarity." + std::string(r);
    out += " || rarity == \"" + std::string(r) + "\"";
  }
  return out;
}

// Opens no trace scope of its own, as both callers have done so, and takes `builder` so that
// checks carry the public function's name. The visibility test reads the `rarity` that
// `RarityState` publishes on this same control.
Node mark(std::string_view builder, const Record& props, const Site& site, std::string_view sprite,
          EnumValue align) {
  const Checker check(builder, props, site);
  return texture_rect(
      {{"sprite", sprite},
       {"draw_mode", DrawMode.FIT},
       {"align", align},
       {"color", state_var("rarity_color")},
       {"color_inherit", check.when_holds("color_inherit", member(ColorInherit.type).or_live())}})({
      {"name", "rarity_bg"},
      Size({{"fill", 1}}),
      RarityState({{"rarity", props["rarity"]}}, site),
      Visibility({{"visible", bind(known_rarity())}}),
  });
}

}  // namespace

// Enum values are translated to state names, and `Rarity.count` and false become "unknown".
// Anything else falls through as its own state name: "epic" selects the epic entry directly, while
// a name such as "mythic" has no entry here.
List RarityState(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("RarityState", props, site);
  return list(
      DBContext({{"rarity", or_default(check.when_holds("rarity", rarity()), Rarity.count)}}),
      StateHolder({
          {"state",
           bind("if rarity == Rarity.common then \"common\" "
                "else if rarity == Rarity.uncommon then \"uncommon\" "
                "else if rarity == Rarity.rare then \"rare\" "
                "else if rarity == Rarity.epic then \"epic\" "
                "else if rarity == Rarity.legendary then \"legendary\" "
                "else if rarity == Rarity.count || rarity == false then \"unknown\" else rarity")},
          StateList({
              {"unknown", StateEntry({{"rarity_color", COLOR.TRANSPARENT}})},
              {"common", StateEntry({{"rarity_color", rgba(0xC8E1EBFF)}})},
              {"uncommon", StateEntry({{"rarity_color", rgba(0x78F66BFF)}})},
              {"rare", StateEntry({{"rarity_color", rgba(0x67C7FEFF)}})},
              {"epic", StateEntry({{"rarity_color", rgba(0xE699F9FF)}})},
              {"legendary", StateEntry({{"rarity_color", rgba(0xF0E808FF)}})},
          }),
      }));
}

Node rarity_icon(const Record& props, const Site& site) {
  TraceScope frame(site);
  return mark("rarity_icon", props, site, RARITY_BG_SPRITE, Alignment.LEFT | Alignment.MIDDLE);
}

Node rarity_highlight(const Record& props, const Site& site) {
  TraceScope frame(site);
  return mark("rarity_highlight", props, site, RARITY_HIGHLIGHT_SPRITE,
              Alignment.CENTER | Alignment.BOTTOM);
}

}  // namespace ui
