#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <exception>
#include <forward_list>
#include <iterator>
#include <limits>
#include <memory>
#include <new>
#include <vector>

#include "runtime/data/data_tree.hpp"
#include "runtime/data/dependencies.hpp"
#include "runtime/expr/expr.hpp"
#include "runtime/expr/format.hpp"
#include "runtime/expr/program.hpp"
#include "runtime/registry/registry.hpp"
#include "runtime/values/dump.hpp"
#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/utf8.hpp"

namespace ui {

using namespace expr_detail;

namespace {

// Out-parameter form for the hot paths: an optional<double> return goes through memory and
// stalls the load that reads it back.
inline bool as_number(const Value& v, double& out) {
  if (v.kind() == ValueKind::Number) {
    out = v.number();
    return true;
  }
  if (v.kind() == ValueKind::Enum) {
    out = static_cast<double>(v.enum_value().value);
    return true;
  }
  return false;
}

// `truthy` with the common kinds first, as plain branches.
inline bool truth_of(const Value& v) {
  const ValueKind k = v.kind();
  if (k == ValueKind::Flag) return v.flag();
  if (k == ValueKind::Absent) return false;
  if (k == ValueKind::Number) {
    const double n = v.number();
    return n != 0 && !std::isnan(n);
  }
  if (k == ValueKind::Text || k == ValueKind::ProtoRef) return !v.text().empty();
  return true;
}

// The flags that comparisons and logic yield, shared so that no result needs a new value.
const Value kTrue(true);
const Value kFalse(false);

// The whole number a value lies within a few units in the last place of, else the value: a
// product that is whole in decimals comes out of binary arithmetic a hair off it (0.57 * 100 is
// 56.99999999999999), and floor and ceil must take it as the whole number it stands for.
double snapped(double x) {
  const double whole = std::nearbyint(x);
  return std::fabs(x - whole) <= 4 * std::numeric_limits<double>::epsilon() * std::fabs(whole)
             ? whole
             : x;
}

std::optional<double> numeric(const Value& v) {
  if (v.is_number()) return v.number();
  if (v.is_enum()) return static_cast<double>(v.enum_value().value);
  return std::nullopt;
}

std::string a_kind(const Value& v) {
  const std::string_view k = kind_name(v.kind());
  const bool vowel = !k.empty() && std::string_view("aeiou").find(k[0]) != std::string_view::npos;
  return (vowel ? "an " : "a ") + std::string(k);
}

bool values_equal(const Value& a, const Value& b) {
  // Missing data counts as false, so `x == false` holds for a missing x.
  if (a.is_absent()) return b.is_absent() || (b.is_flag() && !b.flag());
  if (b.is_absent()) return a.is_flag() && !a.flag();
  if (a.is_enum() && b.is_enum()) return a.enum_value() == b.enum_value();
  double x = 0, y = 0;
  if (as_number(a, x) && as_number(b, y)) return x == y;
  return a == b;
}

// A few values on the stack: format arguments rarely number more than four. Made in place as
// they come, so that an unused place costs nothing.
class Values {
 public:
  Values() = default;
  Values(const Values&) = delete;
  Values& operator=(const Values&) = delete;
  ~Values() {
    for (std::size_t i = 0; i < std::min(n_, kInline); ++i) std::destroy_at(local(i));
  }
  void push(Value v) {
    if (n_ < kInline)
      std::construct_at(reinterpret_cast<Value*>(storage_ + n_ * sizeof(Value)), std::move(v));
    else
      more_.push_back(std::move(v));
    ++n_;
  }
  std::size_t size() const { return n_; }
  const Value& operator[](std::size_t i) const {
    return i < kInline ? *local(i) : more_[i - kInline];
  }
  std::vector<Value> to_vector() const {
    std::vector<Value> out;
    out.reserve(n_);
    for (std::size_t i = 0; i < n_; ++i) out.push_back((*this)[i]);
    return out;
  }

 private:
  static constexpr std::size_t kInline = 4;
  Value* local(std::size_t i) {
    return std::launder(reinterpret_cast<Value*>(storage_ + i * sizeof(Value)));
  }
  const Value* local(std::size_t i) const {
    return std::launder(reinterpret_cast<const Value*>(storage_ + i * sizeof(Value)));
  }
  alignas(Value) std::byte storage_[kInline * sizeof(Value)];
  std::vector<Value> more_;
  std::size_t n_ = 0;
};

// A count of characters as `truncate` takes it: whole ones, none below 1, all beyond the text.
std::string truncate_text(const std::string& s, double n) {
  if (!(n >= 1)) return {};
  if (n >= static_cast<double>(s.size())) return s;
  return truncate_code_points(s, static_cast<std::size_t>(n));
}

// `kEnds`: the evaluation of a planned binding whose plan holds where each of its paths ends
// (`DependencyIndex::plan_ends`). A path is then only its end (`peek_path`), and that instance
// carries none of the other ways to walk one.
template <bool kEnds = false>
class Eval {
 public:
  Eval(const CompiledExpr& e, const Scope& scope, const EvalEnv& env, ReadRecorder* rec,
       DependencyIndex::PlanEnds ends = {})
      : e_(e),
        p_(e.program()),
        scope_(scope),
        names_(kEnds ? nullptr : scope.as_name_scope()),
        env_(env),
        rec_(rec),
        ends_(ends) {}

  Datum run(std::uint32_t i) {
    const Instr& in = p_.code[i];
    switch (in.op) {
      case Op::Const:
        return Datum(p_.consts[in.a]);
      case Op::Path: {
        const DataView* view = nullptr;
        const Value* value = nullptr;
        if (peek_path(in, view, value))
          return view ? Datum(*view) : Datum(value ? *value : Value());
        Datum d = lookup(p_.names[in.a], in.pos);
        return members(std::move(d), in.b, in.c, in.pos);
      }
      case Op::Members:
        return members(run(in.a), in.b, in.c, in.pos);
      case Op::Index: {
        Datum base = run(in.a);
        Value key = value(in.b);
        return index(base, key, in.pos);
      }
      case Op::Call:
        return call(in);
      case Op::CallValue:
        return call_value(in);
      case Op::Not:
        return Datum(Value(!truth(in.a)));
      case Op::Neg: {
        Value v = value(in.a);
        if (v.is_absent()) return {};
        if (!v.is_number()) return fault(in.pos, "cannot negate " + a_kind(v));
        return Datum(Value(-v.number()));
      }
      case Op::And:
        return Datum(Value(truth(in.a) && truth(in.b)));
      case Op::Or:
        return Datum(Value(truth(in.a) || truth(in.b)));
      case Op::Eq:
        return Datum(Value(equal(in)));
      case Op::Ne:
        return Datum(Value(!equal(in)));
      case Op::Lt:
      case Op::Le:
      case Op::Gt:
      case Op::Ge:
        return Datum(Value(order(in)));
      case Op::Add:
      case Op::Sub:
      case Op::Mul:
      case Op::Div:
      case Op::Mod:
        return arithmetic(in);
      case Op::If:
        return truth(in.a) ? run(in.b) : run(in.c);
      case Op::List: {
        List l;
        for (std::uint32_t k = 0; k < in.b; ++k) l.append(value(p_.args[in.a + k]));
        return Datum(Value(std::move(l)));
      }
      case Op::Record: {
        Record r;
        for (std::uint32_t k = 0; k < in.b; ++k)
          r.set(p_.names[in.c + k], value(p_.args[in.a + k]));
        return Datum(Value(std::move(r)));
      }
      case Op::Ref:
        return Datum(Value::expr_object("@" + p_.names[in.a]));
    }
    return {};
  }

