#pragma once

namespace lk::server {

class World;

// Fills every virtual server of a new world with accounts from beginner to champion, so that someone playing alone
// has fair opponents and full boards, and adds the champion arena's placeholder player.
void SeedRivals(World& world);

}  // namespace lk::server
