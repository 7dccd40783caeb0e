// The client's data as screens see it: view models by name, flow data models by type name, the
// three worlds, the translation table, the settings bindings depend on (language, digit
// grouping) and the projectors (a camera per world, over one viewport) that place markers over
// the worlds' scenes.
//
// Everything is a data tree, so bindings that read it are told of changes; a change of language
// or of any translation is announced on the language node that `tr` reads.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/client/projector.hpp"
#include "runtime/client/translations.hpp"
#include "runtime/client/world.hpp"
#include "runtime/data/data_tree.hpp"
#include "runtime/expr/expr.hpp"
#include "runtime/values/diagnostics.hpp"

namespace ui {

class ClientData {
 public:
  // The worlds the client runs.
  static constexpr std::string_view kWorldNames[] = {"BattleWorld", "Flow", "BackgroundFxWorld"};

  ClientData();
  ClientData(const ClientData&) = delete;
  ClientData& operator=(const ClientData&) = delete;
  ~ClientData();

  // A view model by name, made empty on first use.
  DataTree& view_model(std::string_view name);
  const DataTree* find_view_model(std::string_view name) const;
  std::vector<std::string> view_model_names() const;

  // A flow data model by type name ("GameOptionsModel"), made empty on first use.
  DataTree& flow_data(std::string_view type);
  const DataTree* find_flow_data(std::string_view type) const;

  // One of kWorldNames; any other name throws std::invalid_argument.
  World& world(std::string_view name);
  const World* find_world(std::string_view name) const;

  const Translations& translations() const { return translations_; }
  void set_translation(std::string_view key, std::string text, std::string_view context = {});
  void clear_translations();
  void set_language(std::string language);
  const std::string& language() const { return language_; }

  // The separator that the "n" format flag groups digits with (default ",").
  void set_grouping_separator(std::string separator);
  const std::string& grouping_separator() const { return grouping_separator_; }

  // The world whose scene markers follow unless they name another: the battle.
  static constexpr std::string_view kDefaultSceneWorld = "BattleWorld";

  // The camera through which a world's scene is seen and the screen it projects onto, for
  // markers that follow points of that world (the battle's, the lobby's 3D scene). Each world
  // has its own camera; any name but one of kWorldNames throws std::invalid_argument.
  Projector& projector(std::string_view world = kDefaultSceneWorld);
  const Projector& projector(std::string_view world = kDefaultSceneWorld) const;
  const Projector* find_projector(std::string_view world) const;
  // The screen every world's camera projects onto.
  void set_viewport(const Viewport& viewport);

  Diagnostics& diagnostics() { return diagnostics_; }
  // The calls that bindings made of callable fields in this client's data.
  CallLog& calls() { return calls_; }
  // What an evaluation against this client needs; diagnostics go to this client's list.
  EvalEnv env();

 private:
  void language_changed();

  std::map<std::string, std::unique_ptr<DataTree>, std::less<>> view_models_;
  std::map<std::string, std::unique_ptr<DataTree>, std::less<>> flow_data_;
  std::map<std::string, std::unique_ptr<World>, std::less<>> worlds_;
  Translations translations_;
  std::string language_ = "en";
  std::string grouping_separator_ = ",";
  DataTree settings_{"client settings"};
  std::map<std::string, std::unique_ptr<Projector>, std::less<>> projectors_;
  double translation_revision_ = 0;
  Diagnostics diagnostics_;
  CallLog calls_;
};

}  // namespace ui
