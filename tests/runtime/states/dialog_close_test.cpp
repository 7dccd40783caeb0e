// The dialog frames' opening and closing follow the client's "dialog_close_view" state.
#include <gtest/gtest.h>

#include "tests/runtime/states/fixture.hpp"

namespace ui {
namespace {

using states_test::near;
using states_test::view_model;

// These are lookup paths. The fixture adds short manifests under them, so the tests' timings
// depend on those and not on files on disk.
const std::string kExpand = "/client_ext/ui/shared/dialog_expand.act";
const std::string kCollapse = "/client_ext/ui/shared/dialog_collapse.act";
const std::string kFadeIn = "/client_ext/ui/shared/dialog_fade_in.act";
const std::string kFadeOut = "/client_ext/ui/shared/dialog_fade_out.act";

// A frame's state holder as both frames declare it: bound to `closeView.state`, assuming
// "initial", with the close protocol's four transitions.
Node frame(const std::string& variable, Value closed, Value open, const std::string& opening,
           const std::string& closing) {
  // "initial" and "collapsed" share the closed value. No transition leads into "initial", so going
  // there changes the value at once. The content control has no holder and sees the variable
  // through the body above it.
  return control()({
      {"name", "dialog"},
      view_model("dialog_close_view", "closeView"),
      control()({
          {"name", "body"},
          StateHolder(
              {{"state", bind("closeView.state")},
               {"previous_state", "initial"},
               StateList({
                   {"initial", StateEntry({{variable, closed}})},
                   {"normal", StateEntry({{variable, open}})},
                   {"collapsed", StateEntry({{variable, closed}})},
                   StateTransition({{"from", "initial"}, {"to", "normal"}, {"animation", opening}}),
                   StateTransition(
                       {{"from", "collapsed"}, {"to", "normal"}, {"animation", opening}}),
                   StateTransition(
                       {{"from", "normal"}, {"to", "collapsed"}, {"animation", closing}}),
                   StateTransition(
                       {{"from", "initial"}, {"to", "collapsed"}, {"animation", closing}}),
               })}),
          control()({{"name", "content"}}),
      }),
  });
}

class DialogCloseProtocol : public states_test::StatesRuntime {
 protected:
  // The manifests hold a duration and no keys, so each variable moves in a straight line from its
  // old value to its new one: 0.2 s for the size files, 0.4 s for the fades.
  DialogCloseProtocol() {
    add_animation(kExpand, "duration 0.2");
    add_animation(kCollapse, "duration 0.2");
    add_animation(kFadeIn, "duration 0.4");
    add_animation(kFadeOut, "duration 0.4");
  }
  // The zero-length step lets the binding read the new state and start its transition, so a test's
  // next step counts from the transition's beginning.
  void client_sets(const std::string& state) {
    data.view_model("dialog_close_view").set("state", state);
    rt.step(0);
  }
};

TEST_F(DialogCloseProtocol, EachChangePlaysItsFile) {
  struct Case {
    const char* what;
    std::vector<std::string> states;
    std::vector<std::string> files;
    double size_at_end;
  };
  // The states are set in turn, and files lists what must have played by the end. In the last row
  // only the opening plays, yet the size still ends at 0.
  const Case cases[] = {
      {"opening", {"normal"}, {kExpand}, 1},
      {"opening and closing", {"normal", "collapsed"}, {kExpand, kCollapse}, 0},
      {"closing before it opened", {"collapsed"}, {kCollapse}, 0},
      {"opening again after closing",
       {"normal", "collapsed", "normal"},
       {kExpand, kCollapse, kExpand},
       1},
      {"no transition into initial", {"normal", "initial"}, {kExpand}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The log and the view model outlive a dialog. Without clearing both, a case would count the
    // files of the one before and open in its last state instead of "initial".
    clear_transition_log(rt);
    data.view_model("dialog_close_view").erase("state");
    Control& dialog = open(frame("size_factor", 0.0, 1.0, kExpand, kCollapse));
    const Control& content = *dialog.children()[0]->children()[0];
    for (const std::string& s : c.states) {
      client_sets(s);
      // Longer than either 0.2 s file, so each transition has ended before the next state is set.
      rt.step(0.5);
    }
    EXPECT_EQ(files_played(), c.files);
    // Read from the content and not the body, which also checks that the variable reaches controls
    // below its holder.
    EXPECT_EQ(var(content, "size_factor"), Value(c.size_at_end));
    close(dialog);
  }
}

TEST_F(DialogCloseProtocol, UntilTheClientPublishesAStateTheFrameStaysInitial) {
  data.view_model("dialog_close_view").erase("state");
  Control& dialog = open(frame("size_factor", 0.0, 1.0, kExpand, kCollapse));
  const Control& body = *dialog.children()[0];
  // A full second is enough for any of the added files to play, so an empty log means that none
  // was started.
  rt.step(1);
  EXPECT_EQ(current_state(body), "initial");
  EXPECT_EQ(var(body, "size_factor"), Value(0.0));
  EXPECT_TRUE(transition_log(rt).empty());
}

TEST_F(DialogCloseProtocol, TheFadedFrameFadesItsColourOverTheFadeFiles) {
  data.view_model("dialog_close_view").erase("state");
  Control& dialog =
      open(frame("color_factor", Color(0, 0, 0, 0), Color(0, 0, 0, 1), kFadeIn, kFadeOut));
  const Control& body = *dialog.children()[0];
  client_sets("normal");
  // Half of the 0.4 s fade, so the alpha is 0.5. The next 0.2 s reaches the end, where the value
  // must be exact.
  rt.step(0.2);
  EXPECT_TRUE(near(var(body, "color_factor"), Color(0, 0, 0, 0.5)));
  rt.step(0.2);
  EXPECT_EQ(var(body, "color_factor"), Value(Color(0, 0, 0, 1)));
  client_sets("collapsed");
  // A quarter of the fade out: the alpha has gone from 1 to 0.75.
  rt.step(0.1);
  EXPECT_TRUE(near(var(body, "color_factor"), Color(0, 0, 0, 0.75)));
  EXPECT_EQ(files_played(), (std::vector<std::string>{kFadeIn, kFadeOut}));
}

}  // namespace
}  // namespace ui
