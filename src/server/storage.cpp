#include "server/storage.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <unordered_map>

#include "base/clock.h"
#include "base/log.h"
#include "server/board.h"
#include "server/kept_answers.h"

namespace lk::server {
namespace {

constexpr const char* kFirstVersion = R"sql(
CREATE TABLE accounts(
  id TEXT PRIMARY KEY, name TEXT NOT NULL DEFAULT '', server TEXT NOT NULL DEFAULT '',
  rival INTEGER NOT NULL, created INTEGER NOT NULL, last_seen INTEGER NOT NULL) WITHOUT ROWID;
CREATE INDEX accounts_by_name ON accounts(name);
CREATE TABLE identities(hash TEXT PRIMARY KEY, account TEXT NOT NULL) WITHOUT ROWID;
CREATE TABLE sessions(hash TEXT PRIMARY KEY, account TEXT NOT NULL) WITHOUT ROWID;
CREATE INDEX sessions_by_account ON sessions(account);
CREATE TABLE balances(
  account TEXT NOT NULL, code TEXT NOT NULL, amount INTEGER NOT NULL CHECK(amount >= 0), recharged INTEGER NOT NULL,
  PRIMARY KEY(account, code)) WITHOUT ROWID;
CREATE TABLE items(
  id INTEGER PRIMARY KEY AUTOINCREMENT, account TEXT NOT NULL, item TEXT NOT NULL, name TEXT NOT NULL,
  uses INTEGER NOT NULL CHECK(uses > 0), expires INTEGER NOT NULL, custom TEXT NOT NULL);
CREATE INDEX items_by_account ON items(account, item);
CREATE TABLE scores(
  board TEXT NOT NULL, entrant TEXT NOT NULL, value INTEGER NOT NULL, PRIMARY KEY(board, entrant)) WITHOUT ROWID;
CREATE INDEX scores_in_order ON scores(board, value DESC, entrant);
CREATE TABLE documents(
  collection TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY(collection, key)) WITHOUT ROWID;
)sql";

// Added in the second version: how many scores each board has under each prefix of their rank keys, and when each
// session was last used.
constexpr const char* kSecondVersion = R"sql(
CREATE TABLE score_counts(
  board TEXT NOT NULL, level INTEGER NOT NULL, prefix INTEGER NOT NULL, count INTEGER NOT NULL,
  PRIMARY KEY(board, level, prefix)) WITHOUT ROWID;
ALTER TABLE sessions ADD COLUMN used INTEGER NOT NULL DEFAULT 0;
)sql";

// The answers kept for requests that the game may send again, in the order they were kept (`seq`, which also finds
// the oldest, so that no index of their times need be written), each with the account whose bound it counts against
// and its size in bytes, before the answer itself so that neither needs the answer read. The third version kept them
// without those.
constexpr const char* kAnswers = R"sql(
CREATE TABLE answers(
  seq INTEGER PRIMARY KEY, id TEXT NOT NULL UNIQUE, owner TEXT NOT NULL, digest TEXT NOT NULL, account TEXT NOT NULL,
  kept INTEGER NOT NULL, size INTEGER NOT NULL, answer TEXT NOT NULL);
CREATE INDEX answers_by_account ON answers(account);
)sql";

// The third version's table is set aside, for what may still be asked for to move from it.
constexpr const char* kFromThirdVersion = R"sql(
DROP INDEX answers_by_age;
ALTER TABLE answers RENAME TO third_version_answers;
)sql";

// The answers of the third version that may still be asked for, under the account of their session or identity and
// within its bound. One whose session has ended can no longer be asked for.
constexpr Sql kMovedAnswers = R"sql(
INSERT INTO answers(id, owner, digest, account, kept, size, answer)
SELECT id, owner, digest, account, kept, length(CAST(answer AS BLOB)), answer FROM (
  SELECT old.*, old.rowid AS place, coalesce(sessions.account, identities.account) AS account,
         row_number() OVER (PARTITION BY coalesce(sessions.account, identities.account)
                            ORDER BY old.kept DESC, old.rowid DESC) AS latest
  FROM third_version_answers AS old
  LEFT JOIN sessions ON sessions.hash = substr(old.owner, 9) AND old.owner GLOB 'session:*'
  LEFT JOIN identities ON identities.hash = substr(old.owner, 7) AND old.owner GLOB 'login:*'
  WHERE old.kept >= ?1)
WHERE account IS NOT NULL AND latest <= ?2 ORDER BY kept, place
)sql";

