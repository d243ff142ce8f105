#pragma once
// The one way a payer file changes while several programs share it: its lock
// (C_org::GetLockFileName) taken, the file read again, the change made to what is
// stored now, the save checked, the lock released, and what was stored put into the
// payer list.
//
// Changes of payers of the payer list that a report makes to their files while windows
// and other workstations may hold the same payers. A payer is taken before it changes:
// it must be free in the list (holder -1) and its lock file takeable within the short wait;
// its file is then read again, so that the change goes to what is stored now and keeps
// what another workstation saved meanwhile. The change is made to the list's payer,
// saved once, and the lock released; a failed save puts the read copy back.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/text/cstring.h"

class C_org;
class FileLock;

// How long a payer file's lock is waited for while another holds it.
inline constexpr int kPayerLockWaitMs = 1000;

// Takes the lock of the payer's file, waiting briefly while another holds it; then,
// when tell, "Занят: " and the holder's text.
bool LockPayerFile(FileLock& lock, const C_org& payer, const char* holder, bool tell);
// The payer as stored now, read under its lock: its file, or the payer as given when it
// was never written. False when the file is there and does not read, and when the payer
// was read from its file and the file is gone.
bool ReadStoredPayer(const C_org& payer, C_org& stored);
// Puts a payer read from its file in the list's place, keeping the list's own fields
// (the holder marks and the working values).
void RefreshListedPayer(C_org& listed, const C_org& read);
// "Файл плательщика не записан: " and the payer's file.
CString PayerNotSavedText(const C_org& payer);
// Why ReadStoredPayer refused: "Файл плательщика не прочитан: " and the payer's file, or
// "Файл плательщика не найден: " when it is gone.
CString PayerNotReadText(const C_org& payer);

enum class PayerChange { kSaved, kUnchanged, kBusy, kUnreadable, kNotSaved };
// Changes the file of the payer of the key under its lock: the file read again, change
// applied to it (false: nothing to save), saved and the save checked. With listed, the
// payer of the list takes what is stored afterwards, changed or not; on failure it
// stays as it was. Nothing is told but the holder of a busy lock when tell.
PayerChange ChangePayerFile(const CString& key, const std::function<bool(C_org&)>& change, const char* holder,
                            bool tell, C_org* listed = nullptr);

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
  // lock or its file no longer reads, and with its file named as not found when the
  // file it was read from is gone. True at once for a payer already taken.
  bool Take(int32_t index);
  bool IsTaken(int32_t index) const;
  // Marks a taken payer changed: Save writes it.
  void MarkChanged(int32_t index);
  // Saves a taken payer when it was changed and releases it. False when the save
  // failed: the payer is named among the failed and the list holds it as read.
  [[nodiscard]] bool Save(int32_t index);
  // Saves taken payers that belong together, in order, and releases them: when one
  // fails, those saved before it are stored again as they were read, so the files stay
  // as they were; every one is then as read in the list. False when any failed.
  [[nodiscard]] bool SaveTogether(const std::vector<int32_t>& indices);
  // Releases a taken payer without saving; its changes are undone.
  void Drop(int32_t index);
  // Saves and releases every taken payer; false when one was not saved (it is named
  // among the failed).
  bool SaveAll();

  const std::vector<CString>& Refused() const { return refused_; }
  const std::vector<CString>& Failed() const { return failed_; }
  // The lines that the final box of a report adds: the refused and the failed payers and
  // the files not found; empty when there are none.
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
  std::vector<CString> gone_;  // "Файл плательщика не найден: " of each payer whose file is gone
};
