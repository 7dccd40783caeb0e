/*
 * Translation keys are made while a prototype is built: tr() returns a key value, and the words
 * are looked up later, in the translations of the session that shows the control. Two tests look
 * at what tr() returns or refuses. The others open the registered tree in a Session; each sets its
 * translations before open() and then reads the text back from the named labels.
 */
#include "client_ext/ui/stdlib/localization.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "client_ext/ui/stdlib.hpp"
#include "runtime/driver/session.hpp"
#include "runtime/json/json.hpp"
#include "runtime/registry/registry.hpp"

namespace ui {
namespace {

constexpr std::string_view kLabels = "tests.localization.labels";

Node labels() {
  return control()({
      {"name", "labels"},
      text({{"text", tr("test.localization.play")}})({{"name", "plain"}}),
      text({{"text", tr("test.localization.play", "lobby")}})({{"name", "in_context"}}),
      text({{"text", tr("test.localization.missing")}})({{"name", "missing"}}),
  });
}

// Static registration makes the name known before a test body runs, so load_prototype and open can
// find it.
const PrototypeRegistration labels_registration{kLabels, &labels};

std::string shown_text(Session& s, std::string_view name) {
  return s.show(name).get("text").text();
}

// Lines without a diagnostic field are passed over, so the result can be compared as a whole list.
std::vector<std::string> diagnostics(Session& s) {
  std::vector<std::string> out;
  for (const Value& line : s.take_output())
    if (present(line.get("diagnostic"))) out.push_back(line.get("diagnostic").text());
  return out;
}

TEST(LoadTimeTr, KeepsTheKeyAndItsContext) {
  const struct {
    const char* label;
    Value made;
    Value expected;
  } cases[] = {
      {"plain key", tr("play"), Value::tr_key("play")},
      {"plain key, given context", tr("play", "lobby"), Value::tr_key("play", "lobby")},
      {"key object in its own context", tr(Value::tr_key("play", "lobby")),
       Value::tr_key("play", "lobby")},
      {"given context wins over the object's", tr(Value::tr_key("play", "lobby"), "menu"),
       Value::tr_key("play", "menu")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(to_json(c.made), to_json(c.expected));
  }
}

// A binding has no text until run time, and an absent value or a number is no key, so each is
// refused at load.
TEST(LoadTimeTr, RefusesValuesThatCannotBeTranslatedAtLoad) {
  EXPECT_THROW(tr(bind("item.title")), std::invalid_argument);
  EXPECT_THROW(tr(Value()), std::invalid_argument);
  EXPECT_THROW(tr(Value(3)), std::invalid_argument);
}

TEST(LoadTimeTr, APrototypeBuiltBeforeTheTranslationsShowsThemWhenShown) {
  load_prototype(kLabels);  // built now, with no client's translations known yet
  Session s;
  s.data().set_translation("test.localization.play", "Play");
  s.data().set_translation("test.localization.play", "Play match", "lobby");
  s.open(kLabels);
  EXPECT_EQ(shown_text(s, "plain"), "Play");
  EXPECT_EQ(shown_text(s, "in_context"), "Play match");
  const Value drawn = s.draw("plain");
  // The closing quote is part of the search, so "Play match" would not pass for "Play".
  EXPECT_NE(to_json(drawn).find("\"Play\""), std::string::npos) << to_json(drawn);
}

TEST(LoadTimeTr, EachSessionShowsItsOwnTranslations) {
  Session english;
  Session german;
  english.data().set_translation("test.localization.play", "Play");
  german.data().set_translation("test.localization.play", "Spielen");
  english.open(kLabels);
  german.open(kLabels);
  EXPECT_EQ(shown_text(english, "plain"), "Play");
  EXPECT_EQ(shown_text(german, "plain"), "Spielen");
  // The context is part of the key: the empty one does not stand in for it.
  EXPECT_EQ(shown_text(german, "in_context"), "test.localization.play");
}

TEST(LoadTimeTr, AMissingKeyShowsItselfWithOneDiagnostic) {
  Session s;
  // Both of the other labels get a translation, so the diagnostic expected below can only come
  // from the missing one.
  s.data().set_translation("test.localization.play", "Play");
  s.data().set_translation("test.localization.play", "Play match", "lobby");
  s.open(kLabels);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(shown_text(s, "missing"), "test.localization.missing");
    s.draw("missing");
  }
  // The loop asks for the same key again on each round, and comparing the whole list fails on a
  // repeated line.
  EXPECT_EQ(diagnostics(s), std::vector<std::string>{
                                "label: no translation for the key \"test.localization.missing\""});
}

}  // namespace
}  // namespace ui
