// The screen of the general-information page over an example site held in memory, with
// a municipality directory of one subject so that the codes are found.

#include "common/global_state.h"
#include "model/enterprise_file.h"
#include "platform/win/dialog_template.h"
#include "platform/win/screen_registry.h"
#include "refbooks/coef_ref.h"
#include "refbooks/oktmo_spr.h"
#include "workspace/dlg_enterprise_card.h"
#include "workspace/dlg_enterprise_info.h"
#include "workspace/screen_examples.h"

namespace card_screens {

// The template below and the constructor of CardFrame have to use the same number, or the frame
// finds no template.
enum : UINT { IDD_CARD_FRAME = 9129 };

// Initialising this constant registers the template at program start, before a CardFrame can be
// created. The template gives the caption and the size; the content comes from the page placed
// inside.
const bool frameRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_CARD_FRAME, "Общие сведения", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, 602, 302,
    "MS Sans Serif", 8, {}});

using screen_examples::Place;

// Holds the example data in the program's global state for as long as the object lives: the
// constructor fills the enterprise file and the directories, and the destructor empties them, so
// the next screen does not start with this site.
class ExampleCard {
 public:
  ExampleCard() {
    _RAION district;
    district.N = "Кстовский муниципальный округ";
    // The district's code is the first five digits of both places' codes, as in "22537" and
    // "22537000001".
    district.M = "22537";
    district.oktmo_v.push_back(Place("22537000001", "22237501000", "г Кстово", 1));
    district.oktmo_v.push_back(Place("22537000106", "22237000106", "д Ройка", 0));
    screen_examples::AddSubject(district);
    screen_examples::AddRegionAndBasin();

    EnterpriseData& site = g_CurEnterpriseFile.OBJ;
    site.INN = "005250000001";
    site.bMainSite = 1;
    site.YN = "ООО \"Кстовский завод\"";
    site.YA = "607650, Нижегородская обл., г. Кстово, ул. Промышленная, 1";
    site.YR = "Иванов Иван Иванович";
    site.YRD = "Генеральный директор";
    site.YB = "Петрова Анна Сергеевна";
    site.T = "(83145) 2-00-00";
    site.ISR = "Сидоров П.П.";
    site.N = "Производственная площадка № 1";
    site.A = "607650, Нижегородская обл., г. Кстово, ул. Промышленная,1";
    site.R = "Иванов И.И.";
    site.B = "Петрова А.С.";
    // Nine characters, so the KPP box gets the sound colours.
    site.K = "525001001";
    site.S = 52;
    // This is the code of the second place added above; M and O are that place's own pair, so the
    // directory finds the municipality.
    site.M = "22537000106";
    site.O = "22237000106";
    // The badge shows this as "0042".
    site.RG = 42;
    // A filled KO or NP is what makes the site count as having a state registration.
    site.KO = "22-0152-000123-П";
    site.NP = "АБ 123456";
    site.DP = CTime(2017, 3, 15, 0, 0, 0);
    site.DV = CTime(1998, 6, 1, 0, 0, 0);
    site.KT = 2;
    PeriodData period;
    period.Y = 2024;
    period.K = 5;
    period.IE = 4;
    period.IV = 7;
    period.UG = 1;
    period._A = 1.9;
    period._P = 1.6;
    period._V = 1.11;
    period._G = 1.2;
    period._O = 1;
    site.OTP_v.push_back(period);
    // The index points at the period just added, so it is set after the push.
    g_CurPeriodIndex = 0;
  }
  ~ExampleCard() {
    g_CurEnterpriseFile.Clear();
    // The cleared file has no periods, so an index of 0 would point at nothing.
    g_CurPeriodIndex = -1;
    g_bDataChanged = 0;
    OKTMO_SPR.clear();
    ec_reg_v.clear();
    koef_v.clear();
  }
};

class CardFrame : public CDialog {
 public:
  CardFrame() : CDialog(IDD_CARD_FRAME, nullptr), page(nullptr) {}
  // The page can be created only once the frame has its own window, which becomes its parent.
  // Refresh comes after Create because it fills controls that have to exist by then, and it reads
  // the site that ExampleCard has put in place.
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    page.Create(IDD_PAGE_GENERAL, this);
    page.ShowWindow(SW_SHOW);
    page.Refresh();
    page.SetLock(false);
    return TRUE;
  }
  // A member, so the page object lives as long as the frame that shows it.
  CDlg_EnterpriseCard page;
};

void TakeCard(ScreenShot& shot) {
  // Declared before the frame on purpose: locals are destroyed in reverse order, so the frame and
  // its page are gone before the example data is cleared.
  ExampleCard example;
  CardFrame frame;
  shot.TakeModal(frame);
}

void TakeInfo(ScreenShot& shot) {
  // No ExampleCard is needed here, since the record shown is the dialog's own m_Org and is filled
  // directly.
  CDlg_EnterpriseInfo dialog;
  C_org& org = dialog.m_Org;
  org.INN = "005250000001";
  org.KPP = "525001001";
  org.OGRN = "1025200000001";
  org.OKOPF = "12";
  org.OKPO = "00000001";
  org.N = "ООО \"Кстовский завод\"";
  org.A = "607650, Нижегородская обл., г. Кстово, ул. Промышленная, 1";
  org._A = "607650, Нижегородская обл., г. Кстово, ул. Промышленная, 1";
  org.T = "(83145) 2-00-00";
  org.EM = "office@example.ru";
  org.P = "Сверка расчетов за 2024 год проведена.";
  org.M = "22537000106";
  org.RD = CTime(2002, 10, 1, 0, 0, 0);
  org.PS = 3;
  org.K2 = 2;
  org.F = 1;
  org.ZR = 12500.5;
  // Each code in this list is closed by a semicolon, the last one too.
  org.OKVED2014 = "20.14;46.71;";
  TaskRecord task;
  task.I = 1;
  task.IT = 3;
  task.YT = 2024;
  task.DS = CTime(2025, 1, 15, 0, 0, 0);
  task.DE = CTime(2025, 3, 1, 0, 0, 0);
  task.DI = CTime(2025, 2, 20, 0, 0, 0);
  org.tasks.push_back(task);
  shot.TakeModal(dialog);
}

}  // namespace card_screens

REGISTER_SCREEN("enterprise_card", card_screens::TakeCard);
REGISTER_SCREEN("enterprise_info", card_screens::TakeInfo);
