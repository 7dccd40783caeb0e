// The two icon sets of the ping system: one image switching its picture by state.
#include <gtest/gtest.h>

#include <string>

#include "client_ext/ui/battle/ping_markers/ping_marker_icon.hpp"
#include "client_ext/ui/battle/ping_markers/ping_reaction_icon.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "tests/client_ext/ui/battle/battle_session.hpp"

namespace ui {
namespace {

// One row of the table: which of the two sets to build, the state to give it and the picture
// expected. The flag is needed because both sets know the state "hidden".
struct IconCase {
  bool reaction;
  std::string state;
  std::string sprite;  // "" draws nothing
};

// GoogleTest builds a new fixture for each row, so every state is tested in its own session and
// none is reached by switching from another.
class IconSets : public ::testing::TestWithParam<IconCase>, public battle_test::BattleSession {};

TEST_P(IconSets, DrawTheStatesPictureTintedAsGiven) {
  const IconCase& c = GetParam();
  // The state is a binding, not a fixed value, so the icon has to resolve it through the "view"
  // context opened below. Colour and inheritance are passed in to show that the icon hands them on
  // to its image.
  const Record props{{"state", bind("view.state")},
                     {"color", COLOR.RED},
                     {"color_inherit", ColorInherit.OVERWRITE}};
  // Set before opening, so the binding has a value from the start.
  session.data().view_model("icon_view").set("state", c.state);
  session.client().open(control()({
                            {"name", "root"},
                            Anchor({{"fill", 0}}),
                            DBJavaScriptContext({{"name", "view"}, {"model_name", "icon_view"}}),
                            (c.reaction ? battle::ping_markers::ping_reaction_icon(props)
                                        : battle::ping_markers::ping_marker_icon(props))(
                                {{"name", "icon"}, Size({{"fixed", 20}})}),
                        }),
                        "tests.ping_icons", "Battle");
  session.frame(0);
  const auto drawn = items(get("icon"));
  // A state without a picture must draw no item at all, and the checks below would have nothing to
  // index.
  if (c.sprite.empty()) {
    EXPECT_TRUE(drawn.empty());
    return;
  }
  // An ASSERT, since going on with an empty list would read past its end.
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].sprite->path, c.sprite);
  EXPECT_EQ(drawn[0].sprite->draw_mode, DrawMode.FIT);
  EXPECT_EQ(drawn[0].color, COLOR.RED);
}

// Similar states do not always share a picture: "cancel" and "negative" both draw ping_negative,
// but "confirm" draws ping_affirm and "affirmative" draws ping_affirmative. The reaction
// "ability_status" draws nothing, just like "hidden".
INSTANTIATE_TEST_SUITE_P(
    Pings, IconSets,
    ::testing::Values(
        IconCase{false, "cancel", "/client_ext/sprites/battle/ping_negative.sprite"},
        IconCase{false, "confirm", "/client_ext/sprites/battle/ping_affirm.sprite"},
        IconCase{false, "location", "/client_ext/sprites/battle/ping_location.sprite"},
        IconCase{false, "ally", "/client_ext/sprites/battle/ping_ally.sprite"},
        IconCase{false, "enemy", "/client_ext/sprites/battle/ping_enemy.sprite"},
        IconCase{false, "capture_point", "/client_ext/sprites/battle/ping_capture_point.sprite"},
        IconCase{false, "defend_point", "/client_ext/sprites/battle/ping_defend_point.sprite"},
        IconCase{false, "token", "/client_ext/sprites/battle/ping_token.sprite"},
        IconCase{false, "hidden", ""},
        IconCase{true, "affirmative", "/client_ext/sprites/battle/ping_affirmative.sprite"},
        IconCase{true, "negative", "/client_ext/sprites/battle/ping_negative.sprite"},
        IconCase{true, "attack", "/client_ext/sprites/battle/ping_attack.sprite"},
        IconCase{true, "cover_me", "/client_ext/sprites/battle/ping_cover_me.sprite"},
        IconCase{true, "hold_back", "/client_ext/sprites/battle/ping_hold_back.sprite"},
        IconCase{true, "ability_status", ""}, IconCase{true, "hidden", ""}));

}  // namespace
}  // namespace ui
