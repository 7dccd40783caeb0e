/*
 * Checks the download ring, both through its four wrappers and placed directly by a caller. Each
 * test writes the DlcGroupStatusModel fields, opens a screen and runs a frame, then reads
 * visibility, states, drawn items or sent events. The group's state together with the paused and
 * restricted flags decides whether the ring shows, how it is coloured and what stands in its
 * centre. The wrappers differ in which fraction they read and in whether a logo stands in for the
 * hidden ring.
 */
#include "client_ext/ui/dlc/progress.hpp"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "client_ext/ui/dlc/delta_progress.hpp"
#include "client_ext/ui/dlc/lobby_delta_progress.hpp"
#include "client_ext/ui/dlc/lobby_progress.hpp"
#include "client_ext/ui/dlc/total_progress.hpp"
#include "client_ext/ui/shared/styles.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/values/enums/bindings.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using shared_test::flow_line;
using shared_test::sent;
using shared_test::shown;
using shared_test::sound_line;
using shared_test::states;

// The group's model as a flow data model, field by field; an absent value leaves the field out.
struct Group {
  // Cases fill these by position, so {downloading, false, true} means not paused but restricted.
  // The two fractions have different defaults, and a case that wants no data at all must blank
  // them too.
  Value state = {}, paused = {}, restricted = {};
  Value progress = 0.25, progress_delta = 0.75;
};

// The fields are set before the key is opened, so the first frame already sees the whole model.
// Output from opening is dropped, which leaves only the effects of later clicks for sent().
void open_ring(Session& s, std::string_view key, const Group& g) {
  const auto put = [&](const char* field, const Value& v) {
    if (present(v)) s.set(std::string("flow_data.DlcGroupStatusModel.") + field, v);
  };
  put("state", g.state);
  put("paused", g.paused);
  put("restricted", g.restricted);
  put("progress", g.progress);
  put("progress_delta", g.progress_delta);
  s.client().flow().add_state("Lobby");
  s.open(key, "Lobby");
  s.frame(0);
  s.take_output();
}

// What stands in the middle of the ring; a visible ring is expected to show exactly one of the
// three marks.
enum class Centre { None, Percentage, ErrorMark, PauseMark };

TEST(DlcProgress, TheRingFollowsTheGroupsStateTable) {
  const Value downloading(DlcGroupLogicalState.DOWNLOADING);
  const Value error(DlcGroupLogicalState.ERROR);
  const Value complete(DlcGroupLogicalState.COMPLETE);
  const Value pending(DlcGroupLogicalState.PENDING);
  struct Case {
    const char* label;
    Group group;
    bool visible;
    const char* ring_state;  // when visible
    Centre centre;
  };
  // COMPLETE hides the ring whatever the flags say. Otherwise it shows for DOWNLOADING, for ERROR,
  // or when either flag is true. Its state is "downloading" only while the group downloads with
  // neither flag raised, and "error" in the other visible cases. In the centre the error mark
  // beats the pause mark, which beats the percentage: {error, true} gives the error mark and
  // {pending, true} the pause mark. A plain number works as a state as well: 2 behaves as
  // DOWNLOADING, while 17 matches nothing and leaves the decision to the flags.
  const Case cases[] = {
      {"downloading", {downloading}, true, "downloading", Centre::Percentage},
      {"downloading, paused", {downloading, true}, true, "error", Centre::PauseMark},
      {"downloading, held back", {downloading, false, true}, true, "error", Centre::Percentage},
      {"error", {error}, true, "error", Centre::ErrorMark},
      {"error, paused", {error, true}, true, "error", Centre::ErrorMark},
      {"error, paused and held back", {error, true, true}, true, "error", Centre::ErrorMark},
      {"complete, still paused and held back", {complete, true, true}, false, "", Centre::None},
      {"complete", {complete}, false, "", Centre::None},
      {"another state", {pending, false, false}, false, "", Centre::None},
      {"another state, paused", {pending, true}, true, "error", Centre::PauseMark},
      {"no state, held back", {Value(), Value(), true}, true, "error", Centre::Percentage},
      {"no state, paused", {Value(), true}, true, "error", Centre::PauseMark},
      {"no data at all", {Value(), Value(), Value(), Value(), Value()}, false, "", Centre::None},
      {"the state as its number", {Value(2)}, true, "downloading", Centre::Percentage},
      {"a number naming no state, held back",
       {Value(17), Value(), true},
       true,
       "error",
       Centre::Percentage},
  };
  for (const Case& c : cases) {
    Session s;
    open_ring(s, dlc::TOTAL_PROGRESS_KEY, c.group);
    SCOPED_TRACE(c.label);
    // A mismatch here ends the whole test, so the cases after it do not run.
    ASSERT_EQ(shown(s, "dlc_progress"), c.visible);
    // A hidden ring has no expected state or centre; its table entries are only fillers.
    if (!c.visible) continue;
    EXPECT_EQ(states(s, "dlc_progress"), std::string("[\"") + c.ring_state + "\"]");
    EXPECT_EQ(shown(s, "percentage"), c.centre == Centre::Percentage);
    EXPECT_EQ(shown(s, "error_mark"), c.centre == Centre::ErrorMark);
    EXPECT_EQ(shown(s, "pause_mark"), c.centre == Centre::PauseMark);
  }
}

