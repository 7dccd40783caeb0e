/*
 * Stacks one notification record from `item`: heading, explanation, granted awards and potential
 * awards. The heading, the explanation and the potential part each carry their own visibility
 * test, while the granted list has none here. Both lists go through one helper that turns input
 * off.
 */
#include "client_ext/ui/lobby/awards/notification_record_cell.hpp"

#include <string_view>

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/awards/awards.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::awards {

namespace {

// Width 0 with grow 1 makes the two rules share what the reason leaves: in a heading 500 wide,
// with a reason of 180 and two gaps of 10, each gets (500 - 180 - 20) / 2 = 150.
Node rule(std::string_view name) {
  return color_rect({{"color", COLOR.WHITE}})({
      {"name", name},
      Size({{"hfixed", 0}, {"vfixed", 3}}),
      LinearLayoutHint({{"grow", 1}}),
      Anchor({{"vcenter", 0}}),
  });
}

Node heading() {
  return hbox({{"static_spacing", 10}})({
      {"name", "heading"},
      Size({{"hfill", 0.9}, {"vmax_child", 1}}),
      Anchor({{"hcenter", 0}}),
      Visibility({{"visible", bind("truthy(item.reason)")}}),
      rule("left_rule"),
      text({{"text", bind("item.reason")}, {"font", fonts.H3}, {"color", COLOR.WHITE}})({
          {"name", "reason"},
          Size({{"content", 1}}),
          Anchor({{"vcenter", 0}}),
      }),
      rule("right_rule"),
  });
}

Node info() {
  // The model sends a translation key here, unlike `reason`, so it goes through tr(). The height
  // follows the wrapped text.
  return text({{"text", bind("tr(item.info)")}, {"font", fonts.REGULAR}, {"word_wrap", true}})({
      {"name", "info"},
      Size({{"hfill", 0.9}, {"vcontent", 1}}),
      Anchor({{"hcenter", 0}}),
      Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
      Visibility({{"visible", bind("truthy(item.info)")}}),
  });
}

// An awards list whose cells cannot be tapped.
Node inert(std::string_view name, const Record& props) {
  return awards(props)({
      {"name", name},
      Anchor({{"hcenter", 0}}),
      kind_root("InputSwitch")({{"enabled", false}}),
  });
}

Node potential() {
  // The `hasAny` test hides the whole block, its heading included, so no heading stands over an
  // empty list.
  return vbox({{"static_spacing", 10}})({
      {"name", "potential"},
      Size({{"hfill", 1}, {"vchildren_sum", 1}}),
      Visibility({{"visible", bind("item.potentialAwards.hasAny == true")}}),
      text({{"text", bind("item.potentialAwardsReason")}, {"font", fonts.H3}})({
          {"name", "potential_reason"},
          Size({{"hfill", 1}, {"vcontent", 1}}),
          Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
      }),
      vspacer({{"length", 10}}),
      inert("potential_awards", {{"awards", bind("item.potentialAwards")}}),
  });
}

}  // namespace

Node notification_record_cell() {
  // Only the granted list is handed `discount_tutorial`, which lets its first discount carry the
  // lesson.
  return vbox({{"static_spacing", 20}})({
      {"name", "record"},
      Size({{"hfill", 1}, {"vchildren_sum", 1}}),
      AutotestTag(bind(R"(format("reward_{}", [key]))")),
      heading(),
      info(),
      inert("granted_awards", {{"awards", bind("item.awards")},
                               {"discount_tutorial", bind("item.discountTutorial")}}),
      potential(),
  });
}

namespace {
const PrototypeRegistration registration{NOTIFICATION_RECORD_CELL_KEY, &notification_record_cell};
}  // namespace

}  // namespace ui::lobby::awards
