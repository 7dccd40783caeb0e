// Lexer and recursive-descent parser, emitting the compact form directly.
//
//   expression = "if" expression "then" expression "else" expression | or
//   or         = and { "||" and }          and = equality { "&&" equality }
//   equality   = relation [ ("==" | "!=") relation ]          (no chains)
//   relation   = additive [ ("<" | "<=" | ">" | ">=") additive ]   (no chains)
//   additive   = term { ("+" | "-") term }  term = unary { ("*" | "/" | "%") unary }
//   unary      = ("!" | "-") unary | postfix
//   postfix    = primary { "." member | "[" expression "]" | "(" [ arguments ] ")" }
//   primary    = number | text | "true" | "false" | "@" name | name | function "(" ... ")"
//              | Enumeration "." MEMBER | "(" expression ")" | "[" [ arguments ] "]"
//              | "{" [ field { "," field } ] "}"        field = (name | text) ":" expression
// An `else` branch extends as far as it can, so `else if` chains need no parentheses.
#include <algorithm>
#include <charconv>
#include <cstring>

#include "runtime/expr/expr.hpp"
#include "runtime/expr/program.hpp"
#include "runtime/values/enums/bindings.hpp"

namespace ui {

namespace expr_detail {

namespace {
// One function a line, so that the table reads as a list.
// clang-format off
constexpr FunctionInfo kFunctions[] = {
    {"truthy", Fn::Truthy, 1, 1},
    {"falsy", Fn::Falsy, 1, 1},
    {"present", Fn::Present, 1, 1},
    {"tr", Fn::Tr, 1, 2},
    {"format", Fn::Format, 1, 2},
    {"format_tr", Fn::FormatTr, 1, 2},
    {"int", Fn::Int, 1, 1},
    {"floor", Fn::Floor, 1, 1},
    {"ceil", Fn::Ceil, 1, 1},
    {"clamp", Fn::Clamp, 3, 3},
    {"min", Fn::Min, 2, -1},
    {"max", Fn::Max, 2, -1},
    {"abs", Fn::Abs, 1, 1},
    {"truncate", Fn::Truncate, 2, 2},
    {"interned_name", Fn::InternedName, 1, 1},
    {"parent", Fn::Parent, 0, 0},
    {"prototype", Fn::Prototype, 1, 1},
};
// clang-format on
}  // namespace

// A linear scan of the table by exact, case-sensitive name; nullptr means there is no such
// function, and call() turns that into an error listing the known names.
const FunctionInfo* find_function(std::string_view name) {
  for (const FunctionInfo& f : kFunctions)
    if (name == f.name) return &f;
  return nullptr;
}

// Joins the names in table order, separated by ", ", for the unknown-function message, so a
// function added to the table shows up there without further edits.
std::string function_names() {
  std::string s;
  for (const FunctionInfo& f : kFunctions) {
    if (!s.empty()) s += ", ";
    s += f.name;
  }
  return s;
}

namespace {

enum class Tok : std::uint8_t {
  End,
  Number,
  Text,
  Ident,
  If,
  Then,
  Else,
  True,
  False,
  Dot,
  Comma,
  LParen,
  RParen,
  LBracket,
  RBracket,
  LBrace,
  RBrace,
  Colon,
  At,
  Bang,
  Minus,
  Plus,
  Star,
  Slash,
  Percent,
  EqEq,
  NotEq,
  Lt,
  Le,
  Gt,
  Ge,
  AndAnd,
  OrOr,
};

// The spelling is a view into the source text, so that text must outlive the parser; number and
// text carry a value only for the kinds Number and Text. A default token is End, which is what the
// lexer returns once the input is used up.
struct Token {
  Tok kind = Tok::End;
  std::size_t pos = 0;
  std::string_view spelling;
  double number = 0;
  std::string text;  // a text literal's content, escapes resolved
};

bool is_ident_start(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool is_digit(char c) {
  return c >= '0' && c <= '9';
}
bool is_ident_char(char c) {
  return is_ident_start(c) || is_digit(c);
}

// Thrown by lexer and parser alike and turned into a CompileError by compile(), so it does not
// leave this translation unit. The position is a byte offset into the source, not a display
// column.
struct Fail {
  std::size_t pos;
  std::string reason;
};

// Produces one token per call and keeps nothing but its offset. Whitespace separates tokens and is
// otherwise dropped.
class Lexer {
 public:
  explicit Lexer(std::string_view s) : s_(s) {}

  Token next() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r'))
      ++i_;
    Token t;
    t.pos = i_;
    if (i_ >= s_.size()) return t;
    const char c = s_[i_];
    if (is_digit(c)) return number(t);
    if (is_ident_start(c)) {
      std::size_t j = i_;
      while (j < s_.size() && is_ident_char(s_[j])) ++j;
      t.spelling = s_.substr(i_, j - i_);
      i_ = j;
      // Keywords match in lower case only, so "If" is an ordinary name. Function and enumeration
      // names also come out as Ident; the parser tells them apart by the token that follows.
      t.kind = t.spelling == "if"      ? Tok::If
               : t.spelling == "then"  ? Tok::Then
               : t.spelling == "else"  ? Tok::Else
               : t.spelling == "true"  ? Tok::True
               : t.spelling == "false" ? Tok::False
                                       : Tok::Ident;
      return t;
    }
    if (c == '"') return text(t);
    // Checks the bound before looking at the second character, so an operator at the very end of
    // the text, as in "a <", reads as the one-character form or fails cleanly as a lone "=", "&"
    // or "|".
    auto two = [&](char second) { return i_ + 1 < s_.size() && s_[i_ + 1] == second; };
    auto op = [&](Tok k, std::size_t len) {
      t.kind = k;
      t.spelling = s_.substr(i_, len);
      i_ += len;
      return t;
    };
    switch (c) {
      case '.':
        return op(Tok::Dot, 1);
      case ',':
        return op(Tok::Comma, 1);
      case '(':
        return op(Tok::LParen, 1);
      case ')':
        return op(Tok::RParen, 1);
      case '[':
        return op(Tok::LBracket, 1);
      case ']':
        return op(Tok::RBracket, 1);
      case '{':
        return op(Tok::LBrace, 1);
      case '}':
        return op(Tok::RBrace, 1);
      case ':':
        return op(Tok::Colon, 1);
      case '@':
        return op(Tok::At, 1);
      case '+':
        return op(Tok::Plus, 1);
      case '-':
        return op(Tok::Minus, 1);
      case '*':
        return op(Tok::Star, 1);
      case '/':
        return op(Tok::Slash, 1);
      case '%':
        return op(Tok::Percent, 1);
      case '!':
        return two('=') ? op(Tok::NotEq, 2) : op(Tok::Bang, 1);
      case '<':
        return two('=') ? op(Tok::Le, 2) : op(Tok::Lt, 1);
      case '>':
        return two('=') ? op(Tok::Ge, 2) : op(Tok::Gt, 1);
      case '=':
        if (two('=')) return op(Tok::EqEq, 2);
        throw Fail{i_, "\"=\" is not an operator; comparison is written \"==\""};
      case '&':
        if (two('&')) return op(Tok::AndAnd, 2);
        throw Fail{i_, "\"&\" is not an operator; \"and\" is written \"&&\""};
      case '|':
        if (two('|')) return op(Tok::OrOr, 2);
        throw Fail{i_, "\"|\" is not an operator; \"or\" is written \"||\""};
      case '\'':
        throw Fail{i_, "texts are written in double quotes"};
      default:
        break;
    }
    // Control bytes and bytes from 0x7f up are shown by number, because a single byte cut out of a
    // multi-byte UTF-8 character could not be printed: the first byte of "é" is reported as byte
    // 195.
    std::string shown =
        static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f
            ? "byte " + std::to_string(static_cast<unsigned char>(c))
            : "\"" + std::string(1, c) + "\"";
    throw Fail{i_, "unexpected " + shown};
  }

 private:
  Token number(Token& t) {
    std::size_t j = i_;
    while (j < s_.size() && is_digit(s_[j])) ++j;
    // The dot belongs to the number only when a digit follows it. "1.5" is one token, while "1.x"
    // gives the number 1, a dot and the name x. There is no exponent form: "1e5" fails below
    // because the number runs into "e".
    if (j + 1 < s_.size() && s_[j] == '.' && is_digit(s_[j + 1])) {
      ++j;
      while (j < s_.size() && is_digit(s_[j])) ++j;
    }
    if (j < s_.size() && is_ident_start(s_[j]))
      throw Fail{j, "a number runs into \"" + std::string(1, s_[j]) + "\""};
    t.kind = Tok::Number;
    t.spelling = s_.substr(i_, j - i_);
    // from_chars ignores the locale, so the decimal separator is a dot on every machine.
    auto r = std::from_chars(s_.data() + i_, s_.data() + j, t.number);
    if (r.ec != std::errc()) throw Fail{i_, "number out of range"};
    i_ = j;
    return t;
  }

  Token text(Token& t) {
    std::size_t j = i_ + 1;
    while (true) {
      // Reports the opening quote rather than the end of the text, since that is where the
      // unclosed literal can be found.
      if (j >= s_.size()) throw Fail{i_, "text is not closed (missing \")"};
      const char c = s_[j];
      if (c == '"') break;
      if (c == '\\') {
        if (j + 1 >= s_.size()) throw Fail{j, "text is not closed (missing \")"};
        const char e = s_[j + 1];
        if (e == '"' || e == '\\')
          t.text += e;
        else if (e == 'n')
          t.text += '\n';
        else if (e == 't')
          t.text += '\t';
        else
          throw Fail{j, "unknown escape \"\\" + std::string(1, e) + "\" in a text"};
        j += 2;
        continue;
      }
      t.text += c;
      ++j;
    }
    t.kind = Tok::Text;
    // The spelling keeps the quotes and the escapes as written, for error messages; the resolved
    // content is in t.text. A raw line break inside the quotes is accepted as content.
    t.spelling = s_.substr(i_, j + 1 - i_);
    i_ = j + 1;
    return t;
  }

  std::string_view s_;
  std::size_t i_ = 0;
};

// Both the parser's recursion (a parenthesis costs two levels) and the height of the tree it
// builds (evaluation recurses once per level, so a flat sum of many terms counts each one) stay
// within this.
constexpr int kMaxDepth = 512;

// Each parsing method starts with its first token in tok_, leaves tok_ on the first token it did
// not consume, and returns the index in p_.code of the instruction holding its result. Operands
// are emitted before the instruction using them, so operand indexes always point backwards. After
// a Fail the program is left half built and must be thrown away, as compile() does.
class Parser {
 public:
  Parser(std::string_view text, ExprUse use, Program& p) : lex_(text), use_(use), p_(p) {
    // Loads the first token, so the constructor itself can throw Fail; it has to run inside the
    // try block of compile().
    advance();
  }

