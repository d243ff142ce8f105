#include "documents/settlement/windows/dlg_enterprise_docs.h"

#include <cstdlib>

#include "common/legal_forms.h"
#include "common/shared_change.h"
#include "common/text_utils.h"
#include "contracts/data/contract_types.h"
#include "documents/settlement/doc_types.h"
#include "documents/settlement/windows/dlg_document.h"
#include "documents/settlement/windows/dlg_reconciliation_act.h"
#include "documents/settlement/windows/dlg_reconciliation_act_kbk.h"
#include "documents/settlement/windows/peni_dlg.h"
#include "payments/c_org.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "platform/win/file_dialog.h"
#include "refbooks/classifiers.h"

namespace dlg_enterprise_docs {

const DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
const DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP;

const bool registered = RegisterDialogTemplate(DialogTemplate{
    IDD_ENTERPRISE_DOCS, "Документы предприятия", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0,
    0, 540, 232, "MS Sans Serif", 8,
    {
        {IDC_ED_LIST, "SysListView32", "", kList, 7, 7, 526, 170},
        {IDC_ED_PROPERTIES, "BUTTON", "Свойства", kButton, 7, 183, 64, 18},
        {IDC_ED_DELETE, "BUTTON", "Удалить", kButton, 75, 183, 64, 18},
        {IDC_ED_PRINT, "BUTTON", "Сформировать документ", kButton, 143, 183, 112, 18},
        {IDC_ED_KEEP_FILE, "BUTTON", "Сохранять изменения", BS_AUTOCHECKBOX | WS_TABSTOP, 263, 187, 92, 10},
        {IDC_ED_FILE, "EDIT", "", ES_AUTOHSCROLL | ES_READONLY | WS_BORDER, 358, 185, 136, 12},
        {IDC_ED_IMPORT, "BUTTON", "импорт..", kButton, 497, 185, 36, 12},
        {IDC_ED_NEW_ACT, "BUTTON", "Акт сверки старый", kButton, 7, 207, 84, 18},
        {IDC_ED_NEW_KBK_ACT, "BUTTON", "Акт сверки КБК", kButton, 95, 207, 84, 18},
        {IDC_ED_NEW_DEMAND, "BUTTON", "Требование 2", kButton, 183, 207, 76, 18},
        {IDC_ED_NEW_PENALTIES, "BUTTON", "Пени", kButton, 263, 207, 50, 18},
        {IDC_ED_OLD_DEMAND, "BUTTON", "Требование старое", kButton, 317, 207, 70, 18, 0, true},
        {IDC_ED_ACT, "BUTTON", "Акт", kButton, 391, 207, 40, 18, 0, true},
        {IDOK, "BUTTON", "", kButton | BS_DEFPUSHBUTTON, 469, 207, 30, 18},
        {IDCANCEL, "BUTTON", "", kButton, 503, 207, 30, 18},
    }});

void Framed(CThemeButton& button, UINT bitmap, COLORREF transparent) {
  button.SetStyle(CThemeButton::stylePush);
  button.SetBitmap(bitmap, transparent);
}

// "%d/%d - %d/%d" of the two periods.
CString PeriodSpan(int fromYear, int fromQuarter, int toYear, int toQuarter) {
  CString text;
  text.Format("%d/%d - %d/%d", fromYear, fromQuarter, toYear, toQuarter);
  return text;
}

// The period column: the reporting quarter of a claim, the span of a demand or a penalty
// calculation (from the incoming balance when it has one), the span of an act.
CString PeriodText(const EnterprisePaymentData& doc) {
  CString text;
  if (doc.T == 2 || doc.T == 3) {
    if (doc.K > 0) text.Format("%d/%d", doc.Y, doc.K);
  } else if ((doc.T >= 4 && doc.T <= 19) || doc.T == 50) {
    text = doc.YSS != 0 ? PeriodSpan(doc.YSS, doc.KSS, doc.E_AY, doc.E_AK)
                        : PeriodSpan(doc.S_AY, doc.S_AK, doc.E_AY, doc.E_AK);
  } else if (doc.T >= 20 && doc.T <= 29) {
    text = PeriodSpan(doc.S_AY, doc.S_AK, doc.E_AY, doc.E_AK);
  }
  return text;
}

CString TypeText(const EnterprisePaymentData& doc) {
  const int type = FindDocType(doc.T);
  if (type < 0) return "Тип документа не определен!";
  const CString& name = doc_type_v[static_cast<size_t>(type)].N;
  if (doc.T_I == 0) return name;
  CString text;
  text.Format("[%ld/%d] %s", static_cast<long>(doc.T_I), doc.T_Y, name.GetString());
  return text;
}

CString StageText(const EnterprisePaymentData& doc) {
  const int stage = FindDocStage(doc.ET);
  return stage < 0 ? CString() : doc_etap_v[static_cast<size_t>(stage)].N;
}

}  // namespace dlg_enterprise_docs