TEST(DlcProgress, TheRingIsYellowWhileItRunsAndRedOtherwiseOverAFullTurn) {
  for (bool paused : {false, true}) {
    Session s;
    open_ring(s, dlc::TOTAL_PROGRESS_KEY,
              {Value(DlcGroupLogicalState.DOWNLOADING), paused, Value(), 0.5});
    const draw::DrawList list = shared_test::drawn(s);
    const std::vector<draw::DrawItem> ring = shared_test::items_of(list, s.get("progress_ring"));
    // The size is asserted before the first item is indexed, since an empty list would make
    // ring[0] undefined behaviour.
    ASSERT_EQ(ring.size(), 1u);
    EXPECT_EQ(ring[0].color, paused ? shared::S.DLC_ERROR_PROGRESS_COLOR
                                    : shared::S.DLC_DOWNLOADING_PROGRESS_COLOR);
    // The arc starts a quarter turn before angle zero. With progress 0.5 it sweeps half of 2 pi,
    // which is pi, whether or not the group is paused.
    EXPECT_DOUBLE_EQ(ring[0].radial.start, -std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(ring[0].radial.sweep, std::numbers::pi) << "half of one full turn";
    const std::vector<draw::DrawItem> bg = shared_test::items_of(list, s.get("dlc_progress"));
    ASSERT_EQ(bg.size(), 1u);
    EXPECT_EQ(bg[0].color, shared::S.DLC_BG_COLOR);
  }
}

TEST(DlcProgress, EachWrapperShowsTheFloorOfItsOwnFraction) {
  struct Wrapper {
    std::string_view key, name;
    bool delta;
  };
  const Wrapper wrappers[] = {
      {dlc::TOTAL_PROGRESS_KEY, "dlc_total_progress", false},
      {dlc::DELTA_PROGRESS_KEY, "dlc_delta_progress", true},
      {dlc::LOBBY_PROGRESS_KEY, "dlc_lobby_progress", false},
      {dlc::LOBBY_DELTA_PROGRESS_KEY, "dlc_lobby_delta_progress", true},
  };
  struct Fraction {
    double value;
    const char* text;
  };
  // The percentage is rounded down, so 0.999 reads 99% and only a full 1 reads 100%. The value
  // 0.57 guards the arithmetic: in doubles 0.57 * 100 falls just below 57, and a bare floor would
  // print 56%.
  const Fraction fractions[] = {{0, "0%"}, {0.999, "99%"}, {1, "100%"}, {0.57, "57%"}};
  for (const Wrapper& w : wrappers) {
    for (const Fraction& f : fractions) {
      Session s;
      // The other field holds 0.5, so that reading the wrong one shows.
      Group g{Value(DlcGroupLogicalState.DOWNLOADING)};
      g.progress = w.delta ? 0.5 : f.value;
      g.progress_delta = w.delta ? f.value : 0.5;
      open_ring(s, w.key, g);
      SCOPED_TRACE(std::string(w.name) + " at " + std::to_string(f.value));
      EXPECT_TRUE(s.get(w.name).visible());
      EXPECT_EQ(shared_test::shown_text(s, "percentage"), Value(std::string_view(f.text)));
    }
  }
}

TEST(DlcProgress, ATapSendsTheActionToTheOwnerWithTheClick) {
  for (std::string_view key : {dlc::TOTAL_PROGRESS_KEY, dlc::LOBBY_DELTA_PROGRESS_KEY}) {
    Session s;
    open_ring(s, key, {Value(DlcGroupLogicalState.ERROR)});
    s.click("dlc_progress");
    // The action event comes before the click sound here, and it is addressed to "owner".
    EXPECT_EQ(sent(s), (std::vector<std::string>{flow_line("dlc.progress.action", "owner"),
                                                 sound_line("click")}))
        << key;
  }
}

TEST(DlcProgress, WhileHiddenTheLobbyVariantsShowTheLogoAndTakeNoTap) {
  struct Case {
    std::string_view key;
    bool logo;
  };
  for (const Case& c :
       {Case{dlc::LOBBY_PROGRESS_KEY, true}, Case{dlc::LOBBY_DELTA_PROGRESS_KEY, true},
        Case{dlc::TOTAL_PROGRESS_KEY, false}, Case{dlc::DELTA_PROGRESS_KEY, false}}) {
    Session s;
    // COMPLETE with both flags raised keeps the ring hidden, so the flags cannot bring it back in
    // any wrapper.
    open_ring(s, c.key, {Value(DlcGroupLogicalState.COMPLETE), true, true});
    SCOPED_TRACE(c.key);
    EXPECT_FALSE(shown(s, "dlc_progress"));
    const Control* logo = s.find("dlc_state/inactive");
    // A null result counts as not shown, so a wrapper without a logo passes whether the control is
    // absent or merely hidden.
    EXPECT_EQ(logo != nullptr && logo->visible(), c.logo);
    if (c.logo) {
      s.click("dlc_state/inactive");
      EXPECT_EQ(sent(s), std::vector<std::string>{}) << "the logo is no button";
      // The ring takes the logo's place as soon as the group downloads again.
      s.set("flow_data.DlcGroupStatusModel.state", Value(DlcGroupLogicalState.DOWNLOADING));
      s.frame(0);
      EXPECT_TRUE(shown(s, "dlc_progress"));
      EXPECT_FALSE(shown(s, "dlc_state/inactive"));
    }
  }
}

// The ring is built directly here with its own "visible" binding. Both halves ask for the opposite
// of what the state table would give, so a rule still at work beneath the binding would fail one
// of them.
TEST(DlcProgress, ACallersVisibilityReplacesTheRule) {
  Session s;
  s.set("view_models.ring_view.show", Value(false));
  s.set("flow_data.DlcGroupStatusModel.state", Value(DlcGroupLogicalState.DOWNLOADING));
  s.client().flow().add_state("Lobby");
  s.client().open(
      control()({
          {"name", "host"},
          Size({{"fill", 1}}),
          DBJavaScriptContext({{"name", "ring_view"}, {"model_name", "ring_view"}}),
          dlc_progress({{"progress", bind("dlc.progress")}, {"visible", bind("ring_view.show")}}),
      }),
      "tests.dlc_progress", "Lobby");
  s.frame(0);
  EXPECT_FALSE(shown(s, "dlc_progress")) << "hidden while downloading";
  // The flag and the state change together before a single frame. By the state table COMPLETE
  // would hide the ring, so its showing can come only from the caller's binding.
  s.set("view_models.ring_view.show", Value(true));
  s.set("flow_data.DlcGroupStatusModel.state", Value(DlcGroupLogicalState.COMPLETE));
  s.frame(0);
  EXPECT_TRUE(shown(s, "dlc_progress")) << "shown once complete";
}

}  // namespace
}  // namespace ui
