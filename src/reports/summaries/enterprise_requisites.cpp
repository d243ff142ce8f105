// Report 532: the contacts that the data files of each enterprise key hold.

#include "common/period_dates.h"
#include "common/text_utils.h"
#include "model/enterprise_data.h"
#include "model/enterprise_file.h"
#include "payments/report_builder.h"
#include "reports/summaries/register_keys.h"

namespace enterprise_requisites {

// The first site with a telephone, else the first site; null without any.
const EnterpriseData* ContactSite(const std::vector<EnterpriseData>& sites) {
  for (const EnterpriseData& site : sites)
    if (!site.T.IsEmpty()) return &site;
  return sites.empty() ? nullptr : &sites.front();
}

}  // namespace enterprise_requisites

void CReportBuilder::CollectEnterpriseRequisites(_REP_FILTER request) {
  clear();
  number = request.req_no;
  title = request.title;
  const std::vector<CString> keys = RequestOrRegisterKeys(request);
  for (const CString& key : keys) {
    ReportRow row;
    row.text[0] = key;
    row.text[1] = "Нет в базе начислений";
    rows.push_back(row);
  }
  // The requisites alone are read, no period, on the walk's threads; a key without a
  // site that reads keeps its row as it is.
  const YearQuarterSet noPeriods;
  size_t at = 0;
  ForEachEnterpriseLoaded(keys, &noPeriods, [&](const CString& key, std::vector<EnterpriseData>& sites) {
    while (keys[at] != key) ++at;
    ReportRow& row = rows[at++];
    if (const EnterpriseData* site = enterprise_requisites::ContactSite(sites)) {
      row.text[1] = site->YN;
      row.text[2] = site->YA;
      row.text[3] = site->T;
      row.text[5] = site->YR;
    }
    return true;
  }, &unread_files);
  for (ReportRow& row : rows)
    for (int k : {1, 2, 3, 5}) row.text[k] = TrimSpaces(row.text[k]);
}
