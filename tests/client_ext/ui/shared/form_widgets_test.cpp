/*
 * Drives check boxes, line edits and text edits on a fixture screen with simulated clicks and
 * typing. Form fills the `form_view` model and opens the screen; the tests then read back the
 * model, the nodes' visibility and rectangles, or the lines sent. The widgets differ in who writes
 * the model: a check box only asks for a new value through an event, while an edit writes what is
 * typed.
 */
#include "tests/fixtures/form_widgets.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/shared/check_box.hpp"
#include "client_ext/ui/shared/check_mark.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using shared_test::sent;
using shared_test::sound_line;

// Sets the model's fields before the screen opens, so the first layout already sees them, and
// drops the output of opening. Fields left out of `view` are not set here.
class Form {
 public:
  explicit Form(const Record& view = {}) {
    for (const auto& [k, v] : view.named()) s.set("view_models.form_view." + k, v);
    s.client().flow().add_state("Clans");
    s.open(fixtures::kFormWidgets, "Clans");
    s.frame(0.1);
    s.take_output();
  }
  Value model(std::string_view field) { return s.data().view_model("form_view").get(field); }
  // A node without a rectangle fails the test but lets it run on with an empty one.
  layout::Rect rect(std::string_view query) {
    const auto r = input::input(s.runtime()).screen_rect(s.get(query));
    if (!r) ADD_FAILURE() << "no rectangle for " << query;
    return r.value_or(layout::Rect{});
  }
  Session s;
};

// `data_json` goes in raw, so text must bring its own quotes, as `"all"` does, and an empty view
// leaves the field out. `clans.only_open` with `true` gives
// {"flow_event":{"name":"clans.only_open","data":true,"target":"default","state":"Clans"}}. The
// state has to match the one that Form opens the screen in.
std::string event_line(std::string_view name, std::string_view data_json) {
  std::string line = R"({"flow_event":{"name":")" + std::string(name) + '"';
  if (!data_json.empty()) line += R"(,"data":)" + std::string(data_json);
  return line + R"(,"target":"default","state":"Clans"}})";
}

TEST(CheckBox, ATapAsksForTheOtherValueAndLeavesItAlone) {
  struct Case {
    Value value;
    std::string data;
  };
  // An empty value counts as off, so the tap asks for true, just as it does from false.
  for (const Case& c : {Case{false, "true"}, Case{true, "false"}, Case{Value(), "true"}}) {
    Form f(Record{{"only_open", c.value}});
    f.s.click("open_box");
    EXPECT_EQ(sent(f.s), (std::vector<std::string>{event_line("clans.only_open", c.data),
                                                   sound_line("click")}))
        << c.data;
    // The mark follows the model, which the tap did not change.
    EXPECT_EQ(f.s.get("open_box/check_mark/tick").visible(), c.value.is_flag() && c.value.flag());
  }
}

TEST(CheckBox, GivenDataIsSentWhateverTheValue) {
  for (const bool value : {false, true}) {
    Form f(Record{{"only_open", value}});
    f.s.click("fixed_box");
    EXPECT_EQ(sent(f.s), (std::vector<std::string>{event_line("clans.refresh", R"("all")"),
                                                   sound_line("click")}));
  }
}

TEST(CheckBox, TheMarkTicksWhenTheModelFlips) {
  Form f(Record{{"only_open", false}});
  EXPECT_FALSE(f.s.get("open_box/check_mark/tick").visible());
  f.s.set("view_models.form_view.only_open", Value(true));
  EXPECT_TRUE(f.s.get("open_box/check_mark/tick").visible());
  EXPECT_EQ(shared_test::shown_text(f.s, "open_box/label"), Value("Only open"));
}

TEST(CheckBox, WithoutATextItIsTheMarkAlone) {
  Form f;
  EXPECT_EQ(f.s.find("bare_box/label"), nullptr);
  const layout::Rect box = f.rect("bare_box");
  EXPECT_EQ(box.w, 25);
  EXPECT_EQ(box.h, 25);
  const layout::Rect frame = f.rect("bare_box/check_mark/frame");
  EXPECT_EQ(frame.w, 20);
  // The 20-point frame is centred in the 25-point box: 2.5 points remain on each side, so the
  // middles at 10 and 12.5 coincide.
  EXPECT_DOUBLE_EQ(frame.x + 10, box.x + 12.5);
}

