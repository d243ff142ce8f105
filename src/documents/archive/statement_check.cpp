#include "documents/archive/statement_check.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "common/message_pump.h"
#include "documents/archive/c_arch.h"
#include "payments/report_builder.h"
#include "payments/treasury/bd_data.h"
#include "payments/treasury/uf_data.h"
#include "payments/treasury/vipiska_data.h"
#include "platform/ui_services.h"

namespace statement_check {

bool SameDay(CTime a, CTime b) {
  return a.GetYear() == b.GetYear() && a.GetMonth() == b.GetMonth() && a.GetDay() == b.GetDay();
}

// The payer of each GUID, the last record of a GUID winning; empty GUIDs name nothing.
using PayerByGuid = std::unordered_map<std::string, const PaymentRecord*>;

std::string GuidKey(const CString& guid) {
  CString key = guid;
  key.MakeUpper();
  return key.GetString();
}

void Collect(const std::vector<C_org>& payers, bool byForeignGuid, PayerByGuid& out) {
  for (const C_org& payer : payers)
    for (const PaymentRecord& p : payer.payments) {
      const CString& guid = byForeignGuid ? p.GUID_FK : p.GUID;
      if (!guid.IsEmpty()) out[GuidKey(guid)] = &p;
    }
}

// Reads the group's files of the statement's day into data (a _BD_DATA or _UF_DATA);
// false when cancelled.
template <class Data, class Read, class Convert>
bool ReadGroupFiles(const C_ARCH_GROUP& group, CTime day, const char* label, StatementCheckProgress* progress,
                    Data& data, Read read, Convert convert) {
  const int n = static_cast<int>(group._G_DOC_v.size());
  if (progress) progress->Begin(n);
  CString text;
  for (int i = 1; i <= n; ++i) {
    PumpPendingMessages();
    if (!g_bKeepRunning) return false;
    if (progress) {
      text.Format("%s\r\n%s: %d из %d", day.Format("%d.%m.%Y").GetString(), label, i, n);
      progress->Step(text, i);
    }
    const C_ARCH_DOC& doc = group._G_DOC_v[static_cast<size_t>(i - 1)];
    if (!SameDay(doc._D_DATE, day)) continue;
    const CString path = group.DocPath(doc);
    if (path.IsEmpty()) continue;
    data.file_date = CTime();
    if (!read(data, path) || data.file_date.GetTime() == 0) {
      data.clear_lines();
      continue;
    }
    convert(data);
  }
  return true;
}

struct BdFiles : _BD_DATA {
  void clear_lines() { BD_v.clear(); }
};

struct UfFiles : _UF_DATA {
  void clear_lines() {
    UF_v.clear();
    UFPP_v.clear();
    UFPP_N_v.clear();
  }
};

}  // namespace statement_check

bool CheckStatementInArchive(C_ARCH* archive, VipiskaData& statement, C_ARCH_DOC& doc,
                             StatementCheckProgress* progress) {
  using namespace statement_check;
  if (!archive) {
    AfxMessageBox("ch_VIPISKA_data !p_ARCH");
    return false;
  }
  doc._D_ERR_PAY_v.clear();
  if (statement.ORG_v.empty() || statement.date.GetTime() == 0) return false;
  const int16_t year = static_cast<int16_t>(statement.date.GetYear());
  CReportBuilder builder;
  BdFiles documents;
  UfFiles notices;
  const int bdGroup = archive->find_GROUP(ARCH_TYPE_SETTLEMENT_DOCS, year);
  if (bdGroup < 0) {
    AfxMessageBox("Расчетные документы. ГРУППА ДОКУМЕНТОВ 1001 не найдена!");
  } else if (!ReadGroupFiles(
                 archive->_GROUP_v[static_cast<size_t>(bdGroup)], statement.date, "Расчетные документы", progress,
                 documents, [](BdFiles& d, const CString& path) { return d.ReadTreasuryBdFile(path, 1); },
                 [&builder](BdFiles& d) { d.ConvertBdToPayments(&builder, CString(), 0, CTime()); })) {
    return false;
  }
  const int ufGroup = archive->find_GROUP(ARCH_TYPE_NOTICES, year);
  if (ufGroup < 0) {
    AfxMessageBox("Уведомления. ГРУППА ДОКУМЕНТОВ 1002 не найдена!");
  } else if (!ReadGroupFiles(
                 archive->_GROUP_v[static_cast<size_t>(ufGroup)], statement.date, "Уведомления", progress, notices,
                 [](UfFiles& d, const CString& path) { return d.ReadTreasuryUfFile(path, 1); },
                 [&builder](UfFiles& d) { d.ConvertUfNotices(&builder, CString(), 0, CTime()); })) {
    return false;
  }
  PayerByGuid bySettlementDoc, byNotice;
  Collect(documents.ORG_v, false, bySettlementDoc);
  Collect(notices.ORG_v, true, byNotice);
  for (C_org& payer : statement.ORG_v)
    for (PaymentRecord& p : payer.payments) {
      if (p.GUID.IsEmpty()) continue;
      const std::string key = GuidKey(p.GUID);
      // A notice names the payer over a settlement document.
      for (const PayerByGuid* found : {&bySettlementDoc, &byNotice}) {
        const auto match = found->find(key);
        if (match == found->end()) continue;
        p.plat_inn = match->second->plat_inn;
        p.K = match->second->K;
      }
    }
  for (const C_org& payer : statement.ORG_v)
    for (const PaymentRecord& p : payer.payments)
      if (p.plat_inn.IsEmpty()) doc._D_ERR_PAY_v.push_back(p);
  doc._D_ST1 = doc._D_ERR_PAY_v.empty() ? 1 : 0;
  return true;
}