  std::uint32_t parse_all() {
    if (tok_.kind == Tok::End) throw Fail{0, "the expression is empty"};
    const std::uint32_t root = expression();
    if (tok_.kind != Tok::End)
      throw Fail{tok_.pos, "unexpected " + describe(tok_) + " after the end of the expression"};
    return root;
  }

  // The first name of each path, in source order and with repeats: "a.x + b + a" gives a, b, a.
  // Enumeration, function and "@" names are not included.
  std::vector<std::string> roots;

 private:
  static std::string describe(const Token& t) {
    if (t.kind == Tok::End) return "end of expression";
    return "\"" + std::string(t.spelling) + "\"";
  }

  void advance() { tok_ = lex_.next(); }

  void expect(Tok k, const char* what) {
    if (tok_.kind != k)
      throw Fail{tok_.pos, std::string("expected ") + what + ", found " + describe(tok_)};
    advance();
  }

  // The height is checked before anything is appended, so code and heights_ keep the same length
  // and heights_[i] belongs to code[i]. Because the height is computed from the operands' entries,
  // the operands must have been emitted already. In "1 + 2 + 3" the constants have height 1, the
  // first sum 2 and the second 3.
  std::uint32_t emit(Instr in) {
    const std::uint32_t h = height(in);
    if (h > static_cast<std::uint32_t>(kMaxDepth))
      throw Fail{in.pos, "the expression nests too deeply"};
    p_.code.push_back(in);
    heights_.push_back(h);
    return static_cast<std::uint32_t>(p_.code.size() - 1);
  }

