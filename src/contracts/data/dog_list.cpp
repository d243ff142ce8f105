/*
 * Reads contract files into records, sorts them and writes them back as XML. Reading goes from
 * ReadContracts through ReadXml to ReadContractsOf, which fills each contract and then its
 * documents, copying the contract's key fields into them. Saving goes from SaveContracts through
 * ContractsText and WriteXml to WriteContract, which sorts the records in place on the way. With
 * append_mode set, a read adds to the list instead of replacing it. Dates pass through the
 * record's unread_dates both when read and when written, so the two sides must use the same
 * attribute names.
 */
#include "contracts/data/dog_list.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "common/codes.h"
#include "common/global_state.h"
#include "common/legal_forms.h"
#include "common/path_keys.h"
#include "common/sort_moving_once.h"
#include "common/xml_file.h"
#include "common/xml_value.h"
#include "contracts/data/contract_types.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"

namespace dog_list {

void AddText(pugi::xml_node node, const char* name, const CString& text) {
  XmlAddAttr(node, name, text.GetString());
}

// Leaves the attribute out for an empty text, whereas AddText passes an empty text on as well.
void AddTextIfSet(pugi::xml_node node, const char* name, const CString& text) {
  if (!text.IsEmpty()) AddText(node, name, text);
}

// Zero and negative sums leave no attribute, so a file shows only the sums that were filled in.
void AddSumIfPositive(pugi::xml_node node, const char* name, double value) {
  if (value > 0.0) XmlAddDouble(node, name, value);
}

// The attributes of a PLATA element, gathered in one walk through them: a contract file
// holds many such rows.
enum PayDocAttr { kBn, kOtv, kIotv, kNom, kData, kOsn, kSht, kBnPp, kNomPp, kDataPp, kEi, kSum, kSumBn, kAct,
                  kActData, kSf, kSfNom, kSfData };
const XmlAttrTable& PayDocAttrs() {
  // The names must stand in the order of PayDocAttr, because an enumerator is used as the position
  // in this table: kNom is 3 and "nom" is the fourth name. A new attribute needs both places
  // changed alike. The table is built once, at the first call.
  static const XmlAttrTable table({"bn", "otv", "iotv", "nom", "data", "osn", "sht", "bn_pp", "nom_pp", "data_pp",
                                   "ei", "sum", "sum_bn", "act", "act_data", "sf", "sf_nom", "sf_data"});
  return table;
}

// Fills a freshly made record.
void ReadPayDoc(const pugi::xml_node& node, _PLATA_REC& doc) {
  using namespace xml_attr;
  const XmlAttrFields attrs(node, PayDocAttrs());
  doc.bn = Int(attrs.text(kBn));
  Str(attrs.text(kOtv), &doc.otv);
  doc.iotv = Int(attrs.text(kIotv));
  doc.nom = Int(attrs.text(kNom));
  doc.unread_dates.ReadForAddText("data", &doc.data, attrs.text(kData));
  Str(attrs.text(kOsn), &doc.osn);
  doc.sht = Int(attrs.text(kSht));
  // The count is never below 1: both "0" and "-3" become 1.
  if (doc.sht < 1) doc.sht = 1;
  doc.bn_pp = Int(attrs.text(kBnPp));
  // The details of the bn_pp, act and sf groups are read only when their flag is not zero, and
  // otherwise keep the values of a new record. WritePayDoc follows the same conditions, so details
  // left in a file under a zero flag vanish at the next save.
  if (doc.bn_pp != 0) {
    doc.nom_pp = Int(attrs.text(kNomPp));
    doc.unread_dates.ReadForAddText("data_pp", &doc.data_pp, attrs.text(kDataPp));
    Str(attrs.text(kEi), &doc.ei);
  }
  doc.sum = Double(attrs.text(kSum));
  doc.sum_bn = Double(attrs.text(kSumBn));
  doc.act = Int(attrs.text(kAct));
  if (doc.act != 0) doc.unread_dates.ReadForAddText("act_data", &doc.act_data, attrs.text(kActData));
  doc.sf = Int(attrs.text(kSf));
  if (doc.sf != 0) {
    doc.sf_nom = Int(attrs.text(kSfNom));
    doc.unread_dates.ReadForAddText("sf_data", &doc.sf_data, attrs.text(kSfData));
  }
}

// Fills a freshly made record.
void ReadContract(const pugi::xml_node& node, _DOG_REC& dog) {
  const XmlAttrIndex attrs(node);
  XmlAttrInt("nom", &dog.nom, attrs);
  XmlAttrInt("type", &dog.type, attrs);
  dog.unread_dates.ReadForAdd("data", &dog.data, attrs);
  XmlAttrStr("nt", &dog.nt, attrs);
  XmlAttrInt("cpl", &dog.cpl, attrs);
  XmlAttrInt("nhd", &dog.nhd, attrs);
  XmlAttrInt("EDO", &dog.EDO, attrs);
  XmlAttrInt("pc", &dog.pc, attrs);
  XmlAttrStr("ps", &dog.ps, attrs);
  XmlAttrStr("pps", &dog.pps, attrs);
  XmlAttrInt("usl", &dog.usl, attrs);
  XmlAttrStr("dfn", &dog.dfn, attrs);
  XmlAttrStr("otv", &dog.otv, attrs);
  XmlAttrInt("iotv", &dog.iotv, attrs);
  XmlAttrStr("kpp", &dog.kpp, attrs);
  XmlAttrStr("phone", &dog.phone, attrs);
  XmlAttrStr("org_name", &dog.org_name, attrs);
  XmlAttrStr("org_ruk_dol", &dog.org_ruk_dol, attrs);
  XmlAttrStr("org_ruk_name_ip", &dog.org_ruk_name_ip, attrs);
  XmlAttrStr("org_ruk_name_rp", &dog.org_ruk_name_rp, attrs);
  XmlAttrStr("org_ruk_osn", &dog.org_ruk_osn, attrs);
  XmlAttrStr("org_fact_adr", &dog.org_fact_adr, attrs);
  XmlAttrStr("org_ur_adr", &dog.org_ur_adr, attrs);
  XmlAttrStr("org_rsh", &dog.org_rsh, attrs);
  XmlAttrStr("org_ksh", &dog.org_ksh, attrs);
  XmlAttrStr("org_bik", &dog.org_bik, attrs);
  XmlAttrStr("org_bank", &dog.org_bank, attrs);
  dog.d = XmlAttrInt16("d", attrs);
  // The details of d, ed and s are read whatever their flag says, but WriteContract writes them
  // only when the flag is not zero.
  XmlAttrStr("dn", &dog.dn, attrs);
  dog.unread_dates.ReadForAdd("dd", &dog.dd, attrs);
  dog.ed = XmlAttrInt16("ed", attrs);
  XmlAttrStr("edn", &dog.edn, attrs);
  dog.unread_dates.ReadForAdd("edd", &dog.edd, attrs);
  dog.s = XmlAttrInt16("s", attrs);
  dog.unread_dates.ReadForAdd("ds", &dog.ds, attrs);
  XmlAttrDouble("s1", &dog.s1, attrs);
  XmlAttrDouble("s1a", &dog.s1a, attrs);
  XmlAttrDouble("s1r", &dog.s1r, attrs);
  XmlAttrDouble("s2a", &dog.s2a, attrs);
  XmlAttrDouble("s2r", &dog.s2r, attrs);
  XmlAttrDouble("s3a", &dog.s3a, attrs);
  XmlAttrDouble("s3r", &dog.s3r, attrs);
}

// The attributes of a DOG element that the contract reports read, gathered in one walk.
enum ReportAttr { kRepNom, kRepType, kRepData, kRepCpl, kRepPc, kRepPs, kRepPps, kRepOtv, kRepIotv, kRepOrgName,
                  kRepS1, kRepS1a, kRepS1r, kRepS2a, kRepS2r, kRepS3a, kRepS3r };
const XmlAttrTable& ReportAttrs() {
  // The names follow the order of ReportAttr, and the sums must stay last and in one run, since
  // ReadReportedContract turns their positions into indexes.
  static const XmlAttrTable table({"nom", "type", "data", "cpl", "pc", "ps", "pps", "otv", "iotv", "org_name", "s1",
                                   "s1a", "s1r", "s2a", "s2r", "s3a", "s3r"});
  return table;
}

// Fills a freshly made record with the fields the contract reports read.
void ReadReportedContract(const pugi::xml_node& node, _DOG_REC& dog) {
  using namespace xml_attr;
  const XmlAttrFields attrs(node, ReportAttrs());
  // The order matches kRepS1 to kRepS3r. For "s2a" the position is 13 and kRepS1 is 10, so the
  // default branch fills element 3, which is s2a. An enumerator added after the sums would index
  // past the end of this array.
  double* const sums[] = {&dog.s1, &dog.s1a, &dog.s1r, &dog.s2a, &dog.s2r, &dog.s3a, &dog.s3r};
  attrs.ForEach([&](size_t at, const char* text) {
    switch (at) {
      case kRepNom: dog.nom = Int(text); break;
      case kRepType: dog.type = Int(text); break;
      case kRepData: dog.unread_dates.ReadForAddText("data", &dog.data, text); break;
      case kRepCpl: dog.cpl = Int(text); break;
      case kRepPc: dog.pc = Int(text); break;
      case kRepPs: Str(text, &dog.ps); break;
      case kRepPps: Str(text, &dog.pps); break;
      case kRepOtv: Str(text, &dog.otv); break;
      case kRepIotv: dog.iotv = Int(text); break;
      case kRepOrgName: Str(text, &dog.org_name); break;
      default: *sums[at - kRepS1] = Double(text); break;
    }
  });
}

void WritePayDoc(pugi::xml_node parent, const _PLATA_REC& doc) {
  pugi::xml_node e = parent.append_child("PLATA");
  XmlAddAttr(e, "bn", doc.bn);
  AddText(e, "otv", doc.otv);
  XmlAddAttr(e, "iotv", doc.iotv);
  XmlAddAttr(e, "nom", doc.nom);
  doc.unread_dates.Add(e, "data", doc.data);
  AddText(e, "osn", doc.osn);
  XmlAddAttr(e, "sht", doc.sht);
  // The three optional groups are written only when their flag is set, as ReadPayDoc expects them.
  if (doc.bn_pp != 0) {
    XmlAddAttr(e, "bn_pp", doc.bn_pp);
    XmlAddAttr(e, "nom_pp", doc.nom_pp);
    doc.unread_dates.Add(e, "data_pp", doc.data_pp);
    AddTextIfSet(e, "ei", doc.ei);
  }
  XmlAddDouble(e, "sum", doc.sum);
  XmlAddDouble(e, "sum_bn", doc.sum_bn);
  if (doc.act != 0) {
    XmlAddAttr(e, "act", doc.act);
    doc.unread_dates.Add(e, "act_data", doc.act_data);
  }
  if (doc.sf != 0) {
    XmlAddAttr(e, "sf", doc.sf);
    XmlAddAttr(e, "sf_nom", doc.sf_nom);
    doc.unread_dates.Add(e, "sf_data", doc.sf_data);
  }
}

// The attributes for the readers of exported files: the type's suffix and nomenclature
// number, and the name with its legal form shortened.
void AddExportAttrs(pugi::xml_node e, const _DOG_REC& dog) {
  const int type = FindContractType(dog.type);
  // An unknown type does not stop the export: the user gets a message for each such contract, and
  // the element goes without the two type attributes but still gets the short name.
  if (type < 0) {
    CString text;
    text.Format("Не найден тип договора: %d", dog.type);
    AfxMessageBox(text);
  } else {
    AddTextIfSet(e, "_ds", dogovor_type_v[type].s);
    XmlAddAttr(e, "_nra", dogovor_type_v[type].nra);
  }
  AddText(e, "_sn", FormSob_ToShort(dog.org_name));
}

// The contract is not const because its documents are sorted by date here, so saving also changes
// their order in memory.
void WriteContract(pugi::xml_node parent, _DOG_REC& dog, const _DOG_LIST& list, bool exportMode) {
  pugi::xml_node e = parent.append_child("DOG");
  XmlAddAttr(e, "nom", dog.nom);
  XmlAddAttr(e, "type", dog.type);
  dog.unread_dates.Add(e, "data", dog.data);
  AddTextIfSet(e, "nt", dog.nt);
  if (dog.cpl != 0) XmlAddAttr(e, "cpl", dog.cpl);
  if (dog.nhd != 0) XmlAddAttr(e, "nhd", dog.nhd);
  if (dog.EDO != 0) XmlAddAttr(e, "EDO", dog.EDO);
  // Only a subdivision above 0 is written, the same condition by which DocFileName adds it to the
  // name.
  if (dog.pc > 0) XmlAddAttr(e, "pc", dog.pc);
  AddTextIfSet(e, "ps", dog.ps);
  AddTextIfSet(e, "pps", dog.pps);
  if (exportMode) AddExportAttrs(e, dog);
  if (dog.usl != 0) {
    XmlAddAttr(e, "usl", dog.usl);
    AddText(e, "dfn", dog.dfn);
  }
  AddText(e, "otv", dog.otv);
  XmlAddAttr(e, "iotv", dog.iotv);
  AddText(e, "org_name", dog.org_name);
  AddText(e, "org_ruk_dol", dog.org_ruk_dol);
  AddText(e, "org_ruk_name_ip", dog.org_ruk_name_ip);
  AddText(e, "org_ruk_name_rp", dog.org_ruk_name_rp);
  AddText(e, "org_ruk_osn", dog.org_ruk_osn);
  if (list.append_mode) {
    CString inn;
    // Going through a number drops leading zeros, so "001234567890" is written as "1234567890".
    // Twelve digits fit a double exactly, so no digit is lost.
    inn.Format("%.0f", atof(list.INN));
    AddText(e, "inn", inn);
  }
  AddText(e, "kpp", dog.kpp);
  AddText(e, "phone", dog.phone);
  AddText(e, "org_fact_adr", dog.org_fact_adr);
  AddText(e, "org_ur_adr", dog.org_ur_adr);
  AddText(e, "org_rsh", dog.org_rsh);
  AddText(e, "org_ksh", dog.org_ksh);
  AddText(e, "org_bik", dog.org_bik);
  AddText(e, "org_bank", dog.org_bank);
  if (dog.d != 0) {
    XmlAddAttr(e, "d", dog.d);
    AddText(e, "dn", dog.dn);
    dog.unread_dates.Add(e, "dd", dog.dd);
  }
  if (dog.ed != 0) {
    XmlAddAttr(e, "ed", dog.ed);
    AddText(e, "edn", dog.edn);
    dog.unread_dates.Add(e, "edd", dog.edd);
  }
  if (dog.s != 0) {
    XmlAddAttr(e, "s", dog.s);
    dog.unread_dates.Add(e, "ds", dog.ds);
  }
  AddSumIfPositive(e, "s1", dog.s1);
  AddSumIfPositive(e, "s1a", dog.s1a);
  AddSumIfPositive(e, "s1r", dog.s1r);
  AddSumIfPositive(e, "s2a", dog.s2a);
  AddSumIfPositive(e, "s2r", dog.s2r);
  AddSumIfPositive(e, "s3a", dog.s3a);
  AddSumIfPositive(e, "s3r", dog.s3r);
  SortPayDocsByDate(dog);
  for (const _PLATA_REC& doc : dog.plata_v) WritePayDoc(e, doc);
}

}  // namespace dog_list