  Value value(std::uint32_t i) {
    const Ref r = fetch(i);
    if (const Value* v = r.value()) {
      // Scalars are made anew from their parts: copying a value that was just written is slower
      // than writing it again.
      const ValueKind k = v->kind();
      if (k == ValueKind::Flag) return Value(v->flag());
      if (k == ValueKind::Number) return Value(v->number());
      if (v == last_made_) return std::move(*last_made_);
      return *v;
    }
    if (r.is_number()) return Value(r.number());
    if (const DataView* view = r.view()) return view->snapshot(rec_);
    return Value();
  }

  // `value` for the whole expression: a logical, comparing or arithmetic root yields its flag or
  // number directly.
  [[gnu::always_inline]] Value result(std::uint32_t i) {
    // A conditional root yields its taken branch's value: no operand walk and no call for it.
    while (p_.code[i].op == Op::If) {
      const Instr& cond = p_.code[i];
      i = test(cond.a) ? cond.b : cond.c;
    }
    const Instr& in = p_.code[i];
    switch (in.op) {
      case Op::And:
        return Value(test(in.a) && test(in.b));
      case Op::Or:
        return Value(test(in.a) || test(in.b));
      case Op::Eq:
        return Value(equal(in));
      case Op::Ne:
        return Value(!equal(in));
      case Op::Lt:
      case Op::Le:
      case Op::Gt:
      case Op::Ge:
        return Value(order(in));
      case Op::Add:
      case Op::Sub:
      case Op::Mul:
      case Op::Div:
      case Op::Mod: {
        const Ref r = arith_here(in);
        return r.absent() ? Value() : Value(r.number());
      }
      default:
        return value(i);
    }
  }

  // Whether the evaluation reported a fault.
  bool faulted() const { return faulted_; }

  // Records what every path of a program that reads only its paths (`Program::reads_only_paths`)
  // reads, as evaluating it would, whether an evaluation would reach it or not. False when a
  // path's name is not fixed in the scope (`Scope::peek_fixed`) or it steps into data that is
  // not a data tree's: the reads recorded are then incomplete. `ends`: every path made one read,
  // of the node it ends on, so that the reads are the ends a planned evaluation can take.
  bool record_paths(ReadRecorder& rec, bool& ends) const {
    ends = p_.paths.size() <= Program::kPlannedEnds;
    for (const std::uint32_t i : p_.paths) {
      const PathPlan plan = record_path(p_.code[i], rec);
      if (plan == PathPlan::None) return false;
      ends = ends && plan == PathPlan::End;
    }
    return true;
  }

  // `truth` for the operands of the whole expression, with a planned path's end read in place
  // and a comparison asked for its answer rather than for a flag to test.
  [[gnu::always_inline]] bool test(std::uint32_t i) {
    const Instr& in = p_.code[i];
    if constexpr (kEnds) {
      if (in.op == Op::Path) {
        // Nothing is recorded, so a container is simply true.
        const DataNode& end = ends_[in.path];
        return !end.is_scalar() || truth_of(end.value());
      }
    }
    if (in.op == Op::Eq) return equal(in);
    if (in.op == Op::Ne) return !equal(in);
    return truth(i);
  }

  bool truth(std::uint32_t i) {
    const Ref r = fetch(i);
    if (const Value* v = r.value()) return truth_of(*v);
    if (r.is_number()) return r.number() != 0 && !std::isnan(r.number());
    if (const DataView* view = r.view()) {
      view->touch(rec_);
      return true;
    }
    return false;
  }

 private:
  // An operand on the hot paths: a value that already exists (a constant, a stored leaf, a
  // shared flag, a datum made the general way), a view, or a number worked out here; nothing is
  // absent. Two words, so that it travels in registers and no value is made or copied.
  class Ref {
   public:
    Ref() = default;
    static Ref of(const Value* v) { return Ref(reinterpret_cast<std::uintptr_t>(v), 0); }
    static Ref of(const DataView* v) {
      return v ? Ref(reinterpret_cast<std::uintptr_t>(v) | kView, 0) : Ref();
    }
    static Ref of(double n) { return Ref(kNumber, n); }

    bool absent() const { return bits_ == 0; }
    const Value* value() const {
      return (bits_ & kTags) ? nullptr : reinterpret_cast<const Value*>(bits_);
    }
    const DataView* view() const {
      return (bits_ & kView) ? reinterpret_cast<const DataView*>(bits_ & ~kTags) : nullptr;
    }
    bool is_number() const { return bits_ == kNumber; }
    double number() const { return number_; }

   private:
    static constexpr std::uintptr_t kView = 1, kNumber = 2, kTags = 3;
    static_assert(alignof(Value) > kTags && alignof(DataView) > kTags);
    Ref(std::uintptr_t bits, double n) : bits_(bits), number_(n) {}
    std::uintptr_t bits_ = 0;
    double number_ = 0;
  };

  // Datums made the general way during one evaluation, at fixed addresses until it ends. The
  // first few live in place, made only when needed: most evaluations make none, and an array of
  // optionals would cost its setting up and tearing down every time.
  class Made {
   public:
    Made() = default;
    Made(const Made&) = delete;
    Made& operator=(const Made&) = delete;
    // Inline and a single test when nothing was made, as in most evaluations.
    [[gnu::always_inline]] ~Made() {
      if (used_ != 0) [[unlikely]]
        destroy();
    }
    Datum& keep(Datum d) {
      if (used_ == kInline) return more_.emplace_front(std::move(d));
      Datum* slot = std::construct_at(reinterpret_cast<Datum*>(storage_ + used_ * sizeof(Datum)),
                                      std::move(d));
      ++used_;
      return *slot;
    }

