// Runs in both test executions: as a release host (no traces at all) and as a debug host
// (UI_IS_DEBUG=1: every node call records where it was made).
#include "runtime/values/trace.hpp"

#include <gtest/gtest.h>

#include <string>

#include "client_ext/ui/stdlib/controls.hpp"
#include "runtime/registry/registry.hpp"
#include "runtime/values/node.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {
namespace {

// Compared with the recorded file name as a whole, so the path must be spelled as the recording
// gives it.
constexpr const char* kFile = "tests/values/trace_test.cpp";

// Set when the builder runs: `__LINE__ + 1` means the line right below, so nothing may come
// between that assignment and the node call. The other line markers here depend on the same
// closeness.
int builder_node_line = 0;
// The default argument is evaluated where the builder is called, so `site` names the caller's
// line; the scope then keeps that frame in force while the node is made.
Node sample_builder(const Site& site = Site::current()) {
  TraceScope frame(site);
  builder_node_line = __LINE__ + 1;
  return kind_root("TraceLeaf")({{"x", 1}});
}

int module_call_line = 0;
Node sample_module() {
  module_call_line = __LINE__ + 1;
  return control()({sample_builder()});
}
const int registration_line = __LINE__ + 1;
const PrototypeRegistration registration{"test.trace.sample_module", &sample_module};

TEST(Trace, RootNodesCarryNone) {
  EXPECT_TRUE(kind_root("TraceLeaf").trace().empty());
  EXPECT_TRUE(control_kind_root().trace().empty());
}

TEST(Trace, BuilderFrameFirstThenCallers) {
  const int call_line = __LINE__ + 1;
  const Node n = sample_builder();
  if (!is_debug()) {
    EXPECT_TRUE(n.trace().empty());
    return;
  }
  // The innermost place comes first: the node call inside the builder, then the line that called
  // the builder.
  ASSERT_EQ(n.trace().size(), 2u) << format_trace(n.trace());
  EXPECT_STREQ(n.trace()[0].file, kFile);
  EXPECT_EQ(n.trace()[0].line, static_cast<std::uint32_t>(builder_node_line));
  EXPECT_EQ(n.trace()[1].line, static_cast<std::uint32_t>(call_line));
}

TEST(Trace, LoadedModuleFramesComeAfterTheBuilders) {
  const Node& tree = load_prototype("test.trace.sample_module");
  // Index 0 is the control's own component, so the builder's node is at 1.
  const Node leaf = tree.positional()[1].node();
  if (!is_debug()) {
    EXPECT_TRUE(leaf.trace().empty());
    EXPECT_TRUE(tree.trace().empty());
    return;
  }
  ASSERT_EQ(leaf.trace().size(), 3u) << format_trace(leaf.trace());
  EXPECT_EQ(leaf.trace()[0].line, static_cast<std::uint32_t>(builder_node_line));
  EXPECT_EQ(leaf.trace()[1].line, static_cast<std::uint32_t>(module_call_line));
  // The outermost frame is the line that registered the module, not the one that loaded it.
  EXPECT_EQ(leaf.trace()[2].line, static_cast<std::uint32_t>(registration_line));
  for (const TraceFrame& f : leaf.trace()) EXPECT_STREQ(f.file, kFile);
}

// A frame left behind by the builder would show up as a second entry in the next node's trace.
TEST(Trace, FrameStackIsEmptyAgainAfterABuilderReturns) {
  sample_builder();
  const Node n = kind_root("TraceLeaf")();
  if (is_debug()) {
    EXPECT_EQ(n.trace().size(), 1u) << format_trace(n.trace());
  }
}

}  // namespace
}  // namespace ui
