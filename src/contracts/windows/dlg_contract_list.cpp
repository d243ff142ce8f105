#include "contracts/windows/dlg_contract_list.h"

#include "common/codes.h"
#include "common/number_format.h"
#include "common/xml_value.h"
#include "contracts/contract_rules.h"
#include "contracts/data/contract_types.h"
#include "contracts/data/dog_index.h"
#include "contracts/document_text.h"
#include "contracts/windows/dlg_contract.h"
#include "contracts/windows/dlg_contract_payment.h"
#include "model/enterprise_file.h"
#include "model/user_spr.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "refbooks/podr_info.h"

namespace dlg_contract_list {

const DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
const DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP;
const DWORD kListStyle = LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_ONECLICKACTIVATE | LVS_EX_FLATSB |
                         LVS_EX_UNDERLINEHOT;
const char kPosition[] = "Ошибка позиционирования в векторе!";
const char kNoRights[] = "Отсутствуют необходимые права.";

// The document buttons, the own file's controls and "ВЫБРАТЬ ПЛАТЕЖ" are shown by
// the current contract and payment document.
const bool registered = RegisterDialogTemplate(DialogTemplate{
    IDD_CONTRACT_LIST, "Перечень договоров с предприятием",
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 560, 352, "MS Sans Serif", 8,
    {
        {IDC_CL_ORG, "EDIT", "", ES_AUTOHSCROLL | ES_READONLY | WS_BORDER, 6, 6, 480, 12},
        {IDC_CL_CONTRACTS, "SysListView32", "", kList, 6, 22, 480, 118},
        {IDC_CL_NEW, "BUTTON", "Новый", kButton, 492, 22, 62, 16},
        {IDC_CL_PROPS, "BUTTON", "Свойства", kButton, 492, 40, 62, 16},
        {IDC_CL_DELETE, "BUTTON", "Удалить", kButton, 492, 58, 62, 16},
        {IDC_CL_DOC_CONTRACT, "BUTTON", "Договор", kButton, 492, 80, 62, 14, 0, true},
        {IDC_CL_ADD_AGREEMENT, "BUTTON", "Доп. Согл.", kButton, 492, 96, 62, 14, 0, true},
        {IDC_CL_DOC_PROXY, "BUTTON", "Доверенность", kButton, 492, 112, 62, 14, 0, true},
        {IDC_CL_DOC_PROXY_ECP, "BUTTON", "Довер. ЭЦП", kButton, 492, 128, 62, 14, 0, true},
        {IDC_CL_PAYDOCS, "SysListView32", "", kList, 6, 146, 480, 110},
        {IDC_CL_NEW_PAY, "BUTTON", "Новый", kButton, 492, 146, 62, 16},
        {IDC_CL_PAY_PROPS, "BUTTON", "Свойства", kButton, 492, 164, 62, 16},
        {IDC_CL_PAY_DELETE, "BUTTON", "Удалить", kButton, 492, 182, 62, 14},
        {IDC_CL_DOC_INVOICE, "BUTTON", "Счет", kButton, 492, 198, 62, 14, 0, true},
        {IDC_CL_DOC_ACT, "BUTTON", "Акт", kButton, 492, 214, 62, 14, 0, true},
        {IDC_CL_DOC_ACT_PROT, "BUTTON", "Акт+Протокол", kButton, 492, 230, 62, 14, 0, true},
        {IDC_CL_DOC_PROTOCOL, "BUTTON", "Протокол", kButton, 492, 246, 62, 14, 0, true},
        {IDC_CL_SF_NO, "STATIC", "№", SS_RIGHT, 6, 264, 14, 8, 0, true},
        {IDC_CL_SF_NOM, "EDIT", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 22, 262, 44, 12, 0, true},
        {IDC_CL_SF_FROM, "STATIC", "от", SS_CENTER, 68, 264, 12, 8, 0, true},
        {IDC_CL_SF_DATE, "SysDateTimePick32", "", DTS_SHORTDATEFORMAT | WS_TABSTOP, 82, 262, 62, 12, 0, true},
        {IDC_CL_SF, "BUTTON", "Создать с/ф", kButton, 148, 261, 100, 14, 0, true},
        {IDC_CL_SF_DELETE, "BUTTON", "Удалить с/ф", kButton, 252, 261, 74, 14, 0, true},
        {IDC_CL_CHOOSE_PAYMENT, "BUTTON", "ВЫБРАТЬ ПЛАТЕЖ", kButton, 386, 261, 100, 14, 0, true},
        {IDC_CL_INFO, "EDIT", "", ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY | WS_BORDER | WS_VSCROLL, 6, 280,
         480, 46},
        {IDC_CL_PAID, "BUTTON", "Оплачено", kButton, 492, 262, 62, 14},
        {IDC_CL_TERMS, "BUTTON", "Условия", BS_AUTOCHECKBOX | WS_TABSTOP, 6, 334, 44, 10, 0, true},
        {IDC_CL_TERMS_TEXT, "EDIT", "", ES_AUTOHSCROLL | ES_READONLY | WS_BORDER, 52, 333, 120, 12, 0, true},
        {IDC_CL_IMPORT, "BUTTON", "импорт..", kButton, 176, 332, 44, 14, 0, true},
        {IDC_CL_EXPORT, "BUTTON", "Выгрузить", kButton, 334, 332, 50, 14},
        {IDC_CL_INFO_BTN, "BUTTON", "Сведения", kButton, 388, 332, 50, 14},
        {IDC_CL_ARCHIVE, "BUTTON", "Архив", kButton, 442, 332, 44, 14},
        {IDOK, "BUTTON", "ОК", kButton, 492, 290, 62, 16},
        {IDCANCEL, "BUTTON", "Отмена", kButton, 492, 310, 62, 16},
    }});

CString DateText(CTime t) { return t.Format("%d.%m.%Y"); }

CString TypeText(const _DOG_REC& dog) {
  const int k = FindContractType(dog.type);
  CString text = dog.nhd != 0 ? "(--) " : "";
  return text + (k < 0 ? CString("Тип договора не определен!") : dogovor_type_v[static_cast<size_t>(k)].n);
}

}  // namespace dlg_contract_list

