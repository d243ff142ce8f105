// The four steps of the answers to treasury requests: automatic clarification (10),
// notice numbers and dates (11), and the export of new (12) and unconfirmed (13)
// notices into notice files. Each payer to change is taken first, so one held
// elsewhere stays as it is and is named; a notice is stamped into its payment only
// once the file that carries it is written.

#include <map>
#include <vector>

#include "common/global_state.h"
#include "payments/c_org.h"
#include "payments/payer_file_change.h"
#include "payments/payer_list.h"
#include "payments/report_builder.h"
#include "payments/treasury/treasury_text.h"
#include "payments/treasury/uf_export.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"
#include "refbooks/podr_info.h"

namespace treasury_notices {

constexpr size_t kMaxWaitingPayers = 200;

bool InRange(CTime t, const _REP_FILTER& request) { return request.per_from <= t && t <= request.per_to; }

// The beginning of every step: false, with the refusal as the result text, when the
// subdivision's requisites are missing.
bool Begin(CReportBuilder& b, const _REP_FILTER& request, bool reload) {
  b.clear();
  b.number = request.req_no;
  b.title = request.title;
  if (reload || _PODRINFO.inn_ubp.IsEmpty()) LoadPodrInfo();
  if (_PODRINFO.ubp_name.IsEmpty() || _PODRINFO.kpp_ubp.IsEmpty() || _PODRINFO.inn_ubp.IsEmpty()) {
    b.count_text = "ОШИБКА!\n\nОтсутствуют необходимые реквизиты в настройках программы!";
    return false;
  }
  return true;
}

// The clarification that report 10 tries on a copy of the request.
PaymentRecord Clarified(const PaymentRecord& p, const _REP_FILTER& request) {
  PaymentRecord copy = p;
  if (_PODRINFO.USE_ORG == 0)
    copy.AutoClarify(0, request.detail != 0 ? 1 : 0);
  else if (_PODRINFO.USE_ORG == 1)
    copy.AutoClarifyFines(0);
  return copy;
}

bool ToCorrect(const PaymentRecord& p, const _REP_FILTER& request) {
  return p.U == 1 && InRange(p.DZ, request) && p.GetClarificationState() == 0;
}

bool ToPrepare(const PaymentRecord& p, const _REP_FILTER& request) {
  return p.U == 1 && InRange(p.DZ, request) && p.GetClarificationState() == 4;
}

// Whether the payer has a payment the step wants, in the list's copy or in its file as it
// is now, so that what another workstation changed since start-up is found too; a file
// that does not read counts, so that the take names it. The step then takes the payer,
// which reads its file again under its lock.
template <class Wanted>
bool NeedsPayer(const C_org& listed, Wanted wanted) {
  for (const PaymentRecord& p : listed.payments)
    if (wanted(p)) return true;
  if (!FileExists(listed.GetFileName())) return false;
  C_org stored;
  if (!stored.Load(listed.INN)) return true;
  for (const PaymentRecord& p : stored.payments)
    if (wanted(p)) return true;
  return false;
}

// The notice numbers that report 11 issues to the payments of one payer: reserved in
// the shared counter before the payer is saved, given back when it was not.
class IssuedNumbers {
 public:
  IssuedNumbers(NoticeNumberLock& lock, CTime date) : lock_(lock), date_(date) {}
  // The next number of the date; empty, and noted as exhausted, when none is left.
  CString Issue(int32_t minimum) {
    const CString number = _UF_NUMBERS::NextNoticeNumber(date_, minimum);
    if (number.IsEmpty()) exhausted_ = true;
    else issued_.push_back(TreasuryInt(number));
    return number;
  }
  bool Exhausted() const { return exhausted_; }
  bool Reserve() { return issued_.empty() || lock_.Reserve(); }
  void GiveBack() {
    for (auto n = issued_.rbegin(); n != issued_.rend(); ++n) _UF_NUMBERS::GiveBackNotice(date_, *n);
    if (!issued_.empty()) lock_.Reserve();
    issued_.clear();
  }
  void Keep() { issued_.clear(); }

