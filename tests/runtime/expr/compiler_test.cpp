/*
 * Compiles expression texts and checks what comes out: a program, or a CompileError carrying an
 * offset, a reason, the text and the declaration site. Valid texts come from a corpus on disk,
 * rejected ones from a table, and the depth limit is tried on generated texts. Other tests look
 * inside the compiled program to see which work was already done at compile time. The last ones
 * share an ExprCache between requests and threads, and compare pointers to prove that a text was
 * compiled once.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "runtime/expr/expr.hpp"
#include "runtime/expr/program.hpp"

namespace ui {
namespace {

// Picks a use that permits the text, since "@name" compiles only as a Target and parent() only as
// a Size. The match is textual, so a corpus line has to spell "parent()" without inner spaces to
// be taken as a size.
ExprUse use_for(const std::string& text) {
  if (text.starts_with("@")) return ExprUse::Target;
  if (text.find("parent()") != std::string::npos) return ExprUse::Size;
  return ExprUse::Value;
}

TEST(ExprCompile, EveryTextOfTheCorpusCompiles) {
  // The corpus is located from the path the compiler recorded for this source, so the source tree
  // must still be there when the test runs.
  std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "data" / "corpus.txt");
  ASSERT_TRUE(in) << "corpus file missing";
  std::string line;
  int lines = 0;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    ++lines;
    try {
      compile(line, use_for(line));
    } catch (const CompileError& e) {
      // Records the failure and goes on, so one run lists every corpus line that does not compile.
      ADD_FAILURE() << e.what();
    }
  }
  // Without this a corpus of blank lines would pass with nothing compiled.
  EXPECT_GT(lines, 0);
}

struct Bad {
  const char* text;
  ExprUse use;
  // Zero-based position where the error is reported. For a text that stops too early it is the
  // text's length, as 3 for "a +"; for "a == b == c" it is 7, the second operator.
  std::size_t offset;
  const char* reason;  // a fragment of the reason
};

TEST(ExprCompile, ErrorsSayWhatAndWhere) {
  const Bad cases[] = {
      {"", ExprUse::Value, 0, "empty"},
      {"   ", ExprUse::Value, 0, "empty"},
      {"a +", ExprUse::Value, 3, "ends where a value"},
      {"a + * b", ExprUse::Value, 4, "expected a value"},
      {"a = b", ExprUse::Value, 2, "\"==\""},
      {"a & b", ExprUse::Value, 2, "\"&&\""},
      {"a | b", ExprUse::Value, 2, "\"||\""},
      {"a == b == c", ExprUse::Value, 7, "do not chain"},
      {"0 < a < 2", ExprUse::Value, 6, "do not chain"},
      {"if a then b", ExprUse::Value, 11, "\"else\""},
      {"if a b else c", ExprUse::Value, 5, "\"then\""},
      {"\"open", ExprUse::Value, 0, "not closed"},
      {"\"a\\q\"", ExprUse::Value, 2, "escape"},
      {"'a'", ExprUse::Value, 0, "double quotes"},
      {"a.", ExprUse::Value, 2, "member name"},
      {"a.1", ExprUse::Value, 2, "member name"},
      {"12abc", ExprUse::Value, 2, "runs into"},
      {"(a", ExprUse::Value, 2, "\")\""},
      {"[a, b", ExprUse::Value, 5, "\"]\""},
      {"{a 1}", ExprUse::Value, 3, "\":\""},
      {"a b", ExprUse::Value, 2, "after the end"},
      {"a # b", ExprUse::Value, 2, "unexpected \"#\""},
      {"frobnicate(x)", ExprUse::Value, 0, "unknown function \"frobnicate\""},
      {"truthy()", ExprUse::Value, 0, "truthy takes 1 argument, not 0"},
      {"clamp(1, 2)", ExprUse::Value, 0, "clamp takes 3 arguments"},
      {"tr(a, b, c)", ExprUse::Value, 0, "tr takes 1 or 2 arguments"},
      {"min(1)", ExprUse::Value, 0, "at least 2"},
      {"Rarity.mythic", ExprUse::Value, 7, "no member \"mythic\""},
      {"@popup_visible", ExprUse::Value, 0, "only where a value is written"},
      {"x == @y", ExprUse::Size, 5, "only where a value is written"},
      {"@", ExprUse::Target, 1, "value name after \"@\""},
      {"parent()", ExprUse::Value, 0, "only in size expressions"},
      {"format(\"{:.0q}\", [x])", ExprUse::Value, 7, "malformed format pattern"},
      {"format(\"{\", [x])", ExprUse::Value, 7, "unclosed"},
      {"a + 1", ExprUse::Path, 0, "must be a path"},
      {"tr(x)", ExprUse::Path, 0, "must be a path"},
  };
  // Each row must throw. The trace names the row's text, since every row fails at the same source
  // lines.
  for (const Bad& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      compile(c.text, c.use);
      ADD_FAILURE() << "compiled";
    } catch (const CompileError& e) {
      EXPECT_EQ(e.offset(), c.offset) << e.what();
      EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.reason();
      EXPECT_EQ(e.text(), c.text);
    }
  }
}

TEST(ExprCompile, TheMessageQuotesTheTextWithACaret) {
  try {
    // The star is at offset 13, so the caret line expected below has 15 spaces: two of indent,
    // then 13.
    compile("view.title + * 2", ExprUse::Value, DeclSite{"src/client_ext/ui/demo.cpp", 42});
    FAIL();
  } catch (const CompileError& e) {
    const std::string m = e.what();
    EXPECT_NE(m.find("cannot compile \"view.title + * 2\""), std::string::npos) << m;
    EXPECT_NE(m.find("\n  view.title + * 2\n               ^"), std::string::npos) << m;
    EXPECT_NE(m.find("declared at src/client_ext/ui/demo.cpp:42"), std::string::npos) << m;
  }
  // Columns count characters, not bytes.
  try {
    // The text ends after 7 characters but 10 bytes, as the three Cyrillic letters take two bytes
    // each in UTF-8. The caret therefore stands after 2 + 7 = 9 spaces, not 12.
    compile("\"Жук\" +");
    FAIL();
  } catch (const CompileError& e) {
    EXPECT_NE(std::string(e.what()).find("\n  \"Жук\" +\n         ^"), std::string::npos)
        << e.what();
  }
}

// Parentheses and unary minus are tried separately because both nest without adding an operand.
// The 100 levels at the end keep the limit from being set too low for real texts.
TEST(ExprCompile, NestingIsBounded) {
  std::string deep(5000, '(');
  deep += "1";
  deep += std::string(5000, ')');
  EXPECT_THROW(compile(deep), CompileError);
  std::string negations(5000, '-');
  negations += "1";
  EXPECT_THROW(compile(negations), CompileError);
  std::string fine(100, '(');
  fine += "1" + std::string(100, ')');
  EXPECT_NO_THROW(compile(fine));
}

// Builds first followed by n copies of each: ("1", "+1", 3) gives "1+1+1+1". With n of zero or
// less the result is first alone.
std::string repeated(const std::string& first, const std::string& each, int n) {
  std::string s = first;
  for (int i = 0; i < n; ++i) s += each;
  return s;
}

// Evaluation goes down once per level of the tree, so a long flat chain is as deep as its
// length: past the limit it is refused, not evaluated into a stack overflow.
TEST(ExprCompile, EveryLevelOfTheTreeCountsAgainstTheNestingLimit) {
  const struct {
    const char* what;
    std::string first, each;
  } chains[] = {
      {"a sum", "1", "+1"},           {"a conjunction", "a", "&&a"},
      {"a product", "2", "*2"},       {"chained indices", "a", "[0]"},
      {"chained calls", "v.f", "()"}, {"chained member reads after an index", "a[0]", ".b[0]"},
  };
  for (const auto& c : chains) {
    // Two lengths far beyond the limit must both fail with the nesting reason, not just any
    // CompileError, while 200 links of the same chain still compile.
    for (int n : {15000, 32000}) {
      try {
        compile(repeated(c.first, c.each, n));
        ADD_FAILURE() << c.what << " of " << n << " compiled";
      } catch (const CompileError& e) {
        EXPECT_NE(e.reason().find("nests too deeply"), std::string::npos) << c.what;
      }
    }
    EXPECT_NO_THROW(compile(repeated(c.first, c.each, 200))) << c.what;
  }
  // Long flat lists of arguments or elements are no nesting.
  EXPECT_NO_THROW(compile("[" + repeated("1", ",1", 20000) + "]"));
  EXPECT_NO_THROW(compile("min(" + repeated("1", ",1", 20000) + ")"));
}

TEST(ExprCompile, PathsAndConstantsAreResolvedAtCompileTime) {
  using namespace expr_detail;
  {
    const ExprPtr e = compile("hud.layout_descr.controls.minimap.x_anchor");
    const Program& p = e->program();
    ASSERT_EQ(p.code.size(), 1u);  // one path instruction
    EXPECT_EQ(p.code[p.root].op, Op::Path);
    // Four keys follow the root name: layout_descr, controls, minimap and x_anchor.
    EXPECT_EQ(p.code[p.root].c, 4u);
    EXPECT_EQ(e->roots(), std::vector<std::string>{"hud"});
  }
  {
    const ExprPtr e = compile("item.hint == BombMarkerHintType.PICK_UP");
    const Program& p = e->program();
    const Instr& eq = p.code[p.root];
    ASSERT_EQ(eq.op, Op::Eq);
    // Operands are indices into p.code, and a Const instruction's a is in turn an index into
    // p.consts. The enum member on the right is thus already a value, with no lookup left for
    // evaluation.
    EXPECT_EQ(p.code[eq.b].op, Op::Const);
    EXPECT_TRUE(p.consts[p.code[eq.b].a].is_enum());
  }
  {
    // The minus is folded into the literal, so the root is a constant and not a negation of one.
    const ExprPtr e = compile("-5");
    EXPECT_EQ(e->program().code[e->program().root].op, Op::Const);
  }
  {
    // A literal pattern is parsed once and kept with the program.
    const ExprPtr e = compile("format(\"{:.0f}\", [x])");
    EXPECT_EQ(e->program().patterns.size(), 1u);
  }
  // Names used inside an index count as roots too, which is why d is listed.
  EXPECT_EQ(compile("a.b + c[d].e")->roots(), (std::vector<std::string>{"a", "c", "d"}));
}

TEST(ExprCompile, CacheCompilesEachTextOnce) {
  ExprCache cache;
  const ExprPtr a = cache.get("if open then 0 else 1");
  const ExprPtr b = cache.get("if open then 0 else 1");
  EXPECT_EQ(a.get(), b.get());
  // The use is part of the key: the same text may be allowed in one use only.
  EXPECT_THROW(cache.get("@x"), CompileError);
  EXPECT_NO_THROW(cache.get("@x", ExprUse::Target));
  // Three entries: the conditional, the failed "@x" as a value and "@x" as a target. Failures take
  // an entry as well, so "a +" below adds one entry for its two requests.
  EXPECT_EQ(cache.size(), 3u);
  // A cached error is thrown again with the site of each request.
  for (std::uint32_t line : {10u, 20u}) {
    try {
      cache.get("a +", ExprUse::Value, DeclSite{"f.cpp", line});
      FAIL();
    } catch (const CompileError& e) {
      EXPECT_EQ(e.site().line, line);
    }
  }
  EXPECT_EQ(cache.size(), 4u);
  const Expression bound{"view.x", BindingMode::Live, {}};
  EXPECT_EQ(cache.get(bound).get(), cache.get("view.x").get());
}

TEST(ExprCompile, CacheIsSafeToShare) {
  ExprCache cache;
  std::vector<std::thread> threads;
  std::vector<const CompiledExpr*> seen(8);
  for (int i = 0; i < 8; ++i)
    threads.emplace_back([&, i] {
      // Every thread writes its own slot of the presized vector, so the cache is the only object
      // the threads contend for.
      for (int k = 0; k < 100; ++k) seen[i] = cache.get("a.b && c").get();
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(cache.size(), 1u);
  for (const CompiledExpr* p : seen) EXPECT_EQ(p, seen[0]);
}

}  // namespace
}  // namespace ui