BEGIN_MESSAGE_MAP(CDlg_ContractList, CDialog)
  ON_NOTIFY(SLN_SELECT, IDC_CL_CONTRACTS, &CDlg_ContractList::OnContractChanged)
  ON_NOTIFY(SLN_SELECT, IDC_CL_PAYDOCS, &CDlg_ContractList::OnPayDocChanged)
  ON_BN_CLICKED(IDC_CL_NEW, &CDlg_ContractList::OnBtnNewContract)
  ON_BN_CLICKED(IDC_CL_PROPS, &CDlg_ContractList::OnBtnContractProps)
  ON_BN_CLICKED(IDC_CL_DELETE, &CDlg_ContractList::OnBtnDeleteContract)
  ON_BN_CLICKED(IDC_CL_NEW_PAY, &CDlg_ContractList::OnBtnNewPayDoc)
  ON_BN_CLICKED(IDC_CL_PAY_PROPS, &CDlg_ContractList::OnBtnPayDocProps)
  ON_EN_CHANGE(IDC_CL_SF_NOM, &CDlg_ContractList::OnChangeInvoiceNumber)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_CL_SF_DATE, &CDlg_ContractList::OnChangeInvoiceDate)
  ON_BN_CLICKED(IDC_CL_SF, &CDlg_ContractList::OnBtnInvoice)
  ON_BN_CLICKED(IDC_CL_SF_DELETE, &CDlg_ContractList::OnBtnDeleteInvoice)
  ON_BN_CLICKED(IDC_CL_DOC_CONTRACT, &CDlg_ContractList::OnBtnContract)
  ON_BN_CLICKED(IDC_CL_DOC_PROXY, &CDlg_ContractList::OnBtnPowerOfAttorney)
  ON_BN_CLICKED(IDC_CL_DOC_PROXY_ECP, &CDlg_ContractList::OnBtnPowerOfAttorneyEcp)
  ON_BN_CLICKED(IDC_CL_ADD_AGREEMENT, &CDlg_ContractList::OnBtnAddAgreement)
  ON_BN_CLICKED(IDC_CL_DOC_INVOICE, &CDlg_ContractList::OnBtnBill)
  ON_BN_CLICKED(IDC_CL_DOC_ACT, &CDlg_ContractList::OnBtnAct)
  ON_BN_CLICKED(IDC_CL_DOC_PROTOCOL, &CDlg_ContractList::OnBtnProtocol)
  ON_BN_CLICKED(IDC_CL_DOC_ACT_PROT, &CDlg_ContractList::OnBtnActProtocol)
  ON_BN_CLICKED(IDC_CL_PAY_DELETE, &CDlg_ContractList::OnBtnDeletePayDoc)
  ON_BN_CLICKED(IDC_CL_CHOOSE_PAYMENT, &CDlg_ContractList::OnBtnChoosePayDoc)
  ON_BN_CLICKED(IDC_CL_PAID, &CDlg_ContractList::OnBtnPaid)
  ON_BN_CLICKED(IDC_CL_TERMS, &CDlg_ContractList::OnChkTerms)
  ON_BN_CLICKED(IDC_CL_IMPORT, &CDlg_ContractList::OnBtnImportDoc)
  ON_BN_CLICKED(IDC_CL_EXPORT, &CDlg_ContractList::OnBtnExport)
  ON_BN_CLICKED(IDC_CL_INFO_BTN, &CDlg_ContractList::OnBtnInfo)
  ON_BN_CLICKED(IDC_CL_ARCHIVE, &CDlg_ContractList::OnBtnArchive)
