#include "contracts/data/contract_types.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "common/global_state.h"
#include "common/locked_xml_change.h"
#include "common/xml_file.h"
#include "common/xml_value.h"
#include "platform/sys/file_system.h"
#include "platform/sys/missing_file.h"
#include "platform/ui_services.h"
#include "refbooks/classifiers.h"

std::vector<ContractType> dogovor_type_v;
std::vector<_ID_NAME_ITEM> dolgn_v;
std::vector<_ID_NAME_ITEM> deistv_v;

namespace contract_types {

// The legal-form operations of the common services read the legal forms through this
// loader, so that a name can be shortened before anything else loaded the file.
const bool kLoaderInstalled = (SetContractTypesLoader(LoadContractTypes), true);

CString TypesPath() { return _sprav_patch + "dogtype.xml"; }

// A missing dogtype.xml is not looked for again until it may have appeared: a read of
// many contracts looks up each contract's type.
MissingFile g_missingTypes;

void ReadItems(const pugi::xml_node& parent, std::vector<_ID_NAME_ITEM>& list) {
  for (pugi::xml_node e = parent.child("E"); e; e = e.next_sibling("E")) {
    _ID_NAME_ITEM item;
    if (item.ReadXml(e)) list.push_back(item);
  }
}

void WriteItems(pugi::xml_node parent, const std::vector<_ID_NAME_ITEM>& list) {
  for (const _ID_NAME_ITEM& item : list) item.WriteXml(parent);
}

ContractType ReadType(const pugi::xml_node& tab) {
  const XmlAttrIndex attrs(tab);
  ContractType type;
  XmlAttrStr("n", &type.n, attrs);
  XmlAttrInt("i", &type.i, attrs);
  XmlAttrInt("group", &type.group, attrs);
  XmlAttrInt("nra", &type.nra, attrs);
  XmlAttrInt("oe", &type.oe, attrs);
  XmlAttrStr("s", &type.s, attrs);
  XmlAttrStr("tmpl_dov_ecp", &type.tmpl_dov_ecp, attrs);
  XmlAttrStr("tmpl_dov", &type.tmpl_dov, attrs);
  XmlAttrStr("tmpl_dog", &type.tmpl_dog, attrs);
  XmlAttrStr("tmpl_ch", &type.tmpl_ch, attrs);
  XmlAttrStr("tmpl_act", &type.tmpl_act, attrs);
  XmlAttrStr("tmpl_prot", &type.tmpl_prot, attrs);
  XmlAttrStr("tmpl_act_prot", &type.tmpl_act_prot, attrs);
  XmlAttrStr("tmpl_pko", &type.tmpl_pko, attrs);
  XmlAttrStr("tmpl_sf", &type.tmpl_sf, attrs);
  ReadItems(tab, type.osn_v);
  return type;
}

void AddTextIfSet(pugi::xml_node node, const char* name, const CString& text) {
  if (!text.IsEmpty()) XmlAddAttr(node, name, text.GetString());
}

void WriteType(pugi::xml_node parent, const ContractType& type) {
  pugi::xml_node tab = parent.append_child("TAB");
  XmlAddAttr(tab, "i", type.i);
  XmlAddAttr(tab, "group", type.group);
  if (type.nra != 0) XmlAddAttr(tab, "nra", type.nra);
  if (type.oe != 0) XmlAddAttr(tab, "oe", type.oe);
  XmlAddAttr(tab, "n", type.n.GetString());
  AddTextIfSet(tab, "s", type.s);
  AddTextIfSet(tab, "tmpl_dov", type.tmpl_dov);
  AddTextIfSet(tab, "tmpl_dov_ecp", type.tmpl_dov_ecp);
  AddTextIfSet(tab, "tmpl_dog", type.tmpl_dog);
  AddTextIfSet(tab, "tmpl_ch", type.tmpl_ch);
  AddTextIfSet(tab, "tmpl_act", type.tmpl_act);
  AddTextIfSet(tab, "tmpl_prot", type.tmpl_prot);
  AddTextIfSet(tab, "tmpl_act_prot", type.tmpl_act_prot);
  AddTextIfSet(tab, "tmpl_pko", type.tmpl_pko);
  AddTextIfSet(tab, "tmpl_sf", type.tmpl_sf);
  WriteItems(tab, type.osn_v);
}

// The lists of the file.
struct Book {
  std::vector<ContractType> types;
  std::vector<_ID_NAME_ITEM> dolgn, deistv;
  std::vector<LegalFormEntry> forms;
};

Book ReadBook(const pugi::xml_node& root) {
  Book book;
  for (pugi::xml_node tab = root.child("DOGTYPE").child("TAB"); tab; tab = tab.next_sibling("TAB"))
    book.types.push_back(ReadType(tab));
  ReadItems(root.child("DOLGN"), book.dolgn);
  ReadItems(root.child("DEISTV"), book.deistv);
  std::vector<_ID_NAME_ITEM> forms;
  ReadItems(root.child("FORMSOB"), forms);
  for (const _ID_NAME_ITEM& form : forms) book.forms.push_back({form.i, form.ni, form.nr});
  return book;
}

void WriteBook(pugi::xml_document& doc, const Book& book) {
  pugi::xml_node root = doc.append_child("SPRAV");
  pugi::xml_node types = root.append_child("DOGTYPE");
  for (const ContractType& type : book.types) WriteType(types, type);
  WriteItems(root.append_child("DOLGN"), book.dolgn);
  WriteItems(root.append_child("DEISTV"), book.deistv);
  pugi::xml_node forms = root.append_child("FORMSOB");
  for (const LegalFormEntry& form : book.forms) {
    _ID_NAME_ITEM item;
    item.i = form.i;
    item.ni = form.ni;
    item.nr = form.nr;
    item.WriteXml(forms);
  }
}

void Install(Book book) {
  dogovor_type_v = std::move(book.types);
  dolgn_v = std::move(book.dolgn);
  deistv_v = std::move(book.deistv);
  g_LegalForms = std::move(book.forms);
}

// The type of the key in the list, or null.
ContractType* FindType(std::vector<ContractType>& types, const ContractTypeKey& key) {
  int ordinal = 0;
  for (ContractType& type : types)
    if (type.i == key.id && ordinal++ == key.ordinal) return &type;
  return nullptr;
}

bool SameType(const ContractType& a, const ContractType& b) { return SameWritten(a, b, WriteType); }

// The stored type that the key names in the lists as read: the type of its number where
// the number names one type as read and one as stored, else the one with all the stored
// fields of the type as read (an occurrence counted in an older copy may name another);
// null when it is no longer there.
ContractType* FindStored(std::vector<ContractType>& stored, const ContractTypeKey& key) {
  const ContractType* read = FindType(dogovor_type_v, key);
  if (!read) return nullptr;
  auto ofNumber = [&](const std::vector<ContractType>& types) {
    return std::count_if(types.begin(), types.end(), [&](const ContractType& t) { return t.i == read->i; });
  };
  const bool byNumber = ofNumber(dogovor_type_v) == 1 && ofNumber(stored) == 1;
  for (ContractType& type : stored)
    if (byNumber ? type.i == read->i : SameType(type, *read)) return &type;
  return nullptr;
}

bool IdTaken(const std::vector<ContractType>& types, int32_t id, const ContractType* own) {
  for (const ContractType& type : types)
    if (&type != own && type.i == id) return true;
  return false;
}

// The fields of edited that differ from read, taken into stored.
template <class T, class... Fields>
void TakeChanged(const T& read, const T& edited, T& stored, Fields... fields) {
  ((edited.*fields == read.*fields ? void() : void(stored.*fields = edited.*fields)), ...);
}

const char kTypeGone[] = "Тип договора удален на другом рабочем месте.";
const char kTypeTaken[] = "Такой номер типа договора уже существует!";
const char kBasisTaken[] = "Такой номер уже существует! (Дог.)";

// The edit applied to the book as the file holds it now, under its lock, and saved (or
// refused with the text it returns); the lists are then the book saved, or, when the edit was refused, the book as the file
// holds it. A save that failed leaves them as they were.
bool ChangeBook(const std::function<CString(Book& book)>& edit) {
  const CString path = TypesPath();
  std::optional<Book> stored, changed;
  bool refused = false;
  const bool saved = ChangeXmlUnderLock(
      path, XmlLineEnd::CrLf, "Ошибка сохранения справочника Типов договоров!", [&](pugi::xml_document& doc) {
        if (doc.first_child() && !doc.child("SPRAV")) return "Файл не прочитан: " + ShownPath(path);
        stored = ReadBook(doc.child("SPRAV"));
        changed = stored;
        const CString refusal = edit(*changed);
        refused = !refusal.IsEmpty();
        if (refused) return refusal;
        doc.reset();
        WriteBook(doc, *changed);
        return CString();
      });
  if (saved) {
    g_missingTypes = MissingFile();
    Install(std::move(*changed));
  } else if (refused) {
    Install(std::move(*stored));
  }
  return saved;
}

}  // namespace contract_types

