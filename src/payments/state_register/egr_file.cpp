#include "payments/state_register/egr_file.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "common/codes.h"
#include "common/xml_value.h"
#include "platform/sys/file_system.h"
#include "platform/text/cp1251.h"
#include "platform/ui_services.h"

namespace egr_file {

CString Attr(const pugi::xml_node& node, const char* name) { return node.attribute(name).value(); }
int32_t Number(const CString& text) { return std::atoi(text); }
CTime IsoDate(const pugi::xml_node& node, const char* name) { return ParseIsoDate(node.attribute(name).value()); }

// X, blank, Y without stray blanks.
CString Composed(const CString& first, const CString& second) {
  CString text = first + " " + second;
  text.Trim();
  return text;
}

// The address parts of the current cp1251 layouts under an АдресРФ element.
void ReadAddressParts(const pugi::xml_node& adr, _EGR_ADR& a) {
  const pugi::xml_node region = adr.child("Регион"), city = adr.child("Город");
  const pugi::xml_node place = adr.child("НаселПункт"), street = adr.child("Улица");
  a.region_name = Composed(Attr(region, "НаимРегион"), Attr(region, "ТипРегион"));
  a.city = Composed(Attr(city, "ТипГород"), Attr(city, "НаимГород"));
  a.settlement = Composed(Attr(place, "ТипНаселПункт"), Attr(place, "НаимНаселПункт"));
  a.street = Composed(Attr(street, "ТипУлица"), Attr(street, "НаимУлица"));
}

// The main code, then ";" and each additional one: a missing main code leaves a
// leading ";".
CString ReadOkved(const pugi::xml_node& okved) {
  CString text = Attr(okved.child("СвОКВЭДОсн"), "КодОКВЭД");
  for (pugi::xml_node extra : okved.children("СвОКВЭДДоп")) text += ";" + Attr(extra, "КодОКВЭД");
  return text;
}

void AddAddress(_EGR_REC& entry, _EGR_ADR&& a) {
  entry.addresses.push_back(std::move(a));
  entry.make_address();
}

bool IsFileRoot(const char* name) { return CString(name).CompareNoCase("Файл") == 0; }

// An extract is read whole into memory, some times its size: a bigger file is no
// extract a workstation can take.
constexpr std::uintmax_t kMaxFileSize = 256u << 20;

}  // namespace egr_file

bool _EGR_FILE::load(const char* path, bool takeUl, bool takeIp) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(NativePath(path), error);
  if (!error && size > egr_file::kMaxFileSize) {
    CString text;
    text.Format("Файл выписки реестра больше 256 МБ и не считывается:\n\n%s", ShownPath(path).GetString());
    AfxMessageBox(text);
    return false;
  }
  if (!ReadWholeFile(path, bytes)) return false;
  // A file in UTF-8 (the small-business register, or any layout saved so by another
  // program) is converted before any field is read, and only when every character has
  // its cp1251 byte; else it is named and refused.
  bool lossless = false;
  const bool utf8 = cp1251::IsUtf8Text(bytes, converted, lossless);
  if (utf8 && !lossless) {
    CString text;
    text.Format("Файл записан в кодировке UTF-8, и не все его знаки есть в кодировке Windows-1251:\n%s\n\n"
                "Файл не загружен.",
                ShownPath(path).GetString());
    AfxMessageBox(text, MB_OK | MB_ICONWARNING);
    return false;
  }
  return read_layout(utf8 ? converted : bytes, takeUl, takeIp, utf8);
}

bool _EGR_FILE::read_layout(std::string& bytes, bool takeUl, bool takeIp, bool fromUtf8) {
  using namespace egr_file;
  pugi::xml_document doc;
  if (!doc.load_buffer_inplace(bytes.data(), bytes.size())) return false;
  const pugi::xml_node root = doc.document_element();
  if (!root) return false;
  const CString name = root.name();
  if (name.CompareNoCase("EGRUL_UL_DATA") == 0) {
    if (!takeUl) return false;
    read_UL_DATA(root);
    return true;
  }
  if (name.CompareNoCase("EGRIP_IP_DATA") == 0) {
    if (!takeIp) return false;
    read_IP_DATA(root);
    return true;
  }
  if (!IsFileRoot(name)) return false;
  const CString kind = Attr(root, "ТипИнф");
  if (kind.CompareNoCase("ЕГРЮЛ_ОТКР_СВЕД") == 0) return read_EGRUL(root);
  if (kind.CompareNoCase("ЕГРИП_ОТКР_СВЕД") == 0) return read_EGRIP(root);
  // The small-business register is published in UTF-8 only.
  if (fromUtf8 && kind.CompareNoCase("РЕЕСТРМСП") == 0) return read_MSP(root, takeUl, takeIp);
  return false;
}