 private:
  NoticeNumberLock& lock_;
  CTime date_;
  std::vector<int32_t> issued_;
  bool exhausted_ = false;
};

// The walk of reports 10 and 11: each payer with a payment that the step changes is
// taken and walked again as its file holds it; visit returns whether it changed the
// payment. The second counter of 11 and the third of 10 count changes saved. The
// numbers issued to a payer (11) are reserved before it is saved, and a counter that
// cannot be written stops the walk. The result holds the payers held elsewhere, which
// are left as they are.
template <class Wanted, class Visit>
std::vector<size_t> ChangePayments(CReportBuilder& b, Wanted wanted, Visit visit, int counter,
                                   IssuedNumbers* numbers = nullptr) {
  PayerFileChange change;
  std::vector<size_t> held;
  for (size_t i = 0; i < g_Payers.size(); ++i) {
    const int32_t index = static_cast<int32_t>(i);
    if (!NeedsPayer(g_Payers[i], wanted)) continue;
    if (!change.Take(index)) {
      held.push_back(i);
      continue;
    }
    int32_t changed = 0;
    for (PaymentRecord& p : g_Payers[i].payments)
      if (visit(p)) ++changed;
    if (changed > 0) change.MarkChanged(index);
    if (numbers && !numbers->Reserve()) {
      change.Drop(index);
      numbers->GiveBack();
      break;
    }
    if (change.Save(index)) {
      b.counters[counter] += changed;
      if (numbers) numbers->Keep();
    } else if (numbers) {
      numbers->GiveBack();
    }
  }
  b.count_text += change.ProblemText();
  return held;
}

// One export of notices (12 or 13): files of at most the notices per file, each
// written whole before its payments are stamped and their payers saved.
class NoticeExport {
 public:
  NoticeExport(CReportBuilder& b, const _REP_FILTER& request, bool unconfirmed)
      : b_(b), request_(request), unconfirmed_(unconfirmed), fileDate_(request.n_spare3) {}

  bool Wanted(const PaymentRecord& p) const {
    if (p.U != 2 || p.DU != request_.post_from) return false;
    return unconfirmed_ ? p.PU.GetTime() != 0 : p.PU.GetTime() == 0 && !p.NU.IsEmpty();
  }

  void Run() {
    if (!file_.InitHeader()) {
      CString text;
      text.Format("%d. Ошибка параметров казначейства! Не заданы или заданы неверно:\n%s\n"
                  "Укажите их в справочниках, на странице \"Параметры\".",
                  unconfirmed_ ? 2 : 1, _UF_EXPORT::HeaderProblems().GetString());
      AfxMessageBox(text, MB_OK);
      return;
    }
    const CString reports = _base_patch + "Xml_Rep\\";
    folder_.Format("%s%s%s\\", reports.GetString(), fileDate_.Format("%d%m%Y").GetString(),
                   unconfirmed_ ? "_nu" : "_new");
    for (const CString& f : {_base_patch, reports, folder_})
      if (!DirectoryExists(f)) CreateFolder(f);
    b_.counters[0] = static_cast<int32_t>(g_Payers.size());
    // File numbers are issued under the shared numbering, held for the whole export.
    if (!numbers_.Lock("Выгрузка уведомлений")) {
      b_.count_text = "Выгрузка уведомлений не выполнена: нумерация файлов занята или не прочитана.";
      return;
    }
    const bool whole = ExportPayers() && (file_.notices.empty() || WriteFile());
    std::vector<int32_t> stamped;
    for (const auto& entry : written_) stamped.push_back(entry.first);
    for (const int32_t index : stamped) Save(index);
    change_.SaveAll();
    b_.count_text = whole ? "Выгрузка уведомлений завершена." : "Выгрузка уведомлений остановлена.";
    b_.count_text += change_.ProblemText();
  }

 private:
  struct Stamp {
    int32_t payer;
    size_t payment;
    PaymentRecord record;  // the payment as its notice has it
  };

