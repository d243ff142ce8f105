#pragma once
// CDlg_ObrMetItemProps: the modal dialog "Свойства" of the machining method editor: the
// number and name of a process, operation, equipment entry, characteristic or substance
// entry, the grinding-machine flag of equipment and the specific emission of a
// substance in g/s or mg/s. Its owner checks that the number is free among the
// element's siblings before the dialog closes with IDOK.

#include <cstdint>

#include "platform/win/dialog.h"
#include "refbooks/spr_item.h"
#include "ui/label_ctrl.h"
#include "ui/themed_button.h"

enum : UINT { IDD_OBR_MET_ITEM_PROPS = 282 };
enum : int {
  IDC_OMI_TITLE = 1401, IDC_OMI_NUMBER = 1402, IDC_OMI_NAME = 1403, IDC_OMI_GS = 1404, IDC_OMI_MGS = 1405,
  IDC_OMI_MGS_LABEL = 1406, IDC_OMI_GS_LABEL = 1407, IDC_OMI_GRINDING = 1408,
};
// The levels of the machining tables.
enum : int { kObrMetProcess = 1, kObrMetOperation = 2, kObrMetEquipment = 3, kObrMetFeature = 4, kObrMetSubstance = 5 };

// The editor side of the dialog.
class ObrMetItemOwner {
 public:
  virtual ~ObrMetItemOwner() = default;
  // True when no sibling of the element at the level has the number; otherwise the
  // owner has said "Такой код уже существует!".
  virtual bool AcceptItemCode(int level, int32_t number) = 0;
};

// The specific emission that a table element keeps in its two words, g/s.
double SprItemValue(const _SPR_ITEM& item);
void SetSprItemValue(_SPR_ITEM& item, double value);

class CDlg_ObrMetItemProps : public CDialog {
 public:
  explicit CDlg_ObrMetItemProps(CWnd* parent = nullptr);

  ObrMetItemOwner* m_pOwner = nullptr;
  _SPR_ITEM m_item;  // kind = the level
  uint8_t m_bAddMode = 0;
  int32_t m_nFlagS = 0;
  uint8_t m_bChanged = 0;
  LinkLabel m_title;
  CThemeButton m_btnOK, m_btnCancel;

  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void SetupFields();
  void OnNumberChange();
  void OnNameChange();
  void OnGramsChange();
  void OnMilligramsChange();
  void OnGrindingClick();
  DECLARE_MESSAGE_MAP()

 private:
  bool Focused(int id) const;
};
