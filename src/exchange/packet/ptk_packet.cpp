/*
 * Turns a packet in memory into UTF-8 XML and reads one back. Saving needs FileName to be set and
 * takes its content from PacketText, while PtkPacketName composes a suggested name separately.
 * Reading passes from the loaded document to ReadPtkHeader and then to the ORG_INFO list, and
 * yields the number of organisations, 0 when there is nothing to take. Texts are held in cp1251,
 * so both directions convert; on reading, the Version attribute decides whether that is needed,
 * and it must therefore be known first.
 */
#include "exchange/packet/ptk_packet.h"

#include <cstdio>
#include <cstring>

#include "common/global_state.h"
#include "common/xml_file.h"
#include "common/xml_value.h"
#include "exchange/packet/ptk_xml.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"
#include "refbooks/coef_ref.h"
#include "refbooks/region_old_ref.h"

namespace ptk_packet {

const char kProgramVersion[] = "5.02.36";
// Must be one of the versions in CarriesUtf8, because PacketText writes UTF-8 whatever stands
// here.
const char kWrittenVersion[] = "1.8";
const char kRootName[] = "DATA_PACKET_NI";

// The number of the program's region in the regional reference; 0 when not found.
int16_t ProgramRegionCode() {
  // Both sides are narrowed to 16 unsigned bits, so the comparison does not depend on the sign of
  // the stored types.
  const uint16_t home = static_cast<uint16_t>(_KOEF_DEFAULT.d_okato_reg);
  for (const _REGION_REC& region : region_v)
    if (static_cast<uint16_t>(region.S) == home) return static_cast<int16_t>(region.P);
  return 0;
}

// The organisation word of the file name. Besides the removals that give the word its
// form, characters a file name cannot hold (control characters, ":?<>|") become "_",
// since the short name comes from data.
CString FileNameWord(const _PTK_PACKET& packet) {
  CString word = packet.INN;
  // The cut to 26 comes before the removals, so removed characters count towards it. The final cut
  // to 32 can therefore shorten only a word made from the INN.
  if (!packet._ORG_INFO_v.empty()) word = packet._ORG_INFO_v.front().SNAME.Left(26);
  static const char kRemoved[] = "\"'\\/*+.\xBB\xAB";
  CString kept;
  for (int i = 0; i < word.GetLength(); ++i) {
    const char c = word[i];
    if (std::strchr(kRemoved, c) != nullptr) continue;
    // The cast matters where char is signed: Cyrillic letters in cp1251 are negative there and
    // would all pass for control characters.
    const bool control = static_cast<unsigned char>(c) < 32 || c == 127;
    kept += (control || std::strchr(":?<>|", c) != nullptr) ? '_' : c;
  }
  kept.TrimLeft(' ');
  return kept.Left(32);
}

// Root attributes as written; a whole-year period is written as 0.
void AddRootAttributes(const _PTK_PACKET& packet, pugi::xml_node root) {
  XmlAddAttr(root, "Version", kWrittenVersion);
  XmlAddAttr(root, "Program", packet.Program);
  XmlAddAttr(root, "ExpDate", packet.ExpDate.Format("%Y-%m-%dT%H:%M:%SZ"));
  XmlAddAttr(root, "DocType", 0);
  XmlAddAttr(root, "RPN_TO", 5);
  XmlAddAttr(root, "YEAR", packet.YEAR);
  XmlAddAttr(root, "RPT_PERIOD", packet.RPT_PERIOD > 4 ? 0 : packet.RPT_PERIOD);
  XmlAddAttr(root, "CALC_TYPE", packet.CALC_TYPE);
  XmlAddAttr(root, "NUMB_COR_RPT", packet.NUMB_COR_RPT);
  XmlAddAttr(root, "INN", packet.INN);
  XmlAddAttr(root, "KPP", packet.KPP);
  XmlAddAttr(root, "OGRN", packet.OGRN);
}

// The export time as the writer above puts it ("2015-04-20T10:15:00Z", the local time
// with a "Z" behind it), else a date as other programs write it (dd.mm.yyyy or
// yyyy-mm-dd); 0 when it is neither.
CTime ExportTime(const char* text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, end = 0;
  // %n gives the number of characters read; 19 is the length of the fully padded form, so
  // "2015-4-20T10:15:00", which ends at 18, is left to the date parser.
  if (std::sscanf(text, "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second, &end) == 6 &&
      end == 19 && (text[end] == '\0' || std::strcmp(text + end, "Z") == 0)) {
    // %2d also accepts a sign, so "-1" can arrive as an hour; the ranges are checked before a
    // CTime is built from them.
    if (ParseIsoDate(text).GetTime() == 0 || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59)
      return CTime(0);
    return CTime(year, month, day, hour, minute, second);
  }
  return ParseDateText(text);
}

// Versions whose texts are UTF-8; "1.1" and "1.2" carry cp1251.
bool CarriesUtf8(const CString& version) {
  static const char* const kVersions[] = {"1.0", "1.3", "1.4", "1.5", "1.6", "1.7", "1.8"};
  // An unknown or empty version falls through to false, and its texts are kept as they are.
  for (const char* v : kVersions)
    if (version == v) return true;
  return false;
}

}  // namespace ptk_packet

void _PTK_PACKET::clear() {
  ExpDate = CTime(0);
  Program.Format("Vorun ПЛАТЕЖИ %s", ptk_packet::kProgramVersion);
  _ORG_INFO_v.clear();
  _ADD_ORG_INFO_v.clear();
  YEAR = 0;
  RPT_PERIOD = 0;
  INN.Empty();
  KPP.Empty();
  OGRN.Empty();
  CALC_TYPE.Empty();
  NUMB_COR_RPT.Empty();
  FileName.Empty();
}

CString JoinLegalAddress(const CString& index, const CString& address, const CString& street) {
  CString text = index;
  // Format writes into text while reading its arguments, so the old value is passed as a temporary
  // copy, which lives until the statement ends.
  if (!address.IsEmpty()) text.Format("%s, %s", CString(text).GetString(), address.GetString());
  if (!street.IsEmpty()) text.Format("%s, %s", CString(text).GetString(), street.GetString());
  return text;
}

CString _PTK_ORG_INFO::_ret_ADDR_JUR() const { return JoinLegalAddress(ADDJ_INDEX, ADDR_JUR, ADDJ_STREET); }

// Copies all it needs from the packet, so At can be called for several times without the packet.
PtkPacketName::PtkPacketName(const _PTK_PACKET& packet)
    : code_(ptk_packet::ProgramRegionCode()), word_(ptk_packet::FileNameWord(packet)), year_(packet.YEAR),
      period_(packet.RPT_PERIOD) {}

CString PtkPacketName::At(CTime now) const {
  const CString saved = now.Format("%d-%m-%Y_%H-%M-%S");
  CString name;
  // A period above 4 means the whole year and gets the name without a quarter. The region code has
  // at least two digits: 7 gives "07".
  if (period_ > 4)
    name.Format("%.2d_рсч_%s_%d_год_%s.xml", code_, word_.GetString(), year_, saved.GetString());
  else
    name.Format("%.2d_рсч_%s_%d_%d_квартал_%s.xml", code_, word_.GetString(), year_, period_, saved.GetString());
  return name;
}

CString PtkPacketFileNameAt(const _PTK_PACKET& packet, CTime now) { return PtkPacketName(packet).At(now); }

CString PtkPacketFileName(const _PTK_PACKET& packet) {
  return PtkPacketFileNameAt(packet, CTime::GetCurrentTime());
}

std::string _PTK_PACKET::PacketText() {
  // Has to come before the nodes are built, since they take their text from the members. It
  // converts the packet itself, not a copy.
  ConvertPtkPacketText(CP_1251, CP_UTF8);
  pugi::xml_document doc;
  pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
  declaration.append_attribute("version").set_value("1.0");
  declaration.append_attribute("encoding").set_value("UTF-8");
  pugi::xml_node root = doc.append_child(ptk_packet::kRootName);
  ptk_packet::AddRootAttributes(*this, root);
  for (const _PTK_ORG_INFO& org : _ORG_INFO_v) org.put_ORG_INFO_node(root);
  // The additional organisations follow under the same element name, so a reader finds them all in
  // _ORG_INFO_v.
  for (const _PTK_ORG_INFO& org : _ADD_ORG_INFO_v) org.put_ORG_INFO_node(root);
  return XmlFileText(doc);
}

bool _PTK_PACKET::WritePtkPacket() {
  if (FileName.IsEmpty()) {
    AfxMessageBox("ОШИБКА СОХРАНЕНИЯ ФАЙЛА!", MB_OK);
    return false;
  }
  // The report folder exists whatever folder the file goes to; failing to make it is
  // the save's concern.
  CreateFolder(_base_patch);
  // The parent folder is made first, as this one lies inside it.
  CreateFolder(_base_patch + "Xml_rep\\");
  return WriteNewFile(FileName, PacketText());
}

int32_t _PTK_PACKET::ReadPtkPacket(const char* path) {
  // Clears before loading, so a file that cannot be read leaves an empty packet and not the
  // previous one.
  clear();
  pugi::xml_document doc;
  if (!LoadXmlFile(doc, path)) return 0;
  return ReadPtkPacket(doc.document_element());
}

int32_t _PTK_PACKET::ReadPtkPacket(const pugi::xml_node& root) {
  if (ReadPtkHeader(root) == 0) return 0;
  ptk_xml::ReadList(root, "ORG_INFO", _ORG_INFO_v, &_PTK_ORG_INFO::get_ORG_INFO_node);
  // Only the organisations are converted here; the header's texts were converted in ReadPtkHeader
  // while this list was still empty, so no text is converted twice.
  if (TextsInUtf8()) ConvertPtkOrgInfoText(_ORG_INFO_v, CP_UTF8, CP_1251);
  return static_cast<int32_t>(_ORG_INFO_v.size());
}

// Takes only the export time, program and version from the root and counts the organisations
// without reading them, so it also serves as a quick look at a packet. The root name is compared
// without regard to case; another root gives 0.
int32_t _PTK_PACKET::ReadPtkHeader(const pugi::xml_node& root) {
  clear();
  if (!root || CString(root.name()).CompareNoCase(ptk_packet::kRootName) != 0) return 0;
  ExpDate = ptk_packet::ExportTime(root.attribute("ExpDate").value());
  XmlAttrStr("Program", &Program, root);
  XmlAttrStr("Version", &Version, root);
  int32_t count = 0;
  for (pugi::xml_node org = root.child("ORG_INFO"); org; org = org.next_sibling("ORG_INFO")) ++count;
  if (count > 0 && TextsInUtf8()) ConvertPtkPacketText(CP_UTF8, CP_1251);
  return count;
}

bool _PTK_PACKET::TextsInUtf8() const { return ptk_packet::CarriesUtf8(Version); }
