// The skip-timer dialog over its view model: what it shows and every way out.
#include "client_ext/ui/lobby/craft/skip_timer_dlg.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/json/json.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using shared_test::flow_line;
using shared_test::open_dialog;
using shared_test::sent;
using shared_test::shown;
using shared_test::shown_text;
using shared_test::sound_line;

void open_skip(Session& s, std::string_view message = "Skip the rest of the upgrade?") {
  s.set("translations.dialogs_upgrade_timer_skip_question_cancel", Value("Cancel"));
  s.set("view_models.skip_timer_dlg_view",
        parse_json(R"({"title": "Speed up", "timeLeftStr": "1h 05m",
                       "price": {"currency": "gold", "amount": 12500},
                       "confirmEvent": "craft.speedup", "confirmEventData": {"uid": "w7"}})",
                   "view"));
  // The message has to be set after the model above, which replaces the whole view and would wipe
  // it out. Passing it as a Value also means its text needs no JSON escaping.
  s.set("view_models.skip_timer_dlg_view.message", Value(std::string(message)));
  open_dialog(s, lobby::craft_kit::SKIP_TIMER_DLG_KEY, "Warehouse");
}

TEST(SkipTimerDialog, ShowsTheModel) {
  Session s;
  open_skip(s);
  EXPECT_EQ(shown_text(s, "message"), Value("Skip the rest of the upgrade?"));
  EXPECT_EQ(shown_text(s, "craft_timer"), Value("1h 05m"));
  // The model holds the plain number 12500, so the dialog itself adds the thousands separator.
  EXPECT_EQ(shown_text(s, "speedup/price/text"), Value("12,500"));
  EXPECT_EQ(to_json(s.describe(s.get("speedup_upgrade_button")).get("states")), R"(["normal"])");
  // The row carries the cancel tag; the cancel button has none of its own.
  EXPECT_EQ(s.get("cancel_button").name(), "answers");
  // The time left is ready-made text from the model. The dialog shows the new text after a frame,
  // without being opened again.
  s.set("view_models.skip_timer_dlg_view.timeLeftStr", Value("1h 04m"));
  s.frame(0);
  EXPECT_EQ(shown_text(s, "craft_timer"), Value("1h 04m"));
}

TEST(SkipTimerDialog, AnEmptyMessageHides) {
  Session s;
  open_skip(s, "");
  EXPECT_FALSE(shown(s, "message"));
}

TEST(SkipTimerDialog, EveryWayOutButSpeedUpOnlyCloses) {
  // The close request goes to the owner, while the confirm event of the speed-up goes to the
  // default target.
  const std::string close = flow_line("close_dialog", "owner", "Warehouse");
  struct Case {
    const char* what;
    // The ways out are functions because they differ in kind: a click on a named control, a tap at
    // a screen point or a key press.
    std::function<void(Session&)> act;
    std::vector<std::string> want;
  };
  // The order inside each list matters. Speed-up and cancel play their sound before closing, the
  // close button and the outside tap after it, and the keys close without a sound.
  const Case cases[] = {
      {"speed-up: close first, then the confirm event",
       [](Session& s) { s.click("speedup_upgrade_button"); },
       {sound_line("click"), close,
        R"({"flow_event":{"name":"craft.speedup","data":{"uid":"w7"},"target":"default","state":"Warehouse"}})"}},
      {"cancel", [](Session& s) { s.click("answers/cancel"); }, {sound_line("click"), close}},
      {"close button", [](Session& s) { s.click("close_btn"); }, {close, sound_line("close")}},
      {"a tap beside the dialog",
       [](Session& s) {
         // The point lies near the screen's corner, outside the dialog, and gives the same result
         // as the close button.
         s.click(Vec2{5, 5});
       },
       {close, sound_line("close")}},
      {"Esc", [](Session& s) { s.key("Esc"); }, {close}},
      {"Back", [](Session& s) { s.key("Back"); }, {close}},
  };
  for (const Case& c : cases) {
    Session s;
    open_skip(s);
    c.act(s);
    EXPECT_EQ(sent(s), c.want) << c.what;
  }
}

TEST(SkipTimerDialog, AnEmptyConfirmEventSendsOnlyTheClose) {
  Session s;
  open_skip(s);
  // The sound and the close do not depend on the confirm event, so they still go out when its name
  // is empty.
  s.set("view_models.skip_timer_dlg_view.confirmEvent", Value(""));
  s.frame(0);
  s.click("speedup_upgrade_button");
  EXPECT_EQ(sent(s), (std::vector<std::string>{sound_line("click"),
                                               flow_line("close_dialog", "owner", "Warehouse")}));
}

}  // namespace
}  // namespace ui
