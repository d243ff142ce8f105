// The check of an imported calculation: the record's codes and requisites are
// normalised, the period is recalculated and compared with the declared sum, the
// waste rows are checked; every finding is an error or a note of the period, nothing
// is refused. Then the record with its period becomes an item of the data set.

#include <cmath>
#include <cstdlib>

#include "calc/period_amounts.h"
#include "calc/period_recalc.h"
#include "common/codes.h"
#include "common/global_state.h"
#include "exchange/engine/vorun_xml_export.h"
#include "refbooks/coef_ref.h"
#include "refbooks/waste_catalog.h"

namespace calc_check {

void Note(PeriodData& period, int32_t code, const CString& text) { period.PARAM.add_note(code, text, 0, CTime()); }
void Error(PeriodData& period, int32_t code, const CString& text) {
  period.PARAM.add_ERR(code, text, 0, CTime(), false);
}

// An empty text passes, so callers that need a filled code must test its length as well.
bool AllDigits(const CString& text) {
  for (const char c : text.str())
    if (c < '0' || c > '9') return false;
  return true;
}

CString WithoutBlanks(CString text) {
  text.Remove(' ');
  text.Remove('-');
  return text;
}

// The integer value of the text's number, written without decimals.
CString NumberText(const CString& text) {
  // Leading zeros vanish here, which lets the caller count significant digits; "0411000000" gives
  // nine of them.
  CString number;
  number.Format("%.0f", std::atof(text));
  return number;
}

void CheckTerritory(EnterpriseData& obj, PeriodData& period) {
  obj.O = WithoutBlanks(obj.O);
  obj.M = WithoutBlanks(obj.M);
  // The codes are tested as they were imported. Only afterwards is M filled with zeros on the
  // right to 11 characters, so 45286555 becomes 45286555000.
  if (obj.set_S_from_M() == 0) {
    CString text;
    text.Format("Ошибка в ОКАТО/ОКТМО: %s/%s", obj.O.GetString(), obj.M.GetString());
    Note(period, 10, text);
  }
  while (obj.M.GetLength() < 11) obj.M += "0";
}

// The INN's form and check digit; gives whether the payer is a legal entity.
bool CheckInnForm(EnterpriseData& obj, PeriodData& period) {
  obj.INN = WithoutBlanks(obj.INN);
  // The length is tested before the zeros are cut, so surplus zeros in front still count as a
  // mistake.
  bool malformed = obj.INN.GetLength() > 12;
  CString digits = obj.INN;
  // A ten-digit INN filled up to 12 places must count as ten digits: 007701234567 becomes
  // 7701234567.
  digits.TrimLeft('0');
  if (!AllDigits(digits)) malformed = true;
  const CString number = NumberText(digits);
  CString home;
  home.Format("%02d", _KOEF_DEFAULT.d_okato_reg);
  // Nine digits are allowed because an INN beginning with 0 loses that zero. A number that starts
  // with the configured region must have exactly 10 or 12.
  if (number.GetLength() < 9 ||
      (number.Left(2) == home && number.GetLength() != 10 && number.GetLength() != 12))
    malformed = true;
  // Up to ten significant digits mean a legal entity, 11 or 12 an entrepreneur; 11 arises when a
  // twelve-digit INN begins with 0.
  const bool legalEntity = number.GetLength() <= 10;
  if (malformed) {
    CString text;
    text.Format("Ошибка в ИНН: %s", obj.INN.GetString());
    Note(period, 9, text);
  }
  while (obj.INN.GetLength() < 12) obj.INN.Insert(0, '0');
  // The check digit is tested on the form filled with zeros on the left to 12, which is also the
  // form the record keeps. One INN can receive both note 9 and note 21.
  if (!CheckInn(obj.INN)) Note(period, 21, "НЕВЕРНЫЙ ИНН!");
  return legalEntity;
}

// A legal entity's KPP is nine digits (it may begin with 0: the subjects 01 to 09); an
// entrepreneur has none.
void CheckKpp(EnterpriseData& obj, PeriodData& period, bool legalEntity) {
  obj.K = WithoutBlanks(obj.K);
  bool malformed = obj.K.GetLength() > 9;
  // For an entrepreneur an empty KPP or one made of zeros passes; any value above 0 is an error.
  if (legalEntity)
    malformed = malformed || obj.K.GetLength() != 9 || !AllDigits(obj.K);
  else
    malformed = malformed || std::atof(obj.K) > 0;
  if (!malformed) return;
  CString text;
  text.Format("Ошибка в КПП: %s", obj.K.GetString());
  Error(period, 14, text);
}

void CheckRequisites(EnterpriseData& obj, PeriodData& period) {
  // The fallback works in both directions only for R and B. N and A are filled from YN and YA but
  // not the reverse, so an empty YN or YA remains an error even when the object's own field is
  // filled.
  if (obj.N.IsEmpty()) obj.N = obj.YN;
  if (obj.A.IsEmpty()) obj.A = obj.YA;
  if (obj.R.IsEmpty()) obj.R = obj.YR;
  if (obj.B.IsEmpty()) obj.B = obj.YB;
  if (obj.YR.IsEmpty()) obj.YR = obj.R;
  if (obj.YB.IsEmpty()) obj.YB = obj.B;
  if (obj.YN.GetLength() < 3) Error(period, 7, "Не заполнены сведения о названии организации");
  if (obj.YA.GetLength() < 3) Error(period, 7, "Не заполнены сведения о адресе организации");
  if (obj.YR.GetLength() < 3) Error(period, 7, "Не заполнены сведения о руководителе организации");
  if (obj.N.GetLength() < 3) Note(period, 13, "Не указано название объекта!");
}

void CheckWasteRows(PeriodData& period) {
  WasteBlock& block = period.OT;
  CString text;
  for (size_t i = 0; i < block.rows.size(); ++i) {
    WasteRow& row = block.rows[i];
    const int position = static_cast<int>(i) + 1;
    // S_Z is tested before the last step of this loop overwrites it, so the two must keep their
    // order. The factor is reported if any one of the three conditions holds.
    if (row.K03 == 0.3 && (block.R == 0 || row.S_Z > 0 || row.RS == 0)) {
      text.Format("Отходы, позиция %d. Использован коэф. 0.3", position);
      Error(period, 10, text);
    }
    if (row.P_H > 0 || row.P_Z > 0) {
      text.Format("Отходы, позиция %d. Предупреждение: передача права", position);
      Error(period, 11, text);
    }
    if (row.O > 7 || row.O <= 0) {
      text.Format("Отходы, позиция %d. Ошибка Класса Опасности!", position);
      Error(period, 12, text);
    }
    // F4 takes precedence and F is looked up only when F4 is empty. A code that is not found is
    // still accepted if the result carries a nonzero of_L.
    const _FKKO_REC found = FindFkko(row.F4.IsEmpty() ? row.F : row.F4, 0);
    if (!found.find_ok && found.of_L == 0) {
      text.Format("Отходы, позиция %d. Ошибка кода ФККО: %s/%s", position, row.F.GetString(), row.F4.GetString());
      Error(period, 12, text);
    }
    // The placement values the recalculation has just computed.
    if (!row.OnFacility) row.S_Z = row.mass_bury + row.mass_store;
  }
}

}  // namespace calc_check

