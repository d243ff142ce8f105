#include "exchange/personal_account/lk_declaration_writer.h"

#include "common/codes.h"
#include "common/free_name.h"
#include "common/global_state.h"
#include "common/path_keys.h"
#include "common/xml_file.h"
#include "common/xml_value.h"
#include "exchange/personal_account/lk_document.h"
#include "exchange/personal_account/lk_export_collection.h"
#include "exchange/personal_account/lk_sections.h"
#include "platform/sys/file_system.h"

namespace lk_writer {

const char* const kReportRef = "Rpn.Services.PaymentNvos.Models.Dpnvos.Report";
const char* const kMunicipalityRef = "Rpn.Services.Nsi.Models.Municipality";

void Convert(CString& text, unsigned from, unsigned to) {
  text = ConvertCodePage(text, from, to);
}

template <class Doc>
void ConvertDocument(Doc& document, unsigned from, unsigned to) {
  Convert(document.number, from, to);
  Convert(document.alloted_by, from, to);
}

template <class Block>
void ConvertSourceBlock(Block& onvos, unsigned from, unsigned to) {
  Convert(onvos.number, from, to);
  Convert(onvos.name, from, to);
  Convert(onvos.address, from, to);
  for (auto& document : onvos.documents) {
    ConvertDocument(document, from, to);
    for (auto& source : document.sources) {
      Convert(source.name, from, to);
      for (auto& calc : source.calcs) Convert(calc.name, from, to);
    }
  }
}

void AddApplicant(const LkDeclData& data, pugi::xml_node request) {
  using namespace lk_doc;
  pugi::xml_node node = AddObject(request, "applicant_information", "App.Models.ApplicantInformation");
  AddText(node, "full_name_organization", data.full_name);
  AddText(node, "short_name_organization", data.short_name);
  AddText(node, "legal_address_street", data.legal_street);
  AddText(node, "legal_address_post", data.legal_post);
  AddReference(node, "legal_address_municipality", kMunicipalityRef, "oktmo", data.legal_oktmo);
  AddText(node, "post_address_street", data.post_street);
  AddText(node, "post_address_post", data.post_post);
  AddReference(node, "post_address_municipality", kMunicipalityRef, "oktmo", data.post_oktmo);
  AddText(node, "inn", data.inn);
  AddText(node, "ogrn", data.ogrn);
  AddText(node, "kpp", data.kpp);
  AddBoolean(node, "is_separate", data.is_separate != 0);
  AddTextOrNull(node, "branch_name", data.branch_name);
  AddTextOrNull(node, "branch_kpp", data.branch_kpp);
  AddTextOrNull(node, "code_okpo", data.okpo);
  AddTextOrNull(node, "okved", data.okved);
  AddTextOrNull(node, "ceo_full_name", data.ceo_full_name);
  AddTextOrNull(node, "ceo_position", data.ceo_position);
  AddTextOrNull(node, "accountant_surname", data.acc_surname);
  AddTextOrNull(node, "accountant_name", data.acc_name);
  AddTextOrNull(node, "accountant_patronymic", data.acc_patronymic);
  AddTextOrNull(node, "accountant_position", data.acc_position);
  AddTextOrNull(node, "name", data.rep_name);
  AddTextOrNull(node, "surname", data.rep_surname);
  AddTextOrNull(node, "patronymic", data.rep_patronymic);
  AddTextOrNull(node, "work_position", data.rep_position);
  AddTextOrNull(node, "is_ceo", data.is_ceo);
  AddTextOrNull(node, "phone", data.phone);
  AddTextOrNull(node, "email", data.email);
  AddTextOrNull(node, "is_non_resident", data.is_non_resident);
  AddTextOrNull(node, "register_date", data.register_date);
  AddTextOrNull(node, "egrul_egrip_date", data.egrul_date);
  AddTextOrNull(node, "attorney_details", data.attorney);
}

// A section object with its switch; for a section that lists objects, the onvos
// collection when the switch is on (a null node otherwise).
pugi::xml_node AddSection(pugi::xml_node report, const char* name, int enabled, bool listsObjects) {
  CString ref;
  ref.Format("%s.R%s", kReportRef, name + 1);
  pugi::xml_node section = lk_doc::AddObject(report, name, ref);
  lk_doc::AddBoolean(section, "enabled", enabled != 0);
  if (enabled == 0 || !listsObjects) return pugi::xml_node();
  return lk_doc::AddCollection(section, "onvos");
}

void AddReport(const LkDeclData& data, pugi::xml_node request, bool from2023) {
  pugi::xml_node report = lk_doc::AddObject(
      request, "report",
      from2023 ? "Rpn.Services.PaymentNvos.Models.Dpnvos611.Report" : kReportRef);
  if (pugi::xml_node onvos = AddSection(report, "r10", data.r10_on, true))
    for (const LkDeclBlockA& block : data.r10_v) WriteR10Onvos(block, onvos);
  AddSection(report, "r11", data.r11_on, false);
  AddSection(report, "r12", data.r12_on, false);
  if (pugi::xml_node onvos = AddSection(report, "r20", data.r20_on, true))
    for (const LkDeclBlockB& block : data.r20_v) WriteR20Onvos(block, onvos);
  if (pugi::xml_node onvos = AddSection(report, "r30", data.r30_on, true))
    for (const LkDeclBlockC& block : data.r30_v) WriteR30Onvos(block, onvos);
  AddSection(report, "r31", data.r31_on, false);
  pugi::xml_node total = lk_doc::AddCollection(report, "total");
  for (const LkTotalRow& row : data.total_v) WriteLkTotalRow(row, total);
}

void AddServiceRequest(const LkDeclData& data, pugi::xml_node root) {
  const bool from2023 = data.report_year > 2022;
  pugi::xml_node request = lk_doc::AddObject(
      lk_doc::AddCollection(root, "data"), "service_request",
      from2023 ? "Rpn.Services.PaymentNvos.Models.Dpnvos611" : "Rpn.Services.PaymentNvos.Models.Dpnvos");
  request.append_attribute("state_service_id").set_value(from2023 ? "611" : "610");
  request.append_attribute("created_at").set_value(lk_doc::DateTimeText(data.created_at));
  request.append_attribute("updated_at").set_value(lk_doc::DateTimeText(data.updated_at));
  pugi::xml_node territory = lk_doc::AddObject(request, "territory_org", "Rpn.Services.Nsi.Models.TerritoryOrg");
  territory.append_attribute("readonly").set_value("true");
  lk_doc::AddText(territory, "code", data.territory_org);
  pugi::xml_node region = lk_doc::AddObject(request, "region", "Rpn.Services.Nsi.Models.Region");
  region.append_attribute("readonly").set_value("true");
  lk_doc::AddText(region, "oktmo", data.region_oktmo);
  lk_doc::AddInteger(request, "report_year", data.report_year);
  if (data.corr_no != 0) {
    CString serial;
    serial.Format("%d", data.corr_no);
    lk_doc::AddText(request, "doc_type", "2");
    lk_doc::AddText(request, "serial_number", serial);
    lk_doc::AddText(request, "adjustable_report_id", "1");
  } else {
    lk_doc::AddText(request, "doc_type", "1");
  }
  AddApplicant(data, request);
  AddReport(data, request, from2023);
}

// The key and the region digits that name the file, checked before they make a path.
bool FileNameKeysSafe(const LkDeclData& data) {
  return IsSafePathKey(data.inn_sel) && IsSafePathKey(data.region_oktmo.Left(2), 2) &&
         data.region_oktmo.GetLength() >= 2;
}

}  // namespace lk_writer

