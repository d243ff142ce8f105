#pragma once
// The steps of the export collection: the applicant's requisites and the section records
// made from the calculated objects of a declaration.

#include "calc/declaration/decl_calc.h"
#include "model/enterprise_data.h"
#include "model/lk_decl_data.h"
#include "payments/c_org.h"

// Requisites from the first site and the payer file. The full declaration checks more
// and sets a few defaults that the applicant alone does not.
void FillLkApplicant(LkDeclData& data, const EnterpriseData& firstSite, const C_org& payer,
                     bool fullDeclaration);
// A person's name as the service takes it: "Петрова Полина Петровна", "Петрова П.П.",
// "Петрова П. П." or "П.П. Петрова" give the surname and the name and patronymic or
// their initials; a text whose parts cannot be told apart gives three empty parts.
struct LkPersonName {
  CString surname, name, patronymic;
};
LkPersonName SplitLkPersonName(const CString& text);
void AddLkAirRecord(LkDeclData& data, const _DECL_OBJ_CALC& object);
void AddLkWaterRecord(LkDeclData& data, const _DECL_OBJ_CALC& object);
void AddLkWasteRecords(LkDeclData& data, const _DECL_OBJ_CALC& object);
void AddLkTotalRows(LkDeclData& data, const _DECL_OBJ_CALC& object);

namespace lk_collect {

inline constexpr const char* kIssuer = "Росприроднадзор";
// The number an object without its own is exported under.
inline constexpr const char* kNoObjectNumber = "АА-0000-000000-П";

// The identity every section gives an object; a category above 4 is none.
template <class Block>
void SetIdentity(Block& block, const _DECL_OBJ_CALC& object) {
  block.number = object.KO.IsEmpty() ? CString(kNoObjectNumber) : object.KO;
  block.name = object.name;
  block.address = object.address;
  block.oktmo = object.M.Left(8);
  block.category = object.KT <= 4 ? object.KT : 0;
}

// The kind of permitting document by the object's category; the one of category 3
// differs by section.
inline int32_t PermitKind(int category, int32_t kindOfCategory3) {
  switch (category) {
    case 1: return 1;
    case 2: return 2;
    case 3: return kindOfCategory3;
    default: return 10;
  }
}

// The first document of a block with its permit slots R..., or the whole year under
// kind 11 without one; the second only when its slot is set.
template <class Doc, class PermitBlock>
Doc FirstDocument(const PermitBlock& block, int category, int32_t kindOfCategory3, int year) {
  Doc doc;
  if (block.R != 0) {
    doc.permit_marker = static_cast<uint16_t>(block.R);
    doc.root_id = PermitKind(category, kindOfCategory3);
    doc.date = block.RD;
    doc.number = block.RN;
    doc.alloted_by = kIssuer;
    doc.period_start = block.RS;
    doc.period_finish = block.RE;
  } else {
    doc.root_id = 11;
    doc.period_start = CTime(year, 1, 1, 0, 0, 0);
    doc.period_finish = CTime(year, 12, 31, 0, 0, 0);
  }
  return doc;
}

template <class Doc, class PermitBlock>
Doc SecondDocument(const PermitBlock& block, const Doc& first) {
  Doc doc;
  doc.permit_marker = static_cast<uint16_t>(block.R2);
  doc.root_id = first.root_id;
  doc.date = block.R2D;
  doc.number = block.R2N;
  doc.alloted_by = kIssuer;
  doc.period_start = block.R2S;
  doc.period_finish = block.R2E;
  return doc;
}

}  // namespace lk_collect