END_MESSAGE_MAP()

CDlg_ContractList::CDlg_ContractList() : CDialog(IDD_CONTRACT_LIST, nullptr) {}

CDlg_ContractList::~CDlg_ContractList() { lock_dog.Unlock(); }

void CDlg_ContractList::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_CL_CONTRACTS, m_Contracts);
  DDX_Control(dx, IDC_CL_PAYDOCS, m_PayDocs);
  DDX_Control(dx, IDC_CL_ORG, m_Org);
  DDX_Control(dx, IDC_CL_SF_NOM, m_SfNom);
  DDX_Control(dx, IDC_CL_SF_DATE, m_SfDate);
  DDX_Control(dx, IDC_CL_NEW, m_btnNew);
  DDX_Control(dx, IDC_CL_PROPS, m_btnProps);
  DDX_Control(dx, IDC_CL_DELETE, m_btnDelete);
  DDX_Control(dx, IDC_CL_NEW_PAY, m_btnNewPay);
  DDX_Control(dx, IDC_CL_PAY_PROPS, m_btnPayProps);
  DDX_Control(dx, IDC_CL_PAY_DELETE, m_btnPayDelete);
  DDX_Control(dx, IDC_CL_SF, m_btnSf);
  DDX_Control(dx, IDC_CL_SF_DELETE, m_btnSfDelete);
  DDX_Control(dx, IDOK, m_btnOK);
  DDX_Control(dx, IDCANCEL, m_btnCancel);
}