   private:
    [[gnu::noinline]] void destroy() {
      for (std::size_t k = 0; k < used_; ++k) std::destroy_at(at(k));
    }
    Datum* at(std::size_t k) {
      return std::launder(reinterpret_cast<Datum*>(storage_ + k * sizeof(Datum)));
    }
    static constexpr std::size_t kInline = 4;
    alignas(Datum) std::byte storage_[kInline * sizeof(Datum)];
    std::size_t used_ = 0;
    std::forward_list<Datum> more_;
  };

  static bool number_of(const Ref& r, double& out) {
    if (r.is_number()) {
      out = r.number();
      return true;
    }
    const Value* v = r.value();
    return v && as_number(*v, out);
  }

  static Ref flag(bool b) { return Ref::of(b ? &kTrue : &kFalse); }

  // Leaves are told apart by plain branches before the switch: its jump table is an indirect
  // branch, which predicts worse, and most operands are leaves. Inlined into the operators, so
  // that reading a leaf costs no call.
  [[gnu::always_inline]] Ref fetch(std::uint32_t i) {
    const Instr& in = p_.code[i];
    if (in.op == Op::Path) {
      const DataView* view = nullptr;
      const Value* value = nullptr;
      if (peek_path(in, view, value)) return view ? Ref::of(view) : Ref::of(value);
      return general(i);
    }
    if (in.op == Op::Const) return Ref::of(&p_.consts[in.a]);
    return operand(i);
  }

  Ref operand(std::uint32_t i) {
    const Instr& in = p_.code[i];
    switch (in.op) {
      case Op::Path:
      case Op::Const:
        return fetch(i);
      case Op::If:
        return operand(truth(in.a) ? in.b : in.c);
      case Op::Not:
        return flag(!truth(in.a));
      case Op::And:
        return flag(truth(in.a) && truth(in.b));
      case Op::Or:
        return flag(truth(in.a) || truth(in.b));
      case Op::Eq:
        return flag(equal(in));
      case Op::Ne:
        return flag(!equal(in));
      case Op::Lt:
      case Op::Le:
      case Op::Gt:
      case Op::Ge:
        return flag(order(in));
      case Op::Add:
      case Op::Sub:
      case Op::Mul:
      case Op::Div:
      case Op::Mod:
        return arith(in);
      case Op::Call:
        if (in.fn == Fn::Truthy) return flag(truth(p_.args[in.a]));
        if (in.fn == Fn::Falsy) return flag(!truth(p_.args[in.a]));
        break;
      default:
        break;
    }
    return general(i);
  }

  [[gnu::noinline]] Ref general(std::uint32_t i) {
    Datum& d = made_.keep(run(i));
    if (d.view) return Ref::of(d.view);
    last_made_ = &d.value;
    return Ref::of(&d.value);
  }

  // A path through stored data, without copies: sets `view` or `value` (both null: missing).
  // False when a step needs the general way (a computed member, a plain record, a fault to
  // report); the caller then evaluates it normally.
  [[gnu::always_inline]] bool peek_path(const Instr& in, const DataView*& view,
                                        const Value*& value) {
    if constexpr (kEnds) {
      // A planned binding's path ends where it did when planned, on a leaf or a container.
      const DataNode& end = ends_[in.path];
      if (end.is_scalar())
        value = &end.value();
      else
        view = &end;
      return true;
    }
    if (names_ && in.c != 0) {
      PathMemo& memo = p_.memos[static_cast<std::size_t>(&in - p_.code.data())];
      const DataNode* end = recall(memo);
      if (end || (end = walk_tree(in, memo))) {
        if (end->is_scalar()) {
          if (rec_) rec_->read(*end);
          value = &end->value();
        } else {
          view = end;
        }
        return true;
      }
    }
    const HashedName& root = p_.hashed[in.a];
    if (names_ ? !names_->peek_inline(root, rec_, view, value)
               : !scope_.peek_hashed(root, rec_, view, value))
      return false;
    for (std::uint32_t k = 0; k < in.c; ++k) {
      if (!view) {
        if (!value || value->is_absent()) {
          value = nullptr;
          return true;
        }
        return false;
      }
      const DataView* next_view = nullptr;
      const Value* next_value = nullptr;
      const HashedName& member = p_.hashed[in.b + k];
      const DataNode* node = view->as_data_node();
      if (node ? !node->peek_inline(member, rec_, next_view, next_value)
               : !view->peek_hashed(member, rec_, next_view, next_value))
        return false;
      view = next_view;
      value = next_value;
    }
    return true;
  }

  // What a path's plan holds: nothing (the path cannot be planned), reads, or the one read of the
  // node it ends on, which `peek_path` finds as a leaf's value or a container's view.
  enum class PathPlan { None, Reads, End };

  // What `peek_path`, or the general walk it hands over to, reads of a path, and what reads the
  // view it ends on (a truth test or a comparison touches it, a value snapshots it).
  PathPlan record_path(const Instr& in, ReadRecorder& rec) const {
    // What the scope reads itself (the member of a data node that it answers from), noted so
    // that a leaf it hands over is told from a value it stores.
    struct Noted final : ReadRecorder {
      explicit Noted(ReadRecorder& r) : to(r) {}
      void read(const DataNode& n, std::string_view tail) override {
        one = !node && tail.empty();
        node = &n;
        to.read(n, tail);
      }
      ReadRecorder& to;
      const DataNode* node = nullptr;
      bool one = false;  // one read, of the node itself
    } noted(rec);
    const DataView* view = nullptr;
    const Value* value = nullptr;
    if (!scope_.peek_fixed(p_.hashed[in.a], &noted, view, value)) return PathPlan::None;
    if (!view) {
      // A stored value is walked as a value: nothing is read. A leaf's value ends the path only
      // when no member follows.
      const bool end = noted.one && in.c == 0 && value == &noted.node->value();
      return end ? PathPlan::End : PathPlan::Reads;
    }
    const bool clean = noted.node == nullptr;
    for (std::uint32_t k = 0; k < in.c; ++k) {
      const DataNode* node = view->as_data_node();
      if (!node) return PathPlan::None;
      const HashedName& m = p_.hashed[in.b + k];
      if (node->is_map()) {
        if (const DataNode* c = node->find_inline(m)) {
          if (c->is_scalar()) {
            // Past a leaf, the general walk reads it and then finds no member or faults.
            rec.read(*c);
            return clean && k + 1 == in.c ? PathPlan::End : PathPlan::Reads;
          }
          view = c;
          continue;
        }
      }
      // As `DataNode::member` reads what it does not hold.
      if (node->is_scalar())
        rec.read(*node);
      else
        rec.read(*node, is_size_member(m.text) ? kSizeSegment : m.text);
      return PathPlan::Reads;
    }
    const DataNode* node = view->as_data_node();
    if (!node) return PathPlan::None;
    rec.read(*node);
    // A name that stands for a view of a leaf is used as that view, not as the leaf's value.
    return clean && !node->is_scalar() ? PathPlan::End : PathPlan::Reads;
  }

