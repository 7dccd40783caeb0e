#include "client_ext/ui/stdlib/text.hpp"

#include "client_ext/ui/stdlib/controls.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "runtime/values/enums.hpp"
#include "runtime/values/enums/drawing.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {

Node Text(const Record& props, const Site& site) {
  TraceScope frame(site);
  prop_checks::check_color("Text", "color", props["color"]);
  prop_checks::check_color("Text", "shadow_color", props["shadow_color"]);
  prop_checks::check_vec2("Text", "shadow_offset", props["shadow_offset"]);
  prop_checks::check_enum("Text", "color_inherit", props["color_inherit"], ColorInherit.type);
  prop_checks::check_enum("Text", "fitting", props["fitting"], TextFitting.type);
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
