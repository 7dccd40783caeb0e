// The one dynamic value type that every prop, field, context value and binding result holds.
//
// Absent and false are different values, and the difference matters: a builder default applies
// to absent or false (`holds`), "handed on only when present" skips only absent (`present`), and
// the binding language has its own truthiness (`truthy`). Value has no conversion to bool so that
// no caller can mix the three by accident.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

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
  Handle,    // a checked reference to an object the client keeps (a world transform)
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

// Where a runtime last found an expression's compiled form, so that every instance of a template
// finds it again without a search: `form` is valid for the owner whose key `owner` holds. A
// sequence lock (odd `seq` while written), since instances may be made on several threads.
struct CompiledHint {
  mutable std::atomic<std::uint64_t> seq{0};
  mutable std::atomic<std::uint64_t> owner{0};
  mutable std::atomic<const void*> form{nullptr};

  CompiledHint() = default;
  // A copy starts without a hint: it is another expression.
  CompiledHint(const CompiledHint&) {}
  CompiledHint& operator=(const CompiledHint&) { return *this; }

  const void* recall(std::uint64_t key) const {
    const std::uint64_t before = seq.load(std::memory_order_acquire);
    const std::uint64_t o = owner.load(std::memory_order_acquire);
    const void* f = form.load(std::memory_order_acquire);
    if ((before & 1) != 0 || o != key || seq.load(std::memory_order_relaxed) != before)
      return nullptr;
    return f;
  }
  void remember(std::uint64_t key, const void* f) const {
    std::uint64_t s = seq.load(std::memory_order_relaxed);
    if ((s & 1) != 0 || !seq.compare_exchange_strong(s, s + 1, std::memory_order_acquire,
                                                     std::memory_order_relaxed))
      return;
    owner.store(key, std::memory_order_release);
    form.store(f, std::memory_order_release);
    seq.store(s + 2, std::memory_order_release);
  }
};

struct Expression {
  std::string text;
  BindingMode mode = BindingMode::Live;
  DeclSite site;
  CompiledHint compiled{};
};

struct TrKeyData {
  std::string key;
  std::string context;
};

using CallableFn = std::function<Value(std::span<const Value>)>;

// A reference to an object of the client by what it is and where it lives: the transform named
// `name` in the world `world`. It holds no address: every use looks the object up again, so a
// handle whose object went is stale, never dangling.
struct HandleData {
  std::string type;  // "transform"
  std::string world;
  std::string name;
  friend bool operator==(const HandleData&, const HandleData&) = default;
};

struct CallableData {
  std::string name;  // for dumps and diagnostics
  CallableFn fn;
  // A method of the record that holds it (`scores.get_round_score_int(team)`): these fields of
  // that record, read where the call finds the callable, come before the call's own arguments,
  // so that the binding depends on them as on any other field it reads.
  std::vector<std::string> holder_fields = {};
};

// A text that is shared, never copied, between the values that hold it.
using SharedText = std::shared_ptr<const std::string>;

template <class T>
concept TextLike = std::is_convertible_v<T, std::string_view>;

namespace value_detail {
[[noreturn]] void wrong_kind(ValueKind have, std::string_view want);
constexpr std::uint32_t bit(ValueKind k) {
  return 1u << static_cast<unsigned>(k);
}
// The kinds whose payload is shared through a pointer.
inline constexpr std::uint32_t kHeapKinds =
    bit(ValueKind::Text) | bit(ValueKind::Record) | bit(ValueKind::Node) | bit(ValueKind::Binding) |
    bit(ValueKind::ExprObject) | bit(ValueKind::StateVar) | bit(ValueKind::Callable) |
    bit(ValueKind::TrKey) | bit(ValueKind::ProtoRef) | bit(ValueKind::Handle);
}  // namespace value_detail