// Makes the document new but keeps the contract's number, type and subdivision and the two report
// fields. They are copied first, because the assignment overwrites the whole record. The other
// contract fields, such as d_pps and d_inn, are cleared.
void _PLATA_REC::Reset() {
  const int32_t nom_ = d_nom, type_ = d_type, pc_ = d_pc;
  const double repSum = rep_sum;
  const CString repText = rep_text;
  *this = _PLATA_REC();
  d_nom = nom_;
  d_type = type_;
  d_pc = pc_;
  rep_sum = repSum;
  rep_text = repText;
}

// Gives the receipt number with the contract's pps after a slash when there is one: 15 with "2"
// becomes "15/2", without it "15".
CString _PLATA_REC::CashNumberText() const {
  CString text;
  if (d_pps.IsEmpty()) text.Format("%ld", static_cast<long>(nom));
  else text.Format("%ld/%s", static_cast<long>(nom), d_pps.GetString());
  return text;
}

void _DOG_REC::Reset() { *this = _DOG_REC(); }

// The parts are year, number, type and, above 0 only, subdivision: contract 17 of 2024 with type 5
// gives "2024_17_5.doc", and in subdivision 3 "2024_17_5_3.doc".
CString _DOG_REC::DocFileName() const {
  CString name;
  if (pc > 0)
    name.Format("%d_%ld_%d_%ld.doc", data.GetYear(), static_cast<long>(nom), type, static_cast<long>(pc));
  else
    name.Format("%d_%ld_%d.doc", data.GetYear(), static_cast<long>(nom), type);
  return name;
}

