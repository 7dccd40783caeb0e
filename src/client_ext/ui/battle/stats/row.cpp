/*
 * Lays out one table row from a fixed list of cells, each a prop name with a growth weight. Rows
 * built here line up with one another because the widths depend on the weights and not on the
 * texts.
 */
#include "client_ext/ui/battle/stats/row.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::battle::stats {

namespace {

constexpr FontSpec CELL_FONT{.face_set = FACE_SET_BATTLE, .size = 18, .color = COLOR.WHITE};

struct Cell {
  std::string_view prop;
  double weight;
};
// The order here is the order on screen. The weights add up to 1.3, so they work as proportions:
// `name` takes 0.4 of 1.3, about 31% of the width shared out.
constexpr Cell CELLS[] = {{"place", 0.1}, {"name", 0.4},   {"online", 0.1}, {"afk", 0.1},
                          {"alive", 0.1}, {"deaths", 0.1}, {"kills", 0.1},  {"exp", 0.3}};

}  // namespace

Node stats_dialog_row(const Record& props, const Site& site) {
  TraceScope frame(site);
  const prop_checks::Checker check("stats_dialog_row", props, site);
  List cells;
  for (const Cell& cell : CELLS) {
    // An absent prop becomes an empty text instead of dropping the cell, so that the cells after
    // it keep their columns.
    const Value& given = props.get(cell.prop);
    cells.append(text({{"text", given.is_absent() ? Value("") : given},
                       {"font", CELL_FONT},
                       {"material_path", MATERIALS.TEXTURE}})({
        {"name", "label"},
        // The weight alone gives the width, whatever the text.
        Size({{"hfixed", 0}, {"vfill", 1}}),
        LinearLayoutHint({{"grow", cell.weight}}),
        Align({{"align", Alignment.LEFT | Alignment.MIDDLE}}),
    }));
  }
  return hbox({{"static_spacing", 10}, {"static_padding", 10}})({
      {"name", "player_cell"},
      Size({{"hfill", 1}, {"vfixed", 20}}),
      Value(std::move(cells)),
  });
}

}  // namespace ui::battle::stats