class Value {
 public:
  Value() : s_() {}
  // Exactly bool: a pointer must never turn into a flag.
  template <class T>
  requires std::is_same_v<T, bool> Value(T b) : s_(b), kind_(ValueKind::Flag) {}
  template <class T>
  requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) Value(T n)
      : s_(static_cast<double>(n)), kind_(ValueKind::Number) {}
  template <std::size_t N>
  Value(const char (&s)[N]) : Value(std::string_view(s, N - 1)) {}
  Value(std::string_view s);
  Value(std::string s);
  Value(Color c) : s_(c), kind_(ValueKind::Color) {}
  Value(Vec2 v) : s_(v), kind_(ValueKind::Vec2) {}
  Value(EnumValue e) : s_(e), kind_(ValueKind::Enum) {}
  Value(Record r);
  Value(const Node& n);

  Value(const Value& o) : kind_(o.kind_) {
    if (on_heap(kind_))
      new (&heap_) Shared(o.heap_);
    else
      new (&s_) Scalar(o.s_);
  }
  Value(Value&& o) noexcept : kind_(o.kind_) {
    if (on_heap(kind_))
      new (&heap_) Shared(std::move(o.heap_));
    else
      new (&s_) Scalar(o.s_);
  }
  // The source may live inside this value's own payload (a record's entry), so it is taken
  // before the old payload is let go.
  Value& operator=(const Value& o) {
    const ValueKind k = o.kind_;
    if (on_heap(k)) {
      if (on_heap(kind_))
        heap_ = o.heap_;
      else
        new (&heap_) Shared(o.heap_);
    } else {
      const Scalar taken = o.s_;
      if (on_heap(kind_)) heap_.~Shared();
      new (&s_) Scalar(taken);
    }
    kind_ = k;
    return *this;
  }
  Value& operator=(Value&& o) noexcept {
    if (this == &o) return *this;
    const ValueKind k = o.kind_;
    if (on_heap(k)) {
      if (on_heap(kind_))
        heap_ = std::move(o.heap_);
      else
        new (&heap_) Shared(std::move(o.heap_));
    } else {
      const Scalar taken = o.s_;
      if (on_heap(kind_)) heap_.~Shared();
      new (&s_) Scalar(taken);
    }
    kind_ = k;
    return *this;
  }
  ~Value() {
    if (on_heap(kind_)) heap_.~Shared();
  }

  // Named makers for the kinds that share a payload with another kind.
  static Value text(std::string_view s) { return Value(s); }
  static Value binding(std::string text, BindingMode mode = BindingMode::Live, DeclSite site = {});
  static Value expr_object(std::string text, DeclSite site = {});
  static Value state_var(std::string name);
  static Value callable(std::string name, CallableFn fn,
                        std::vector<std::string> holder_fields = {});
  static Value tr_key(std::string key, std::string context = {});
  static Value proto_ref(std::string key);
  static Value handle(std::string type, std::string world, std::string name);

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
  bool is_handle() const { return kind() == ValueKind::Handle; }
  // A live binding or a state variable reference: decided only at run time.
  bool is_live() const { return is_binding() || is_state_var(); }

  // Accessors: each requires the matching kind (checked; a mismatch throws std::logic_error,
  // which is a programming fault in a builder, never a data fault).
  bool flag() const {
    if (kind_ != ValueKind::Flag) value_detail::wrong_kind(kind_, "flag");
    return s_.flag;
  }
  double number() const {
    if (kind_ != ValueKind::Number) value_detail::wrong_kind(kind_, "number");
    return s_.number;
  }
  // Text, StateVar (its name), ProtoRef (its key)
  const std::string& text() const {
    if (kind_ != ValueKind::Text && kind_ != ValueKind::StateVar && kind_ != ValueKind::ProtoRef)
      value_detail::wrong_kind(kind_, "text");
    return *static_cast<const std::string*>(heap_.get());
  }
  const Record& record() const {
    if (kind_ != ValueKind::Record) value_detail::wrong_kind(kind_, "record");
    return *static_cast<const Record*>(heap_.get());
  }
  Node node() const;
  const Expression& expression() const;  // Binding or ExprObject
  const CallableData& callable() const;
  const TrKeyData& tr_key() const;
  const HandleData& handle() const;
  Color color() const {
    if (kind_ != ValueKind::Color) value_detail::wrong_kind(kind_, "colour");
    return s_.color;
  }
  Vec2 vec2() const {
    if (kind_ != ValueKind::Vec2) value_detail::wrong_kind(kind_, "2D vector");
    return s_.vec2;
  }
  EnumValue enum_value() const {
    if (kind_ != ValueKind::Enum) value_detail::wrong_kind(kind_, "enumeration value");
    return s_.enumeration;
  }

  // Total reading of props: the named entry of a record, absent for any other kind.
  const Value& get(std::string_view key) const;

  // Structural equality (records and nodes by content, callables by identity).
  friend bool operator==(const Value& a, const Value& b);

 private:
  // Payloads held inline, copied as plain bytes.
  union Scalar {
    std::uint64_t none[2];
    bool flag;
    double number;
    Color color;
    Vec2 vec2;
    EnumValue enumeration;
    Scalar() : none{0, 0} {}
    Scalar(bool b) : flag(b) {}
    Scalar(double n) : number(n) {}
    Scalar(Color c) : color(c) {}
    Scalar(Vec2 v) : vec2(v) {}
    Scalar(EnumValue e) : enumeration(e) {}
  };
  static_assert(std::is_trivially_copyable_v<Scalar>);
  // Every shared payload (texts, records, nodes, expressions, callables, translation keys) is
  // held through one pointer type; kind_ says what it points to.
  using Shared = std::shared_ptr<const void>;

  static constexpr bool on_heap(ValueKind k) {
    return (value_detail::kHeapKinds >> static_cast<unsigned>(k)) & 1u;
  }
  union {
    Scalar s_;
    Shared heap_;
  };
  ValueKind kind_ = ValueKind::Absent;

  Value(ValueKind k, Shared payload) : heap_(std::move(payload)), kind_(k) {}
  friend class Node;
};

// The three truth rules.
// holds: anything but absent and false (0 and "" hold) — builder defaults, fif, fallback chains.
inline bool holds(const Value& v) {
  return !v.is_absent() && !(v.is_flag() && !v.flag());
}
// present: anything but absent (false counts) — fifnn, "handed on only when present".
inline bool present(const Value& v) {
  return !v.is_absent();
}
// truthy: the binding language's rule — false for absent, false, 0, NaN, "" and the empty
// prototype reference.
bool truthy(const Value& v);

// A 2D vector or a colour as a prop takes one from data: the value itself, or a plain list as
// data files write them, two numbers for a vector (points) and four fractions for a colour.
// Nothing for anything else.
std::optional<Vec2> as_vec2(const Value& v);
std::optional<Color> as_color(const Value& v);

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
inline Value state_var(std::string name) {
  return Value::state_var(std::move(name));
}
inline Value rgba(std::uint32_t v) {
  return Value(Color::rgba(v));
}

}  // namespace ui
