/*
 * Loads the operators' JSON files once, at construction, and looks things up in them. Title data
 * and server sections are converted on first use and cached by key and type, so a setter must also
 * erase the cached entry. The balance tables, catalog and hero ids are built in the constructor,
 * and no setter here rebuilds them.
 */
#include "server/rules.h"

#include "base/files.h"
#include "base/format.h"
#include "server/refusal.h"

namespace lk::server {
namespace {

Json Load(const std::string& name) {
  const std::string path = "title_data/" + name + ".json";
  const auto text = ReadResource(path);
  if (!text) throw std::runtime_error("The content folder " + ContentFolder() + " lacks " + path + ".");
  return Json::ParseOrThrow(*text);
}

}  // namespace

// Members are set in the order the class declares them, and catalog_ needs catalog_json_ before
// it.
Rules::Rules()
    : title_data_(FromJsonValue<TextMap>(Load("title_data"))),
      server_(Load("server")),
      news_(Load("news")),
      catalog_json_(Load("catalog")),
      catalog_(FromJsonValue<std::vector<CatalogEntry>>(catalog_json_)) {
  if (!balance_.LoadFromTitleData(title_data_)) throw std::runtime_error("The title data lacks a balance sheet.");
  for (const CatalogEntry& entry : catalog_) {
    if (entry.ItemId.starts_with("character_")) hero_ids_.push_back(entry.ItemId);
  }
}

const CatalogEntry* Rules::FindItem(std::string_view item_id) const {
  for (const CatalogEntry& entry : catalog_) {
    if (entry.ItemId == item_id) return &entry;
  }
  return nullptr;
}

const CatalogEntry& Rules::Item(std::string_view item_id) const {
  const CatalogEntry* entry = FindItem(item_id);
  Require(entry, "no such item in the catalog");
  return *entry;
}

// A count of 3 gives "", "02" and "03", and a count of 1 or less gives just "".
std::vector<std::string> Rules::ServerIds() const {
  std::vector<std::string> ids{""};
  for (int number = 2; number <= Setting().VirtualServerCount; ++number) ids.push_back(ToString(number, "D2"));
  return ids;
}

void Rules::SetTitle(const std::string& key, std::string text) {
  title_data_[key] = std::move(text);
  cache_.erase("title " + key);
}

void Rules::SetSetting(const std::string& key, Json value) {
  // A copy, because SetTitle erases the cached entry in all the types it was read as.
  Json setting = Title<Json>("setting_json");
  setting[key] = std::move(value);
  SetTitle("setting_json", setting.Dump());
}

void Rules::SetServer(const std::string& section, Json value) {
  server_[section] = std::move(value);
  cache_.erase("server " + section);
}

const Json& Rules::Section(const std::string& section) const {
  const Json* value = server_.Find(section);
  if (!value) throw std::out_of_range("the server rules have no section " + section);
  return *value;
}

}  // namespace lk::server
