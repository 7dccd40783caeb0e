#include "client_ext/ui/stdlib/dialogs.hpp"

#include <stdexcept>
#include <string>
#include <string_view>

#include "client_ext/ui/stdlib/anchor.hpp"
#include "client_ext/ui/stdlib/controls.hpp"
#include "client_ext/ui/stdlib/layouts.hpp"
#include "client_ext/ui/stdlib/shapes.hpp"
#include "client_ext/ui/stdlib/size.hpp"
#include "runtime/values/dump.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {
namespace {

[[noreturn]] void bad_prop(std::string_view builder, std::string_view rule, const Value& got,
                           const Site& site) {
  throw std::invalid_argument(std::string(builder) + ": " + std::string(rule) + ", got " +
                              dump_scalar(got) + " (at " + repo_relative(site.file_name()) + ":" +
                              std::to_string(site.line()) + ")");
}

// What a control accepts among its entries: a control, a component, a plain list, or nothing.
const Value& contents_of(std::string_view builder, const Record& props, const Site& site) {
  const Value& c = props["contents"];
  if (present(c) && !c.is_node() && !(c.is_record() && c.record().named().empty()))
    bad_prop(builder, "`contents` must be a control, a component or a list of them", c, site);
  return c;
}

Value color_of(std::string_view builder, const Record& props, const Site& site) {
  const Value& c = props["color"];
  if (!holds(c)) return Color(0.0, 0.0, 0.0, 0.5);
  if (!c.is_color() && !c.is_live()) bad_prop(builder, "`color` must be a colour", c, site);
  return c;
}

}  // namespace

Node modal_background(const Site& site) {
  TraceScope frame(site);
  return control()({
      kind_root("ModalInputBlocker")(),
      Size({{"fill", 1}}),
  });
}

Node base_dialog(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Value color = color_of("base_dialog", props, site);
  return modal_background()({
      control()({
          Anchor({{"center", 0}}),
          ColorRect({{"color", color}}),
          contents_of("base_dialog", props, site),
      }),
  });
}

Node button_list_dialog(const Record& props, const Site& site) {
  TraceScope frame(site);
  constexpr std::string_view builder = "button_list_dialog";
  const Value width = or_default(props["width"], 200);
  if (!width.is_number() && !width.is_live())
    bad_prop(builder, "`width` must be a number of points", width, site);
  const Value axis = or_default(props["axis"], Vec2::Y);
  if (!(axis.is_enum() && axis.enum_value().type == &Axis.type) && !axis.is_live())
    bad_prop(builder, "`axis` must be Vec2::X or Vec2::Y", axis, site);
  const List panel_contents =
      list(Size({{"hfixed", width}, {"vchildren_sum", 1}}),
           control()({
               {"name", "content"},
               Size({{"hfill", 1}, {"vchildren_sum", 1}}),
               LinearLayout({{"axis", axis}, {"static_spacing", 10}, {"static_padding", 10}}),
               Anchor({{"left", 10}, {"right", 10}}),
               contents_of(builder, props, site),
           }));
  return base_dialog({{"color", color_of(builder, props, site)}, {"contents", panel_contents}});
}

}  // namespace ui
