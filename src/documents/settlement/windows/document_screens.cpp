// The pictures of the document card and the enterprise documents window, over document
// types, stages and a document list of their own in a scratch folder.


#include "common/global_state.h"
#include "documents/settlement/doc_types.h"
#include "documents/settlement/windows/dlg_document.h"
#include "documents/settlement/windows/dlg_enterprise_docs.h"
#include "refbooks/classifiers.h"
#include "platform/win/screen_registry.h"

namespace document_screens {

constexpr char kKey[] = "005200000001";

// The types and stages of the pictures in place of the reference books, and the external
// data in a scratch folder; everything given back afterwards.
class ScratchDocuments {
 public:
  ScratchDocuments() : types_(doc_type_v), stages_(doc_etap_v), ext_(_ex_data_patch), payers_(_pl_fact_patch) {
    _ex_data_patch = folder_.Path().c_str();
    _pl_fact_patch = folder_.Path().c_str();
    doc_type_v.clear();
    const struct {
      int32_t code;
      const char* name;
    } types[] = {{2, "Требование старое"}, {4, "Требование"}, {20, "Акт сверки старый"}, {21, "Акт сверки. КБК"},
                 {50, "Расчет пени"}};
    for (const auto& t : types) doc_type_v.push_back(DocType{t.code, t.code, t.name, "", "rpn_t2.dot", {}});
    doc_etap_v.clear();
    const char* stages[] = {"Подготовлен", "Направлен плательщику", "Исполнен"};
    for (int32_t i = 0; i < 3; ++i) {
      _SPR_ITEM stage;
      stage.I = i + 1;
      stage.N = stages[i];
      doc_etap_v.push_back(stage);
    }
  }
  ~ScratchDocuments() {
    doc_type_v = types_;
    doc_etap_v = stages_;
    _ex_data_patch = ext_;
    _pl_fact_patch = payers_;
  }

 private:
  std::vector<DocType> types_;
  std::vector<_SPR_ITEM> stages_;
  CString ext_, payers_;
  ScreenFolder folder_{"vorun_doc_screens"};
};

void TakeCard(ScreenShot& shot) {
  ScratchDocuments scratch;
  CDlg_Document dialog;
  EnterprisePaymentData& doc = dialog.m_doc;
  doc.key = kKey;
  doc.T = 2;
  doc.ET = 2;
  doc.EI = "17/2023";
  doc.D = CTime(2023, 7, 12, 0, 0, 0);
  doc.S = CTime(2023, 8, 11, 0, 0, 0);
  doc.O = "Петрова Анна Александровна";
  doc.N = "ООО \"Ромашка\"";
  doc.A = "603000, г. Нижний Новгород, ул. Большая Покровская, д. 1";
  doc.Y = 2023;
  doc.K = 2;
  for (const char* text : {"Не представлена декларация о плате за негативное воздействие за 2 квартал 2023 года.",
                           "Плата за выбросы стационарными источниками внесена не в полном объеме.\r\nДоплатите "
                           "недостающую сумму.",
                           "Не указан ОКТМО промплощадки № 2."})
    doc.claims.push_back(ClaimEntry{text});
  const struct {
    const char* oktmo;
    double paid, declared, computed;
  } rows[] = {{"22701000000", 15300, 15300, 16120.45}, {"22702000001", 0, 4820.5, 4820.5}};
  for (const auto& r : rows) {
    KbkGroupTable table;
    table.oktmo = r.oktmo;
    table.amount1 = r.paid;
    table.amount2 = r.declared;
    table.amount3 = r.computed;
    doc.tables.push_back(table);
  }
  shot.TakeModal(dialog);
}

void TakeDocuments(ScreenShot& shot) {
  ScratchDocuments scratch;
  CDlg_EnterpriseDocs dialog;
  dialog.m_list.key = kKey;
  const struct {
    int32_t type;
    const char* number;
    int day, month;
    int16_t from, to;
    int32_t stage;
  } docs[] = {{20, "12/2023", 14, 3, 2021, 2022, 3}, {21, "31/2023", 5, 6, 2022, 2023, 2},
              {4, "45/2023", 20, 7, 2023, 2023, 1}, {50, "52/2023", 1, 8, 2020, 2023, 0}};
  for (const auto& d : docs) {
    EnterprisePaymentData doc;
    doc.key = kKey;
    doc.I = dialog.m_list.NextDocId();
    doc.T = d.type;
    doc.EI = d.number;
    doc.D = CTime(2023, d.month, d.day, 0, 0, 0);
    doc.S_AY = d.from;
    doc.S_AK = 1;
    doc.E_AY = d.to;
    doc.E_AK = 4;
    doc.ET = d.stage;
    doc.O = "Петрова Анна Александровна";
    dialog.m_list.records.push_back(doc);
  }
  dialog.m_list.records[2].T_I = 4;
  dialog.m_list.records[2].T_Y = 2022;
  dialog.m_list.records[3].U = 1;
  dialog.m_list.records[3].F = dialog.m_list.records[3].DocFileName();
  if (!ExampleFileWritten(dialog.m_list.SaveDocList(), dialog.m_list.DocListFileName())) return;
  shot.TakeModal(dialog);
}

}  // namespace document_screens

REGISTER_SCREEN("document_card_309", document_screens::TakeCard);
REGISTER_SCREEN("enterprise_docs_308", document_screens::TakeDocuments);
