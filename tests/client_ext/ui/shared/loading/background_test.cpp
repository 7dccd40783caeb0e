/*
 * Checks the loading screen against the background it builds on, then the background's own
 * animation and logo. The first test compares the two prototypes as trees before opening the
 * loading screen in a session; the others open the background alone and read rectangles after
 * layout. Positions are measured from the screen's centre at (640, 360).
 */
#include "client_ext/ui/shared/loading/background.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/shared/loading/loading.hpp"
#include "runtime/registry/registry.hpp"
#include "runtime/states/states.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"
#include "tests/client_ext/ui/stdlib/tree_query.hpp"

namespace ui {
namespace {

using shared::loading::BACKGROUND_KEY;
using shared::loading::LOADING_KEY;
using shared_test::Laid;
using shared_test::shown_text;

TEST(LoadingScreen, IsTheBackgroundWithTheMessage) {
  const Node& background = load_prototype(BACKGROUND_KEY);
  const Node& screen = load_prototype(LOADING_KEY);
  // The expected list is the background's own children plus `message` at the end, so adding a
  // child to the background needs no change here, while putting one after the message does.
  std::vector<std::string> names = test::names(test::children(background));
  names.push_back("message");
  EXPECT_EQ(test::names(test::children(screen)), names);
  for (const Node* n : {&background, &screen}) {
    EXPECT_EQ(test::component(*n, "AutotestTag").get("key"), Value("loading_screen"));
    EXPECT_TRUE(test::find_component(*n, "ModalInputBlocker").has_value()) << dump(*n);
  }

  Session s;
  s.set("translations.loading_dialog_message", Value("Loading..."));
  s.open(LOADING_KEY);
  EXPECT_EQ(shown_text(s, "message"), Value("Loading..."));
  Laid laid(s);
  const layout::Rect message = laid.must("message");
  // The message is centred 200 points below the middle of the screen, at y = 560.
  EXPECT_DOUBLE_EQ(message.y + message.h / 2, 360 + 200);
}

TEST(LoadingBackground, TracksPlayFromStartWhenCreated) {
  Session s;
  s.open(BACKGROUND_KEY);
  // The transition is expected in the log straight after opening, before the test runs a frame of
  // its own.
  const std::vector<TransitionRecord>& log = transition_log(s.runtime());
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].from + ">" + log[0].to, "start>_end");
  EXPECT_EQ(log[0].file, "/client_ext/ui/shared/loading/animation.act");

  struct Moment {
    double after;         // seconds since the last moment
    double long_marker;   // leading edge of the 40-point marker, as a share of the track
    double short_marker;  // the same of the 10-point marker
  };
  // The markers swap ends every 1.2 seconds and are back after 2.4. On the 300-point track a share
  // of 0.05 is 15 points from the left edge and 0.8 is 240.
  const Moment moments[] = {{0, 0.05, 0.8}, {1.2, 0.8, 0.05}, {1.2, 0.05, 0.8}};
  for (const Moment& m : moments) {
    s.frame(m.after);
    // The layout is taken anew after each frame, because the markers have moved since the last
    // one.
    Laid laid(s);
    const layout::Rect track = laid.must("left_track");
    EXPECT_EQ(track.w, 300);
    EXPECT_DOUBLE_EQ(track.x + track.w / 2, 640 - 300);
    EXPECT_NEAR(laid.must("left_marker_1").x - track.x, m.long_marker * 300, 1e-6) << m.after;
    EXPECT_NEAR(laid.must("left_marker_2").x - track.x, m.short_marker * 300, 1e-6) << m.after;
    EXPECT_EQ(laid.must("left_marker_1").w, 40);
    EXPECT_EQ(laid.must("right_marker_2").w, 10);
  }
}

TEST(LoadingBackground, LogoPiecesStandAroundTheCentre) {
  Session s;
  s.open(BACKGROUND_KEY);
  Laid laid(s);
  struct Piece {
    std::string name;
    double dx, dy;
  };
  // Offsets run from the screen's centre to each piece's centre, with y growing downwards: `logo`
  // is centred at (640, 210) and `logo_bl` at (605, 410). The left and right pieces mirror each
  // other.
  const Piece pieces[] = {{"logo", 0, -150},
                          {"logo_l", -60, 0},
                          {"logo_r", 60, 0},
                          {"logo_bl", -35, 50},
                          {"logo_br", 35, 50}};
  for (const Piece& p : pieces) {
    const layout::Rect r = laid.must(p.name);
    EXPECT_DOUBLE_EQ(r.x + r.w / 2, 640 + p.dx) << p.name;
    EXPECT_DOUBLE_EQ(r.y + r.h / 2, 360 + p.dy) << p.name;
  }
}

}  // namespace
}  // namespace ui
