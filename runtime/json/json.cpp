/*
 * Turns JSON text into values, writes values back as JSON text, and fills a client's data from a
 * fixture. Parsing takes two passes: a plain scan refuses input beyond set limits, then the
 * parser's events go to a reader that keeps a stack of open containers and hands each finished
 * value to the container around it. An object stays a bare list of entries until it closes; then a
 * "$" key makes it a special form, and otherwise it becomes a record. Syntax and limit faults
 * carry a line and column, while faults in special forms and fixtures carry a dotted path.
 * Refusals leave as JsonError.
 */
#include "runtime/json/json.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <deque>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/client/builtins.hpp"
#include "runtime/client/transforms.hpp"
#include "runtime/json/json_writer.hpp"
#include "runtime/values/record.hpp"

namespace ui {

namespace {

using json = nlohmann::ordered_json;

// A place in the text, both parts counted from 1, so the defaults are the place of the very first
// byte.
struct Where {
  std::size_t line = 1;
  std::size_t column = 1;
};

Where where_of(std::string_view text, std::size_t byte) {
  Where w;
  for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so a column is a
    // character and not a byte: after a two-byte "é" at the start of a line comes column 2.
    if (text[i] == '\n') {
      ++w.line;
      w.column = 1;
    } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      ++w.column;
    }
  }
  return w;
}

// Deeper than any real data; refused before the parser (and the conversion after it, which
// recurses once per level) goes that deep.
constexpr std::size_t kMaxDepth = kMaxDataDepth;

[[noreturn]] void fail_at(std::string_view source, std::string_view text, std::size_t byte,
                          const std::string& what) {
  const Where w = where_of(text, byte);
  throw JsonError(std::string(source) + ":" + std::to_string(w.line) + ":" +
                  std::to_string(w.column) + ": " + what);
}

// Whether a number literal that does not fit a double is too large for one (rather than too
// small, which reads as 0, as the parser takes it): the decimal exponent of its first
// significant digit is positive.
bool too_large(std::string_view n) {
  // The sign has no bearing on size. The literal is read as text because from_chars reports the
  // same out-of-range error for 1e400 and 1e-400, and only the first is to be refused.
  std::size_t i = n.starts_with('-') ? 1 : 0;
  bool seen = false, fraction = false;
  long long integral_digits = 0;  // from the first significant one
  long long zeros = 0;            // of the fraction, before its first significant digit
  for (; i < n.size() && n[i] != 'e' && n[i] != 'E'; ++i) {
    const char d = n[i];
    if (d == '.') {
      fraction = true;
    } else if (!fraction) {
      if (seen || d != '0') {
        seen = true;
        ++integral_digits;
      }
    } else if (!seen) {
      if (d == '0')
        ++zeros;
      else
        seen = true;
    }
  }
  if (!seen) return false;  // zero
  // The power of ten of the first significant digit, before the written exponent: 250 gives 2, and
  // 0.05 has one zero after the point and gives -2. With the exponent added, 1e400 comes to 0 +
  // 400 and is too large, while 0.05e-400 comes to -402 and is not.
  const long long lead = integral_digits > 0 ? integral_digits - 1 : -(zeros + 1);
  long long exponent = 0;
  bool negative = false;
  if (i < n.size()) {
    ++i;
    // The sign is stepped over in either case, but only a minus sets the flag.
    if (i < n.size() && (n[i] == '+' || n[i] == '-')) negative = n[i++] == '-';
    // The cap keeps an exponent with a long run of digits from overflowing the sum; 1LL << 40
    // still outweighs the digit count of any literal that fits in memory in practice.
    for (; i < n.size() && n[i] >= '0' && n[i] <= '9'; ++i)
      exponent = std::min<long long>(exponent * 10 + (n[i] - '0'), 1LL << 40);
  }
  return lead + (negative ? -exponent : exponent) > 0;
}

// Looser than the JSON grammar on purpose of the scan: a malformed run such as 1-2 is taken as one
// literal here, and the parser is the one to refuse it.
bool number_char(char c) {
  return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
}

