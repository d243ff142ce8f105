#include "workspace/page_rules.h"

#include <cstdlib>

#include "common/amount_words.h"
#include "common/global_state.h"
#include "exchange/personal_account/lk_declaration_writer.h"
#include "exchange/personal_account/lk_export_collection.h"
#include "model/enterprise_file.h"
#include "platform/ui_services.h"

const PeriodData* CurrentPeriod(const EnterpriseData& site, int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(site.OTP_v.size())) return nullptr;
  return &site.OTP_v[index];
}

PeriodData* CurrentPeriod(EnterpriseData& site, int32_t index) {
  return const_cast<PeriodData*>(CurrentPeriod(static_cast<const EnterpriseData&>(site), index));
}

PageLockRule ComputePageLock(const EnterpriseData& site, int32_t curPeriod, const _USER_REC* user) {
  PageLockRule rule;
  if (site.OTP_v.empty()) {
    rule.lock = 1;
    return rule;
  }
  const PeriodData* period = CurrentPeriod(site, curPeriod);
  if (!period) return rule;
  if (period->_B != 0) rule.lock = 1;
  rule.setsControls = true;
  if (user && (user->rol == ROLE_ADMIN || user->rol == ROLE_PNVOS)) {
    rule.edit = true;
    rule.lockBoxes = !(user->rol == ROLE_PNVOS && period->_UID > 1 && period->_UID != user->id);
  } else {
    rule.lock = 1;
  }
  return rule;
}

CString FormatPeriodCaption(const EnterpriseData& site, int32_t curPeriod) {
  const PeriodData* period = CurrentPeriod(site, curPeriod);
  if (!period) return "Период: отсутствует";
  CString prefix;
  if (!site.KO.IsEmpty())
    prefix.Format("[%s]", site.KO.GetString());
  else
    prefix = "[*БЕЗ КОДА*]";
  CString text;
  if (period->K == 5 && period->N != 0)
    text.Format("%s %d год, № %d", prefix.GetString(), period->Y, period->N);
  else if (period->K == 5)
    text.Format("%s %d год", prefix.GetString(), period->Y);
  else if (period->N != 0)
    text.Format("%s %d год, %d кв., № %d", prefix.GetString(), period->Y, period->K, period->N);
  else
    text.Format("%s %d год, %d кв.", prefix.GetString(), period->Y, period->K);
  return text;
}

CString FormatEnterpriseCaption(const EnterpriseData& site) {
  CString text;
  if (site.___I != 0)
    text.Format("%s [пп № %ld]\r\n%s", site.N.GetString(), static_cast<long>(site.___I), site.A.GetString());
  else
    text.Format("%s%s%s", site.N.GetString(), "\r\n", site.A.GetString());
  return text;
}

double PeriodTotal(const PeriodData& period) {
  const double waste = period.OT.line_sum(0, 0) + period.TKO.line_sum(0, 0);
  const double storm = period.LV.SS + period.LV.SV + period.LV.SL;
  const double discharge = period.VD.SS + period.VD.SV + period.VD.SL;
  const double stationary = period.ST.SS + period.ST.SV + period.ST.SL;
  return (((waste + storm) + discharge) + period.PRB.S) + stationary;
}

void RestoreSavedSection(const PeriodData& period, int mode, const std::function<void()>& refresh) {
  const KeepDataChangedFlag unchanged;
  if (AfxMessageBox("Восстановить сохраненные данные ?", MB_YESNO) == IDYES) {
    g_CurEnterpriseFile.OBJ.LoadEnterprisePeriod(period.Y, period.K, period.N, mode);
    refresh();
  }
}

_REP_FILTER PayerSearchRequest(const CString& inn) {
  _REP_FILTER request;
  request.clear();
  request.list_no = 2;
  request.req_no = 0;
  request.title = inn;
  request.inn = inn;
  if (std::atoll(inn) > 0) request.inn.TrimLeft('0');
  request.SetDefaultFlags();
  return request;
}

namespace page_rules {

// At most this many remarks are listed in the question; the rest are counted.
const size_t kListedRemarks = 15;

// The collection's remarks before anything is written: true to go on.
bool ConfirmLkRemarks(const LkDeclData& data) {
  if (data.msg_v.empty()) return true;
  CString text = "Замечания к выгрузке:\n";
  for (size_t i = 0; i < data.msg_v.size() && i < kListedRemarks; ++i) text += "\n- " + data.msg_v[i];
  if (data.msg_v.size() > kListedRemarks) {
    CString more;
    more.Format("\n... и еще %d", static_cast<int>(data.msg_v.size() - kListedRemarks));
    text += more;
  }
  text += "\n\nПродолжить экспорт?";
  return AfxMessageBox(text, MB_YESNO) == IDYES;
}

}  // namespace page_rules

CString LkExportOutcome(LkDeclData& data, int count) {
  static const char* const kObjects[] = {"объект", "объекта", "объектов"};
  CString text, written;
  if (count == 0) {
    text.Format("Данные за %d год отсутствуют!", data.report_year);
  } else if (!page_rules::ConfirmLkRemarks(data)) {
    return CString();
  } else if (!WriteLkDeclaration(data, &written)) {
    text = "Ошибка сохранения файла!";
  } else {
    text.Format("Экспорт %d года завершен.\nВыгружено: %d %s\nДанные сохранены в файл: %s", data.report_year,
                count, kObjects[PluralForm(count)], written.GetString());
  }
  return text;
}
