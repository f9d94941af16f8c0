#include "server/storage.h"

#include <filesystem>

#include "base/files.h"
#include "server/board.h"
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
