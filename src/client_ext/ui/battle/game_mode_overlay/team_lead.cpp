/*
 * Builds the team lead page as a row: a text column, the two team leads, and a second text column.
 * The left column also holds the live standings, bound to the team lead component, while the right
 * one shows two sample scores with fixed numbers. The left column sets the height of the whole
 * row, and the right one stretches to match it.
 */
#include "client_ext/ui/battle/game_mode_overlay/team_lead.hpp"

#include <string>

#include "client_ext/ui/battle/game_mode_overlay/game_mode_tooltips.hpp"
#include "client_ext/ui/battle/game_mode_overlay/page_parts.hpp"
#include "client_ext/ui/battle/info/team_info_auto.hpp"
#include "client_ext/ui/battle/shared/outlined_icon.hpp"
#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/battle/team_lead/team_lead_bar.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::game_mode_overlay {

namespace {

// Both columns share this width, which keeps the two figures in the middle of the page. The row
// comes to 300 + 130 + 130 + 300 points plus three gaps of 20, or 920.
constexpr double kColumnWidth = 300;
// A label of eight spaces: a pointer line with no words on it.
constexpr std::string_view kBareLine = "        ";

// The page's texts are shown as written, in the one language they were written in.
Node note(std::string_view name, std::string_view words) {
  // The text fills the column's width and wraps, so the height follows from the words and pushes
  // down whatever comes after it in the column.
  return text({{"text", std::string(words)},
               {"font", fonts.TINY_BATTLE},
               {"word_wrap", true},
               {"material_path", MATERIALS.TEXTURE}})({
      {"name", name},
      Size({{"hfill", 1}, {"vcontent", 1}}),
      Align({{"align", Alignment.CENTER | Alignment.TOP}}),
  });
}

// A team lead: the leader's picture behind, the crown in the side's colour above the figure.
Node prime(const Record& props) {
  // Without a `mirror` prop the figure is drawn as it is and shifted 8 points right; the mirrored
  // one is shifted 8 points left and gets the pivot (1, 0) along with its negative x scale.
  // IgnoreLayout keeps the leader's picture out of the column's stacking, so it lies behind the
  // crown and the figure, reaching 15 points below the column, and adds no height.
  const bool mirror = holds(props["mirror"]);
  return vbox()({
      {"name", "prime"},
      Size({{"hfixed", 130}, {"vchildren_sum", 1}}),
      picture("team_lead.sprite", "team_lead_picture")({
          Anchor({{"hcenter", 0}, {"bottom", -15}}),
          IgnoreLayout(),
      }),
      outlined_icon({{"sprite", "/client_ext/sprites/battle/markers_team_lead.sprite"},
                     {"content", 1},
                     {"icon_color", props["marker_color"]}})({
          {"name", "team_lead_crown"},
          Anchor({{"hcenter", 0}}),
          Visibility({{"visible", props["visible"]}}),
      }),
      picture("prime.sprite", "prime_figure")({
          Anchor({{"hcenter", mirror ? -8 : 8}}),
          picture_pivot(mirror ? Vec2{1, 0} : Vec2{0, 0}),
          fif(mirror, Scale({{"x_value", -1}})),
      }),
  });
}

// Collects the bindings of one standings bar. With the prefix "second_line" the score is bound to
// `team_lead.local_second_line_score_str`. The leading `team_lead` is the component group that
// standings() declares, so the record is of use only beneath that node. The place is left out, and
// the caller has to set it.
Record standing(std::string_view prefix) {
  const auto field = [&](std::string_view name) {
    return bind("team_lead.local_" + std::string(prefix) + "_" + std::string(name));
  };
  return {{"score", field("score_str")}, {"clan", field("clan")},
          {"name", field("name")},       {"avatar", field("avatar")},
          {"is_me", field("self")},      {"is_squadmate", field("squadmate")}};
}

// The leader's place is the constant "1", while the second bar binds its place, which can be any
// number. The group named `team_lead` must stay in this column, as the bars below read their
// fields through it.
Node standings() {
  Record leader = standing("team_lead");
  leader.set("place", "1");
  Record second = standing("second_line");
  second.set("place", bind("team_lead.local_second_line_place_str"));
  return vbox({{"static_spacing", 2}})({
      {"name", "standings"},
      Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
      Anchor({{"hcenter", 0}}),
      DBComponentGroup({{"name", "team_lead"},
                        {"world_name", "BattleWorld"},
                        {"component_type", "TeamLeadInfoSingleComponent"}}),
      team_lead::team_lead_bar(leader)({{"name", "leader_bar"}}),
      team_lead::team_lead_bar(second)({{"name", "second_bar"}}),
  });
}

// Gives a score panel fixed numbers in place of a running battle's. The winning score of 1000
// matches the 1 000 points named in the "victory" note, so the two have to change together.
Node sample_score(bool ally, double score) {
  Record props;
  props.set("ally", ally);
  props.set("team_info", "score");
  props.set("team_score", score);
  props.set("winning_score", 1000);
  return info::team_info_auto(props)({{"name", std::string(ally ? "ally_score" : "enemy_score")}});
}

// The height is the sum of the parts, and the page takes its own height from this column; a longer
// text here makes the whole page taller. The bare pointer is set against the right edge, its tip
// on the side of the ally's figure.
Node left_column() {
  return vbox({{"static_spacing", 10}})({
      {"name", "left_column"},
      Size({{"hfixed", kColumnWidth}, {"vchildren_sum", 1}}),
      note("how_to_lead",
           "Убивай противников, накапливай очки и становись Тимлидом.\n"
           "Тимлид зарабатывает больше очков для своей команды и подсвечивается короной для "
           "всех игроков."),
      standings(),
      note("leaderboard",
           "В командном лидерборде указываются твои очки и очки тимлида твоей "
           "команды."),
      vspacer({{"length", 20}}),
      game_mode_tooltips.tooltip_right({{"text", std::string(kBareLine)}})({
          {"name", "ally_pointer"},
          Anchor({{"right", 0}}),
      }),
      note("ally_lead",
           "Игрок вашей команды, у которого больше всего очков. Потеряв его, вы "
           "отдадите много очков противнику."),
  });
}

// This column has no height of its own and fills the row's. The first spring pushes the victory
// note and the scores down, away from the enemy's text, and the second, with a growth of 0.2,
// keeps part of the free height beneath them.
Node right_column() {
  return vbox({{"static_spacing", 10}})({
      {"name", "right_column"},
      Size({{"hfixed", kColumnWidth}, {"vfill", 1}}),
      note("enemy_lead",
           "Игрок соперников, у которого больше всего очков. Убив его, вы "
           "заработаете больше очков для команды."),
      game_mode_tooltips.tooltip_left_down({{"text", std::string(kBareLine)}})({
          {"name", "enemy_pointer"},
          Anchor({{"left", 0}}),
      }),
      spring(),
      note("victory", "Побеждает команда первой заработавшая 1 000 очков."),
      hbox({{"static_spacing", 30}})({
          {"name", "sample_scores"},
          Size({{"hchildren_sum", 1}, {"vfixed", S.SCORES_PANEL.HEIGHT}}),
          Anchor({{"hcenter", 0}}),
          sample_score(true, 1000),
          sample_score(false, 90),
      }),
      spring({{"grow", 0.2}}),
  });
}

}  // namespace

// The left column has to stay the first child, because the row's height is taken from it. The
// figures are moved 30 points off the middle in opposite directions, so they stand 60 points apart
// in height. Only the enemy is mirrored, which turns the two towards opposite sides.
Node team_lead_page() {
  return hbox({{"static_spacing", 20}})({
      {"name", "team_lead"},
      Size({{"hchildren_sum", 1}, {"vfirst_child", 1}}),
      Anchor({{"center", 0}}),
      left_column(),
      prime({{"marker_color", Color::rgba(0x78B3F6FF)}})({
          {"name", "ally_team_lead"},
          Anchor({{"vcenter", 30}}),
      }),
      prime({{"marker_color", Color::rgba(0xF41919FF)}, {"mirror", true}})({
          {"name", "enemy_team_lead"},
          Anchor({{"vcenter", -30}}),
      }),
      right_column(),
  });
}

namespace {
const PrototypeRegistration registration{TEAM_LEAD_KEY, &team_lead_page};
}

}  // namespace ui::battle::game_mode_overlay
