/*
 * Turns the text of animation files into manifests and computes from them the value of a variable
 * at a moment of a run. parse_animation reads the text line by line, splitting and converting
 * words with LineParser, then sorts and checks the lists that sampling depends on.
 * AnimationLibrary maps a path to a file under its root, parses it on the first request and keeps
 * the outcome, failures included. A malformed file surfaces as an exception from the parser but as
 * an error text from the library.
 */
#include "runtime/states/animation.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace ui {

namespace {

#ifdef UI_SOURCE_ROOT
// The two literals are joined with nothing between them, so UI_SOURCE_ROOT has to end in its own
// separator.
constexpr std::string_view kProjectAssets = UI_SOURCE_ROOT "assets";
#else
constexpr std::string_view kProjectAssets = "assets";
#endif

// Made anew for each line so that an error can name it. It keeps only a view of the source name,
// which must outlive it.
class LineParser {
 public:
  LineParser(std::string_view source, std::size_t line) : source_(source), line_(line) {}

  [[noreturn]] void fail(const std::string& what) const {
    throw AnimationFormatError(std::string(source_) + ":" + std::to_string(line_) + ": " + what);
  }

  // Words of a line; a quoted text or a parenthesised vector stays one word, and a word starting
  // with '#' ends the line.
  std::vector<std::string> words(std::string_view line) const {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < line.size()) {
      if (std::isspace(static_cast<unsigned char>(line[i]))) {
        ++i;
        continue;
      }
      // Only a '#' at the start of a word is a comment; in =#FF0000 the '=' comes first, so the
      // colour survives.
      if (line[i] == '#') break;
      const std::size_t start = i;
      const bool quoted = line.substr(i).starts_with("=\"") || line[i] == '"';
      const bool vector = line.substr(i).starts_with("=(");
      if (quoted) {
        // Searching from the start of the word finds the opening quote with or without a '='
        // before it.
        i = line.find('"', start) + 1;
        bool closed = false;
        for (; i < line.size(); ++i) {
          // Steps over the escaped character too, so that \" does not close the text.
          if (line[i] == '\\') {
            ++i;
          } else if (line[i] == '"') {
            ++i;
            closed = true;
            break;
          }
        }
        if (!closed) fail("a text is not closed: " + std::string(line.substr(start)));
      } else if (vector) {
        // Runs to the first ')', spaces included: =(1, 2) is one word, whereas (1, 2) without the
        // '=' splits at the space.
        const std::size_t close = line.find(')', start);
        if (close == std::string_view::npos)
          fail("a vector is not closed: " + std::string(line.substr(start)));
        i = close + 1;
      } else {
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
      }
      out.emplace_back(line.substr(start, i - start));
    }
    return out;
  }

