// Report 532: the contacts that the data files of each enterprise key hold.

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
  std::vector<EnterpriseData> sites;
  for (const CString& key : RequestOrRegisterKeys(request)) {
    ReportRow row;
    row.text[0] = key;
    row.text[1] = "Нет в базе начислений";
    LoadEnterpriseFile(key, sites, &unread_files);
    if (const EnterpriseData* site = enterprise_requisites::ContactSite(sites)) {
      row.text[1] = site->YN;
      row.text[2] = site->YA;
      row.text[3] = site->T;
      row.text[5] = site->YR;
    }
    for (int k : {1, 2, 3, 5}) row.text[k] = TrimSpaces(row.text[k]);
    rows.push_back(row);
  }
}
