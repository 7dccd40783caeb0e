// The battle fade over a screen with a button beneath it: shown at once, faded out when cleared,
// the client's run-time texture drawn over the whole screen, and every tap left to what lies
// beneath.
#include "client_ext/ui/battle/fade/fade.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/stdlib.hpp"
#include "runtime/states/states.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using battle::fade::FADE_KEY;

constexpr const char* kFade = "worlds.Flow.BattleFadeSingleComponent";

// Hosts the fade in a holder placed over a button that fills the screen. The component is filled
// in before the fade is injected, so the constructor's argument decides the state it is created
// in, with no change of state to animate.
struct Fade {
  explicit Fade(bool visible) {
    s.set(std::string(kFade) + ".visible", visible);
    s.set(std::string(kFade) + ".texture", "battle_view#12");
    s.client().flow().add_state("Battle");
    s.client().open(control()({
                        {"name", "screen"},
                        Anchor({{"fill", 0}}),
                        button()({
                            {"name", "beneath"},
                            Anchor({{"fill", 0}}),
                            EmitFlowEvent({{"name", "tapped"}}),
                        }),
                        flow_view_holder({{"name", "over"}})({
                            {"name", "over"},
                            Anchor({{"fill", 0}}),
                        }),
                    }),
                    "tests.fade_host", "Battle");
    s.inject(FADE_KEY, "over");
    s.frame(0);
    // Drops what setting up produced, so that the tap test sees only the event of its own tap.
    s.take_output();
  }
  // The zero-second frame lets the fade notice the change and start its transition while no time
  // of it has passed yet.
  void set_visible(bool v) {
    s.set(std::string(kFade) + ".visible", v);
    s.frame(0);
  }
  bool shown() { return s.get("fade").visible(); }
  // The fade's own picture as drawn, or absent while nothing is drawn.
  Value picture() {
    for (const Value& item : s.draw("/").get("items").record().positional())
      if (item.get("control") == Value("fade")) return item;
    return {};
  }
  // Lists the logged transitions as "from>to file", in the order of the log.
  std::vector<std::string> played() {
    std::vector<std::string> out;
    for (const TransitionRecord& t : transition_log(s.runtime()))
      out.push_back(t.from + ">" + t.to + " " + t.file);
    return out;
  }
  Session s;
};

const std::string kFadeOut = "visible>hidden /client_ext/ui/battle/fade/fade_out.act";
const std::string kFadeIn = "hidden>visible /client_ext/ui/battle/fade/fade_in.act";

// The first state is taken without a transition: full alpha from the start, and an empty log.
TEST(BattleFade, CreatedVisibleItShowsTheTextureAtOnceWithoutFadingIn) {
  Fade f(true);
  EXPECT_TRUE(f.shown());
  EXPECT_EQ(to_json(f.picture()),
            R"({"kind":"Rect","control":"fade","color":"#ffffffff","rect":[0,0,1280,720],)"
            R"("texture":"battle_view#12","material":"/materials/ui/texture.mat"})");
  EXPECT_EQ(f.played(), std::vector<std::string>{});
}

TEST(BattleFade, CreatedHiddenNothingShowsAndNothingPlays) {
  Fade f(false);
  EXPECT_FALSE(f.shown());
  EXPECT_EQ(f.picture(), Value());
  EXPECT_EQ(f.played(), std::vector<std::string>{});
}

// The file lasts 1.4 s and runs at 0.7 of its speed, so the fade takes 1.4 / 0.7 = 2 s. The frames
// stop at 1 s, 1.95 s and 2.05 s, to catch it half way, just before its end and just after.
TEST(BattleFade, ClearedItFadesOutAtSevenTenthsOfTheFilesSpeedAndEndsHidden) {
  Fade f(true);
  f.set_visible(false);
  EXPECT_EQ(f.played(), std::vector<std::string>{kFadeOut});
  f.s.frame(1.0);
  EXPECT_TRUE(f.shown()) << "shown while it fades";
  // Copied into a string of its own, because the picture is a temporary that ends with this
  // statement. Half of the full alpha 255 rounds to 128, which is 80 in hex.
  const std::string half = std::string(f.picture().get("color").text());
  EXPECT_EQ(half, "#ffffff80") << "half way: 1 s at 0.7 is 0.7 s of the 1.4 s file";
  f.s.frame(0.95);
  EXPECT_TRUE(f.shown()) << "1.95 s: the file runs 2 s at 0.7";
  f.s.frame(0.1);
  EXPECT_FALSE(f.shown());
  EXPECT_EQ(f.picture(), Value());
}

// Unlike the start in the visible state, this change does play the fade-in file, as the log shows,
// but full alpha is reached within one sixtieth of a second.
TEST(BattleFade, SetVisibleAgainItIsBackWithinAFrame) {
  Fade f(false);
  f.set_visible(true);
  f.s.frame(1.0 / 60);
  EXPECT_TRUE(f.shown());
  EXPECT_EQ(f.picture().get("color"), Value("#ffffffff"));
  EXPECT_EQ(f.played(), std::vector<std::string>{kFadeIn});
}

TEST(BattleFade, TapsGoToWhatLiesBeneath) {
  Fade f(true);
  // The middle of the screen is covered by both the visible fade and the button, so the button's
  // event proves that the fade lets the tap through.
  f.s.click(Vec2{640, 360});
  EXPECT_EQ(shared_test::sent(f.s),
            std::vector<std::string>{shared_test::flow_line("tapped", "default", "Battle")});
}

}  // namespace
}  // namespace ui