std::unique_ptr<CSettlementDlg> DocumentWindow(int32_t type) {
  switch (type) {
    case 2: return std::make_unique<CDlg_Document>();
    case 4:
    case 21: return std::make_unique<CDlg_ReconciliationActKbk>();
    case 20: return std::make_unique<CDlg_ReconciliationAct>();
    case 50: return std::make_unique<CPeniDlg>();
    default: return nullptr;
  }
}

BEGIN_MESSAGE_MAP(CDlg_EnterpriseDocs, CDialog)
  ON_NOTIFY(SLN_SELECT, IDC_ED_LIST, &CDlg_EnterpriseDocs::OnSelectDoc)
  ON_BN_CLICKED(IDC_ED_PROPERTIES, &CDlg_EnterpriseDocs::OnBtnProperties)
  ON_BN_CLICKED(IDC_ED_DELETE, &CDlg_EnterpriseDocs::OnBtnDelete)
  ON_BN_CLICKED(IDC_ED_PRINT, &CDlg_EnterpriseDocs::OnBtnPrint)
  ON_BN_CLICKED(IDC_ED_NEW_ACT, &CDlg_EnterpriseDocs::OnBtnNewAct)
  ON_BN_CLICKED(IDC_ED_NEW_KBK_ACT, &CDlg_EnterpriseDocs::OnBtnNewKbkAct)
  ON_BN_CLICKED(IDC_ED_NEW_DEMAND, &CDlg_EnterpriseDocs::OnBtnNewDemand)
  ON_BN_CLICKED(IDC_ED_NEW_PENALTIES, &CDlg_EnterpriseDocs::OnBtnNewPenalties)
  ON_BN_CLICKED(IDC_ED_KEEP_FILE, &CDlg_EnterpriseDocs::OnKeepFile)
  ON_BN_CLICKED(IDC_ED_IMPORT, &CDlg_EnterpriseDocs::OnBtnImport)
END_MESSAGE_MAP()

CDlg_EnterpriseDocs::CDlg_EnterpriseDocs(CWnd* parent) : CDialog(IDD_ENTERPRISE_DOCS, parent) {}

void CDlg_EnterpriseDocs::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_ED_LIST, m_Docs);
  DDX_Control(dx, IDC_ED_PROPERTIES, m_Properties);
  DDX_Control(dx, IDC_ED_DELETE, m_Delete);
  DDX_Control(dx, IDC_ED_PRINT, m_Print);
  DDX_Control(dx, IDC_ED_NEW_ACT, m_NewAct);
  DDX_Control(dx, IDC_ED_NEW_KBK_ACT, m_NewKbkAct);
  DDX_Control(dx, IDC_ED_NEW_DEMAND, m_NewDemand);
  DDX_Control(dx, IDC_ED_NEW_PENALTIES, m_NewPenalties);
  DDX_Control(dx, IDOK, m_OK);
  DDX_Control(dx, IDCANCEL, m_Cancel);
}