bool _DOG_REC::HasOwnFileName() const {
  const CString& name = dfn;
  // Tests only the pattern, not equality with DocFileName: digits and underscores followed by
  // ".doc". For "2024_17_5.doc" the stem is 9 characters long. A name of four characters or fewer
  // gives a stem of 0 or less and is refused before Mid is called.
  const int stem = name.GetLength() - 4;
  bool own = stem > 0 && name.Mid(stem) == ".doc";
  for (int i = 0; own && i < stem; ++i) own = IsDigit(name[i]) || name[i] == '_';
  return own;
}

// Needs the contract types loaded and the type already read. An unknown type gives group -1, and
// the number index counts such contracts under that group.
void _DOG_REC::SetGroupFromType() {
  const int k = FindContractType(type);
  group = k < 0 ? -1 : dogovor_type_v[k].group;
}

void _DOG_LIST::Clear() {
  file.Empty();
  INN.Empty();
  append_mode = 0;
  dog_v.clear();
  fp_v.clear();
}

// Treats a missing file and an unreadable one alike. Callers that must tell them apart, as the
// index does, use ReadContracts.
bool _DOG_LIST::LoadContracts(const char* path) { return ReadContracts(path) == ContractFileRead::Read; }

ContractFileRead _DOG_LIST::ReadContracts(const char* path) {
  // Outside append mode the old contracts go before the file is opened, so a failed read leaves
  // none of them behind.
  if (!append_mode) dog_v.clear();
  // Declared before the document on purpose: the XML is parsed in place, so the nodes point into
  // this buffer, and it must outlive them.
  std::string text;
  // Whether the file is there is asked only of a file that does not read.
  if (!ReadWholeFile(path, text)) return FileExists(path) ? ContractFileRead::Unreadable : ContractFileRead::Missing;
  pugi::xml_document doc;
  if (!LoadXmlBufferInPlace(doc, text)) return ContractFileRead::Unreadable;
  const pugi::xml_node root = ContractListOf(doc);
  if (!root || !ReadXml(root)) return ContractFileRead::Unreadable;
  // Set last, since ReadXml empties the path outside append mode, and a file that failed must not
  // become the target of a later save.
  file = path;
  return ContractFileRead::Read;
}