BOOL CDlg_ContractList::OnInitDialog() {
  using namespace dlg_contract_list;
  CDialog::OnInitDialog();
  if (!p_USER) {
    AfxMessageBox("Данные отсутствуют.");
    EndDialog(IDOK);
    return TRUE;
  }
  const struct {
    CThemeButton* button;
    UINT bitmap;
    COLORREF transparent;
  } looks[] = {{&m_btnNew, 192, RGB(255, 255, 255)},       {&m_btnNewPay, 192, RGB(255, 255, 255)},
               {&m_btnProps, 199, RGB(255, 255, 255)},     {&m_btnPayProps, 199, RGB(255, 255, 255)},
               {&m_btnDelete, 193, RGB(255, 255, 255)},    {&m_btnPayDelete, 193, RGB(255, 255, 255)},
               {&m_btnSfDelete, 193, RGB(255, 255, 255)},
               {&m_btnSf, 192, RGB(255, 255, 255)},        {&m_btnOK, 205, RGB(255, 255, 255)},
               {&m_btnCancel, 279, RGB(255, 255, 255)}};
  for (const auto& look : looks) {
    look.button->SetStyle(CThemeButton::stylePush);
    look.button->SetLook(look.button == &m_btnOK || look.button == &m_btnCancel ? CThemeButton::lookBitmap
                                                                                  : CThemeButton::lookLeft);
    look.button->SetBitmap(look.bitmap, look.transparent);
  }
  // The amounts of both lists as wide as nine digits and the kopecks with the cell's margins.
  CRect client;
  m_Contracts.GetClientRect(&client);
  const struct {
    const char* title;
    int width;
  } contractColumns[] = {{"n", 0},        {"t", 0},      {"№", 70},           {"Дата", 70},
                         {"Тип договора", client.Width() - 478}, {"Сумма", 90}, {"Исполнитель", 100},
                         {"П", 30},       {"", 20},      {"Дов.", 40},        {"ЭДО", 40}};
  int column = 0;
  for (const auto& c : contractColumns) m_Contracts.InsertColumn(column++, c.title, LVCFMT_LEFT, c.width);
  m_PayDocs.GetClientRect(&client);
  const struct {
    const char* title;
    int width;
  } payColumns[] = {{"№", 90},        {"тип", 30},     {"сумма", 90}, {"дата выст.", 70},
                    {"оплачено", 90}, {"дата", 65},    {"№ ПП", 50},  {"акт", 65},
                    {"с/ф", 35},      {"исполнитель", client.Width() - 603}};
  column = 0;
  for (const auto& c : payColumns) m_PayDocs.InsertColumn(column++, c.title, LVCFMT_LEFT, c.width);
  m_Contracts.SetExtendedStyle(kListStyle);
  m_PayDocs.SetExtendedStyle(kListStyle);
  const CTime low(1990, 1, 1, 0, 0, 0), high(2038, 1, 1, 0, 0, 0);
  m_SfDate.SetRange(&low, &high);
  m_SfDate.SetFormat("dd.MM.yyyy");
  UpdateDocButtons(-1);
  UpdateInvoiceControls();
  LoadContractTypes();
  LoadContractFile();
  UpdateTermsControls();
  return TRUE;
}

void CDlg_ContractList::LoadContractFile() {
  const CString key = sel_pay.OPI.IsEmpty() ? m_strInn : sel_pay.OPI;
  switch (OpenContractFile(key, p_USER->name, dog_list, lock_dog)) {
    case ContractFileOpen::BadKey:
    case ContractFileOpen::Busy:
      EndDialog(IDCANCEL);
      return;
    case ContractFileOpen::Unreadable:
      m_bReadOnly = true;
      break;
    case ContractFileOpen::Opened:
      break;
  }
  dog_file = dog_list.file;
  // The copy buttons of the card take the client's first site.
  std::vector<EnterpriseData> sites;
  m_bSite = LoadEnterpriseFile(dog_list.INN, sites) > 0;
  if (m_bSite) m_Site = sites.front();
  FillContractList();
}

int CDlg_ContractList::FindContract(int32_t nom, int32_t type, int32_t pc, int16_t year) const {
  for (size_t i = 0; i < dog_list.dog_v.size(); ++i) {
    const _DOG_REC& dog = dog_list.dog_v[i];
    if (dog.nom == nom && dog.type == type && dog.pc == pc && dog.data.GetYear() == year)
      return static_cast<int>(i);
  }
  return -1;
}