  // The node a path reached last time, when the scope and its tree are as they were then.
  [[gnu::always_inline]] const DataNode* recall(const PathMemo& memo) const {
    const std::uint64_t seq = memo.seq.load(std::memory_order_acquire);
    const std::uint64_t scope_stamp = memo.scope_stamp.load(std::memory_order_acquire);
    const DataTree* tree = memo.tree.load(std::memory_order_acquire);
    const std::uint64_t tree_stamp = memo.tree_stamp.load(std::memory_order_acquire);
    const DataNode* end = memo.end.load(std::memory_order_acquire);
    if ((seq & 1) != 0 || memo.seq.load(std::memory_order_relaxed) != seq) return nullptr;
    // An unchanged scope still holds the path's root, so its tree is alive and can be asked.
    // Stamps are never shared by scopes with different bindings: the stamp alone identifies them.
    if (scope_stamp != names_->stamp() || tree->stamp() != tree_stamp) return nullptr;
    return end;
  }

  // A path whose root name is held by the scope itself and whose every step is a member of a
  // map of one tree: the node it ends on, remembered. Null for anything else (the general walk
  // then takes it, and records what it reads).
  [[gnu::noinline]] const DataNode* walk_tree(const Instr& in, PathMemo& memo) const {
    const Datum* bound = names_->find_local(p_.hashed[in.a]);
    if (!bound || !bound->view) return nullptr;
    const DataNode* root = bound->view->as_data_node();
    if (!root) return nullptr;
    const DataNode* node = root;
    for (std::uint32_t k = 0; k < in.c; ++k) {
      if (!node->is_map()) return nullptr;
      node = node->find_inline(p_.hashed[in.b + k]);
      if (!node) return nullptr;
    }
    std::uint64_t seq = memo.seq.load(std::memory_order_relaxed);
    if ((seq & 1) == 0 && memo.seq.compare_exchange_strong(seq, seq + 1, std::memory_order_acquire,
                                                           std::memory_order_relaxed)) {
      memo.scope_stamp.store(names_->stamp(), std::memory_order_release);
      memo.tree.store(&root->tree(), std::memory_order_release);
      memo.tree_stamp.store(root->tree().stamp(), std::memory_order_release);
      memo.end.store(node, std::memory_order_release);
      memo.seq.store(seq + 2, std::memory_order_release);
    }
    return node;
  }

  static const Value& or_absent(const Value* v) {
    static const Value absent;
    return v ? *v : absent;
  }

  Datum fault(std::uint32_t pos, std::string message) {
    faulted_ = true;
    if (env_.diagnostics)
      env_.diagnostics->add("expression \"" + e_.text() + "\"",
                            message + " (at column " + std::to_string(pos + 1) + ")");
    return {};
  }

  Datum lookup(const std::string& name, std::uint32_t pos) {
    std::optional<Datum> d = scope_.lookup(name, rec_);
    if (!d)
      return fault(pos, "unknown name \"" + name + "\": no data context in scope declares it");
    return std::move(*d);
  }

  Datum members(Datum d, std::uint32_t first, std::uint32_t count, std::uint32_t pos) {
    for (std::uint32_t k = 0; k < count; ++k) {
      const std::string& m = p_.names[first + k];
      if (d.view) {
        d = d.view->member(m, rec_);
      } else {
        d = value_member(d.value, m, pos);
      }
    }
    return d;
  }

  Datum value_member(const Value& v, std::string_view m, std::uint32_t pos) {
    switch (v.kind()) {
      case ValueKind::Absent:
        return {};
      case ValueKind::Record: {
        const Record& r = v.record();
        if (r.has(m)) return Datum(r.get(m));
        const std::size_t n = r.named().size() + r.positional().size();
        if (m == "length") return Datum(Value(n));
        if (m == "hasAny") return Datum(Value(n > 0));
        return {};
      }
      case ValueKind::Node:
        return Datum(v.node().get(m));
      case ValueKind::Vec2:
        if (m == "x") return Datum(Value(v.vec2().x));
        if (m == "y") return Datum(Value(v.vec2().y));
        break;
      case ValueKind::Color:
        if (m == "r") return Datum(Value(v.color().r));
        if (m == "g") return Datum(Value(v.color().g));
        if (m == "b") return Datum(Value(v.color().b));
        if (m == "a") return Datum(Value(v.color().a));
        break;
      default:
        break;
    }
    return fault(pos, a_kind(v) + " has no member \"" + std::string(m) + "\"");
  }

  Datum index(const Datum& base, const Value& key, std::uint32_t pos) {
    if (key.is_absent()) return {};
    if (base.view) {
      std::string why;
      Datum d = base.view->element(key, rec_, why);
      if (!why.empty()) return fault(pos, why);
      return d;
    }
    const Value& v = base.value;
    if (v.is_absent()) return {};
    if (!v.is_record()) return fault(pos, "cannot index " + a_kind(v));
    const Record& r = v.record();
    if (key.is_text()) return Datum(r.get(key.text()));
    std::optional<double> n = numeric(key);
    if (!n) return fault(pos, "cannot index a record by " + a_kind(key));
    const auto& items = r.positional();
    if (*n != std::floor(*n))
      return fault(pos, "list position " + number_text(*n) + " is not a whole number");
    if (*n < 0 || *n >= static_cast<double>(items.size())) {
      if (items.empty()) return {};
      return fault(pos, "position " + number_text(*n) + " is outside the list of " +
                            std::to_string(items.size()));
    }
    return Datum(items[static_cast<std::size_t>(*n)]);
  }

  bool equal(const Instr& in) {
    const Ref a = fetch(in.a);
    const Ref b = fetch(in.b);
    const DataView* av = a.view();
    const DataView* bv = b.view();
    if (a.is_number() || b.is_number()) {
      if (av) av->touch(rec_);
      if (bv) bv->touch(rec_);
      double x = 0, y = 0;
      return number_of(a, x) && number_of(b, y) && x == y;
    }
    if (!av && !bv) {
      const Value* x = a.value();
      const Value* y = b.value();
      if (x && y && x->kind() == y->kind()) {
        switch (x->kind()) {
          case ValueKind::Enum:
            return x->enum_value() == y->enum_value();
          case ValueKind::Number:
            return x->number() == y->number();
          case ValueKind::Flag:
            return x->flag() == y->flag();
          default:
            break;
        }
      }
      return values_equal(or_absent(x), or_absent(y));
    }
    if (av && bv) {
      av->touch(rec_);
      bv->touch(rec_);
      return av == bv;
    }
    const DataView& view = av ? *av : *bv;
    const Value& other = or_absent(av ? b.value() : a.value());
    if (!other.is_record()) {
      view.touch(rec_);
      return false;
    }
    return view.snapshot(rec_) == other;
  }