// Refuses, with the place, what the parser would take too deep or could not hold: nesting past
// kMaxDepth, numbers too large for a double, and a NUL byte, where the parser would end the
// input silently and run what came before it.
void check_limits(std::string_view text, std::string_view source) {
  // Comes before the scan and covers the whole text, so a NUL inside a string is refused as well.
  if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos)
    fail_at(source, text, nul, "a NUL byte (the file is not JSON text)");
  std::size_t depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      // Skips to the closing quote, so that brackets and digits inside strings are not counted. A
      // backslash takes the next character with it, which keeps \" from ending the string. An
      // unterminated string runs to the end of the text and is left for the parser to report.
      for (++i; i < text.size() && text[i] != '"'; ++i)
        if (text[i] == '\\') ++i;
    } else if (c == '[' || c == '{') {
      // Arrays and objects share one count. Exactly kMaxDepth open containers pass; the next one
      // is refused at its opening bracket.
      if (++depth > kMaxDepth)
        fail_at(source, text, i,
                "the data nests deeper than " + std::to_string(kMaxDepth) + " levels");
    } else if (c == ']' || c == '}') {
      // A stray closing bracket must not take the unsigned count below zero, where it would wrap
      // to a huge depth. The parser reports the bracket itself.
      if (depth > 0) --depth;
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      std::size_t end = i;
      while (end < text.size() && number_char(text[end])) ++end;
      const std::string_view literal = text.substr(i, end - i);
      double v = 0;
      const auto r = std::from_chars(literal.data(), literal.data() + literal.size(), v);
      if (r.ec == std::errc::result_out_of_range && too_large(literal))
        fail_at(source, text, i, "the number " + std::string(literal) + " is too large");
      // Leaves i on the literal's last character, as the loop's own ++i then moves past it. The
      // literal holds at least the character that started it, so i never moves back.
      i = end - 1;
    }
  }
}

// The form for faults known by path and not by offset: "source: at a.b[2]: what". The document's
// root has an empty path, and the "at" part is then left out.
[[noreturn]] void fail(std::string_view source, std::string_view path, const std::string& what) {
  std::string m(source);
  m += ": ";
  if (!path.empty()) m += "at " + std::string(path) + ": ";
  throw JsonError(m + what);
}

std::string child_path(std::string_view parent, std::string_view key) {
  return parent.empty() ? std::string(key) : std::string(parent) + "." + std::string(key);
}

// The entries of one object as read, before it is known whether it is data or a special form.
struct ObjectEntries {
  // In first-appearance order; a deque, so that the index's views of the keys stay put.
  std::deque<std::pair<std::string, Value>> entries;
  // Built once an object outgrows a scan, so that reading n keys costs n, not n squared.
  std::unordered_map<std::string_view, std::size_t> index;
  static constexpr std::size_t kScanLimit = 16;

  // Where a key's value goes: a repeated key keeps its first place and takes the last value,
  // as the parser's own objects do.
  Value& slot(std::string key) {
    // The index stays empty until the sixteenth distinct key, which enters all sixteen at once;
    // each later key is added as it comes. An empty index therefore means "scan". For
    // {"a":1,"b":2,"a":3} the scan finds the first "a" again, and the result is a = 3, b = 2.
    if (index.empty()) {
      for (auto& [k, v] : entries)
        if (k == key) return v;
    } else if (auto it = index.find(key); it != index.end()) {
      return entries[it->second].second;
    }
    entries.emplace_back(std::move(key), Value());
    if (!index.empty())
      index.emplace(entries.back().first, entries.size() - 1);
    else if (entries.size() == kScanLimit)
      for (std::size_t i = 0; i < entries.size(); ++i) index.emplace(entries[i].first, i);
    // The caller assigns through this reference at once. It refers to an element of the deque,
    // which later additions at the end do not move.
    return entries.back().second;
  }
  // A scan is enough, since special() calls this only after refusing extra fields, when at most
  // two entries are left.
  const Value* find(std::string_view key) const {
    for (const auto& [k, v] : entries)
      if (k == key) return &v;
    return nullptr;
  }
};

