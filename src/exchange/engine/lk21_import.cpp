// The regulator's personal-account response (root "response") as items of the exchange
// data set: one enterprise record per object of negative impact, each with one yearly
// period whose stationary, discharge or waste section holds the object's rows with the
// declared payments as entered amounts.

#include "common/global_state.h"
#include "platform/sys/file_system.h"
#include "common/message_pump.h"
#include "common/path_keys.h"
#include "exchange/engine/vorun_xml_export.h"
#include "exchange/personal_account/lk_declaration_writer.h"
#include "exchange/personal_account/lk_sections.h"
#include "model/lk_decl_data.h"
#include "platform/ui_services.h"
#include "refbooks/oktmo_spr.h"
#include "refbooks/ref_lookups.h"
#include "refbooks/waste_catalog.h"

namespace lk21_import {

constexpr int kInnLength = 12;

// A row that comes twice under the first permit is shown to the user; a batch keeps
// quiet and leaves the text in the period's errors instead.
void ReportSituation(PeriodData& period, int code) {
  CString text;
  text.Format("Ситуация %d!\n\nПередайте разработчику загружаемый файл для анализа.", code);
  if (g_bBatchMode) {
    period.PARAM.add_ERR(0, text, 0, CTime(), false);
    return;
  }
  AfxMessageBox(text);
}

// A document with a start of validity is a permit: the first fills permit 1, every
// later one permit 2. The permits of air and water also mark the block as permitted.
template <class Block, class Document>
void TakePermit(Block& block, const Document& document, bool markPermitted) {
  if (document.period_start.GetTime() == 0) return;
  if (markPermitted) block.NER = 1;
  if (block.RS.GetTime() == 0) {
    block.R = 1;
    block.RN = document.number;
    block.RD = document.date;
    block.RS = document.period_start;
    block.RE = document.period_finish;
  } else {
    block.R2 = 1;
    block.R2N = document.number;
    block.R2D = document.date;
    block.R2S = document.period_start;
    block.R2E = document.period_finish;
  }
}

// The declared payment goes into the period's sum; a coefficient of exactly 2 marks the
// protected area.
void TakeSums(PeriodData& period, double payment, double ratioKot) {
  period.PARAM.SI += payment;
  if (ratioKot == 2.0) period.UO = 2;
}

// Adds the row's amounts to every row of the same source and code, which take the
// second permit's limits; without a second permit such a repeat is a situation of the
// period. A row without a match is appended.
template <class Row, class Same>
void AddOrMergeRow(std::vector<Row>& rows, const Row& row, bool secondPermit, PeriodData& period, int situation,
                   Same same) {
  bool matched = false;
  for (Row& other : rows) {
    if (!same(other)) continue;
    matched = true;
    other.M += row.M;
    other.S_P += row.S_P;
    if (secondPermit) {
      other.P2 = row.P2;
      other.V2 = row.V2;
      other.M2 = row.M2;
    } else {
      ReportSituation(period, situation);
    }
  }
  if (!matched) rows.push_back(row);
}

void ConvertAirObject(LkDeclBlockA& object, PeriodData& period) {
  StationaryBlock& block = period.ST;
  for (LkDeclDocA& document : object.documents) {
    TakePermit(block, document, true);
    for (LkDeclSourceA& source : document.sources) {
      MergeR10Calcs(source);
      for (const LkDeclCalcA& calc : source.calcs) {
        StationaryEmissionRow row;
        row.NI = source.number;
        row.NAMEI = source.name;
        row.C = calc.code;
        row.FormRate = calc.cost;
        row.FormKinf = calc.ratio_kind;
        row.M = calc.actual_em;
        row.H_P = 1;
        row.S_P = calc.sum_all;
        if (block.R2) {
          row.P2 = calc.established_em_pvd;
          row.V2 = calc.established_em_vsv;
          row.M2 = calc.actual_em_vsv + calc.actual_em_pvd;
        } else {
          row.P = calc.established_em_pvd;
          row.V = calc.established_em_vsv;
          row.M1 = calc.actual_em_vsv + calc.actual_em_pvd;
        }
        TakeSums(period, row.S_P, calc.ratio_kot);
        AddOrMergeRow(block.rows, row, block.R2 != 0, period, 43210,
                      [&row](const StationaryEmissionRow& same) { return same.C == row.C && same.NI == row.NI; });
      }
    }
  }
}

void ConvertWaterObject(LkDeclBlockB& object, PeriodData& period) {
  DischargeBlock& block = period.VD;
  for (LkDeclDocB& document : object.documents) {
    TakePermit(block, document, true);
    for (LkDeclSourceB& outlet : document.sources) {
      MergeR20Calcs(outlet);
      for (const LkDeclCalcB& calc : outlet.calcs) {
        DischargeRow row;
        row.NV = outlet.number;
        row.NAMEV = outlet.name;
        row.C = FindWaterSubstanceFor2tp(calc.code, calc.name, calc.cost).ind;
        row.FormRate = calc.cost;
        row.FormKinf = calc.ratio_kind;
        row.M = calc.actual_em;
        row.H_P = 1;
        row.S_P = calc.sum_all;
        if (block.R2) {
          row.P2 = calc.established_em_nds;
          row.V2 = calc.established_em_vrs;
          row.M2 = calc.actual_em_vrs + calc.actual_em_nds;
        } else {
          row.P = calc.established_em_nds;
          row.V = calc.established_em_vrs;
          row.M1 = calc.actual_em_nds + calc.actual_em_vrs;
        }
        TakeSums(period, row.S_P, calc.ratio_kot);
        AddOrMergeRow(block.rows, row, block.R2 != 0, period, 42210,
                      [&row](const DischargeRow& same) { return same.C == row.C && same.NV == row.NV; });
      }
    }
  }
}

// The disposal facility of a waste object, looked up only when it lies elsewhere or
// names a register number of the full form.
struct Facility {
  uint16_t number = 0, subject = 0, razm = 0;
  double coefficient = 0;
};

Facility FacilityOf(const LkDeclBlockC& object, const CString& objectOktmo) {
  Facility facility;
  const LkDeclOro& oro = object.oro;
  const bool fullNumber = oro.number.GetLength() > 10 && oro.number.Find('-') >= 0;
  if (oro.oktmo == objectOktmo && !fullNumber) return facility;
  OKTMO_SPR.FindWasteFacility(oro.oktmo, oro.number, facility.subject, facility.number, facility.razm,
                              facility.coefficient);
  return facility;
}

void ConvertWasteObject(LkDeclBlockC& object, const CString& objectOktmo, PeriodData& period) {
  WasteBlock& block = period.OT;
  const Facility facility = FacilityOf(object, objectOktmo);
  WasteRow row;
  for (const LkDeclDocC& document : object.documents) {
    TakePermit(block, document, false);
    for (const LkDeclCalcC& calc : document.calcs) {
      row.clear();
      row.F4 = calc.code;
      row.O = static_cast<int16_t>(GuessRateKind(calc.waste_hazard_class, calc.cost, false));
      row.FormRate = calc.cost;
      row.FormKinf = calc.ratio_kind;
      row.H_P = 1;
      row.S_P = calc.sum_all;
      row.PI = static_cast<int16_t>(facility.number);
      row.PS = static_cast<int16_t>(facility.subject);
      row.RS = static_cast<int16_t>(facility.razm);
      row.K03 = facility.coefficient;
      row.OS = calc.all;
      row.P_I = calc.utilized;
      row.P_O = calc.neutralized;
      row.S_Z = calc.place_in_period;
      row.OP = calc.actual_prev_period;
      row.H3Y = calc.actual_balance;
      if (block.R2) {
        row._MZ2 = calc.underlimit;
        row.L2R = calc.established_limit;
      } else {
        row._MZ1 = calc.underlimit;
        row.LR = calc.established_limit;
      }
      TakeSums(period, row.S_P, calc.ratio_kot);
      bool matched = false;
      for (WasteRow& same : block.rows) {
        if (same.F4 != row.F4 || same.O != row.O || same.PI != row.PI) continue;
        matched = true;
        same.OS += row.OS;
        same.S_P += row.S_P;
        if (block.R2) {
          same._MZ2 = row._MZ2;
          same.L2R = row.L2R;
        } else {
          ReportSituation(period, 53210);
        }
      }
      if (!matched) block.rows.push_back(row);
    }
  }
}

// The item of one object: the applicant's requisites, the object's own, and the
// header of its yearly period. The municipality is taken only when the directory
// knows it, except for waste objects; an unknown one is an error of the period.
template <class Object>
void FillItem(_ZERA_ITEM& item, PeriodData& period, const LkDeclData& data, const Object& object,
              const CString& path, bool alwaysOktmo) {
  item.Clear();
  period.clear();
  item.V = g_VersionText;
  EnterpriseData& obj = item.OBJ;
  obj.srcKind = kSourceLk21;
  obj.___I = -1;
  obj.YN = data.short_name;
  obj.YA = data.legal_street;
  obj.YR = data.ceo_full_name;
  obj.INN = data.inn;
  while (obj.INN.GetLength() < kInnLength) obj.INN.Insert(0, '0');
  obj.K = data.kpp;
  obj.KO = object.number;
  obj.N = object.name;
  obj.A = object.address;
  if (alwaysOktmo) obj.M = object.oktmo;
  if (OKTMO_SPR.FindMunicipality(object.oktmo, false).subj == 0) {
    CString text;
    text.Format("Предприятие ИНН %s - ошибочный ОКТМО %s", data.inn.GetString(), object.oktmo.GetString());
    period.PARAM.add_ERR(0, text, 0, CTime(), false);
  } else {
    obj.M = object.oktmo;
  }
  // An INN that cannot name a data file is never written; the windows show why.
  if (!IsSafePathKey(obj.INN, kInnLength)) {
    CString text;
    text.Format("Ошибка в ИНН: %s", obj.INN.GetString());
    period.PARAM.add_note(9, text, 0, CTime());
  }
  period.Y = static_cast<int16_t>(data.report_year);
  period.K = 5;
  period.KT = static_cast<int16_t>(object.category);
  period.NKK = 1;
  period.DS = data.created_at.GetTime() != 0 ? data.created_at : data.made_at;
  period.DI = period.DS;
  period.inn = obj.INN;
  period._impMark = 1;
  period.PARAM._srcFile = path;
}

// The item joins the first item of the same INN, municipality, address, name and object
// code, its period merged into that item's; else it is appended.
void MergeItem(std::vector<_ZERA_ITEM>& items, _ZERA_ITEM& item) {
  const EnterpriseData& obj = item.OBJ;
  for (_ZERA_ITEM& other : items) {
    const EnterpriseData& o = other.OBJ;
    if (o.INN != obj.INN || o.M != obj.M || o.A != obj.A || o.N != obj.N || o.KO != obj.KO) continue;
    other.OBJ.merge_OBJ(item.OBJ, 1);
    return;
  }
  items.push_back(item);
}

}  // namespace lk21_import