// Gives a null node for an empty document or any other root element, which ReadContracts reports
// as Unreadable.
pugi::xml_node ContractListOf(const pugi::xml_document& doc) {
  const pugi::xml_node root = doc.first_child();
  return root && std::strcmp(root.name(), "DOG_LIST") == 0 ? root : pugi::xml_node();
}

void ReadContractsOf(const pugi::xml_node& list, const CString& inn, ContractFields fields,
                     std::vector<_DOG_REC>& dogs) {
  using namespace dog_list;
  for (pugi::xml_node e = list.child("DOG"); e; e = e.next_sibling("DOG")) {
    // The reference holds for this pass only, because the next emplace_back may move the records.
    // Nothing in the pass may add to the list.
    _DOG_REC& dog = dogs.emplace_back();
    if (fields == ContractFields::Reports) ReadReportedContract(e, dog);
    else ReadContract(e, dog);
    // The documents are counted first: growing the vector would move those read before.
    const pugi::xml_node first = e.child("PLATA");
    size_t docs = 0;
    for (pugi::xml_node p = first; p; p = p.next_sibling("PLATA")) ++docs;
    dog.plata_v.reserve(docs);
    for (pugi::xml_node p = first; p; p = p.next_sibling("PLATA")) {
      _PLATA_REC& doc = dog.plata_v.emplace_back();
      ReadPayDoc(p, doc);
      // The documents get copies of the contract's fields, so the contract's attributes must be
      // read first, and a later change to the contract does not reach them.
      doc.d_nom = dog.nom;
      doc.d_type = dog.type;
      doc.d_pc = dog.pc;
      doc.d_ps = dog.ps;
      doc.d_pps = dog.pps;
      doc.d_data = dog.data;
      doc.d_inn = inn;
    }
    // Comes after the attributes because the group is looked up by the type just read.
    dog.SetGroupFromType();
    dog.inn = inn;
  }
}

