#include "client_ext/ui/stdlib/localization.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "runtime/client/translations.hpp"
#include "runtime/values/diagnostics.hpp"

namespace ui {
namespace {

// Keys unique to this file: the host table and the load diagnostics are shared by the process.
class LoadTimeTr : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Translations& t = host_translations();
    t.set("test.localization.play", "Play");
    t.set("test.localization.play", "Play match", "lobby");
    t.set("test.localization.only_in_menu", "Menu entry", "menu");
  }
  static bool diagnosed(const std::string& key) {
    const auto all = load_diagnostics().all();
    return std::any_of(all.begin(), all.end(), [&](const Diagnostic& d) {
      return d.source == "tr" && d.message.find("\"" + key + "\"") != std::string::npos;
    });
  }
};

TEST_F(LoadTimeTr, LooksUpKeysAndKeyObjects) {
  const struct {
    const char* label;
    Value key;
    const char* context;
    std::string expected;
  } cases[] = {
      {"plain key, empty context", Value("test.localization.play"), "", "Play"},
      {"plain key, given context", Value("test.localization.play"), "lobby", "Play match"},
      {"key object in its own context", Value::tr_key("test.localization.play", "lobby"), "",
       "Play match"},
      {"key object without context", Value::tr_key("test.localization.play"), "", "Play"},
      {"given context wins over the object's",
       Value::tr_key("test.localization.only_in_menu", "lobby"), "menu", "Menu entry"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(tr(c.key, c.context), c.expected);
  }
}

TEST_F(LoadTimeTr, UnknownKeyYieldsTheKeyAndADiagnostic) {
  EXPECT_EQ(tr("test.localization.missing"), "test.localization.missing");
  EXPECT_TRUE(diagnosed("test.localization.missing"));
  // Known only in another context: the empty context does not fall back to it.
  EXPECT_EQ(tr("test.localization.only_in_menu"), "test.localization.only_in_menu");
  EXPECT_TRUE(diagnosed("test.localization.only_in_menu"));
  EXPECT_EQ(tr(Value::tr_key("test.localization.missing_object")),
            "test.localization.missing_object");
  EXPECT_TRUE(diagnosed("test.localization.missing_object"));
}

TEST_F(LoadTimeTr, AKnownKeyRaisesNoDiagnostic) {
  const std::size_t before = load_diagnostics().size();
  tr("test.localization.play");
  EXPECT_EQ(load_diagnostics().size(), before);
}

TEST_F(LoadTimeTr, RefusesValuesThatCannotBeTranslatedAtLoad) {
  EXPECT_THROW(tr(bind("item.title")), std::invalid_argument);
  EXPECT_THROW(tr(Value()), std::invalid_argument);
  EXPECT_THROW(tr(Value(3)), std::invalid_argument);
}

}  // namespace
}  // namespace ui
