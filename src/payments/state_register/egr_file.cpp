#include "payments/state_register/egr_file.h"

#include <cstdlib>
#include <cstring>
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

const char* Value(const pugi::xml_node& node, const char* name) { return node.attribute(name).value(); }
CString Attr(const pugi::xml_node& node, const char* name) { return Value(node, name); }
int32_t Number(const pugi::xml_node& node, const char* name) { return std::atoi(Value(node, name)); }
CTime IsoDate(const pugi::xml_node& node, const char* name) { return ParseIsoDate(Value(node, name)); }

// X, blank, Y without stray blanks, made in one piece: every kept entry composes several.
CString Composed(const char* first, const char* second) {
  CString text;
  std::string& s = text.str();
  const size_t a = std::strlen(first), b = std::strlen(second);
  s.reserve(a + 1 + b);
  s.append(first, a).append(1, ' ').append(second, b);
  text.Trim();
  return text;
}

CString ComposedOf(const pugi::xml_node& node, const char* first, const char* second) {
  return Composed(Value(node, first), Value(node, second));
}

// The address parts of the current cp1251 layouts under an АдресРФ element.
void ReadAddressParts(const pugi::xml_node& adr, _EGR_ADR& a) {
  a.region_name = ComposedOf(adr.child("Регион"), "НаимРегион", "ТипРегион");
  a.city = ComposedOf(adr.child("Город"), "ТипГород", "НаимГород");
  a.settlement = ComposedOf(adr.child("НаселПункт"), "ТипНаселПункт", "НаимНаселПункт");
  a.street = ComposedOf(adr.child("Улица"), "ТипУлица", "НаимУлица");
}

// The main code, then ";" and each additional one: a missing main code leaves a
// leading ";".
CString ReadOkved(const pugi::xml_node& okved) {
  CString text = Attr(okved.child("СвОКВЭДОсн"), "КодОКВЭД");
  for (pugi::xml_node extra : okved.children("СвОКВЭДДоп")) {
    text += ';';
    text += Value(extra, "КодОКВЭД");
  }
  return text;
}

void AddAddress(_EGR_REC& entry, _EGR_ADR&& a) {
  entry.addresses.push_back(std::move(a));
  entry.make_address();
}

bool IsFileRoot(const char* name) { return CString(name).CompareNoCase("Файл") == 0; }

// A name of the small-business register as its files spell it, in UTF-8.
const char* Utf8(const char8_t* name) { return reinterpret_cast<const char*>(name); }

// A text of a UTF-8 file in cp1251; false when it is no well-formed UTF-8 or holds a
// character that cp1251 lacks. Plain ASCII, every INN and code, is taken as it is.
bool FromUtf8Value(const char* value, std::string& out) {
  const char* end = value;
  while (*end != '\0' && static_cast<unsigned char>(*end) < 0x80) ++end;
  if (*end == '\0') {
    out.assign(value, end);
    return true;
  }
  bool lossless = false;
  return cp1251::IsUtf8Text(value, out, lossless) && lossless;
}

// The value of a UTF-8 attribute in cp1251; unmapped is set when it has no cp1251 form.
CString Utf8Attr(const pugi::xml_node& node, const char* name, bool& unmapped) {
  CString text;
  if (!FromUtf8Value(Value(node, name), text.str())) unmapped = true;
  return text;
}

// The root of a small-business extract in UTF-8: Файл whose ТипИнф is РЕЕСТРМСП.
bool IsSmallBusinessRoot(const pugi::xml_node& root) {
  CString name, kind;
  return FromUtf8Value(root.name(), name.str()) && IsFileRoot(name) &&
         FromUtf8Value(Value(root, Utf8(u8"ТипИнф")), kind.str()) && kind.CompareNoCase("РЕЕСТРМСП") == 0;
}

