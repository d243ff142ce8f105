// The import wizard's commands: loading the sources, the links of objects and periods,
// the import, and the details, errors, lists and properties. Each needs a user of role
// 1 or 3 when it runs; the work itself is done by the exchange's wizard operations.

#include <algorithm>
#include <cstdlib>

#include "calc/period_recalc.h"
#include "common/action_log.h"
#include "common/codes.h"
#include "common/message_pump.h"
#include "exchange/import_xml/imp_zr_xml_sets.h"
#include "exchange/windows/dlg_calc_info.h"
#include "exchange/windows/dlg_imp_wizard.h"
#include "exchange/wizard/wizard_import.h"
#include "exchange/wizard/wizard_lists.h"
#include "exchange/wizard/wizard_progress.h"
#include "exchange/wizard/wizard_sources.h"
#include "exchange/wizard/wizard_sync.h"
#include "platform/ui_services.h"
#include "platform/win/file_dialog.h"
#include "platform/win/shell.h"
#include "sites/windows/dlg_obj_prop.h"
#include "ui/debug_dlg.h"
#include "ui/folder_dialog.h"
#include "ui/list_window.h"
#include "ui/wait_dlg.h"
#include "workspace/workspace_host.h"

namespace dlg_imp_wizard_commands {

// The wait window of a long run, for its whole life.
class WaitWindow : public WizardProgress {
 public:
  // The window is modeless, so the long run goes on in the caller while it is shown. UpdateWindow
  // paints it at once, because the work that follows may not return to a message loop for some
  // time.
  WaitWindow() {
    dialog_.Create(IDD_WAIT, nullptr);
    dialog_.ShowWindow(SW_SHOW);
    dialog_.UpdateWindow();
  }
  ~WaitWindow() override {
    // The handle is tested here and in the calls below because the window can already be gone
    // while this object still lives. The run then goes on and its progress is simply not shown.
    if (dialog_.GetSafeHwnd()) dialog_.DestroyWindow();
  }
  void Title(const char* text) override {
    if (dialog_.GetSafeHwnd()) dialog_.m_Title.SetWindowText(text);
  }
  void Count(const char* text) override {
    if (dialog_.GetSafeHwnd()) dialog_.m_Count.SetWindowText(text);
  }
  void Range(int count) override {
    // The range is the number of steps, so Position takes plain step numbers: after Range(40),
    // Position(10) fills a quarter of the bar.
    if (dialog_.GetSafeHwnd()) dialog_.m_Progress.SetRange32(0, count);
  }
  void Position(int position) override {
    if (dialog_.GetSafeHwnd()) dialog_.m_Progress.SetPos(position);
  }
  // Polled by the running operation. Messages are pumped before the flag is read, so a handler
  // that clears g_bKeepRunning during the pump stops the run in this same call. The pump also
  // keeps the wait window repainting.
  bool KeepRunning() override {
    PumpPendingMessages();
    return g_bKeepRunning != 0;
  }

 private:
  CWaitDlg dialog_;
};

// Takes the entries by copy into the window and returns when the user closes it.
void ShowEntries(const std::vector<_ID_NAME_ITEM>& entries) {
  ListWindow window;
  window.m_vItems = entries;
  window.DoModal();
}

}  // namespace dlg_imp_wizard_commands

using dlg_imp_wizard_commands::WaitWindow;

// -- Loading -------------------------------------------------------------------------

void CDlg_ImpWizard::OnBtnFile() {
  if (!MayAct()) return;
  CFileDialog dialog(TRUE, "xml", "*.xml;*.xls;*.xlsx;*.ods", OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                     "Расчет (*.xml *.xls *.xlsx *.ods)|*.xml;*.xls;*.xlsx;*.ods|", this);
  if (dialog.DoModal() != IDOK) return;
  _pathFile = dialog.GetPathName();
  // File and folder exclude each other: choosing one empties the other, here and in OnBtnFolder.
  // OnBtnReloadData refuses to load when both are set.
  _pathFolder.Empty();
  if (_pathFile.IsEmpty()) return;
  SetDlgItemText(IDC_IW_PATH, _pathFile);
  OnBtnReloadData();
}

void CDlg_ImpWizard::OnBtnFolder() {
  if (!MayAct()) return;
  CFolderDialog dialog("Выбор папки", _pathFolder, this, BIF_RETURNONLYFSDIRS);
  if (dialog.DoModal() != 1) return;
  _expCl._clear();
  // The closing backslash is part of the stored value. LoadedHere compares it as a prefix, and
  // without it "C:\in" would also match "C:\in2\a.xml".
  _pathFolder = dialog.GetFolderPath() + "\\";
  _pathFile.Empty();
  SetDlgItemText(IDC_IW_PATH, _pathFolder);
  OnBtnReloadData();
}