  // The whole word has to be consumed, so 1.5s is refused, and so are inf and nan, which
  // from_chars itself accepts.
  double number(std::string_view word, std::string_view what) const {
    double v = 0;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, v);
    if (ec != std::errc() || ptr != end || !std::isfinite(v))
      fail(std::string(what) + " must be a number, not \"" + std::string(word) + "\"");
    return v;
  }

  double time(std::string_view word) const {
    const double t = number(word, "a time");
    if (t < 0) fail("a time must not be negative: " + std::string(word));
    return t;
  }

  // The '=' decides the meaning: 0.5 is halfway from start to end, =0.5 is the value 0.5 itself.
  AnimationKeyValue key_value(std::string_view word) const {
    if (!word.starts_with('=')) return {number(word, "a share"), Value()};
    return {std::nullopt, literal(word.substr(1))};
  }

 private:
  Value literal(std::string_view w) const {
    if (w == "true") return Value(true);
    if (w == "false") return Value(false);
    if (w.starts_with('#')) return colour(w);
    if (w.starts_with('(')) return vector(w);
    if (w.starts_with('"')) return text(w);
    return Value(number(w, "a value"));
  }

  // The length test limits the digits to eight, which just fit the 32 bits of `v`.
  Value colour(std::string_view w) const {
    const std::string_view hex = w.substr(1);
    std::uint32_t v = 0;
    auto [ptr, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), v, 16);
    if ((hex.size() != 6 && hex.size() != 8) || ec != std::errc() || ptr != hex.data() + hex.size())
      fail("a colour is written #RRGGBB or #RRGGBBAA, not \"" + std::string(w) + "\"");
    // Six digits carry no alpha, so full alpha is appended: FF0000 becomes FF0000FF.
    if (hex.size() == 6) v = (v << 8) | 0xFF;
    return Value(Color::rgba(v));
  }

  // Splits at the first comma only; in (1,2,3) the second part is "2,3", which number() refuses.
  Value vector(std::string_view w) const {
    const std::string_view inner = w.substr(1, w.size() - 2);
    const std::size_t comma = inner.find(',');
    if (!w.ends_with(')') || comma == std::string_view::npos)
      fail("a vector is written (x, y), not \"" + std::string(w) + "\"");
    auto trim = [](std::string_view s) {
      while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
      while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
      return s;
    };
    return Value(Vec2{number(trim(inner.substr(0, comma)), "a vector's x"),
                      number(trim(inner.substr(comma + 1)), "a vector's y")});
  }

  // Relies on words() having found the closing quote, and copies what lies between the quotes. A
  // backslash just keeps the next character, so \" gives a quote and \n gives the letter n.
  Value text(std::string_view w) const {
    std::string out;
    for (std::size_t i = 1; i + 1 < w.size(); ++i) {
      if (w[i] == '\\') ++i;
      out += w[i];
    }
    return Value(std::move(out));
  }

  std::string_view source_;
  std::size_t line_;
};

// The value a key stands for, between a start and an end value that interpolate.
Value key_point(const AnimationKeyValue& k, const Value& start, const Value& end) {
  return k.share ? interpolate(start, end, *k.share) : k.absolute;
}

// The same for a pair that switches: a share takes the nearer end.
Value key_step(const AnimationKeyValue& k, const Value& start, const Value& end) {
  // A share of 0.49 still shows the start; 0.5 already shows the end.
  if (!k.share) return k.absolute;
  return *k.share < 0.5 ? start : end;
}

// Accepts only plain segments between single slashes, so a path cannot step upwards with "..". The
// loop also runs at i == size, which lets "a/" yield an empty last segment and be refused.
bool is_asset_path(std::string_view rel) {
  if (rel.empty() || rel.find('\\') != std::string_view::npos) return false;
  std::size_t i = 0;
  while (i <= rel.size()) {
    const std::size_t slash = std::min(rel.find('/', i), rel.size());
    const std::string_view seg = rel.substr(i, slash - i);
    if (seg.empty() || seg == "." || seg == "..") return false;
    i = slash + 1;
  }
  return true;
}

}  // namespace

// A variable's own keys replace the "*" keys entirely; the two lists are never merged.
const std::vector<AnimationKey>* AnimationManifest::keys_of(std::string_view variable) const {
  auto it = keys.find(variable);
  if (it == keys.end()) it = keys.find("*");
  return it == keys.end() ? nullptr : &it->second;
}

// Binary to neither holder nor clock: the result depends only on the arguments and the manifest.
// It relies on the keys being sorted by time, as parse_animation leaves them.
Value AnimationManifest::sample(std::string_view variable, double time, const Value& start,
                                const Value& end) const {
  static const std::vector<AnimationKey> kNone;
  const std::vector<AnimationKey>* found = keys_of(variable);
  const std::vector<AnimationKey>& ks = found ? *found : kNone;
  const double t = std::clamp(time, 0.0, duration);

  // A switching pair takes the last key reached by `t`, and shows the end value while none has
  // been reached.
  if (!interpolates(start, end)) {
    Value v = end;
    for (const AnimationKey& k : ks) {
      if (k.time > t) break;
      v = key_step(k.value, start, end);
    }
    return v;
  }

  // The keys are framed by the start at 0 and the end at `duration`, unless keys already stand
  // there. With duration 1, a run from 0 to 10 and one key at 0.5 with share 1.2, the points are
  // (0, 0), (0.5, 12), (1, 10), and time 0.75 gives 11.
  std::vector<std::pair<double, Value>> points;
  points.reserve(ks.size() + 2);
  if (ks.empty() || ks.front().time > 0) points.emplace_back(0.0, start);
  for (const AnimationKey& k : ks) points.emplace_back(k.time, key_point(k.value, start, end));
  if (points.back().first < duration) points.emplace_back(duration, end);
  if (t <= points.front().first) return points.front().second;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const auto& [t0, a] = points[i];
    const auto& [t1, b] = points[i + 1];
    if (t > t1) continue;
    // A key may hold a value of another kind than its neighbour; the earlier point then holds
    // until the later one is reached.
    if (!interpolates(a, b)) return t < t1 ? a : b;
    // Here t0 < t <= t1, since earlier segments and the first point have been ruled out, so the
    // divisor is never zero.
    return interpolate(a, b, (t - t0) / (t1 - t0));
  }
  return points.back().second;
}

