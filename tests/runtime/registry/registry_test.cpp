/*
 * Exercises the prototype registry with three modules registered at namespace scope: one counts
 * its builds, one throws on its first build and one loads itself. The tests reach them through
 * load_prototype by key. The counters are never reset, so the tests rely on being the first in the
 * process to load these keys.
 */
#include "runtime/registry/registry.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "client_ext/ui/stdlib/controls.hpp"

namespace ui {
namespace {

std::atomic<int> builds{0};
Node counted_module() {
  ++builds;
  return control()({{"name", "counted"}});
}
const PrototypeRegistration counted{"test.registry.counted", &counted_module};

std::atomic<int> failures{0};
// The post-increment yields 0 on the first call, which throws, and 1 on the second, which builds.
Node failing_once_module() {
  if (failures++ == 0) throw std::runtime_error("style table missing");
  return control();
}
const PrototypeRegistration failing{"test.registry.failing_once", &failing_once_module};

// Asks for its own key while its build is still running, so there is no finished tree to return.
Node self_loading_module() {
  return load_prototype("test.registry.self_loading");
}
const PrototypeRegistration self_loading{"test.registry.self_loading", &self_loading_module};

TEST(Registry, BuildsOnceOnFirstLoadAndSharesTheTree) {
  EXPECT_EQ(builds.load(), 0);  // registration builds nothing
  std::vector<std::thread> threads;
  std::vector<const Node*> seen(8);
  // The vector already has eight elements, so each thread writes its own slot and nothing is
  // resized.
  for (int i = 0; i < 8; ++i)
    threads.emplace_back([&, i] { seen[i] = &load_prototype("test.registry.counted"); });
  for (auto& t : threads) t.join();
  EXPECT_EQ(builds.load(), 1);
  // Equal addresses show that the threads got one tree, not equal copies.
  for (const Node* n : seen) EXPECT_EQ(n, seen[0]);
  EXPECT_EQ(seen[0]->get("name"), Value("counted"));
}

TEST(Registry, UnknownKeyNamesTheKey) {
  EXPECT_FALSE(has_prototype("client_ext/ui/empty"));  // a path is no key
  try {
    load_prototype("client_ext.ui.no_such_screen");
    FAIL() << "no error";
  } catch (const UnknownPrototype& e) {
    EXPECT_EQ(e.key(), "client_ext.ui.no_such_screen");
    EXPECT_NE(std::string(e.what()).find("client_ext.ui.no_such_screen"), std::string::npos);
  }
}

TEST(Registry, AFailedBuildIsRetriedOnTheNextLoad) {
  EXPECT_THROW(load_prototype("test.registry.failing_once"), std::runtime_error);
  EXPECT_NO_THROW(load_prototype("test.registry.failing_once"));
}

TEST(Registry, AModuleLoadingItselfIsAnError) {
  EXPECT_THROW(load_prototype("test.registry.self_loading"), std::logic_error);
}

TEST(Registry, KeysAreListedSorted) {
  const auto keys = prototype_keys();
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
  EXPECT_NE(std::find(keys.begin(), keys.end(), "test.registry.counted"), keys.end());
}

}  // namespace
}  // namespace ui