  bool order(const Instr& in) {
    const Ref a = fetch(in.a);
    const Ref b = fetch(in.b);
    if (const DataView* v = a.view()) v->touch(rec_);
    if (const DataView* v = b.view()) v->touch(rec_);
    double x = 0, y = 0;
    if (!number_of(a, x) || !number_of(b, y)) return false;
    switch (in.op) {
      case Op::Lt:
        return x < y;
      case Op::Le:
        return x <= y;
      case Op::Gt:
        return x > y;
      default:
        return x >= y;
    }
  }

  Datum arithmetic(const Instr& in) {
    const Ref r = arith(in);
    return r.absent() ? Datum() : Datum(Value(r.number()));
  }

  // An arithmetic result, a number or absent (missing data, or a fault reported), returned in
  // registers. Two numbers take the short way; anything else is told apart out of it.
  Ref arith(const Instr& in) { return arith_here(in); }

  // `arith` in line, for the whole expression.
  [[gnu::always_inline]] Ref arith_here(const Instr& in) {
    const Ref ra = term(in.a);
    const Ref rb = term(in.b);
    auto number = [](const Ref& r, double& n) {
      if (r.is_number()) {
        n = r.number();
        return true;
      }
      const Value* v = r.value();
      if (!v || v->kind() != ValueKind::Number) return false;
      n = v->number();
      return true;
    };
    double x = 0, y = 0;
    if (!number(ra, x) || !number(rb, y)) [[unlikely]]
      return arith_other(in, ra, rb);
    double r;
    switch (in.op) {
      case Op::Add:
        r = x + y;
        break;
      case Op::Sub:
        r = x - y;
        break;
      case Op::Mul:
        r = x * y;
        break;
      case Op::Div:
        if (y == 0) [[unlikely]]
          return arith_fault(in, "division by zero");
        r = x / y;
        break;
      default:
        if (y == 0) [[unlikely]]
          return arith_fault(in, "remainder of a division by zero");
        r = std::fmod(x, y);
        break;
    }
    // Data holds no infinity, so only an overflow makes one: told, as a division by zero is.
    if (!std::isfinite(r)) [[unlikely]]
      return overflow_fault(in, x, y);
    return Ref::of(r);
  }

  [[gnu::noinline]] Ref overflow_fault(const Instr& in, double x, double y) {
    static constexpr const char* signs[] = {" + ", " - ", " * ", " / ", " % "};
    fault(in.pos, "the result of " + number_text(x) +
                      signs[static_cast<int>(in.op) - static_cast<int>(Op::Add)] + number_text(y) +
                      " is too large for a number");
    return {};
  }

  // An operand of arithmetic: arithmetic in turn is worked out here, not through `operand`.
  [[gnu::always_inline]] Ref term(std::uint32_t i) {
    const Instr& in = p_.code[i];
    if (in.op >= Op::Add && in.op <= Op::Mod) return arith(in);
    return fetch(i);
  }

  // Operands that are not both numbers: absent when one is missing, a fault otherwise.
  [[gnu::noinline]] Ref arith_other(const Instr& in, Ref ra, Ref rb) {
    auto missing = [](const Ref& r) { return r.absent() || (r.value() && r.value()->is_absent()); };
    if (missing(ra) || missing(rb)) return {};
    static constexpr const char* verbs[] = {"add", "subtract", "multiply", "divide",
                                            "take the remainder of"};
    const auto verb = verbs[static_cast<int>(in.op) - static_cast<int>(Op::Add)];
    if (const DataView* v = ra.view()) v->touch(rec_);
    if (const DataView* v = rb.view()) v->touch(rec_);
    auto kind = [](const Ref& r) {
      return r.view()        ? std::string("a record")
             : r.is_number() ? std::string("a number")
                             : a_kind(*r.value());
    };
    fault(in.pos, std::string("cannot ") + verb + " " + kind(ra) + " and " + kind(rb));
    return {};
  }

  [[gnu::noinline]] Ref arith_fault(const Instr& in, const char* message) {
    fault(in.pos, message);
    return {};
  }

  Datum call_value(const Instr& in) {
    const Value callee = value(in.a);
    if (callee.is_absent()) return {};
    if (!callee.is_callable()) return fault(in.pos, "cannot call " + a_kind(callee));
    Values args;
    for (std::uint32_t k = 0; k < in.c; ++k) args.push(value(p_.args[in.b + k]));
    const std::vector<Value> list = args.to_vector();
    const CallableData& c = callee.callable();
    std::vector<Value> full;
    if (!c.holder_fields.empty()) {
      full = holder_values(p_.code[in.a], c.holder_fields);
      full.insert(full.end(), list.begin(), list.end());
    }
    Value result;
    std::string failure;
    try {
      result = c.fn(std::span<const Value>(c.holder_fields.empty() ? list : full));
    } catch (const std::exception& ex) {
      failure = "callable " + c.name + " failed: " + ex.what();
    } catch (...) {
      failure = "callable " + c.name + " failed";
    }
    if (env_.calls) env_.calls->add({c.name, list, result});
    if (!failure.empty()) return fault(in.pos, failure);
    return Datum(std::move(result));
  }

  // The fields of the record a method was found in, read through the path that found it (so
  // the reads are recorded there); a callable reached by no member path has no holder, and its
  // fields are absent.
  std::vector<Value> holder_values(const Instr& callee, const std::vector<std::string>& fields) {
    Datum holder;
    if (callee.op == Op::Path && callee.c > 0) {
      holder = members(lookup(p_.names[callee.a], callee.pos), callee.b, callee.c - 1, callee.pos);
    } else if (callee.op == Op::Members && callee.c > 0) {
      holder = members(run(callee.a), callee.b, callee.c - 1, callee.pos);
    }
    std::vector<Value> out;
    for (const std::string& f : fields) {
      Datum d =
          holder.view ? holder.view->member(f, rec_) : value_member(holder.value, f, callee.pos);
      out.push_back(to_value(d, rec_));
    }
    return out;
  }

  // Arguments of format and format_tr: a list literal keeps its absent elements in place; any
  // other list is taken element by element; a single value is a list of one.
  void gather(std::uint32_t i, Values& out) {
    const Instr& in = p_.code[i];
    if (in.op == Op::List) {
      for (std::uint32_t k = 0; k < in.b; ++k) out.push(value(p_.args[in.a + k]));
      return;
    }
    Datum d = run(i);
    if (d.view) {
      if (!d.view->is_list()) {
        out.push(d.view->snapshot(rec_));
        return;
      }
      d.view->each([&](const Value&, const Datum& item) { out.push(to_value(item, rec_)); }, rec_);
      return;
    }
    if (d.value.is_absent()) return;
    if (d.value.is_record() && d.value.record().named().empty()) {
      for (const Value& v : d.value.record().positional()) out.push(v);
      return;
    }
    out.push(std::move(d.value));
  }