bool _EGR_FILE::read_EGRUL(const pugi::xml_node& root) {
  using namespace egr_file;
  list.clear();
  // A refused document sets only the INN, which the next one sets again: the entry is
  // made anew only once it has been taken.
  _EGR_REC entry;
  for (pugi::xml_node document : root.children("Документ")) {
    const pugi::xml_node ul = document.child("СвЮЛ");
    entry.inn = PadInnLeft(Attr(ul, "ИНН"));
    if (keep && !keep(entry)) continue;
    _EGR_ADR a;
    entry.ogrn = Attr(ul, "ОГРН");
    entry.kpp = Attr(ul, "КПП");
    entry.okopf = Attr(ul, "КодОПФ");
    const pugi::xml_node names = ul.child("СвНаимЮЛ");
    entry.name_short = Attr(names, "НаимЮЛСокр");
    // The layouts from 4.06 on keep the short name in an element of its own.
    if (entry.name_short.IsEmpty()) entry.name_short = Attr(names.child("СвНаимЮЛСокр"), "НаимСокр");
    if (entry.name_short.IsEmpty()) entry.name_full = Attr(names, "НаимЮЛПолн");
    const pugi::xml_node adr = ul.child("СвАдресЮЛ").child("АдресРФ");
    entry.region = Number(Attr(adr, "КодРегион"));
    a.index = Attr(adr, "Индекс");
    a.house = Attr(adr, "Дом");
    a.flat = Attr(adr, "Кварт");
    ReadAddressParts(adr, a);
    entry.okved = ReadOkved(ul.child("СвОКВЭД"));
    entry.reg_date = IsoDate(ul.child("СвОбрЮЛ"), "ДатаОГРН");
    if (entry.reg_date.GetTime() == 0) entry.reg_date = IsoDate(ul, "ДатаОГРН");
    if (const pugi::xml_node stop = ul.child("СвПрекрЮЛ")) {
      entry.end_date = IsoDate(stop, "ДатаПрекрЮЛ");
      entry.status = Number(Attr(stop.child("СпПрекрЮЛ"), "КодСпПрекрЮЛ"));
    }
    AddAddress(entry, std::move(a));
    list.push_back(std::move(entry));
    entry.clear();
  }
  return true;
}

bool _EGR_FILE::read_EGRIP(const pugi::xml_node& root) {
  using namespace egr_file;
  list.clear();
  _EGR_REC entry;  // made anew once taken, as in read_EGRUL
  for (pugi::xml_node document : root.children("Документ")) {
    const pugi::xml_node ip = document.child("СвИП");
    entry.inn = PadInnLeft(Attr(ip, "ИННФЛ"));
    if (keep && !keep(entry)) continue;
    _EGR_ADR a;
    const pugi::xml_node fio = ip.child("СвФЛ").child("ФИОРус");
    entry.name_short = Attr(fio, "Фамилия");
    for (const char* part : {"Имя", "Отчество"}) {
      if (!entry.name_short.IsEmpty()) entry.name_short += " ";
      entry.name_short += Attr(fio, part);
    }
    const pugi::xml_node adr = ip.child("СвАдрМЖ").child("АдресРФ");
    entry.region = Number(Attr(adr, "КодРегион"));
    ReadAddressParts(adr, a);
    entry.okved = ReadOkved(ip.child("СвОКВЭД"));
    entry.reg_date = IsoDate(ip.child("СвРегИП"), "ДатаОГРНИП");
    if (entry.reg_date.GetTime() == 0) entry.reg_date = IsoDate(ip, "ДатаОГРНИП");
    if (const pugi::xml_node stop = ip.child("СвПрекращ")) {
      const pugi::xml_node status = stop.child("СвСтатус");
      entry.status = Number(Attr(status, "КодСтатус"));
      entry.end_date = IsoDate(status, "ДатаПрекращ");
    }
    AddAddress(entry, std::move(a));
    list.push_back(std::move(entry));
    entry.clear();
  }
  return true;
}

