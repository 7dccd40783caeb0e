// The binding expression language: compile a text once, evaluate it against a scope.
//
//   auto e = cache.get("if open then 0 else 1");          // CompileError on a bad text
//   Value v = evaluate(*e, scope, env, &recording);        // never throws
//
// One grammar serves four uses; the use decides which forms are allowed: `@name` only where a
// value is written (set-value and outside-press targets), `parent()` only in size expressions,
// and a two-way or write-back target must be a path. Function names and enumeration constants
// ("Rarity.epic") are resolved when compiling; an unknown function, an unknown member of a known
// enumeration, a wrong number of arguments or a malformed literal format pattern are compile
// errors.
//
// Evaluation never throws. A fault (wrong kinds, division by zero, an undeclared name, a position
// outside a non-empty list, calling what is not callable, a callable that throws) yields absent
// and a diagnostic naming the text; missing data is simply absent.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/client/translations.hpp"
#include "runtime/data/datum.hpp"
#include "runtime/values/diagnostics.hpp"
#include "runtime/values/value.hpp"

namespace ui {

namespace expr_detail {
struct Program;
}

class NameScope;
class DependencyIndex;
using BindingId = std::uint32_t;  // as `DependencyIndex` hands them out

enum class ExprUse : std::uint8_t {
  Value,   // live bindings and expression objects that yield a value
  Target,  // where a value is written: `@name` allowed
  Path,    // two-way and write-back targets: a path only
  Size,    // size expressions: `parent()` allowed
};

class CompileError : public std::runtime_error {
 public:
  CompileError(std::string text, std::size_t offset, std::string reason, DeclSite site = {});
  const std::string& text() const { return text_; }
  std::size_t offset() const { return offset_; }  // byte offset of the fault
  const std::string& reason() const { return reason_; }
  DeclSite site() const { return site_; }
  // The same error, declared elsewhere.
  CompileError at(DeclSite site) const { return CompileError(text_, offset_, reason_, site); }

 private:
  std::string text_;
  std::size_t offset_;
  std::string reason_;
  DeclSite site_;
};

class CompiledExpr {
 public:
  CompiledExpr(std::string text, ExprUse use, std::unique_ptr<expr_detail::Program> program,
               std::vector<std::string> roots);
  ~CompiledExpr();
  const std::string& text() const { return text_; }
  ExprUse use() const { return use_; }
  const expr_detail::Program& program() const { return *program_; }
  // The name of a whole-text writable reference ("@popup_visible" gives "popup_visible").
  const std::optional<std::string>& reference() const { return reference_; }
  // The context names the expression reads (roots of its paths), in order of appearance.
  const std::vector<std::string>& roots() const { return roots_; }
  // Whether everything an evaluation reads is where one of its paths leads (see
  // `evaluate_binding`).
  bool reads_only_paths() const;

 private:
  std::string text_;
  ExprUse use_;
  std::unique_ptr<expr_detail::Program> program_;
  std::optional<std::string> reference_;
  std::vector<std::string> roots_;
};

using ExprPtr = std::shared_ptr<const CompiledExpr>;

// Compiles one text. Throws CompileError.
ExprPtr compile(std::string_view text, ExprUse use = ExprUse::Value, DeclSite site = {});

// Compiled forms by text and use, made once each. Errors are kept too and thrown again with the
// site of each request.
class ExprCache {
 public:
  ExprPtr get(std::string_view text, ExprUse use = ExprUse::Value, DeclSite site = {});
  ExprPtr get(const Expression& e, ExprUse use = ExprUse::Value) {
    return get(e.text, use, e.site);
  }
  std::size_t size() const;

 private:
  struct Entry {
    ExprPtr expr;
    std::shared_ptr<const CompileError> error;
  };
  struct Key {
    ExprUse use;
    std::string text;
  };
  struct KeyView {
    ExprUse use;
    std::string_view text;
  };
  struct Less {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      if (a.use != b.use) return a.use < b.use;
      return std::string_view(a.text) < std::string_view(b.text);
    }
  };
  mutable std::mutex mutex_;
  std::map<Key, Entry, Less> entries_;
};

