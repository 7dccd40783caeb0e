// Random, truncated and mutated texts through the compiler, and random data through compiled
// expressions: nothing may crash, hang or throw anything but CompileError. Also built on its own
// under AddressSanitizer and UndefinedBehaviorSanitizer.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "runtime/data/data_tree.hpp"
#include "runtime/data/dependencies.hpp"
#include "runtime/expr/expr.hpp"
#include "runtime/expr/format.hpp"
#include "runtime/values/enums/bindings.hpp"
#include "runtime/values/record.hpp"

namespace ui {
namespace {

// Hand-written expressions plus the non-empty lines of a corpus file found beside this source
// through __FILE__. If that file cannot be opened the loop reads nothing, and the hand-written
// ones still keep the list from being empty, which the indexing in the test relies on.
std::vector<std::string> seeds() {
  std::vector<std::string> out = {
      "if a then b.c[0] else format(\"{:+.2fn} {}\", [x * 2, tr(y)])",
      "clamp((p - 0.1) * 7.5, 0, 1) * 10 % key",
      "truncate(name, n) == \"Жук\" || !item.ok && -x >= 3",
      "{k: [1, 2.5, \"t\"], \"q\": @ref}.k[1]",
      "item.f(a, b)(c).length",
      "prototype(view.module) != prototype(\"\")",
      "format_tr(key, list) + int(x) / floor(y) - ceil(z)",
      "Rarity.epic == item.rarity && TeamIdConstantsUI.NONE != team",
  };
  std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "data" / "corpus.txt");
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) out.push_back(line);
  return out;
}

// Source of all random input. Every draw advances the one engine, so a fixed seed repeats a run of
// the same build, while adding or removing a draw changes everything generated after it.
class Gen {
 public:
  explicit Gen(std::uint32_t seed) : rng_(seed) {}
  std::size_t below(std::size_t n) {
    // Gives 0 to n - 1. Without the check for zero, n - 1 would wrap to the largest size_t.
    return n ? std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_) : 0;
  }
  bool chance(int percent) { return below(100) < static_cast<std::size_t>(percent); }

  std::string random_text() {
    static const char* pieces[] = {"a",        "b",          "item",
                                   "view",     "x",          ".",
                                   "[",        "]",          "(",
                                   ")",        "{",          "}",
                                   ",",        ":",          "@",
                                   "!",        "-",          "+",
                                   "*",        "/",          "%",
                                   "==",       "!=",         "<",
                                   "<=",       ">",          ">=",
                                   "&&",       "||",         "if ",
                                   " then ",   " else ",     "true",
                                   "false",    "0",          "1.5",
                                   "\"s\"",    "\"{:.1f}\"", "\"",
                                   "\\",       "format",     "tr",
                                   "truncate", "min",        "parent",
                                   "Rarity",   "length",     " ",
                                   "\xD0",     "\xFF",       "99999999999999999999999",
                                   "#",        "'"};
    std::string s;
    // Up to 23 pieces are joined without spaces, so neighbours can merge: "<" and "=" become "<=".
    // Lone quotes and stray bytes such as \xD0 give unfinished strings and broken UTF-8.
    const std::size_t n = below(24);
    for (std::size_t i = 0; i < n; ++i) s += pieces[below(std::size(pieces))];
    return s;
  }

  std::string mutate(std::string s) {
    const std::size_t edits = 1 + below(4);
    // Stops once the text is empty, since there is then no valid position to edit.
    for (std::size_t e = 0; e < edits && !s.empty(); ++e) {
      const std::size_t at = below(s.size());
      switch (below(4)) {
        case 0:
          s.erase(at, 1);
          break;
        case 1:
          // The literal holds exactly 26 characters; keep the bound in step when changing it, as
          // one more would pick the terminating zero.
          s.insert(at, 1, "()[]{}\".,@!-+*/%=<>&|\\ 0a\x80"[below(26)]);
          break;
        case 2:
          s[at] = static_cast<char>(below(256));
          break;
        default:
          s.resize(at);
          break;  // truncated
      }
    }
    return s;
  }

  Value random_value(int depth = 0) {
    // Ends the recursion: from depth 3 on only cases 0 to 7 can come up, and none of them nests.
    // Above that, 8 makes a list while 9 and 10 both make a record, so records are twice as
    // likely. With at most three children each, a value stays small.
    switch (below(depth > 2 ? 8 : 11)) {
      case 0:
        return Value();
      case 1:
        return Value(chance(50));
      case 2: {
        static const double numbers[] = {0,
                                         -0.0,
                                         1,
                                         -1,
                                         0.5,
                                         2.5,
                                         1e300,
                                         -1e300,
                                         1e-300,
                                         std::numeric_limits<double>::quiet_NaN(),
                                         std::numeric_limits<double>::infinity(),
                                         123456789.125,
                                         3};
        return Value(numbers[below(std::size(numbers))]);
      }
      case 3: {
        static const char* texts[] = {"",         "x",         "{}",  "{:.0fn}",
                                      "{",        "}",         "Жук", "\xF0\x9F\x98",
                                      "\xFF\xFE", "test.none", "@a"};
        return Value(std::string(texts[below(std::size(texts))]));
      }
      case 4:
        return Value(Rarity.epic);
      case 5:
        return Value::tr_key("x");
      case 6:
        return Value::proto_ref(chance(50) ? "" : "nope");
      case 7:
        // Throws something other than CompileError when given two or more arguments, as the seed
        // "item.f(a, b)(c).length" can do. No caller here catches it, so evaluation itself has to
        // contain it. Returning args[0] may hand back another callable, which lets chained calls
        // go on.
        return Value::callable("f", [](std::span<const Value> args) -> Value {
          if (args.size() > 1) throw std::runtime_error("too many");
          return args.empty() ? Value(1) : args[0];
        });
      case 8: {
        List l;
        const std::size_t n = below(4);
        for (std::size_t i = 0; i < n; ++i) l.append(random_value(depth + 1));
        return Value(std::move(l));
      }
      default: {
        Record r;
        static const char* keys[] = {"a", "b", "c", "length", "x", "item", "f"};
        const std::size_t n = below(4);
        for (std::size_t i = 0; i < n; ++i)
          r.set(keys[below(std::size(keys))], random_value(depth + 1));
        return Value(std::move(r));
      }
    }
  }

 private:
  std::mt19937 rng_;
};

