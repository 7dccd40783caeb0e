/*
 * Builds the "Text" component and a control that carries it. Props are checked first, then the
 * node is filled from the caller's record and not from the results of the checks. Props missing
 * from the field list are not handed on.
 */
#include "client_ext/ui/stdlib/text.hpp"

#include "client_ext/ui/stdlib/controls.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "runtime/values/enums.hpp"
#include "runtime/values/enums/drawing.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {

using namespace prop_checks;

Node Text(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("Text", props, site);
  // These checks only refuse wrong values. The remaining props, such as `font` and `word_wrap`,
  // are handed on as they came.
  check.when_holds("color", color().or_live());
  check.when_holds("shadow_color", color().or_live());
  check.when_holds("shadow_offset", vector().or_live());
  check.when_holds("color_inherit", member(ColorInherit.type).or_live());
  check.when_holds("fitting", member(TextFitting.type).or_live());
  return kind_root("Text")({
      {"text", props["text"]},
      {"font", props["font"]},
      {"color", props["color"]},
      {"color_inherit", props["color_inherit"]},
      {"word_wrap", props["word_wrap"]},
      {"fitting", props["fitting"]},
      {"shadow_color", props["shadow_color"]},
      {"shadow_offset", props["shadow_offset"]},
      {"material_path", props["material_path"]},
      {"use_fastpath", props["use_fastpath"]},
  });
}

Node text(const Record& props, const Site& site) {
  TraceScope frame(site);
  return control()({Text(props)});
}

}  // namespace ui
