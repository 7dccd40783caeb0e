/*
 * Builds, reads and compares values; the kinds built here pair a kind tag with a shared const
 * payload. The payload pointer carries no type, so each factory must store exactly the type that
 * the accessor for its kind casts to, and the accessors check the tag before casting. Truth,
 * conversion and equality branch on the same tag, so a new kind has to be considered in each of
 * them.
 */
#include "runtime/values/value.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"

namespace ui {

std::string_view kind_name(ValueKind k) {
  switch (k) {
    case ValueKind::Absent:
      return "absent";
    case ValueKind::Flag:
      return "flag";
    case ValueKind::Number:
      return "number";
    case ValueKind::Text:
      return "text";
    case ValueKind::Record:
      return "record";
    case ValueKind::Node:
      return "node";
    case ValueKind::Binding:
      return "binding";
    case ValueKind::ExprObject:
      return "expression object";
    case ValueKind::StateVar:
      return "state variable reference";
    case ValueKind::Callable:
      return "callable";
    case ValueKind::TrKey:
      return "translation key";
    case ValueKind::Color:
      return "colour";
    case ValueKind::Vec2:
      return "2D vector";
    case ValueKind::Enum:
      return "enumeration value";
    case ValueKind::ProtoRef:
      return "prototype reference";
    case ValueKind::Handle:
      return "handle";
  }
  return "?";
}

// Packs red into the top byte and alpha into the lowest, clamping first so that no channel spills
// into its neighbour. (1, 0.5, 0, 1) gives 0xFF8000FF, as 127.5 rounds up to 128.
std::uint32_t Color::to_rgba() const {
  auto byte = [](float f) -> std::uint32_t {
    const double c = std::clamp(static_cast<double>(f), 0.0, 1.0);
    return static_cast<std::uint32_t>(std::lround(c * 255.0));
  };
  return byte(r) << 24 | byte(g) << 16 | byte(b) << 8 | byte(a);
}

Value::Value(std::string_view s)
    : heap_(std::make_shared<const std::string>(s)), kind_(ValueKind::Text) {}
Value::Value(std::string s)
    : heap_(std::make_shared<const std::string>(std::move(s))), kind_(ValueKind::Text) {}
Value::Value(Record r)
    : heap_(std::make_shared<const Record>(std::move(r))), kind_(ValueKind::Record) {}
// Shares the node's own data instead of copying it, so `node()` later returns a node for which
// `same` holds.
Value::Value(const Node& n) : heap_(n.d_), kind_(ValueKind::Node) {}

Value Value::binding(std::string text, BindingMode mode, DeclSite site) {
  return Value(ValueKind::Binding,
               std::make_shared<const Expression>(Expression{std::move(text), mode, site}));
}
// The caller has no say in the mode; a fixed Live keeps it from ever making two expression objects
// unequal.
Value Value::expr_object(std::string text, DeclSite site) {
  return Value(ValueKind::ExprObject, std::make_shared<const Expression>(
                                          Expression{std::move(text), BindingMode::Live, site}));
}
Value Value::state_var(std::string name) {
  return Value(ValueKind::StateVar, std::make_shared<const std::string>(std::move(name)));
}
// Every call allocates its own payload, and equality compares payload pointers, so two callables
// made from the same name and function are unequal.
Value Value::callable(std::string name, CallableFn fn, std::vector<std::string> holder_fields) {
  return Value(ValueKind::Callable, std::make_shared<const CallableData>(CallableData{
                                        std::move(name), std::move(fn), std::move(holder_fields)}));
}
Value Value::tr_key(std::string key, std::string context) {
  return Value(ValueKind::TrKey,
               std::make_shared<const TrKeyData>(TrKeyData{std::move(key), std::move(context)}));
}
Value Value::proto_ref(std::string key) {
  return Value(ValueKind::ProtoRef, std::make_shared<const std::string>(std::move(key)));
}
Value Value::handle(std::string type, std::string world, std::string name) {
  return Value(ValueKind::Handle, std::make_shared<const HandleData>(HandleData{
                                      std::move(type), std::move(world), std::move(name)}));
}

namespace value_detail {
// Never returns: the accessors cast right after calling it and rely on the throw.
void wrong_kind(ValueKind have, std::string_view want) {
  throw std::logic_error("value is a " + std::string(kind_name(have)) + ", not a " +
                         std::string(want));
}
}  // namespace value_detail

using value_detail::wrong_kind;

Node Value::node() const {
  if (kind_ != ValueKind::Node) wrong_kind(kind_, "node");
  // The returned node shares ownership of the data and may outlive this value.
  return Node(std::static_pointer_cast<const NodeData>(heap_));
}
const Expression& Value::expression() const {
  if (kind_ != ValueKind::Binding && kind_ != ValueKind::ExprObject)
    wrong_kind(kind_, "expression");
  return *static_cast<const Expression*>(heap_.get());
}
const CallableData& Value::callable() const {
  if (kind_ != ValueKind::Callable) wrong_kind(kind_, "callable");
  return *static_cast<const CallableData*>(heap_.get());
}
const TrKeyData& Value::tr_key() const {
  if (kind_ != ValueKind::TrKey) wrong_kind(kind_, "translation key");
  return *static_cast<const TrKeyData*>(heap_.get());
}
const HandleData& Value::handle() const {
  if (kind_ != ValueKind::Handle) wrong_kind(kind_, "handle");
  return *static_cast<const HandleData*>(heap_.get());
}

// A value that is no record yields absent, not an error, so lookups can be chained:
// get("a").get("b") is absent when "a" is missing or a number. Nodes are not looked into either.
const Value& Value::get(std::string_view key) const {
  static const Value absent;
  if (kind_ != ValueKind::Record) return absent;
  return record().get(key);
}

bool truthy(const Value& v) {
  switch (v.kind()) {
    case ValueKind::Absent:
      return false;
    case ValueKind::Flag:
      return v.flag();
    case ValueKind::Number: {
      const double n = v.number();
      return n != 0 && !std::isnan(n);
    }
    case ValueKind::Text:
      return !v.text().empty();
    case ValueKind::ProtoRef:
      return !v.text().empty();
    // An empty record is truthy, and so is a zero vector.
    default:
      return true;
  }
}

namespace {

// The numbers of a plain list of exactly `n` finite numbers.
bool numbers_of(const Value& v, std::size_t n, double* out) {
  // A single named entry disqualifies the list. On failure `out` may be partly filled: a list of 3
  // and a text writes the 3 first, so callers read it only after true.
  if (!v.is_record() || !v.record().named().empty()) return false;
  const auto& items = v.record().positional();
  if (items.size() != n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (!items[i].is_number() || !std::isfinite(items[i].number())) return false;
    out[i] = items[i].number();
  }
  return true;
}

}  // namespace

std::optional<Vec2> as_vec2(const Value& v) {
  if (v.is_vec2()) return v.vec2();
  double n[2];
  // The list {3, 4} converts to (3, 4); {3} or {3, 4, 5} gives nothing.
  if (numbers_of(v, 2, n)) return Vec2{n[0], n[1]};
  return std::nullopt;
}

std::optional<Color> as_color(const Value& v) {
  if (v.is_color()) return v.color();
  double n[4];
  if (numbers_of(v, 4, n)) return Color(n[0], n[1], n[2], n[3]);
  return std::nullopt;
}

// Kinds must match first, so a 2D vector never equals the list {3, 4} although `as_vec2` reads
// both alike. Records and nodes recurse into their entries.
bool operator==(const Value& a, const Value& b) {
  if (a.kind_ != b.kind_) return false;
  switch (a.kind_) {
    case ValueKind::Absent:
      return true;
    case ValueKind::Flag:
      return a.flag() == b.flag();
    case ValueKind::Number:
      // NaN equals nothing, itself included, so a record directly holding one differs even from
      // its own copy.
      return a.number() == b.number();
    case ValueKind::Text:
    case ValueKind::StateVar:
    case ValueKind::ProtoRef:
      return a.text() == b.text();
    case ValueKind::Record:
      return a.record() == b.record();
    case ValueKind::Node:
      return a.node() == b.node();
    case ValueKind::Binding:
    case ValueKind::ExprObject:
      // The declaration site is left out, so the same text and mode written in two places compare
      // equal.
      return a.expression().text == b.expression().text &&
             a.expression().mode == b.expression().mode;
    case ValueKind::Callable:
      return a.heap_ == b.heap_;
    case ValueKind::TrKey:
      return a.tr_key().key == b.tr_key().key && a.tr_key().context == b.tr_key().context;
    case ValueKind::Color:
      return a.color() == b.color();
    case ValueKind::Vec2:
      return a.vec2() == b.vec2();
    case ValueKind::Enum:
      return a.enum_value() == b.enum_value();
    case ValueKind::Handle:
      return a.handle() == b.handle();
  }
  return false;
}

// With the debug flag off the result is a default site, so no behaviour may depend on it being
// filled in.
DeclSite decl_site(const Site& site) {
  if (!is_debug()) return {};
  return DeclSite{repo_relative(site.file_name()), site.line()};
}

}  // namespace ui
