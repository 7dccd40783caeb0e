// The results holder: it keeps every tap from what lies beneath, hands its pages the tutorial
// model and the funnel, stacks them, and carries the lesson layer above them.
#include "client_ext/ui/battle/results/holder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/stdlib.hpp"
#include "runtime/driver/session.hpp"
#include "runtime/json/json.hpp"
#include "runtime/registry/registry.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui::results_test {
namespace {

using battle::results::HOLDER_KEY;
using battle::results::RESULTS_MOUNTPOINT;

constexpr std::string_view kPage = "tests.results.page";

// A result page reading what the holder hands it, on a quarter of the screen at the top left.
Node page() {
  return text({{"text", bind(R"(format("{}|{}", [tutorial.top_lesson, )"
                             R"(funnel.canShowResultsStatsButtons]))")}})({
      {"name", "page"},
      Size({{"hfill", 0.5}, {"vfill", 0.5}}),
      kind_root("PointerInput")(),
  });
}
const PrototypeRegistration page_registration{kPage, &page};

struct Holder {
  Holder() {
    s.set("view_models.funnel_view.canShowResultsStatsButtons", Value(true));
    s.set("worlds.Flow.TutorialModelSingleComponent.top_lesson", Value(""));
    s.client().open(button({})({
                        {"name", "beneath"},
                        Anchor({{"fill", 0}}),
                        EmitFlowEvent({{"name", "beneath.tapped"}}),
                    }),
                    "tests.beneath", "Battle");
    s.open(HOLDER_KEY, "Results");
    s.frame(1);
    s.take_output();
  }
  std::vector<std::string> sent() { return shared_test::sent(s); }
  Session s;
};

TEST(ResultsHolder, NothingBeneathTakesATap) {
  Holder h;
  for (const Vec2 at : {Vec2{10, 10}, Vec2{640, 360}, Vec2{1270, 710}}) {
    h.s.click(at);
    EXPECT_TRUE(h.sent().empty()) << at.x << "," << at.y;
  }
  // A page does not open a way through either.
  h.s.inject(kPage, RESULTS_MOUNTPOINT);
  h.s.frame(0);
  h.s.click(Vec2{1000, 600});
  EXPECT_TRUE(h.sent().empty());
}

TEST(ResultsHolder, PagesSeeTheTutorialAndTheFunnelAndStack) {
  Holder h;
  h.s.set("worlds.Flow.TutorialModelSingleComponent.top_lesson", Value("battle_pass_progress"));
  Control& first = h.s.inject(kPage, RESULTS_MOUNTPOINT);
  h.s.frame(0);
  EXPECT_EQ(h.s.describe(first).get("text"), Value("battle_pass_progress|true"));
  h.s.set("view_models.funnel_view.canShowResultsStatsButtons", Value(false));
  h.s.frame(0);
  EXPECT_EQ(h.s.describe(first).get("text"), Value("battle_pass_progress|false"));
  // Stacked: a second page goes over the first, both kept.
  Control& second = h.s.inject(kPage, RESULTS_MOUNTPOINT);
  h.s.frame(0);
  const auto& pages = h.s.get("battle_results").children();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].get(), &first);
  EXPECT_EQ(pages[1].get(), &second);
}

TEST(ResultsHolder, TheLessonLayerLiesOverThePages) {
  Holder h;
  h.s.inject(kPage, RESULTS_MOUNTPOINT);
  h.s.frame(0);
  EXPECT_FALSE(h.s.get("tutorial_layer").visible());
  h.s.set("worlds.Flow.TutorialModelSingleComponent.top_lesson", Value("battle_pass_progress"));
  h.s.frame(1);
  EXPECT_TRUE(h.s.get("tutorial_layer").visible());
  h.s.click("page");
  const std::vector<std::string> lines = h.sent();
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.front().find("tutorial.popup_canceled"), std::string::npos) << lines.front();
}

}  // namespace
}  // namespace ui::results_test
