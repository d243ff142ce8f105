// The technical report object window driven as a user would: the waste grid, the right
// part of the current waste, and its suppliers and consumers, with the pickers and the
// party windows answered here.

#include <functional>
#include <utility>

#include "kit_driver.h"
#include "norm_test_frame.h"
#include "norms/teho_grid.h"
#include "norms/windows/pnoolr_to_dlg.h"
#include "refbooks/region_old_ref.h"
#include "refbooks/waste_catalog.h"
#include "ui/ref_book_host_dlg.h"
#include "workspace/dlg_waste_supplier.h"
#include "workspace/teho_pol_oth_dlg.h"

namespace pnoolr_to_dlg_test {

using D = WinTestDriver;

const char kLamps[] = "47110101521";
const char kLitter[] = "73310001724";

// Leaves everything but the two codes at the record's defaults. An entry with only F stands for a
// row kept under an older code, one with only F4 for a row under a current code.
_OOT_REC Waste(const char* F, const char* F4) {
  _OOT_REC row;
  row.F = F;
  row.F4 = F4;
  return row;
}

// The four amounts feed the sums under the party lists: OI goes to use, OO to neutralising, OH to
// storage and OZ to burial, and the total adds all four.
_KONTR_REC Party(const char* name, double OI, double OO, double OH, double OZ) {
  _KONTR_REC party;
  party.N = name;
  party.OI = OI;
  party.OO = OO;
  party.OH = OH;
  party.OZ = OZ;
  return party;
}

// Two wastes in the catalogue, the lamps listing older codes of link kinds 0 to 3, and
// subject 77 with landfill 3 (register number known) and landfill 4 (none).
class PartWindowTest : public norm_test_frame::NormWindowTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, since it installs the host and the norm folder. The swaps then
    // park the global reference books in the still empty members, so the test fills empty globals
    // and the former contents survive untouched.
    NormWindowTest::SetUp();
    std::swap(catalog_, FKKO_SPR);
    std::swap(regions_, region_v);
    for (const char* code : {kLamps, kLitter}) {
      _FKKO_REC rec;
      rec.F4 = code;
      // This compares pointers, not text. It works because the loop list copies the very pointers
      // of kLamps and kLitter; a code from any other source would need a string comparison.
      rec.N = code == kLamps ? "Лампы" : "Мусор";
      if (code == kLamps) {
        for (int kind = 0; kind <= 3; ++kind) {
          _FKKO_OF old;
          // The link kind is also a digit inside the older code, so kind 2 gives 3533010012321. A
          // test can therefore choose the kind just by building the code the same way.
          old.F.Format("353301001%d321", kind);
          old.L = kind;
          rec.of_v.push_back(old);
        }
      }
      FKKO_SPR.fkko2017_v.push_back(rec);
    }
    FKKO_SPR.fkko2002_v.emplace_back();
    _REGION_REC region;
    region.S = 77;
    region.raion_v.emplace_back();
    for (uint16_t i : {3, 4}) {
      _WSO_REC landfill;
      landfill.i = i;
      landfill.n = i == 3 ? "Полигон Северный" : "Карьер";
      landfill.GRORO = i == 3 ? "77-00012-З" : "";
      region.polyhon_v.push_back(landfill);
    }
    region_v.push_back(region);
    store = norm_test_frame::ExampleStore();
  }
  void TearDown() override {
    // The same swaps as in SetUp put the former reference books back; the test's own entries end
    // up in the members and go away with the fixture.
    std::swap(catalog_, FKKO_SPR);
    std::swap(regions_, region_v);
    NormWindowTest::TearDown();
  }
  // Opens the window modally on the fixture's own store and part, and returns the result of
  // DoModal. The window works on them through pointers, so a test can look at part both inside act
  // and after the return. The act must be registered before DoModal, because it runs while the
  // window is shown, and it has to end the window itself, which the tests do by clicking IDOK.
  int Run(std::function<void(CPnoolrToDlg&)> act) {
    CPnoolrToDlg window;
    window.p_GLOB_NORM = &store;
    window.p_CUR_TO = &part;
    window.m_bReadOnly = readOnly;
    driver.OnModal(IDD_PNOOLR_TO, [&](CDialog& shown) { act(static_cast<CPnoolrToDlg&>(shown)); });
    return static_cast<int>(window.DoModal());
  }
  // The next waste picker returns the code, rate line and permit name.
  void PickWaste(const char* F4, const char* SN = "", int result = 1) {
    // The answer is given later, when the picker opens, so the arguments are captured by value.
    // For the two codes that copies only the pointers, so callers must pass strings that live
    // until then, such as literals.
    driver.OnModal(IDD_REF_BOOK_HOST, [=](CDialog& shown) {
      auto& host = static_cast<CRefBookHostDlg&>(shown);
      EXPECT_EQ(host.m_nMode, REFBOOK_WASTE);
      // The picker passes its result through an untyped pointer. The cast to WasteRow is right
      // only in waste mode, which is why the mode is checked just before it.
      WasteRow& row = *reinterpret_cast<WasteRow*>(host.transferStruct);
      row.F4 = F4;
      row.F = "";
      row.SN = SN;
      host.EndDialog(result);
    });
  }
  std::string Text(CPnoolrToDlg& d, int id) { return D::Text(&d, id).GetString(); }

  _NORM_STORE store;
  _TO_OBJ part;
  // Copied into the window by Run, so a test has to set it before calling Run.
  BYTE readOnly = 0;

 private:
  FkkoCatalog catalog_;
  std::vector<_REGION_REC> regions_;
};

