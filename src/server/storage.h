#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/start_failure.h"

namespace lk::server {

// The world's file cannot be used. The message is meant for the player.
class StorageError : public StartFailure {
  using StartFailure::StartFailure;
};

// A write that the disk had no room for. The transaction that it was part of is undone; nothing else is harmed, and
// writes succeed again once there is room.
class DiskFull : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One result row, copied out of the database.
class Row {
 public:
  using Cell = std::variant<int64_t, std::string>;

  explicit Row(std::vector<Cell> cells) : cells_(std::move(cells)) {}
  int64_t Long(size_t column) const { return std::get<int64_t>(cells_.at(column)); }
  int Int(size_t column) const { return static_cast<int>(Long(column)); }
  const std::string& Text(size_t column) const { return std::get<std::string>(cells_.at(column)); }

 private:
  std::vector<Cell> cells_;
};

// Statement text can only be a literal, so outside input reaches the database as a bound parameter or not at all.
struct Sql {
  consteval Sql(const char* literal) : text(literal) {}
  const char* text;
};

// The SQLite file of one world, locked against a second program for as long as this object lives.
class Storage {
 public:
  using Parameters = std::initializer_list<std::variant<int64_t, std::string_view>>;

  static constexpr int kSchemaVersion = 4;
  static constexpr std::string_view kFileName = "world.db";

  // An empty folder name keeps the world in memory. A damaged, newer or locked file, or one on a full disk, is left
  // untouched, and StorageError thrown. Unless `durable`, a commit does not wait for the disk.
  Storage(const std::string& folder, bool durable);
  ~Storage();

  std::vector<Row> Query(Sql sql, Parameters parameters = {});
  // Returns the number of rows changed.
  int Run(Sql sql, Parameters parameters = {});

  // Every row of every table as text, to tell whether anything changed.
  std::string Dump();

  // The rows inserted, changed or deleted since the file was opened, so that a caller can tell whether its work wrote
  // anything.
  int64_t Changes() const;

  // Whether a transaction is open. SQLite ends one by itself after some failures, a full disk among them.
  bool InTransaction() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Undoes everything since its construction unless it is committed.
class Transaction {
 public:
  explicit Transaction(Storage& storage);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  void Commit();

 private:
  Storage& storage_;
  bool open_ = true;
};

}  // namespace lk::server