  bool ExportPayers() {
    // The window asks for 1 to 1000; a file never stays without notices.
    const size_t perFile = request_.no_errors < 1 ? 1 : request_.no_errors;
    for (size_t i = 0; i < g_Payers.size(); ++i) {
      const int32_t index = static_cast<int32_t>(i);
      if (!NeedsPayer(g_Payers[i], [this](const PaymentRecord& p) { return Wanted(p); })) continue;
      // Every payer waiting for the file holds its lock: the file goes out before
      // their number could exhaust the open files.
      if (WaitingPayers() >= kMaxWaitingPayers && !WriteFile()) return false;
      if (!change_.Take(index)) continue;
      const std::vector<PaymentRecord>& payments = g_Payers[i].payments;
      for (size_t j = 0; j < payments.size(); ++j) {
        if (!Wanted(payments[j])) continue;
        if (file_.notices.size() >= perFile && !WriteFile()) return false;
        if (fileNumber_ == 0 && !IssueFileNumber()) return false;
        PaymentRecord stamped = payments[j];
        stamped.FN = fileNumber_;
        stamped.FD = fileDate_;
        if (!unconfirmed_ || request_.in_base != 0) stamped.PU = CTime(request_.n_spare2);
        file_.AddPayment(stamped);
        stamps_.push_back({index, j, stamped});
      }
      // A payer none of whose notices waits for the file being filled is done.
      if (stamps_.empty() || stamps_.back().payer != index) Save(index);
    }
    return true;
  }

  // The number of the next file, reserved in the shared counter; false after the message.
  bool IssueFileNumber() {
    if ((fileNumber_ = _UF_NUMBERS::NextFileNumber(fileDate_)) < 0) {
      CString text;
      text.Format("Номера файлов уведомлений на %s исчерпаны (не более 1295 файлов за день).\n\n"
                  "Выгрузка остановлена.",
                  fileDate_.Format("%d.%m.%Y").GetString());
      AfxMessageBox(text, MB_OK);
      fileNumber_ = 0;
      return false;
    }
    if (numbers_.Reserve()) return true;
    _UF_NUMBERS::GiveBackFile(fileDate_, fileNumber_);
    fileNumber_ = 0;
    return false;
  }

  // Writes the file being filled, never over another, then stamps its payments and
  // saves the payers that wait for nothing more.
  bool WriteFile() {
    const CString path = MakeUfFileName(folder_, fileDate_, fileNumber_);
    if (path.IsEmpty() || !file_.WriteFile(path)) {
      // The number of a file not written is issued again.
      _UF_NUMBERS::GiveBackFile(fileDate_, fileNumber_);
      numbers_.Reserve();
      CString text;
      text.Format("Файл уведомлений не записан:\n%s\n\nВыгрузка остановлена.", ShownPath(path).GetString());
      AfxMessageBox(text, MB_OK);
      return false;
    }
    const int32_t current = stamps_.back().payer;
    for (const Stamp& s : stamps_) {
      g_Payers[static_cast<size_t>(s.payer)].payments[s.payment] = s.record;
      change_.MarkChanged(s.payer);
      ++written_[s.payer];
    }
    for (const Stamp& s : stamps_)
      if (s.payer != current) Save(s.payer);
    stamps_.clear();
    file_.notices.clear();
    fileNumber_ = 0;
    return true;
  }

  size_t WaitingPayers() const {
    size_t count = 0;
    for (size_t k = 0; k < stamps_.size(); ++k) count += k == 0 || stamps_[k].payer != stamps_[k - 1].payer;
    return count;
  }

  // Saves a payer; the notices stamped into it count once it is saved.
  void Save(int32_t index) {
    const bool saved = change_.Save(index);
    const auto found = written_.find(index);
    if (found == written_.end()) return;
    if (saved) b_.counters[1] += found->second;
    written_.erase(found);
  }

