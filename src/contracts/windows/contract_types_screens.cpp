// The contract types window over three types with the first one's payment bases, the
// contract type dialog of that type, and the payment basis dialog of its first basis.

#include "contracts/windows/dlg_contract_type.h"
#include "contracts/windows/dlg_contract_types.h"
#include "contracts/windows/dlg_payment_basis.h"
#include "platform/win/screen_registry.h"

namespace contract_types_screens {

// The same basis variable fills both entries: push_back stores a copy, so setting i to 2 and a new
// ni afterwards leaves the first entry as it was.
ContractType SampleType() {
  ContractType type;
  type.n = "Оказание услуг по расчету платы за НВОС";
  type.i = 1, type.group = 1, type.nra = 12, type.oe = 2, type.s = "Э";
  type.tmpl_dog = "dog_nvos.dot", type.tmpl_ch = "sch.dot", type.tmpl_act = "act.dot", type.tmpl_prot = "prot.dot";
  type.tmpl_act_prot = "act_prot.dot", type.tmpl_pko = "pko.dot", type.tmpl_sf = "sf.dot";
  type.tmpl_dov = "dov.dot", type.tmpl_dov_ecp = "dov_ecp.dot";
  _ID_NAME_ITEM basis;
  basis.i = 1, basis.ni = "Оплата по договору № ###НОМ_ДОГ### за расчет платы";
  type.osn_v.push_back(basis);
  basis.i = 2, basis.ni = "Предоплата по договору за разработку проекта нормативов";
  type.osn_v.push_back(basis);
  return type;
}

// The reference of the screens, put back after the picture.
class SampleTypes {
 public:
  // The list is copied in the initializer, before the body overwrites it; copied any later, the
  // destructor would put the samples back instead of the former types.
  SampleTypes() : saved_(dogovor_type_v) {
    dogovor_type_v = {SampleType(), SampleType(), SampleType()};
    // The entries start as equal copies and are then told apart. The second gets number 2 and
    // loses its payment bases; the third gets number 3 and group 2 and keeps both bases.
    dogovor_type_v[1].n = "Разработка проекта нормативов образования отходов", dogovor_type_v[1].i = 2;
    dogovor_type_v[1].nra = 0, dogovor_type_v[1].osn_v.clear();
    dogovor_type_v[2].n = "Инвентаризация источников выбросов", dogovor_type_v[2].i = 3, dogovor_type_v[2].group = 2;
  }
  ~SampleTypes() { dogovor_type_v = saved_; }

 private:
  std::vector<ContractType> saved_;
};

void TakeContractTypes(ScreenShot& shot) {
  // Declared before the window, so it is destroyed after it: the sample list stays in place for
  // the window's whole life.
  SampleTypes types;
  CDlg_ContractTypes window;
  shot.TakeModal(window);
}

void TakeContractType(ScreenShot& shot) {
  CDlg_ContractType dialog;
  dialog._rec = SampleType();
  dialog.dog_type_index = 0;
  shot.TakeModal(dialog);
}

void TakePaymentBasis(ScreenShot& shot) {
  SampleTypes types;
  CDlg_PaymentBasis dialog;
  // The basis is a copy, and the two indexes below name the entry it came from, so all three must
  // point to the same place.
  dialog.basis = dogovor_type_v[0].osn_v[0];
  dialog.dog_type_index = 0;
  dialog.osn_index = 0;
  shot.TakeModal(dialog);
}

}  // namespace contract_types_screens

REGISTER_SCREEN("contract_types", contract_types_screens::TakeContractTypes);
REGISTER_SCREEN("contract_type", contract_types_screens::TakeContractType);
REGISTER_SCREEN("payment_basis", contract_types_screens::TakePaymentBasis);