// A file of the folder that is passed over, named with why.
void TellPassedOver(const char* why, const char* path) {
  CString text;
  text.Format("Файл выписки реестра %s:\n\n%s", why, ShownPath(path).GetString());
  AfxMessageBox(text, MB_OK | MB_ICONWARNING);
}

// The bytes parsed in place; false, said, when they are no XML document.
bool ParseExtract(pugi::xml_document& doc, std::string& bytes, const char* path) {
  if (doc.load_buffer_inplace(bytes.data(), bytes.size())) return true;
  TellPassedOver("не является документом XML и не считывается", path);
  return false;
}

void TellUnmapped(const char* path) {
  CString text;
  text.Format("Файл записан в кодировке UTF-8, и не все его знаки есть в кодировке Windows-1251:\n%s\n\n"
              "Файл не загружен.",
              ShownPath(path).GetString());
  AfxMessageBox(text, MB_OK | MB_ICONWARNING);
}

// An extract is read whole into memory, some times its size: a bigger file is no
// extract a workstation can take.
constexpr std::uintmax_t kMaxFileSize = 256u << 20;

// Each child of the root named `name`, in document order, handed to take. An extract's
// documents lie far apart in its tree and most are read only for their INN: the next one
// is asked of memory while one is read, so the walk does not wait for each in turn.
template <class Take>
void ForEachNamed(const pugi::xml_node& root, const char* name, Take take) {
  for (pugi::xml_node node = root.first_child(); node;) {
    const pugi::xml_node next = node.next_sibling();
    if (next) {
      const char* memory = reinterpret_cast<const char*>(next.internal_object());
      for (int line = 0; line < 5; ++line) __builtin_prefetch(memory + 64 * line);
    }
    if (XmlSameName(node.name(), name)) take(node);
    node = next;
  }
}

}  // namespace egr_file

bool _EGR_FILE::load(const char* path, bool takeUl, bool takeIp) {
  using namespace egr_file;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(NativePath(path), error);
  if (!error && size > kMaxFileSize) {
    CString text;
    text.Format("Файл выписки реестра больше 256 МБ и не считывается:\n\n%s", ShownPath(path).GetString());
    AfxMessageBox(text);
    return false;
  }
  if (!ReadWholeFile(path, bytes)) {
    TellPassedOver("не прочитан", path);
    return false;
  }
  // A text in UTF-8 from its first letter on is parsed as it is: the small-business
  // register, published so, has only the values of the entries taken converted, and is
  // named and refused when one of them has no cp1251 form.
  if (cp1251::BeginsAsUtf8(bytes)) {
    pugi::xml_document doc;
    if (!ParseExtract(doc, bytes, path)) return false;
    const pugi::xml_node root = doc.document_element();
    if (IsSmallBusinessRoot(root)) {
      const size_t before = list.size();
      read_MSP(root, takeUl, takeIp);
      if (!unmapped) return true;
      list.resize(before);
      TellUnmapped(path);
      return false;
    }
    // The parse has written into the bytes: they are read again for the conversion.
    if (!ReadWholeFile(path, bytes)) {
      TellPassedOver("не прочитан", path);
      return false;
    }
  }
  // Any other layout saved in UTF-8 by another program is converted whole before any
  // field is read, and only when every character has its cp1251 byte.
  bool lossless = false;
  const bool utf8 = cp1251::IsUtf8Text(bytes, converted, lossless);
  if (utf8 && !lossless) {
    TellUnmapped(path);
    return false;
  }
  pugi::xml_document doc;
  return ParseExtract(doc, utf8 ? converted : bytes, path) && read_layout(doc.document_element(), takeUl, takeIp);
}

bool _EGR_FILE::read_layout(const pugi::xml_node& root, bool takeUl, bool takeIp) {
  using namespace egr_file;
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
  return false;
}

