#include "runtime/client/client_data.hpp"

#include <stdexcept>

#include "runtime/values/record.hpp"

namespace ui {

ClientData::ClientData() {
  for (std::string_view n : kWorldNames)
    worlds_.emplace(std::string(n), std::make_unique<World>(std::string(n)));
  language_changed();
}

ClientData::~ClientData() = default;

DataTree& ClientData::view_model(std::string_view name) {
  auto it = view_models_.find(name);
  if (it == view_models_.end())
    it = view_models_.emplace(std::string(name), std::make_unique<DataTree>(std::string(name)))
             .first;
  return *it->second;
}

const DataTree* ClientData::find_view_model(std::string_view name) const {
  auto it = view_models_.find(name);
  return it == view_models_.end() ? nullptr : it->second.get();
}

std::vector<std::string> ClientData::view_model_names() const {
  std::vector<std::string> out;
  for (const auto& [n, t] : view_models_) out.push_back(n);
  return out;
}

DataTree& ClientData::flow_data(std::string_view type) {
  auto it = flow_data_.find(type);
  if (it == flow_data_.end())
    it = flow_data_.emplace(std::string(type), std::make_unique<DataTree>(std::string(type))).first;
  return *it->second;
}

const DataTree* ClientData::find_flow_data(std::string_view type) const {
  auto it = flow_data_.find(type);
  return it == flow_data_.end() ? nullptr : it->second.get();
}

World& ClientData::world(std::string_view name) {
  auto it = worlds_.find(name);
  if (it == worlds_.end())
    throw std::invalid_argument("no world \"" + std::string(name) +
                                "\" (the worlds are BattleWorld, Flow and BackgroundFxWorld)");
  return *it->second;
}

const World* ClientData::find_world(std::string_view name) const {
  auto it = worlds_.find(name);
  return it == worlds_.end() ? nullptr : it->second.get();
}

void ClientData::set_translation(std::string_view key, std::string text, std::string_view context) {
  if (translations_.find(key, context) == text) return;
  translations_.set(key, std::move(text), context);
  ++translation_revision_;
  language_changed();
}

void ClientData::clear_translations() {
  translations_.clear();
  ++translation_revision_;
  language_changed();
}

void ClientData::set_language(std::string language) {
  language_ = std::move(language);
  language_changed();
}

void ClientData::language_changed() {
  Record r{{"name", Value(language_)}, {"revision", translation_revision_}};
  settings_.set(Path{"language"}, Value(std::move(r)));
}

void ClientData::set_grouping_separator(std::string separator) {
  grouping_separator_ = std::move(separator);
  // Grouped numbers read the separator, so it changes like the language does.
  settings_.set(Path{"language", "grouping"}, Value(grouping_separator_));
}

EvalEnv ClientData::env() {
  EvalEnv e;
  e.translations = &translations_;
  e.language = settings_.find(Path{"language"});
  e.grouping_separator = grouping_separator_;
  e.diagnostics = &diagnostics_;
  e.calls = &calls_;
  return e;
}

}  // namespace ui
