/*
 * Keeps a player's heroes as inventory items whose custom data holds their growth, and turns them
 * into hero models and back. Reading works out the sub-star from the pieces held now, while saving
 * stores it as 0. A new hero and a changed one both go through SaveHero.
 */
#include "core/records/adventure_group.h"
#include "server/storage.h"
#include "server/world.h"

namespace lk::server {
namespace {

CharacterInstanceModel ReadHero(const Player& player, const Item& item) {
  CharacterInstanceModel hero(item.ItemId, item.CustomData);
  // At kMaxStar the pieces held are ignored and the model's own value stays.
  if (hero.GrowthInfo.Star < kMaxStar) {
    hero.GrowthInfo.SubStar = SubStarForPieces(hero.GrowthInfo.Star, player.Amount(Pieces(item.ItemId)));
  }
  return hero;
}

bool IsHeroId(std::string_view item_id) { return item_id.starts_with("character_"); }

}  // namespace

bool Player::OwnsHero(std::string_view hero_id) const { return IsHeroId(hero_id) && FindItem(hero_id); }

CharacterInstanceModel Player::Hero(std::string_view hero_id) const {
  const auto item = FindItem(hero_id);
  Require(item && IsHeroId(hero_id), "the hero is not owned");
  return ReadHero(*this, *item);
}

std::vector<CharacterInstanceModel> Player::Heroes() const {
  std::vector<CharacterInstanceModel> heroes;
  for (const Item& item : Items()) {
    if (IsHeroId(item.ItemId)) heroes.push_back(ReadHero(*this, item));
  }
  return heroes;
}

void Player::SaveHero(CharacterInstanceModel hero) {
  hero.GrowthInfo.SubStar = 0;  // It follows from the pieces, and a stored one would go stale.
  Item item{.ItemId = hero.CharacterId,
            .DisplayName = world_->rules.Item(hero.CharacterId).DisplayName,
            .CustomData = hero.ToCustomData()};
  // SQLite counts each matched row, even one whose text stays the same, so 0 means that the player
  // has no such item yet.
  const int updated = world_->storage.Run("UPDATE items SET custom = ? WHERE account = ? AND item = ?",
                                          {ToJsonText(item.CustomData), id_, item.ItemId});
  if (updated == 0) AddItem(item);
}

bool Player::GrantHero(std::string_view hero_id) {
  const HeroPtr hero = MakeDefaultHero(hero_id);
  Require(hero != nullptr, "no such hero");
  // Saving a hero already owned would put the default growth over its progress.
  if (OwnsHero(hero_id)) return false;
  SaveHero(*hero);
  return true;
}

// The buffs are this player's, but the heroes are the caller's and need not be stored.
int Player::PowerOf(const std::vector<CharacterInstanceModel>& heroes) const {
  const std::optional temples = Temples();
  const int group_buff = AdventureGroupModel::BuffOfLevel(AdventureGroupLevel());
  int power = 0;
  for (const CharacterInstanceModel& hero : heroes) power += hero.GetCurrentPowerWithBuffs(group_buff, 0, temples);
  return power;
}

}  // namespace lk::server