void CDlg_ContractList::FillContractList() {
  using namespace dlg_contract_list;
  m_Contracts.DeleteAllItems();
  int row = 0;
  CString text;
  for (const _DOG_REC& dog : dog_list.dog_v) {
    text.Format("%ld", static_cast<long>(dog.nom));
    m_Contracts.InsertItem(row, text);
    text.Format("%d", dog.type);
    m_Contracts.SetItemText(row, 1, text);
    m_Contracts.SetItemText(row, 2, FormatDocNumber(dog.type, dog.nom, dog.ps));
    m_Contracts.SetItemText(row, 3, DateText(dog.data));
    m_Contracts.SetItemText(row, 4, TypeText(dog));
    const double total = ContractSumTotal(dog);
    m_Contracts.SetItemText(row, 5, total > 0.0 ? FormatMoney(total) : CString());
    m_Contracts.SetItemText(row, 6, dog.otv);
    text.Format("%ld", static_cast<long>(dog.pc));
    m_Contracts.SetItemText(row, 7, dog.pc > 0 ? text : CString());
    m_Contracts.SetItemText(row, 8, dog.cpl == 1 ? "V" : "");
    CString proxies = dog.d ? "Д" : "";
    if (dog.ed) proxies += "Ц";
    m_Contracts.SetItemText(row, 9, proxies);
    m_Contracts.SetItemText(row, 10, dog.EDO != 0 ? "ЭДО" : "");
    ++row;
  }
  if (row > 0) m_Contracts.SelectItem(row - 1);
  else FillPayDocList();
}

void CDlg_ContractList::OnContractChanged(NMHDR* header, LRESULT*) {
  const int row = reinterpret_cast<SelListNotify*>(header)->newRow;
  cur_nom = std::atoi(m_Contracts.GetItemText(row, 0));
  cur_type = std::atoi(m_Contracts.GetItemText(row, 1));
  cur_year = static_cast<int16_t>(ParseDateText(m_Contracts.GetItemText(row, 3)).GetYear());
  cur_pc = std::atoi(m_Contracts.GetItemText(row, 7));
  SetDlgItemText(IDC_CL_INFO, "");
  FillPayDocList();
}

_DOG_REC* CDlg_ContractList::CurrentContract() {
  if (dog_list.dog_v.empty()) return nullptr;
  const int pos = FindContract(cur_nom, cur_type, cur_pc, cur_year);
  if (pos < 0) {
    AfxMessageBox(dlg_contract_list::kPosition);
    return nullptr;
  }
  return &dog_list.dog_v[static_cast<size_t>(pos)];
}

_PLATA_REC* CDlg_ContractList::CurrentPayDoc(_DOG_REC& contract) {
  if (contract.plata_v.empty()) return nullptr;
  if (cur_plata < 0 || cur_plata >= static_cast<int32_t>(contract.plata_v.size())) {
    AfxMessageBox(dlg_contract_list::kPosition);
    return nullptr;
  }
  return &contract.plata_v[static_cast<size_t>(cur_plata)];
}

void CDlg_ContractList::FillPayDocList() {
  m_PayDocs.DeleteAllItems();
  cur_plata = -1;
  UpdateInvoiceControls();
  UpdateTermsControls();
  m_Org.SetWindowText("");
  _DOG_REC* dog = CurrentContract();
  if (!dog) {
    UpdateDocButtons(0);
    return;
  }
  m_Org.SetWindowText(dog->org_name);
  UpdateDocButtons(dog->type);
  ShowControl(IDC_CL_ADD_AGREEMENT, false);
  // The background tells the kinds of contract apart; the first kind has additional agreements.
  if (dog->type == 1 || dog->type == 100) {
    m_Org.SetBkColor(RGB(0, 255, 0));
    ShowControl(IDC_CL_ADD_AGREEMENT, true);
  } else {
    m_Org.SetBkColor(dog->type == 2 ? RGB(255, 200, 200) : RGB(240, 240, 240));
  }
  int row = 0;
  CString text;
  for (const _PLATA_REC& doc : dog->plata_v) {
    const bool cashless = doc.bn != 0;
    if (cashless)
      text.Format("%ld/%ld%s", static_cast<long>(dog->nom), static_cast<long>(doc.nom),
                  FormatDocSuffix(dog->type, dog->ps).GetString());
    else
      text = doc.CashNumberText();
    m_PayDocs.InsertItem(row, text);
    m_PayDocs.SetItemText(row, 1, cashless ? "б/н" : "нал");
    m_PayDocs.SetItemText(row, 2, FormatMoney(doc.sum));
    m_PayDocs.SetItemText(row, 3, dlg_contract_list::DateText(doc.data));
    const bool paid = !cashless || doc.bn_pp != 0;
    m_PayDocs.SetItemText(row, 4, paid ? FormatMoney(cashless ? doc.sum_bn : doc.sum) : CString());
    m_PayDocs.SetItemText(row, 5, paid ? dlg_contract_list::DateText(cashless ? doc.data_pp : doc.data) : CString());
    text.Format("%ld", static_cast<long>(doc.nom_pp));
    m_PayDocs.SetItemText(row, 6, cashless && doc.bn_pp != 0 ? text : CString());
    m_PayDocs.SetItemText(row, 7, doc.act != 0 ? dlg_contract_list::DateText(doc.act_data) : CString());
    text.Format("%ld", static_cast<long>(doc.sf_nom));
    m_PayDocs.SetItemText(row, 8, doc.sf != 0 ? text : CString());
    m_PayDocs.SetItemText(row, 9, doc.otv);
    ++row;
  }
  if (row > 0) m_PayDocs.SelectItem(row - 1);
}