// The system drops the lock when the process ends, however it ends.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    file_ = open((folder / "world.lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    if (file_ < 0) {
      throw StorageError("The data folder " + folder.string() + " cannot be written to.",
                         "message_start_folder_unwritable", folder.string());
    }
    if (flock(file_, LOCK_EX | LOCK_NB) != 0) {
      close(file_);
      throw StorageError("Another game or server is already using the data folder " + folder.string() + ".",
                         "message_start_world_in_use", folder.string());
    }
  }
  ~FolderLock() { close(file_); }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int file_;
};

int SchemaVersion(SQLite::Database& database) { return database.execAndGet("PRAGMA user_version").getInt(); }

constexpr const char* kDamaged = "message_start_world_damaged";

// Less than this left on the disk tells why the world could not be opened. SQLite needs some tens of kilobytes to open
// one, and a full disk is all that an operator has to mend then: a damaged world must never be reported in its place.
constexpr std::uintmax_t kLittleRoom = 1024 * 1024;

bool HasNoRoom(const std::filesystem::path& file) {
  std::error_code error;
  const auto space = std::filesystem::space(file.parent_path(), error);
  return !error && space.available < kLittleRoom;
}

// Looks through a read-only connection, which cannot make matters worse.
void CheckExistingFile(const std::string& path) {
  const std::string damaged = "The saved game " + path +
                              " is damaged and was left untouched. Restore it from a backup, or move it away to start "
                              "anew.";
  // Every file that this program makes has a header, so an empty one has lost its contents.
  std::error_code error;
  if (std::filesystem::file_size(path, error) == 0 && !error) throw StorageError(damaged, kDamaged, path);
  try {
    SQLite::Database database(path, SQLite::OPEN_READONLY);
    const int version = SchemaVersion(database);
    if (version > Storage::kSchemaVersion) {
      throw StorageError("The saved game " + path + " comes from a newer version of the game. Please update the game.",
                         "message_start_world_newer", path);
    }
    const bool foreign = version < 1 && database.execAndGet("SELECT count(*) FROM sqlite_master").getInt() > 0;
    if (foreign || database.execAndGet("PRAGMA quick_check(1)").getString() != "ok") {
      throw StorageError(damaged, kDamaged, path);
    }
  } catch (const SQLite::Exception&) {
    // Even a reader must make the file of shared memory, which a full disk has no room for.
    if (HasNoRoom(path)) throw;
    throw StorageError(damaged, kDamaged, path);
  }
}

// Built aside and then renamed, so that a first start that is killed leaves no half-made file.
void CreateFile(const std::string& path) {
  const std::string draft = path + ".new";
  for (const std::string& leftover : {draft, draft + "-wal", draft + "-shm", path + "-wal", path + "-shm"}) {
    std::filesystem::remove(leftover);
  }
  try {
    SQLite::Database(draft, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE).exec("PRAGMA journal_mode = WAL");
  } catch (const SQLite::Exception&) {
    for (const std::string& made : {draft, draft + "-wal", draft + "-shm"}) std::filesystem::remove(made);
    throw;
  }
  std::filesystem::rename(draft, path);
}

}  // namespace

struct Storage::State {
  std::optional<FolderLock> lock;
  std::optional<SQLite::Database> database;
  std::unordered_map<const char*, SQLite::Statement> statements;

  SQLite::Statement& Prepare(Sql sql, Parameters parameters) {
    auto& statement = statements.try_emplace(sql.text, *database, sql.text).first->second;
    statement.tryReset();
    int index = 1;
    for (const auto& parameter : parameters) {
      if (const auto* text = std::get_if<std::string_view>(&parameter)) {
        statement.bind(index++, std::string(*text));
      } else {
        statement.bind(index++, std::get<int64_t>(parameter));
      }
    }
    return statement;
  }
};