  // How many levels evaluating the instruction goes down, itself included.
  std::uint32_t height(const Instr& in) const {
    std::uint32_t below = 0;
    const auto of = [&](std::uint32_t i) { below = std::max(below, heights_[i]); };
    const auto of_args = [&](std::uint32_t first, std::uint32_t n) {
      for (std::uint32_t k = first; k < first + n; ++k) of(p_.args[k]);
    };
    // This switch also records what the operand fields mean: a, b and c are instruction indexes
    // for some operations and the start and length of a run in p_.args for others. An operation
    // that does not fit the default, where a and b are both instructions, needs a case of its own,
    // or heights_ is read with an unrelated number.
    switch (in.op) {
      case Op::Const:
      case Op::Path:
      case Op::Ref:
        break;
      case Op::Members:
      case Op::Not:
      case Op::Neg:
        of(in.a);
        break;
      case Op::If:
        of(in.a);
        of(in.b);
        of(in.c);
        break;
      case Op::Call:
      case Op::List:
      case Op::Record:
        of_args(in.a, in.b);
        break;
      case Op::CallValue:
        of(in.a);
        of_args(in.b, in.c);
        break;
      default:  // the binary operators and indexing
        of(in.a);
        of(in.b);
        break;
    }
    return below + 1;
  }
  std::uint32_t constant(Value v, std::size_t pos) {
    p_.consts.push_back(std::move(v));
    // Fn::Truthy merely fills the function field of instructions that are not calls;
    // reads_only_paths looks at that field under Op::Call alone.
    return emit({Op::Const, Fn::Truthy, static_cast<std::uint32_t>(p_.consts.size() - 1), 0, 0,
                 static_cast<std::uint32_t>(pos)});
  }
  std::uint32_t name(std::string_view n) {
    p_.names.emplace_back(n);
    return static_cast<std::uint32_t>(p_.names.size() - 1);
  }

  // Counts parser recursion for the lifetime of one call. It guards the parser's own stack, which
  // emit() cannot do, since nested parentheses recurse before a single instruction exists. A throw
  // from the constructor skips the destructor, but it also ends the whole parse.
  struct Depth {
    explicit Depth(Parser& p, std::size_t pos) : p_(p) {
      if (++p_.depth_ > kMaxDepth) throw Fail{pos, "the expression nests too deeply"};
    }
    ~Depth() { --p_.depth_; }
    Parser& p_;
  };

