/*
 * Nests a scaled frame, a translucent face and a text inside a control of fixed height, and lets a
 * state holder on the frame drive the scale.
 */
#include "client_ext/ui/lobby/base/badge_award.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::lobby {

using namespace prop_checks;

namespace {

constexpr std::uint32_t kFrame = 0x66CC6AFF;
// The last byte is the alpha, 0x80 of 0xFF, so the face is about half transparent, while the frame
// is opaque.
constexpr std::uint32_t kFace = 0x5EA44680;

}  // namespace

Node badge_award(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("badge_award", props, site);
  const Value state =
      or_default(check.when_holds("state", non_empty_text().or_live()), Value("normal"));
  // The scale sits on the inner frame, so the outer control keeps its height of 30 in the caller's
  // layout while the frame grows past it. With the pivot at the top centre, a banner 100 by 30
  // becomes 120 by 36: 10 more on each side and 6 more below. The one transition names no `from`
  // and leads to "animate"; none is declared for the way back to "normal".
  return control()({
      Size({{"vfixed", 30}}),
      color_nine_patch_rect({{"color", rgba(kFrame)}, {"cap", 1}, {"center_enabled", false}})({
          Size({{"fill", 1}}),
          Position({{"hparent", 0.5}, {"x_anchor", PositionAnchor.CENTER}}),
          Pivot({{"x_value", 0.5}, {"y_value", 0}}),
          Scale({{"scale", state_var("scale")}}),
          StateHolder({
              {"previous_state", "normal"},
              {"state", state},
              StateList({
                  {"normal", StateEntry({{"scale", Vec2{1, 1}}})},
                  {"animate", StateEntry({{"scale", Vec2{1.2, 1.2}}})},
                  StateTransition({{"to", "animate"}, {"animation", BADGE_AWARD_ANIMATION}}),
              }),
          }),
          color_rect({{"color", rgba(kFace)}})({
              Anchor({{"fill", 1}}),
              text({{"text", bind(R"(tr("battle_pass_award_available"))")},
                    {"font", fonts.REGULAR_BOLD},
                    {"color", COLOR.WHITE},
                    {"use_fastpath", true}})({
                  Size({{"fill", 1}}),
                  Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
              }),
          }),
      }),
  });
}

}  // namespace ui::lobby
