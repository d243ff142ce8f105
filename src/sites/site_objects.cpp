/*
 * Computes the amounts shown for a period and carries out changes to the periods held by an
 * object. Changes are made in the loaded EnterpriseFile first. RemovePeriods saves by itself and
 * puts the periods back on failure, while a move takes two calls: MoveCalculation alters both
 * objects in memory, then SaveTransfer writes both files together.
 */
#include "sites/site_objects.h"

#include <cmath>

#include "calc/period_amounts.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"

// The corrections come off the stationary sum once, through kor_total. With SL 100, SV 50, SS 25,
// kor_total 30, PRB.S 10, VD 5, LV 0 and OT 40 the charge is 145 + 10 + 5 + 0 + 40 = 200.
double CalcCharge(const PeriodData& period) {
  const StationaryBlock& st = period.ST;
  return st.SL + st.SV + st.SS - st.kor_total + period.PRB.S + period.VD.amount(1) + period.LV.amount(1) +
         period.OT.line_sum(0, 1);
}

CString BalanceText(const PeriodData& period) {
  CString text;
  if (PeriodDeclaredAmount(period, true, 0) <= 0) return text;
  const double difference = PeriodLineAmount(period, true, 0, 1) - PeriodDeclaredAmount(period, true, 1);
  // The difference keeps its sign. Computed 105.50 against declared 103.00 gives "2.50", while
  // 103.80 against 103.00 differs by 0.80 and leaves the text empty, as does a difference of
  // exactly 1.00.
  if (std::fabs(difference) > 1.0) text.Format("%.2f", difference);
  return text;
}

CString MessageCountText(const PeriodData& period) {
  CString text;
  const size_t notes = period.PARAM._notes.size(), errors = period.PARAM.ERR.size();
  // One non-zero count is enough to show both, as in "2  |  0".
  if (notes || errors) text.Format("%d  |  %d", static_cast<int>(notes), static_cast<int>(errors));
  return text;
}

int FindSamePeriod(const EnterpriseData& object, const PeriodData& period) {
  for (size_t i = 0; i < object.OTP_v.size(); ++i) {
    const PeriodData& p = object.OTP_v[i];
    if (p.Y == period.Y && p.K == period.K && p.N == period.N) return static_cast<int>(i);
  }
  return -1;
}

int RemovePeriods(EnterpriseFile& object, int16_t year, int16_t quarter) {
  std::vector<PeriodData>& periods = object.OBJ.OTP_v;
  // A full copy taken before the erase, because it supplies both the count and the way back if the
  // save fails.
  std::vector<PeriodData> before = periods;
  std::erase_if(periods, [&](const PeriodData& period) { return period.Y == year && period.K == quarter; });
  const int removed = static_cast<int>(before.size() - periods.size());
  // With nothing removed the file is not written at all.
  if (removed == 0 || object.SaveEnterpriseFile()) return removed;
  // Puts the old list back so that the object in memory agrees with the file that was not
  // rewritten.
  periods = std::move(before);
  CString text;
  text.Format("Ошибка записи файла! Расчеты не удалены.\n\n%s", object.path.GetString());
  AfxMessageBox(object.SaveFailureText(text));
  return 0;
}

// Notes with codes 4, 17 and 9 add 4 and 9 to the errors. The one with 17 is dropped, since the
// whole note list is cleared afterwards.
void NotesToErrors(PeriodData& period) {
  for (const PeriodError& note : period.PARAM._notes)
    if (note.I != 17) period.PARAM.ERR.push_back(note);
  period.PARAM._notes.clear();
}

void AddCalculation(EnterpriseData& object, const PeriodData& period, int replaced) {
  // `replaced` is a position in the list before the insertion and sort. Both can move periods, so
  // positions the caller kept must be looked up again.
  if (replaced >= 0) object.OTP_v.erase(object.OTP_v.begin() + replaced);
  object.OTP_v.push_back(period);
  object.sort_OTP();
}

void MoveCalculation(std::vector<EnterpriseFile>& objects, int source, int period, int receiver, int replaced) {
  std::vector<PeriodData>& from = objects.at(static_cast<size_t>(source)).OBJ.OTP_v;
  // Copied before the erase, which destroys the element. at() throws on a bad position before
  // anything has changed in the source.
  const PeriodData moved = from.at(static_cast<size_t>(period));
  from.erase(from.begin() + period);
  // `replaced` counts in the receiver's list, so it holds as long as source and receiver are
  // different objects.
  AddCalculation(objects.at(static_cast<size_t>(receiver)).OBJ, moved, replaced);
}

bool SaveTransfer(std::vector<EnterpriseFile>& objects, int receiver, int source, CString& failure) {
  // saved.refused is a position in this vector: 0 is the receiver, 1 the source.
  const std::vector<EnterpriseFile*> files = {&objects.at(static_cast<size_t>(receiver)),
                                              &objects.at(static_cast<size_t>(source))};
  const SharedTogether saved = SaveEnterpriseFilesTogether(files);
  if (saved.result == SharedSave::kSaved) return true;
  const EnterpriseFile& refused = *files[saved.refused];
  // Tested first because the other two messages say that the move did not happen, which does not
  // hold while the files are not restored.
  if (!saved.restored)
    failure.Format(
        "Ошибка записи файла! Перенос расчета записан не полностью и будет завершен при следующем обращении к "
        "объектам:\n%s\n%s",
        ShownPath(files[0]->path).GetString(), ShownPath(files[1]->path).GetString());
  else if (refused.ChangedElsewhere())
    failure = refused.SaveFailureText("") + "\nПеренос расчета не выполнен.";
  else
    failure = "Ошибка записи файла! Перенос расчета не выполнен.\n" + ShownPath(refused.path);
  return false;
}
