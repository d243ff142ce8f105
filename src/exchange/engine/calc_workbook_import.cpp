// The calculation workbook reader: a workbook laid out like the payment calculation
// form becomes one enterprise record with one period. Every sheet is read once into a
// table in memory; a sheet is recognised by the heading in its fixed cell, the first
// sheet of each kind is read by the reader of its kind, and the record with its period
// goes to the check of imported calculations.

#include <memory>
#include <vector>

#include "common/message_pump.h"
#include "platform/sys/file_system.h"
#include "exchange/engine/calc_sheet.h"
#include "exchange/engine/vorun_xml_export.h"
#include "office/calc_session.h"
#include "office/sheet_table.h"
#include "platform/ui_services.h"
#include "refbooks/podr_info.h"

namespace calc_workbook_import {

enum SheetKind { kTitle, kPayment, kStationary, kMobile, kDischarge, kWaste1, kWaste2, kKinds };

// The duplicate note of each kind; its code is the kind's number from 1.
const char* const kDuplicateNotes[kKinds] = {
    "Дублирование Титульного листа!", "Дублирование листа Расчет платы!", "Дублирование листа Стационарные!",
    "Дублирование листа Передвижные!", "Дублирование листа Сбросы!", "Дублирование листа Отходы 1!",
    "Дублирование листа Отходы 2!"};

const char kWasteHeading[] = "раздел 4. размещение отходов производства и потребления";

// The form's sheets reach column DJ, some shifted: they are read as far as the older
// workbook format's last column, IV. The note of a sheet beyond that.
constexpr SheetLimits kCalcWorkbookLimits{65536, 256};
constexpr int kNoteClipped = 18;

// The whole text of the cell, in lower case, equals the heading.
bool HeadingIs(const CalcSheet& sheet, const char* cell, const char* heading, bool trim = false) {
  CString text = sheet.Text(cell);
  if (trim) text.Trim(' ');
  text.MakeLower();
  return text.CompareNoCase(heading) == 0;
}

// The kind of a sheet by the headings tested in order, -1 for none; the first waste
// sheet's heading stands in A3 or, one row lower, in A4.
int KindOf(const CalcSheet& sheet, int& shift) {
  shift = 0;
  if (HeadingIs(sheet, "A7", "расчет", sheet.Route().trimTitleHeading)) return kTitle;
  if (HeadingIs(sheet, "A3", "расчет суммы платежа, подлежащей уплате в бюджет")) return kPayment;
  if (HeadingIs(sheet, "A5", "раздел 1. выбросы загрязняющих веществ в атмосферный воздух стационарными объектами"))
    return kStationary;
  if (HeadingIs(sheet, "A5", "раздел 2. выбросы загрязняющих веществ в атмосферный воздух передвижными объектами"))
    return kMobile;
  if (HeadingIs(sheet, "A5", "раздел 3. сбросы загрязняющих веществ в водные объекты")) return kDischarge;
  if (HeadingIs(sheet, "A3", kWasteHeading)) return kWaste1;
  if (HeadingIs(sheet, "A4", kWasteHeading)) {
    shift = 1;
    return kWaste1;
  }
  if (HeadingIs(sheet, "A3", "раздел 4. размещение отходов производства и потребления, лист 2")) return kWaste2;
  return -1;
}

// The hazard class a row without one gets from its rate.
int16_t ClassOfRate(double rate) {
  if (rate < 16.0) return 5;
  if (rate == 248.4) return 4;
  if (rate == 497.0) return 3;
  if (rate == 745.4) return 2;
  return 1;
}

// The waste rows as the Excel route leaves them: a class from the old code or the rate,
// classes 6 and 7 from the rates of class 5, and the rest placed at the end of the
// period. A code that gives no class is shown or, when silent, listed as an error.
void CompleteWasteRows(PeriodData& period, bool silent) {
  const size_t n = period.OT.rows.size();
  for (size_t i = 0; i < n; ++i) {
    WasteRow& row = period.OT.rows[i];
    if (row.O < 1 || row.O > 5) {
      if (row.F.GetLength() == 13) {
        const char last = row.F[12];
        row.O = last >= '0' && last <= '9' ? int16_t(last - '0') : 0;
        if (row.O == 0) row.O = ClassOfRate(row._N);
      } else {
        // An 11-digit code stands in F4 alone.
        const CString& code = row.F.IsEmpty() ? row.F4 : row.F;
        if (silent) period.PARAM.add_ERR(12, code, 0, CTime(), false);
        else AfxMessageBox(code);
      }
    }
    if (row.O == 5 && row._N == 0.4) row.O = 6;
    else if (row.O == 5 && row._N == 15.0) row.O = 7;
    row.mass_used = row.S_I + row.S_O + row.P_I + row.P_O + row.P_H + row.P_Z;
    row.RP = row.PlacedInLimit + row.PlacedOverLimit + row.mass_used - row.inflow();
    if (row.RP < 0) row.RP = 0;
  }
}

// While a silent import reads through the office suite, its message boxes are
// answered here instead of being shown.
class KeptMessages : public UiServices {
 public:
  explicit KeptMessages(bool keep) : keep_(keep) {
    if (keep_) previous_ = SetUiServices(this);
  }
  ~KeptMessages() override {
    if (keep_) SetUiServices(previous_);
  }
  KeptMessages(const KeptMessages&) = delete;
  KeptMessages& operator=(const KeptMessages&) = delete;
  int MessageBox(const char*, const char*, unsigned) override { return IDOK; }
  void PumpMessages() override {
    if (previous_) previous_->PumpMessages();
  }
  COLORREF SysColor(int index) override { return previous_ ? previous_->SysColor(index) : UiServices::SysColor(index); }

