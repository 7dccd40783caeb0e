// The one dynamic value type that every prop, field, context value and binding result holds.
//
// Absent and false are different values, and the difference matters: a builder default applies
// to absent or false (`holds`), "handed on only when present" skips only absent (`present`), and
// the binding language has its own truthiness (`truthy`). Value has no conversion to bool so that
// no caller can mix the three by accident.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "runtime/values/enum_type.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

class Record;
class Node;
class Value;
struct NodeData;

enum class ValueKind : std::uint8_t {
  Absent,
  Flag,
  Number,
  Text,
  Record,
  Node,
  Binding,     // live, two-way or write-back binding: an expression text the runtime keeps live
  ExprObject,  // an unevaluated expression text handed to a facility (repeater list, factory)
  StateVar,    // a state variable reference, resolved against state holders at run time
  Callable,
  TrKey,  // translation key object: translates itself in a context
  Color,
  Vec2,
  Enum,
  ProtoRef,  // prototype reference; the empty key is the empty reference (no child)
};

std::string_view kind_name(ValueKind k);

// Colour channels as fractions. Built from four fractions or from one 0xRRGGBBAA number.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;
  constexpr Color() = default;
  constexpr Color(double r_, double g_, double b_, double a_ = 1.0)
      : r(static_cast<float>(r_)),
        g(static_cast<float>(g_)),
        b(static_cast<float>(b_)),
        a(static_cast<float>(a_)) {}
  static constexpr Color rgba(std::uint32_t v) {
    return Color(((v >> 24) & 0xFF) / 255.0, ((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0,
                 (v & 0xFF) / 255.0);
  }
  // Each channel rounded to the nearest byte.
  std::uint32_t to_rgba() const;
  friend constexpr bool operator==(const Color&, const Color&) = default;
};

// The runtime's 2D vector type. The axis constants are reachable as its members.
struct Vec2 {
  double x = 0, y = 0;
  static constexpr EnumValue X = Axis.X;
  static constexpr EnumValue Y = Axis.Y;
  friend constexpr bool operator==(const Vec2&, const Vec2&) = default;
};

enum class BindingMode : std::uint8_t { Live, TwoWay, WriteBack };

// Where a value was declared, for messages; empty in release runs.
struct DeclSite {
  const char* file = "";
  std::uint32_t line = 0;
};

struct Expression {
  std::string text;
  BindingMode mode = BindingMode::Live;
  DeclSite site;
};

struct TrKeyData {
  std::string key;
  std::string context;
};

using CallableFn = std::function<Value(std::span<const Value>)>;

struct CallableData {
  std::string name;  // for dumps and diagnostics
  CallableFn fn;
};

// A text that is shared, never copied, between the values that hold it.
using SharedText = std::shared_ptr<const std::string>;

template <class T>
concept TextLike = std::is_convertible_v<T, std::string_view>;

class Value {
 public:
  Value() = default;
  // Exactly bool: a pointer must never turn into a flag.
  template <class T>
    requires std::is_same_v<T, bool>
  Value(T b) : v_(b), kind_(ValueKind::Flag) {}
  template <class T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
  Value(T n) : v_(static_cast<double>(n)), kind_(ValueKind::Number) {}
  template <std::size_t N>
  Value(const char (&s)[N]) : Value(std::string_view(s, N - 1)) {}
  Value(std::string_view s);
  Value(std::string s);
  Value(Color c) : v_(c), kind_(ValueKind::Color) {}
  Value(Vec2 v) : v_(v), kind_(ValueKind::Vec2) {}
  Value(EnumValue e) : v_(e), kind_(ValueKind::Enum) {}
  Value(Record r);
  Value(const Node& n);

  // Named makers for the kinds that share a payload with another kind.
  static Value text(std::string_view s) { return Value(s); }
  static Value binding(std::string text, BindingMode mode = BindingMode::Live, DeclSite site = {});
  static Value expr_object(std::string text, DeclSite site = {});
  static Value state_var(std::string name);
  static Value callable(std::string name, CallableFn fn);
  static Value tr_key(std::string key, std::string context = {});
  static Value proto_ref(std::string key);

  ValueKind kind() const { return kind_; }

  bool is_absent() const { return kind_ == ValueKind::Absent; }
  bool is_flag() const { return kind() == ValueKind::Flag; }
  bool is_number() const { return kind() == ValueKind::Number; }
  bool is_text() const { return kind() == ValueKind::Text; }
  bool is_record() const { return kind() == ValueKind::Record; }
  bool is_node() const { return kind() == ValueKind::Node; }
  bool is_binding() const { return kind() == ValueKind::Binding; }
  bool is_expr_object() const { return kind() == ValueKind::ExprObject; }
  bool is_state_var() const { return kind() == ValueKind::StateVar; }
  bool is_callable() const { return kind() == ValueKind::Callable; }
  bool is_tr_key() const { return kind() == ValueKind::TrKey; }
  bool is_color() const { return kind() == ValueKind::Color; }
  bool is_vec2() const { return kind() == ValueKind::Vec2; }
  bool is_enum() const { return kind() == ValueKind::Enum; }
  bool is_proto_ref() const { return kind() == ValueKind::ProtoRef; }
  // A live binding or a state variable reference: decided only at run time.
  bool is_live() const { return is_binding() || is_state_var(); }

  // Accessors: each requires the matching kind (checked; a mismatch throws std::logic_error,
  // which is a programming fault in a builder, never a data fault).
  bool flag() const;
  double number() const;
  const std::string& text() const;  // Text, StateVar (its name), ProtoRef (its key)
  const Record& record() const;
  Node node() const;
  const Expression& expression() const;  // Binding or ExprObject
  const CallableData& callable() const;
  const TrKeyData& tr_key() const;
  Color color() const;
  Vec2 vec2() const;
  EnumValue enum_value() const;

  // Total reading of props: the named entry of a record, absent for any other kind.
  const Value& get(std::string_view key) const;

  // Structural equality (records and nodes by content, callables by identity).
  friend bool operator==(const Value& a, const Value& b);

 private:
  // Kinds that share a payload alternative (texts, expressions) are told apart by kind_.
  using Payload =
      std::variant<std::monostate, bool, double, SharedText, std::shared_ptr<const Record>,
                   std::shared_ptr<const NodeData>, std::shared_ptr<const Expression>,
                   std::shared_ptr<const CallableData>, std::shared_ptr<const TrKeyData>, Color,
                   Vec2, EnumValue>;
  Payload v_;
  ValueKind kind_ = ValueKind::Absent;

  template <class T>
  Value(ValueKind k, T payload) : v_(std::move(payload)), kind_(k) {}
  friend class Node;
};

// The three truth rules.
// holds: anything but absent and false (0 and "" hold) — builder defaults, fif, fallback chains.
inline bool holds(const Value& v) { return !v.is_absent() && !(v.is_flag() && !v.flag()); }
// present: anything but absent (false counts) — fifnn, "handed on only when present".
inline bool present(const Value& v) { return !v.is_absent(); }
// truthy: the binding language's rule — false for absent, false, 0, NaN, "" and the empty
// prototype reference.
bool truthy(const Value& v);

// Default rule: `v` when it holds, else the fallback.
inline const Value& or_default(const Value& v, const Value& fallback) {
  return holds(v) ? v : fallback;
}

// The declaration site of a binding, kept only in debug runs (for parse-error messages).
DeclSite decl_site(const Site& site);

// Helpers that read like the declarations they build. Their texts are the system's own binding
// expressions and stand exactly as written.
inline Value bind(std::string text, const Site& site = Site::current()) {
  return Value::binding(std::move(text), BindingMode::Live, decl_site(site));
}
inline Value bind_two_way(std::string text, const Site& site = Site::current()) {
  return Value::binding(std::move(text), BindingMode::TwoWay, decl_site(site));
}
inline Value bind_write_back(std::string text, const Site& site = Site::current()) {
  return Value::binding(std::move(text), BindingMode::WriteBack, decl_site(site));
}
inline Value expr(std::string text, const Site& site = Site::current()) {
  return Value::expr_object(std::move(text), decl_site(site));
}
inline Value state_var(std::string name) { return Value::state_var(std::move(name)); }
inline Value rgba(std::uint32_t v) { return Value(Color::rgba(v)); }

}  // namespace ui
