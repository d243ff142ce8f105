#include "exchange/import_xml/imp_zr_xml_report.h"

#include <cmath>
#include <set>

#include "calc/period_amounts.h"

std::vector<_REP_PERIOD_REC> CollectErrorReportRows(const std::vector<_VORUN_XML_EXPORT>& orgs, bool criticalOnly) {
  std::vector<_REP_PERIOD_REC> rows;
  _REP_PERIOD_REC row;
  for (size_t i = orgs.size(); i-- > 0;) {
    const std::vector<_ZERA_ITEM>& objects = orgs[i].zERA_v;
    for (size_t j = objects.size(); j-- > 0;) {
      const EnterpriseData& object = objects[j].OBJ;
      for (size_t k = object.OTP_v.size(); k-- > 0;) {
        const PeriodData& period = object.OTP_v[k];
        if (period.PARAM._notes.empty() && period.PARAM.ERR.empty()) continue;
        row.clear();
        row.name = object.YN;
        row.O = object.O;
        row.M = object.M;
        row.INN = object.INN;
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

namespace imp_zr_xml_report {

CString Cell(char column, int row) {
  CString name;
  name.Format("%c%d", column, row);
  return name;
}

CString Number(long value) {
  CString text;
  text.Format("%ld", value);
  return text;
}

CString Money(double value) {
  CString text;
  text.Format("%.2f", value);
  return text;
}

CString UserName(const USER_SPR& users, int32_t id) {
  const int user = users.FindUserById(id);
  return user >= 0 ? users.users[static_cast<size_t>(user)].name : CString();
}

CString EntryDate(const PeriodData& period) {
  if (period.PARAM.LD.GetTime() > 0) return period.PARAM.LD.Format("%d.%m.%Y");
  if (period.DS.GetTime() > 0) return period.DS.Format("%d.%m.%Y");
  return "-";
}

}  // namespace imp_zr_xml_report

std::vector<ReportCell> ReportWorkbookCells(const std::vector<_REP_PERIOD_REC>& rows, bool errorList,
                                            const USER_SPR& users) {
  using namespace imp_zr_xml_report;
  std::vector<ReportCell> cells = {
      {"A1", "Период:"}, {"A2", "Исполнитель:"}, {"G8", "Сумма"},         {"H8", "Сальдо"},
      {"A9", "ИНН"},     {"B9", "ОКТМО"},        {"C9", "Год"},           {"D9", "Кв."},
      {"E9", "Корр. №"}, {"F9", "Пл."},          {"G9", "расчета"},       {"H9", "загрузки"},
      {"I9", "Дата ввода"}, {"J9", "Исполнитель"}, {"K9", "Предприятие"},
  };
  int line = 10;
  std::set<CString> inns;
  long unbalanced = 0;
  for (const _REP_PERIOD_REC& row : rows) {
    const PeriodData& period = row.period;
    inns.insert(row.INN);
    if (std::fabs(row.amount) > 1.0) ++unbalanced;
    cells.insert(cells.end(), {{Cell('A', line), row.INN},
                               {Cell('B', line), row.M},
                               {Cell('C', line), Number(period.Y)},
                               {Cell('D', line), Number(period.K)},
                               {Cell('E', line), Number(period.N)},
                               {Cell('F', line), Number(row.number)},
                               {Cell('G', line), Money(PeriodLineAmount(period, false, 0, 1))},
                               {Cell('H', line), Money(row.amount)},
                               {Cell('I', line), EntryDate(period)},
                               {Cell('J', line), UserName(users, period.PARAM.UID)},
                               {Cell('K', line), row.name}});
    ++line;
    if (!errorList) continue;
    for (const PeriodError& error : period.PARAM.ERR) {
      if (error.T.GetTime() != 0) {
        cells.emplace_back(Cell('B', line), error.T.Format("%d.%m.%Y"));
        cells.emplace_back(Cell('C', line), UserName(users, error.UID));
      } else {
        cells.emplace_back(Cell('C', line), "ОШИБКА:");
      }
      cells.emplace_back(Cell('D', line), error.N);
      ++line;
    }
  }
  cells.insert(cells.end(), {{"A3", "Предприятий:"},
                             {"B3", Number(static_cast<long>(inns.size()))},
                             {"A4", "Отч.периодов:"},
                             {"B4", Number(static_cast<long>(rows.size()))},
                             {"A5", "С ошибками:"},
                             {"B5", Number(unbalanced)}});
  return cells;
}
