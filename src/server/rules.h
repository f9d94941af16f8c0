#pragma once

#include <any>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "base/record.h"
#include "core/balance/balance_tables.h"
#include "core/balance/mode_tables.h"
#include "core/balance/rules_context.h"
#include "core/records/settings.h"

namespace lk::server {

using TextMap = std::map<std::string, std::string>;
using AmountMap = std::map<std::string, int>;

struct CatalogEntry {
  struct Contents {
    std::vector<std::string> Items;
    AmountMap Currencies;
    RECORD(Contents, Items, Currencies);
  };

  std::string ItemId;
  std::string DisplayName;
  std::string ItemClass;
  AmountMap VirtualCurrencyPrices;
  TextMap CustomData;
  bool IsStackable = false;
  int UsagePeriod = 0;  // seconds until a granted item expires; 0 for never
  std::optional<Contents> Bundle;
  RECORD(CatalogEntry, ItemId, DisplayName, ItemClass, VirtualCurrencyPrices, CustomData, IsStackable, UsagePeriod,
         Bundle);
};

// The operators' data, from title_data/ in the content folder. It is the same for every player.
class Rules {
 public:
  // Throws when a file is missing or malformed.
  Rules();

  // An entry of the title data, which the game sees too: Title<int>("guild_create_price"). Read once, then cached.
  template <class T>
  const T& Title(const std::string& key) const {
    return Cached<T>("title " + key, [&] { return FromJsonText<T>(title_data_.at(key)); });
  }

  // A section of the rules that only the backend knows, from content/title_data/server_rules/<section>.py.
  template <class T>
  const T& Server(const std::string& section) const {
    return Cached<T>("server " + section, [&] { return FromJsonValue<T>(Section(section)); });
  }

  const SettingModel& Setting() const { return Title<SettingModel>("setting_json"); }
  const BalanceTables& Balance() const { return balance_; }
  // Makes the hero formulas of this thread use these tables. That is so during every request.
  ScopedRules ForFormulas() const { return ScopedRules(balance_, &Title<TempleBalanceModel>("balance_temple_json")); }

  const std::vector<CatalogEntry>& Catalog() const { return catalog_; }
  const CatalogEntry* FindItem(std::string_view item_id) const;
  // Refuses the request when there is no such item.
  const CatalogEntry& Item(std::string_view item_id) const;
  // Every hero that can be owned, in catalog order.
  const std::vector<std::string>& HeroIds() const { return hero_ids_; }
  // "" for the first virtual server, then "02", "03" and so on.
  std::vector<std::string> ServerIds() const;

  const TextMap& TitleData() const { return title_data_; }
  const Json& CatalogJson() const { return catalog_json_; }
  const Json& News() const { return news_; }

  // These replace an entry, which ends the life of references to the earlier one.
  void SetTitle(const std::string& key, std::string text);
  void SetSetting(const std::string& key, Json value);
  void SetServer(const std::string& section, Json value);

 private:
  template <class T, class Read>
  const T& Cached(const std::string& key, Read read) const {
    std::any& slot = cache_[key][typeid(T)];
    if (!slot.has_value()) slot = read();
    return std::any_cast<const T&>(slot);
  }

  const Json& Section(const std::string& section) const;

  TextMap title_data_;
  Json server_;
  Json news_;
  Json catalog_json_;
  std::vector<CatalogEntry> catalog_;
  std::vector<std::string> hero_ids_;
  BalanceTables balance_;
  mutable std::map<std::string, std::map<std::type_index, std::any>> cache_;
};

}  // namespace lk::server
