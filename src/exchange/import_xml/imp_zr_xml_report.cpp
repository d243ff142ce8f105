#include "exchange/import_xml/imp_zr_xml_report.h"

std::vector<ReportPeriodEntry> CollectErrorReportRows(const std::vector<_VORUN_XML_EXPORT>& orgs, bool criticalOnly) {
  std::vector<ReportPeriodEntry> rows;
  ReportPeriodEntry row;
  for (size_t i = orgs.size(); i-- > 0;) {
    const std::vector<_ZERA_ITEM>& objects = orgs[i].zERA_v;
    for (size_t j = objects.size(); j-- > 0;) {
      const EnterpriseData& object = objects[j].OBJ;
      for (size_t k = object.OTP_v.size(); k-- > 0;) {
        const PeriodData& period = object.OTP_v[k];
        if (period.PARAM._notes.empty() && period.PARAM.ERR.empty()) continue;
        row.clear();
        row.name = object.YN;
        row.o_code = object.O;
        row.m_code = object.M;
        row.inn = object.INN;
        row.period = period;
        std::vector<PeriodError>& lines = row.period.PARAM.ERR;
        if (criticalOnly) lines.clear();
        lines.insert(lines.end(), period.PARAM._notes.begin(), period.PARAM._notes.end());
        if (!lines.empty()) rows.push_back(row);
      }
    }
  }
  return rows;
}
