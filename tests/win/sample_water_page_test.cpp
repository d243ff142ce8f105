// The demonstration page: its template's geometry in dialog units, the state images from
// bitmap 151, the context menu from its menu resource, the message by string id, the
// host's icon; the dialog is matched by its template id.

#include <QAbstractItemModel>
#include <QTableView>
#include <gtest/gtest.h>

#include "platform/win/dialog_template.h"
#include "platform/win/test_driver.h"
#include "sample_water_page.h"
#include "test_support.h"

namespace {

using D = WinTestDriver;

TEST(SampleWaterPage, ControlsStandWhereTheTableSays) {
  WinTestDriver driver;
  CSampleHostDlg host;
  driver.OnModal(IDD_SAMPLE_HOST, [&](CDialog& shown) {
    DialogBaseUnits units = GetDialogBaseUnits("MS Sans Serif", 8);
    struct Case {
      int id, x, y, cx, cy;
    };
    const Case cases[] = {{1053, 22, 2, 100, 12}, {1103, 22, 16, 470, 208}, {1129, 270, 227, 222, 12},
                          {1060, 448, 284, 43, 12}};
    for (const Case& c : cases) {
      CRect r;
      host.page.GetDlgItem(c.id)->GetWindowRect(&r);
      host.page.ScreenToClient(&r);
      EXPECT_EQ(r, DialogUnitsToPixels(units, c.x, c.y, c.cx, c.cy)) << c.id;
    }
    EXPECT_FALSE(host.page.GetDlgItem(1255)->IsWindowVisible());
    EXPECT_NE(shown.GetIcon(TRUE), nullptr);
    shown.EndDialog(IDCANCEL);
  });
  host.DoModal();
  EXPECT_EQ(driver.Leftovers(), "");
}

TEST(SampleWaterPage, RowsShowTheirStateImages) {
  WinTestDriver driver;
  CSampleHostDlg host;
  driver.OnModal(IDD_SAMPLE_HOST, [&](CDialog& shown) {
    CListCtrl& list = host.page.m_list;
    ASSERT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(host.page.m_images.GetImageCount(), 3);
    EXPECT_EQ(list.GetItemText(2, 1), "Фенол");
    const UINT states[] = {2, 2, 1};
    auto* view = static_cast<QTableView*>(list.GetWidget());
    for (int row = 0; row < 3; ++row) {
      EXPECT_EQ(list.GetItemState(row, LVIS_STATEIMAGEMASK), INDEXTOSTATEIMAGEMASK(states[row])) << row;
      EXPECT_TRUE(view->model()->index(row, 0).data(Qt::DecorationRole).isValid()) << row;
    }
    shown.EndDialog(IDCANCEL);
  });
  host.DoModal();
}

TEST(SampleWaterPage, TheContextMenuComesFromItsResourceAndMessagesFromTheStringTable) {
  WinTestDriver driver;
  MessageRecorder boxes;
  CSampleHostDlg host;
  driver.OnModal(IDD_SAMPLE_HOST, [&](CDialog& shown) {
    // Nothing selected yet: the card command has nothing to show.
    host.page.m_list.SetItemState(-1, 0, LVIS_SELECTED);
    driver.ChooseNextMenuCommand(ID_WATER_CARD);
    D::RightClick(&host.page, 1103);
    D::Pump();
    // The right button on a row selects it, as on the platform.
    auto* view = static_cast<QTableView*>(host.page.m_list.GetWidget());
    QPoint onRow = view->visualRect(view->model()->index(1, 1)).center();
    driver.ChooseNextMenuCommand(ID_WATER_CARD);
    D::RightClick(&host.page, 1103, onRow.x(), onRow.y());
    D::Pump();
    shown.EndDialog(IDCANCEL);
  });
  host.DoModal();
  ASSERT_EQ(driver.menusShown.size(), 2u);
  EXPECT_EQ(driver.menusShown[0], (std::vector<CString>{"Карточка вещества...", "", "Обновить список"}));
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Вещество в справочнике отсутствует!"});
  EXPECT_EQ(host.page.cardsOpened, std::vector<int>{7});
}

}  // namespace
