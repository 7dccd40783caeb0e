/*
 * Builds the statistics table and registers it under its key. The dialog declares two component
 * groups over the players' info components, told apart by the team component they require, and
 * gives one to each column. A column sets a header row over a repeater that makes one registered
 * player row per element. Header and player rows come from the same row function, so their cells
 * share one layout.
 */
#include "client_ext/ui/battle/stats/dialog.hpp"

#include "client_ext/ui/battle/stats/player_row.hpp"
#include "client_ext/ui/battle/stats/row.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::stats {

namespace {

// A background on a control of its own, so that its alpha does not fade the white texts.
Node background(const Value& colour) {
  return battle_color_rect({{"color", colour}})({
      {"name", "background"},
      IgnoreLayout(),
      Anchor({{"fill", 0}}),
  });
}

}  // namespace

// The repeater finds the player row by its registered key, not by a call, so that row's
// registration has to be linked into the program.
Node column(const Record& props, const Site& site) {
  TraceScope frame(site);
  using namespace prop_checks;
  const Checker check("column", props, site);
  // The checked prop is used if given and the default otherwise. The dialog below passes both
  // `expr` and `name`, so these defaults serve other callers.
  const Value expression =
      or_default(check.when_holds("expr", expression_object()), expr("player.allies"));
  const Value name = or_default(check.when_holds("name", non_empty_text()), "ally");
  // Unlike the two above it has no default: the background gets the check's result as it is.
  const Value colour = check.when_holds("color", prop_checks::color());
  return vbox({{"static_spacing", 10}, {"static_padding", 10}})({
      {"name", "column"},
      background(colour),
      Size({{"vfill", 1}}),
      LinearLayoutHint({{"grow", 1}}),
      stats_dialog_row({{"place", "Place"},
                        {"name", "Name"},
                        {"online", "Online"},
                        {"afk", "Afk"},
                        {"alive", "Alive"},
                        {"deaths", "Deaths"},
                        {"kills", "Kills"},
                        {"exp", "Exp"}})({
          {"name", "header"},
          background(Color(0, 0, 0, 0.3)),
      }),
      vbox({{"static_spacing", 10}})({
          {"name", "players"},
          Size({{"fill", 1}}),
          DBForEach({{"name", name},
                     {"expression", expression},
                     {"prototype_key", PLAYER_ROW_KEY},
                     {"sorting_key_reflection_path", list("place")}}),
      }),
  });
}

// The group names "allies" and "enemies" must match the expressions handed to the columns, since
// the name is the link between them. Both columns carry the same growth hint, so they share the
// row evenly.
Node dialog() {
  return hbox({{"static_spacing", 10}, {"static_padding", 10}})({
      {"name", "stats"},
      Anchor({{"center", 0}}),
      Size({{"hfill", 0.9}, {"vfill", 0.4}}),
      background(Color(0, 0, 0, 0.8)),
      DBComponentGroup({{"name", "allies"},
                        {"world_name", "BattleWorld"},
                        {"component_type", "PlayerInfoComponent"},
                        {"required_components", list("TeammateComponent")}}),
      DBComponentGroup({{"name", "enemies"},
                        {"world_name", "BattleWorld"},
                        {"component_type", "PlayerInfoComponent"},
                        {"required_components", list("EnemyComponent")}}),
      column({{"expr", expr("allies")},
              {"name", "ally"},
              {"color", Color(26.0 / 255, 222.0 / 255, 26.0 / 255, 0.3)}}),
      column({{"expr", expr("enemies")},
              {"name", "enemy"},
              {"color", Color(43.0 / 255, 111.0 / 255, 255.0 / 255, 0.3)}}),
  });
}

namespace {
// Constructed during static initialisation, which ties the key to the builder without an explicit
// call.
const PrototypeRegistration registration{DIALOG_KEY, &dialog};
}

}  // namespace ui::battle::stats