bool _EGR_FILE::read_EGRUL(const pugi::xml_node& root) {
  using namespace egr_file;
  list.clear();
  // A refused document sets only the INN, which the next one sets again: the entry is
  // made anew only once it has been taken.
  _EGR_REC entry;
  ForEachNamed(root, "Документ", [&](const pugi::xml_node& document) {
    const pugi::xml_node ul = document.child("СвЮЛ");
    PadInnLeft(Value(ul, "ИНН"), entry.inn);
    if (keep && !keep(entry)) return;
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
    entry.region = Number(adr, "КодРегион");
    a.index = Attr(adr, "Индекс");
    a.house = Attr(adr, "Дом");
    a.flat = Attr(adr, "Кварт");
    ReadAddressParts(adr, a);
    entry.okved = ReadOkved(ul.child("СвОКВЭД"));
    entry.reg_date = IsoDate(ul.child("СвОбрЮЛ"), "ДатаОГРН");
    if (entry.reg_date.GetTime() == 0) entry.reg_date = IsoDate(ul, "ДатаОГРН");
    if (const pugi::xml_node stop = ul.child("СвПрекрЮЛ")) {
      entry.end_date = IsoDate(stop, "ДатаПрекрЮЛ");
      entry.status = Number(stop.child("СпПрекрЮЛ"), "КодСпПрекрЮЛ");
    }
    AddAddress(entry, std::move(a));
    list.push_back(std::move(entry));
    entry.clear();
  });
  return true;
}

bool _EGR_FILE::read_EGRIP(const pugi::xml_node& root) {
  using namespace egr_file;
  list.clear();
  _EGR_REC entry;  // made anew once taken, as in read_EGRUL
  ForEachNamed(root, "Документ", [&](const pugi::xml_node& document) {
    const pugi::xml_node ip = document.child("СвИП");
    PadInnLeft(Value(ip, "ИННФЛ"), entry.inn);
    if (keep && !keep(entry)) return;
    _EGR_ADR a;
    const pugi::xml_node fio = ip.child("СвФЛ").child("ФИОРус");
    entry.name_short = Attr(fio, "Фамилия");
    for (const char* part : {"Имя", "Отчество"}) {
      if (!entry.name_short.IsEmpty()) entry.name_short += " ";
      entry.name_short += Value(fio, part);
    }
    const pugi::xml_node adr = ip.child("СвАдрМЖ").child("АдресРФ");
    entry.region = Number(adr, "КодРегион");
    ReadAddressParts(adr, a);
    entry.okved = ReadOkved(ip.child("СвОКВЭД"));
    entry.reg_date = IsoDate(ip.child("СвРегИП"), "ДатаОГРНИП");
    if (entry.reg_date.GetTime() == 0) entry.reg_date = IsoDate(ip, "ДатаОГРНИП");
    if (const pugi::xml_node stop = ip.child("СвПрекращ")) {
      const pugi::xml_node status = stop.child("СвСтатус");
      entry.status = Number(status, "КодСтатус");
      entry.end_date = IsoDate(status, "ДатаПрекращ");
    }
    AddAddress(entry, std::move(a));
    list.push_back(std::move(entry));
    entry.clear();
  });
  return true;
}

bool _EGR_FILE::read_MSP(const pugi::xml_node& root, bool takeUl, bool takeIp) {
  using namespace egr_file;
  unmapped = false;
  _EGR_REC entry;
  ForEachNamed(root, Utf8(u8"Документ"), [&](const pugi::xml_node& document) {
    const int32_t kind = Number(document, Utf8(u8"ВидСубМСП"));
    const bool read = kind == 1 && takeUl ? read_MSP_UL(document, entry)
                      : kind == 2 && takeIp ? read_MSP_IP(document, entry)
                                            : false;
    if (read) {
      list.push_back(std::move(entry));
      entry.clear();
    }
  });
  return true;
}