void CDlg_ContractList::OnPayDocChanged(NMHDR* header, LRESULT*) {
  SetDlgItemText(IDC_CL_INFO, "");
  cur_plata = reinterpret_cast<SelListNotify*>(header)->newRow;
  UpdatePayDocControls();
}

void CDlg_ContractList::SelectPayDoc(int row) {
  if (row >= 0 && row < m_PayDocs.GetItemCount()) m_PayDocs.SelectItem(row);
}

void CDlg_ContractList::ShowControl(int id, bool shown) {
  CWnd* control = GetDlgItem(id);
  if (!control) return;
  control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
  control->Invalidate();
}

bool CDlg_ContractList::ConfirmSubdivision(const _DOG_REC& contract) const {
  return contract.pc == _PODRINFO.cod ||
         AfxMessageBox("ДАННЫЕ ОТНОСЯТСЯ К ДРУГОМУ ПОДРАЗДЕЛЕНИЮ!\n\nПродолжить?", MB_YESNO) == IDYES;
}

bool CDlg_ContractList::Writable() const {
  if (m_bReadOnly) ShowUnreadableContractFile(dog_file);
  return !m_bReadOnly;
}

bool CDlg_ContractList::SaveList() { return Writable() && dog_list.SaveContracts(); }

int CDlg_ContractList::RunCard(_DOG_REC& dog, bool isNew, int32_t existingPos) {
  CDlg_Contract card;
  card.p_USER = p_USER;
  card.p_DOG = &dog;
  card.b_new = isNew ? 1 : 0;
  card.p_SITE = m_bSite ? &m_Site : nullptr;
  card.m_strInn = dog_list.INN;
  const int result = card.DoModal();
  if (result != IDOK) return result;
  if (isNew) dog_list.dog_v.push_back(dog);
  else dog_list.dog_v[static_cast<size_t>(existingPos)] = dog;
  if (!SaveList()) {
    // The number of a contract that was not written is free again.
    if (isNew) {
      dog_list.dog_v.pop_back();
      dog_index.RemoveContractEntry(dog.nom, dog.type, dog.pc, static_cast<uint16_t>(dog.data.GetYear()));
    }
    return IDCANCEL;
  }
  return IDOK;
}

void CDlg_ContractList::OnBtnNewContract() {
  if (!p_USER) {
    AfxMessageBox(dlg_contract_list::kNoRights);
    return;
  }
  if (!Writable()) return;
  const int pos = FindContract(cur_nom, cur_type, cur_pc, cur_year);
  _DOG_REC dog = NewContractRecord(pos < 0 ? nullptr : &dog_list.dog_v[static_cast<size_t>(pos)], *p_USER,
                                   _PODRINFO, dog_list.INN);
  if (RunCard(dog, true, -1) == IDOK) FillContractList();
  if (dog.pay_sum > 0.0) NewPayDoc(dog.pay_sum);
}

void CDlg_ContractList::OnBtnContractProps() {
  if (dog_list.dog_v.empty() || !Writable()) return;
  const int row = m_Contracts.GetSelected();
  _DOG_REC* current = CurrentContract();
  if (!current || !ConfirmSubdivision(*current)) return;
  const int32_t pos = static_cast<int32_t>(current - dog_list.dog_v.data());
  _DOG_REC dog = *current;
  if (RunCard(dog, false, pos) == IDOK) {
    FillContractList();
    if (row >= 0 && row < m_Contracts.GetItemCount()) m_Contracts.SelectItem(row);
  }
  if (dog.pay_sum > 0.0) NewPayDoc(dog.pay_sum);
}