// Rows 0 to 3 hold older codes of link kinds 0 to 3, and row 4 a current code with a name of its
// own. Opening the window may resolve older codes, but that does not count as a change by the
// user, so OK still ends as cancelled.
TEST_F(PartWindowTest, OlderCodesOnOpeningLeaveThePartUnchanged) {
  for (int kind = 0; kind <= 3; ++kind) {
    CString code;
    code.Format("353301001%d321", kind);
    part.OOT_v.push_back(Waste(code, ""));
  }
  part.OOT_v.push_back(Waste("", kLitter));
  part.OOT_v.back().SN = "Мусор по проекту";
  // Set beforehand to show that opening the window resets the mark instead of inheriting it.
  part._changed = 1;
  EXPECT_EQ(Run([&](CPnoolrToDlg& d) {
              EXPECT_EQ(part._changed, 0);
              // The grid tells the uncertain links by asterisks: two before the name for kind 2,
              // three after the code for kind 3.
              EXPECT_EQ(TehoCellText(part, 2, TO_COL_NAME), "**Лампы");
              EXPECT_EQ(TehoCellText(part, 3, TO_COL_CODE), "47110101521***");
              EXPECT_EQ(TehoCellText(part, 4, TO_COL_NAME), "Мусор по проекту");
              d.m_grid.SetFocusCell(GridCell{TO_COL_NAME, 4});
              // The two places differ on purpose: the grid cell shows the row's own name SN, the
              // right part the catalogue name of the code.
              EXPECT_EQ(Text(d, IDC_PTO_NAME), "Мусор");
              // The shown position counts from one, so grid row 4 reads as 5.
              EXPECT_EQ(Text(d, IDC_PTO_ROW), "5");
              D::Click(&d, IDOK);
            }),
            IDCANCEL);
  // Only the link of kind 0 is written into the row as its current code; for kind 1 the row keeps
  // an empty F4.
  EXPECT_EQ(part.OOT_v[0].F4, kLamps);
  EXPECT_TRUE(part.OOT_v[1].F4.IsEmpty());
}