 private:
  bool keep_;
  UiServices* previous_ = nullptr;
};

// A quiet import and a batch job keep their message boxes silent.
bool Silent(const _VORUN_XML_EXPORT& set) { return set.quietImport || g_bBatchMode != 0; }

CString UnreadText(const CString& path) {
  CString text;
  text.Format("Не удалось прочитать книгу: %s", ShownPath(path).GetString());
  return text;
}

}  // namespace calc_workbook_import


void _VORUN_XML_EXPORT::report_unread(const CString& shown, const CString& path) {
  using namespace calc_workbook_import;
  if (Silent(*this)) importErrors.push_back(UnreadText(path));
  else AfxMessageBox(shown, MB_ICONERROR);
}

void _VORUN_XML_EXPORT::ReadCalcWorkbook(CString path) {
  using namespace calc_workbook_import;
  std::vector<SheetTable> sheets;
  switch (ReadWorkbookSheets(path, sheets, kCalcWorkbookLimits)) {
    case SheetReadResult::kRead: return ReadCalcSheets(sheets, kExcelWorkbookRoute, path);
    case SheetReadResult::kFailed: return report_unread(UnreadText(path), path);
    case SheetReadResult::kNoOffice: break;
  }
  if (_PODRINFO.open_office != 0) {
    auto session = std::make_unique<CalcSession>();
    bool connected = false;
    {
      KeptMessages kept(Silent(*this));
      connected = session->Connect();
    }
    if (connected) {
      pCalc = session.get();
      ReadCalcWorkbookOffice(path);
      pCalc = nullptr;
      return;
    }
  }
  report_unread("Ошибка запуска: Excel.", path);
}

void _VORUN_XML_EXPORT::ReadCalcWorkbookOffice(CString path) {
  using namespace calc_workbook_import;
  CalcSession& calc = *pCalc;
  std::vector<SheetTable> sheets;
  int n = -1;
  {
    KeptMessages kept(Silent(*this));
    calc.Open(true, path);
    const bool loaded = calc.document.vt == VT_DISPATCH;
    // A document that loads without sheets is no workbook either.
    if (loaded) n = calc.GetSheetCount();
    for (int i = 0; i < n; ++i) {
      calc.GetSheet(i);
      calc.ActivateSheet();
      sheets.emplace_back();
      calc.ReadUsedArea(i, sheets.back(), kCalcWorkbookLimits);
    }
    if (loaded) calc.Close();
    calc.Terminate();
    calc.ReleaseAll();
  }
  // A file that gives no workbook gives no item.
  if (n < 0) return report_unread(UnreadText(path), path);
  ReadCalcSheets(sheets, kOfficeWorkbookRoute, path);
}

void _VORUN_XML_EXPORT::ReadCalcSheets(const std::vector<SheetTable>& sheets, const WorkbookRoute& route,
                                         const CString& path) {
  using namespace calc_workbook_import;
  _ZERA_ITEM record;
  PeriodData period;
  record.OBJ.srcKind = route.sourceKind;
  bool seen[kKinds] = {};
  for (const SheetTable& table : sheets) {
    if (table.Clipped()) period.PARAM.add_note(kNoteClipped, ClippedSheetText(kCalcWorkbookLimits), 0, CTime());
    const CalcSheet sheet(table, route);
    int shift = 0;
    const int kind = KindOf(sheet, shift);
    if (kind < 0) continue;
    if (seen[kind]) {
      period.PARAM.add_note(kind + 1, kDuplicateNotes[kind], 0, CTime());
      continue;
    }
    seen[kind] = true;
    switch (kind) {
      case kTitle: ReadTitleSheet(sheet, period, record); break;
      case kPayment: ReadPaymentSheet(sheet, period, record); break;
      case kStationary: ReadStationarySheet(sheet, period, record); break;
      case kMobile: ReadMobileSheet(sheet, period, record); break;
      case kDischarge: ReadDischargeSheet(sheet, period, record); break;
      case kWaste1: ReadWasteSheet1(sheet, period, record, shift); break;
      case kWaste2: ReadWasteSheet2(sheet, period, record); break;
    }
  }
  if (seen[kWaste1] != seen[kWaste2]) period.PARAM.add_note(8, "Не все листы Отходов!", 0, CTime());
  period.PARAM._srcFile = path;
  if (route.wastePass) CompleteWasteRows(period, Silent(*this));
  _checkCalc(period, record);
}
