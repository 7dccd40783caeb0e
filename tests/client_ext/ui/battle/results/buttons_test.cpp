// The results button bar: which buttons show for the view model's flags and the funnel gate,
// where they stand, and what each sends.
#include "client_ext/ui/battle/results/buttons.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/battle/results/holder.hpp"
#include "runtime/driver/session.hpp"
#include "runtime/input/input.hpp"
#include "runtime/json/json.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui::results_test {
namespace {

using battle::results::BUTTONS_KEY;

// Bit i of a flags mask stands for kFlags[i] here and for kTags[i] below, so both tables must keep
// the same order. Bits 0 to 3 are the icon buttons that the gate can hide, bits 4 to 6 the text
// buttons.
constexpr const char* kFlags[] = {
    "showExperienceButton", "showQuestsButton", "showMyStatsButton", "showTeamStatsButton",
    "showSubscribeButton",  "showLobbyButton",  "showNextButton"};
constexpr const char* kTags[] = {
    "experience_button", "quests_results_button", "primes_stat_button",        "team_stat_button",
    "subscribe_button",  "return_lobby_button",   "battle_results_next_button"};

// The view model is filled before the screen opens, so the first frame already lays out the
// buttons for the given mask.
struct Bar {
  // `gate`: the funnel's `canShowResultsStatsButtons`, or no funnel at all when absent.
  Bar(unsigned flags, const Value& gate) {
    // Writes all seven flags, the false ones too: 0x05 turns on showExperienceButton and
    // showMyStatsButton and sets the other five to false.
    for (int i = 0; i < 7; ++i)
      s.set(std::string("view_models.battle_results_basic_view.") + kFlags[i],
            Value((flags & (1u << i)) != 0));
    s.set("view_models.battle_results_basic_view.nextButtonEvent", Value("battle.results.next"));
    s.set("translations.battle_results_next_button", Value("Next"));
    // An absent gate leaves the whole scope absent, so the bar finds no funnel at all, which is a
    // different case from a funnel whose flag is false.
    const Value scope =
        gate.is_absent() ? Value()
                         : Value(Record{{"funnel", Record{{"canShowResultsStatsButtons", gate}}}});
    s.open(BUTTONS_KEY, "Results", scope);
    s.frame(0);
    // Drops what opening the screen put out, so that sent() reports only what a test's own clicks
    // cause.
    s.take_output();
  }
  // The tags of the buttons shown, left to right.
  std::vector<std::string> shown() {
    std::vector<std::string> out;
    // Walks the tags in table order, which lets the result be compared directly with tags_of().
    for (const char* tag : kTags)
      if (s.get(tag).visible()) out.push_back(tag);
    return out;
  }
  layout::Rect rect(std::string_view query) {
    s.scene();
    // A control without a rectangle on screen gives a zero Rect, which then shows up as a failed
    // comparison.
    return input::input(s.runtime()).screen_rect(s.get(query)).value_or(layout::Rect{});
  }
  std::vector<std::string> sent() { return shared_test::sent(s); }
  Session s;
};

// The expected tags for a mask: 0x41 gives experience_button and battle_results_next_button.
std::vector<std::string> tags_of(unsigned flags) {
  std::vector<std::string> out;
  for (int i = 0; i < 7; ++i)
    if (flags & (1u << i)) out.push_back(kTags[i]);
  return out;
}

TEST(ResultsButtons, EachFlagShowsItsButtonIconsOnlyThroughTheGate) {
  // The mask of the four icons; clearing it from 0x7f leaves 0x70, the three text buttons.
  constexpr unsigned kIcons = 0x0f;
  // Seven flags make 128 combinations, each tried on a fresh Bar so that no state carries over
  // from the one before.
  for (unsigned flags = 0; flags < 128; ++flags) {
    SCOPED_TRACE(flags);
    Bar open_gate(flags, Value(true));
    EXPECT_EQ(open_gate.shown(), tags_of(flags));
    Bar closed_gate(flags, Value(false));
    EXPECT_EQ(closed_gate.shown(), tags_of(flags & ~kIcons));
    // Samples eight masks, 0 to 119. As 17 is 0x11, each multiple repeats its low hex digit in the
    // high one, so icons and text buttons are mixed: 0x33 has two of each. A missing funnel must
    // act like a closed gate.
    if (flags % 17 == 0) {
      Bar no_funnel(flags, Value());
      EXPECT_EQ(no_funnel.shown(), tags_of(flags & ~kIcons));
    }
  }
}

TEST(ResultsButtons, AnEmptyBarIsARow60High) {
  Bar bar(0, Value(true));
  // With no button shown the bar still takes the full screen width and keeps its height.
  EXPECT_EQ(bar.rect("battle_results_buttons"), (layout::Rect{0, 0, 1280, 60}));
}

TEST(ResultsButtons, IconsAtTheLeftTextButtonsAtTheRightEachAtMost310) {
  Bar bar(0x7f, Value(true));
  EXPECT_EQ(bar.rect("experience_button"), (layout::Rect{0, 0, 90, 60}));
  // Icons are 90 wide with gaps of 10, so they start at 0, 100, 200 and 300, and the fourth ends
  // at 390.
  EXPECT_EQ(bar.rect("quests_results_button").x, 100);
  EXPECT_EQ(bar.rect("team_stat_button").right(), 390);
  // The spring and the three text buttons share 1280 - 4 * 90 - 7 * 10 = 850 equally.
  EXPECT_EQ(bar.rect("subscribe_button"), (layout::Rect{390 + 10 + 212.5 + 10, 0, 212.5, 60}));
  EXPECT_EQ(bar.rect("battle_results_next_button"), (layout::Rect{1280 - 212.5, 0, 212.5, 60}));
  // Without the icons a share would be 312.5: the text buttons are held at 310 and the spring
  // takes the rest.
  Bar text_only(0x70, Value(true));
  // Hidden icons take neither width nor gaps: three buttons of 310 and the two gaps between them
  // leave the first at 330.
  EXPECT_EQ(text_only.rect("subscribe_button"), (layout::Rect{1280 - 3 * 310 - 20, 0, 310, 60}));
  EXPECT_EQ(text_only.rect("battle_results_next_button"), (layout::Rect{1280 - 310, 0, 310, 60}));
}

TEST(ResultsButtons, EachButtonSendsItsEventWithTheClickSound) {
  Bar bar(0x7f, Value(true));
  // Only the last event name comes from the view model, where Bar's constructor put it; Bar
  // supplies none of the others.
  const std::pair<const char*, const char*> rows[] = {
      {"experience_button", "battle.results.experience"},
      {"quests_results_button", "battle.results.quests"},
      {"primes_stat_button", "battle.results.my_statistic"},
      {"team_stat_button", "battle.results.team_statistic"},
      {"subscribe_button", "subscribe"},
      {"return_lobby_button", "back"},
      {"battle_results_next_button", "battle.results.next"},
  };
  for (const auto& [tag, event] : rows) {
    SCOPED_TRACE(tag);
    bar.s.click(tag);
    // Reading the output also empties it, so each row sees its own click alone, with the sound
    // ahead of the event.
    EXPECT_EQ(bar.sent(),
              (std::vector<std::string>{shared_test::sound_line("click"),
                                        shared_test::flow_line(event, "default", "Results")}));
  }
}

TEST(ResultsButtons, NextSendsTheEventNamedAtTheClick) {
  Bar bar(0x40, Value(true));
  bar.s.click("battle_results_next_button");
  bar.s.set("view_models.battle_results_basic_view.nextButtonEvent", Value("battle.results.lobby"));
  // The frame lets the bar take up the new name before the second click. Both clicks are read
  // together below, which shows that the first keeps the name it was sent with.
  bar.s.frame(0);
  bar.s.click("battle_results_next_button");
  EXPECT_EQ(bar.sent(), (std::vector<std::string>{
                            shared_test::sound_line("click"),
                            shared_test::flow_line("battle.results.next", "default", "Results"),
                            shared_test::sound_line("click"),
                            shared_test::flow_line("battle.results.lobby", "default", "Results"),
                        }));
  // An empty name sends no event.
  bar.s.set("view_models.battle_results_basic_view.nextButtonEvent", Value(""));
  bar.s.frame(0);
  bar.s.click("battle_results_next_button");
  // Looks only for flow events, so a click sound among the lines is accepted.
  for (const std::string& line : bar.sent())
    EXPECT_EQ(line.find("flow_event"), std::string::npos) << line;
}

TEST(ResultsButtons, InsideTheHolderTheGateIsTheFunnels) {
  Session s;
  s.set("view_models.funnel_view.canShowResultsStatsButtons", Value(true));
  s.set("view_models.battle_results_basic_view.showQuestsButton", Value(true));
  // The holder must be open first, because the bar is injected into its mountpoint. No scope is
  // passed here: the gate's value has to come through the holder from funnel_view.
  s.open(battle::results::HOLDER_KEY, "Results");
  s.inject(BUTTONS_KEY, battle::results::RESULTS_MOUNTPOINT);
  s.frame(0);
  EXPECT_TRUE(s.get("quests_results_button").visible());
  s.set("view_models.funnel_view.canShowResultsStatsButtons", Value(false));
  s.frame(0);
  EXPECT_FALSE(s.get("quests_results_button").visible());
}

}  // namespace
}  // namespace ui::results_test
