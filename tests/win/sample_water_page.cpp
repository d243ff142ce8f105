/*
 * Registers the dialog templates, string and menu of a water substances page while the program's
 * static data is initialised, then runs the page from those resources. The host dialog creates the
 * page as a child window; the page binds its list control, adds the columns and fills them from a
 * constant table. The list's first column doubles as the row's key: the card command reads the
 * code back from the selected row's text. The button and the context menu reach that command
 * through one message map, so both behave alike.
 */
#include "sample_water_page.h"

#include "platform/string_resources.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "platform/win/resources.h"
#include "platform/win/screen_registry.h"

namespace {

const DWORD kEdit = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
const DWORD kReadOnly = WS_BORDER | ES_READONLY;
const DWORD kMemo = WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY | WS_VSCROLL;
// Centred but without ES_NUMBER, which admits digits alone and would keep a decimal separator from
// being typed.
const DWORD kNumber = WS_BORDER | WS_TABSTOP | ES_CENTER;

// The initialiser runs for its side effect, before any dialog can ask for these ids. Positions and
// sizes are in dialog units, so the pixels depend on the font named here. The && registers the
// page's template only after the host's call has returned true. Control 1255, whose entry ends in
// true, is not visible when the page is shown.
const bool waterTemplates =
    RegisterDialogTemplate(DialogTemplate{
        IDD_SAMPLE_HOST, "Справочник.", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE, 0, 0, 495,
        318, "MS Sans Serif", 8, {}}) &&
    RegisterDialogTemplate(DialogTemplate{
        IDD_WATER_PAGE, "", WS_CHILD, 0, 0, 493, 315, "MS Sans Serif", 8,
        {
            {1053, "EDIT", "", kEdit, 22, 2, 100, 12},
            {-1, "STATIC", "поиск по коду приказа 344 / 913:", SS_RIGHT, 300, 4, 125, 8},
            {1058, "EDIT", "", kEdit | ES_NUMBER, 427, 2, 25, 12},
            {-1, "STATIC", "/", SS_CENTER, 455, 4, 8, 8},
            {1059, "EDIT", "", kEdit | ES_NUMBER, 467, 2, 25, 12},
            {1103, "SysListView32", "",
             LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP, 22, 16, 470,
             208},
            {1088, "BUTTON", "...", BS_PUSHBUTTON | BS_FLAT | WS_TABSTOP, 1, 42, 18, 16},
            {1255, "BUTTON", "Sinhr_РНВ", BS_PUSHBUTTON, 1, 158, 14, 14, 0, true},
            {1254, "BUTTON", "Sinhr_344", BS_PUSHBUTTON, 1, 184, 14, 14, 0, true},
            {IDOK, "BUTTON", "ОК", BS_PUSHBUTTON | WS_TABSTOP, 1, 298, 18, 16, 0, true},
            {-1, "STATIC", "Синонимы", SS_LEFT, 22, 231, 60, 8},
            {1066, "EDIT", "", kMemo, 22, 241, 120, 55},
            {-1, "STATIC", "Код 344 / 913", SS_RIGHT, 145, 229, 56, 8},
            {1071, "EDIT", "", kReadOnly, 203, 227, 25, 12},
            {-1, "STATIC", "/", SS_CENTER, 230, 229, 8, 8},
            {1073, "EDIT", "", kReadOnly, 240, 227, 25, 12},
            {1072, "EDIT", "", kMemo & ~WS_VSCROLL, 145, 241, 120, 27},
            {-1, "STATIC", "Код 2-ТП (водхоз)", SS_RIGHT, 145, 272, 93, 8},
            {1105, "EDIT", "", kReadOnly, 240, 270, 25, 12},
            {1104, "EDIT", "", kReadOnly, 145, 284, 120, 12},
            {1129, "BUTTON", "Расчет массы вещества", BS_AUTOCHECKBOX | BS_FLAT | WS_TABSTOP, 270, 227, 222, 12},
            {-1, "STATIC", "м3/год", SS_CENTER, 270, 245, 54, 8},
            {1054, "EDIT", "", kNumber, 270, 255, 54, 12},
            {-1, "STATIC", "<>", SS_CENTER, 325, 257, 11, 8},
            {-1, "STATIC", "м3/кв", SS_CENTER, 337, 245, 54, 8},
            {1055, "EDIT", "", kNumber, 337, 255, 54, 12},
            {-1, "STATIC", "т/год", SS_CENTER, 270, 274, 54, 8},
            {1061, "EDIT", "", kReadOnly | ES_CENTER, 270, 284, 54, 12},
            {-1, "STATIC", "<>", SS_CENTER, 325, 286, 11, 8},
            {-1, "STATIC", "т/кв", SS_CENTER, 337, 274, 54, 8},
            {1062, "EDIT", "", kReadOnly | ES_CENTER, 337, 284, 54, 12},
            {-1, "STATIC", "Конц., мг/дм3", SS_RIGHT, 393, 257, 53, 8},
            {1056, "EDIT", "", kNumber, 448, 255, 43, 12},
            {-1, "STATIC", "Фон, мг/дм3", SS_RIGHT, 393, 272, 53, 8},
            {1057, "EDIT", "", kNumber, 448, 270, 43, 12},
            {-1, "STATIC", "Очистка, %", SS_RIGHT, 393, 286, 53, 8},
            {1060, "EDIT", "", kNumber, 448, 284, 43, 12},
            {-1, "STATIC", "Выпуск №", SS_RIGHT, 22, 301, 46, 8},
            {1063, "EDIT", "", kEdit | ES_NUMBER, 70, 299, 42, 12},
            {1064, "EDIT", "", kEdit, 114, 299, 277, 12},
            {1130, "BUTTON", "Доп. коэф. Кво = 0,5", BS_AUTOCHECKBOX | BS_FLAT | WS_TABSTOP, 393, 299, 99, 12},
        }});

// The single outer entry is a popup that holds the commands, since OnContextMenu shows submenu 0
// and not the menu itself.
const bool waterResources =
    RegisterStrings({{IDS_NO_SUBSTANCE, "Вещество в справочнике отсутствует!"}}) &&
    RegisterMenuResource(IDR_WATER_MENU, {{"Вещество",
                                           {{"Карточка вещества...", ID_WATER_CARD},
                                            MenuResourceItem::Separator(),
                                            {"Обновить список", ID_WATER_REFRESH}}}});

struct Substance {
  int ind;
  // May carry synonyms after a semicolon; Fill shows just the part before it.
  const char* name;
  // 1 selects the second state image, any other value the first.
  int use;
};
const Substance kSubstances[] = {
    {1, "Взвешенные вещества", 1}, {7, "Нефтепродукты", 1}, {12, "Фенол; гидроксибензол", 0}};

}  // namespace