TEST_F(PartWindowTest, AnEqualCellValueDoesNotMarkTheRecord) {
  part.OOT_v.push_back(Waste("", kLamps));
  part.OOT_v[0].OR = 5;
  Run([&](CPnoolrToDlg& d) {
    // Typing 5 over a stored 5 is accepted as an edit but leaves the mark alone. The zero that
    // follows is a real change, so the mark must come from comparing values and not from the edit
    // itself.
    ASSERT_TRUE(kit_driver::EditGridCell(d.m_grid, GridCell{TO_COL_START_MASS, 0}, "5"));
    EXPECT_EQ(part._changed, 0);
    ASSERT_TRUE(kit_driver::EditGridCell(d.m_grid, GridCell{TO_COL_START_MASS, 0}, "0"));
    EXPECT_EQ(part._changed, 1);
    D::Click(&d, IDOK);
  });
  EXPECT_EQ(part.OOT_v[0].OR, 0);
}

// Covers the duplicate check on both paths, changing the code of a row and adding a row. The
// answers must be in place before the click, as the picker and the question both run inside it.
TEST_F(PartWindowTest, ADuplicateFromTheCodeButtonAnsweredNoRestoresTheRow) {
  part.OOT_v = {Waste("", kLamps), Waste("", kLitter)};
  part.OOT_v[1].OS = 2.5;
  Run([&](CPnoolrToDlg& d) {
    PickWaste(kLamps);
    d.m_grid.SetFocusCell(GridCell{TO_COL_CODE, 1});
    d.m_grid.Notify(GRID_EDITBUTTONCLICK, GridCell{TO_COL_CODE, 1});
    // No answer was scripted for this question, and the row must come back whole: the old code,
    // the mass 2.5 and no change mark.
    EXPECT_EQ(part.OOT_v[1].F4, kLitter);
    EXPECT_EQ(part.OOT_v[1].OS, 2.5);
    EXPECT_EQ(part._changed, 0);
    boxes.AnswerTo("Такой отход уже имеется в списке!\n- позиция 1\n\nДобавить новую строку?", IDNO);
    PickWaste(kLamps);
    D::Click(&d, IDC_PTO_ADD);
    EXPECT_EQ(part.OOT_v.size(), 2u);
    // A confirmed duplicate is added. The message will name position 2, since the litter sits in
    // row 1 and positions count from one.
    PickWaste(kLitter, "Мусор по проекту");
    boxes.answers = {IDYES};
    D::Click(&d, IDC_PTO_ADD);
    ASSERT_EQ(part.OOT_v.size(), 3u);
    EXPECT_EQ(part.OOT_v[2].SN, "Мусор по проекту");
    // The new row becomes current in the grid and in the right part alike; if the two parted,
    // typing on the right would change another row.
    EXPECT_EQ(d.m_grid.GetCurRow(), 2);
    EXPECT_EQ(d.ShownRow(), 2);
    D::Click(&d, IDOK);
  });
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{
                             "Такой отход уже имеется в списке!\n- позиция 1\n\nПродолжить?",
                             "Такой отход уже имеется в списке!\n- позиция 1\n\nДобавить новую строку?",
                             "Такой отход уже имеется в списке!\n- позиция 2\n\nДобавить новую строку?",
                         }));
}

// Once row 0 is gone the litter moves from index 1 to 0. The right part has to follow, or the
// typed values would go to a stale row.
TEST_F(PartWindowTest, AfterDeletingTheFirstRowTypingChangesTheOther) {
  part.OOT_v = {Waste("", kLamps), Waste("", kLitter)};
  boxes.AnswerTo("Удалить?\n\n Строка: 1\n Отход: ", IDYES);
  EXPECT_EQ(Run([&](CPnoolrToDlg& d) {
              D::Click(&d, IDC_PTO_DELETE);
              ASSERT_EQ(part.OOT_v.size(), 1u);
              EXPECT_EQ(Text(d, IDC_PTO_NAME), "Мусор");
              D::Type(&d, IDC_PTO_STORE_YEAR, "3,2е1");
              D::Type(&d, IDC_PTO_OWN_OBJECT, "7");
              D::Click(&d, IDOK);
            }),
            IDOK);
  EXPECT_EQ(part.OOT_v[0].F4, kLitter);
  // The number field takes a decimal comma and an exponent: 3,2 times ten is 32.
  EXPECT_DOUBLE_EQ(part.OOT_v[0].ONP, 32);
  EXPECT_EQ(part.OOT_v[0].ON2, 7);
}

