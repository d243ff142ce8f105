#pragma once
// Changes of payers of the payer list that a report makes to their files while windows
// and other workstations may hold the same payers. A payer is taken before it changes:
// it must be free in the list (holder -1) and its lock file takeable without a wait;
// its file is then read again, so that the change goes to what is stored now and keeps
// what another workstation saved meanwhile. The change is made to the list's payer,
// saved once, and the lock released; a failed save puts the read copy back.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/text/cstring.h"

class C_org;
class FileLock;

// Payers of the list by key, built once per run; the first of equal keys wins.
class PayerKeyIndex {
 public:
  PayerKeyIndex();
  int32_t Find(const CString& key) const;

 private:
  std::unordered_map<std::string, int32_t> index_;
};

// The holder mark of a payer taken by a report.
inline constexpr int32_t kReportHolder = 2;

class PayerFileChange {
 public:
  PayerFileChange();
  // Releases every payer still taken, unsaved.
  ~PayerFileChange();
  PayerFileChange(const PayerFileChange&) = delete;
  PayerFileChange& operator=(const PayerFileChange&) = delete;

  // Takes the payer of the list and refreshes it from its file. False, with the payer
  // named among the refused, when a window holds it, another workstation holds its
  // lock or its file no longer reads. True at once for a payer already taken.
  bool Take(int32_t index);
  bool IsTaken(int32_t index) const;
  // Marks a taken payer changed: Save writes it.
  void MarkChanged(int32_t index);
  // Saves a taken payer when it was changed and releases it. False when the save
  // failed: the payer is named among the failed and the list holds it as read.
  [[nodiscard]] bool Save(int32_t index);
  // Releases a taken payer without saving; its changes are undone.
  void Drop(int32_t index);
  // Saves and releases every taken payer; false when one was not saved (it is named
  // among the failed).
  bool SaveAll();

  const std::vector<CString>& Refused() const { return refused_; }
  const std::vector<CString>& Failed() const { return failed_; }
  // The lines that the final box of a report adds: the refused and the failed payers;
  // empty when there are none.
  CString ProblemText() const;

 private:
  struct Taken {
    std::unique_ptr<FileLock> lock;
    std::unique_ptr<C_org> read;  // the payer as read when taken
    bool changed = false;
  };
  void Release(int32_t index, Taken& taken);

  std::unordered_map<int32_t, Taken> taken_;
  std::vector<CString> refused_;
  std::vector<CString> failed_;
};
