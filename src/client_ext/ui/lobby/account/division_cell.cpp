/*
 * Builds one division label whose colour follows a two-state holder. The state expression compares
 * the player's league and division with those of this label, and the text reads the resulting
 * colour through state_var.
 */
#include "client_ext/ui/lobby/account/division_cell.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/account/rating.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::account {

namespace {
constexpr FontSpec kDivisionFont{.face_set = HELVETICA_FACE_SET, .size = 17};
}  // namespace

Node division_cell() {
  // `column_league` is the name under which rating_cell exposes its league record, so the two must
  // change together. The present tests keep a player without a league or division from matching a
  // record that lacks one too.
  return text({{"text", bind("item.title")},
               {"font", kDivisionFont},
               {"color", state_var("color")},
               {"word_wrap", false}})({
      {"name", "division_cell"},
      Size({{"content", 1}}),
      Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
      Anchor({{"vcenter", 0}}),
      DBContext({{"league", bind("column_league")}, {"view", bind("view")}}),
      StateHolder({
          {"state",
           bind(
               R"(if present(view.league) && present(view.division) && view.league == league.league && view.division == item.division then "active" else "inactive")")},
          StateList({
              {"active", StateEntry({{"color", COLOR.WHITE}})},
              {"inactive", StateEntry({{"color", COLOR.WHITE_ALPHA_02}})},
          }),
      }),
  });
}

namespace {
const PrototypeRegistration registration{DIVISION_CELL_KEY, &division_cell};
}  // namespace

}  // namespace ui::lobby::account