bool _VORUN_XML_EXPORT::_importLK21(CString path, bool quiet) {
  LkDeclData data;
  if (ReadLk21File(data, path) == 0) {
    if (quiet) return false;
    CString text;
    text.Format("Файл LK21: %s\n\nОтсутствуют сведения о объектах! ", ShownPath(path).GetString());
    AfxMessageBox(text);
    return false;
  }
  return _convertLK21(data, path);
}

bool _VORUN_XML_EXPORT::_convertLK21(LkDeclData& data, CString path) {
  using namespace lk21_import;
  if (data.made_at.GetTime() == 0) data.made_at = CTime::GetCurrentTime();
  std::vector<_ZERA_ITEM> items;
  _ZERA_ITEM item;
  PeriodData period;
  auto finish = [&]() {
    item.OBJ.OTP_v.push_back(period);
    items.push_back(item);
  };
  for (LkDeclBlockA& object : data.r10_v) {
    FillItem(item, period, data, object, path, false);
    ConvertAirObject(object, period);
    finish();
  }
  for (LkDeclBlockB& object : data.r20_v) {
    FillItem(item, period, data, object, path, false);
    ConvertWaterObject(object, period);
    finish();
  }
  for (LkDeclBlockC& object : data.r30_v) {
    FillItem(item, period, data, object, path, true);
    ConvertWasteObject(object, item.OBJ.M, period);
    finish();
  }
  for (_ZERA_ITEM& one : items) MergeItem(zERA_v, one);
  return true;
}