  void append_argument(std::string& out, const Value& v, const NumberSpec& spec,
                       std::uint32_t pos) {
    if (v.is_absent()) return;
    if (spec.plain) {
      out += v.is_text() ? v.text() : display_text(v, env_);
      return;
    }
    double n = 0;
    if (as_number(v, n)) {
      append_number(out, n, spec, env_.grouping_separator);
      return;
    }
    fault(pos, "the format spec needs a number, not " + a_kind(v));
    out += display_text(v, env_);
  }

  Value format(const FormatPattern& pattern, const Values& args, std::string_view text,
               std::uint32_t pos) {
    std::string out;
    out.reserve(text.size() + 8);
    std::size_t next = 0;
    for (const FormatPiece& piece : pattern.pieces) {
      out += piece.literal;
      if (!piece.placeholder) continue;
      if (next < args.size()) {
        append_argument(out, args[next], piece.spec, pos);
      } else {
        fault(pos, "format pattern \"" + std::string(text) + "\" has no argument for placeholder " +
                       std::to_string(next + 1));
      }
      ++next;
    }
    return Value(std::move(out));
  }

  // A pattern from data or a translation; a malformed one is shown as it is.
  Value format_text(const std::string& text, const Values& args, std::uint32_t pos) {
    std::string error;
    auto pattern = parse_pattern(text, error);
    if (!pattern) {
      fault(pos, "malformed format pattern \"" + text + "\": " + error);
      return Value(text);
    }
    return format(*pattern, args, text, pos);
  }

  std::string tr_text(const Value& key, const Value& context, std::uint32_t pos) {
    if (env_.language && rec_) rec_->read(*env_.language);
    std::string ctx;
    if (context.is_text())
      ctx = context.text();
    else if (!context.is_absent())
      fault(pos, "a translation context is a text, not " + a_kind(context));
    if (key.is_absent()) return {};
    if (key.is_tr_key()) {
      const TrKeyData& k = key.tr_key();
      return translate(k.key, context.is_absent() ? std::string_view(k.context) : ctx, env_,
                       e_.text());
    }
    if (!key.is_text()) {
      fault(pos, "a translation key is a text, not " + a_kind(key));
      return {};
    }
    if (key.text().empty()) return {};
    return translate(key.text(), ctx, env_, e_.text());
  }

  // A pattern argument: a text, or a translation key object translated now.
  std::optional<std::string> pattern_text(const Value& v, std::uint32_t pos) {
    if (v.is_text()) return v.text();
    if (v.is_tr_key()) return tr_text(v, Value(), pos);
    if (v.is_absent()) return std::string();
    fault(pos, "a format pattern is a text, not " + a_kind(v));
    return std::nullopt;
  }

  Datum number_fn(const Instr& in, double (*f)(double), const char* name) {
    const Value v = value(p_.args[in.a]);
    if (v.is_absent()) return {};
    auto n = numeric(v);
    if (!n) return fault(in.pos, std::string(name) + " needs a number, not " + a_kind(v));
    const double r = f(*n);
    return Datum(Value(r == 0 ? 0.0 : r));  // no "-0"
  }

  Datum call(const Instr& in) {
    auto arg = [&](std::uint32_t k) { return p_.args[in.a + k]; };
    switch (in.fn) {
      case Fn::Truthy:
        return Datum(Value(truth(arg(0))));
      case Fn::Falsy:
        return Datum(Value(!truth(arg(0))));
      case Fn::Present:
        return Datum(Value(!value(arg(0)).is_absent()));
      case Fn::Tr: {
        const Value key = value(arg(0));
        const Value ctx = in.b > 1 ? value(arg(1)) : Value();
        return Datum(Value(tr_text(key, ctx, in.pos)));
      }
      case Fn::Format:
      case Fn::FormatTr: {
        Values args;
        if (in.b > 1) gather(arg(1), args);
        if (in.c > 0) {
          const std::string& text = p_.consts[p_.code[arg(0)].a].text();
          return Datum(format(p_.patterns[in.c - 1], args, text, in.pos));
        }
        const Value first = value(arg(0));
        if (in.fn == Fn::FormatTr) {
          if (first.is_absent()) return Datum(Value(""));
          return Datum(format_text(tr_text(first, Value(), in.pos), args, in.pos));
        }
        auto text = pattern_text(first, in.pos);
        if (!text) return {};
        return Datum(format_text(*text, args, in.pos));
      }
      case Fn::Int:
        return number_fn(
            in, [](double x) { return std::trunc(x); }, "int");
      case Fn::Floor:
        return number_fn(
            in, [](double x) { return std::floor(snapped(x)); }, "floor");
      case Fn::Ceil:
        return number_fn(
            in, [](double x) { return std::ceil(snapped(x)); }, "ceil");
      case Fn::Abs:
        return number_fn(
            in, [](double x) { return std::fabs(x); }, "abs");
      case Fn::Clamp: {
        const Value x = value(arg(0)), lo = value(arg(1)), hi = value(arg(2));
        if (x.is_absent() || lo.is_absent() || hi.is_absent()) return {};
        auto a = numeric(x), l = numeric(lo), h = numeric(hi);
        if (!a || !l || !h) return fault(in.pos, "clamp needs numbers");
        if (*l > *h)
          return fault(in.pos, "clamp's low bound " + number_text(*l) +
                                   " is above its high bound " + number_text(*h));
        return Datum(Value(std::min(std::max(*a, *l), *h)));
      }
      case Fn::Min:
      case Fn::Max: {
        double best = 0;
        bool absent = false;
        for (std::uint32_t k = 0; k < in.b; ++k) {
          const Value v = value(arg(k));
          if (v.is_absent()) {
            absent = true;
            continue;
          }
          auto n = numeric(v);
          if (!n)
            return fault(in.pos, std::string(in.fn == Fn::Min ? "min" : "max") +
                                     " needs numbers, not " + a_kind(v));
          if (k == 0 || (in.fn == Fn::Min ? *n < best : *n > best)) best = *n;
        }
        if (absent) return {};
        return Datum(Value(best));
      }
      case Fn::Truncate: {
        Value t = value(arg(0));
        const Value n = value(arg(1));
        if (t.is_absent() || n.is_absent()) return {};
        if (t.is_tr_key()) t = Value(tr_text(t, Value(), in.pos));
        if (!t.is_text()) return fault(in.pos, "truncate needs a text, not " + a_kind(t));
        if (!n.is_number())
          return fault(in.pos, "truncate needs a number of characters, not " + a_kind(n));
        return Datum(Value(truncate_text(t.text(), n.number())));
      }
      case Fn::InternedName: {
        // The name a setting's value goes by among a switch's option keys: flags as "true" and
        // "false", numbers as they print ("60", "0.5"), enumeration members by name.
        const Value v = value(arg(0));
        if (v.is_absent()) return {};
        if (v.is_text()) return Datum(v);
        if (v.is_flag() || v.is_number() || v.is_enum()) return Datum(Value(display_text(v, env_)));
        return fault(in.pos, "interned_name needs a flag, number, text or enumeration member, not " +
                                 a_kind(v));
      }
      case Fn::Parent:
        if (!env_.parent_size) return fault(in.pos, "parent() has no parent size here");
        return Datum(Value(*env_.parent_size));
      case Fn::Prototype: {
        const Value k = value(arg(0));
        if (k.is_proto_ref()) return Datum(k);
        if (k.is_absent()) return Datum(Value::proto_ref(""));
        if (!k.is_text()) {
          fault(in.pos, "a prototype key is a text, not " + a_kind(k));
          return Datum(Value::proto_ref(""));
        }
        if (k.text().empty()) return Datum(Value::proto_ref(""));
        if (!has_prototype(k.text())) {
          fault(in.pos, "no prototype is registered under the key \"" + k.text() + "\"");
          return Datum(Value::proto_ref(""));
        }
        return Datum(Value::proto_ref(k.text()));
      }
    }
    return {};
  }