TEST(LineEdit, TypingWritesTheModelWithinItsLimit) {
  Form f(Record{{"editable", true}, {"max_name", 4}});
  // The limit counts characters, not bytes: "Wölf" is four characters but five bytes in UTF-8.
  f.s.type("name_edit/padded/field", "Wölfe");
  EXPECT_EQ(f.model("name"), Value("Wölf"));
  EXPECT_EQ(shared_test::shown_text(f.s, "name_edit/padded/field"), Value("Wölf"));
}

TEST(LineEdit, EachConfirmSendsItsEventWithoutData) {
  Form f(Record{{"editable", true}});
  f.s.type("name_edit/padded/field", "Rex", true);
  // The second round types the same text, so the name ends up unchanged, yet the confirm must
  // still send its event.
  f.s.type("name_edit/padded/field", "Rex", true);
  std::vector<std::string> events;
  for (const std::string& line : sent(f.s))
    if (line.find("flow_event") != std::string::npos) events.push_back(line);
  EXPECT_EQ(events, std::vector<std::string>(2, event_line("clan.name_confirmed", "")));
  // Without a confirm event, confirming sends nothing.
  f.s.type("search_edit/padded/field", "abc", true);
  for (const std::string& line : sent(f.s))
    EXPECT_EQ(line.find("flow_event"), std::string::npos) << line;
}

TEST(LineEdit, SwitchedOffItShowsItsTextAndTakesNone) {
  Form f(Record{{"editable", false}, {"name", "Wolves"}});
  EXPECT_EQ(shared_test::shown_text(f.s, "name_edit/padded/field"), Value("Wolves"));
  f.s.type("name_edit/padded/field", "Bears");
  EXPECT_EQ(f.model("name"), Value("Wolves"));
}

TEST(LineEdit, TheHintExistsOnlyWithAHintText) {
  Form f(Record{{"show_name_hint", true}});
  EXPECT_TRUE(f.s.get("name_edit/padded/hint").visible());
  EXPECT_EQ(shared_test::shown_text(f.s, "name_edit/padded/hint"), Value("Clan name"));
  // Switching the hint off hides its node; the search edit has no such node at all.
  f.s.set("view_models.form_view.show_name_hint", Value(false));
  EXPECT_FALSE(f.s.get("name_edit/padded/hint").visible());
  EXPECT_EQ(f.s.find("search_edit/padded/hint"), nullptr);
}

TEST(LineEdit, PaddingsKeepTheTextInside) {
  Form f;
  const layout::Rect edit = f.rect("name_edit"), field = f.rect("name_edit/padded/field");
  // The two sides are inset separately: 60 points before the text and the common edit padding
  // after it.
  EXPECT_EQ(field.x, edit.x + 60);
  EXPECT_EQ(field.right(), edit.right() - dark::D.EDIT_PADDING);
  const layout::Rect search = f.rect("search_edit"), plain = f.rect("search_edit/padded/field");
  EXPECT_EQ(plain.x, search.x + 15);
}

TEST(TextEdit, TheHintExistsOnlyWithHintVisible) {
  Form f(Record{{"show_about_hint", true}});
  EXPECT_TRUE(f.s.get("about_edit/padded/hint").visible());
  EXPECT_EQ(f.s.find("plain_edit/padded/hint"), nullptr);
  // Multi-line, inset on every side, and it never confirms.
  const layout::Rect edit = f.rect("about_edit"), field = f.rect("about_edit/padded/field");
  EXPECT_EQ(field.y, edit.y + 15);
  EXPECT_EQ(field.bottom(), edit.bottom() - 15);
  // The newline is kept as text, and the confirming `true` sends no flow event.
  f.s.type("about_edit/padded/field", "We\nplay", true);
  EXPECT_EQ(f.model("about"), Value("We\nplay"));
  for (const std::string& line : sent(f.s))
    EXPECT_EQ(line.find("flow_event"), std::string::npos) << line;
}

}  // namespace
}  // namespace ui