bool _DOG_LIST::ReadXml(const pugi::xml_node& node) {
  if (!append_mode) {
    dog_v.clear();
    fp_v.clear();
    file.Empty();
    INN.Empty();
  }
  if (node.empty()) return false;
  // Read before the payments and contracts, as each of them takes a copy of it.
  XmlAttrStr("INN", &INN, node);
  // The records are read where they are kept, never copied there.
  for (pugi::xml_node e = node.child("FP").child("E"); e; e = e.next_sibling("E")) {
    PaymentRecord& payment = fp_v.emplace_back();
    // The record is added first and taken back when its element does not read, so the list holds
    // only payments that did. The reference must not be used after pop_back.
    if (!payment.ReadNewXml(e, nullptr)) {
      fp_v.pop_back();
      continue;
    }
    payment.plat_inn = INN;
  }
  ReadContractsOf(node, INN, ContractFields::All, dog_v);
  // In append mode the sort is left out here, so a list gathered from several files stays in
  // reading order until it is sorted, for example by WriteXml.
  if (!append_mode && !dog_v.empty()) SortContractsByDate(*this);
  return true;
}

bool _DOG_LIST::WriteXml(pugi::xml_node parent, int32_t filter, bool exportMode) {
  if (!parent) return false;
  if (exportMode && dog_v.empty()) return false;
  // A filter of -1 takes every contract, any other value only those of that subdivision.
  const auto inFilter = [filter](const _DOG_REC& dog) { return filter == -1 || dog.pc == filter; };
  // Decided before anything is added, so a false result leaves the parent without an empty
  // DOG_LIST element.
  if (filter != -1 && std::none_of(dog_v.begin(), dog_v.end(), inFilter)) return false;
  SortContractsByDate(*this);
  pugi::xml_node root = parent.append_child("DOG_LIST");
  XmlAddAttr(root, "INN", INN.GetString());
  // The payments go only into the ordinary file, and the filter does not apply to them.
  if (!exportMode) WritePayments(root);
  for (_DOG_REC& dog : dog_v)
    if (inFilter(dog)) dog_list::WriteContract(root, dog, *this, exportMode);
  return true;
}