// The order matters: the codes are normalised first because the recalculation uses M and S, and
// the amounts and waste rows are checked after it because they rely on its results. Both arguments
// are handed back empty.
void _VORUN_XML_EXPORT::_checkCalc(PeriodData& period, _ZERA_ITEM& record) {
  using namespace calc_check;
  EnterpriseData& obj = record.OBJ;
  CheckTerritory(obj, period);
  const bool legalEntity = CheckInnForm(obj, period);
  CheckKpp(obj, period, legalEntity);
  if (period.Y > CTime::GetCurrentTime().GetYear() || period.Y < 2008) {
    CString text;
    text.Format("Ошибка года отчетного периода: %d", period.Y);
    Note(period, 12, text);
  }
  CheckRequisites(obj, period);
  RecalcPeriod(period, obj.M, obj.S);
  const double declared = PeriodDeclaredAmount(period, false, 1);
  const double computed = PeriodLineAmount(period, false, 0, 1);
  // A difference of up to 1.0 is tolerated: 1000.00 against 1001.00 passes, against 1002.00 it is
  // an error.
  if (std::fabs(declared - computed) > 1.0) {
    CString text;
    text.Format("Заявленная сумма: %.2f отличается от суммы расчета: %.2f", declared, computed);
    Error(period, 8, text);
  }
  const size_t stormRows = period.LV.rows.size();
  // No storm rows at all, or 12 and more, pass without an error.
  if (stormRows >= 1 && stormRows <= 11) {
    CString text;
    text.Format("Не учтены все вещества неорганизованного сброса: %d", static_cast<int>(stormRows));
    Error(period, 9, text);
  }
  CheckWasteRows(period);

  // The period is copied into the record only now, so that the copy carries the findings added
  // above.
  obj.OTP_v.push_back(period);
  const CString fileName = record.EnterpriseFileName();
  // Without a file name the path stays empty instead of pointing at the base directory itself.
  record.path = fileName.IsEmpty() ? CString() : _base_patch + fileName;
  record.V = V;
  zERA_v.push_back(record);
  period = PeriodData();
  record.Clear();
}