// Rebuilds everything from the remembered path, so links and marks made by hand since the last
// load are dropped. The order matters: sources are read first, then the base, and SinhrAll comes
// last because it needs both sides in memory.
void CDlg_ImpWizard::OnBtnReloadData() {
  if (!MayAct()) return;
  _expCl._clear();
  if (!_pathFile.IsEmpty() && !_pathFolder.IsEmpty()) {
    DebugTrace("CDlg_ImpWizard::OnBtnReloadData(): Указан путь и файла и папки!", 0, 0);
    return;
  }
  if (!_pathFile.IsEmpty()) _expCl._import(_pathFile, 1, 1, 1, 1, false);
  if (!_pathFolder.IsEmpty())
    LoadFolder(_pathFolder, Checked(IDC_IW_NESTED), Checked(IDC_IW_XLS), Checked(IDC_IW_OWN_XML),
               Checked(IDC_IW_ZR_XML), Checked(IDC_IW_MODUL_XML));
  _expCl._loadBase();
  SinhrAll();
}

// Adds the folder's objects to _expCl without clearing it first; OnBtnReloadData does that before
// the call. The switches choose whether subfolders are entered and which kinds of source are read.
void CDlg_ImpWizard::LoadFolder(const CString& folder, bool nested, bool workbooks, bool ownXml, bool calcXml,
                                bool packets) {
  WizardSourceKinds kinds;
  kinds.nested = nested;
  kinds.workbooks = workbooks;
  kinds.ownXml = ownXml;
  kinds.calcXml = calcXml;
  kinds.packets = packets;
  {
    // The inner block ends the wait window's life before the list is filled again.
    WaitWindow wait;
    LoadWizardFolder(_expCl, folder, kinds, &wait);
  }
  FillImpObjList(-1, CString(), CString());
}

void CDlg_ImpWizard::OnBtnReloadObj() {
  if (!MayAct() || m_ImpObj.GetItemCount() == 0) return;
  const int i = RowObject(_selObj);
  const PeriodData* period = SelectedPeriod();
  if (i < 0 || !period) return;
  // A copy, not a reference: the reload may replace the period that holds this string. The path
  // comes from the selected period, so with several periods the selection decides which source is
  // read again.
  const CString path = period->PARAM._srcFile;
  CString refusal;
  // An empty refusal on failure means there is nothing to tell the user, and the list stays as it
  // was.
  if (!ReloadObject(_expCl, i, path, refusal)) {
    if (!refusal.IsEmpty()) AfxMessageBox(refusal);
    return;
  }
  FillImpObjList(i, CString(), CString());
}

// Tells whether the path belongs to the current file or folder choice, and sets `folder` only when
// it returns true. For a single file the folder is cut from the path itself; for a folder load it
// is the chosen root, even when the source lies in a subfolder.
bool CDlg_ImpWizard::LoadedHere(const CString& path, CString& folder) const {
  if (!_pathFile.IsEmpty() && path == _pathFile) {
    // The later of the two separators wins. For "C:\in\a.xml" it is at 5, so Left(6) gives
    // "C:\in\" with its backslash. With no separator both searches give -1 and the folder is
    // empty.
    const int slash = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
    folder = path.Left(slash + 1);
    return true;
  }
  if (!_pathFolder.IsEmpty() && path.Left(_pathFolder.GetLength()) == _pathFolder) {
    folder = _pathFolder;
    return true;
  }
  return false;
}

// Only a source this window read itself opens, and only inside the folder it was read
// from; the caller's sources of the single-object mode lie in the base tree.
void CDlg_ImpWizard::OnBtnOpenSource() {
  if (!MayAct() || m_ImpOtp.GetItemCount() == 0) return;
  const PeriodData* period = SelectedPeriod();
  if (!period) return;
  const CString& source = period->PARAM._srcFile;
  CString folder;
  if (LoadedHere(source, folder)) ShellOpenInside(folder, source);
  else if (_single) ShellExecute(GetSafeHwnd(), "open", source, nullptr, nullptr, SW_SHOWNORMAL);
}

void CDlg_ImpWizard::OnBtnRefresh() {
  if (!MayAct()) return;
  // Works on the listed rows, so objects filtered out of the list are not passed. On failure the
  // list is not filled again.
  if (!MarkImportedAgain(_expCl, ListedRows())) {
    AfxMessageBox("_expCl.vXML_v ошибка позиции");
    return;
  }
  FillImpObjList(-1, CString(), CString());
}