bool _DOG_LIST::WritePayments(pugi::xml_node parent) {
  // No empty FP element is written. ReadXml copes with its absence, because its loop then finds no
  // child.
  if (!parent || fp_v.empty()) return false;
  pugi::xml_node fp = parent.append_child("FP");
  for (PaymentRecord& payment : fp_v) payment.WriteXml(fp);
  return true;
}

bool _DOG_LIST::SaveContracts() {
  std::string bytes;
  return ContractsText(bytes) && WriteWholeFile(file, bytes);
}

bool _DOG_LIST::ContractsText(std::string& bytes) {
  if (file.IsEmpty()) {
    AfxMessageBox("Файл не задан!");
    return false;
  }
  if (INN.IsEmpty()) {
    AfxMessageBox("Не указано ИНН!");
    return false;
  }
  // The file name must contain the INN held in the list. Otherwise the user is told and the INN is
  // taken from the path: names made by ContractFilePath end in a 12-character key and the 8
  // characters "_dog.xml", so the first 12 of the last 20 are the key. Saving then goes on with
  // the corrected INN.
  if (file.Find(INN) < 0) {
    CString text;
    text.Format("Не корректный ИНН в данных файла договора\n\n%s\n\nКОРРЕКТИРУЕМ!", ShownPath(file).GetString());
    AfxMessageBox(text);
    INN = file.Right(20).Left(12);
  }
  pugi::xml_document doc;
  // Writes every subdivision, not as an export. This sorts the list and the documents of each
  // contract in memory too.
  WriteXml(doc, -1, false);
  bytes = XmlFileText(doc);
  return true;
}

