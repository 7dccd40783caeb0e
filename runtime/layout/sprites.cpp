/*
 * Turns manifest text into a lookup from sprite path to size, and hands out one shared copy of the
 * shipped table. `load` reads a file and passes its text to `parse`, which stops at the first bad
 * line with an error naming source and line. `shared_shipped` keeps the outcome for each path it
 * has met, failure included, behind a mutex.
 */
#include "runtime/layout/sprites.hpp"

#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>

namespace ui::layout {
namespace {

[[noreturn]] void fail(std::string_view source, std::size_t line, const std::string& what) {
  throw ManifestError(std::string(source) + ":" + std::to_string(line) + ": " + what);
}

}  // namespace

SpriteSizes SpriteSizes::parse(std::string_view text, std::string_view source) {
  SpriteSizes out;
  std::istringstream in{std::string(text)};
  std::string line;
  std::size_t number = 0;
  while (std::getline(in, line)) {
    ++number;
    // Counting `\r` as blank lets the empty lines of a file with CRLF endings be skipped too.
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    std::istringstream fields(line);
    std::string path;
    double w = 0, h = 0;
    if (!(fields >> path >> w >> h))
      fail(source, number, "expected \"PATH WIDTH HEIGHT\", got \"" + line + "\"");
    std::string rest;
    // A line such as "a.png 10 20 30" gets this far and is refused with `rest` = "30".
    if (fields >> rest) fail(source, number, "unexpected \"" + rest + "\" after the height");
    if (w < 0 || h < 0) fail(source, number, "negative size for \"" + path + "\"");
    if (path == "default") {
      out.default_ = {w, h};
      continue;
    }
    if (out.sizes_.count(path)) fail(source, number, "\"" + path + "\" is listed twice");
    out.sizes_.emplace(std::move(path), Vec2{w, h});
  }
  return out;
}

SpriteSizes SpriteSizes::load(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw ManifestError("cannot open the sprite manifest \"" + path + "\"");
  std::ostringstream text;
  text << in.rdbuf();
  return parse(text.str(), path);
}

std::string SpriteSizes::shipped_path() {
  // A variable that is set but empty counts as unset.
  if (const char* root = std::getenv("UI_ASSET_ROOT"); root && *root)
    return std::string(root) + "/sprites/sizes.txt";
#ifdef UI_SOURCE_ROOT
  // No slash is added between the two parts, so UI_SOURCE_ROOT has to end with one.
  return std::string(UI_SOURCE_ROOT) + "assets/sprites/sizes.txt";
#else
  return "assets/sprites/sizes.txt";
#endif
}

SpriteSizes SpriteSizes::shipped() {
  return load(shipped_path());
}

std::shared_ptr<const SpriteSizes> SpriteSizes::shared_shipped() {
  struct Reading {
    std::shared_ptr<const SpriteSizes> sizes;
    std::optional<ManifestError> error;
  };
  // Written once per path and never changed after: the table is immutable once read.
  static std::mutex mutex;
  static std::map<std::string, Reading, std::less<>> readings;
  const std::string path = shipped_path();
  // Held during the reading as well, so that two first callers do not both load the file.
  std::lock_guard lock(mutex);
  auto it = readings.find(path);
  if (it == readings.end()) {
    Reading r;
    try {
      r.sizes = std::make_shared<const SpriteSizes>(load(path));
    } catch (const ManifestError& e) {
      r.error = e;
    }
    it = readings.emplace(path, std::move(r)).first;
  }
  // Throws a copy, so the stored error stays as it is for the next call.
  if (it->second.error) throw *it->second.error;
  return it->second.sizes;
}

Vec2 SpriteSizes::size(std::string_view path) const {
  auto it = sizes_.find(path);
  return it == sizes_.end() ? default_ : it->second;
}

bool SpriteSizes::lists(std::string_view path) const {
  return sizes_.find(path) != sizes_.end();
}

}  // namespace ui::layout