  // Both branches and the condition are full expressions, so "if a then b else c + 1" adds 1 in
  // the else branch only. As "if" is recognized here and not in primary(), it cannot follow an
  // operator directly: "1 + if ..." is refused and needs parentheses.
  std::uint32_t expression() {
    Depth d(*this, tok_.pos);
    if (tok_.kind != Tok::If) return logical_or();
    const std::size_t pos = tok_.pos;
    advance();
    const std::uint32_t c = expression();
    expect(Tok::Then, "\"then\"");
    const std::uint32_t a = expression();
    expect(Tok::Else, "\"else\" (every \"if\" needs one)");
    const std::uint32_t b = expression();
    // The condition goes into a, the then branch into b and the else branch into c.
    return emit({Op::If, Fn::Truthy, c, a, b, static_cast<std::uint32_t>(pos)});
  }

  // The loop makes the operator left associative: "a || b || c" becomes Or(Or(a, b), c). Since
  // each operand is read by logical_and(), "&&" binds tighter.
  std::uint32_t logical_or() {
    std::uint32_t left = logical_and();
    while (tok_.kind == Tok::OrOr) {
      const std::size_t pos = tok_.pos;
      advance();
      const std::uint32_t right = logical_and();
      left = emit({Op::Or, Fn::Truthy, left, right, 0, static_cast<std::uint32_t>(pos)});
    }
    return left;
  }

  std::uint32_t logical_and() {
    std::uint32_t left = equality();
    while (tok_.kind == Tok::AndAnd) {
      const std::size_t pos = tok_.pos;
      advance();
      const std::uint32_t right = equality();
      left = emit({Op::And, Fn::Truthy, left, right, 0, static_cast<std::uint32_t>(pos)});
    }
    return left;
  }

  static bool is_equality(Tok k) { return k == Tok::EqEq || k == Tok::NotEq; }
  static bool is_relation(Tok k) {
    return k == Tok::Lt || k == Tok::Le || k == Tok::Gt || k == Tok::Ge;
  }

  // At most one comparison per level. "a < b == c < d" is fine, as relation() takes both sides
  // first and gives Eq(Lt(a, b), Lt(c, d)), but "a == b == c" is refused rather than silently
  // comparing a flag with c.
  std::uint32_t equality() {
    const std::uint32_t left = relation();
    if (!is_equality(tok_.kind)) return left;
    const Op op = tok_.kind == Tok::EqEq ? Op::Eq : Op::Ne;
    const std::size_t pos = tok_.pos;
    advance();
    const std::uint32_t right = relation();
    if (is_equality(tok_.kind))
      throw Fail{tok_.pos, "comparisons do not chain; put one of them in parentheses"};
    return emit({op, Fn::Truthy, left, right, 0, static_cast<std::uint32_t>(pos)});
  }

  std::uint32_t relation() {
    const std::uint32_t left = additive();
    if (!is_relation(tok_.kind)) return left;
    const Tok k = tok_.kind;
    const Op op = k == Tok::Lt ? Op::Lt : k == Tok::Le ? Op::Le : k == Tok::Gt ? Op::Gt : Op::Ge;
    const std::size_t pos = tok_.pos;
    advance();
    const std::uint32_t right = additive();
    if (is_relation(tok_.kind))
      throw Fail{tok_.pos, "comparisons do not chain; join them with \"&&\""};
    return emit({op, Fn::Truthy, left, right, 0, static_cast<std::uint32_t>(pos)});
  }

  // Folding to the left is what makes subtraction come out right: "7 - 2 - 1" becomes Sub(Sub(7,
  // 2), 1), which is 4, not 6.
  std::uint32_t additive() {
    std::uint32_t left = term();
    while (tok_.kind == Tok::Plus || tok_.kind == Tok::Minus) {
      const Op op = tok_.kind == Tok::Plus ? Op::Add : Op::Sub;
      const std::size_t pos = tok_.pos;
      advance();
      const std::uint32_t right = term();
      left = emit({op, Fn::Truthy, left, right, 0, static_cast<std::uint32_t>(pos)});
    }
    return left;
  }

  std::uint32_t term() {
    std::uint32_t left = unary();
    while (tok_.kind == Tok::Star || tok_.kind == Tok::Slash || tok_.kind == Tok::Percent) {
      const Op op = tok_.kind == Tok::Star ? Op::Mul : tok_.kind == Tok::Slash ? Op::Div : Op::Mod;
      const std::size_t pos = tok_.pos;
      advance();
      const std::uint32_t right = unary();
      left = emit({op, Fn::Truthy, left, right, 0, static_cast<std::uint32_t>(pos)});
    }
    return left;
  }

