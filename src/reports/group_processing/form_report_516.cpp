#include "reports/group_processing/form_report_516.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "common/bulk_progress.h"
#include "common/codes.h"
#include "common/message_pump.h"
#include "common/period_dates.h"
#include "common/text_utils.h"
#include "model/enterprise_file.h"
#include "model/enterprise_titles.h"
#include "model/orderings.h"
#include "office/excel_disp.h"
#include "office/output_name.h"
#include "office/sheet_blocks.h"
#include "office/sheet_table.h"
#include "payments/c_org.h"
#include "platform/sys/file_system.h"
#include "platform/sys/io_threads.h"
#include "platform/ui_services.h"
#include "reports/summary_frame.h"

CString FormInnText(const SheetCell& cell) {
  CString inn;
  if (cell.kind != SheetCell::kText) {
    inn.Format("%.0f", cell.kind == SheetCell::kNumber ? cell.number : 0.0);
    // A number drops the leading zero of the INN of regions 01 to 09.
    if (inn.GetLength() == 9 || inn.GetLength() == 11) inn = "0" + inn;
    return inn;
  }
  inn = cell.shown;
  inn.Replace(",", ".");
  inn.Remove(' ');
  return inn;
}

namespace form_report_516 {

enum : DISPID { kSaved = 0x12A, kClose = 0x115, kQuit = 0x12E };

constexpr long kFirstRow = 8;
// A run of rows without INN longer than this ends the form.
constexpr int kEmptyRunEnd = 3;
constexpr int kNoInnLength = 5;

void Call(ExcelDriver& object, DISPID id, WORD kind, std::initializer_list<VARIANT> args = {}) {
  VARIANT result = object.Invoke(id, kind, args);
  VariantClear(&result);
}

// The columns written: the air, water and waste totals and the note.
enum Column : int { kAir = 7, kWater = 8, kWaste = 9, kNote = 13 };

// The enterprise's totals over the periods: air, water, waste, and the periods found.
struct FormTotals {
  double air = 0, water = 0, waste = 0;
  int found = 0;
};

FormTotals TotalsOf(const std::vector<EnterpriseFile>& sites, const PeriodRange& periods) {
  FormTotals totals;
  for (const PeriodKey& key : periods.periods) {
    bool found = false;
    for (const EnterpriseFile& file : sites) {
      const int32_t index = file.OBJ.find_OTP(key.year, key.quarter, 0xFFFF);
      if (index < 0) continue;
      found = true;
      // A quarter of a year the site declared whole is in the whole year's figures.
      if (!CountsInYear(file.OBJ, periods, key)) continue;
      const PeriodData& period = file.OBJ.OTP_v[static_cast<size_t>(index)];
      for (const auto& row : period.ST.rows) totals.air += row.M;
      for (const auto& row : period.VD.rows) totals.water += row.M;
      for (const auto& row : period.LV.rows) totals.water += row.M;
      for (const auto& row : period.OT.rows) totals.waste += row.OS;
    }
    if (found) ++totals.found;
  }
  return totals;
}

// The titles of the data files by enterprise key, from one listing of the data folder.
std::unordered_map<std::string, std::vector<CString>> TitlesByKey() {
  std::unordered_map<std::string, std::vector<CString>> titles;
  for (const CString& title : ListEnterpriseTitles({}))
    if (title.GetLength() >= 12) titles[title.Left(12).GetString()].push_back(title);
  return titles;
}

// What a row of the form needs of its INN, read on the walk's threads: the payer file
// and the data files of the key (the periods of the form alone).
constexpr size_t kRowsAheadPerThread = 8;
struct RowReads {
  C_org payer;
  bool payerRead = false;
  std::vector<EnterpriseFile> sites;
  std::vector<CString> unread;  // the paths of the key's files that are there and did not read
};

void ReadRow(const CString& key, const std::vector<CString>* titles, const YearQuarterSet& periods, RowReads& reads) {
  reads.payerRead = reads.payer.LoadStoredFields(key);
  reads.sites.clear();
  reads.unread.clear();
  if (!titles) return;
  for (const CString& title : *titles) {
    const CString path = TitlePath(title);
    EnterpriseFile file;
    if (file.ReadForWalk(path, &periods)) reads.sites.push_back(std::move(file));
    else if (FileExists(path)) reads.unread.push_back(path);
  }
}

// The reads made whole on the caller's thread: the codes that consult the reference books.
void CompleteRow(RowReads& reads) {
  if (reads.payerRead) reads.payer.CompleteAfterLoad();
  for (EnterpriseFile& file : reads.sites) file.translate_O();
  SortEnterpriseFiles(reads.sites);
}

// The payer registry's word on the key: no file, a file that does not read, or a
// status that is not operating.
void CheckPayer(const CString& key, const RowReads& reads, long row, std::vector<CString>& errors) {
  const C_org& payer = reads.payer;
  CString text;
  if (!reads.payerRead) {
    const CString path = payer.GetFileName();
    if (!path.IsEmpty() && FileExists(path)) {
      AddUniqueString(errors, "Файл не прочитан: " + ShownPath(path));
    } else {
      text.Format("Нет в реестре или не действует ИНН: %s", ShownInn(key).GetString());
      errors.push_back(text);
    }
  } else if (payer.S != 0 && payer.S != 5) {
    text.Format("Не действует ИНН: %s, статус %d в строке %ld", ShownInn(key).GetString(), payer.S, row);
    errors.push_back(text);
  }
}

void Note(std::vector<CString>& errors, const char* format, const char* text, long row) {
  CString line;
  line.Format(format, text, row);
  errors.push_back(line);
}

// The row's totals among the cells to write; false for an enterprise without data
// files, whose row gets nothing.
bool FillRow(SheetBlocks& cells, long row, const std::vector<EnterpriseFile>& sites, const PeriodRange& periods) {
  if (sites.empty()) return false;
  const FormTotals totals = TotalsOf(sites, periods);
  if (totals.air > 0) cells.Number(row, kAir, totals.air);
  if (totals.water > 0) cells.Number(row, kWater, totals.water);
  if (totals.waste > 0) cells.Number(row, kWaste, totals.waste);
  const int listed = static_cast<int>(periods.periods.size());
  if (totals.found != listed) {
    CString note;
    note.Format("Данные за %d из %d кварталов", totals.found, listed);
    cells.Text(row, kNote, note);
  }
  return true;
}

// The INN of a form row when it is one to read, else empty.
CString RowInn(const SheetTable& table, long row) {
  const CString inn = FormInnText(table.At("D", row));
  return inn.GetLength() > kNoInnLength && CheckInn(inn) ? PadInnLeft(inn) : CString();
}

// Reads the rows from 8 on until the fourth row in a row without INN, or "Отмена". The
// files of every row with an INN are read ahead on the walk's threads (a row past the
// table is empty), the rows are taken in turn on this one; their cells are gathered and
// written once the reading has ended.
void FillRows(ExcelDriver& sheet, const SheetTable& table, const PeriodRange& periods, BulkProgress& wait,
              std::vector<CString>& errors) {
  SheetBlocks cells;
  const auto titles = TitlesByKey();
  std::vector<long> innRows;
  std::vector<CString> inns;
  for (long row = kFirstRow; row <= table.RowCount(); ++row) {
    CString inn = RowInn(table, row);
    if (inn.IsEmpty()) continue;
    innRows.push_back(row);
    inns.push_back(std::move(inn));
  }
  std::unordered_set<std::string> seen;  // the INN texts of the rows read, as read
  long read = 0;
  int emptyRun = 0;
  // One row; false at its end or on "Отмена". A row with an INN comes with its reads.
  const auto take = [&](long row, RowReads* reads) {
    if (!wait.Continue()) return false;
    CString inn = FormInnText(table.At("D", row));
    bool progress = true;
    if (inn.GetLength() <= kNoInnLength) {
      // An empty row only counts towards the end of the form; a row with something else
      // in it is named.
      ++emptyRun;
      if (!table.RowBlank(row)) {
        CString line;
        line.Format("Нет ИНН в строке %ld", row);
        errors.push_back(line);
      }
    } else if (++read; !CheckInn(inn)) {
      Note(errors, "Ошибочный ИНН: %s в строке %ld", inn, row);
      emptyRun = 0;
    } else {
      if (!seen.insert(inn.GetString()).second) Note(errors, "Дублирование ИНН: %s в строке %ld", inn, row);
      inn = PadInnLeft(inn);
      CompleteRow(*reads);
      CheckPayer(inn, *reads, row, errors);
      progress = FillRow(cells, row, reads->sites, periods);
      for (const CString& path : reads->unread) AddUniqueString(errors, "Файл не прочитан: " + path);
      if (progress) emptyRun = 0;
    }
    if (progress) {
      CString text;
      text.Format("Считывается: строка %ld ИНН %s", read, inn.GetString());
      wait.Title(text);
      text.Format("%ld", row);
      wait.Count(text);
    }
    return emptyRun <= kEmptyRunEnd;
  };
  const YearQuarterSet toRead = PeriodsToRead(periods);
  const size_t threads = WalkThreads(), ahead = kRowsAheadPerThread * threads;
  std::vector<RowReads> slots(InOrderSlots(threads, ahead));
  long row = kFirstRow;
  const bool going = RunInOrderOnIoThreads(
      inns.size(),
      [&](size_t i, size_t slot) {
        const auto found = titles.find(inns[i].GetString());
        ReadRow(inns[i], found == titles.end() ? nullptr : &found->second, toRead, slots[slot]);
      },
      [&](size_t i, size_t slot) {
        for (; row < innRows[i]; ++row)
          if (!take(row, nullptr)) return false;
        return take(row++, &slots[slot]);
      },
      threads, ahead);
  while (going && take(row, nullptr)) ++row;
  cells.Write(sheet);
}

// The form opened as a new workbook, checked and filled; false when D5 refuses it.
bool FillOpenedForm(ExcelDriver& application, const CString& formPath, const PeriodRange& periods,
                    BulkProgress& wait, std::vector<CString>& errors) {
  ExcelDispUserControl(application, 0);
  ExcelDriver workbooks(ExcelDispWorkbooks(application));
  ExcelDriver workbook(ExcelDispAddWorkbookFrom(workbooks, formPath));
  // A form that is not one: said, the new workbook closed unshown.
  const auto refuse = [&](const char* why) {
    AfxMessageBox(CString("НЕВЕРНЫЙ ФОРМАТ ФАЙЛА!\n\n") + why);
    Call(workbook, kSaved, DISPATCH_PROPERTYPUT, {ArgBool(true)});
    Call(workbook, kClose, DISPATCH_METHOD);
    Call(workbooks, kClose, DISPATCH_METHOD);
    Call(application, kQuit, DISPATCH_METHOD);
    return false;
  };
  ExcelDriver worksheets(ExcelDispWorksheets(workbook));
  if (ExcelDispCount(worksheets) < 1) return refuse("В книге нет ни одного листа.");
  ExcelDriver sheet(ExcelDispWorksheet(worksheets, 1));
  {
    ExcelDriver header(ExcelDispRange(sheet, "D5"));
    if (ExcelDispText(header).CompareNoCase("ИНН") != 0) return refuse("В ячейке D5 должна быть строка \"ИНН\"");
  }
  wait.Open("");
  // "Отмена" of the wait window clears the flag between two rows.
  g_bKeepRunning = 1;
  SheetTable table;
  ReadSheetUsedArea(sheet, table, SheetLimits());
  FillRows(sheet, table, periods, wait, errors);
  return true;
}

}  // namespace form_report_516

void FillForm516(const CString& formPath, const PeriodRange& periods, const CString& book, BulkProgress& wait,
                 std::vector<CString>& errors) {
  using namespace form_report_516;
  ExcelDriver application;
  if (!application.CreateDispatch("Excel.Application")) {
    AfxMessageBox("Ошибка запуска: Excel.");
    g_bKeepRunning = 0;
    return;
  }
  try {
    if (!FillOpenedForm(application, formPath, periods, wait, errors)) return;
  } catch (const COleDispatchException& failure) {
    // A file that is no workbook, or a spreadsheet that failed on the way: what was
    // written is shown, and the user is told.
    g_bKeepRunning = 0;
    wait.Close();
    AfxMessageBox("Форма не заполнена: " + failure.m_strDescription);
    try {
      ShowWorkbook(application, book);
    } catch (const COleDispatchException&) {
    }
    return;
  }
  g_bKeepRunning = 0;
  ShowWorkbook(application, book);
  ExcelDispUserControl(application, 1);
  wait.Close();
}