BOOL CDlg_EnterpriseDocs::OnInitDialog() {
  using namespace dlg_enterprise_docs;
  CDialog::OnInitDialog();
  const COLORREF white = RGB(255, 255, 255);
  Framed(m_Cancel, 279, white);
  Framed(m_OK, 205, white);
  for (CThemeButton* b : {&m_OK, &m_Cancel}) b->SetLook(CThemeButton::lookBitmap);
  for (CThemeButton* b : {&m_NewDemand, &m_NewKbkAct, &m_NewPenalties}) Framed(*b, 192, white);
  Framed(m_Properties, 199, white);
  Framed(m_Delete, 193, white);
  Framed(m_Print, 194, RGB(255, 0, 0));
  CRect client;
  m_Docs.GetClientRect(&client);
  const struct {
    const char* title;
    int width;
  } columns[] = {{"#", 0},   {"№", 70}, {"Дата", 70}, {"Период", 100}, {"Тип документа", client.Width() - 469},
                 {"Этап", 120}, {"Исполнитель", 90}};
  int column = 0;
  for (const auto& c : columns) m_Docs.InsertColumn(column++, c.title, LVCFMT_LEFT, c.width);
  m_Docs.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_ONECLICKACTIVATE | LVS_EX_FLATSB |
                          LVS_EX_UNDERLINEHOT);
  LoadDocTypes();
  // A list that is there and does not read is said, not shown as a list without documents.
  m_list.knows_own_files = true;
  const CString path = m_list.DocListFileName();
  // A change of the list with its files that a program left unfinished is completed first.
  if (!path.IsEmpty()) CompleteLeftChangesIn(DocFolderOfKey(m_list.key));
  if (!m_list.LoadDocList(CString()) && !path.IsEmpty() && FileExists(path))
    AfxMessageBox("Список документов не прочитан:\n" + ShownPath(path), MB_OK | MB_ICONWARNING);
  _fillList(-1);
  return TRUE;
}

void CDlg_EnterpriseDocs::_fillList(int selection) {
  using namespace dlg_enterprise_docs;
  m_Docs.DeleteAllItems();
  CString number;
  for (size_t i = 0; i < m_list.records.size(); ++i) {
    const EnterprisePaymentData& doc = m_list.records[i];
    number.Format("%d", static_cast<int>(i));
    const int row = m_Docs.InsertItem(static_cast<int>(i), number);
    m_Docs.SetItemText(row, 1, doc.EI);
    m_Docs.SetItemText(row, 2, doc.D.Format("%d.%m.%Y"));
    m_Docs.SetItemText(row, 3, PeriodText(doc));
    m_Docs.SetItemText(row, 4, TypeText(doc));
    m_Docs.SetItemText(row, 5, StageText(doc));
    m_Docs.SetItemText(row, 6, doc.O);
  }
  const int count = m_Docs.GetItemCount();
  if (count == 0) {
    _updateControls();
    return;
  }
  m_Docs.SelectItem(selection >= 0 && selection < count ? selection : count - 1);
}

void CDlg_EnterpriseDocs::_updateControls() {
  for (int id : {IDC_ED_KEEP_FILE, IDC_ED_FILE, IDC_ED_IMPORT}) GetDlgItem(id)->ShowWindow(SW_HIDE);
  const EnterprisePaymentData* doc = Selected();
  if (doc != nullptr) {
    GetDlgItem(IDC_ED_KEEP_FILE)->ShowWindow(SW_SHOW);
    CheckDlgButton(IDC_ED_KEEP_FILE, doc->U != 0 ? BST_CHECKED : BST_UNCHECKED);
    if (doc->U != 0) {
      GetDlgItem(IDC_ED_FILE)->ShowWindow(SW_SHOW);
      GetDlgItem(IDC_ED_IMPORT)->ShowWindow(SW_SHOW);
      SetDlgItemText(IDC_ED_FILE, doc->F);
    }
  }
  for (int id : {IDC_ED_KEEP_FILE, IDC_ED_FILE, IDC_ED_IMPORT}) GetDlgItem(id)->Invalidate();
}

EnterprisePaymentData* CDlg_EnterpriseDocs::Selected() {
  if (m_list.records.empty() || m_nSelected < 0 || m_nSelected >= static_cast<int>(m_list.records.size()))
    return nullptr;
  return &m_list.records[static_cast<size_t>(m_nSelected)];
}

void CDlg_EnterpriseDocs::OnSelectDoc(NMHDR* header, LRESULT* result) {
  *result = 0;
  const int row = reinterpret_cast<const SelListNotify*>(header)->newRow;
  m_nSelected = std::atoi(m_Docs.GetItemText(row, 0).GetString());
  _updateControls();
}

