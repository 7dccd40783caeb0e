#include <cmath>
#include <exception>

#include "runtime/expr/expr.hpp"
#include "runtime/expr/format.hpp"
#include "runtime/expr/program.hpp"
#include "runtime/registry/registry.hpp"
#include "runtime/values/dump.hpp"
#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"

namespace ui {

using namespace expr_detail;

namespace {

// Names are short: an inline comparison beats a library call.
inline bool same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return false;
  return true;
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
  if ((a.is_number() || a.is_enum()) && (b.is_number() || b.is_enum()))
    return *numeric(a) == *numeric(b);
  return a == b;
}

// A few values on the stack: format arguments rarely number more than four.
class Values {
 public:
  void push(Value v) {
    if (n_ < kInline)
      inline_[n_] = std::move(v);
    else
      more_.push_back(std::move(v));
    ++n_;
  }
  std::size_t size() const { return n_; }
  const Value& operator[](std::size_t i) const {
    return i < kInline ? inline_[i] : more_[i - kInline];
  }
  std::vector<Value> to_vector() const {
    std::vector<Value> out;
    out.reserve(n_);
    for (std::size_t i = 0; i < n_; ++i) out.push_back((*this)[i]);
    return out;
  }

 private:
  static constexpr std::size_t kInline = 6;
  Value inline_[kInline];
  std::vector<Value> more_;
  std::size_t n_ = 0;
};

std::string truncate_code_points(const std::string& s, double n) {
  if (!(n > 0)) return {};
  const double limit = std::floor(n);
  double seen = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;  // continuation byte
    if (seen == limit) return s.substr(0, i);
    ++seen;
  }
  return s;
}

class Eval {
 public:
  Eval(const CompiledExpr& e, const Scope& scope, const EvalEnv& env, ReadRecorder* rec)
      : e_(e), p_(e.program()), scope_(scope), env_(env), rec_(rec) {}

