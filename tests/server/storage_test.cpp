#include "server/storage.h"

#include <filesystem>

#include "base/clock.h"
#include "base/files.h"
#include "base/format.h"
#include "server/board.h"
#include "server/kept_answers.h"
#include "server/server_test.h"

namespace lk::server {
namespace {

class StorageTest : public testing::Test {
 protected:
  ~StorageTest() override { std::filesystem::remove_all(folder); }

  void ExpectRejected(const char* words) {
    const auto before = ReadFile(file);
    try {
      Storage storage(folder, true);
      ADD_FAILURE() << "opened";
    } catch (const StorageError& error) {
      EXPECT_PRED_FORMAT2(testing::IsSubstring, words, error.what());
    }
    EXPECT_TRUE(ReadFile(file) == before);
  }

  const std::string folder = testing::TempDir() + "storage_test_" + std::to_string(getpid());
  const std::string file = folder + "/" + std::string(Storage::kFileName);
};

TEST_F(StorageTest, KeepsWhatWasCommittedAndNothingElse) {
  {
    Backend backend({.data_folder = folder, .populate = false});
    backend.Transact([](World& world) { world.Shared("test").Set("kept", 1); });
    const auto refuse = [](World& world) {
      world.Shared("test").Set("undone", 2);
      Refuse("no");
    };
    EXPECT_THROW(backend.Transact(refuse), Refusal);
  }
  Backend({.data_folder = folder}).Transact([](World& world) {
    EXPECT_EQ(world.Shared("test").Texts(), (TextMap{{"kept", "1"}}));
  });
}

TEST_F(StorageTest, RejectsASecondProgram) {
  const Storage first(folder, true);
  ExpectRejected("already using");
}

TEST_F(StorageTest, RejectsANewerFile) {
  Storage(folder, true).Run("PRAGMA user_version = 99");
  ExpectRejected("newer version");
}

TEST_F(StorageTest, AWorldOfTheFirstVersionCountsItsBoardsAndKeepsItsSessions) {
  {
    Storage storage(folder, true);
    for (const auto& [id, value] : {std::pair("A", 3), {"B", 9}, {"C", 3}}) Board(storage, "old").Set(id, value);
    storage.Run("DROP TABLE score_counts");
    storage.Run("ALTER TABLE sessions DROP COLUMN used");
    storage.Run("DROP TABLE answers");
    storage.Run("INSERT INTO sessions VALUES('hash', 'A')");
    storage.Run("PRAGMA user_version = 1");
  }
  Storage storage(folder, true);
  const Board board(storage, "old");
  EXPECT_EQ(board.Size(), 3);
  EXPECT_EQ(board.Position("C"), 2);
  EXPECT_EQ(board.Top(1, 1).at(0).PlayerId, "A");
  EXPECT_GT(storage.Query("SELECT used FROM sessions")[0].Long(0), 0);
  EXPECT_TRUE(storage.Query("SELECT 1 FROM answers").empty());
}

TEST_F(StorageTest, AWorldOfTheThirdVersionKeepsTheAnswersThatMayStillBeAskedFor) {
  const int64_t now = Clock::NowSeconds();
  {
    Storage storage(folder, true);
    storage.Run("DROP TABLE answers");
    storage.Run(
        "CREATE TABLE answers(id TEXT NOT NULL UNIQUE, owner TEXT NOT NULL, digest TEXT NOT NULL, answer TEXT NOT "
        "NULL, "
        "kept INTEGER NOT NULL)");
    storage.Run("CREATE INDEX answers_by_age ON answers(kept)");
    storage.Run("INSERT INTO sessions(hash, account, used) VALUES('s', 'A', 0)");
    storage.Run("INSERT INTO identities VALUES('i', 'B')");
    const auto keep = [&](const std::string& id, const char* owner, int64_t age) {
      storage.Run("INSERT INTO answers VALUES(?, ?, 'digest', 'ünswer', ?)", {id, owner, now - age});
    };
    keep("of a login", "login:i", 5);
    keep("too old", "login:i", kKeptAnswerSeconds + 5);
    keep("of an ended session", "session:ended", 5);
    // More than an account may keep, the oldest first.
    for (int i = 0; i < kMostKeptAnswers + 2; ++i) keep(std::to_string(i), "session:s", kMostKeptAnswers + 2 - i);
    storage.Run("PRAGMA user_version = 3");
  }
  Storage storage(folder, true);
  std::vector<std::string> kept;
  for (const Row& row : storage.Query("SELECT id, account, size, answer, owner FROM answers ORDER BY seq LIMIT 2")) {
    kept.push_back(Format("{0} {1} {2} {3} {4}", row.Text(0), row.Text(1), row.Long(2), row.Text(3), row.Text(4)));
  }
  EXPECT_EQ(kept, (std::vector<std::string>{"2 A 7 ünswer session:s", "3 A 7 ünswer session:s"}));
  const Row counts = storage.Query("SELECT count(*), max(seq) FROM answers WHERE account = 'A'")[0];
  EXPECT_EQ(counts.Long(0), kMostKeptAnswers);
  EXPECT_EQ(storage.Query("SELECT id FROM answers WHERE seq = ?", {counts.Long(1)})[0].Text(0),
            std::to_string(kMostKeptAnswers + 1));
  EXPECT_EQ(storage.Query("SELECT id FROM answers WHERE account = 'B'")[0].Text(0), "of a login");
  EXPECT_EQ(storage.Query("SELECT count(*) FROM answers")[0].Long(0), kMostKeptAnswers + 1);
}

TEST_F(StorageTest, RejectsADamagedFile) {
  { const Storage storage(folder, true); }
  const std::string sound = *ReadFile(file);
  const size_t half = sound.size() / 2;
  for (const std::string& damaged : {std::string(5000, 'x'), sound.substr(0, half),
                                     sound.substr(0, half) + std::string(half, '\xff'), std::string()}) {
    WriteFileAtomically(file, damaged);
    ExpectRejected("damaged");
  }
}

}  // namespace
}  // namespace lk::server