// Where names come from: the data contexts in scope, nearest first. Implemented by the runtime's
// instances (a control's chain of contexts) and by simple tables for tools and tests.
class Scope {
 public:
  virtual ~Scope() = default;
  // What the name stands for, or nothing when no context in scope declares it.
  virtual std::optional<Datum> lookup(std::string_view name, ReadRecorder* rec) const = 0;
  // The fast form of `lookup` for scopes that store what names stand for: sets `view` or
  // `value` (both null: declared but absent) and returns true; returns false when the name must
  // go through `lookup` (computed, or not declared).
  virtual bool peek(std::string_view name, ReadRecorder* rec, const DataView*& view,
                    const Value*& value) const {
    (void)name, (void)rec, (void)view, (void)value;
    return false;
  }
  // `peek` with the name's hash at hand; scopes that keep hashes of their names override it.
  virtual bool peek_hashed(const HashedName& name, ReadRecorder* rec, const DataView*& view,
                           const Value*& value) const {
    return peek(name.text, rec, view, value);
  }
  // `peek_hashed` for a name that stands for the same view or stored value, or the same member
  // of a data tree, for as long as `resolution_epoch()` holds; false for any other (a name
  // computed on each read, or one that a value found may hand over to an outer scope). Only a
  // plan asks: a scope that answers moves the epoch when its answer may change.
  virtual bool peek_fixed(const HashedName& name, ReadRecorder* rec, const DataView*& view,
                          const Value*& value) const {
    (void)name, (void)rec, (void)view, (void)value;
    return false;
  }

  // The scope as a table of names, when it is one, so that evaluation can look names up without
  // virtual calls.
  const NameScope* as_name_scope() const;

 protected:
  Scope() = default;
  Scope(const Scope&) = default;
  Scope& operator=(const Scope&) = default;

 private:
  friend class NameScope;
  bool is_name_scope_ = false;
};

// Names bound to values or views, with an optional outer scope. Nearest binding wins.
class NameScope final : public Scope {
 public:
  explicit NameScope(const Scope* outer = nullptr) : outer_(outer), stamp_(next_data_stamp()) {
    is_name_scope_ = true;
  }
  NameScope& set(std::string name, Value v);
  NameScope& set(std::string name, const DataView& view);
  std::optional<Datum> lookup(std::string_view name, ReadRecorder* rec) const override;
  bool peek(std::string_view name, ReadRecorder* rec, const DataView*& view,
            const Value*& value) const override;
  bool peek_hashed(const HashedName& name, ReadRecorder* rec, const DataView*& view,
                   const Value*& value) const override;
  bool peek_fixed(const HashedName& name, ReadRecorder* rec, const DataView*& view,
                  const Value*& value) const override;
  // `peek_hashed` without a call for the names held here.
  [[gnu::always_inline]] bool peek_inline(const HashedName& name, ReadRecorder* rec,
                                          const DataView*& view, const Value*& value) const {
    for (std::size_t i = 0; i < hashes_.size(); ++i) {
      if (hashes_[i] != name.hash || !same_text(names_[i].first, name.text)) continue;
      const Datum& d = names_[i].second;
      if (d.view)
        view = d.view;
      else
        value = &d.value;
      return true;
    }
    return outer_ && outer_->peek_hashed(name, rec, view, value);
  }
  // What a name held here (not in the outer scope) stands for, or null.
  [[gnu::always_inline]] const Datum* find_local(const HashedName& name) const {
    for (std::size_t i = 0; i < hashes_.size(); ++i)
      if (hashes_[i] == name.hash && same_text(names_[i].first, name.text))
        return &names_[i].second;
    return nullptr;
  }
  // Renewed by every binding, and never the same for two scopes with different bindings.
  std::uint64_t stamp() const { return stamp_; }

 private:
  NameScope& bind(std::string name, Datum d);

  const Scope* outer_;
  std::vector<std::pair<std::string, Datum>> names_;
  std::vector<std::uint64_t> hashes_;  // of names_, in the same order
  std::uint64_t stamp_;
  // The resolution epoch of the last plan that looked a name up here (`peek_fixed`): binding a
  // name while it holds moves it, as the plan may have found the name here or further out.
  PlanReliance reliance_;
};

inline const NameScope* Scope::as_name_scope() const {
  return is_name_scope_ ? static_cast<const NameScope*>(this) : nullptr;
}