void ConvertLkDeclTexts(LkDeclData& data, unsigned from, unsigned to) {
  using lk_writer::Convert;
  for (CString* text :
       {&data.version, &data.program, &data.full_name, &data.short_name, &data.legal_street,
        &data.legal_post, &data.legal_mun_text, &data.post_street, &data.post_mun_text,
        &data.branch_name, &data.ceo_full_name, &data.ceo_position, &data.acc_surname,
        &data.acc_name, &data.acc_patronymic, &data.acc_position, &data.rep_name,
        &data.rep_surname, &data.rep_patronymic, &data.rep_position, &data.phone, &data.email,
        &data.attorney})
    Convert(*text, from, to);
  for (LkDeclBlockA& onvos : data.r10_v) lk_writer::ConvertSourceBlock(onvos, from, to);
  for (LkDeclBlockB& onvos : data.r20_v) lk_writer::ConvertSourceBlock(onvos, from, to);
  for (LkDeclBlockC& onvos : data.r30_v) {
    for (CString* text : {&onvos.number, &onvos.name, &onvos.address, &onvos.oro.name,
                          &onvos.oro.number, &onvos.oro.address})
      Convert(*text, from, to);
    for (LkDeclDocC& document : onvos.documents) lk_writer::ConvertDocument(document, from, to);
  }
}

