#pragma once
// What names a record of a shared book in memory from when it is made or read until it
// is dropped: its copies keep it (a card's copy taken back is the same record), a record
// made anew takes a new one. The book's document marks each element with the record it
// stands for, so that a save finds the record as read behind it, whatever key it holds.

#include <cstdint>

class BookRecordId {
 public:
  BookRecordId() : value_(Next()) {}
  uint64_t value() const { return value_; }

 private:
  static uint64_t Next();
  uint64_t value_;
};