  // A prefix operator applies after the whole postfix chain, so "-view.x" negates the member, and
  // before any binary one, so "-a * b" is Mul(Neg(a), b). The Depth guard is needed here too,
  // because a run of "!" or "-" recurses without passing through expression().
  std::uint32_t unary() {
    Depth d(*this, tok_.pos);
    if (tok_.kind == Tok::Bang || tok_.kind == Tok::Minus) {
      const bool neg = tok_.kind == Tok::Minus;
      const std::size_t pos = tok_.pos;
      advance();
      const std::uint32_t operand = unary();
      if (neg) {
        Instr& in = p_.code[operand];
        // A negative literal is a constant.
        if (in.op == Op::Const && p_.consts[in.a].is_number()) {
          // Changing the constant in place is possible because constant() adds a new entry for
          // every literal, so no other instruction shares it. "--3" folds twice and ends as the
          // constant 3. The position moves to the minus sign so that errors point at the start of
          // the literal.
          p_.consts[in.a] = Value(-p_.consts[in.a].number());
          in.pos = static_cast<std::uint32_t>(pos);
          return operand;
        }
      }
      return emit(
          {neg ? Op::Neg : Op::Not, Fn::Truthy, operand, 0, 0, static_cast<std::uint32_t>(pos)});
    }
    return postfix(primary());
  }

  // The member name after a dot: any word, keywords included.
  std::string_view member_name() {
    if (tok_.kind == Tok::Ident || tok_.kind == Tok::If || tok_.kind == Tok::Then ||
        tok_.kind == Tok::Else || tok_.kind == Tok::True || tok_.kind == Tok::False) {
      const std::string_view n = tok_.spelling;
      advance();
      return n;
    }
    throw Fail{tok_.pos, "expected a member name after \".\", found " + describe(tok_)};
  }

  // Applies member, index and call suffixes from left to right, each one taking the result so far
  // as its base. For "view.items[key].name" that yields Path(view.items), Path(key), Index of the
  // two, then Members(name) over the index.
  std::uint32_t postfix(std::uint32_t base) {
    while (true) {
      if (tok_.kind == Tok::Dot) {
        const std::size_t pos = tok_.pos;
        advance();
        const std::string_view m = member_name();
        Instr& in = p_.code[base];
        // A path or member chain stores its names as the run of c entries starting at b. It can
        // grow in place only while that run ends the name table; once other names follow, a new
        // Members instruction is needed. Growing keeps "a.b.c" a single instruction of height 1.
        if ((in.op == Op::Path || in.op == Op::Members) && in.b + in.c == p_.names.size()) {
          name(m);
          ++p_.code[base].c;
        } else {
          const std::uint32_t first = name(m);
          base = emit({Op::Members, Fn::Truthy, base, first, 1, static_cast<std::uint32_t>(pos)});
        }
      } else if (tok_.kind == Tok::LBracket) {
        const std::size_t pos = tok_.pos;
        advance();
        const std::uint32_t key = expression();
        expect(Tok::RBracket, "\"]\"");
        base = emit({Op::Index, Fn::Truthy, base, key, 0, static_cast<std::uint32_t>(pos)});
      } else if (tok_.kind == Tok::LParen) {
        const std::size_t pos = tok_.pos;
        advance();
        // Arguments are collected locally and copied into p_.args only when all are parsed,
        // because nested calls and lists append their own runs there meanwhile. The run of one
        // call must stay contiguous.
        std::vector<std::uint32_t> a = arguments(Tok::RParen, "\")\"");
        const auto first = static_cast<std::uint32_t>(p_.args.size());
        p_.args.insert(p_.args.end(), a.begin(), a.end());
        base = emit({Op::CallValue, Fn::Truthy, base, first, static_cast<std::uint32_t>(a.size()),
                     static_cast<std::uint32_t>(pos)});
      } else {
        return base;
      }
    }
  }

  // Arguments up to the closing token, which is consumed.
  std::vector<std::uint32_t> arguments(Tok close, const char* close_name) {
    std::vector<std::uint32_t> out;
    if (tok_.kind == close) {
      advance();
      return out;
    }
    while (true) {
      // After a comma another expression must follow, so a trailing comma as in "max(1, 2,)" is an
      // error.
      out.push_back(expression());
      if (tok_.kind == Tok::Comma) {
        advance();
        continue;
      }
      expect(close, (std::string("\",\" or ") + close_name).c_str());
      return out;
    }
  }