// Runs one compiled expression through all three evaluation functions, whatever use it was
// compiled for. The results are dropped: the check is that nothing crashes or throws. Each name is
// set only 70 percent of the time, so lookups of missing names are covered as well.
void evaluate_against_random_data(const CompiledExpr& e, Gen& g) {
  static const char* names[] = {"a", "b",   "item", "view", "x",    "y",
                                "p", "key", "name", "n",    "list", "ref"};
  Record doc;
  for (const char* n : names)
    if (g.chance(70)) doc.set(n, g.random_value());
  DataTree tree("fuzz", Value(doc));
  NodeScope scope(tree.root());
  Translations t;
  // "x" is the key that random_value() puts into its translation values, so those find an entry;
  // the entry is itself a number pattern.
  t.set("x", "{:.1f}");
  Diagnostics diagnostics;
  EvalEnv env;
  env.translations = &t;
  env.diagnostics = &diagnostics;
  if (g.chance(50)) env.parent_size = 100;
  DependencyIndex index;
  const BindingId id = index.add();
  {
    // All three calls record their reads under the same binding. The block ends the life of rec
    // before the tree is changed and the dirty set is taken.
    auto rec = index.record(id);
    (void)evaluate(e, scope, env, &rec);
    (void)evaluate_datum(e, scope, env, &rec);
    (void)resolve_path(e, scope, env, &rec);
  }
  // Changing what it read must leave the index consistent.
  tree.set(Path{names[g.below(std::size(names))]}, g.random_value());
  (void)index.take_dirty();
  // Also displays values that the expression never read.
  for (const auto& [k, v] : doc.named()) (void)display_text(v, env);
}

TEST(ExprFuzz, CompilerAndEvaluatorSurviveAnything) {
  Gen g(20240611);
  const std::vector<std::string> base = seeds();
  std::size_t compiled = 0;
  for (int round = 0; round < 12000; ++round) {
    std::string text;
    // Rounds take turns between token soup, an edited seed and a seed cut short, 4000 of each.
    switch (round % 3) {
      case 0:
        text = g.random_text();
        break;
      case 1:
        text = g.mutate(base[g.below(base.size())]);
        break;
      default: {
        // The cut may fall anywhere from 0 to the full length, so a seed also comes through whole
        // at times.
        const std::string& s = base[g.below(base.size())];
        text = s.substr(0, g.below(s.size() + 1));
      }
    }
    for (ExprUse use : {ExprUse::Value, ExprUse::Target, ExprUse::Size, ExprUse::Path}) {
      ExprPtr e;
      try {
        // Only CompileError means a rejected text; any other exception leaves the loop and fails
        // the test.
        e = compile(text, use);
      } catch (const CompileError& err) {
        // The offset may equal the size, which allows an error to point at the end of a text that
        // stops too early.
        EXPECT_LE(err.offset(), text.size()) << text;
        continue;
      }
      ++compiled;
      evaluate_against_random_data(*e, g);
    }
  }
  // Guards against an empty success: if every text were rejected, the evaluator would never have
  // run.
  EXPECT_GT(compiled, 0u);
}

TEST(ExprFuzz, PatternsFromDataSurviveAnything) {
  Gen g(77);
  // The pattern is read from the data at run time, so the compiler cannot check it. Three list
  // items match the three placeholders of the unedited pattern, and edits can break that match.
  const ExprPtr e = compile("format(pattern, [a, b, c])");
  for (int round = 0; round < 3000; ++round) {
    std::string pattern = g.mutate("{:+.2fn} x {} {{}} {:.0f}%");
    // There is no "c" here, so the third argument is a missing name in every round.
    Record doc{{"pattern", Value(pattern)}, {"a", g.random_value()}, {"b", g.random_value()}};
    DataTree tree("fuzz", Value(doc));
    NodeScope scope(tree.root());
    Diagnostics d;
    EvalEnv env;
    env.diagnostics = &d;
    const Value v = evaluate(*e, scope, env);
    // A broken pattern must still produce a text value, not some other kind or an exception.
    EXPECT_TRUE(v.is_text()) << pattern;
  }
}

}  // namespace
}  // namespace ui