// -- Links ---------------------------------------------------------------------------

void CDlg_ImpWizard::SinhrAll() {
  WizardSyncOptions options;
  options.byId = Checked(IDC_IW_BY_ID);
  options.onlyNew = Checked(IDC_IW_ONLY_NEW);
  options.generalInfo = Checked(IDC_IW_GENERAL);
  SyncAllObjects(_expCl, options);
  FillImpObjList(-1, CString(), CString());
}

void CDlg_ImpWizard::OnBtnSinhr() {
  if (MayAct()) SinhrAll();
}

void CDlg_ImpWizard::OnBtnSinhrObj() {
  if (!MayAct() || m_ImpObj.GetItemCount() == 0) return;
  if (_expCl.baseOBJ_v.empty() || m_BaseObj.GetItemCount() == 0) {
    AfxMessageBox("Нет объекта для синхронизации!");
    return;
  }
  // List rows are not vector positions, since the list can be filtered. RowObject and RowBase turn
  // a row into an index of zERA_v or baseOBJ_v, with -1 when the row names nothing.
  const int i = RowObject(_selObj), j = RowBase(_selBase);
  if (i < 0 || j < 0) return;
  EnterpriseData& item = _expCl.zERA_v[static_cast<size_t>(i)].OBJ;
  const EnterpriseData& base = _expCl.baseOBJ_v[static_cast<size_t>(j)].OBJ;
  // A link is one to one and recorded on both sides: sinhrI on the imported object, sinhrPos on
  // the base object. Either one at 0 or more refuses the new link, so an existing pair must be
  // cleared first.
  if (item.sinhrI >= 0 || base.sinhrPos >= 0) {
    AfxMessageBox("Уже синхронизировано!");
    return;
  }
  // A bad INN and a link warning only ask; the user may go on. The questions come before
  // LinkByHand, so answering no leaves both objects untouched.
  if (!CheckInn(item.INN) && AfxMessageBox("ИНН не корректен!\n\nПродолжить?", MB_YESNO) != IDYES) return;
  const CString warning = LinkWarning(item, base);
  if (!warning.IsEmpty() && AfxMessageBox(warning, MB_YESNO) != IDYES) return;
  LinkByHand(_expCl, i, j, Checked(IDC_IW_ONLY_NEW));
  FillImpObjList(i, CString(), CString());
}

void CDlg_ImpWizard::OnBtnNewObj() {
  if (!MayAct() || m_ImpObj.GetItemCount() == 0) return;
  const int i = RowObject(_selObj);
  if (i < 0) return;
  if (_expCl.zERA_v[static_cast<size_t>(i)].OBJ.sinhrI >= 0) {
    AfxMessageBox("Уже синхронизировано!");
    return;
  }
  MakeNewSite(_expCl, i);
  FillImpObjList(i, CString(), CString());
}

void CDlg_ImpWizard::OnBtnClearSinhrObj() {
  if (!MayAct() || m_ImpObj.GetItemCount() == 0) return;
  const int i = RowObject(_selObj);
  if (i < 0) return;
  // Taken before the link is cleared, because filling the list again can change the base rows. The
  // base object is remembered by its index and its row is looked up afterwards.
  const int j = RowBase(_selBase);
  _expCl._ClearSinhrOBJ(i);
  FillImpObjList(i, CString(), CString());
  if (j < 0) return;
  for (int row = 0; row < m_BaseObj.GetItemCount(); ++row)
    if (RowBase(row) == j) m_BaseObj.SelectItem(row);
}

void CDlg_ImpWizard::OnBtnClearSinhrAll() {
  if (!MayAct()) return;
  if (AfxMessageBox("Удалить синхронизацию всех объектов?", MB_YESNO) != IDYES) return;
  // An index of -1 clears the links of every object, including those the filter hides.
  _expCl._ClearSinhrOBJ(-1);
  FillImpObjList(-1, CString(), CString());
}

void CDlg_ImpWizard::OnBtnSinhrOtp() {
  if (!MayAct() || m_ImpOtp.GetItemCount() == 0) return;
  EnterpriseData* object = SelectedObject();
  PeriodData* period = SelectedPeriod();
  if (!object || !period) return;
  if (period->_impMark) {
    AfxMessageBox("Уже синхронизировано!");
    return;
  }
  // A period can be marked for import only when its object is synchronised, as the import needs to
  // know where the report goes.
  if (!object->bSinhr) {
    AfxMessageBox("Отсутствует синхронизация объекта!");
    return;
  }
  MarkPeriod(*period);
  FillImpOtpList(*object);
  UpdateCounters();
}

