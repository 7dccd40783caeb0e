// The content download's enumerations as data and in bindings: the numbers screens rely on, the
// `$enum` form of fixtures, and how a plain number or a missing value compares with a member.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/data/data_tree.hpp"
#include "runtime/expr/expr.hpp"
#include "runtime/json/json.hpp"
#include "runtime/values/enums/bindings.hpp"

namespace ui {
namespace {

// Compiles the text and evaluates it with the data as its scope. The result comes back as JSON
// text, so a flag reads "true" and a number "10". Every expression must also run without a
// diagnostic, including those that read a missing field.
std::string eval(const std::string& text, const char* data) {
  DataTree tree("data", parse_json(data, "case data"));
  NodeScope scope(tree.root());
  Diagnostics diagnostics;
  EvalEnv env;
  env.diagnostics = &diagnostics;
  const std::string out = to_json(evaluate(*compile(text), scope, env));
  EXPECT_EQ(diagnostics.size(), 0u) << text;
  return out;
}

TEST(DownloadEnums, MembersAndNumbers) {
  struct Case {
    // Held by reference because the test compares addresses: the lookup by name must return this
    // very object, not an equal copy.
    const EnumType& type;
    std::vector<std::string_view> names;  // in order of their numbers from 0
  };
  const Case cases[] = {
      {DlcGroupLogicalState.type, {"NONE", "PENDING", "DOWNLOADING", "ERROR", "COMPLETE"}},
      {DlcErrorCode.type,
       {"NO_ERROR", "CDN_ASSETS_URL_NOT_FOUND", "DB_URL_INVALID", "DB_FETCH_FAILED",
        "DB_BAD_FORMAT", "DOWNLOAD_CONNECT_ERROR", "DOWNLOAD_SERVER_ERROR",
        "DOWNLOAD_INTEGRITY_ERROR", "ASSET_PACKS_INTERNAL_ERROR",
        "ASSET_PACKS_INITIALIZATION_ERROR", "ASSET_PACKS_PLAYSTORE_ERROR"}},
      {DlcErrorCategory.type,
       {"NONE", "IO_ERROR", "CONNECT_ERROR", "INTEGRITY_ERROR", "SERVER_ERROR"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(find_enum(c.type.name), &c.type) << "registered for bindings";
    // Checked before the loop, which walks only the expected names: a member added to the type
    // would otherwise go unnoticed.
    ASSERT_EQ(c.type.members.size(), c.names.size()) << c.type.name;
    for (std::size_t i = 0; i < c.names.size(); ++i)
      EXPECT_EQ(c.type.find(c.names[i]), static_cast<std::int64_t>(i)) << c.names[i];
  }
}

TEST(DownloadEnums, FixturesNameMembersAndRefuseOthers) {
  EXPECT_EQ(parse_json(R"({"$enum": "DlcErrorCode.DB_BAD_FORMAT"})"),
            Value(DlcErrorCode.DB_BAD_FORMAT));
  EXPECT_EQ(to_json(Value(DlcGroupLogicalState.COMPLETE)),
            R"({"$enum":"DlcGroupLogicalState.COMPLETE"})");
  // The parse has to throw. The failure line is reached only if it doesn't, and the error must
  // name the unknown member so that a fixture's author can find it.
  try {
    parse_json(R"({"$enum": "DlcErrorCode.DOWNLOAD_IO_ERROR"})", "fixture.json");
    ADD_FAILURE() << "an unknown member";
  } catch (const JsonError& e) {
    EXPECT_NE(std::string(e.what()).find("DOWNLOAD_IO_ERROR"), std::string::npos) << e.what();
  }
}

TEST(DownloadEnums, BindingsCompareMembersNumbersAndMissingValues) {
  const char* text = "dlc.error_code == DlcErrorCode.NO_ERROR";
  struct Case {
    const char* expression;
    const char* data;
    const char* want;
  };
  // A plain number equals the member that has it: 0 is NO_ERROR, and 3 is DB_FETCH_FAILED, the
  // fourth name counted from 0. A missing field is not read as 0, so it equals no member, not even
  // NO_ERROR, and != gives true for it. The int() form gives the bare number, 10 for the eleventh
  // name.
  const Case cases[] = {
      {text, R"({"dlc": {"error_code": {"$enum": "DlcErrorCode.NO_ERROR"}}})", "true"},
      {text, R"({"dlc": {"error_code": 0}})", "true"},
      {text, R"({"dlc": {"error_code": 3}})", "false"},
      {text, R"({"dlc": {}})", "false"},
      {"dlc.error_code == DlcErrorCode.DB_FETCH_FAILED", R"({"dlc": {"error_code": 3}})", "true"},
      {"dlc.state != DlcGroupLogicalState.COMPLETE", R"({"dlc": {}})", "true"},
      {"dlc.state == DlcGroupLogicalState.DOWNLOADING",
       R"({"dlc": {"state": {"$enum": "DlcGroupLogicalState.DOWNLOADING"}}})", "true"},
      // Members of two sets never equal each other, even with one number.
      {"dlc.error_category == DlcErrorCategory.NONE",
       R"({"dlc": {"error_category": {"$enum": "NetworkConnectionType.NONE"}}})", "false"},
      {"dlc.error_category == DlcErrorCategory.SERVER_ERROR",
       R"({"dlc": {"error_category": {"$enum": "DlcErrorCategory.SERVER_ERROR"}}})", "true"},
      {"int(DlcErrorCode.ASSET_PACKS_PLAYSTORE_ERROR)", "{}", "10"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(eval(c.expression, c.data), c.want) << c.expression << " with " << c.data;
}

}  // namespace
}  // namespace ui
