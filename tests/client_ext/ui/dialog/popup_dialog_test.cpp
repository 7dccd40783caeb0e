/*
 * Opens the popup dialog over a full-size button and checks what taps send: its close button sends
 * the caller's event, or `back` if none is given, and other taps send nothing. The tests share one
 * opening helper and then compare the session's output.
 */
#include "client_ext/ui/dialog/popup_dialog.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/stdlib.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using shared_test::flow_line;
using shared_test::sent;
using shared_test::sound_line;

// The order matters: the button is opened first so that the dialog lies over it. Output from
// opening is dropped, leaving only what the taps send.
void open(Session& s, const Record& props) {
  s.client().flow().add_state("Lobby");
  s.client().open(button()({
                      {"name", "below"},
                      Size({{"fill", 1}}),
                      EmitFlowEvent({{"name", "below.pressed"}}),
                  }),
                  "tests.below", "Lobby");
  s.client().open(dialog::popup_dialog(props), "tests.old_dialog", "Lobby");
  s.frame(0);
  s.take_output();
}

TEST(OlderPopupDialog, ItsCloseButtonSendsTheGivenEvent) {
  const struct {
    Record props;
    const char* event;
  } cases[] = {{{{"title", "Old"}}, "back"}, {{{"close_event", "menu.close"}}, "menu.close"}};
  for (const auto& c : cases) {
    Session s;
    open(s, c.props);
    s.click("close_btn");
    EXPECT_EQ(sent(s),
              (std::vector<std::string>{flow_line(c.event, "default"), sound_line("close")}));
  }
}

TEST(OlderPopupDialog, ShowsItsTitleAndRowsAndKeepsTapsFromBelow) {
  Session s;
  open(s,
       {{"title", "Old"},
        {"body",
         list(text({{"text", "Row"}})({{"name", "row"}, Size({{"hfill", 1}, {"vfixed", 40}})}))}});
  EXPECT_EQ(shared_test::shown_text(s, "upperbar/title"), Value("Old"));
  EXPECT_EQ(shared_test::shown_text(s, "row"), Value("Row"));
  // Were these taps let through, the button would send `below.pressed`.
  s.click(Vec2{10, 10});
  s.click("row");
  EXPECT_EQ(sent(s), std::vector<std::string>{});
}

}  // namespace
}  // namespace ui