Storage::Storage(const std::string& folder, bool durable) : state_(std::make_unique<State>()) {
  const std::string path = folder.empty() ? ":memory:" : (std::filesystem::path(folder) / kFileName).string();
  // Those that SQLite makes beside a world as it opens it, and that were not there before.
  std::vector<std::string> made;
  for (const std::string& beside : {path + "-wal", path + "-shm"}) {
    if (!folder.empty() && !std::filesystem::exists(beside)) made.push_back(beside);
  }
  try {
    if (!folder.empty()) {
      state_->lock.emplace(folder);
      std::filesystem::exists(path) ? CheckExistingFile(path) : CreateFile(path);
    }
    auto& database = state_->database.emplace(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // SQLite would open it for reading alone, and every request would then fail.
    if (sqlite3_db_readonly(database.getHandle(), "main") > 0) {
      throw StorageError(
          "The saved game " + path +
              " cannot be written to. Let this program write to it, or copy it to a folder where it can.",
          "message_start_world_read_only", path);
    }
    database.exec(durable ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    // A large world would otherwise read most pages through a system call each.
    database.exec("PRAGMA cache_size = -65536");
    database.exec("PRAGMA mmap_size = 1073741824");
    // SQLite as the system builds it overwrites each page it frees, through the journal, so that forgetting kept
    // answers would take as much room as they held, and fail on a full disk. Freed pages hold nothing in the clear:
    // sessions and keys are stored as hashes, and a login's kept answer sealed.
    database.exec("PRAGMA secure_delete = OFF");
    if (const int version = SchemaVersion(database); version < kSchemaVersion) {
      Transaction transaction(*this);
      if (version == 0) database.exec(kFirstVersion);
      if (version < 2) database.exec(kSecondVersion);
      if (version == 1) {
        Board::Recount(*this);
        // Sessions of the first version count as used now, so that nobody is signed out by the upgrade.
        Run("UPDATE sessions SET used = strftime('%s', 'now')");
      }
      if (version == 3) database.exec(kFromThirdVersion);
      database.exec(kAnswers);
      if (version == 3) {
        Run(kMovedAnswers, {Clock::NowSeconds() - kKeptAnswerSeconds, kMostKeptAnswers});
        Run("DROP TABLE third_version_answers");
      }
      database.exec("PRAGMA user_version = " + std::to_string(kSchemaVersion));
      transaction.Commit();
    }
  } catch (const StorageError&) {
    throw;
  } catch (const std::runtime_error& error) {
    if (folder.empty() || !HasNoRoom(path)) {
      throw StorageError("The saved game " + path + " cannot be opened: " + error.what());
    }
    // Left as it was found, since nothing was written.
    state_->statements.clear();
    state_->database.reset();
    for (const std::string& file : made) std::filesystem::remove(file);
    throw StorageError("The disk that holds the saved game " + path +
                           " is full, so the game was left untouched. Make some room on it and start again.",
                       "message_start_disk_full", path);
  }
}

Storage::~Storage() = default;

namespace {

// Tells a full disk from the faults that are ours, since only the operator can mend it.
template <typename Work>
auto Checked(Work work) -> decltype(work()) {
  try {
    return work();
  } catch (const SQLite::Exception& error) {
    if (error.getErrorCode() == SQLITE_FULL) throw DiskFull(error.what());
    throw;
  }
}

}  // namespace

std::vector<Row> Storage::Query(Sql sql, Parameters parameters) {
  return Checked([&] {
    auto& statement = state_->Prepare(sql, parameters);
    std::vector<Row> rows;
    while (statement.executeStep()) {
      std::vector<Row::Cell> cells;
      for (int i = 0; i < statement.getColumnCount(); ++i) {
        const auto column = statement.getColumn(i);
        cells.push_back(column.isInteger() ? Row::Cell(column.getInt64()) : Row::Cell(column.getString()));
      }
      rows.emplace_back(std::move(cells));
    }
    return rows;
  });
}

int Storage::Run(Sql sql, Parameters parameters) {
  return Checked([&] { return state_->Prepare(sql, parameters).exec(); });
}

int64_t Storage::Changes() const { return sqlite3_total_changes64(state_->database->getHandle()); }

bool Storage::InTransaction() const { return sqlite3_get_autocommit(state_->database->getHandle()) == 0; }

std::string Storage::Dump() {
  std::string text;
  for (const Row& table : Query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
    SQLite::Statement rows(*state_->database, "SELECT * FROM " + table.Text(0));
    while (rows.executeStep()) {
      text += table.Text(0);
      for (int i = 0; i < rows.getColumnCount(); ++i) text.append("|").append(rows.getColumn(i).getText());
      text += '\n';
    }
  }
  return text;
}

Transaction::Transaction(Storage& storage) : storage_(storage) { storage_.Run("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
  // After a full disk SQLite may have rolled back already, and a second rollback would only fail.
  if (!open_ || !storage_.InTransaction()) return;
  try {
    storage_.Run("ROLLBACK");
  } catch (const std::exception& error) {
    LogWarning(std::string("Transaction: ") + error.what());
  }
}

void Transaction::Commit() {
  storage_.Run("COMMIT");
  open_ = false;
}

}  // namespace lk::server
