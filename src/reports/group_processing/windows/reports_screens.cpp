// The reports window of a logged-in inspector: the users and the document types listed,
// a range of days and both check boxes set.

#include "documents/settlement/doc_types.h"
#include "model/user_spr.h"
#include "platform/win/screen_registry.h"
#include "reports/group_processing/windows/dlg_reports.h"
#include "workspace/workspace_host.h"

namespace reports_screens {

// Puts itself in place of the global workspace host for its lifetime and restores the former one
// on destruction, so such objects must be destroyed in the reverse order of their creation.
class ScreenHost : public IdleWorkspaceHost {
 public:
  ScreenHost() : previous_(g_WorkspaceHost) { g_WorkspaceHost = this; }
  ~ScreenHost() override { g_WorkspaceHost = previous_; }
  // The interface hands out a non-const pointer from a const method, hence the cast. It points to
  // this object's own copy and is valid only while the host lives.
  _USER_REC* CurrentUser() const override { return const_cast<_USER_REC*>(&user_); }
  void SetUser(const _USER_REC& user) { user_ = user; }

 private:
  WorkspaceHost* previous_;
  _USER_REC user_;
};

// Fills the global users and document types with sample entries for the picture. The real contents
// are copied first and put back at the end, so screens taken later do not see the samples.
void TakeReportsWindow(ScreenShot& shot) {
  const std::vector<_USER_REC> savedUsers = g_Users.users;
  const std::vector<DocType> savedTypes = doc_type_v;
  g_Users.users.clear();
  int id = 2;
  for (const char* name : {"Иванова Мария Петровна", "Константинопольский Александр Владимирович", "Сидоров"}) {
    _USER_REC user;
    user.id = id++;
    user.name = name;
    g_Users.users.push_back(user);
  }
  doc_type_v.clear();
  int code = 1;
  for (const char* name : {"Акт сверки расчетов", "Требование об уплате платы за НВОС (квартальное)",
                           "Расчет пени за несвоевременное внесение платы за негативное воздействие"}) {
    DocType type;
    type.T = code++;
    type.N = name;
    doc_type_v.push_back(type);
  }
  ScreenHost host;
  // Index 1 is the second sample user, whose id is 3 because the ids start at 2. The host is
  // declared before the window and is therefore destroyed after it.
  host.SetUser(g_Users.users[1]);
  CDlg_Reports window;
  shot.TakeModal(window, [](CDialog& shown) {
    auto& reports = static_cast<CDlg_Reports&>(shown);
    reports.m_ErrList.SetCheck(BST_CHECKED);
    reports.m_AccrualOnly.SetCheck(BST_CHECKED);
    reports.m_DocType.SetCurSel(2);
  });
  g_Users.users = savedUsers;
  doc_type_v = savedTypes;
}

}  // namespace reports_screens

REGISTER_SCREEN("reports_302", reports_screens::TakeReportsWindow);
