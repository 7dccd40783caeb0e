// The attack or defend word under a capture point, over who holds the point.
#include "client_ext/ui/battle/capture_point_attack_or_defend.hpp"

#include <gtest/gtest.h>

#include <string>

#include "client_ext/ui/stdlib.hpp"
#include "runtime/values/enums/bindings.hpp"
#include "tests/client_ext/ui/battle/battle_session.hpp"

namespace ui {
namespace {

TEST(CapturePointAttackOrDefend, DefendOnlyAPointThePlayersTeamActuallyHolds) {
  struct Row {
    EnumValue owner;
    bool player_team_owned;
    const char* word;
  } rows[] = {
      {TeamIdConstantsUI.NONE, false, "Attack"},
      // An unowned point flagged as the player's team's is still to be taken.
      {TeamIdConstantsUI.NONE, true, "Attack"},
      {TeamIdConstantsUI.TEAM_1, true, "Defend"},
      {TeamIdConstantsUI.TEAM_2, false, "Attack"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.word) + (r.player_team_owned ? " owned" : " not owned"));
    battle_test::BattleSession s;
    s.session.set("translations.capture_point_attack", Value("Attack"));
    s.session.set("translations.capture_point_defend", Value("Defend"));
    s.session.client().open(
        control()({
            {"name", "host"},
            Anchor({{"fill", 0}}),
            DBContext({{"item", Value(Record{{"actual_owner_team_id", r.owner},
                                             {"is_player_team_owned", r.player_team_owned}})}}),
            battle::capture_point_attack_or_defend()({Size({{"content", 1}})}),
        }),
        "tests.attack_or_defend", "Battle");
    s.session.frame(0);
    EXPECT_EQ(s.text(s.get("attack_or_defend")), r.word);
  }
}

}  // namespace
}  // namespace ui
