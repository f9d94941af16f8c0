/*
 * Reads the star from the catalog, so that an unknown id still yields 1.
 */
#include "screens/heroes_shop_account/summons/first_star.h"

#include "backend/server_network_manager.h"

namespace lk {

int FirstStarOf(std::string_view characterId) {
  const HeroPtr hero = FindHero(Gateway().Catalog.CharacterList, characterId);
  return hero ? hero->CharacterStar() : 1;
}

}  // namespace lk
