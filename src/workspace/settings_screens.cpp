// The screen of the settings page, for an administrator, over example settings held
// in memory.

#include "common/global_state.h"
#include "model/user_spr.h"
#include "platform/win/dialog_template.h"
#include "platform/win/screen_registry.h"
#include "refbooks/coef_ref.h"
#include "refbooks/oktmo_spr.h"
#include "refbooks/podr_info.h"
#include "workspace/dlg_settings.h"
#include "workspace/screen_examples.h"
#include "workspace/workspace_host.h"

namespace settings_screens {

enum : UINT { IDD_SETTINGS_FRAME = 9148 };

const bool frameRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_SETTINGS_FRAME, "Параметры", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, 495, 317,
    "MS Sans Serif", 8, {}});

// The administrator the picture is taken for.
class AdministratorHost : public IdleWorkspaceHost {
 public:
  AdministratorHost() {
    user.id = 1;
    user.rol = ROLE_ADMIN;
  }
  _USER_REC* CurrentUser() const override { return const_cast<_USER_REC*>(&user); }
  _USER_REC user;
};

class ExampleSettings {
 public:
  ExampleSettings() : previous_(g_WorkspaceHost) {
    g_WorkspaceHost = &host_;
    _KOEF_DEFAULT.d_ter_rtn = "Волжско-Окское межрегиональное управление Росприроднадзора";
    _KOEF_DEFAULT.d_oktmo = "22701000001";
    _KOEF_DEFAULT.d_bassein = 7;
    _KOEF_DEFAULT.d_ecreg = 4;
    _KOEF_DEFAULT.d_vtown = 1;
    _KOEF_DEFAULT.c_town = 1.2;
    _KOEF_DEFAULT.c_osohr = 2;
    screen_examples::AddRegionAndBasin();
    _RAION district;
    district.N = "Нижний Новгород";
    district.M = "22701";
    district.oktmo_v.push_back(screen_examples::Place("22701000001", "22401000000", "г Нижний Новгород", 1));
    screen_examples::AddSubject(district);
    PodrInfo& p = _PODRINFO;
    p.cod = 3;
    p.suf = "НН";
    p.suf_pko = "К";
    p.name = "Нижегородский филиал";
    p.adr = "603000, г. Нижний Новгород, ул. Примерная, 1";
    p.tel = "(831) 200-00-00";
    p.mail = "office@example.ru";
    p.user = "Иванова А.С.";
    p.id = 2;
    p.orfk_name = "УФК по Нижегородской области";
    p.orfk_kod = "3200";
    p.gadb_name = "Федеральная служба по надзору в сфере природопользования";
    p.gadb_kod = "048";
    p.ubp_name = "Волжско-Окское межрегиональное управление Росприроднадзора";
    p.ubp_kod = "0000001";
    p.inn_ubp = "5260000019";
    p.kpp_ubp = "526001001";
    p.bik_ubp = "012202102";
    p.rschet_ubp = "03100643000000013200";
    p.kschet_ubp = "40102810745370000024";
    p.ubp_ls = "04321000010";
    p.okpo_fo = "00000001";
    p.ubp_ruk = "Петров П.П.";
    p.ubp_ruk_dol = "Руководитель";
    p.ubp_isp = "Сидорова Е.В.";
    p.ubp_isp_dol = "Главный специалист";
    p.ubp_isp_tel = "(831) 200-00-01";
  }
  ~ExampleSettings() {
    g_WorkspaceHost = previous_;
    _KOEF_DEFAULT.Reset();
    ec_reg_v.clear();
    koef_v.clear();
    OKTMO_SPR.clear();
    _PODRINFO.Reset();
  }

 private:
  AdministratorHost host_;
  WorkspaceHost* previous_;
};

class SettingsFrame : public CDialog {
 public:
  SettingsFrame() : CDialog(IDD_SETTINGS_FRAME, nullptr), page(nullptr) {}
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    page.Create(IDD_SETTINGS, this);
    page.ShowWindow(SW_SHOW);
    // The picture is of the settings before they were saved: nothing is read back.
    page.m_bInitialised = false;
    return TRUE;
  }
  CSettingsDlg page;
};

void TakeSettings(ScreenShot& shot) {
  ExampleSettings example;
  SettingsFrame frame;
  shot.TakeModal(frame);
}

}  // namespace settings_screens

REGISTER_SCREEN("settings_page", settings_screens::TakeSettings);
