// The import of a packet in the ONVOS layout: each object of negative impact of each
// organisation becomes an item of the exchange set with one period per calculation.

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "calc/period_recalc.h"
#include "platform/sys/file_system.h"
#include "common/codes.h"
#include "common/xml_value.h"
#include "exchange/packet/onvos/ptk_header_info.h"
#include "exchange/packet/ptk_import.h"
#include "exchange/packet/ptk_import_frame.h"
#include "refbooks/ref_lookups.h"
#include "refbooks/waste_catalog.h"

int16_t OnvosWasteClassFromRate(double rate) {
  if (rate < 10.0) return 6;
  if (rate >= 30.0) return 7;
  return 5;
}

namespace ptk_onvos_import {

using ptk_frame::SameNoCase;

// The permit belongs to the period's block, not to a row, although this runs once per row. Both
// the object and the document identifier must match. The loop goes on after a match, so a later
// match overwrites an earlier one; without a match the block keeps what previous rows put there.
void ApplyEmissionPermit(const item_PTK_ONVOS& onvos, PeriodData& period, const CString& idOnvos,
                         const CString& idDoc) {
  for (const item_PTK_EMISSION_DOC_ONVOS& doc : onvos._EMISSION_DOC_v) {
    if (!SameNoCase(doc.ID_ONVOS, idOnvos) || !SameNoCase(doc.ID_DOC, idDoc)) continue;
    StationaryBlock& ST = period.ST;
    ST.R = 1;
    ST.NER = 1;
    ST.RN = doc.NUM_DOC;
    ST.RD = doc.DATE_DOC;
    ST.RS = doc.DATE_BEGIN;
    ST.RE = doc.DATE_END;
    ST.ID = doc.ID_DOC;
  }
}

void ApplyWaterPermit(const item_PTK_ONVOS& onvos, PeriodData& period, const CString& idOnvos,
                      const CString& idDoc) {
  for (const item_PTK_WATER_DOC_ONVOS& doc : onvos._WATER_DOC_v) {
    if (!SameNoCase(doc.ID_ONVOS, idOnvos) || !SameNoCase(doc.ID_DOC, idDoc)) continue;
    DischargeBlock& VD = period.VD;
    VD.R = 1;
    VD.NER = 1;
    VD.RN = doc.NUM_DOC;
    VD.RD = doc.DATE_DOC;
    VD.RS = doc.DATE_BEGIN;
    VD.RE = doc.DATE_END;
    VD.ID = doc.ID_DOC;
  }
}

// A waste permit has no single object identifier, so it is matched by document and then by its
// list of covered objects. A permit with an empty list covers nothing and is passed over.
void ApplyWastePermit(const item_PTK_ONVOS& onvos, PeriodData& period, const CString& idOnvos,
                      const CString& idDoc) {
  for (const item_PTK_WASTE_DOC_ONVOS& doc : onvos._WASTE_DOC_v) {
    if (!SameNoCase(doc.ID_DOC, idDoc)) continue;
    bool covers = false;
    for (const CString& id : doc._ID_EO_v) covers = covers || SameNoCase(id, idOnvos);
    if (!covers) continue;
    WasteBlock& OT = period.OT;
    OT.R = 1;
    OT.RN = doc.NUM_DOC;
    OT.RD = doc.DATE_DOC;
    OT.RS = doc.DATE_BEGIN;
    OT.RE = doc.DATE_END;
    OT.ID = idDoc;
  }
}

// Room for more rows, each then made in place: a row is large to move, and several
// positions of one calculation still grow the list geometrically.
template <typename Row>
void RoomFor(std::vector<Row>& rows, size_t more) {
  // With size 8, capacity 10 and 5 more rows, only 2 places are free, so max(13, 20) = 20 is
  // reserved; 15 more rows would give 23. Reserving just the sum would reallocate for nearly every
  // position of a calculation.
  if (rows.capacity() - rows.size() < more) rows.reserve(std::max(rows.size() + more, 2 * rows.capacity()));
}

// Stops at the first source with the identifier, unlike the permit search. An unknown source
// leaves the row's number and name at their defaults, and the row is still imported.
void ApplyEmissionSource(const item_PTK_ONVOS& onvos, StationaryEmissionRow& row, const CString& idSource) {
  for (const item_PTK_EMISS_OBJECT_ONVOS& source : onvos._EMISS_OBJ_v) {
    if (!SameNoCase(source.ID_SOURCE, idSource)) continue;
    row.NI = source.SOURCE_NUM;
    row.NAMEI = source.SOURCE_NAME;
    return;
  }
}

void ImportAirRows(PeriodData& period, const item_PTK_TOTAL_CALC_ONVOS& total, const item_PTK_ONVOS& onvos) {
  RoomFor(period.ST.rows, total._STATOBJ_EMISS_v.size());
  for (const item_PTK_STATOBJ_EMISS_ONVOS& item : total._STATOBJ_EMISS_v) {
    // The reference holds only until the list grows again, so nothing called before the end of the
    // pass may add rows to this block.
    StationaryEmissionRow& row = period.ST.rows.emplace_back();
    ApplyEmissionPermit(onvos, period, item.ID_ONVOS, item.ID_DOC);
    ApplyEmissionSource(onvos, row, item.ID_SOURCE);
    row.C = ptk_frame::OnvosPollutantCode(item.ID_POLLUTANT, item.FEE_RATE);
    row.M = item.EMIS_FACT;
    row.M1 = item.EMIS_FACT_ND;
    row.P = item.NORM_DV;
    row.FormRate = item.FEE_RATE;
    row.S_P = item.SUM_TOTAL;
    row.H_P = 1;
    // The air, water and waste importers all add to this one sum, which thus runs over every
    // position of the calculation.
    period.PARAM.SI += item.SUM_TOTAL;
  }
}

void ImportWaterRows(PeriodData& period, const item_PTK_TOTAL_CALC_ONVOS& total, const item_PTK_ONVOS& onvos) {
  RoomFor(period.VD.rows, total._WATER_PAYMENT_v.size());
  for (const item_PTK_WATER_PAYMENT_ONVOS& item : total._WATER_PAYMENT_v) {
    DischargeRow& row = period.VD.rows.emplace_back();
    ApplyWaterPermit(onvos, period, item.ID_ONVOS, item.ID_DOC);
    // The number is tried first; ind 0 means it was not found, and then the name together with the
    // fee rate decides. The row stays in the list whatever the second search returns.
    WaterPollutantRef found = FindWaterSubstanceByPnv(item.ID_POLLUTANT_N);
    if (found.ind == 0) found = FindWaterSubstanceByName(item.POLLUTANT_NAME, item.FEE_RATE);
    row.C = found.ind;
    row.M = item.EMIS_FACT;
    row.M1 = item.EMIS_FACT_ND;
    row.P = item.NORM_DV;
    row.FormRate = item.FEE_RATE;
    row.S_P = item.SUM_TOTAL;
    row.H_P = 1;
    period.PARAM.SI += item.SUM_TOTAL;
  }
}

void ImportWasteRows(PeriodData& period, const item_PTK_TOTAL_CALC_ONVOS& total, const item_PTK_ONVOS& onvos) {
  RoomFor(period.OT.rows, total._WASTE_PAYMENT_v.size());
  for (const item_PTK_WASTE_PAYMENT_ONVOS& item : total._WASTE_PAYMENT_v) {
    WasteRow& row = period.OT.rows.emplace_back();
    ApplyWastePermit(onvos, period, item.ID_ONVOS, item.ID_DOC1);
    const _FKKO_REC& found = ptk_frame::WasteByCode(item.FKKO_CODE);
    // A catalogue entry counts only when it was found and its of_L is 0. Otherwise the code is
    // passed to UnknownWaste and the row keeps the packet's own code and name, with a fixed code
    // standing in for an empty one.
    if (found.find_ok && found.of_L == 0) {
      row.F4 = found.get_F4();
    } else {
      ptk_frame::UnknownWaste(period, item.FKKO_CODE);
      row.F4 = item.FKKO_CODE.IsEmpty() ? CString("1000000000000") : item.FKKO_CODE;
      row.SN = item.FKKO_NAME;
    }
    // Classes below 5 are taken as read, 0 included. From 5 up the rate decides: class 5 at a rate
    // of 40 is stored as 7, at a rate of 17 as 5.
    row.O = item.FKKO_CLASS < 5 ? static_cast<int16_t>(item.FKKO_CLASS) : OnvosWasteClassFromRate(item.FEE_RATE);
    row.OS = item.VAL_FORMED;
    row.OP = item.VAL_WASTE;
    row.H3Y = item.VAL_BALANCE;
    row.LR = item.NORM_DV + item.VAL_WASTE;
    row.S_Z = item.VAL_POSTED + item.VAL_TRANSF_REGOP;
    row.S_I = item.VAL_UTIL;
    row.S_O = item.VAL_NEUTR;
    row.H_P = 1;
    row.S_P = item.SUM_TOTAL;
    period.PARAM.SI += item.SUM_TOTAL;
  }
}

// Builds one period from one calculation. The rows of all its positions go into the same three
// blocks, so positions are not kept apart afterwards.
PeriodData MakePeriod(const item_PTK_CALC_PAYMENT_ONVOS& calc, const item_PTK_ONVOS& onvos, const CString& path,
                      CTime expDate) {
  PeriodData period;
  period.Y = calc.YEAR;
  // A period number below 1 becomes 5, so 0 is stored as 5 and 3 stays 3. BuildPtkPacket does the
  // reverse, writing 5 as 0.
  period.K = calc.RPT_PERIOD >= 1 ? calc.RPT_PERIOD : 5;
  // The correction number counts only for document type 2; a type 1 calculation carrying number 3
  // still gets 0.
  period.N = calc.TYPE_DOC == 2 ? calc.NUMB_COR_RPT : 0;
  period.PR = 1043;
  period.DS = expDate;
  period.DI = expDate;
  period.PARAM._srcFile = path;
  period.NKK = 1;
  period._impMark = 1;
  for (const item_PTK_TOTAL_CALC_ONVOS& total : calc._TOTAL_CALC_v) {
    ImportAirRows(period, total, onvos);
    ImportWaterRows(period, total, onvos);
    ImportWasteRows(period, total, onvos);
  }
  return period;
}

// The organisation's part of every item: the object part is set anew per object.
EnterpriseFile OrganisationItem(const _PTK_ORG_INFO_ONVOS& org) {
  EnterpriseFile item;
  item.V = "5.02.36";
  EnterpriseData& obj = item.OBJ;
  obj.YN = org.FNAME;
  obj.YA = org.JoinLegalAddress();
  obj.YR = org.CHIEF;
  obj.YB = org.ACNTG;
  obj.K = org.KPP;
  // Padded the same way as in the check made before the import, so the stored INN is the one that
  // passed.
  obj.INN = PadInnLeft(org.INN);
  obj.___I = -1;
  obj.srcKind = kSourcePacket;
  return item;
}

// Works on a copy, so nothing set for one object reaches the next. Name, address, chief,
// accountant and phone come from the calculations, the last one prevailing; an object without
// calculations yields an item with no periods from here.
EnterpriseFile ObjectItem(const EnterpriseFile& organisation, const item_PTK_ONVOS& onvos, const CString& path,
                          CTime expDate) {
  EnterpriseFile item = organisation;
  EnterpriseData& obj = item.OBJ;
  obj.M = onvos.OKTMO;
  obj.KT = static_cast<int16_t>(onvos.ONVOS_CATEGORY);
  obj.KO = onvos.ONVOS_NUMBER;
  obj.ID_EO = onvos.ID_ONVOS;
  for (const item_PTK_CALC_PAYMENT_ONVOS& calc : onvos._CALC_PAYMENT_v) {
    obj.N = calc.FNAME;
    obj.A = calc.ADDR_STR;
    obj.R = calc.CHIEF;
    obj.B = calc.ACNTG;
    obj.T = calc.PHONE;
    PeriodData period = MakePeriod(calc, onvos, path, expDate);
    // The codes are completed before the recalculation because it takes obj.M and obj.S.
    ptk_frame::CompleteSiteCodes(obj);
    RecalcPeriod(period, obj.M, obj.S);
    obj.OTP_v.push_back(std::move(period));
  }
  return item;
}

}  // namespace ptk_onvos_import