AnimationManifest parse_animation(std::string_view text, std::string_view source) {
  AnimationManifest m;
  bool has_duration = false, has_loop = false;
  std::size_t line_no = 0, last_line = 0;
  std::size_t pos = 0;
  // Without a final newline, `nl` is the text's size and `pos` ends one past it, which stops the
  // loop after the last line.
  while (pos <= text.size()) {
    const std::size_t nl = std::min(text.find('\n', pos), text.size());
    std::string_view line = text.substr(pos, nl - pos);
    if (line.ends_with('\r')) line.remove_suffix(1);
    pos = nl + 1;
    ++line_no;
    const LineParser p(source, line_no);
    const std::vector<std::string> w = p.words(line);
    if (w.empty()) continue;
    // Remembered for the checks after the loop, which concern the whole file and are reported at
    // its last statement.
    last_line = line_no;
    const std::string& op = w[0];
    auto arity = [&](std::size_t n, std::string_view form) {
      if (w.size() != n + 1) p.fail("expected \"" + std::string(form) + "\"");
    };
    if (op == "duration") {
      arity(1, "duration SECONDS");
      if (has_duration) p.fail("a second duration");
      m.duration = p.time(w[1]);
      has_duration = true;
    } else if (op == "loop") {
      arity(0, "loop");
      if (has_loop) p.fail("a second loop");
      m.loop = has_loop = true;
    } else if (op == "key") {
      arity(3, "key TIME VARIABLE VALUE");
      // May create an empty list, but a bad line throws and discards the manifest, so each list
      // that remains has a key and back() is valid below.
      auto& list = m.keys[w[2]];
      const double t = p.time(w[1]);
      // Times are compared as parsed numbers, so 0.5 and 0.50 collide. Distinct times keep the
      // order after sorting unambiguous.
      for (const AnimationKey& k : list)
        if (k.time == t) p.fail("a second key for " + w[2] + " at " + w[1]);
      list.push_back({t, p.key_value(w[3])});
    } else if (op == "sound") {
      arity(2, "sound TIME NAME");
      m.sounds.push_back({p.time(w[1]), w[2]});
    } else if (op == "show" || op == "hide") {
      arity(1, op + " TIME");
      const double t = p.time(w[1]);
      for (const AnimationVisibility& v : m.visibility)
        if (v.time == t) p.fail("the control is shown or hidden a second time at " + w[1]);
      m.visibility.push_back({t, op == "show"});
    } else if (op == "start") {
      arity(1, "start TIME");
      m.skeletal_starts.push_back(p.time(w[1]));
    } else {
      p.fail("unknown statement \"" + op +
             "\" (expected duration, loop, key, sound, show, hide or start)");
    }
  }
  const LineParser end(source, last_line);
  if (m.loop && m.duration == 0) end.fail("a looping animation needs a duration above 0");
  // Lateness is checked only now because the duration may be stated after the keys. A time equal
  // to the duration is allowed.
  auto late = [&](double t) { return t > m.duration; };
  for (auto& [var, list] : m.keys) {
    std::sort(list.begin(), list.end(),
              [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
    if (late(list.back().time))
      end.fail("a key for " + var + " lies past the duration " + std::to_string(m.duration));
  }
  // Several sounds may share a time; the stable sort keeps them in file order.
  std::stable_sort(
      m.sounds.begin(), m.sounds.end(),
      [](const AnimationSound& a, const AnimationSound& b) { return a.time < b.time; });
  if (!m.sounds.empty() && late(m.sounds.back().time))
    end.fail("the sound " + m.sounds.back().name + " lies past the duration");
  std::sort(
      m.visibility.begin(), m.visibility.end(),
      [](const AnimationVisibility& a, const AnimationVisibility& b) { return a.time < b.time; });
  if (!m.visibility.empty() && late(m.visibility.back().time))
    end.fail("a show or hide lies past the duration");
  std::sort(m.skeletal_starts.begin(), m.skeletal_starts.end());
  if (!m.skeletal_starts.empty() && late(m.skeletal_starts.back()))
    end.fail("a start lies past the duration");
  return m;
}

bool interpolates(const Value& a, const Value& b) {
  if (a.kind() != b.kind()) return false;
  return a.is_number() || a.is_color() || a.is_vec2();
}

// `f` is not clamped: between 0 and 10, a factor of 1.2 gives 12, which is how overshoot works.
Value interpolate(const Value& a, const Value& b, double f) {
  if (!interpolates(a, b)) return a;
  if (a.is_number()) return Value(a.number() + (b.number() - a.number()) * f);
  if (a.is_vec2()) {
    const Vec2 x = a.vec2(), y = b.vec2();
    return Value(Vec2{x.x + (y.x - x.x) * f, x.y + (y.y - x.y) * f});
  }
  const Color x = a.color(), y = b.color();
  auto mix = [f](float p, float q) { return p + (q - p) * f; };
  return Value(Color(mix(x.r, y.r), mix(x.g, y.g), mix(x.b, y.b), mix(x.a, y.a)));
}

std::string AnimationLibrary::default_root() {
  // A variable that is set but empty counts as unset.
  if (const char* dir = std::getenv("UI_ASSETS_DIR"); dir && *dir) return dir;
  return std::string(kProjectAssets);
}

AnimationLibrary::AnimationLibrary(std::string assets_root) : root_(std::move(assets_root)) {}

// Clearing ends the references find() returned for files it had read; a manifest held through its
// shared_ptr lives on.
void AnimationLibrary::set_root(std::string assets_root) {
  root_ = std::move(assets_root);
  read_.clear();
}

// Keyed by the path exactly as given, and looked up before files, so an added manifest hides a
// file of the same path even if that was already read.
void AnimationLibrary::add(std::string path, AnimationManifest manifest) {
  added_[std::move(path)] = {std::make_shared<const AnimationManifest>(std::move(manifest)), {}};
}

const AnimationLibrary::Lookup& AnimationLibrary::find(std::string_view path) {
  const std::string key(path);
  if (auto it = added_.find(key); it != added_.end()) return it->second;
  if (auto it = read_.find(key); it != read_.end()) return it->second;
  // The entry is made before the outcome is known, so each return below leaves it remembered and
  // the disk is not asked again. References to map elements stay valid when later lookups grow the
  // map.
  Lookup& out = read_[key];
  std::string_view rel = path;
  while (rel.starts_with('/')) rel.remove_prefix(1);
  if (!is_asset_path(rel)) {
    out.error = "\"" + key + "\" is not an animation asset path";
    return out;
  }
  const std::string file = root_ + "/" + std::string(rel);
  std::error_code ec;
  // A missing file leaves both fields empty, which tells it apart from a file that could not be
  // used. The error_code form keeps a failed status check from throwing.
  if (!std::filesystem::is_regular_file(file, ec)) return out;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    out.error = "cannot read " + file;
    return out;
  }
  std::ostringstream text;
  text << in.rdbuf();
  try {
    out.manifest = std::make_shared<const AnimationManifest>(parse_animation(text.str(), file));
  } catch (const AnimationFormatError& e) {
    out.error = e.what();
  }
  return out;
}

}  // namespace ui
