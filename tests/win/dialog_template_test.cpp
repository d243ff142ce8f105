// Templates fail loudly: a template id registered twice, a control id used twice and
// an unknown control class are errors, not a blank window or a silent replacement.

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/win/control_factory.h"
#include "platform/win/dialog.h"
#include "platform/win/dialog_template.h"
#include "platform/win/test_driver.h"

namespace {

enum : UINT { IDD_GOOD = 9301, IDD_BAD_CLASS = 9302 };

DialogTemplate Make(UINT id, std::vector<DialogItem> items) {
  return DialogTemplate{id, "Шаблон", WS_POPUP | WS_CAPTION, 0, 0, 100, 40, "MS Sans Serif", 8, std::move(items)};
}

const bool goodTemplatesRegistered = RegisterDialogTemplate(Make(IDD_GOOD, {{1, "EDIT"}, {-1, "STATIC", "а"}, {-1, "STATIC", "б"}})) &&
                        RegisterDialogTemplate(Make(IDD_BAD_CLASS, {{1, "EDIT"}, {2, "MFCGridCtrl"}}));

TEST(DialogTemplates, RegistrationRefusesDuplicates) {
  EXPECT_THROW(RegisterDialogTemplate(Make(IDD_GOOD, {})), std::logic_error);
  EXPECT_THROW(RegisterDialogTemplate(Make(9303, {{5, "EDIT"}, {5, "BUTTON"}})), std::logic_error);
  EXPECT_EQ(FindDialogTemplate(9303), nullptr);
  // The first registration stays.
  EXPECT_EQ(FindDialogTemplate(IDD_GOOD)->items.size(), 3u);
}

TEST(DialogTemplates, AnUnknownClassIsReportedAndStopsTheDialog) {
  EXPECT_EQ(CheckDialogTemplate(*FindDialogTemplate(IDD_GOOD)), "");
  EXPECT_EQ(CheckDialogTemplate(*FindDialogTemplate(IDD_BAD_CLASS)),
            "dialog template 9302: control 2 has the unknown class \"MFCGridCtrl\"");
  WinTestDriver driver;
  CDialog dialog(IDD_BAD_CLASS);
  EXPECT_THROW(dialog.DoModal(), std::logic_error);
  // A registered window class may be named by templates.
  RegisterWindowClass("MFCGridCtrl");
  EXPECT_EQ(CheckDialogTemplate(*FindDialogTemplate(IDD_BAD_CLASS)), "");
  EXPECT_TRUE(IsKnownWindowClass("sysListView32"));
}

}  // namespace
