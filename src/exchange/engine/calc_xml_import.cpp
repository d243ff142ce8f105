// The payment-calculation XML (root RASCH) as items of the exchange data set: every
// object of the file becomes one enterprise record with one period holding the
// payer's requisites, the declared sum and the sections, each row carrying the file's
// own payment as its entered amount.

#include <algorithm>
#include <cstdlib>
#include <string>

#include "common/message_pump.h"
#include "common/period_dates.h"
#include "exchange/calcxml/rasch_doc.h"
#include "exchange/engine/vorun_xml_export.h"
#include "payments/kbk_codes.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"
#include "refbooks/classifiers.h"
#include "refbooks/coef_ref.h"
#include "refbooks/oktmo_spr.h"
#include "refbooks/ref_lookups.h"
#include "refbooks/waste_catalog.h"

namespace calc_xml_import {

// The home region's subject code and the two-digit OKATO prefix of its municipalities.
int16_t HomeSubjectCode() { return _KOEF_DEFAULT.d_okato_reg; }
CString HomeOkatoPrefix() { return _KOEF_DEFAULT.d_oktmo.Left(2); }

// The subject of the object: from the KPP when it has more than two characters, else
// from the OKATO prefix.
int16_t SubjectOf(const CString& kpp, const CString& okato) {
  // The first two characters of a KPP are its region: "720301001" gives 72. The payer's KPP is
  // passed for every object, so when it is filled the object's own OKATO is not looked at.
  if (kpp.GetLength() > 2) return static_cast<int16_t>(std::atoi(kpp.Left(2)));
  const CString prefix = okato.Left(2);
  // An unknown or empty prefix ends in the home subject as well, so "73" is the one prefix that
  // can change the result.
  if (prefix == HomeOkatoPrefix()) return HomeSubjectCode();
  if (prefix == "73") return 73;
  return _KOEF_DEFAULT.d_okato_reg;
}

// An unset date gives year 0, so the callers' test for a year above 2000 fails and no permit is
// taken from it.
int YearOf(CTime date) { return date.GetTime() > 0 ? date.GetYear() : 0; }

// A template because the air, discharge and waste blocks are different types with the same permit
// fields. ConvertWater later reads R to see whether a storm permit is already there.
template <typename Block>
void SetPermit(Block& block, const CString& number, CTime from, CTime to) {
  block.R = 1;
  block.RN = number;
  block.RS = from;
  block.RE = to;
}

// A coefficient 2 sets the protected-area flag, 1.2 the city flag.
void TakeFlags(PeriodData& period, double dk2, double dk12) {
  // The flags are set and never cleared here, so one row with the coefficient marks the whole
  // period.
  if (dk2 == 2.0) period.UO = 1;
  if (dk12 == 1.2) period.UG = 1;
}

// Rows of all permits go into one list, while the block holds a single permit: with several dated
// ones the last in the file stays.
void ConvertAir(const _RASCH_SATM& satm, PeriodData& period) {
  for (const _RASCH_SATM_RAZR& razr : satm.RAZR_v) {
    if (YearOf(razr.DATA) > 2000) SetPermit(period.ST, razr.NOM, razr.DATA, razr.SROK);
    // The sums belong to the whole section, so each pass writes the same values; a section without
    // permits leaves them as FillPeriod made them.
    period.ST.SL = satm.SM_PDV;
    period.ST.SV = satm.SM_VSV;
    period.ST.SS = satm.SM_SLM;
    for (const _RASCH_SATM_VESH& vesh : razr.VESH_v) {
      TakeFlags(period, vesh.DK_2, vesh.DK_12);
      StationaryEmissionRow row;
      row.C = vesh.KOD_SPB;
      row.P = vesh.YST_PDV;
      row.V = vesh.YST_VSV;
      row.M = vesh.FACT;
      row.H_P = 1;
      row.S_P = vesh.SVSG;
      row.FormRate = vesh.NM_PDV;
      row.FormKinf = vesh.KINF;
      period.ST.rows.push_back(row);
    }
  }
}

// The fuel kind from its rate.
int16_t FuelOfRate(double rate) {
  // The rates are matched exactly. Any other rate gives 0, and ConvertFuel still adds the row,
  // with the unmatched rate kept in FormRate.
  if (rate == 1.3) return 1;
  if (rate == 2.5) return 2;
  if (rate == 0.7) return 4;
  if (rate == 0.9) return 5;
  return 0;
}

void ConvertFuel(const _RASCH_TOPL& topl, PeriodData& period) {
  // Without rows the declared sum is not taken either.
  if (topl.VESH_v.empty()) return;
  period.PRB.S = topl.SM_TPL;
  for (const _RASCH_TOPL_VESH& vesh : topl.VESH_v) {
    TakeFlags(period, vesh.DK_2, vesh.DK_12);
    MobileSourceRow row;
    row.C = FuelOfRate(vesh.NORM);
    row.M = vesh.FACT;
    row.H_P = 1;
    row.S_P = vesh.SM;
    row.FormRate = vesh.NORM;
    row.FormKinf = vesh.KINF;
    period.PRB.rows.push_back(row);
  }
}

// The substance of a water row from the tags and words of its name, or its code.
int32_t WaterCodeOfName(const CString& name, int16_t code) {
  // The first rule that matches wins, so the order matters: the bracketed tags stand before the
  // bare numbers and words, and "[0902] БПК" gives 12, not 2.
  const struct {
    const char* text;
    int32_t C;
  } rules[] = {{"[0901]", 2},   {"[0914]", 11}, {"[0900]", 701},  {"[0902]", 12}, {"[1878]", 7958},
               {"[0904]", 747}, {"[0908]", 5},  {"901.", 2},      {"914.", 11},   {"900.", 701},
               {"902.", 12},    {"1878.", 7958}, {"904.", 747},   {"БПК", 2},     {"Сухой остаток", 12}};
  for (const auto& rule : rules)
    if (name.Find(rule.text) >= 0) return rule.C;
  // Reached when the name matches no rule; 0 tells ConvertWater that the substance is unknown.
  if (code == 202) return 2;
  if (code == 201) return 12;
  return 0;
}

void ConvertWater(const _RASCH_VODA& voda, PeriodData& period, const CString& inn) {
  for (const _RASCH_VODA_RAZR& razr : voda.RAZR_v) {
    // Loaded on first need, before the rows below are looked up, and skipped while the list is
    // filled.
    if (sinhr_vd_v.empty()) LoadSinhrV();
    const bool storm = razr.PO_TERR != 0;
    // A reference, so the permit and the rows of one RAZR land in the same block, storm or
    // ordinary.
    DischargeBlock& block = storm ? period.LV : period.VD;
    if (YearOf(razr.DATA) > 2000) {
      SetPermit(block, razr.NOM, razr.DATA, razr.SROK);
    } else if (storm && !razr.VESH_v.empty()) {
      const _RASCH_VODA_VESH& first = razr.VESH_v.front();
      // A storm permit without a usable date gets the period's own bounds as its term. The first
      // row alone decides: NV 88 replaces even a permit already set, while a positive FPDS counts
      // only when there is none yet.
      if (first.NV == 88 || (period.LV.R == 0 && first.FPDS > 0)) {
        CTime from, to;
        PeriodBounds(period.Y, period.K, from, to);
        SetPermit(period.LV, razr.NOM, from, to);
      }
    }
    for (const _RASCH_VODA_VESH& vesh : razr.VESH_v) {
      // Zero and 1.0 leave VK at the 0.0 set by FillPeriod; of several other values the last one
      // stays.
      if (vesh.KVZV > 0 && vesh.KVZV != 1.0) period.VK = vesh.KVZV;
      if (vesh.DK_2 == 2.0) period.UO = 1;
      DischargeRow row;
      // The code is tried first and the name second, as a row may come with no code or with one
      // that yields nothing.
      if (vesh.KOD != 0) row.C = SyncWaterCodeFrom344(vesh.KOD);
      if (row.C == 0) row.C = WaterCodeOfName(vesh.NAIM, vesh.KOD);
      // The finding does not stop the import: the row is still added, with C left at 0.
      if (row.C == 0) {
        CString text;
        text.Format("Ливневка: Не удалось определить вещество по коду: %d\n%s\nИНН предприятия: %s", vesh.KOD,
                    vesh.NAIM.GetString(), inn.GetString());
        // A folder import runs in batch: the finding goes to the period instead.
        if (g_bBatchMode)
          period.PARAM.add_ERR(9, text, 0, CTime(), false);
        else
          AfxMessageBox(text, MB_OK);
      }
      row.P = vesh.YST_PDS;
      // V is the sum of both parts: YST_PDS 2 and YST_VSS 3 give 5. Without a YST_VSS it is 0, not
      // 2.
      row.V = vesh.YST_VSS > 0 ? vesh.YST_VSS + vesh.YST_PDS : 0;
      row.M = vesh.FACT;
      row.H_P = 1;
      row.S_P = vesh.SVSG;
      row.FormRate = vesh.NM_PDS;
      row.FormKinf = vesh.KINF;
      block.rows.push_back(row);
    }
  }
}

void ConvertCatchment(const _RASCH_LIVN0& livn, EnterpriseData& obj) {
  // No catchment is made without a positive L_KKT. The values below that do not come from livn are
  // fixed for every imported object.
  if (livn.L_KKT <= 0) return;
  StormCatchment c;
  c.I = 1;
  c.IF = 1;
  c.IH = 12;
  c.IT = 1;
  c.S = livn.L_OP;
  // SN never exceeds S: with L_OP 10, an L_PTP of 4 stays 4, while 0 or 12 becomes 10.
  c.SN = livn.L_PTP == 0 || livn.L_PTP > c.S ? c.S : livn.L_PTP;
  c.RM = 1.2;
  c.US = 1;
  c.PL = 70.0;
  c.U = 1;
  c.UKT = livn.L_KKT;
  c.UKQ = livn.L_KKQ;
  c.UHT = livn.L_SOH;
  c.UHD = livn.L_SOT;
  c.UK = 2;
  c.UF = 1;
  obj.LIVN.push_back(c);
}

// The class by the rate when neither the file nor the code gives one.
int16_t WasteClassOfRate(double rate) {
  // The rates from 16 up are matched exactly, so one that is not listed, such as 300, falls to
  // class 1.
  if (rate < 16.0) return 5;
  if (rate == 248.4) return 4;
  if (rate == 497.0) return 3;
  if (rate == 745.4) return 2;
  return 1;
}

// The hazard class: the file's; outside 1 to 5 the last digit of a 13-digit code, else
// by the rate. A class 5 with the rates 0.4 and 15 is 6 and 7.
int16_t WasteClassOf(const _RASCH_POCH_VESH& vesh, const CString& code) {
  int16_t klass = vesh.CLASS;
  // Index 12 is the last of the 13 characters. A final 0 or a non-digit sends the choice to the
  // rate; a code of another length leaves the file's class as it is.
  if ((klass < 1 || klass > 5) && code.GetLength() == 13) {
    const char digit = code[12];
    klass = digit >= '0' && digit <= '9' ? static_cast<int16_t>(digit - '0') : 0;
    if (klass == 0) klass = WasteClassOfRate(vesh.NORM);
  }
  // Applied last, so it holds for a class 5 from any of the three sources.
  if (klass == 5 && vesh.NORM == 0.4) return 6;
  if (klass == 5 && vesh.NORM == 15.0) return 7;
  return klass;
}

WasteRow WasteRowOf(const _RASCH_POCH_VESH& vesh, int position, PeriodData& period) {
  WasteRow row;
  row.clear();
  const _FKKO_REC found = FindFkko(vesh.KOD, 0);
  if (vesh.KOD.GetLength() == 13) row.F = vesh.KOD;
  if (found.find_ok && found.of_L == 0) row.F4 = found.F4;
  // This filler has 13 characters and ends in 0, so WasteClassOf goes on to the rate when the file
  // gives no valid class. F must therefore be set before O.
  if (vesh.KOD.IsEmpty()) row.F = "1000000000000";
  row.O = WasteClassOf(vesh, row.F);
  row.OS = vesh.OBRZP;
  row.OP = vesh.POSTDR;
  row.S_I = vesh.ISP_SR;
  row.S_O = vesh.OBEZ_SR;
  row.P_I = vesh.PERED;
  row.P_Z = vesh.PER_YTIL;
  row.H3Y = vesh.MASS_3;
  row.SN = vesh.YT_NAME;
  row.LR = vesh.LRAZM;
  const double used = row.P_Z + row.P_I + row.S_O + row.S_I + row.P_H + row.P_O;
  double generated = row.OS + row.OP;
  if (generated < 1e-10) generated = 0;
  // The part of the placed mass that the period's remainder does not cover: generated 10, used 7
  // and placed 5 leave 5 - (10 - 7) = 2. A remainder of 5 or more gives 0.
  row.RP = std::max(0.0, (vesh.MASS_SLM + vesh.MASS_LIM) - (generated - used));
  row.K03 = vesh.KMEST;
  row.H_P = 1;
  row.S_P = vesh.SVSG;
  row.FormRate = vesh.NORM;
  row.FormKinf = vesh.KINF;
  if (std::atoi(vesh.OBJ_POLIG_NUM) > 0 || !vesh.OBJ_POLIG_OKATO.IsEmpty()) {
    uint16_t number = 0, subject = 0, razm = 0;
    // Passed by reference and starting from the file's value; K03 takes the result only when the
    // lookup succeeds.
    double coefficient = row.K03;
    if (OKTMO_SPR.FindPolyhonParams(vesh.OBJ_POLIG_OKATO, "", vesh.OBJ_POLIG_NUM, number, subject, razm,
                                    coefficient)) {
      row.PI = static_cast<int16_t>(number);
      row.PS = static_cast<int16_t>(subject);
      row.RS = static_cast<int16_t>(razm);
      row.K03 = coefficient;
      row.OnFacility = 1;
      row.S_Z = std::max(0.0, generated - used);
    } else {
      CString text;
      text.Format("Отходы, позиция %d, ФККО: %s. Ошибка параметров полигона", position, row.F.GetString());
      period.PARAM.add_ERR(40, text, 0, CTime(), false);
    }
  }
  return row;
}

void ConvertWaste(const _RASCH_POCH& poch, PeriodData& period) {
  for (const _RASCH_POCH_RAZR& razr : poch.RAZR_v) {
    if (YearOf(razr.DATA) > 2000) SetPermit(period.OT, razr.NOM, razr.DATA, razr.SROK);
    period.OT.sum_a = poch.SM_LM;
    period.OT.sum_b = poch.SM_SLM;
    // Counted from 1 within each permit, so the position named in a landfill finding is relative
    // to its RAZR.
    int position = 0;
    for (const _RASCH_POCH_VESH& vesh : razr.VESH_v) {
      if (vesh.DK_2 == 2.0) period.UO = 1;
      period.OT.rows.push_back(WasteRowOf(vesh, ++position, period));
    }
  }
}

// The record's requisites from the payer and the object.
void FillRecord(EnterpriseData& obj, const _RASCH_DOC& file, const _RASCH_OBJ& object) {
  const _RASCH_PPOLZ& payer = file.TL.PPOLZ;
  obj.Clear();
  obj.srcKind = kSourceCalcXml;
  obj.YN = payer.NAIM;
  obj.YA = payer.ADR;
  obj.YR = payer.RYK;
  obj.YB = payer.GLBUH;
  // Padded on the left to 12 characters: a 10-digit INN gets two leading zeros, an empty one
  // becomes twelve zeros.
  obj.INN = payer.INN;
  while (obj.INN.GetLength() < 12) obj.INN.Insert(0, '0');
  obj.T = payer.TEL;
  obj.___I = 0;
  obj.N = object.NAIM;
  obj.A = object.ADR;
  obj.R = payer.RPODR;
  obj.B = payer.BUHPODR;
  obj.K = payer.KPP;
  obj.S = SubjectOf(payer.KPP, object.OKATO);
  obj.RG = std::atoi(object.REGN);
  obj.O = object.OKATO;
  obj.RN = file.TL.RNADZ;
}

void FillPeriod(PeriodData& period, const _RASCH_DOC& file, const _RASCH_OBJ& object) {
  // The caller reuses one period for all objects; without this reset the rows, flags and findings
  // of the previous object would carry over.
  period = PeriodData();
  period.Y = file.TL.GOD;
  period.K = file.TL.KV;
  period.N = file.TL.NKOR;
  period.PR = static_cast<int16_t>(std::atoi(file.NPR));
  period.DS = period.DI = file.HEADER.DATA;
  period.VK = 0.0;
  if (period.Y > 2016) period.NKK = 1;
  period.PARAM.SI = object.SUML.SMVS;
}

void AddError(PeriodData& period, int32_t code, const CString& text) {
  period.PARAM.add_ERR(code, text, 0, CTime(), false);
}

// The findings that need the file's own values: benefits, KBK, territorial body.
void CheckFileValues(PeriodData& period, const _RASCH_DOC& file, const _RASCH_OBJ& object, const uint8_t* chk) {
  CString text;
  if (object.SUML.SMVS != object.SUML.SM_BL) {
    text.Format("Учет льгот. Разница %f", object.SUML.SM_BL - object.SUML.SMVS);
    AddError(period, 13, text);
  }
  // True from 2011 on, and for quarter 4 of any year. It governs the KBK and the wording of the
  // body's name, but not the test for a missing name.
  const bool checked = period.Y >= 2011 || period.K >= 4;
  if (checked && KbkKindFromCode(object.SUML.KBK) == 0 && chk[1]) {
    text.Format("Ошибка в КБК: %s", object.SUML.KBK.GetString());
    AddError(period, 2, text);
  }
  const CString& body = file.TL.RNADZ;
  // A name under 5 characters counts as not given, and its wording is then not tested, so at most
  // one finding 3 arises here.
  if (body.GetLength() < 5) {
    if (chk[2]) AddError(period, 3, "Не указан тер. орган");
  } else if (checked && body.Find("природ") < 0 && chk[2]) {
    text.Format("Ошибка наименования тер. органа: %s", body.GetString());
    AddError(period, 3, text);
  }
}

}  // namespace calc_xml_import

bool _VORUN_XML_EXPORT::_importRASCH(CString path) {
  using namespace calc_xml_import;
  // The file as it was before the reading, for the removal of the sources.
  std::string bytes;
  const bool read = ReadWholeFile(path, bytes);
  _RASCH_DOC file;
  if (!read || !file.load(path)) return false;
  KeepSource(StampOf(path, bytes));
  _ZERA_ITEM record;
  PeriodData period;
  for (const _RASCH_OBJ& object : file.TL.PPOLZ.OBJ_v) {
    // FillRecord and FillPeriod come first because they clear what the later steps add to.
    // ConvertWater also needs the period's year and quarter and the padded INN.
    FillRecord(record.OBJ, file, object);
    FillPeriod(period, file, object);
    CheckFileValues(period, file, object, chk);
    ConvertAir(object.SATM, period);
    ConvertFuel(object.TOPL, period);
    ConvertWater(object.VODA, period, record.OBJ.INN);
    ConvertCatchment(object.LIVN0, record.OBJ);
    ConvertWaste(object.POCH, period);
    period.PARAM._srcFile = path;
    // Called once per object, after all sections are in, as the next pass overwrites both record
    // and period.
    _checkCalc(period, record);
  }
  return true;
}