// Refused and Stopped are both returned before the set or the header is touched, so a caller can
// go on with either unchanged. On success the new items are appended after those already in the
// set, without a search for duplicates.
OnvosImport ImportPtkPacketOnvos(_VORUN_XML_EXPORT& set, PtkHeaderInfo& header, const pugi::xml_node& root,
                                 const CString& path) {
  using namespace ptk_onvos_import;
  // Kept as a named local so that it lives until the function returns and spans the whole import.
  const ptk_frame::LookupMemo memo;
  const auto organisations = root.children("ORG_INFO");
  bool anyObject = false;
  for (const pugi::xml_node org : organisations) anyObject = anyObject || org.child("ONVOS");
  // A classic packet of version 1.0 carries no ONVOS elements, whatever its date.
  if (!anyObject) return OnvosImport::Refused;
  // The packet goes in whole or not at all: the INNs and the report years are checked in
  // the elements before any organisation is read.
  for (const pugi::xml_node org : organisations) {
    // The check is made on the padded INN, while the message shows it as it stands in the packet,
    // so the user can find it there.
    const CString inn = XmlChildText(org, "INN", 1);
    if (IsValidPacketInn(PadInnLeft(inn))) continue;
    CString text;
    text.Format("Файл: %s ИНН: %s Ошибочный ИНН организации: %s", ShownPath(path).GetString(), inn.GetString(),
                XmlChildText(org, "SNAME", 1).GetString());
    ptk_frame::Trace(text);
    ptk_frame::Tell(text);
    return OnvosImport::Stopped;
  }
  // The years are read straight from the elements, since no record exists yet. One rejected year
  // in any calculation stops the entire packet.
  for (const pugi::xml_node org : organisations)
    for (const pugi::xml_node onvos : org.children("ONVOS"))
      for (const pugi::xml_node calc : onvos.children("CALC_PAYMENT"))
        if (!ptk_frame::CheckReportYear(path, static_cast<int16_t>(XmlChildInt(calc, "YEAR"))))
          return OnvosImport::Stopped;
  // Filled once ahead of the loop, so all items of a packet without a date share the same moment,
  // and the caller sees it in the header.
  if (header.ExpDate.GetTime() == 0) header.ExpDate = CTime::GetCurrentTime();
  // Each organisation is read just before it is imported and dropped after, so the next
  // one is read into the memory it leaves.
  for (const pugi::xml_node element : organisations) {
    _PTK_ORG_INFO_ONVOS org;
    org.get_node(element);
    // Built once per organisation and copied for each of its objects; an organisation without
    // objects adds nothing to the set.
    const EnterpriseFile organisation = OrganisationItem(org);
    for (const item_PTK_ONVOS& onvos : org._ONVOS_v)
      set.zERA_v.push_back(ObjectItem(organisation, onvos, path, header.ExpDate));
  }
  return OnvosImport::Imported;
}