// Reads a special form from its object's entries; `key` is its "$" key.
Value special(const ObjectEntries& o, const std::string& key, std::string_view source,
              const std::string& path) {
  // Beside its "$" key a form takes only the fields it names; anything else is a mistake that
  // would otherwise pass unread.
  std::string_view allowed;
  if (key == "$tr") allowed = "context";
  if (key == "$transform") allowed = "world";
  for (const auto& [k, v] : o.entries) {
    // The test for an empty `allowed` matters: without it, a field whose name is the empty string
    // would equal the empty `allowed` and pass unnoticed in forms that take no other field. A
    // second "$" key is refused here too, since only the first one in the object arrives as `key`.
    if (k == key || (k == allowed && !allowed.empty())) continue;
    fail(source, path,
         "\"" + key + "\" takes " +
             (allowed.empty() ? std::string("no other field")
                              : "no other field than \"" + std::string(allowed) + "\"") +
             ", not \"" + k + "\"");
  }
  // Never null, because `key` was taken from these same entries.
  const Value& v = *o.find(key);
  // Whether a value is a plain list of lo to hi items, all of them numbers. A record with named
  // entries fails, so {"x": 1, "y": 2} does not pass for a vector.
  const auto numbers = [](const Value& list, std::size_t lo, std::size_t hi) {
    if (!list.is_record() || !list.record().named().empty()) return false;
    const auto& items = list.record().positional();
    if (items.size() < lo || items.size() > hi) return false;
    for (const Value& n : items)
      if (!n.is_number()) return false;
    return true;
  };
  if (key == "$enum") {
    if (!v.is_text()) fail(source, path, "\"$enum\" takes a text \"Type.MEMBER\"");
    const std::string& s = v.text();
    // The first dot splits the text: "Rarity.epic" looks up the type "Rarity" and then the member
    // "epic". With no dot the type stays null and falls into the unknown-enumeration fault, so
    // `dot` is a real position from there on.
    const auto dot = s.find('.');
    const EnumType* type =
        dot == std::string::npos ? nullptr : find_enum(std::string_view(s).substr(0, dot));
    if (!type) fail(source, path, "unknown enumeration in \"" + s + "\"");
    auto m = type->find(std::string_view(s).substr(dot + 1));
    if (!m)
      fail(source, path,
           "enumeration " + std::string(type->name) + " has no member \"" + s.substr(dot + 1) +
               "\"");
    return Value(EnumValue{type, *m});
  }
  if (key == "$tr") {
    if (!v.is_text()) fail(source, path, "\"$tr\" takes a translation key text");
    std::string ctx;
    // Null fields are still among the entries at this stage, so "context": null has to be treated
    // here as if the field were left out. The "world" field of a transform follows the same rule.
    if (const Value* c = o.find("context"); c && !c->is_absent()) {
      if (!c->is_text()) fail(source, path, "a translation context is a text");
      ctx = c->text();
    }
    return Value::tr_key(v.text(), ctx);
  }
  if (key == "$prototype") {
    if (!v.is_text()) fail(source, path, "\"$prototype\" takes a prototype key text");
    return Value::proto_ref(v.text());
  }
  if (key == "$transform") {
    if (!v.is_text() || v.text().empty())
      fail(source, path, "\"$transform\" takes the name of a world transform");
    std::string world(kTransformDefaultWorld);
    if (const Value* w = o.find("world"); w && !w->is_absent()) {
      if (!w->is_text()) fail(source, path, "a transform's world is a text");
      world = w->text();
      bool known = false;
      // The name is checked while the object's path is at hand, so a misspelt world is reported at
      // its place in the document.
      for (std::string_view name : ClientData::kWorldNames) known = known || name == world;
      if (!known)
        fail(source, path,
             "no world \"" + world + "\" (the worlds are BattleWorld, Flow and BackgroundFxWorld)");
    }
    return transform_handle(world, v.text());
  }
  if (key == "$vec2") {
    if (!numbers(v, 2, 2)) fail(source, path, "\"$vec2\" takes two numbers");
    const auto& xy = v.record().positional();
    return Value(Vec2{xy[0].number(), xy[1].number()});
  }
  if (key == "$color") {
    if (v.is_text()) {
      const std::string& s = v.text();
      std::string_view h(s);
      // from_chars with base 16 takes no "0x" prefix, so it is cut off first; the text is
      // therefore accepted with or without it.
      if (h.starts_with("0x") || h.starts_with("0X")) h.remove_prefix(2);
      std::uint32_t n = 0;
      auto r = std::from_chars(h.data(), h.data() + h.size(), n, 16);
      // Exactly eight digits, all consumed. The length test refuses "0xFF0000", which lacks the
      // alpha, and the end-pointer test refuses "12G45678", where reading stops at the G.
      if (h.size() != 8 || r.ec != std::errc() || r.ptr != h.data() + h.size())
        fail(source, path, "\"$color\" takes \"0xRRGGBBAA\", not \"" + s + "\"");
      return Value(Color::rgba(n));
    }
    // The item count is tested before the item types, so that a list of the wrong length gets the
    // general message below and a list of the right length with a non-number gets the one about
    // channels.
    if (v.is_record() && v.record().named().empty() && v.record().positional().size() >= 3 &&
        v.record().positional().size() <= 4) {
      if (!numbers(v, 3, 4)) fail(source, path, "\"$color\" channels are numbers");
      const auto& c = v.record().positional();
      // Three channels mean an opaque colour: [1, 0, 0] is read as [1, 0, 0, 1].
      return Value(
          Color(c[0].number(), c[1].number(), c[2].number(), c.size() == 4 ? c[3].number() : 1.0));
    }
    fail(source, path, "\"$color\" takes \"0xRRGGBBAA\" or three or four fractions");
  }
  if (key == "$callable") {
    if (!v.is_text()) fail(source, path, "\"$callable\" takes the name of a built-in function");
    const std::string& name = v.text();
    if (std::optional<Value> fn = builtin_function(name)) return *fn;
    // Only a failed lookup gets this far; the names are gathered just for the message.
    std::string known;
    for (std::string_view n : builtin_function_names())
      known += (known.empty() ? "" : ", ") + std::string(n);
    fail(source, path, "no built-in function \"" + name + "\" (known: " + known + ")");
  }
  fail(source, path,
       "unknown special value \"" + key +
           "\" (known: $enum, $tr, $prototype, $transform, $vec2, $color, $callable)");
}

