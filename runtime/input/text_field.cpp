// Text fields: the text a field shows and takes, its focus, and confirming the input.
//
// A field bound two-way (or write-back) writes what is typed into its target through the client
// port and shows the target's value; any other field keeps what is typed itself, over the value
// of its `text` prop.
#include <algorithm>
#include <limits>
#include <optional>

#include "runtime/data/data_tree.hpp"
#include "runtime/flow/focus.hpp"
#include "runtime/flow/keys.hpp"
#include "runtime/flow/triggers.hpp"
#include "runtime/input/internal.hpp"
#include "runtime/values/dump.hpp"
#include "runtime/values/enums.hpp"
#include "runtime/values/utf8.hpp"

namespace ui::input {

using namespace detail;

namespace {

struct FieldState final : ComponentState {
  std::optional<std::string> typed;
};

// The field's limit in code points. Typing (`told`) reports a limit that is none (negative, not
// a number): the text then goes in uncut.
std::optional<std::size_t> max_length_of(UiRuntime& rt, const Control& c, std::size_t i,
                                         bool told = false) {
  const Value v = rt.field(c, i, "max_length");
  // A limit past what a length can be is no limit (and no overflowing conversion).
  constexpr double kBeyond = static_cast<double>(std::numeric_limits<std::size_t>::max());
  if (v.is_number() && v.number() >= 0 && v.number() < kBeyond)
    return static_cast<std::size_t>(v.number());
  if (told && !v.is_absent() && !(v.is_number() && v.number() >= kBeyond))
    rt.diagnostics().add(component_source(c, i),
                         "`max_length` is a number of code points, at least 0, not " +
                             dump_scalar(v) + "; the text is not cut");
  return std::nullopt;
}

bool writes_back(const Value& target) {
  return target.is_binding() && target.expression().mode != BindingMode::Live;
}

std::string shown_text(UiRuntime& rt, const Control& c, std::size_t i) {
  if (const auto* s = c.state_as<FieldState>(i); s && s->typed) return *s->typed;
  const Value v = rt.field(c, i, "text");
  if (v.is_absent()) return {};
  return display_text(v, rt.env());
}

// The field's text becomes `text`: into its two-way target, or kept by the field, and the
// value-changed trigger when it changed.
void show_text(UiRuntime& rt, Control& c, std::size_t i, const std::string& text) {
  if (text == shown_text(rt, c, i)) return;
  const Value& target = c.component(i).field("text");
  if (writes_back(target)) {
    write_back(rt, c, target, Value(text), component_source(c, i));
  } else if (auto* s = c.state_as<FieldState>(i)) {
    s->typed = text;
  }
  rt.raise(c, Trigger.VALUE_CHANGED);
}

// The index of the field's TextField when it takes input now.
std::optional<std::size_t> taking_field(UiRuntime& rt, const Control& c) {
  const auto i = index_of(c, "TextField");
  if (!i || input_disabled(rt, c)) return std::nullopt;
  return i;
}

// What typing brings: line breaks dropped unless the field is multiline.
std::string typed_text(UiRuntime& rt, const Control& c, std::size_t i, std::string_view text) {
  std::string out(text);
  if (!truthy(rt.field(c, i, "multiline")))
    std::erase_if(out, [](char ch) { return ch == '\n' || ch == '\r'; });
  return out;
}

class TextFieldBehavior final : public Behavior {
 public:
  void ready(UiRuntime& rt, Control& c, std::size_t i) const override {
    c.set_state(i, std::make_unique<FieldState>());
    const Value auto_focus =
        rt.watch(c, c.component(i).field("auto_focus"),
                 [&rt, &c](const Value& v) { rt.service<FocusStack>().set_auto(c, truthy(v)); });
    if (truthy(auto_focus)) rt.service<FocusStack>().set_auto(c, true);
    const Value asked =
        rt.watch(c, c.component(i).field("request_focus"), [&rt, &c](const Value& v) {
          if (truthy(v)) request_focus(rt, c);
        });
    if (truthy(asked)) request_focus(rt, c);
  }
  void detach(UiRuntime& rt, Control& c, std::size_t) const override {
    rt.service<FocusStack>().forget(c);
    input(rt).forget(c);
    keyboard_forget(rt, c);
  }
};

}  // namespace

bool write_back(UiRuntime& rt, const Control& c, const Value& target, const Value& v,
                std::string_view what) {
  if (!writes_back(target)) {
    rt.diagnostics().add(std::string(what), "has no two-way or write-back binding to write into");
    return false;
  }
  const ExprPtr e = rt.compile(target, ExprUse::Path);
  struct Names final : Scope {
    Names(UiRuntime& r, const Control& k) : rt(r), c(k) {}
    std::optional<Datum> lookup(std::string_view name, ReadRecorder* rec) const override {
      return rt.lookup(c, name, rec);
    }
    UiRuntime& rt;
    const Control& c;
  } names(rt, c);
  const std::optional<TargetPath> where = e ? resolve_path(*e, names, rt.env()) : std::nullopt;
  const std::optional<Datum> root = where ? rt.lookup(c, where->root, nullptr) : std::nullopt;
  const auto* node = root && root->view ? dynamic_cast<const DataNode*>(root->view) : nullptr;
  const DataTree* tree = node ? &node->tree() : nullptr;
  if (!tree || tree != rt.data().find_view_model(tree->name())) {
    rt.diagnostics().add(target.expression().text,
                         std::string(what) + " writes into no view model field");
    return false;
  }
  Path p = node->path();
  for (const Value& k : where->keys) p.push_back(display_text(k, rt.env()));
  rt.port().model_write(tree->name(), join_path(p), v);
  return true;
}

bool set_text(UiRuntime& rt, Control& field, std::string_view text) {
  const auto i = taking_field(rt, field);
  if (!i) return false;
  std::string typed = typed_text(rt, field, *i, text);
  if (const auto n = max_length_of(rt, field, *i, true)) typed = truncate_code_points(typed, *n);
  show_text(rt, field, *i, typed);
  return true;
}

bool insert_text(UiRuntime& rt, Control& field, std::string_view text) {
  const auto i = taking_field(rt, field);
  if (!i) return false;
  const std::string now = shown_text(rt, field, *i);
  std::string added = typed_text(rt, field, *i, text);
  // Only the room left is taken: a text already past the limit (a longer value from the model)
  // stays whole rather than being written back cut.
  if (const auto n = max_length_of(rt, field, *i, true)) {
    const std::size_t have = count_code_points(now);
    added = have >= *n ? std::string() : truncate_code_points(added, *n - have);
  }
  show_text(rt, field, *i, now + added);
  return true;
}

bool confirm_text(UiRuntime& rt, Control& field) {
  const auto i = index_of(field, "TextField");
  if (!i || input_disabled(rt, field)) return false;
  keyboard_field_confirmed(rt, field);
  const Value trigger = rt.field(field, *i, "confirm_trigger");
  rt.raise(field, present(trigger) ? trigger : Value(Trigger.CONFIRM));
  return true;
}

bool text_field_key(UiRuntime& rt, EnumValue key, bool pressed) {
  Control* c = key_receiver(rt);
  if (!c || key != KeyCode.ENTER) return false;
  const auto i = index_of(*c, "TextField");
  if (!i) return false;
  if (!pressed) return true;
  if (truthy(rt.field(*c, *i, "multiline"))) return insert_text(rt, *c, "\n") || true;
  confirm_text(rt, *c);
  return true;
}

std::optional<TextFieldReport> text_field_report(UiRuntime& rt, const Control& field) {
  const auto i = index_of(field, "TextField");
  if (!i) return std::nullopt;
  TextFieldReport r;
  r.text = shown_text(rt, field, *i);
  r.focused = key_receiver(rt) == &field;
  r.multiline = truthy(rt.field(field, *i, "multiline"));
  r.max_length = max_length_of(rt, field, *i);
  r.native_confirm_button_text = rt.field(field, *i, "native_confirm_button_text");
  r.native_hide_on_confirm = rt.field(field, *i, "native_hide_on_confirm");
  r.native_return_key_type = rt.field(field, *i, "native_return_key_type");
  return r;
}

namespace detail {

void add_text_field_behaviors(BehaviorTable& table) {
  table.add("TextField", std::make_unique<TextFieldBehavior>());
}

}  // namespace detail
}  // namespace ui::input