// The members of a data node as names (a JSON document's top level, a model's root).
class NodeScope final : public Scope {
 public:
  explicit NodeScope(const DataView& root, const Scope* outer = nullptr)
      : root_(&root), outer_(outer) {}
  std::optional<Datum> lookup(std::string_view name, ReadRecorder* rec) const override;
  bool peek(std::string_view name, ReadRecorder* rec, const DataView*& view,
            const Value*& value) const override;
  bool peek_hashed(const HashedName& name, ReadRecorder* rec, const DataView*& view,
                   const Value*& value) const override;
  bool peek_fixed(const HashedName& name, ReadRecorder* rec, const DataView*& view,
                  const Value*& value) const override;

 private:
  bool peek_own(const HashedName& name, ReadRecorder* rec, const DataView*& view,
                const Value*& value, bool fixed) const;

  const DataView* root_;
  const Scope* outer_;
};

// The calls that evaluation made of callable fields (`hud.get_size(...)`), oldest first: the
// callable's name, the arguments as evaluated and what it gave. A thrown call gives absent. Only
// the most recent kKept are kept, so a long run does not grow without end.
struct CallRecord {
  std::string name;
  std::vector<Value> args;
  Value result;
};

class CallLog {
 public:
  static constexpr std::size_t kKept = 4096;
  void add(CallRecord call);
  const std::deque<CallRecord>& calls() const { return calls_; }
  // The calls since the last take.
  std::vector<CallRecord> take();

 private:
  std::deque<CallRecord> calls_;
};

// What an evaluation needs from the client around it.
struct EvalEnv {
  const Translations* translations = nullptr;
  // Read by `tr`, so that a change of language makes translated bindings dirty.
  const DataNode* language = nullptr;
  std::string grouping_separator = ",";
  Diagnostics* diagnostics = nullptr;
  // The parent's size on the rule's axis, for size expressions.
  std::optional<double> parent_size;
  // Where calls of callable fields are logged, when anywhere.
  CallLog* calls = nullptr;
};

Value evaluate(const CompiledExpr& e, const Scope& scope, const EvalEnv& env,
               ReadRecorder* rec = nullptr);
// Evaluates binding `id` of `index` and tells the index what the binding depends on, as a live
// value is kept current. An expression whose reads are only where its paths lead, with names
// the scope resolves to fixed data, depends on every one of its paths, taken branch or not:
// that set is recorded once, and evaluations go unrecorded until a data tree it read changes
// shape, a scope it looked in is bound anew or a control it looked through moves or gains a
// context (`resolution_epoch`), so that a branch taken in turn with another makes and drops
// nothing. A binding is therefore evaluated in one scope each time, or in scopes that resolve
// alike (a control's, made for each evaluation). Its value and faults are the evaluation's own;
// a data change that only an untaken branch read makes it dirty, and the value it then gives is
// the one it gave before. An evaluation that reports a fault records exactly what it read, as
// every evaluation of any other expression does.
Value evaluate_binding(const CompiledExpr& e, const Scope& scope, const EvalEnv& env,
                       DependencyIndex& index, BindingId id);
// Keeps live data as views (a repeater's list, an item handed to a cell).
Datum evaluate_datum(const CompiledExpr& e, const Scope& scope, const EvalEnv& env,
                     ReadRecorder* rec = nullptr);

// A two-way or write-back target resolved now: its root name and the keys below it.
struct TargetPath {
  std::string root;
  std::vector<Value> keys;  // member names as texts, index keys as evaluated
};
// Nothing when a key is absent or the text is not a path.
std::optional<TargetPath> resolve_path(const CompiledExpr& e, const Scope& scope,
                                       const EvalEnv& env, ReadRecorder* rec = nullptr);

// The value name of a writable reference as evaluated (`@name` yields an expression object
// "@name"), or nothing.
std::optional<std::string> reference_name(const Value& v);

// A value as a label shows it: numbers as `number_text`, translation keys translated, flags
// "true"/"false", enumeration values by member name, absent as "".
std::string display_text(const Value& v, const EvalEnv& env);

// Translation with the language's rule: an unknown key yields the key itself and a diagnostic.
std::string translate(std::string_view key, std::string_view context, const EvalEnv& env,
                      std::string_view source);

}  // namespace ui
