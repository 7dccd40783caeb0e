// Animation manifests: what a state transition's animation file plays.
//
// An animation file is named by an asset path ("/client_ext/ui/shared/dialog_expand.act"); its
// manifest is a small text file under the assets folder at that path (format in README.md):
// a duration, keys that place variables at points in time, optional sounds, optional looping.
// A path without a manifest plays the default: every number, colour and vector moves linearly
// from its start value to its end value over kDefaultDuration seconds. A file may also show or
// hide the control it plays on.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/values/value.hpp"

namespace ui {

class AnimationFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Where a variable stands at a key: a share of the way from its start value to its end value
// (0 the start, 1 the end, beyond either for overshoot), or a value of its own.
struct AnimationKeyValue {
  std::optional<double> share;
  Value absolute;  // when share is empty
};

struct AnimationKey {
  double time = 0;  // seconds from the start, at speed 1
  AnimationKeyValue value;
};

struct AnimationSound {
  double time = 0;
  std::string name;
};

// From `time` on, the control whose transition plays the file is shown or hidden, whatever its
// visibility switches say.
struct AnimationVisibility {
  double time = 0;
  bool shown = true;
};

struct AnimationManifest {
  static constexpr double kDefaultDuration = 0.25;

  double duration = kDefaultDuration;
  bool loop = false;
  // Keys by variable, sorted by time; "*" holds the keys of every variable without its own.
  std::map<std::string, std::vector<AnimationKey>, std::less<>> keys;
  std::vector<AnimationSound> sounds;           // sorted by time
  std::vector<AnimationVisibility> visibility;  // sorted by time, at most one a time
  // When the control's skeletal animations start (runtime/effects/skeletal.hpp), sorted.
  std::vector<double> skeletal_starts;

  const std::vector<AnimationKey>* keys_of(std::string_view variable) const;

  // The value of a variable `time` seconds into a run, from `start` to `end`. Numbers, colours
  // and 2D vectors move between the keys; any other value (or a pair of different kinds)
  // switches at the start of the run unless keys say otherwise.
  Value sample(std::string_view variable, double time, const Value& start, const Value& end) const;
};

// Reads a manifest from its text; `source` names it in errors, each of which gives the line.
AnimationManifest parse_animation(std::string_view text, std::string_view source);

// Both values numbers, colours or vectors of one kind.
bool interpolates(const Value& a, const Value& b);
// `a` moved `f` of the way to `b`; `a` itself when the pair does not interpolate.
Value interpolate(const Value& a, const Value& b, double f);

// The manifests by animation path: those added by hand, and those read from the assets folder
// on first request (each file once; a missing one is remembered as missing).
class AnimationLibrary {
 public:
  // The folder named by the environment variable UI_ASSETS_DIR, else the project's assets/.
  static std::string default_root();

  explicit AnimationLibrary(std::string assets_root = default_root());

  const std::string& root() const { return root_; }
  // Forgets what was read from the old folder; manifests added by hand stay.
  void set_root(std::string assets_root);
  void add(std::string path, AnimationManifest manifest);

  struct Lookup {
    std::shared_ptr<const AnimationManifest> manifest;  // null: the path has none
    std::string error;                                  // why a file that exists could not be used
  };
  // The manifest for an animation path. A path that is not an asset path ("" or one that climbs
  // out of the folder with "..") or a malformed file gives no manifest and an error.
  const Lookup& find(std::string_view path);

 private:
  std::string root_;
  std::unordered_map<std::string, Lookup> added_;
  std::unordered_map<std::string, Lookup> read_;
};

}  // namespace ui
