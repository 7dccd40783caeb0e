/*
 * Builds dialogs and inspects the resulting node trees without running a UI. The helpers at the
 * top flatten a node's entries and pick out child controls or components, and the tests use them
 * to walk from the dialog to its panel and, for button lists, on to the control named `content`
 * that holds the buttons. Cases cover defaults, bound values, the placing of contents and refused
 * props.
 */
#include "client_ext/ui/stdlib/dialogs.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "client_ext/ui/stdlib/anchor.hpp"
#include "client_ext/ui/stdlib/controls.hpp"
#include "client_ext/ui/stdlib/shapes.hpp"
#include "client_ext/ui/stdlib/size.hpp"
#include "runtime/values/dump.hpp"

namespace ui {
namespace {

// A control's entries as the runtime reads them: plain lists flattened, in order.
void flatten_into(std::vector<Value>& out, const Record::Positional& entries) {
  // Goes into nested records but not into nodes: list(a, list(b, c)) yields a, b, c, while the
  // entries of a itself stay out. The lookups below rely on this to see one level of the tree at a
  // time.
  for (const Value& v : entries) {
    if (v.is_record())
      flatten_into(out, v.record().positional());
    else
      out.push_back(v);
  }
}
std::vector<Value> entries(const Node& n) {
  std::vector<Value> out;
  flatten_into(out, n.positional());
  return out;
}
std::vector<Node> child_controls(const Node& n) {
  std::vector<Node> out;
  for (const Value& v : entries(n))
    if (v.is_node() && v.node().is_control()) out.push_back(v.node());
  return out;
}
// Returns the first match among the node's own entries. A Size that belongs to a child control is
// not found, so asking the panel for its Size cannot pick up that of its content.
std::optional<Node> component(const Node& n, std::string_view kind) {
  for (const Value& v : entries(n))
    if (v.is_node() && v.node().kind().name == kind) return v.node();
  return std::nullopt;
}
// Whether `n` holds every entry of `wanted` (a shape bundle, say) as one run, in order.
bool holds_run(const Node& n, const List& wanted) {
  // The wanted bundle is flattened in the same way as the node's entries, so differences in list
  // nesting do not affect the match.
  std::vector<Value> want;
  flatten_into(want, wanted.positional());
  const std::vector<Value> all = entries(n);
  // The bound is written as a sum because the sizes are unsigned: subtracting would wrap round
  // when `want` is longer than `all`. With 5 entries and 2 wanted, i runs from 0 to 3. An empty
  // `want` matches at once if reached at i = 0.
  for (std::size_t i = 0; i + want.size() <= all.size(); ++i) {
    bool ok = true;
    for (std::size_t j = 0; ok && j < want.size(); ++j) ok = all[i + j] == want[j];
    if (ok) return true;
  }
  return false;
}

Node panel_of(const Node& dialog) {
  const std::vector<Node> kids = child_controls(dialog);
  // GoogleTest's ASSERT macros need a function returning void, so this uses EXPECT. With no child,
  // `at(0)` then throws and ends the test; with several, the failure is recorded and the first one
  // is returned.
  EXPECT_EQ(kids.size(), 1u) << dump(dialog);
  return kids.at(0);
}

TEST(Dialogs, ModalBackgroundBlocksInputAndFillsItsParent) {
  const Node m = modal_background();
  ASSERT_TRUE(m.is_control());
  EXPECT_TRUE(component(m, "ModalInputBlocker").has_value()) << dump(m);
  EXPECT_EQ(component(m, "Size"), std::optional<Node>(Size({{"fill", 1}})));
  EXPECT_TRUE(child_controls(m).empty());

  // Calling the finished background again with a record adds a name and children to it, which is
  // how callers fill it.
  const Node filled = modal_background()({{"name", "overlay"}, control()({{"name", "body"}})});
  EXPECT_EQ(filled.get("name"), Value("overlay"));
  ASSERT_EQ(child_controls(filled).size(), 1u);
  EXPECT_EQ(child_controls(filled)[0].get("name"), Value("body"));
}

TEST(Dialogs, BaseDialogPanelColour) {
  const Color half_black(0.0, 0.0, 0.0, 0.5);
  const struct {
    const char* label;
    Value given;
    // The "absent" row still passes the `color` key, but with an empty Value. Both that and
    // `false` must lead to the half-black default, while a binding goes through to the ColorRect
    // as it is.
    Value drawn;
  } cases[] = {
      {"absent", Value(), half_black},
      {"false", Value(false), half_black},
      {"given", rgba(0x202020FF), rgba(0x202020FF)},
      {"bound", bind("view.dim_color"), bind("view.dim_color")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const Node d = base_dialog({{"color", c.given}});
    ASSERT_TRUE(component(d, "ModalInputBlocker").has_value());
    const Node panel = panel_of(d);
    EXPECT_TRUE(holds_run(panel, ColorRect({{"color", c.drawn}}))) << dump(panel);
    EXPECT_EQ(component(panel, "Anchor"), std::optional<Node>(Anchor({{"center", 0}})));
    // The panel's size comes from its contents only.
    EXPECT_FALSE(component(panel, "Size").has_value()) << dump(panel);
  }
}

TEST(Dialogs, BaseDialogContentsGoIntoThePanel) {
  const Node button = control()({{"name", "ok"}});
  // Contents become entries of the panel itself, so a Size among them sizes the panel. The last
  // row flattens to one Size and two controls; the same button given twice counts twice.
  const struct {
    const char* label;
    Value contents;
    std::size_t child_count;
    bool sized;
  } cases[] = {
      {"nothing", Value(), 0, false},
      {"one control", Value(button), 1, false},
      {"a component", Value(Size({{"hfixed", 120}})), 0, true},
      {"a list", Value(list(Size({{"fixed", 50}}), button, button)), 2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const Node panel = panel_of(base_dialog({{"contents", c.contents}}));
    EXPECT_EQ(child_controls(panel).size(), c.child_count) << dump(panel);
    EXPECT_EQ(component(panel, "Size").has_value(), c.sized) << dump(panel);
  }
  EXPECT_THROW(base_dialog({{"contents", "ok"}}), std::invalid_argument);
  EXPECT_THROW(base_dialog({{"color", 0.5}}), std::invalid_argument);
}

TEST(Dialogs, ButtonListDialogWidthAndAxis) {
  const struct {
    const char* label;
    Record props;
    Value width;
    Value axis;
  } cases[] = {
      {"defaults", {}, Value(200), Vec2::Y},
      {"false falls back", {{"width", false}, {"axis", false}}, Value(200), Vec2::Y},
      {"row of 320", {{"width", 320}, {"axis", Vec2::X}}, Value(320), Vec2::X},
      {"bound width", {{"width", bind("view.width")}}, bind("view.width"), Vec2::Y},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const Node panel = panel_of(button_list_dialog(c.props));
    const std::optional<Node> size = component(panel, "Size");
    ASSERT_TRUE(size.has_value()) << dump(panel);
    EXPECT_EQ(size->get("hfixed"), c.width);
    // Unlike the plain base dialog, this panel has its own Size: a fixed width, with the height
    // following from its children.
    EXPECT_EQ(size->get("vchildren_sum"), Value(1));

    const std::vector<Node> kids = child_controls(panel);
    // The buttons must not sit directly in the panel. Its one child is `content`, which carries
    // the layout.
    ASSERT_EQ(kids.size(), 1u) << dump(panel);
    const Node& content = kids[0];
    EXPECT_EQ(content.get("name"), Value("content"));
    const std::optional<Node> layout = component(content, "LinearLayout");
    ASSERT_TRUE(layout.has_value()) << dump(content);
    EXPECT_EQ(layout->get("axis"), c.axis);
    EXPECT_EQ(layout->get("static_spacing"), Value(10));
    EXPECT_EQ(layout->get("static_padding"), Value(10));
    EXPECT_EQ(component(content, "Anchor"),
              std::optional<Node>(Anchor({{"left", 10}, {"right", 10}})));
    const std::optional<Node> content_size = component(content, "Size");
    ASSERT_TRUE(content_size.has_value());
    EXPECT_EQ(content_size->get("hfill"), Value(1));
    EXPECT_EQ(content_size->get("vchildren_sum"), Value(1));
  }
}

TEST(Dialogs, ButtonListDialogPutsTheButtonsIntoContentInOrder) {
  const Node a = control()({{"name", "a"}});
  const Node b = control()({{"name", "b"}});
  // The opaque black given here differs from the half-black default, so a colour lost on the way
  // to the panel would be noticed.
  const Node d = button_list_dialog({{"contents", list(a, b)}, {"color", rgba(0x000000FF)}});
  const Node panel = panel_of(d);
  EXPECT_TRUE(holds_run(panel, ColorRect({{"color", rgba(0x000000FF)}})));
  // Steps from the panel to `content` and then to the buttons. The checks by index below also fix
  // their order.
  const std::vector<Node> buttons = child_controls(child_controls(panel).at(0));
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[0].get("name"), Value("a"));
  EXPECT_EQ(buttons[1].get("name"), Value("b"));

  EXPECT_THROW(button_list_dialog({{"width", "wide"}}), std::invalid_argument);
  EXPECT_THROW(button_list_dialog({{"axis", 1}}), std::invalid_argument);
}

}  // namespace
}  // namespace ui