void LoadContractTypes() {
  using namespace contract_types;
  if (!dogovor_type_v.empty()) return;
  Install(Book());
  const CString path = TypesPath();
  if (g_missingTypes.StillMissing(path)) return;
  pugi::xml_document doc;
  if (!LoadXmlFile(doc, path)) {
    if (!FileExists(path)) g_missingTypes.Note(path);
    return;
  }
  const pugi::xml_node root = doc.child("SPRAV");
  if (root) Install(ReadBook(root));
}

ContractTypeKey ContractTypeKeyAt(size_t index) {
  ContractTypeKey key{dogovor_type_v.at(index).i, 0};
  for (size_t k = 0; k < index; ++k) key.ordinal += dogovor_type_v[k].i == key.id;
  return key;
}

bool PutContractType(const std::optional<ContractTypeKey>& key, const ContractType& type) {
  using namespace contract_types;
  std::optional<ContractType> read;
  if (key) {
    const ContractType* own = FindType(dogovor_type_v, *key);
    if (!own) return false;
    read = *own;
  }
  return ChangeBook([&](Book& book) -> CString {
    ContractType* stored = key ? FindStored(book.types, *key) : nullptr;
    if (key && !stored) return kTypeGone;
    if ((!key || type.i != read->i) && IdTaken(book.types, type.i, stored)) return kTypeTaken;
    if (!key) {
      book.types.push_back(type);
      return CString();
    }
    // The bases are changed one by one and stay as stored.
    TakeChanged(*read, type, *stored, &ContractType::n, &ContractType::i, &ContractType::group, &ContractType::nra,
                &ContractType::oe, &ContractType::s, &ContractType::tmpl_dov_ecp, &ContractType::tmpl_dov,
                &ContractType::tmpl_dog, &ContractType::tmpl_ch, &ContractType::tmpl_act, &ContractType::tmpl_prot,
                &ContractType::tmpl_act_prot, &ContractType::tmpl_pko, &ContractType::tmpl_sf);
    return CString();
  });
}

