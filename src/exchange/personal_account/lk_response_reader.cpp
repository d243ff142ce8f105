// Reading the regulator's personal-account response files ("LK21").

#include <string>

#include "common/xml_file.h"
#include "common/xml_value.h"
#include "exchange/personal_account/lk_declaration_writer.h"
#include "exchange/personal_account/lk_document.h"
#include "exchange/personal_account/lk_sections.h"
#include "platform/sys/file_system.h"

namespace lk_reader {

// Well-formed UTF-8: no stray continuation bytes, overlong forms, surrogates or values
// beyond U+10FFFF. A file that is not is refused as a whole.
bool IsWellFormedUtf8(const std::string& text) {
  // The check runs on the raw bytes. A leading UTF-8 byte order mark, EF BB BF, decodes to 0xFEFF
  // and passes, while a UTF-16 mark, FF FE, fails at its first byte.
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  while (p < end) {
    const unsigned char lead = *p++;
    if (lead < 0x80) continue;
    int more = 0;
    unsigned value = 0, least = 0;
    // least is the smallest value that needs a sequence of this length. A lead of the form
    // 10xxxxxx, or one from 0xF8 up, matches none of the cases and ends the check.
    if ((lead & 0xE0) == 0xC0) { more = 1; value = lead & 0x1F; least = 0x80; }
    else if ((lead & 0xF0) == 0xE0) { more = 2; value = lead & 0x0F; least = 0x800; }
    else if ((lead & 0xF8) == 0xF0) { more = 3; value = lead & 0x07; least = 0x10000; }
    else return false;
    // Tested before the continuation bytes are touched, so a sequence cut off by the end of the
    // text is refused and p never passes end.
    if (end - p < more) return false;
    for (int i = 0; i < more; ++i, ++p) {
      if ((*p & 0xC0) != 0x80) return false;
      // Each continuation byte adds six bits. E2 82 AC starts with value 2, goes to 0x82 and ends
      // as 0x20AC, which is above its least of 0x800.
      value = (value << 6) | (*p & 0x3F);
    }
    // The masks alone would let these through: C0 80 gives 0, below 0x80, and F4 90 80 80 gives
    // 0x110000.
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
  }
  return true;
}

void ReadApplicant(LkDeclData& data, const pugi::xml_node& node) {
  using lk_doc::Text;
  data.full_name = Text(node, "full_name_organization");
  data.short_name = Text(node, "short_name_organization");
  data.legal_street = Text(node, "legal_address_street");
  data.legal_post = Text(node, "legal_address_post");
  // The municipalities as written (objects), or flat as older files give them.
  data.legal_oktmo = lk_doc::MunicipalityOktmo(node, "legal_address_municipality");
  data.legal_mun_text = Text(node, "legal_address_municipality_name");
  data.post_street = Text(node, "post_address_street");
  data.post_post = Text(node, "post_address_post");
  data.post_oktmo = lk_doc::MunicipalityOktmo(node, "post_address_municipality");
  data.post_mun_text = Text(node, "post_address_municipality_name");
  data.inn = Text(node, "inn", true);
  data.ogrn = Text(node, "ogrn", true);
  data.kpp = Text(node, "kpp", true);
  data.is_separate = lk_doc::Integer(node, "is_separate");
  data.branch_name = Text(node, "branch_name");
  data.branch_kpp = Text(node, "branch_kpp");
  data.okpo = Text(node, "code_okpo");
  data.okved = Text(node, "okved");
  data.ceo_full_name = Text(node, "ceo_full_name");
  data.ceo_position = Text(node, "ceo_position");
  data.rep_name = Text(node, "name");
  data.rep_surname = Text(node, "surname");
  data.rep_patronymic = Text(node, "patronymic");
  data.rep_position = Text(node, "work_position");
  data.is_ceo = Text(node, "is_ceo");
  data.phone = Text(node, "phone");
  data.email = Text(node, "email");
  data.is_non_resident = Text(node, "is_non_resident");
  data.register_date = Text(node, "register_date", true);
  data.egrul_date = Text(node, "egrul_egrip_date");
  data.attorney = Text(node, "attorney_details");
}

// The objects of one enabled section; false when its onvos collection is missing.
template <class Block, class Reader>
bool ReadSection(const pugi::xml_node& report, const char* name, std::vector<Block>& list,
                 Reader read) {
  const pugi::xml_node section = report.child(name);
  // A section that is not enabled counts as read and leaves the list as it was, so the caller goes
  // on to the next one.
  if (!lk_doc::Enabled(section)) return true;
  const pugi::xml_node collection = section.child("onvos");
  if (!collection) return false;
  // The collection and its items share the name onvos. An item that read refuses is left out
  // without failing the section.
  for (pugi::xml_node item : collection.children("onvos")) {
    // A fresh block for each item, because the readers append documents to the block they are
    // given.
    Block block;
    if (read(block, item)) list.push_back(std::move(block));
  }
  return true;
}

}  // namespace lk_reader

// Returns the number of objects read. 0 stands for a refused file and also for one without
// objects. A refusal at a later section leaves the applicant and the earlier sections in data, so
// the caller must go by the result.
int ReadLk21File(LkDeclData& data, const char* path) {
  // Emptied before the first check, so even an unreadable file does not leave the previous
  // declaration in place.
  data.clear();
  pugi::xml_document doc;
  std::string text;
  // The encoding is tested before parsing because pugixml does not validate UTF-8 itself.
  if (!ReadWholeFile(path, text) || !lk_reader::IsWellFormedUtf8(text)) return 0;
  if (!LoadXmlBuffer(doc, text.data(), text.size())) return 0;
  const pugi::xml_node root = doc.document_element();
  if (!root || CString(root.name()) != "response") return 0;
  XmlAttrDate("ExpDate", &data.made_at, root);
  XmlAttrStr("Program", &data.program, root);
  XmlAttrStr("Version", &data.version, root);
  // A missing data element gives a null node whose child is null too, so the one test below covers
  // both levels.
  const pugi::xml_node request = root.child("data").child("service_request");
  if (!request) return 0;
  data.created_at = ParseIsoDate(request.attribute("created_at").value());
  data.report_year = static_cast<uint16_t>(lk_doc::Integer(request, "report_year"));
  const pugi::xml_node applicant = request.child("applicant_information");
  if (!applicant) return 0;
  lk_reader::ReadApplicant(data, applicant);
  const pugi::xml_node report = request.child("report");
  if (!report) return 0;
  if (!lk_reader::ReadSection(report, "r10", data.r10_v, ReadR10Onvos)) return 0;
  int count = static_cast<int>(data.r10_v.size());
  if (!lk_reader::ReadSection(report, "r20", data.r20_v, ReadR20Onvos)) return 0;
  count += static_cast<int>(data.r20_v.size());
  // The objects of r31 join those of r30 in one list, which counts once.
  if (!lk_reader::ReadSection(report, "r30", data.r30_v, ReadR30Onvos)) return 0;
  if (!lk_reader::ReadSection(report, "r31", data.r30_v, ReadR30Onvos)) return 0;
  // With 2 objects in r10, 1 in r20, 3 in r30 and 1 in r31 the result is 2 + 1 + 4 = 7. Adding the
  // list after r30 as well would count its 3 objects twice.
  return count + static_cast<int>(data.r30_v.size());
}
