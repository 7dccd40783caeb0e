// The skip-tutorial confirmation: its fixed texts, byte for byte, and what each way out answers.
#include "client_ext/ui/battle/tutorial/skip_confirm.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using shared_test::flow_line;
using shared_test::sent;
using shared_test::shown_text;
using shared_test::sound_line;

TEST(SkipTutorialConfirm, ShowsItsFixedTextsWhateverTheLanguage) {
  Session s;
  // Uses the button's own text as a translation key, set before the dialog opens. If the label
  // went through the translations, it would read "skip" and the check on yes/label would fail.
  s.set("translations.ПРОПУСТИТЬ", Value("skip"));
  shared_test::open_dialog(s, battle::tutorial::SKIP_CONFIRM_KEY, "Tutorial");
  EXPECT_EQ(
      shown_text(s, "upperbar/title"),
      Value("\xD0\x9F\xD0\x9E\xD0\x94\xD0\xA2\xD0\x92\xD0\x95\xD0\xA0\xD0\x96\xD0\x94\xD0\x95"
            "\xD0\x9D\xD0\x98\xD0\x95 \xD0\x9F\xD0\xA0\xD0\x9E\xD0\x9F\xD0\xA3\xD0\xA1\xD0\x9A"
            "\xD0\x90 \xD0\xA2\xD0\xA3\xD0\xA2\xD0\x9E\xD0\xA0\xD0\x90"));
  EXPECT_EQ(shown_text(s, "message"),
            Value("Пропустив туториал, вы не обучитесь основам боя и тем самым будете слабее "
                  "других игроков!"));
  EXPECT_EQ(shown_text(s, "yes/label"), Value("ПРОПУСТИТЬ")) << "never translated";
  EXPECT_EQ(shown_text(s, "no/label"), Value("ЗАКРЫТЬ"));
}

// Each way out is compared as a full ordered list, so a missing, extra or swapped line fails. The
// two buttons send their answer before close_dialog; the other ways close first and then answer
// no.
TEST(SkipTutorialConfirm, OnlyTheSkipButtonAnswersYes) {
  // The close request goes to "owner", while the yes and no answers go to "default".
  const std::string close = flow_line("close_dialog", "owner", "Tutorial");
  const std::string no = flow_line("dialog.no", "default", "Tutorial");
  struct Case {
    const char* way;
    // A plain function pointer is enough because the lambdas capture nothing; each gets the
    // session of its own case.
    void (*act)(Session&);
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"skip",
       [](Session& s) { s.click("yes"); },
       {flow_line("dialog.yes", "default", "Tutorial"), close, sound_line("click")}},
      {"close", [](Session& s) { s.click("no"); }, {no, close, sound_line("click")}},
      {"a tap beside the dialog",
       [](Session& s) {
         // Near the top edge at mid-width, outside the dialog, so it counts as a dismissal and
         // plays "close" rather than "click". The keys dismiss without a sound, and a tap on the
         // message sends nothing.
         s.click(Vec2{640, 10});
       },
       {close, no, sound_line("close")}},
      {"the close button",
       [](Session& s) { s.click("close_btn"); },
       {close, no, sound_line("close")}},
      {"Esc", [](Session& s) { s.key("Esc"); }, {close, no}},
      {"Back", [](Session& s) { s.key("Back"); }, {close, no}},
      {"a tap on the message", [](Session& s) { s.click("message"); }, {}},
  };
  for (const Case& c : cases) {
    // A new session per case, so a dialog closed by one way out or output left unread cannot
    // affect the next.
    Session s;
    shared_test::open_dialog(s, battle::tutorial::SKIP_CONFIRM_KEY, "Tutorial");
    c.act(s);
    EXPECT_EQ(sent(s), c.lines) << c.way;
  }
}

}  // namespace
}  // namespace ui