  CReportBuilder& b_;
  const _REP_FILTER& request_;
  const bool unconfirmed_;
  const CTime fileDate_;
  CString folder_;
  _UF_EXPORT file_;
  int16_t fileNumber_ = 0;
  std::vector<Stamp> stamps_;  // the notices of the file being filled
  std::map<int32_t, int32_t> written_;  // notices stamped into a payer not saved yet
  PayerFileChange change_;
  NoticeNumberLock numbers_;
};

void Export(CReportBuilder& b, const _REP_FILTER& request, bool unconfirmed) {
  if (!Begin(b, request, true)) return;
  NoticeExport(b, request, unconfirmed).Run();
}

}  // namespace treasury_notices

void CReportBuilder::Fill_AutoCorrect(_REP_FILTER request) {
  namespace tn = treasury_notices;
  if (!tn::Begin(*this, request, false)) return;
  counters[0] = static_cast<int32_t>(g_Payers.size());
  // Tested are the requests in range without any clarification; the payers whose
  // requests the routine would complete are then changed in their files. The requests
  // of a payer held elsewhere are not tried, so they are not counted as tested.
  const auto tested = [&](const C_org& payer) {
    int32_t count = 0;
    for (const PaymentRecord& p : payer.payments) count += tn::ToCorrect(p, request) ? 1 : 0;
    return count;
  };
  for (const C_org& payer : g_Payers) counters[1] += tested(payer);
  const std::vector<size_t> held = tn::ChangePayments(
      *this,
      [&](const PaymentRecord& p) {
        return tn::ToCorrect(p, request) && tn::Clarified(p, request).GetClarificationState() == 4;
      },
      [&](PaymentRecord& p) {
        if (!tn::ToCorrect(p, request)) return false;
        PaymentRecord copy = tn::Clarified(p, request);
        if (copy.GetClarificationState() != 4) return false;
        p = copy;
        return true;
      },
      2);
  for (size_t i : held) counters[1] -= tested(g_Payers[i]);
  count_text = "Автокорректировка завершена." + count_text;
}

void CReportBuilder::Fill_PrepNotices(_REP_FILTER request) {
  namespace tn = treasury_notices;
  if (!tn::Begin(*this, request, false)) return;
  counters[0] = static_cast<int32_t>(g_Payers.size());
  // The numbers are issued under the shared numbering, held for the whole step.
  NoticeNumberLock lock;
  if (!lock.Lock("Подготовка уведомлений")) {
    count_text = "Подготовка уведомлений не выполнена: нумерация уведомлений занята или не прочитана.";
    return;
  }
  tn::IssuedNumbers numbers(lock, request.post_from);
  tn::ChangePayments(
      *this, [&](const PaymentRecord& p) { return tn::ToPrepare(p, request); },
      [&](PaymentRecord& p) {
        if (!tn::ToPrepare(p, request)) return false;
        if (p.NU.IsEmpty()) p.NU = numbers.Issue(request.subst_code);
        if (p.NU.IsEmpty()) return false;
        p.DU = request.post_from;
        p.U = 2;
        return true;
      },
      1, &numbers);
  if (numbers.Exhausted())
    count_text.AppendFormat("\n\nНет свободного номера уведомления на %s: уведомления без номера не подготовлены.",
                            request.post_from.Format("%d.%m.%Y").GetString());
  count_text = "Подготовка уведомлений завершена." + count_text;
}

void CReportBuilder::Fill_ExportNew(_REP_FILTER request) { treasury_notices::Export(*this, request, false); }

void CReportBuilder::Fill_ExportUnconfirmed(_REP_FILTER request) { treasury_notices::Export(*this, request, true); }

void CReportBuilder::Make_NoticeCount() {
  // A run that stopped before its work has said why already.
  if (count_text.IsEmpty()) return;
  CString text;
  text.Format("%s\n\n - количество: %ld", count_text.GetString(), static_cast<long>(counters[1]));
  AfxMessageBox(text, MB_OK);
}

void CReportBuilder::Make_AutoCorrect() {
  CString text;
  text.Format("%s\n\n - количество тестируемых: %ld\n\n - количество уточненных: %ld", count_text.GetString(),
              static_cast<long>(counters[1]), static_cast<long>(counters[2]));
  AfxMessageBox(text, MB_OK);
}