  std::uint32_t primary() {
    // A copy, since advance() overwrites tok_ while the value and position are still needed.
    const Token t = tok_;
    const auto pos = static_cast<std::uint32_t>(t.pos);
    switch (t.kind) {
      case Tok::Number:
        advance();
        return constant(Value(t.number), t.pos);
      case Tok::Text:
        advance();
        return constant(Value(t.text), t.pos);
      case Tok::True:
        advance();
        return constant(Value(true), t.pos);
      case Tok::False:
        advance();
        return constant(Value(false), t.pos);
      case Tok::LParen: {
        advance();
        const std::uint32_t inner = expression();
        expect(Tok::RParen, "\")\"");
        // Parentheses leave no instruction behind, so "(view).name" compiles to the same path as
        // "view.name".
        return inner;
      }
      case Tok::LBracket: {
        advance();
        std::vector<std::uint32_t> a = arguments(Tok::RBracket, "\"]\"");
        const auto first = static_cast<std::uint32_t>(p_.args.size());
        p_.args.insert(p_.args.end(), a.begin(), a.end());
        return emit({Op::List, Fn::Truthy, first, static_cast<std::uint32_t>(a.size()), 0, pos});
      }
      case Tok::LBrace:
        return record();
      case Tok::At: {
        advance();
        // Unlike a member name after a dot, the name here cannot be a keyword.
        if (tok_.kind != Tok::Ident)
          throw Fail{tok_.pos, "expected a value name after \"@\", found " + describe(tok_)};
        if (use_ != ExprUse::Target)
          throw Fail{t.pos, "a writable reference (@" + std::string(tok_.spelling) +
                                ") is allowed only where a value is written"};
        const std::uint32_t n = name(tok_.spelling);
        advance();
        return emit({Op::Ref, Fn::Truthy, n, 0, 0, pos});
      }
      case Tok::Ident:
        return identifier();
      case Tok::End:
        throw Fail{t.pos, "the expression ends where a value was expected"};
      default:
        throw Fail{t.pos, "expected a value, found " + describe(t)};
    }
  }

  std::uint32_t record() {
    const auto pos = static_cast<std::uint32_t>(tok_.pos);
    advance();
    std::vector<std::string> keys;
    std::vector<std::uint32_t> values;
    if (tok_.kind != Tok::RBrace) {
      while (true) {
        std::string key;
        if (tok_.kind == Tok::Text) {
          key = tok_.text;
          advance();
        } else {
          key = std::string(member_name());
        }
        expect(Tok::Colon, "\":\" after a field name");
        values.push_back(expression());
        keys.push_back(std::move(key));
        if (tok_.kind == Tok::Comma) {
          advance();
          continue;
        }
        break;
      }
    }
    expect(Tok::RBrace, "\",\" or \"}\"");
    // The field names go in after all values are parsed, since paths inside the values add names
    // of their own. For "{x: a, y: b}" the table holds a, b, x, y and first_key is 2; the nth
    // value belongs to the nth key from there.
    const auto first_key = static_cast<std::uint32_t>(p_.names.size());
    for (auto& k : keys) p_.names.push_back(std::move(k));
    const auto first = static_cast<std::uint32_t>(p_.args.size());
    p_.args.insert(p_.args.end(), values.begin(), values.end());
    return emit(
        {Op::Record, Fn::Truthy, first, static_cast<std::uint32_t>(values.size()), first_key, pos});
  }

  // Decides by the next token: "(" makes the name a function call, "." after a known enumeration
  // makes a constant, and anything else starts a path. An enumeration therefore hides a data root
  // of the same name whenever a dot follows, and an unknown member of it is an error instead of a
  // path.
  std::uint32_t identifier() {
    const Token t = tok_;
    const auto pos = static_cast<std::uint32_t>(t.pos);
    advance();
    if (tok_.kind == Tok::LParen) return call(t);
    if (tok_.kind == Tok::Dot) {
      if (const EnumType* e = find_enum(t.spelling)) {
        advance();
        const std::size_t mpos = tok_.pos;
        const std::string_view m = member_name();
        auto v = e->find(m);
        if (!v) {
          std::string known;
          for (const EnumMember& em : e->members)
            known += (known.empty() ? "" : ", ") + std::string(em.name);
          throw Fail{mpos, "enumeration " + std::string(e->name) + " has no member \"" +
                               std::string(m) + "\" (it has " + known + ")"};
        }
        return constant(Value(EnumValue{e, *v}), t.pos);
      }
    }
    roots.emplace_back(t.spelling);
    const std::uint32_t root = name(t.spelling);
    // The root is a, and the member names begin right behind it at b with a count c of zero, which
    // postfix() raises as it reads dots.
    return emit({Op::Path, Fn::Truthy, root, root + 1, 0, pos});
  }