// The texts depend on whether PI3 and PS3 find a landfill and on ON3. Row 0 names no landfill, row
// 1 finds landfill 3 of subject 77, and row 2 has number 9, which is not found, with ON3 set to 8.
TEST_F(PartWindowTest, PlacementTexts) {
  part.OOT_v = {Waste("", kLamps), Waste("", kLamps), Waste("", kLamps)};
  part.OOT_v[0].ON3 = 5;
  part.OOT_v[1].PI3 = 3;
  part.OOT_v[1].PS3 = 77;
  part.OOT_v[2].PI3 = 9;  // not in the reference
  part.OOT_v[2].PS3 = 77;
  part.OOT_v[2].ON3 = 8;
  Run([&](CPnoolrToDlg& d) {
    EXPECT_EQ(Text(d, IDC_PTO_PLACE_TEXT), "ОБЪЕКТ НЕ УКАЗАН");
    EXPECT_EQ(Text(d, IDC_PTO_PLACE_OBJECT), "5");
    d.m_grid.SetFocusCell(GridCell{TO_COL_NAME, 1});
    EXPECT_EQ(Text(d, IDC_PTO_PLACE_TEXT), "Полигон Северный");
    EXPECT_EQ(Text(d, IDC_PTO_PLACE_OBJECT), "77-00012-З");
    // The register number comes from the reference book, so the field is locked here, while for
    // the enterprise's own territory it holds ON3 and can be edited.
    EXPECT_TRUE(d.GetDlgItem(IDC_PTO_PLACE_OBJECT)->GetStyle() & ES_READONLY);
    d.m_grid.SetFocusCell(GridCell{TO_COL_NAME, 2});
    EXPECT_EQ(Text(d, IDC_PTO_PLACE_TEXT), "ТЕРРИТОРИЯ ПРЕДПРИЯТИЯ");
    EXPECT_EQ(Text(d, IDC_PTO_PLACE_OBJECT), "8");
    EXPECT_FALSE(d.GetDlgItem(IDC_PTO_PLACE_OBJECT)->GetStyle() & ES_READONLY);
    D::Click(&d, IDOK);
  });
  // Moving between rows refills the edit fields from code, and that must not be taken for typing.
  EXPECT_EQ(part._changed, 0);
}

// With no rows there is no current waste, so the buttons must return quietly, without a question
// or a party window.
TEST_F(PartWindowTest, UnchangedSaveEndsCancelledAndAnEmptyPartDoesNothing) {
  EXPECT_EQ(Run([&](CPnoolrToDlg& d) {
              EXPECT_EQ(d.m_grid.GetRowCount(), 0);
              D::Click(&d, IDC_PTO_DELETE);
              D::Click(&d, IDC_PTO_PLACE_BTN);
              D::Click(&d, IDC_PTO_ADD_SUPPLIER);
              D::Click(&d, IDC_PTO_DEL_CONSUMER);
              D::Click(&d, IDOK);
            }),
            IDCANCEL);
  EXPECT_TRUE(boxes.texts.empty());
}

// ---- Suppliers and consumers ----