void CDlg_ImpWizard::OnBtnClearSinhrOtp() {
  if (!MayAct() || m_ImpOtp.GetItemCount() == 0) return;
  if (_selObj < 0 || _selObj >= m_ImpObj.GetItemCount()) {
    AfxMessageBox("Ошибка индекса списка объектов!");
    return;
  }
  if (_selOtp < 0 || _selOtp >= m_ImpOtp.GetItemCount()) {
    AfxMessageBox("Ошибка индекса списка периодов!");
    return;
  }
  EnterpriseData* object = SelectedObject();
  PeriodData* period = SelectedPeriod();
  if (!object || !period) return;
  if (!period->_impMark) {
    AfxMessageBox("Синхронизация отсутствует!");
    return;
  }
  if (AfxMessageBox("Удалить синхронизацию отчетного периода?", MB_YESNO) != IDYES) return;
  // Only the period's mark is removed; the link of its object and the marks of its other periods
  // stay.
  period->_impMark = 0;
  FillImpOtpList(*object);
  UpdateCounters();
}

// -- Import --------------------------------------------------------------------------

void CDlg_ImpWizard::OnBtnImpData() {
  if (MayAct()) ImportObjects(-1);
}

void CDlg_ImpWizard::OnBtnImpObj() {
  if (!MayAct() || m_ImpObj.GetItemCount() == 0) return;
  const int i = RowObject(_selObj);
  if (i < 0) return;
  const EnterpriseData& item = _expCl.zERA_v[static_cast<size_t>(i)].OBJ;
  if (!item.bSinhr) {
    AfxMessageBox("Не синхронизировано!");
    return;
  }
  // bImported stops a second import of the same object. OnBtnObjProps sets it back to 0 when
  // properties change, which lets the object be imported again.
  if (item.bImported) {
    AfxMessageBox("Уже импортировано!");
    return;
  }
  ImportObjects(i);
  FillImpObjList(i, CString(), CString());
}

// Imports the listed objects when index is -1, or the one object at that index. Returns the number
// of objects from the result, or 0 when there was nothing to import or the run gave no summary.
int CDlg_ImpWizard::ImportObjects(int index) {
  if (_expCl.zERA_v.empty()) return 0;
  WizardImportOptions options;
  options.rpn = Checked(IDC_IW_RPN);
  options.copySources = Checked(IDC_IW_COPY);
  options.deleteLoaded = Checked(IDC_IW_DELETE);
  options.single = _single != 0;
  options.userId = HostUserId();
  WizardImportResult result;
  {
    WaitWindow wait;
    // The leading :: is needed: without it the name would find this member function instead of the
    // wizard operation. The wait window closes at the end of the block, before the summary box
    // appears.
    result = ::ImportObjects(_expCl, ListedRows(), index, options, &wait);
  }
  _loadedFiles = result.loadedFiles;
  // Set but never reset here, so a later run that writes nothing does not hide an earlier import
  // from the caller. It comes before the summary test so that a run without a summary still
  // counts.
  if (result.wasImported) _wasImported = 1;
  if (!result.summary) return 0;
  AfxMessageBox(ImportSummaryText(result));
  if (index < 0) {
    FillImpObjList(-1, CString(), CString());
  } else {
    DebugTrace("импорт отдельного объекта 4", 0, 0);
    FillImpObjList(index, CString(), CString());
  }
  return result.objects;
}

// -- Details, errors, report, lists, properties ---------------------------------------

void CDlg_ImpWizard::OnBtnErrors() {
  if (!MayAct() || m_ImpOtp.GetItemCount() == 0 || _selObj < 0) return;
  const EnterpriseData* object = SelectedObject();
  if (!object) {
    AfxMessageBox("_expCl.vXML_v ошибка позиции");
    return;
  }
  const PeriodData* period = SelectedPeriod();
  if (!period) {
    AfxMessageBox("OBJ.OTP_v ошибка позиции");
    return;
  }
  dlg_imp_wizard_commands::ShowEntries(PeriodMessageEntries(*period));
}