  Datum run(std::uint32_t i) {
    const Instr& in = p_.code[i];
    switch (in.op) {
      case Op::Const:
        return Datum(p_.consts[in.a]);
      case Op::Path: {
        Ref r;
        if (peek_path(in, r)) return r.view ? Datum(*r.view) : Datum(r.value ? *r.value : Value());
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
    Datum scratch;
    const Ref r = operand(i, scratch);
    if (r.view) return r.view->snapshot(rec_);
    if (r.numeric) return Value(r.number);
    if (r.value == &scratch.value) return std::move(scratch.value);
    return r.value ? *r.value : Value();
  }

  bool truth(std::uint32_t i) {
    Datum scratch;
    const Ref r = operand(i, scratch);
    if (r.view) {
      r.view->touch(rec_);
      return true;
    }
    if (r.numeric) return r.number != 0 && !std::isnan(r.number);
    return r.value && truthy(*r.value);
  }

 private:
  // An operand as a pointer to a value that already exists (a constant, a leaf of stored data)
  // or to `scratch`; both null is absent. Saves copying values on the hot paths.
  struct Ref {
    const Value* value = nullptr;
    const DataView* view = nullptr;
    bool numeric =
        false;  // an arithmetic result held in `number`, made into a value only if needed
    double number = 0;
  };

  static std::optional<double> ref_number(const Ref& r) {
    if (r.numeric) return r.number;
    if (r.value) return numeric(*r.value);
    return std::nullopt;
  }

  static const Value* flag(bool b) {
    static const Value yes(true), no(false);
    return b ? &yes : &no;
  }

  Ref operand(std::uint32_t i, Datum& scratch) {
    const Instr& in = p_.code[i];
    switch (in.op) {
      case Op::Const:
        return {&p_.consts[in.a], nullptr};
      case Op::Path: {
        Ref r;
        if (peek_path(in, r)) return r;
        break;
      }
      case Op::If:
        return operand(truth(in.a) ? in.b : in.c, scratch);
      case Op::Not:
        return {flag(!truth(in.a)), nullptr};
      case Op::And:
        return {flag(truth(in.a) && truth(in.b)), nullptr};
      case Op::Or:
        return {flag(truth(in.a) || truth(in.b)), nullptr};
      case Op::Eq:
        return {flag(equal(in)), nullptr};
      case Op::Ne:
        return {flag(!equal(in)), nullptr};
      case Op::Lt:
      case Op::Le:
      case Op::Gt:
      case Op::Ge:
        return {flag(order(in)), nullptr};
      case Op::Add:
      case Op::Sub:
      case Op::Mul:
      case Op::Div:
      case Op::Mod: {
        Ref r;
        if (arith(in, r.number)) r.numeric = true;
        return r;
      }
      case Op::Call:
        if (in.fn == Fn::Truthy) return {flag(truth(p_.args[in.a])), nullptr};
        if (in.fn == Fn::Falsy) return {flag(!truth(p_.args[in.a])), nullptr};
        break;
      default:
        break;
    }
    scratch = run(i);
    if (scratch.view) return {nullptr, scratch.view};
    return {&scratch.value, nullptr};
  }

  // A path through stored data, without copies. False when a step needs the general way (a
  // computed member, a plain record, a fault to report); the caller then evaluates it normally.
  bool peek_path(const Instr& in, Ref& out) {
    const DataView* view = nullptr;
    const Value* value = nullptr;
    if (!scope_.peek(p_.names[in.a], rec_, view, value)) return false;
    for (std::uint32_t k = 0; k < in.c; ++k) {
      if (!view) {
        if (!value || value->is_absent()) {
          out = {};
          return true;
        }
        return false;
      }
      const DataView* next_view = nullptr;
      const Value* next_value = nullptr;
      if (!view->peek_member(p_.names[in.b + k], rec_, next_view, next_value)) return false;
      view = next_view;
      value = next_value;
    }
    out = {value, view};
    return true;
  }

  static const Value& or_absent(const Value* v) {
    static const Value absent;
    return v ? *v : absent;
  }

  Datum fault(std::uint32_t pos, std::string message) {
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
    Datum sa, sb;
    const Ref a = operand(in.a, sa);
    const Ref b = operand(in.b, sb);
    if (a.numeric || b.numeric) {
      if (a.view) a.view->touch(rec_);
      if (b.view) b.view->touch(rec_);
      const auto x = ref_number(a);
      const auto y = ref_number(b);
      return x && y && *x == *y;
    }
    if (!a.view && !b.view) return values_equal(or_absent(a.value), or_absent(b.value));
    if (a.view && b.view) {
      a.view->touch(rec_);
      b.view->touch(rec_);
      return a.view == b.view;
    }
    const DataView& view = a.view ? *a.view : *b.view;
    const Value& other = or_absent(a.view ? b.value : a.value);
    if (!other.is_record()) {
      view.touch(rec_);
      return false;
    }
    return view.snapshot(rec_) == other;
  }

  bool order(const Instr& in) {
    Datum sa, sb;
    const Ref a = operand(in.a, sa);
    const Ref b = operand(in.b, sb);
    if (a.view) a.view->touch(rec_);
    if (b.view) b.view->touch(rec_);
    const auto x = ref_number(a);
    const auto y = ref_number(b);
    if (!x || !y) return false;
    switch (in.op) {
      case Op::Lt:
        return *x < *y;
      case Op::Le:
        return *x <= *y;
      case Op::Gt:
        return *x > *y;
      default:
        return *x >= *y;
    }
  }

  Datum arithmetic(const Instr& in) {
    double n = 0;
    if (!arith(in, n)) return {};
    return Datum(Value(n));
  }

  // An arithmetic result; false for absent (missing data, or a fault already reported).
  bool arith(const Instr& in, double& out) {
    Datum sa, sb;
    const Ref ra = operand(in.a, sa);
    const Ref rb = operand(in.b, sb);
    auto missing = [](const Ref& r) {
      return !r.view && !r.numeric && (!r.value || r.value->is_absent());
    };
    if (missing(ra) || missing(rb)) return false;
    auto number = [](const Ref& r) -> std::optional<double> {
      if (r.numeric) return r.number;
      if (r.view || !r.value->is_number()) return std::nullopt;
      return r.value->number();
    };
    const auto x = number(ra);
    const auto y = number(rb);
    if (!x || !y) {
      static constexpr const char* verbs[] = {"add", "subtract", "multiply", "divide",
                                              "take the remainder of"};
      const auto verb = verbs[static_cast<int>(in.op) - static_cast<int>(Op::Add)];
      if (ra.view) ra.view->touch(rec_);
      if (rb.view) rb.view->touch(rec_);
      auto kind = [](const Ref& r) {
        return r.view      ? std::string("a record")
               : r.numeric ? std::string("a number")
                           : a_kind(*r.value);
      };
      fault(in.pos, std::string("cannot ") + verb + " " + kind(ra) + " and " + kind(rb));
      return false;
    }
    switch (in.op) {
      case Op::Add:
        out = *x + *y;
        return true;
      case Op::Sub:
        out = *x - *y;
        return true;
      case Op::Mul:
        out = *x * *y;
        return true;
      case Op::Div:
        if (*y == 0) {
          fault(in.pos, "division by zero");
          return false;
        }
        out = *x / *y;
        return true;
      default:
        if (*y == 0) {
          fault(in.pos, "remainder of a division by zero");
          return false;
        }
        out = std::fmod(*x, *y);
        return true;
    }
  }

  Datum call_value(const Instr& in) {
    const Value callee = value(in.a);
    if (callee.is_absent()) return {};
    if (!callee.is_callable()) return fault(in.pos, "cannot call " + a_kind(callee));
    Values args;
    for (std::uint32_t k = 0; k < in.c; ++k) args.push(value(p_.args[in.b + k]));
    const std::vector<Value> list = args.to_vector();
    const CallableData& c = callee.callable();
    try {
      return Datum(c.fn(std::span<const Value>(list)));
    } catch (const std::exception& ex) {
      return fault(in.pos, "callable " + c.name + " failed: " + ex.what());
    } catch (...) {
      return fault(in.pos, "callable " + c.name + " failed");
    }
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
    if (auto n = numeric(v)) {
      append_number(out, *n, spec, env_.grouping_separator);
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
            in, [](double x) { return std::floor(x); }, "floor");
      case Fn::Ceil:
        return number_fn(
            in, [](double x) { return std::ceil(x); }, "ceil");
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
        return Datum(Value(truncate_code_points(t.text(), n.number())));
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
  const EvalEnv& env_;
  ReadRecorder* rec_;
};

bool resolve_keys(const Program& p, std::uint32_t i, Eval& ev, TargetPath& out) {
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

Value evaluate(const CompiledExpr& e, const Scope& scope, const EvalEnv& env, ReadRecorder* rec) {
  Eval ev(e, scope, env, rec);
  return ev.value(e.program().root);
}

Datum evaluate_datum(const CompiledExpr& e, const Scope& scope, const EvalEnv& env,
                     ReadRecorder* rec) {
  Eval ev(e, scope, env, rec);
  return ev.run(e.program().root);
}

std::optional<TargetPath> resolve_path(const CompiledExpr& e, const Scope& scope,
                                       const EvalEnv& env, ReadRecorder* rec) {
  Eval ev(e, scope, env, rec);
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

std::string translate(std::string_view key, std::string_view context, const EvalEnv& env,
                      std::string_view source) {
  if (env.translations) {
    if (auto t = env.translations->find(key, context)) return *t;
  }
  if (env.diagnostics) {
    std::string where =
        context.empty() ? std::string() : " in context \"" + std::string(context) + "\"";
    env.diagnostics->add(std::string(source),
                         "no translation for the key \"" + std::string(key) + "\"" + where);
  }
  return std::string(key);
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
      return translate(v.tr_key().key, v.tr_key().context, env, "label");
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

NameScope& NameScope::set(std::string name, Value v) {
  for (auto& [n, d] : names_)
    if (n == name) {
      d = Datum(std::move(v));
      return *this;
    }
  names_.emplace_back(std::move(name), Datum(std::move(v)));
  return *this;
}

NameScope& NameScope::set(std::string name, const DataView& view) {
  for (auto& [n, d] : names_)
    if (n == name) {
      d = Datum(view);
      return *this;
    }
  names_.emplace_back(std::move(name), Datum(view));
  return *this;
}

bool NameScope::peek(std::string_view name, ReadRecorder* rec, const DataView*& view,
                     const Value*& value) const {
  for (const auto& [n, d] : names_)
    if (same_name(n, name)) {
      if (d.view)
        view = d.view;
      else
        value = &d.value;
      return true;
    }
  return outer_ && outer_->peek(name, rec, view, value);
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

}  // namespace ui