void CDlg_ContractList::OnBtnDeleteContract() {
  _DOG_REC* dog = CurrentContract();
  if (!dog || !Writable() || !ConfirmSubdivision(*dog)) return;
  if (!dog->plata_v.empty()) {
    AfxMessageBox("Нельзя удалять договор по которому имеются платежи!");
    return;
  }
  CString question;
  question.Format("Удалить договор: № %ld от %s?", static_cast<long>(dog->nom),
                  dlg_contract_list::DateText(dog->data).GetString());
  if (AfxMessageBox(question, MB_YESNO) != IDYES) return;
  const size_t pos = static_cast<size_t>(dog - dog_list.dog_v.data());
  const _DOG_REC removed = *dog;
  dog_list.dog_v.erase(dog_list.dog_v.begin() + static_cast<std::ptrdiff_t>(pos));
  // Its own document goes to its backup name in the change that removes it.
  OwnFileAside aside = OwnFileAside::Absent;
  if (!SaveSettingOwnFileAside(dog_list, removed, aside, now())) {
    // Not written: the contract stays, with its number and its file.
    dog_list.dog_v.insert(dog_list.dog_v.begin() + static_cast<std::ptrdiff_t>(pos), removed);
    return;
  }
  dog_index.RemoveContractEntry(removed.nom, removed.type, removed.pc, static_cast<uint16_t>(removed.data.GetYear()));
  FillContractList();
}

void CDlg_ContractList::NewPayDoc(double sum) {
  if (!p_USER) {
    AfxMessageBox(dlg_contract_list::kNoRights);
    return;
  }
  _DOG_REC* contract = CurrentContract();
  if (!contract || !Writable() || !ConfirmSubdivision(*contract)) return;
  _PLATA_REC doc;
  doc.otv = p_USER->name;
  doc.iotv = p_USER->id;
  doc.nom = 0;
  doc.bn = 1;
  doc.data = CTime::GetCurrentTime();
  CDlg_ContractPayment window;
  window.p_USER = p_USER;
  window.p_PLATA = &doc;
  window.dog = *contract;
  window.b_new = true;
  if (sum > 0.0) {
    doc.sum = sum;
    window.b_changed = true;
  }
  if (window.DoModal() != IDOK) return;
  doc.d_pc = contract->pc;
  doc.d_ps = contract->ps;
  doc.d_pps = contract->pps;
  doc.d_nom = contract->nom;
  doc.d_type = contract->type;
  doc.d_data = contract->data;
  doc.d_inn = dog_list.INN;
  contract->plata_v.push_back(doc);
  if (!SaveList()) {
    contract->plata_v.pop_back();
    window.WithdrawNumber();
  }
  FillPayDocList();
}

void CDlg_ContractList::OnBtnPayDocProps() {
  if (dog_list.dog_v.empty() || !Writable()) return;
  const int row = m_PayDocs.GetSelected();
  _DOG_REC* contract = CurrentContract();
  if (!contract || !ConfirmSubdivision(*contract)) return;
  _PLATA_REC* current = CurrentPayDoc(*contract);
  if (!current) return;
  _PLATA_REC doc = *current;
  CDlg_ContractPayment window;
  window.p_USER = p_USER;
  window.p_PLATA = &doc;
  window.dog = *contract;
  if (window.DoModal() != IDOK) return;
  const _PLATA_REC before = *current;
  *current = doc;
  // Another client's payment that paid the document is released in that client's file in
  // the same change.
  const _PLATA_REC* released = window.Released();
  const bool saved = released ? Writable() && SaveReleasingPayment(dog_list, *released, contract->inn, contract->nom,
                                                                   contract->data, window.ReleasedFile())
                              : SaveList();
  if (!saved) *current = before;
  FillPayDocList();
  SelectPayDoc(row);
}
