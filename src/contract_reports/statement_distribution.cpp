/*
 * Walks the contract files one at a time, and for each takes the lock, loads the contracts,
 * distributes the payments, saves if something was paid and unlocks. One contract list is reused
 * for the whole walk and cleared before each load. Files that could not be locked or saved, and
 * payments left without an invoice, are gathered across the files and shown after the walk.
 */
#include "contract_reports/statement_distribution.h"

#include <algorithm>
#include <vector>

#include "common/bulk_progress.h"
#include "common/file_lock.h"
#include "common/number_format.h"
#include "contract_reports/contract_folder.h"
#include "contracts/data/dog_list.h"
#include "contracts/payment_distribution.h"
#include "platform/ui_services.h"

namespace statement_distribution {

const char kHolder[] = "Импорт платежей";

// The file name's first twelve characters: the client's key.
CString KeyOfPath(const CString& path) {
  // ReverseFind gives -1 when a separator is absent, so a bare file name starts at 0; in
  // "C:\dog\123456789012.xml" the last separator is at 6 and the key starts at 7.
  const int slash = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
  return path.Mid(slash + 1, 12);
}

// The payments distributed in the file, while its lock is held, when it was written.
int DistributeLockedFile(const CString& path, const CString& key, CTime fromDay, double maxDays, _DOG_LIST& list,
                         std::vector<CString>& unwritten, std::vector<UndistributedPayment>& left) {
  list.Clear();
  if (!list.LoadContracts(path)) return 0;
  PaymentDistribution distribution = DistributePayments(list, fromDay, maxDays);
  // Gathered before the save, so leftovers are reported even when nothing was paid and the file is
  // not rewritten.
  left.insert(left.end(), distribution.left.begin(), distribution.left.end());
  const int distributed = distribution.paid;
  if (distributed == 0) return 0;
  ClearPaymentLinkTexts(list);
  if (!list.SaveContracts()) {
    unwritten.push_back(key + ": файл договоров не записан");
    // Zero, although payments were distributed in memory: the total counts those that reached a
    // file.
    return 0;
  }
  return distributed;
}

int DistributeFile(const CString& path, CTime fromDay, double maxDays, _DOG_LIST& list,
                   std::vector<CString>& unwritten, std::vector<UndistributedPayment>& left) {
  const CString key = KeyOfPath(path);
  FileLock lock;
  if (!LockClientFile(lock, path, key, kHolder)) {
    unwritten.push_back(key + ": файл договоров открыт другим пользователем");
    return 0;
  }
  const int distributed = DistributeLockedFile(path, key, fromDay, maxDays, list, unwritten, left);
  // Released after the save, so that load, distribution and save happen under one hold of the
  // lock.
  lock.Unlock();
  return distributed;
}

}  // namespace statement_distribution

int DistributeStatementPayments(const CString& maxDaysText, CTime fromDay, BulkProgress& progress) {
  using namespace statement_distribution;
  const double maxDays = AtofDecimal(maxDaysText);
  if (maxDays < 1) {
    AfxMessageBox("Не корректно указан промежутток между выставлением и оплатой счета!");
    return -1;
  }
  // Cut to midnight, so a time of day in fromDay does not shut out the earlier hours of that first
  // day.
  const CTime from(fromDay.GetYear(), fromDay.GetMonth(), fromDay.GetDay(), 0, 0, 0);
  progress.Open("Обработка договоров");
  _DOG_LIST list;
  std::vector<CString> unwritten;
  std::vector<UndistributedPayment> left;
  int total = 0, count = 0;
  for (const CString& path : ListContractFiles()) {
    // A cancel stops before the next file; files already saved stay so, and the messages below
    // still report them.
    if (!progress.Continue()) break;
    if (++count % 500 == 0) progress.Count(CString(std::to_string(count)));
    total += DistributeFile(path, from, maxDays, list, unwritten, left);
  }
  progress.Close();
  ShowUnwrittenFiles("Платежи не разнесены в файлы:", unwritten);
  CString text;
  text.Format("Обработано %d платежей", total);
  const CString undistributed = UndistributedText(left);
  if (!undistributed.IsEmpty()) text += "\n\n" + undistributed;
  AfxMessageBox(text);
  return total;
}