// ---- Documents ----

void CDlg_EnterpriseDocs::NewDocument(int32_t type) {
  // The executor of a document is the user who makes it.
  if (p_USER == nullptr) {
    AfxMessageBox("Отсутствуют необходимые права.", MB_OK);
    return;
  }
  std::unique_ptr<CSettlementDlg> window = DocumentWindow(type);
  if (!window) return;
  EnterprisePaymentData& doc = window->m_doc;
  C_org payer;
  if (payer.Load(m_list.key)) {
    doc.N = TrimSpaces(FormSob_ToShort(payer.N));
    doc.A = TrimSpaces(FormSob_ToShort(payer.A));
  }
  doc.key = m_list.key;
  doc.DET_OB = 1;
  doc.UPP = 1;
  doc.I = m_list.NextDocId();
  if (doc.I == 0) {
    AfxMessageBox(kNoFreeDocId, MB_OK);
    return;
  }
  doc.T = type;
  if (type == 21) doc.PTS = 1;
  doc.SetDocTypeKind();
  doc.D = now();
  doc.C = p_USER->id;
  doc.O = p_USER->name;
  window->m_bChanged = window->m_bNewDoc = true;
  // The document is stored while its window is open: one the list does not take keeps
  // the window, with what was typed. The id is given by the list as the file holds it,
  // never one given before, so that a document another workstation added or deleted
  // meanwhile keeps its own.
  bool saved = false;
  window->m_store = [&](const EnterprisePaymentData& typed) {
    EnterprisePaymentData added = typed;
    saved = m_list.ChangeStoredList([&](DocumentList& stored) {
      added.I = stored.IssueDocId();
      if (added.I == 0) {
        AfxMessageBox(kNoFreeDocId, MB_OK);
        return false;
      }
      stored.records.push_back(added);
      return true;
    });
    return saved;
  };
  window->DoModal();
  if (saved) _fillList(-1);
}

// Says that the document is gone and shows the list as the file holds it.
void CDlg_EnterpriseDocs::DocumentGone() {
  AfxMessageBox("Документ удален на другом рабочем месте.", MB_OK);
  ShowStoredList();
}

void CDlg_EnterpriseDocs::ShowStoredList() {
  DocumentList stored;
  stored.key = m_list.key;
  stored.knows_own_files = true;
  if (!stored.LoadDocList(CString())) return;
  m_list.records = std::move(stored.records);
  _fillList(-1);
}

// Says that another workstation changed the document since it was shown, so it stays,
// and shows the list as the file holds it.
void CDlg_EnterpriseDocs::DocumentKept() {
  AfxMessageBox("Документ изменен на другом рабочем месте и не удален.", MB_OK);
  ShowStoredList();
}

void CDlg_EnterpriseDocs::OnBtnNewAct() { NewDocument(20); }
void CDlg_EnterpriseDocs::OnBtnNewKbkAct() { NewDocument(21); }
void CDlg_EnterpriseDocs::OnBtnNewDemand() { NewDocument(4); }
void CDlg_EnterpriseDocs::OnBtnNewPenalties() { NewDocument(50); }

void CDlg_EnterpriseDocs::OnBtnProperties() {
  EnterprisePaymentData* doc = Selected();
  if (doc == nullptr) return;
  std::unique_ptr<CSettlementDlg> window = DocumentWindow(doc->T);
  if (!window) {
    AfxMessageBox("Тип документа не определен!", MB_OK);
    return;
  }
  const int row = m_Docs.GetSelected();
  window->m_doc = *doc;
  // Only what the window changed is stored: a stage or an own file that another
  // workstation set meanwhile stays. A change the list does not take keeps the window;
  // one of a document removed meanwhile closes it, and is said.
  const EnterprisePaymentData shown = *doc;
  bool saved = false, gone = false;
  window->m_store = [&](const EnterprisePaymentData& changed) {
    saved = m_list.ChangeShownDocument(shown, changed, gone);
    return saved || gone;
  };
  window->DoModal();
  if (saved) _fillList(row);
  if (gone) DocumentGone();
}