  std::uint32_t call(const Token& t) {
    const FunctionInfo* f = find_function(t.spelling);
    if (!f)
      throw Fail{t.pos, "unknown function \"" + std::string(t.spelling) + "\" (functions are " +
                            function_names() + "; a callable field is called through its path)"};
    if (f->fn == Fn::Parent && use_ != ExprUse::Size)
      throw Fail{t.pos, "parent() is allowed only in size expressions"};
    advance();  // (
    std::vector<std::uint32_t> a = arguments(Tok::RParen, "\")\"");
    const int n = static_cast<int>(a.size());
    // A negative max_args means no upper limit. This check has to come before a[0] is used below,
    // as it guarantees format at least one argument.
    if (n < f->min_args || (f->max_args >= 0 && n > f->max_args)) {
      std::string want = f->max_args < 0 ? "at least " + std::to_string(f->min_args)
                         : f->min_args == f->max_args
                             ? std::to_string(f->min_args)
                             : std::to_string(f->min_args) + " or " + std::to_string(f->max_args);
      throw Fail{t.pos, std::string(f->name) + " takes " + want + " argument" +
                            (want == "1" ? "" : "s") + ", not " + std::to_string(n)};
    }
    // Zero means no parsed pattern, so stored indexes count from 1: the first pattern of a program
    // gets 1. Only a literal text is parsed at this point, which reports a malformed pattern at
    // compile time; a computed one leaves the zero.
    std::uint32_t pattern = 0;
    if (f->fn == Fn::Format) {
      const Instr& first = p_.code[a[0]];
      if (first.op == Op::Const && p_.consts[first.a].is_text()) {
        std::string error;
        auto parsed = parse_pattern(p_.consts[first.a].text(), error);
        if (!parsed) throw Fail{first.pos, "malformed format pattern: " + error};
        p_.patterns.push_back(std::move(*parsed));
        pattern = static_cast<std::uint32_t>(p_.patterns.size());
      }
    }
    const auto first = static_cast<std::uint32_t>(p_.args.size());
    p_.args.insert(p_.args.end(), a.begin(), a.end());
    return emit({Op::Call, f->fn, first, static_cast<std::uint32_t>(n), pattern,
                 static_cast<std::uint32_t>(t.pos)});
  }

  Lexer lex_;
  ExprUse use_;
  Program& p_;
  Token tok_;
  int depth_ = 0;
  std::vector<std::uint32_t> heights_;  // per instruction
};

// Whether code[i] reads nothing but the ends of its paths (see `Program::reads_only_paths`),
// adding them to `paths`.
bool reads_only_paths(const Program& p, std::uint32_t i, std::vector<std::uint32_t>& paths) {
  // Recursion is bounded by kMaxDepth, because emit() refused anything higher. On a false result
  // some indexes may already have been added to the list, so the caller must discard it.
  const Instr& in = p.code[i];
  const auto args = [&](std::uint32_t first, std::uint32_t n) {
    for (std::uint32_t k = first; k < first + n; ++k)
      if (!reads_only_paths(p, p.args[k], paths)) return false;
    return true;
  };
  switch (in.op) {
    case Op::Const:
      return true;
    case Op::Path:
      // Adds one entry per occurrence: "a + a" has two path instructions and gives two entries.
      paths.push_back(i);
      return true;
    case Op::Not:
    case Op::Neg:
      return reads_only_paths(p, in.a, paths);
    case Op::And:
    case Op::Or:
    case Op::Eq:
    case Op::Ne:
    case Op::Lt:
    case Op::Le:
    case Op::Gt:
    case Op::Ge:
    case Op::Add:
    case Op::Sub:
    case Op::Mul:
    case Op::Div:
    case Op::Mod:
      return reads_only_paths(p, in.a, paths) && reads_only_paths(p, in.b, paths);
    case Op::If:
      return reads_only_paths(p, in.a, paths) && reads_only_paths(p, in.b, paths) &&
             reads_only_paths(p, in.c, paths);
    case Op::List:
    case Op::Record:
      return args(in.a, in.b);
    case Op::Call:
      switch (in.fn) {
        case Fn::Truthy:
        case Fn::Falsy:
        case Fn::Present:
        case Fn::Int:
        case Fn::Floor:
        case Fn::Ceil:
        case Fn::Abs:
        case Fn::InternedName:
        case Fn::Clamp:
        case Fn::Min:
        case Fn::Max:
          return args(in.a, in.b);
        case Fn::Format:
          // A literal pattern, and its arguments as a list literal: any other argument may be a
          // list whose elements are each read.
          if (in.c == 0 || (in.b > 1 && p.code[p.args[in.a + 1]].op != Op::List)) return false;
          return args(in.a, in.b);
        default:
          // Functions and operations not listed count as reading more than path ends. That is the
          // cautious answer for anything added later until it is put in a case above.
          return false;
      }
    default:
      return false;
  }
}

// Accepts a path and any members or indexing on top of one. The key of an index is not examined,
// so "view.items[a + b]" passes, whereas a constant, a call or a sum at the base does not.
bool is_path(const Program& p, std::uint32_t i) {
  const Instr& in = p.code[i];
  if (in.op == Op::Path) return true;
  if (in.op == Op::Members || in.op == Op::Index) return is_path(p, in.a);
  return false;
}

}  // namespace

}  // namespace expr_detail

namespace {

// Replaces characters one for one, so byte offsets into the original also hold in the result and
// the caret line in compose() stays aligned.
std::string one_line(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c == '\n' || c == '\t' || c == '\r') c = ' ';
  return out;
}

// Columns count code points, so the caret stands under the offending character.
std::size_t display_column(std::string_view s, std::size_t offset) {
  // UTF-8 continuation bytes, those of the form 10xxxxxx, are skipped. In "é+x" the x is at byte
  // offset 3 but in column 2, which the message shows as 3 because it counts from 1.
  std::size_t col = 0;
  for (std::size_t i = 0; i < offset && i < s.size(); ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) ++col;
  return col;
}

std::string compose(const std::string& text, std::size_t offset, const std::string& reason,
                    DeclSite site) {
  std::string m = "cannot compile \"" + one_line(text) + "\": " + reason + " (at column " +
                  std::to_string(display_column(text, offset) + 1) + ")\n  " + one_line(text) +
                  "\n  " + std::string(display_column(text, offset), ' ') + "^";
  if (site.line != 0)
    m += "\n  declared at " + std::string(site.file) + ":" + std::to_string(site.line);
  return m;
}

}  // namespace

