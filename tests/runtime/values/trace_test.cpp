#include "runtime/values/trace.hpp"

#include <gtest/gtest.h>

#include <string>

namespace ui {
namespace {

// Diagnostics name a source the same way whichever folder a build compiled it from.
TEST(RepoRelative, NamesSourcesFromTheRepositoryRoot) {
  EXPECT_STREQ(repo_relative("../src/client_ext/ui/a.cpp"), "src/client_ext/ui/a.cpp");
  EXPECT_STREQ(repo_relative("../../src/a.cpp"), "src/a.cpp");
  EXPECT_STREQ(repo_relative("src/a.cpp"), "src/a.cpp");
#ifdef UI_SOURCE_ROOT
  const std::string absolute = std::string(UI_SOURCE_ROOT) + "src/a.cpp";
  EXPECT_STREQ(repo_relative(absolute.c_str()), "src/a.cpp");
#endif
}

}  // namespace
}  // namespace ui
