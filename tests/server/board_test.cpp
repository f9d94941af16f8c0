/*
 * Puts the stored board through random changes side by side with a plain in-memory model and
 * demands the same order from both. The model recomputes ranks from scratch, so it shares none of
 * the board's own bookkeeping. Positions, windows of entries and the stored counts are compared
 * once the changes are done.
 */
#include "server/board.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/random.h"
#include "server/storage.h"

namespace lk::server {
namespace {

// The board's order, worked out the long way.
struct Model {
  // Being sorted by id, the map supplies the order among equal values.
  std::map<std::string, int> values;

  std::vector<std::pair<std::string, int>> Ranked() const {
    std::vector<std::pair<std::string, int>> ranked(values.begin(), values.end());
    // The sort must be stable, or ties would lose their id order: A=5, B=5, C=7 ranks as C, A, B.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return ranked;
  }
  int Position(const std::string& id) const {
    // An id without an entry is placed as if it held 0, so its position can be asked for too.
    // Positions count the entries ahead and therefore start at 0.
    const int value = values.contains(id) ? values.at(id) : 0;
    return int(std::count_if(values.begin(), values.end(), [&](const auto& entry) {
      return entry.second > value || (entry.second == value && entry.first < id);
    }));
  }
};

std::string Summary(const std::vector<BoardEntry>& entries) {
  std::string text;
  for (const BoardEntry& entry : entries) {
    text += std::to_string(entry.Position) + ":" + entry.PlayerId + "=" + std::to_string(entry.StatValue) + " ";
  }
  return text;
}

// Writes the model's window in the same format as the board's. A start at or past the end gives an
// empty text.
std::string Summary(const std::vector<std::pair<std::string, int>>& ranked, size_t start, size_t count) {
  std::string text;
  for (size_t i = start; i < std::min(ranked.size(), start + count); ++i) {
    text += std::to_string(i) + ":" + ranked[i].first + "=" + std::to_string(ranked[i].second) + " ";
  }
  return text;
}

// Ids that share their leading bytes, short ones, and values that tie, cross zero and reach both ends.
TEST(BoardTest, PositionsAndWindowsFollowTheOrderThroughAnyChanges) {
  Storage storage("", false);
  Board board(storage, "test");
  Model model;
  Random random(7);
  // Repeated values force ties, and 255, 256, 65536 and 1 << 24 sit where a number gains another
  // byte.
  const std::vector<int> values = {INT32_MIN, -70000, -1, 0, 0, 1, 5, 5, 5, 255, 256, 65536, 1 << 24, INT32_MAX};
  // Ids come from a small pool of stems with up to two hex digits added, so they recur: sets
  // overwrite earlier values, and removals hit present as well as absent ids.
  const auto draw_id = [&] {
    static const std::vector<std::string> stems = {"", "A", "AB", "ABCD", "ABCE", "7F3A", "7F3B", "ZZZZZZ"};
    std::string id = stems[random.Range(0, int(stems.size()))];
    for (int i = random.Range(0, 3); i > 0; --i) id += "0123456789ABCDEF"[random.Range(0, 16)];
    return id.empty() ? std::string("0") : id;
  };
  for (int step = 0; step < 1500; ++step) {
    const std::string id = draw_id();
    if (random.Range(0, 5) == 0) {
      board.Remove(id);
      model.values.erase(id);
    } else {
      const int value = random.Range(0, 3) == 0 ? random.Range(-3, 4) : values[random.Range(0, int(values.size()))];
      board.Set(id, value);
      model.values[id] = value;
    }
  }
  // Makes sure enough entries are left to rank, which also keeps ranked.size() - 3 below from
  // wrapping round.
  ASSERT_GT(model.values.size(), 100u);
  EXPECT_EQ(board.Size(), int(model.values.size()));
  for (int i = 0; i < 200; ++i) {
    const std::string id = draw_id();
    ASSERT_EQ(board.Position(id), model.Position(id)) << id;
  }
  const auto ranked = model.Ranked();
  for (const size_t start : {size_t{0}, size_t{1}, size_t{37}, ranked.size() - 3, ranked.size(), ranked.size() + 9}) {
    for (const int count : {1, 10, 100}) {
      ASSERT_EQ(Summary(board.Top(count, int(start))), Summary(ranked, start, count)) << start << " " << count;
    }
  }
  EXPECT_EQ(Summary(board.Top(Board::kAll, 5)), Summary(ranked, 5, ranked.size()));

  // A world kept before the counts were must come out the same.
  const std::string counted = storage.Dump();
  Board::Recount(storage);
  // An equal dump shows that the counts kept up through sets and removals match a fresh count,
  // with nothing left over from removed entries.
  EXPECT_EQ(storage.Dump(), counted);
  board.Clear();
  EXPECT_EQ(board.Size(), 0);
  EXPECT_TRUE(board.Top(10, 3).empty());
}

}  // namespace
}  // namespace lk::server
