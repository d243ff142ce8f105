/*
 * Loads the three-level norm table from XML into the global oth_norm_v, finds entries in it by
 * number and saves it back. Loading ends with a snapshot of the table in g_book, and saving hands
 * a fresh document with the same layout to SaveKeyedBookFile together with that snapshot. Lookups
 * give positions in the nested vectors, which OthNormAt turns into a record. Positions and record
 * pointers belong to the table as it stands, so they have to be located again after it is cleared
 * and reloaded.
 */
#include "inventory/waste/oth_norms.h"

#include "common/global_state.h"
#include "common/keyed_book.h"
#include "common/numbered_list.h"
#include "common/xml_file.h"
#include "common/xml_value.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"
#include "refbooks/waste_catalog.h"

std::vector<OthNormDoc> oth_norm_v;

namespace oth_norms {

OthNormRec ReadRec(const pugi::xml_node& e) {
  OthNormRec rec;
  XmlAttrInt("I", &rec.I, e);
  XmlAttrStr("N", &rec.N, e);
  XmlAttrStr("R", &rec.R, e);
  XmlAttrDouble("M", &rec.M, e);
  XmlAttrDouble("M1", &rec.M1, e);
  XmlAttrDouble("V", &rec.V, e);
  XmlAttrDouble("V1", &rec.V1, e);
  XmlAttrDouble("P", &rec.P, e);
  XmlAttrDouble("P1", &rec.P1, e);
  XmlAttrStr("F", &rec.F, e);
  XmlAttrStr("F4", &rec.F4, e);
  rec.O = XmlAttrInt16("O", e);
  // A code stored in the file wins over the catalogue. The lookup passes 0 instead of the record's
  // own class O.
  if (rec.F4.IsEmpty()) {
    const _FKKO_REC found = FindFkko(rec.F, 0);
    if (found.find_ok == 1) rec.F4 = found.get_F4();
  }
  return rec;
}

void WriteRec(pugi::xml_node type, const OthNormRec& rec) {
  pugi::xml_node e = type.append_child("E");
  XmlAddAttr(e, "I", rec.I);
  XmlAddAttr(e, "N", rec.N.GetString());
  XmlAddAttr(e, "R", rec.R.GetString());
  XmlAddDouble(e, "M1", rec.M1);
  XmlAddDouble(e, "M", rec.M);
  XmlAddDouble(e, "V", rec.V);
  XmlAddDouble(e, "V1", rec.V1);
  XmlAddDouble(e, "P", rec.P);
  XmlAddDouble(e, "P1", rec.P1);
  XmlAddAttr(e, "F", rec.F.GetString());
  XmlAddAttr(e, "F4", rec.F4.GetString());
  XmlAddAttr(e, "O", static_cast<int32_t>(rec.O));
}

// Documents, source types and sources by their numbers.
KeyedBook g_book({{"I"}, "", XmlLineEnd::CrLf, {}});

void WriteBook(pugi::xml_document& doc) {
  pugi::xml_node root = doc.append_child("SPRAV");
  for (const OthNormDoc& document : oth_norm_v) {
    pugi::xml_node tab = root.append_child("TAB");
    XmlAddAttr(tab, "I", document.I);
    XmlAddAttr(tab, "N", document.N.GetString());
    for (const OthNormType& type : document.TYPE_v) {
      pugi::xml_node t = tab.append_child("TYPE");
      XmlAddAttr(t, "I", type.I);
      XmlAddAttr(t, "N", type.N.GetString());
      for (const OthNormRec& rec : type.E_v) WriteRec(t, rec);
    }
  }
}

// The snapshot is built from oth_norm_v and not from the file's text, so defaults and F4 codes
// filled in while reading are already part of it and do not look like edits later. It has to be
// taken after loading and before the first edit.
void RememberBook(const char* fileName) {
  pugi::xml_document doc;
  WriteBook(doc);
  g_book.RememberAsRead(_sprav_patch + fileName, doc);
}

}  // namespace oth_norms

bool LoadOthNorms(const char* fileName) {
  // Because of this early return, a reload needs oth_norm_v cleared first.
  if (!oth_norm_v.empty()) return true;
  pugi::xml_document doc;
  if (!LoadXmlFile(doc, (_sprav_patch + fileName).GetString())) {
    // The table is empty here, so the snapshot is a bare SPRAV root.
    oth_norms::RememberBook(fileName);
    return false;
  }
  // The first top-level node is the root, whatever its name.
  for (pugi::xml_node tab : doc.first_child().children("TAB")) {
    OthNormDoc document;
    XmlAttrInt("I", &document.I, tab);
    XmlAttrStr("N", &document.N, tab);
    for (pugi::xml_node t : tab.children("TYPE")) {
      OthNormType type;
      XmlAttrInt("I", &type.I, t);
      XmlAttrStr("N", &type.N, t);
      for (pugi::xml_node e : t.children("E")) type.E_v.push_back(oth_norms::ReadRec(e));
      document.TYPE_v.push_back(type);
    }
    oth_norm_v.push_back(document);
  }
  oth_norms::RememberBook(fileName);
  return true;
}

bool SaveOthNorms(const char* fileName) {
  pugi::xml_document doc;
  oth_norms::WriteBook(doc);
  return SaveKeyedBookFile(oth_norms::g_book, _sprav_patch + fileName, doc);
}

int FindOthNormDoc(int32_t doc) { return IndexOfNumber(oth_norm_v, doc); }

int FindOthNormType(int32_t doc, int32_t type) {
  const int d = FindOthNormDoc(doc);
  // An unknown document stops here, since -1 cast to size_t would index far outside the table.
  return d < 0 ? -1 : IndexOfNumber(oth_norm_v[static_cast<size_t>(d)].TYPE_v, type);
}

// Gives the position within the type's own E_v, which is of use only together with the document
// and type positions from LocateOthNorm.
int FindOthNormRec(int32_t doc, int32_t type, int32_t source) {
  const OthNormIndex index = LocateOthNorm(doc, type, source);
  return index.rec;
}

// Goes down one level at a time and stops at the first number not found. A document at position 0
// with an unknown type gives doc 0, type -1, rec -1, so a caller can still show the document.
OthNormIndex LocateOthNorm(int32_t doc, int32_t type, int32_t source) {
  OthNormIndex index;
  index.doc = FindOthNormDoc(doc);
  if (index.doc < 0) return index;
  const OthNormDoc& d = oth_norm_v[static_cast<size_t>(index.doc)];
  index.type = IndexOfNumber(d.TYPE_v, type);
  if (index.type < 0) return index;
  index.rec = IndexOfNumber(d.TYPE_v[static_cast<size_t>(index.type)].E_v, source);
  return index;
}

// Each level is checked against the present sizes before the next is entered, so positions kept
// across a reload give null when they no longer fit. Positions that still fit may lead to a
// different record. The pointer aims into a vector and is valid until the table is changed.
OthNormRec* OthNormAt(const OthNormIndex& index) {
  if (index.doc < 0 || index.doc >= static_cast<int>(oth_norm_v.size())) return nullptr;
  OthNormDoc& d = oth_norm_v[static_cast<size_t>(index.doc)];
  if (index.type < 0 || index.type >= static_cast<int>(d.TYPE_v.size())) return nullptr;
  OthNormType& t = d.TYPE_v[static_cast<size_t>(index.type)];
  if (index.rec < 0 || index.rec >= static_cast<int>(t.E_v.size())) return nullptr;
  return &t.E_v[static_cast<size_t>(index.rec)];
}