bool _EGR_FILE::read_MSP(const pugi::xml_node& root, bool takeUl, bool takeIp) {
  using namespace egr_file;
  _EGR_REC entry;
  for (pugi::xml_node document : root.children("Документ")) {
    const int32_t kind = Number(Attr(document, "ВидСубМСП"));
    const bool read = kind == 1 && takeUl ? read_MSP_UL(document, entry)
                      : kind == 2 && takeIp ? read_MSP_IP(document, entry)
                                            : false;
    if (read) {
      list.push_back(std::move(entry));
      entry.clear();
    }
  }
  return true;
}

namespace egr_file {

// The entry of a small-business document with its INN, to be kept or refused; a refused
// one sets only these, which the next document sets again.
void StartMspEntry(const CString& inn, _EGR_REC& entry) {
  entry.from_msp = 1;
  entry.inn = PadInnLeft(inn);
}

void ReadMspCategory(const pugi::xml_node& document, _EGR_REC& entry) {
  entry.msp_cat = static_cast<int16_t>(Number(Attr(document, "КатСубМСП")));
}

// The place and the activity codes, common to both kinds of subject.
void ReadMspPlaceAndOkved(const pugi::xml_node& document, _EGR_REC& entry) {
  if (const pugi::xml_node place = document.child("СведМН")) {
    _EGR_ADR a;
    entry.region = Number(Attr(place, "КодРегион"));
    const pugi::xml_node region = place.child("Регион"), city = place.child("Город");
    const pugi::xml_node settlement = place.child("НаселПункт");
    const char* name = "Наим";
    const char* type = "Тип";
    a.region_name = Composed(Attr(region, name), Attr(region, type));
    a.city = Composed(Attr(city, type), Attr(city, name));
    a.settlement = Composed(Attr(settlement, type), Attr(settlement, name));
    AddAddress(entry, std::move(a));
  }
  if (const pugi::xml_node okved = document.child("СвОКВЭД")) {
    std::vector<_OKVED_ITEM> items;
    const char* code = "КодОКВЭД";
    const CString main = Attr(okved.child("СвОКВЭДОсн"), code);
    if (!main.IsEmpty()) items.push_back({main, CString(), 1, 0});
    for (pugi::xml_node extra : okved.children("СвОКВЭДДоп")) {
      const CString text = Attr(extra, code);
      if (!text.IsEmpty()) items.push_back({text, CString(), 0, 0});
    }
    entry.okved = JoinOkved(items);
  }
}

}  // namespace egr_file

bool _EGR_FILE::read_MSP_UL(const pugi::xml_node& document, _EGR_REC& entry) {
  using namespace egr_file;
  const pugi::xml_node org = document.child("ОргВклМСП");
  StartMspEntry(Attr(org, "ИННЮЛ"), entry);
  if (keep && !keep(entry)) return false;
  ReadMspCategory(document, entry);
  entry.name_short = Attr(org, "НаимОргСокр");
  if (entry.name_short.IsEmpty()) entry.name_full = Attr(org, "НаимОрг");
  ReadMspPlaceAndOkved(document, entry);
  return true;
}

bool _EGR_FILE::read_MSP_IP(const pugi::xml_node& document, _EGR_REC& entry) {
  using namespace egr_file;
  const pugi::xml_node ip = document.child("ИПВклМСП");
  StartMspEntry(Attr(ip, "ИННФЛ"), entry);
  if (keep && !keep(entry)) return false;
  ReadMspCategory(document, entry);
  if (const pugi::xml_node fio = ip.child("ФИОИП")) {
    entry.name_firm = "ИП " + Attr(fio, "Фамилия") + " " + Attr(fio, "Имя") + " " +
                      Attr(fio, "Отчество");
  }
  ReadMspPlaceAndOkved(document, entry);
  return true;
}
