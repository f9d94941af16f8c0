#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/record.h"

namespace lk::server {

class Storage;

struct BoardEntry {
  std::string PlayerId;
  std::string DisplayName;
  int Position = 0;  // from 0
  int StatValue = 0;
  RECORD(BoardEntry, PlayerId, DisplayName, Position, StatValue);
};

// A leaderboard: highest value first, equal values by id. Any name is a board, empty until it is written to.
//
// Beside the entries, the board keeps how many of them fall under each prefix of their rank keys, eight bits at a
// time, so that a position, a window far down the board and its size each cost a few small index lookups however
// long the board is.
class Board {
 public:
  static constexpr int kAll = -1;

  Board(Storage& storage, std::string name) : storage_(&storage), name_(std::move(name)) {}

  std::optional<int> Value(std::string_view id) const;
  void Set(std::string_view id, int value);
  void Remove(std::string_view id);
  void Clear();

  int Size() const;
  // The sum of all values.
  int Total() const;
  // For an id without an entry, the place it would have with the value 0.
  int Position(std::string_view id) const;
  std::vector<BoardEntry> Top(int count = kAll, int start = 0) const;
  // The id in the middle, at value 0 when it has no entry. Near an end there are fewer entries, so that the last
  // are never matched with those far above them.
  std::vector<BoardEntry> Around(std::string_view id, int count) const;

  // Counts every board's entries afresh, for a world stored before the counts were kept.
  static void Recount(Storage& storage);

 private:
  void Count(int64_t key, int change);
  // The rank key of the entry at that position, and how many entries with that key come before it.
  std::optional<std::pair<int64_t, int>> Seek(int position) const;

  Storage* storage_;
  std::string name_;
};

}  // namespace lk::server