// Builds values straight from the parser's events, one open container a level on a stack of its
// own: no document is built first, and no depth of nesting recurses.
class ValueReader final : public nlohmann::json_sax<json> {
 public:
  // Both views are kept, not copied, so the text and the source name must outlive the reader.
  ValueReader(std::string_view text, std::string_view source) : text_(text), source_(source) {}

  // Moves the root value out, so it is to be called once, after the parse has finished.
  Value take() { return std::move(done_); }

  bool null() override { return place(Value()); }
  bool boolean(bool b) override { return place(Value(b)); }
  // Numbers become doubles whatever form they were written in. Integers are exact up to 2^53;
  // beyond that they round, so 9007199254740993 reads as 9007199254740992.
  bool number_integer(number_integer_t n) override { return place(Value(static_cast<double>(n))); }
  bool number_unsigned(number_unsigned_t n) override {
    return place(Value(static_cast<double>(n)));
  }
  bool number_float(number_float_t n, const string_t&) override { return place(Value(n)); }
  bool string(string_t& s) override { return place(Value(std::move(s))); }
  bool binary(binary_t&) override { fail(source_, path(), "binary values are not supported"); }
  bool start_object(std::size_t) override {
    open_.push_back(Open{true, {}, {}, {}, 0});
    return true;
  }
  // The key waits in the open object until its value is complete. Until then path_of can use it to
  // name the place of a fault further in.
  bool key(string_t& k) override {
    open_.back().key = std::move(k);
    return true;
  }
  bool end_object() override {
    // The object comes off the stack before it is placed, since place() stores into whatever
    // container is on top, which must be the parent.
    Open o = std::move(open_.back());
    open_.pop_back();
    for (const auto& [k, v] : o.object.entries)
      if (!k.empty() && k[0] == '$') {
        open_.push_back(std::move(o));  // so that a fault names the object's own place
        // `k` still refers to a live string here, because moving a deque hands over its elements
        // where they lie. The loop must not go on after the move, and the return below sees to
        // that.
        Value made = special(open_.back().object, k, source_, path_of(open_.size() - 1, false));
        open_.pop_back();
        return place(std::move(made));
      }
    Record r;
    r.mark_written_as_object();
    // Drops null fields, which makes them the same as missing ones. slot() has already merged
    // repeated keys, so each name is new to the record.
    for (auto& [k, v] : o.object.entries)
      if (!v.is_absent()) r.add_new(std::move(k), std::move(v));
    return place(Value(std::move(r)));
  }
  bool start_array(std::size_t) override {
    open_.push_back(Open{false, {}, {}, {}, 0});
    return true;
  }
  bool end_array() override {
    Open o = std::move(open_.back());
    open_.pop_back();
    return place(Value(std::move(o.list)));
  }
  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::detail::exception& e) override {
    // The parser counts the characters it has read, so the last one read is at position - 1. For
    // "[1,]" it stops at position 4, which is offset 3, the closing bracket, reported as 1:4.
    const std::size_t byte = position > 0 ? position - 1 : 0;
    const Where w = where_of(text_, byte);
    std::string what = e.what();
    // nlohmann's text carries its own error id and position; keep the part that says what was
    // wrong, since the position is given in lines and columns here.
    const auto column = what.find("column ");
    // Keeps what follows the first ": " after "column "; if either is not found, the parser's
    // message is kept whole.
    const auto colon = column == std::string::npos ? column : what.find(": ", column);
    if (colon != std::string::npos) what = what.substr(colon + 2);
    throw JsonError(std::string(source_) + ":" + std::to_string(w.line) + ":" +
                    std::to_string(w.column) + ": malformed JSON: " + what);
  }

 private:
  // One container still being read. Objects use `object` and `key`, arrays use `list` and `items`.
  struct Open {
    bool is_object;
    ObjectEntries object;
    List list;
    std::string key;        // objects: the key of the value read next
    std::size_t items = 0;  // arrays: how many values were read, nulls included
  };

  // The single way a finished value leaves the reader: to the root when nothing is open, otherwise
  // into the innermost container.
  bool place(Value v) {
    if (open_.empty()) {
      done_ = std::move(v);
    } else if (Open& o = open_.back(); o.is_object) {
      o.object.slot(std::move(o.key)) = std::move(v);
    } else {
      // Counted after the value is complete, so while an item is being read `items` is its 0-based
      // index: a fault in the third item is named [2].
      ++o.items;
      o.list.append(std::move(v));
    }
    return true;
  }

  // The place of the container at `level` as faults name it ("a.b[2]"); with `inside`, of the
  // value being read in it.
  std::string path_of(std::size_t level, bool inside) const {
    std::string p;
    const std::size_t upto = inside ? level + 1 : level;
    for (std::size_t i = 0; i < upto && i < open_.size(); ++i) {
      const Open& o = open_[i];
      if (o.is_object)
        p = child_path(p, o.key);
      else
        p += "[" + std::to_string(o.items) + "]";
    }
    return p;
  }
  std::string path() const {
    return open_.empty() ? std::string() : path_of(open_.size() - 1, true);
  }

  std::string_view text_;
  std::string_view source_;
  std::vector<Open> open_;
  Value done_;
};