  const CompiledExpr& e_;
  const Program& p_;
  const Scope& scope_;
  const NameScope* names_;
  const EvalEnv& env_;
  ReadRecorder* rec_;
  // Set for a planned binding whose plan holds its paths' ends (`rec_` is then null).
  const DependencyIndex::PlanEnds ends_;
  Made made_;
  Value* last_made_ = nullptr;  // the latest value made the general way, handed on by moving
  bool faulted_ = false;
};

bool resolve_keys(const Program& p, std::uint32_t i, Eval<>& ev, TargetPath& out) {
  const Instr& in = p.code[i];
  switch (in.op) {
    case Op::Path:
      out.root = p.names[in.a];
      for (std::uint32_t k = 0; k < in.c; ++k) out.keys.emplace_back(p.names[in.b + k]);
      return true;
    case Op::Members:
      if (!resolve_keys(p, in.a, ev, out)) return false;
      for (std::uint32_t k = 0; k < in.c; ++k) out.keys.emplace_back(p.names[in.b + k]);
      return true;
    case Op::Index: {
      if (!resolve_keys(p, in.a, ev, out)) return false;
      Value key = ev.value(in.b);
      if (key.is_absent()) return false;
      out.keys.push_back(std::move(key));
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

void CallLog::add(CallRecord call) {
  if (calls_.size() == kKept) calls_.pop_front();
  calls_.push_back(std::move(call));
}

std::vector<CallRecord> CallLog::take() {
  std::vector<CallRecord> out(std::make_move_iterator(calls_.begin()),
                              std::make_move_iterator(calls_.end()));
  calls_.clear();
  return out;
}

Value evaluate(const CompiledExpr& e, const Scope& scope, const EvalEnv& env, ReadRecorder* rec) {
  Eval<> ev(e, scope, env, rec);
  return ev.result(e.program().root);
}

namespace {

// A binding's evaluation recorded in full. `quiet`: it was evaluated just now, reporting its
// faults, and is evaluated again only for its reads.
Value record_evaluation(const CompiledExpr& e, const Scope& scope, const EvalEnv& env,
                        DependencyIndex::Recording& rec, bool quiet) {
  Value v;
  if (quiet) {
    EvalEnv silent = env;
    silent.diagnostics = nullptr;
    v = evaluate(e, scope, silent, &rec);
  } else {
    v = evaluate(e, scope, env, &rec);
  }
  rec.commit();
  return v;
}

// A planned binding's evaluation that faulted, recorded as it ran: depending on every path, a
// faulty binding would report its fault again each time an untaken branch's data changed.
[[gnu::noinline]] void record_fault(const CompiledExpr& e, const Scope& scope, const EvalEnv& env,
                                    DependencyIndex& index, BindingId id) {
  auto rec = index.record(id);
  record_evaluation(e, scope, env, rec, true);
}

// A planned binding's evaluation. Its value is the only one returned here, so that it is made
// where the caller takes it: moved there, it was read whole right after its parts were written,
// which stalls.
template <bool kEnds>
[[gnu::always_inline]] inline Value evaluate_planned(const CompiledExpr& e, const Scope& scope,
                                                     const EvalEnv& env, DependencyIndex& index,
                                                     BindingId id, DependencyIndex::PlanEnds ends) {
  Eval<kEnds> ev(e, scope, env, nullptr, ends);
  Value v = ev.result(e.program().root);
  if (ev.faulted()) [[unlikely]]
    record_fault(e, scope, env, index, id);
  else
    index.settled(id);
  return v;
}

// A plan that does not hold its paths' ends (a path from a value the scope stores, say): the
// names are looked up as they are for any evaluation.
[[gnu::noinline]] Value evaluate_planned_by_names(const CompiledExpr& e, const Scope& scope,
                                                  const EvalEnv& env, DependencyIndex& index,
                                                  BindingId id) {
  return evaluate_planned<false>(e, scope, env, index, id, {});
}

// A binding that is not planned: planned now when its reads are only where its paths lead,
// recorded otherwise.
[[gnu::noinline]] Value evaluate_unplanned(const CompiledExpr& e, const Scope& scope,
                                           const EvalEnv& env, DependencyIndex& index,
                                           BindingId id) {
  const Program& p = e.program();
  if (!p.reads_only_paths) {
    auto rec = index.record(id);
    return record_evaluation(e, scope, env, rec, false);
  }
  const std::uint64_t epoch = resolution_epoch();
  auto rec = index.record(id);
  Eval<> planner(e, scope, env, nullptr);
  bool ends = false;
  if (!planner.record_paths(rec, ends)) {
    rec.restart();
    return record_evaluation(e, scope, env, rec, false);
  }
  if (ends) {
    // Evaluated from the ends just found, as after each change, rather than by its names again.
    rec.commit_plan(epoch, true);
    if (index.planned(id)) [[likely]]
      return evaluate_planned<true>(e, scope, env, index, id, index.plan_ends(id));
    auto again = index.record(id);
    return record_evaluation(e, scope, env, again, false);
  }
  Value v = planner.result(p.root);
  if (planner.faulted()) {
    rec.restart();
    record_evaluation(e, scope, env, rec, true);
    return v;
  }
  rec.commit_plan(epoch, ends);
  return v;
}

}  // namespace

Value evaluate_binding(const CompiledExpr& e, const Scope& scope, const EvalEnv& env,
                       DependencyIndex& index, BindingId id) {
  if (!e.program().reads_only_paths || !index.planned(id)) [[unlikely]]
    return evaluate_unplanned(e, scope, env, index, id);
  const DependencyIndex::PlanEnds ends = index.plan_ends(id);
  if (!ends) [[unlikely]]
    return evaluate_planned_by_names(e, scope, env, index, id);
  return evaluate_planned<true>(e, scope, env, index, id, ends);
}

Datum evaluate_datum(const CompiledExpr& e, const Scope& scope, const EvalEnv& env,
                     ReadRecorder* rec) {
  Eval<> ev(e, scope, env, rec);
  return ev.run(e.program().root);
}

std::optional<TargetPath> resolve_path(const CompiledExpr& e, const Scope& scope,
                                       const EvalEnv& env, ReadRecorder* rec) {
  Eval<> ev(e, scope, env, rec);
  TargetPath out;
  if (!resolve_keys(e.program(), e.program().root, ev, out)) return std::nullopt;
  return out;
}

std::optional<std::string> reference_name(const Value& v) {
  if (!v.is_expr_object()) return std::nullopt;
  const std::string& t = v.expression().text;
  if (t.size() < 2 || t[0] != '@') return std::nullopt;
  for (std::size_t i = 1; i < t.size(); ++i) {
    const char c = t[i];
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
                    (i > 1 && c >= '0' && c <= '9');
    if (!ok) return std::nullopt;
  }
  return t.substr(1);
}

namespace {

enum class Repeat { Each, Once };

std::string translate_with(std::string_view key, std::string_view context, const EvalEnv& env,
                           std::string_view source, Repeat repeat) {
  if (env.translations) {
    if (auto t = env.translations->find(key, context)) return *t;
  }
  if (env.diagnostics) {
    std::string where =
        context.empty() ? std::string() : " in context \"" + std::string(context) + "\"";
    std::string message = "no translation for the key \"" + std::string(key) + "\"" + where;
    if (repeat == Repeat::Once)
      env.diagnostics->add_once(std::string(source), std::move(message));
    else
      env.diagnostics->add(std::string(source), std::move(message));
  }
  return std::string(key);
}

}  // namespace

std::string translate(std::string_view key, std::string_view context, const EvalEnv& env,
                      std::string_view source) {
  return translate_with(key, context, env, source, Repeat::Each);
}

std::string display_text(const Value& v, const EvalEnv& env) {
  switch (v.kind()) {
    case ValueKind::Absent:
      return {};
    case ValueKind::Flag:
      return v.flag() ? "true" : "false";
    case ValueKind::Number:
      return number_text(v.number());
    case ValueKind::Text:
      return v.text();
    case ValueKind::TrKey:
      // Shown again at every layout and draw: a missing key is reported once.
      return translate_with(v.tr_key().key, v.tr_key().context, env, "label", Repeat::Once);
    case ValueKind::ProtoRef:
      return v.text();
    case ValueKind::Enum: {
      const EnumValue e = v.enum_value();
      if (e.type)
        for (const EnumMember& m : e.type->members)
          if (m.value == e.value) return std::string(m.name);
      return std::to_string(e.value);
    }
    default:
      return dump_scalar(v);
  }
}

// ---- scopes ----

NameScope& NameScope::bind(std::string name, Datum d) {
  stamp_ = next_data_stamp();
  reliance_.changed();
  for (auto& [n, held] : names_)
    if (n == name) {
      held = std::move(d);
      return *this;
    }
  hashes_.push_back(hash_name(name));
  names_.emplace_back(std::move(name), std::move(d));
  return *this;
}

NameScope& NameScope::set(std::string name, Value v) {
  return bind(std::move(name), Datum(std::move(v)));
}

NameScope& NameScope::set(std::string name, const DataView& view) {
  return bind(std::move(name), Datum(view));
}

bool NameScope::peek(std::string_view name, ReadRecorder* rec, const DataView*& view,
                     const Value*& value) const {
  return peek_hashed(HashedName(name), rec, view, value);
}

bool NameScope::peek_hashed(const HashedName& name, ReadRecorder* rec, const DataView*& view,
                            const Value*& value) const {
  return peek_inline(name, rec, view, value);
}

std::optional<Datum> NameScope::lookup(std::string_view name, ReadRecorder* rec) const {
  for (const auto& [n, d] : names_)
    if (n == name) return d;
  if (outer_) return outer_->lookup(name, rec);
  return std::nullopt;
}

std::optional<Datum> NodeScope::lookup(std::string_view name, ReadRecorder* rec) const {
  Datum d = root_->member(name, rec);
  if (d.view || !d.value.is_absent()) return d;
  if (outer_) {
    if (auto o = outer_->lookup(name, rec)) return o;
  }
  // A name the document lacks is missing data, not an undeclared context.
  return d;
}

bool NameScope::peek_fixed(const HashedName& name, ReadRecorder* rec, const DataView*& view,
                           const Value*& value) const {
  reliance_.relied_on(resolution_epoch());
  if (const Datum* d = find_local(name)) {
    if (d->view)
      view = d->view;
    else
      value = &d->value;
    return true;
  }
  return outer_ && outer_->peek_fixed(name, rec, view, value);
}

bool NodeScope::peek_fixed(const HashedName& name, ReadRecorder* rec, const DataView*& view,
                           const Value*& value) const {
  return peek_own(name, rec, view, value, true);
}

bool NodeScope::peek(std::string_view name, ReadRecorder* rec, const DataView*& view,
                     const Value*& value) const {
  return peek_hashed(HashedName(name), rec, view, value);
}

bool NodeScope::peek_hashed(const HashedName& name, ReadRecorder* rec, const DataView*& view,
                            const Value*& value) const {
  return peek_own(name, rec, view, value, false);
}

// Only a member the root holds: a missing one may be the outer scope's, and a leaf holding nothing
// gives way to it too. So, for a `fixed` answer, does every leaf when there is an outer scope:
// what its name stands for then depends on the leaf's value.
inline bool NodeScope::peek_own(const HashedName& name, ReadRecorder* rec, const DataView*& view,
                                const Value*& value, bool fixed) const {
  const DataNode* root = root_->as_data_node();
  if (!root || !root->is_map()) return false;
  const DataNode* c = root->find_inline(name);
  if (!c) return false;
  if (!c->is_scalar()) {
    view = c;
    return true;
  }
  if (fixed ? outer_ != nullptr : c->value().is_absent()) return false;
  if (rec) rec->read(*c);
  value = &c->value();
  return true;
}

}  // namespace ui