void CDlg_ImpWizard::OnBtnImpOtpInfo() {
  if (!MayAct() || m_ImpOtp.GetItemCount() == 0) return;
  const EnterpriseData* object = SelectedObject();
  const PeriodData* period = SelectedPeriod();
  if (!object || !period) return;
  CDlg_CalcInfo info;
  info.m_strIdEo = object->ID_EO;
  info.m_strIdWo = object->ID_WO;
  info.m_strIdWso = object->ID_WSO;
  // The period's own category comes first and the object's is used when the period has 0: a period
  // with 0 under an object with 3 shows 3, while a period with 2 shows 2.
  info.m_nCategory = static_cast<int16_t>(period->KT ? period->KT : object->KT);
  info.m_strObjectCode = object->KO;
  info.m_Period = *period;
  // The recalculation works on the dialog's own period, so viewing details does not alter the
  // figures that will be imported.
  RecalcPeriod(info.m_Period, object->M, object->S);
  info.DoModal();
}

void CDlg_ImpWizard::OnBtnBaseOtpInfo() {
  if (!MayAct() || m_BaseOtp.GetItemCount() == 0) return;
  const int j = RowBase(_selBase);
  const int row = m_BaseOtp.GetSelected();
  if (j < 0 || row < 0) return;
  const EnterpriseData& base = _expCl.baseOBJ_v[static_cast<size_t>(j)].OBJ;
  // Column 0 holds the period's position in OTP_v, which need not equal the row number. It is
  // checked against the vector before use: with 4 periods, 3 is accepted and 4 is refused.
  const int k = std::atoi(m_BaseOtp.GetItemText(row, 0));
  if (k < 0 || static_cast<size_t>(k) >= base.OTP_v.size()) return;
  CDlg_CalcInfo info;
  info.m_strIdEo = base.ID_EO;
  info.m_strIdWo = base.ID_WO;
  info.m_strIdWso = base.ID_WSO;
  info.m_Period = base.OTP_v[static_cast<size_t>(k)];
  RecalcPeriod(info.m_Period, base.M, base.S);
  info.DoModal();
}

void CDlg_ImpWizard::OnBtnObjList() {
  if (!MayAct() || m_ImpObj.GetItemCount() == 0) return;
  dlg_imp_wizard_commands::ShowEntries(ObjectListEntries(_expCl, ListedRows()));
}

void CDlg_ImpWizard::OnBtnObjProps() {
  if (!MayAct() || m_ImpObj.GetItemCount() == 0) return;
  const int i = RowObject(_selObj);
  if (i < 0) return;
  const int j = RowBase(_selBase);
  EnterpriseData& item = _expCl.zERA_v[static_cast<size_t>(i)].OBJ;
  CDlg_ObjProp props;
  if (j >= 0) props.OBJ_base = _expCl.baseOBJ_v[static_cast<size_t>(j)].OBJ;
  // The dialog edits a copy. Only the six fields below are taken back, and only when it reports a
  // change, so other edits to the copy are dropped.
  props.OBJ_imp = item;
  props.DoModal();
  if (!props.b_changed) return;
  item.YN = props.OBJ_imp.YN;
  item.N = props.OBJ_imp.N;
  item.A = props.OBJ_imp.A;
  item.O = props.OBJ_imp.O;
  item.M = props.OBJ_imp.M;
  item.S = props.OBJ_imp.S;
  SetDlgItemText(IDC_IW_ORG, item.YN);
  SetDlgItemText(IDC_IW_NAME, item.N);
  SetDlgItemText(IDC_IW_ADDR, item.A);
  item.bImported = 0;
  FillImpObjList(i, CString(), CString());
  if (j < 0) return;
  // The pair is unlinked and linked again so that the link is made from the new properties.
  // Clearing must come first, as OnBtnSinhrObj refuses a linked object. It also selects the base
  // row again, which OnBtnSinhrObj then reads. The user may meet the INN and warning questions
  // here.
  OnBtnClearSinhrObj();
  OnBtnSinhrObj();
}

void CDlg_ImpWizard::OnBtnDebug() {
  if (MayAct()) ShowDebugWindow();
}

// -- Entry points --------------------------------------------------------------------

void RunImpWizard() {
  CDlg_ImpWizard window;
  window.DoModal();
}

bool RunImpWizardSingle(std::vector<EnterpriseData>& objects, std::vector<EnterpriseFile>& base) {
  CDlg_ImpWizard window;
  for (EnterpriseData& object : objects) {
    _ZERA_ITEM item;
    // The window works on copies; the caller's objects are not changed by edits or links made in
    // it.
    item.OBJ = object;
    window._expCl.zERA_v.push_back(std::move(item));
  }
  window._expCl._loadBase();
  // Must be set before DoModal, since the commands that read it run inside that call.
  window._single = 1;
  window.DoModal();
  // Without an import `base` keeps what the caller had in it. After one it is replaced as a whole,
  // not added to.
  if (!window._wasImported) return false;
  base = window._expCl.baseOBJ_v;
  return true;
}