namespace egr_file {

// The entry of a small-business document with its INN, to be kept or refused; a refused
// one sets only these, which the next document sets again.
void StartMspEntry(const pugi::xml_node& subject, const char* name, _EGR_REC& entry, bool& unmapped) {
  entry.from_msp = 1;
  CString inn = Utf8Attr(subject, name, unmapped);
  PadInnLeft(inn.str(), entry.inn);
}

void ReadMspCategory(const pugi::xml_node& document, _EGR_REC& entry) {
  entry.msp_cat = static_cast<int16_t>(Number(document, Utf8(u8"КатСубМСП")));
}

// The place and the activity codes, common to both kinds of subject.
void ReadMspPlaceAndOkved(const pugi::xml_node& document, _EGR_REC& entry, bool& unmapped) {
  const auto composed = [&unmapped](const pugi::xml_node& node, const char* first, const char* second) {
    return Composed(Utf8Attr(node, first, unmapped), Utf8Attr(node, second, unmapped));
  };
  if (const pugi::xml_node place = document.child(Utf8(u8"СведМН"))) {
    _EGR_ADR a;
    entry.region = Number(place, Utf8(u8"КодРегион"));
    const char* name = Utf8(u8"Наим");
    const char* type = Utf8(u8"Тип");
    a.region_name = composed(place.child(Utf8(u8"Регион")), name, type);
    a.city = composed(place.child(Utf8(u8"Город")), type, name);
    a.settlement = composed(place.child(Utf8(u8"НаселПункт")), type, name);
    AddAddress(entry, std::move(a));
  }
  // The codes there are, the main one first, each followed by ";".
  if (const pugi::xml_node okved = document.child(Utf8(u8"СвОКВЭД"))) {
    const char* code = Utf8(u8"КодОКВЭД");
    CString text;
    const auto append = [&](const pugi::xml_node& item) {
      const CString value = Utf8Attr(item, code, unmapped);
      if (!value.IsEmpty()) AppendOkved(text, value);
    };
    append(okved.child(Utf8(u8"СвОКВЭДОсн")));
    for (pugi::xml_node extra : okved.children(Utf8(u8"СвОКВЭДДоп"))) append(extra);
    entry.okved = std::move(text);
  }
}

}  // namespace egr_file

bool _EGR_FILE::read_MSP_UL(const pugi::xml_node& document, _EGR_REC& entry) {
  using namespace egr_file;
  const pugi::xml_node org = document.child(Utf8(u8"ОргВклМСП"));
  bool inn_unmapped = false;
  StartMspEntry(org, Utf8(u8"ИННЮЛ"), entry, inn_unmapped);
  if (keep && !keep(entry)) return false;
  unmapped |= inn_unmapped;
  ReadMspCategory(document, entry);
  entry.name_short = Utf8Attr(org, Utf8(u8"НаимОргСокр"), unmapped);
  if (entry.name_short.IsEmpty()) entry.name_full = Utf8Attr(org, Utf8(u8"НаимОрг"), unmapped);
  ReadMspPlaceAndOkved(document, entry, unmapped);
  return true;
}

bool _EGR_FILE::read_MSP_IP(const pugi::xml_node& document, _EGR_REC& entry) {
  using namespace egr_file;
  const pugi::xml_node ip = document.child(Utf8(u8"ИПВклМСП"));
  bool inn_unmapped = false;
  StartMspEntry(ip, Utf8(u8"ИННФЛ"), entry, inn_unmapped);
  if (keep && !keep(entry)) return false;
  unmapped |= inn_unmapped;
  ReadMspCategory(document, entry);
  if (const pugi::xml_node fio = ip.child(Utf8(u8"ФИОИП"))) {
    entry.name_firm = "ИП " + Utf8Attr(fio, Utf8(u8"Фамилия"), unmapped) + " " +
                      Utf8Attr(fio, Utf8(u8"Имя"), unmapped) + " " + Utf8Attr(fio, Utf8(u8"Отчество"), unmapped);
  }
  ReadMspPlaceAndOkved(document, entry, unmapped);
  return true;
}