void WriteLkTotalRow(const LkTotalRow& row, pugi::xml_node collection) {
  pugi::xml_node node =
      lk_doc::AddObject(collection, "total", "Rpn.Services.PaymentNvos.Models.Dpnvos.Report.Total");
  lk_doc::AddText(node, "onvos_oktmo_10", row.onvos_oktmo_10);
  const struct {
    const char* name;
    double value;
  } amounts[] = {
      {"previous_payments_total_160", row.previous_payments_total_160},
      {"previous_payments_disharges_161", row.previous_payments_disharges_161},
      {"previous_payments_disharges_png_162", row.previous_payments_disharges_png_162},
      {"previous_payments_dumps_163", row.previous_payments_dumps_163},
      {"previous_payments_wates_164", row.previous_payments_wates_164},
      {"previous_payments_wates_tko_165", row.previous_payments_wates_tko_165},
      {"advance_payments_170", row.advance_payments_170},
      {"advance_payments_discharges_total_171", row.advance_payments_discharges_total_171},
      {"advance_payments_discharges_total_1711", row.advance_payments_discharges_total_1711},
      {"advance_payments_discharges_total_1712", row.advance_payments_discharges_total_1712},
      {"advance_payments_discharges_total_1713", row.advance_payments_discharges_total_1713},
      {"advance_payments_burnes_total_172", row.advance_payments_burnes_total_172},
      {"advance_payments_burnes_total_1721", row.advance_payments_burnes_total_1721},
      {"advance_payments_burnes_total_1722", row.advance_payments_burnes_total_1722},
      {"advance_payments_burnes_total_1723", row.advance_payments_burnes_total_1723},
      {"advance_payments_dumps_total_173", row.advance_payments_dumps_total_173},
      {"advance_payments_dumps_total_1731", row.advance_payments_dumps_total_1731},
      {"advance_payments_dumps_total_1732", row.advance_payments_dumps_total_1732},
      {"advance_payments_dumps_total_1733", row.advance_payments_dumps_total_1733},
      {"advance_payments_wastes_total_174", row.advance_payments_wastes_total_174},
      {"advance_payments_wastes_total_1741", row.advance_payments_wastes_total_1741},
      {"advance_payments_wastes_total_1742", row.advance_payments_wastes_total_1742},
      {"advance_payments_wastes_total_1743", row.advance_payments_wastes_total_1743},
      {"advance_payments_wastes_tko_total_175", row.advance_payments_wastes_tko_total_175},
      {"advance_payments_wastes_tko_total_1751", row.advance_payments_wastes_tko_total_1751},
      {"advance_payments_wastes_tko_total_1752", row.advance_payments_wastes_tko_total_1752},
      {"advance_payments_wastes_tko_total_1753", row.advance_payments_wastes_tko_total_1753},
      {"advance_payment_way_201_id", row.advance_payment_way_201_id},
      {"advance_payment_way_202_id", row.advance_payment_way_202_id},
      {"advance_payment_way_203_id", row.advance_payment_way_203_id},
      {"advance_payment_way_204_id", row.advance_payment_way_204_id},
      {"advance_payment_way_205_id", row.advance_payment_way_205_id},
  };
  for (const auto& amount : amounts) lk_doc::AddQuantity(node, amount.name, amount.value);
}

bool WriteLkDeclaration(LkDeclData& data, CString* written) {
  CreateFolder(_base_patch);
  CreateFolder(_base_patch + "Xml_rep\\");
  if (!lk_writer::FileNameKeysSafe(data)) return false;
  pugi::xml_document doc;
  ConvertLkDeclTexts(data, CP_1251, CP_UTF8);
  pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
  declaration.append_attribute("version").set_value("1.0");
  declaration.append_attribute("encoding").set_value("UTF-8");
  pugi::xml_node root = lk_doc::AddCollection(doc, "response");
  root.append_attribute("Version").set_value(data.version);
  root.append_attribute("Program").set_value(data.program);
  root.append_attribute("ExpDate").set_value(lk_doc::DateTimeText(data.made_at));
  lk_doc::AddObject(root, "uuid", "Uuid").append_child(pugi::node_pcdata).set_value(_ret_GUID(true));
  lk_writer::AddServiceRequest(data, root);
  const CString fileName = LkExportFileName(data);
  const CString stem = fileName.Left(fileName.GetLength() - 4);
  // The first of "<stem>.xml", "<stem>_2.xml" ... that is free.
  const CString folder = _base_patch + "Xml_rep\\";
  const CString path = WriteUnderFreeName([&](int n) { return folder + NumberedName(stem, n, ".xml"); },
                                          XmlFileText(doc, "", XmlLineEnd::CrLf));
  if (written) *written = path.IsEmpty() ? path : path.Mid(folder.GetLength());
  return !path.IsEmpty();
}