void CDlg_EnterpriseDocs::OnBtnDelete() {
  EnterprisePaymentData* doc = Selected();
  if (doc == nullptr || AfxMessageBox("Удалить документ?", MB_YESNO) != IDYES) return;
  const EnterprisePaymentData removed = *doc;
  bool gone = false, kept = false;
  // The own file goes aside with the document, in the same change of the list.
  const bool saved = m_list.DeleteShownDocument(removed, gone, kept, nullptr, now());
  if (gone) DocumentGone();
  if (kept) DocumentKept();
  if (saved) _fillList(-1);
}

void CDlg_EnterpriseDocs::OnBtnPrint() {
  EnterprisePaymentData* doc = Selected();
  if (doc == nullptr) return;
  doc->PrintDocument();
  // The own file a print made or opened is the one this window knows.
  doc->KnowOwnFile();
}

// ---- The own file ----

void CDlg_EnterpriseDocs::OnKeepFile() {
  EnterprisePaymentData* doc = Selected();
  if (doc == nullptr || CWnd::GetFocus() != GetDlgItem(IDC_ED_KEEP_FILE)) return;
  if (doc->U != 0 && AfxMessageBox("Удаление сохраненного файла документа.\n\nПродолжить?", MB_YESNO) != IDYES) {
    CheckDlgButton(IDC_ED_KEEP_FILE, BST_CHECKED);
    return;
  }
  if (doc->U == 0 &&
      AfxMessageBox("Ввод документа отличного от шаблона.\n\nДля документа будет создан отдельный файл доступный для "
                    "изменения.\n\nПродолжить?",
                    MB_YESNO) != IDYES) {
    CheckDlgButton(IDC_ED_KEEP_FILE, BST_UNCHECKED);
    return;
  }
  const bool keep = IsDlgButtonChecked(IDC_ED_KEEP_FILE) == BST_CHECKED;
  EnterprisePaymentData changed = *doc;
  changed.U = keep ? 1 : 0;
  changed.F = keep ? changed.DocFileName() : CString();
  changed.KnowOwnFile();
  // A file cleared goes aside in the change of the list that stops naming it.
  if (!ChangeOwnFile(changed, !keep, nullptr)) {
    CheckDlgButton(IDC_ED_KEEP_FILE, keep ? BST_UNCHECKED : BST_CHECKED);
    return;
  }
  for (int id : {IDC_ED_FILE, IDC_ED_IMPORT}) GetDlgItem(id)->ShowWindow(keep ? SW_SHOW : SW_HIDE);
  SetDlgItemText(IDC_ED_FILE, changed.F);
  for (int id : {IDC_ED_FILE, IDC_ED_IMPORT}) GetDlgItem(id)->Invalidate();
}

bool CDlg_EnterpriseDocs::ChangeOwnFile(const EnterprisePaymentData& changed, bool retire, const std::string* bytes) {
  EnterprisePaymentData* shown = Selected();
  if (shown == nullptr) return false;
  bool gone = false;
  FileStamp found;
  const bool saved = m_list.ChangeOwnFile(*shown, changed, retire, bytes, gone, found, now());
  if (gone) {
    DocumentGone();
    return false;
  }
  // A file said to be changed elsewhere is the one the window knows now.
  if (!saved) shown->own_file = found;
  return saved;
}

void CDlg_EnterpriseDocs::OnBtnImport() {
  EnterprisePaymentData* doc = Selected();
  if (doc == nullptr) return;
  CFileDialog dialog(TRUE, "*.*", "*.*", OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, "Документ (*.*)|*.*||", this);
  if (dialog.DoModal() != IDOK) return;
  EnterprisePaymentData changed = *doc;
  std::string bytes;
  if (!changed.ImportedOwnFile(dialog.GetPathName(), dialog.GetFileExt(), changed.F, bytes)) return;
  // The file it replaces goes aside, and the list names the new one, in one change.
  if (ChangeOwnFile(changed, true, &bytes)) SetDlgItemText(IDC_ED_FILE, changed.F);
}

void RunEnterpriseDocs(const CString& key, _USER_REC* user) {
  CDlg_EnterpriseDocs dialog;
  dialog.m_list.key = key;
  dialog.p_USER = user;
  dialog.DoModal();
}