// Admits a record without positional entries, and so an empty one too. The result refers into `v`,
// which has to stay alive while it is used.
const Record& section(const Value& v, std::string_view source, const std::string& path) {
  if (!v.is_record() || !v.record().positional().empty()) fail(source, path, "expected an object");
  return v.record();
}

}  // namespace

// The limits come first, as the parser must not see text that breaks them.
Value parse_json(std::string_view text, std::string_view source) {
  check_limits(text, source);
  ValueReader reader(text, source);
  try {
    // The returned flag is not needed: the reader's handlers return true and report faults by
    // throwing.
    json::sax_parse(text.begin(), text.end(), &reader);
  } catch (const JsonError&) {
    throw;
  } catch (const json::exception& e) {
    // Whatever else the parser refuses leaves as our own error too; it gives no place.
    throw JsonError(std::string(source) + ": malformed JSON: " + e.what());
  }
  return reader.take();
}

// Opened in binary so that no line ending is translated and the bytes parsed are those in the
// file. The path doubles as the source name in faults.
Value load_json_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw JsonError(path + ": cannot open the file");
  std::stringstream ss;
  ss << in.rdbuf();
  return parse_json(ss.str(), path);
}

std::string to_json(const Value& v) {
  std::string out;
  JsonWriter(out).value(v);
  return out;
}

