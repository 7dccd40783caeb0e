/*
 * Draws a small coloured label whose shape is fixed at build time and whose colour, text and
 * visibility follow the kind in scope as `label`. The state holder picks the entry named by that
 * kind and supplies the state variables `color` and `text`, which the background and the text
 * control read. A kind has to be in both LABEL_KINDS and the state list to show properly.
 */
#include "client_ext/ui/lobby/shop/label.hpp"

#include <string>

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::lobby::shop {

using namespace prop_checks;

namespace {

// Names the end that is slanted, which is opposite to the prop: `left` gives Right and `right`
// gives Left.
enum class Cut { None, Right, Left };

// Called only for a slanted shape; None would get the left cut. The slant moves one bottom corner
// in by a fifth of the width: at 52 points wide, a right cut ends its bottom edge at 41.6.
Value points(Cut cut) {
  if (cut == Cut::Right)
    return Value(
        list(polygon_point(0, 0), polygon_point(1, 0), polygon_point(0.8, 1), polygon_point(0, 1)));
  return Value(
      list(polygon_point(0, 0), polygon_point(1, 0), polygon_point(1, 1), polygon_point(0.2, 1)));
}

// Shown only for one of the kinds, so that a kind without an entry draws no blank label.
std::string known_kind() {
  // Builds a binding expression as text: truthy(label) && (label == "free" || label == "new" ||
  // label == "hot"). The brackets keep the truthy test applied to the whole chain.
  std::string out = "truthy(label) && (";
  bool first = true;
  for (std::string_view kind : LABEL_KINDS) {
    if (!first) out += " || ";
    out += "label == \"" + std::string(kind) + "\"";
    first = false;
  }
  return out + ")";
}

}  // namespace

Node label(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("label", props, site);
  // `left` is tested first and wins when both are given. A live binding counts as holding without
  // being evaluated, so its later value cannot change the shape.
  const Cut cut = holds(check.when_holds("left", flag().or_live()))    ? Cut::Right
                  : holds(check.when_holds("right", flag().or_live())) ? Cut::Left
                                                                       : Cut::None;
  // When no kind is given, no data context is added, so the bindings below find the `label` of an
  // enclosing scope instead of an empty one that would hide it.
  const Value& kind = check.when_present("label", any_text().or_live());
  const Value color = state_var("color");
  return control()({
      cut == Cut::None ? Value(ColorRect({{"color", color}}))
                       : Value(ColorPolygon({{"points", points(cut)}, {"color", color}})),
      present(kind) ? Value(DBContext({{"label", kind}})) : Value(),
      StateHolder({
          {"state", bind("label")},
          StateList({
              {"free", StateEntry({{"color", rgba(0x3F9022FF)}, {"text", bind(R"(tr("FREE"))")}})},
              {"new", StateEntry({{"color", rgba(0xD83328FF)}, {"text", bind(R"(tr("NEW"))")}})},
              {"hot", StateEntry({{"color", rgba(0xE17918FF)}, {"text", bind(R"(tr("HOT"))")}})},
          }),
      }),
      Visibility({{"visible", bind(known_kind())}}),
      control()({
          {"name", "label_text"},
          Size({{"hfill", cut == Cut::None ? 1.0 : 0.8}, {"vfill", 1}}),
          cut == Cut::Left ? Value(Anchor({{"right", 0}})) : Value(),
          Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
          Text({{"text", state_var("text")},
                {"font", fonts.SMALL_BOLD},
                {"fitting", TextFitting.REDUCE},
                {"word_wrap", false}}),
      }),
  });
}

}  // namespace ui::lobby::shop
