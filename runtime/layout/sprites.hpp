// Natural sizes of sprite files. The game's pictures are not part of this project; a small
// manifest gives the size of each sprite path that screens name, and every other path takes
// the default size.
//
// Manifest format (assets/sprites/sizes.txt): one sprite per line, "PATH WIDTH HEIGHT" in
// points; blank lines and lines starting with '#' are skipped. A line "default WIDTH HEIGHT"
// sets the size of paths the manifest does not list (kDefaultSize without one).
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "runtime/values/value.hpp"

namespace ui::layout {

// A manifest that cannot be read, with the file and line at fault.
class ManifestError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SpriteSizes {
 public:
  static constexpr Vec2 kDefaultSize{64, 64};

  SpriteSizes() = default;
  // Reads manifest text; `source` names it in errors. Throws ManifestError.
  static SpriteSizes parse(std::string_view text, std::string_view source = "sprite manifest");
  static SpriteSizes load(const std::string& path);
  // The manifest that ships with the project: $UI_ASSET_ROOT/sprites/sizes.txt when that
  // variable is set, else the copy in the source tree.
  static SpriteSizes shipped();
  static std::string shipped_path();
  // The shipped manifest read once per process (per path, should the variable change): every
  // layout engine shares it. Throws the ManifestError of that one reading on every call.
  static std::shared_ptr<const SpriteSizes> shared_shipped();

  // The natural size of a sprite path (the default when unlisted or empty).
  Vec2 size(std::string_view path) const;
  bool lists(std::string_view path) const;
  Vec2 default_size() const { return default_; }
  std::size_t count() const { return sizes_.size(); }
  void set(std::string path, Vec2 size) { sizes_[std::move(path)] = size; }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, Vec2, Hash, std::equal_to<>> sizes_;
  Vec2 default_ = kDefaultSize;
};

}  // namespace ui::layout