// Entries go into the client as they are met, in document order, with no undoing: what came before
// a fault is already in the client when the error is thrown.
void load_client_fixture(const Value& doc, ClientData& client, std::string_view source) {
  const Record& top = section(doc, source, "");
  for (const auto& [key, v] : top.named()) {
    if (key == "view_models") {
      for (const auto& [name, model] : section(v, source, key).named())
        client.view_model(name).set(Path{}, model);
    } else if (key == "flow_data") {
      for (const auto& [type, model] : section(v, source, key).named())
        client.flow_data(type).set(Path{}, model);
    } else if (key == "worlds") {
      for (const auto& [wname, wv] : section(v, source, key).named()) {
        const std::string wpath = child_path(key, wname);
        if (!client.find_world(wname))
          fail(source, wpath,
               "no world \"" + wname +
                   "\" (the worlds are BattleWorld, Flow and BackgroundFxWorld)");
        World& w = client.world(wname);
        for (const auto& [part, pv] : section(wv, source, wpath).named()) {
          const std::string ppath = child_path(wpath, part);
          if (part == "singles") {
            for (const auto& [type, fields] : section(pv, source, ppath).named())
              w.single(type).set(Path{}, fields);
          } else if (part == "entities") {
            if (!pv.is_record() || !pv.record().named().empty())
              fail(source, ppath, "expected a list of entities");
            std::size_t i = 0;
            for (const Value& ev : pv.record().positional()) {
              // Entities have no name in the document, so faults give their 0-based index, as in
              // worlds.BattleWorld.entities[0].
              const std::string epath = ppath + "[" + std::to_string(i++) + "]";
              const EntityId id = w.create_entity();
              // A component whose value is not a record, such as true, is added with no fields. A
              // null one is not added at all when the document comes from parse_json, which drops
              // null fields.
              for (const auto& [type, fields] : section(ev, source, epath).named())
                w.add_component(id, type, fields.is_record() ? fields : Value(Record{}));
            }
          } else if (part == "transforms") {
            for (const auto& [name, t] : section(pv, source, ppath).named())
              w.transforms().set(Path{name}, t);
          } else if (part == "events") {
            for (const auto& [type, list] : section(pv, source, ppath).named()) {
              if (!list.is_record() || !list.record().named().empty())
                fail(source, child_path(ppath, type), "expected a list of events");
              // Events of one type are posted in the order they are listed.
              for (const Value& e : list.record().positional()) w.post_event(type, e);
            }
          } else {
            fail(source, ppath,
                 "unknown part \"" + part + "\" (known: singles, entities, transforms, events)");
          }
        }
      }
    } else if (key == "translations") {
      for (const auto& [k, text] : section(v, source, key).named()) {
        if (!text.is_text()) fail(source, child_path(key, k), "a translation is a text");
        client.set_translation(k, text.text());
      }
    } else if (key == "translation_contexts") {
      for (const auto& [ctx, table] : section(v, source, key).named())
        for (const auto& [k, text] : section(table, source, child_path(key, ctx)).named()) {
          if (!text.is_text())
            fail(source, child_path(child_path(key, ctx), k), "a translation is a text");
          client.set_translation(k, text.text(), ctx);
        }
    } else if (key == "language") {
      if (!v.is_text()) fail(source, key, "the language is a text");
      client.set_language(v.text());
    } else if (key == "grouping_separator") {
      if (!v.is_text()) fail(source, key, "the grouping separator is a text");
      client.set_grouping_separator(v.text());
    } else {
      fail(source, key,
           "unknown section \"" + key +
               "\" (known: view_models, flow_data, worlds, translations, translation_contexts, "
               "language, grouping_separator)");
    }
  }
}

void load_client_fixture_file(const std::string& path, ClientData& client) {
  load_client_fixture(load_json_file(path), client, path);
}

}  // namespace ui