// The base class is initialized before the members, so compose() reads text and reason before they
// are moved from.
CompileError::CompileError(std::string text, std::size_t offset, std::string reason, DeclSite site)
    : std::runtime_error(compose(text, offset, reason, site)),
      text_(std::move(text)),
      offset_(offset),
      reason_(std::move(reason)),
      site_(site) {}

CompiledExpr::CompiledExpr(std::string text, ExprUse use,
                           std::unique_ptr<expr_detail::Program> program,
                           std::vector<std::string> roots)
    : text_(std::move(text)), use_(use), program_(std::move(program)), roots_(std::move(roots)) {
  using namespace expr_detail;
  // The program is complete and never changes again, so views into its names stay valid.
  program_->hashed.reserve(program_->names.size());
  // One entry per name in the same order, so an index into names serves for hashed as well.
  for (const std::string& n : program_->names) program_->hashed.emplace_back(n);
  // One memo per instruction, indexed like code.
  program_->memos = std::make_unique<PathMemo[]>(program_->code.size());
  program_->reads_only_paths =
      expr_detail::reads_only_paths(*program_, program_->root, program_->paths);
  // Drops the partial list a failed check leaves, so the loop below then marks nothing.
  if (!program_->reads_only_paths) program_->paths = {};
  const std::vector<std::uint32_t>& paths = program_->paths;
  // Gives each path instruction its position in the list. Paths from kPlannedEnds on are left
  // unnumbered, though they remain in the list.
  for (std::size_t k = 0; k < paths.size() && k < Program::kPlannedEnds; ++k)
    program_->code[paths[k]].path = static_cast<std::uint16_t>(k);
  const Instr& root = program_->code[program_->root];
  // Set only if the whole expression is a reference; one nested deeper, for instance in a branch
  // of an "if", leaves reference_ as it was.
  if (root.op == Op::Ref) reference_ = program_->names[root.a];
}

// Defined here because destroying the unique_ptr needs Program to be a complete type.
CompiledExpr::~CompiledExpr() = default;

bool CompiledExpr::reads_only_paths() const {
  return program_->reads_only_paths;
}

// Parses into a fresh program and hands it over only on success, so a failure leaves nothing
// behind but the CompileError. The use matters while parsing, for "@" names and parent(), and once
// more afterwards for the shape of a path.
ExprPtr compile(std::string_view text, ExprUse use, DeclSite site) {
  using namespace expr_detail;
  auto program = std::make_unique<Program>();
  std::vector<std::string> roots;
  try {
    Parser parser(text, use, *program);
    program->root = parser.parse_all();
    roots = std::move(parser.roots);
    if (use == ExprUse::Path && !is_path(*program, program->root))
      throw Fail{0,
                 "a two-way or write-back target must be a path such as view.name or "
                 "view.items[key]"};
  } catch (const Fail& f) {
    throw CompileError(std::string(text), f.pos, f.reason, site);
  }
  return std::make_shared<CompiledExpr>(std::string(text), use, std::move(program),
                                        std::move(roots));
}

// Looks up, compiles outside the lock, then inserts. The use is part of the key because the same
// text can be valid for one and not for another: "parent()" compiles for Size only.
ExprPtr ExprCache::get(std::string_view text, ExprUse use, DeclSite site) {
  {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(KeyView{use, text});
    if (it != entries_.end()) {
      // Failures are cached like results, so a bad text is compiled once but still throws for each
      // request, with that request's own site.
      if (it->second.error) throw it->second.error->at(site);
      return it->second.expr;
    }
  }
  Entry entry;
  try {
    // No site is passed, since the entry is shared by every declaration using this text. The lock
    // is not held here, so other threads can use the cache during a compile.
    entry.expr = compile(text, use);
  } catch (const CompileError& e) {
    entry.error = std::make_shared<const CompileError>(e);
  }
  // From here on only the kept entry counts: if another thread was first, emplace() changes
  // nothing in the map and this thread's result is dropped. All callers thus share one compiled
  // object per key. If the line below throws, the guard still releases the mutex.
  std::lock_guard lock(mutex_);
  // Another thread may have compiled the same text meanwhile: the first one kept wins.
  const Entry& kept = entries_.emplace(Key{use, std::string(text)}, std::move(entry)).first->second;
  if (kept.error) throw kept.error->at(site);
  return kept.expr;
}

// Counts texts that failed to compile as well, and the same text once for each use.
std::size_t ExprCache::size() const {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

}  // namespace ui