BEGIN_MESSAGE_MAP(CSampleWaterPage, CDialog)
  ON_WM_CONTEXTMENU()
  ON_COMMAND(ID_WATER_CARD, &CSampleWaterPage::OnCard)
  ON_COMMAND(ID_WATER_REFRESH, &CSampleWaterPage::OnRefresh)
  ON_BN_CLICKED(1088, &CSampleWaterPage::OnCard)
END_MESSAGE_MAP()

void CSampleWaterPage::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, 1103, m_list); }

// The base call comes first because it runs DoDataExchange, which ties m_list to control 1103; the
// list calls below need that window. The columns must also exist before Fill, which writes text
// into column 1.
BOOL CSampleWaterPage::OnInitDialog() {
  CDialog::OnInitDialog();
  // Cuts bitmap 151 into images 16 pixels wide and treats pure red as transparent. The images are
  // held in a member because the list draws with them long after this method returns.
  m_images.Create(151, 16, 1, RGB(255, 0, 0));
  m_list.SetImageList(&m_images, LVSIL_STATE);
  m_list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_ONECLICKACTIVATE | LVS_EX_FLATSB);
  m_list.InsertColumn(0, "#", LVCFMT_LEFT, 48);
  m_list.InsertColumn(1, "Наименование", LVCFMT_LEFT, 300);
  m_list.InsertColumn(2, "ПДС, руб/т", LVCFMT_RIGHT, 75);
  Fill();
  return TRUE;
}

// Clears the list first, so that the refresh command rebuilds the rows and does not double them.
void CSampleWaterPage::Fill() {
  m_list.DeleteAllItems();
  LVITEM item;
  item.mask = LVIF_TEXT | LVIF_STATE;
  item.stateMask = LVIS_STATEIMAGEMASK;
  for (const Substance& s : kSubstances) {
    // Declared before the item's text pointer is set and alive through InsertItem, because pszText
    // points into this string's buffer.
    CString code;
    code.Format("%d", s.ind);
    item.iItem = m_list.GetItemCount();
    item.pszText = const_cast<char*>(code.GetString());
    // State images count from one, zero meaning no image. The macro moves the index into bits 12
    // to 15, so 2 becomes 0x2000.
    item.state = INDEXTOSTATEIMAGEMASK(s.use == 1 ? 2 : 1);
    int row = m_list.InsertItem(&item);
    CString name(s.name);
    int semicolon = name.Find(';');
    // "Фенол; гидроксибензол" is listed as "Фенол"; a name without a semicolon gives a negative
    // position and is kept whole.
    m_list.SetItemText(row, 1, semicolon < 0 ? name : name.Left(semicolon));
  }
}

void CSampleWaterPage::OnContextMenu(CWnd*, CPoint point) {
  CMenu menu;
  if (!menu.LoadMenu(IDR_WATER_MENU)) return;
  // The point is passed on unchanged, as both sides use screen coordinates. Without TPM_RETURNCMD
  // the choice arrives as a command message to this window and goes through the message map.
  menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

void CSampleWaterPage::OnCard() {
  POSITION at = m_list.GetFirstSelectedItemPosition();
  // The list is single-selection, so the first selected row is the only one; a null position means
  // there is none and yields -1.
  int row = at ? m_list.GetNextSelectedItem(at) : -1;
  if (row < 0) {
    AfxMessageBox(IDS_NO_SUBSTANCE, MB_OK | MB_ICONINFORMATION);
    return;
  }
  // Column 0 holds the code that Fill formatted, so the row showing "7" records 7.
  cardsOpened.push_back(atoi(m_list.GetItemText(row, 0)));
}

BOOL CSampleHostDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  HICON icon = LoadIcon(IDR_SAMPLE_ICON);
  SetIcon(icon, TRUE);
  SetIcon(icon, FALSE);
  // The page is a modeless child. Its template lacks WS_VISIBLE, hence the explicit ShowWindow.
  page.Create(IDD_WATER_PAGE, this);
  page.ShowWindow(SW_SHOW);
  return TRUE;
}

REGISTER_SCREEN("sample_water_page", [](ScreenShot& shot) {
  CSampleHostDlg host;
  shot.TakeModal(host);
});