bool DeleteContractType(const ContractTypeKey& key) {
  using namespace contract_types;
  const ContractType* read = FindType(dogovor_type_v, key);
  if (!read) return false;
  const ContractType asRead = *read;
  return ChangeBook([&](Book& book) -> CString {
    const ContractType* stored = FindStored(book.types, key);
    if (!stored) return CString();
    // A type another workstation changed since it was read stays as that one left it.
    if (!SameType(*stored, asRead)) return "Тип договора изменен на другом рабочем месте и не удален.";
    book.types.erase(book.types.begin() + (stored - book.types.data()));
    return CString();
  });
}

bool SwapContractTypes(const ContractTypeKey& a, const ContractTypeKey& b) {
  using namespace contract_types;
  return ChangeBook([&](Book& book) -> CString {
    ContractType* first = FindStored(book.types, a);
    ContractType* second = FindStored(book.types, b);
    if (!first || !second) return kTypeGone;
    std::swap(*first, *second);
    return CString();
  });
}

bool PutPaymentBasis(const ContractTypeKey& type, const std::optional<int32_t>& id, const _ID_NAME_ITEM& basis) {
  using namespace contract_types;
  return ChangeBook([&](Book& book) -> CString {
    ContractType* stored = FindStored(book.types, type);
    if (!stored) return kTypeGone;
    std::vector<_ID_NAME_ITEM>& bases = stored->osn_v;
    const int at = id ? FindIdNameItem(*id, bases) : -1;
    if (id && at < 0) return "Основание удалено на другом рабочем месте.";
    const int holder = FindIdNameItem(basis.i, bases);
    if (holder >= 0 && holder != at) return kBasisTaken;
    if (at < 0) bases.push_back(basis);
    else bases[static_cast<size_t>(at)] = basis;
    return CString();
  });
}

bool DeletePaymentBasis(const ContractTypeKey& type, int32_t id) {
  using namespace contract_types;
  const ContractType* read = FindType(dogovor_type_v, type);
  const int readAt = read ? FindIdNameItem(id, read->osn_v) : -1;
  if (readAt < 0) return false;
  const _ID_NAME_ITEM asRead = read->osn_v[static_cast<size_t>(readAt)];
  return ChangeBook([&](Book& book) -> CString {
    ContractType* stored = FindStored(book.types, type);
    const int at = stored ? FindIdNameItem(id, stored->osn_v) : -1;
    if (at < 0) return CString();
    const _ID_NAME_ITEM& there = stored->osn_v[static_cast<size_t>(at)];
    // A basis another workstation changed since it was read stays as that one left it.
    if (there.ni != asRead.ni || there.nr != asRead.nr) return "Основание изменено на другом рабочем месте и не удалено.";
    stored->osn_v.erase(stored->osn_v.begin() + at);
    return CString();
  });
}

int FindContractType(int32_t id) {
  if (dogovor_type_v.empty()) LoadContractTypes();
  for (size_t k = 0; k < dogovor_type_v.size(); ++k)
    if (dogovor_type_v[k].i == id) return static_cast<int>(k);
  return -1;
}

int FindIdNameItem(int32_t id, const std::vector<_ID_NAME_ITEM>& list) {
  for (size_t k = 0; k < list.size(); ++k)
    if (list[k].i == id) return static_cast<int>(k);
  return -1;
}

int FindDocStage(int32_t id) {
  if (doc_etap_v.empty()) LoadDogEtap();
  for (size_t k = 0; k < doc_etap_v.size(); ++k)
    if (doc_etap_v[k].I == id) return static_cast<int>(k);
  return -1;
}