void ShowUnreadableContractFile(const char* path) {
  CString text;
  text.Format("Файл договоров не прочитан: %s", ShownPath(path).GetString());
  AfxMessageBox(text, MB_OK | MB_ICONERROR);
}

void ShowUnsavedContractFile(const char* path) {
  CString text;
  text.Format("Файл договоров не сохранен: %s", path);
  AfxMessageBox(text, MB_OK | MB_ICONERROR);
}

namespace dog_list {

// The date a contract is sorted by.
const auto DateOf = [](const _DOG_REC& dog) { return dog.data.GetTime(); };

// What reading for the reports fills of a contract, moved: the rest of a record so read
// is as made anew in both.
void MoveReportedContract(_DOG_REC& to, _DOG_REC& from) {
  // Must move everything that ReadReportedContract and ReadContractsOf fill for the reports. A
  // field added to that reading and not here would stay with its old position after sorting and
  // end up in another contract.
  to.plata_v = std::move(from.plata_v);
  to.nom = from.nom;
  to.type = from.type;
  to.ps = std::move(from.ps);
  to.data = from.data;
  to.cpl = from.cpl;
  to.pc = from.pc;
  to.pps = std::move(from.pps);
  to.otv = std::move(from.otv);
  to.iotv = from.iotv;
  to.group = from.group;
  to.inn = std::move(from.inn);
  to.org_name = std::move(from.org_name);
  to.unread_dates = std::move(from.unread_dates);
  to.s1 = from.s1;
  to.s1a = from.s1a;
  to.s1r = from.s1r;
  to.s2a = from.s2a;
  to.s2r = from.s2r;
  to.s3a = from.s3a;
  to.s3r = from.s3r;
}

}  // namespace dog_list

void SortContractsByDate(_DOG_LIST& list) {
  // Moves whole records, so it suits lists read with all their fields, where MoveReportedContract
  // would leave part of each record behind.
  SortMovingOnce(list.dog_v, Ties::AsSortingTheRecords, dog_list::DateOf,
                 [](_DOG_REC& to, _DOG_REC& from) { to = std::move(from); });
}

// The fields the reports read lead the record: only their lines are prefetched.
void SortReportedContractsByDate(std::vector<_DOG_REC>& dogs) {
  // Only for records read with ContractFields::Reports, since the mover leaves out the other
  // fields.
  SortMovingOnce(dogs, Ties::AsSortingTheRecords, dog_list::DateOf,
                 [](_DOG_REC& to, _DOG_REC& from) { dog_list::MoveReportedContract(to, from); }, 6 * 64);
}

void SortPayDocsByDate(_DOG_REC& contract) {
  // std::sort does not keep the order of equal elements, so documents of the same date may change
  // places.
  std::sort(contract.plata_v.begin(), contract.plata_v.end(),
            [](const _PLATA_REC& a, const _PLATA_REC& b) { return a.data < b.data; });
}

void SortPayDocsByPaidDate(_DOG_REC& contract) {
  // Documents without bn_pp never had data_pp read, so they share the date of a new record and
  // stand together in no fixed order.
  std::sort(contract.plata_v.begin(), contract.plata_v.end(),
            [](const _PLATA_REC& a, const _PLATA_REC& b) { return a.data_pp < b.data_pp; });
}

CString ContractFilePath(const CString& enterpriseKey) {
  // A key that this check refuses gives an empty path, which the caller must test for. The folder
  // and the name are joined directly, so the folder has to end with its separator. For the key
  // 1234567890 the name is "001234567890_dog.xml", the 20 characters that ContractsText counts on.
  if (!IsSafePathKey(enterpriseKey)) return CString();
  const CString key = PadInnLeft(enterpriseKey);
  CString path;
  path.Format("%s%s_dog.xml", _dog_patch.GetString(), key.GetString());
  return path;
}