TEST_F(PartWindowTest, SuppliersAndTheirSums) {
  part.OOT_v = {Waste("", kLamps)};
  Run([&](CPnoolrToDlg& d) {
    EXPECT_EQ(d.m_Suppliers.GetItemCount(), 0);
    // The loop relies on the five sum fields having consecutive ids from the total to the burial.
    // Empty text, not a zero, stands for a sum of nothing.
    for (int id = IDC_PTO_POST_TOTAL; id <= IDC_PTO_POST_BURY; ++id) EXPECT_EQ(Text(d, id), "") << id;
    driver.OnModal(IDD_WASTE_SUPPLIER, [](CDialog& shown) {
      auto& party = static_cast<CDlg_WasteSupplier&>(shown);
      // The party window is told whose waste it is: the number and name come from the store given
      // to the main window.
      EXPECT_EQ(party.m_Counterparty.INN, norm_test_frame::kInn);
      EXPECT_EQ(party.m_Counterparty.N, "ООО \"Пример\"");
      party.m_Party = Party("Первый", 1.5, 0, 2, 0);
      party.EndDialog(IDOK);
    });
    D::Click(&d, IDC_PTO_ADD_SUPPLIER);
    ASSERT_EQ(d.m_Suppliers.GetItemCount(), 1);
    EXPECT_EQ(d.m_Suppliers.GetSelected(), 0);
    // 1.5 for use and 2 for storage make 3.5; the amounts that are zero stay blank.
    EXPECT_EQ(Text(d, IDC_PTO_POST_TOTAL), "3,5");
    EXPECT_EQ(Text(d, IDC_PTO_POST_USE), "1,5");
    EXPECT_EQ(Text(d, IDC_PTO_POST_NEUTRAL), "");
    EXPECT_EQ(Text(d, IDC_PTO_POST_STORE), "2");
    EXPECT_EQ(Text(d, IDC_PTO_POST_BURY), "");
    driver.OnModal(IDD_WASTE_SUPPLIER, [](CDialog& shown) {
      static_cast<CDlg_WasteSupplier&>(shown).m_Party = Party("Второй", 0, 0.25, 0, 1);
      shown.EndDialog(IDOK);
    });
    D::Click(&d, IDC_PTO_ADD_SUPPLIER);
    // The second party adds 0.25 and 1 to the 3.5, which gives 4.75.
    EXPECT_EQ(Text(d, IDC_PTO_POST_TOTAL), "4,75");
    EXPECT_EQ(Text(d, IDC_PTO_POST_NEUTRAL), "0,25");
    EXPECT_EQ(d.m_Suppliers.GetItemText(1, 5), "Второй");
    driver.OnModal(IDD_WASTE_SUPPLIER, [](CDialog& shown) {
      // The name is changed in the party window and then cancelled. The list must keep the old
      // name, so the edit may reach the waste only after IDOK.
      static_cast<CDlg_WasteSupplier&>(shown).m_Party.N = "Отменено";
      shown.EndDialog(IDCANCEL);
    });
    D::Click(&d, IDC_PTO_EDIT_SUPPLIER);
    EXPECT_EQ(d.m_Suppliers.GetItemText(1, 5), "Второй");
    D::Click(&d, IDOK);
  });
  ASSERT_EQ(part.OOT_v[0].OPOST_v.size(), 2u);
  EXPECT_EQ(part._changed, 1);
}

TEST_F(PartWindowTest, WithoutASelectedLineTheFirstEntryIsMeant) {
  part.OOT_v = {Waste("", kLamps)};
  part.OOT_v[0].OPOST_v = {Party("Первый", 1, 0, 0, 0), Party("Второй", 2, 0, 0, 0)};
  boxes.AnswerTo("Удалить Поставщика отходов?\n\nПервый", IDYES);
  Run([&](CPnoolrToDlg& d) {
    d.m_Suppliers.SetItemState(1, 0, LVIS_SELECTED);
    ASSERT_EQ(d.m_Suppliers.GetSelected(), -1);
    driver.OnModal(IDD_WASTE_SUPPLIER, [](CDialog& shown) {
      EXPECT_EQ(static_cast<CDlg_WasteSupplier&>(shown).m_Party.N, "Первый");
      shown.EndDialog(IDCANCEL);
    });
    D::Click(&d, IDC_PTO_EDIT_SUPPLIER);
    // Cleared once more, so that deleting also starts without a selection, whatever the edit left
    // behind.
    d.m_Suppliers.SetItemState(1, 0, LVIS_SELECTED);
    D::Click(&d, IDC_PTO_DEL_SUPPLIER);
    D::Click(&d, IDOK);
  });
  ASSERT_EQ(part.OOT_v[0].OPOST_v.size(), 1u);
  EXPECT_EQ(part.OOT_v[0].OPOST_v[0].N, "Второй");
}

TEST_F(PartWindowTest, ConsumersSumWithoutIntermediariesAndCancelChangesNothing) {
  part.OOT_v = {Waste("", kLamps)};
  _KONTRAG consumer;
  consumer.N = "Потребитель";
  consumer.OO = 1;
  // The sums count the consumer itself and not the chain below it: with 1 on the consumer and 5 on
  // its intermediary the total stays 1, not 6.
  consumer._K1_v.emplace_back().OO = 5;  // an intermediary
  part.OOT_v[0].OPOTR_v.push_back(consumer);
  boxes.AnswerTo("Удалить Потребителя отхода?\n\nПотребитель", IDYES);
  Run([&](CPnoolrToDlg& d) {
    EXPECT_EQ(Text(d, IDC_PTO_POTR_TOTAL), "1");
    EXPECT_EQ(Text(d, IDC_PTO_POTR_NEUTRAL), "1");
    driver.OnModal(IDD_TEHO_POL_OTH, [](CDialog& shown) {
      auto& tree = static_cast<CTehoPolOthDlg&>(shown);
      EXPECT_EQ(tree.m_Kontrag._K1_v.size(), 1u);
      // Empties the chain in the tree window and cancels. The intermediary must survive in the
      // part, which holds only if the window works on a copy of the whole tree.
      tree.m_Kontrag._K1_v.clear();
      shown.EndDialog(IDCANCEL);
    });
    D::Click(&d, IDC_PTO_EDIT_CONSUMER);
    EXPECT_EQ(part._changed, 0);
    EXPECT_EQ(part.OOT_v[0].OPOTR_v[0]._K1_v.size(), 1u);
    D::Click(&d, IDC_PTO_DEL_CONSUMER);
    EXPECT_EQ(d.m_Consumers.GetItemCount(), 0);
    EXPECT_EQ(Text(d, IDC_PTO_POTR_TOTAL), "");
    D::Click(&d, IDOK);
  });
  EXPECT_TRUE(part.OOT_v[0].OPOTR_v.empty());
}

TEST_F(PartWindowTest, ReadOnlyWindowChangesNothing) {
  readOnly = 1;
  part.OOT_v = {Waste("", kLamps)};
  part.OOT_v[0].OPOST_v = {Party("Первый", 1, 0, 0, 0)};
  const _TO_OBJ before = part;
  EXPECT_EQ(Run([&](CPnoolrToDlg& d) {
              D::Type(&d, IDC_PTO_STORE_YEAR, "5");
              EXPECT_FALSE(kit_driver::EditGridCell(d.m_grid, GridCell{TO_COL_START_MASS, 0}, "7"));
              // The handlers are called directly, so the refusal is tested in the handler itself
              // and does not rest on the state of the button.
              d.OnBtnAdd();
              d.OnBtnDelSupplier();
              driver.OnModal(IDD_WASTE_SUPPLIER, [](CDialog& shown) {
                auto& party = static_cast<CDlg_WasteSupplier&>(shown);
                // A party can still be opened for viewing, but the read-only flag is passed on to
                // its window, and even IDOK there must not mark the part.
                EXPECT_EQ(party.m_bReadOnly, 1);
                party.EndDialog(IDOK);
              });
              D::Click(&d, IDC_PTO_EDIT_SUPPLIER);
              D::Click(&d, IDOK);
            }),
            IDCANCEL);
  EXPECT_EQ(part.OOT_v[0].ONP, 0);
  EXPECT_EQ(part.OOT_v[0].OR, 0);
  EXPECT_EQ(part.OOT_v.size(), 1u);
  EXPECT_EQ(part.OOT_v[0].OPOST_v.size(), 1u);
  EXPECT_EQ(part._changed, 0);
}

}  // namespace pnoolr_to_dlg_test
