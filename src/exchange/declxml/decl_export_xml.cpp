#include "exchange/declxml/decl_export_xml.h"

#include "common/codes.h"
#include "common/free_name.h"
#include "common/global_state.h"
#include "common/message_pump.h"
#include "common/xml_value.h"
#include "exchange/calcxml/rasch_doc.h"
#include "exchange/declxml/decl_rasch_obj.h"
#include "platform/sys/file_system.h"
#include "platform/sys/system_info.h"
#include "platform/ui_services.h"
#include "refbooks/classifiers.h"

namespace {

// Only the digits of the INN make the file name, so that an INN taken from an
// imported file can neither leave the report folder nor hold a separator.
CString FileNameInn(const CString& inn) {
  CString digits;
  for (int k = 0; k < inn.GetLength(); ++k)
    if (IsDigit(inn[k])) digits += inn[k];
  return digits.IsEmpty() ? CString("0000000000") : digits;
}

// Without leading zeros, then padded with zeros to at least 10 characters.
CString PayerInn(CString inn) {
  inn.TrimLeft('0');
  while (inn.GetLength() < 10) inn = '0' + inn;
  return inn;
}

// Now, or the declaration's day at the time of day now.
CTime TimeStamp(CTime date) {
  const CTime now = CTime::GetCurrentTime();
  if (date.GetTime() == 0) return now;
  return CTime(date.GetYear(), date.GetMonth(), date.GetDay(), now.GetHour(), now.GetMinute(),
               now.GetSecond());
}

CString FileName(const _DECL_OBJ_CALC& first, int maxN, CTime stamp) {
  CString correction = "1000";
  if (maxN != 0) correction.Format("0%.3d", maxN);
  CString name;
  name.Format("%s_%d%d%s_%s", FileNameInn(first.INN).GetString(), first.K, first.Y,
              correction.GetString(), stamp.Format("%d%m%y%H%M%S").GetString());
  return name;
}

void FillHeader(_RASCH_HEADER& h, const CString& name, CTime stamp, int16_t year) {
  h.FNAME = name;
  h.DATA = stamp;
  h.VERS = "2009.01";
  h.EXP_PR = year >= 2010 ? "Макет 00.10.01(03)" : "Макет 00.09.01(01)";
}

void FillTitle(_RASCH_TL& tl, const _DECL_OBJ_CALC& first, int maxN) {
  tl.KV = first.K;
  tl.GOD = first.Y;
  tl.VID = maxN == 0 ? 1 : 0;
  tl.NKOR = static_cast<int16_t>(maxN);
  tl.RNADZ = first.RN;
}

// The signatories' dates are the declaration date, each only beside a name given.
void FillPayer(_RASCH_PPOLZ& p, const _DECL_OBJ_CALC& first, CTime date) {
  p.NAIM = first.YN;
  p.FIOIN = first.text_h;
  p.ADR = first.YA;
  p.TEL = first.T;
  p.INN = PayerInn(first.INN);
  p.KPP = first.ent_K;
  p.RYK = first.YR;
  if (!first.YR.IsEmpty()) p.DATA_R = date;
  p.RPODR = first.R.IsEmpty() ? first.YR : first.R;
  p.DATA_RPODR = date;
  p.GLBUH = first.YB;
  if (!first.YB.IsEmpty()) p.DATA_GBUH = date;
  p.BUHPODR = first.B.IsEmpty() ? first.YB : first.B;
  p.DATA_BPODR = date;
  p.INLIC = first.text_h;
  if (!first.text_h.IsEmpty()) p.DATA_ILIC = date;
  p.KEZ.KEZ_VOZ = first._A;
  p.KEZ.KEZ_OTH = first._P;
}

}  // namespace

bool export_xml(_DECL_CALC& decl) {
  if (decl.items.empty()) return false;
  if (sinhr_vz_v.empty()) LoadSinhrV();
  decl.form_text_3 = _base_patch + "Xml_rep\\";
  CreateFolder(decl.form_text_3);
  CString dateText = decl.form_text_1;
  dateText.Replace(' ', '.');
  CTime date = ParseDateText(dateText);
  if (date.GetTime() == 0) date = decl.items[0].lock_date;
  if (date.GetTime() == 0) date = CTime::GetCurrentTime();
  return write_rasch_xml(decl, date);
}

bool write_rasch_xml(_DECL_CALC& decl, CTime date) {
  _RASCH_DOC rasch;
  rasch.clear();
  if (decl.items.empty()) {
    AfxMessageBox("Данные отсутствуют.", MB_OK);
    return false;
  }
  const _DECL_OBJ_CALC& first = decl.items[0];
  rasch.NPR = "182";
  FillTitle(rasch.TL, first, decl.max_N);
  FillPayer(rasch.TL.PPOLZ, first, date);
  // The object sums take the first charge record for a whole section: the charges
  // are one record per municipality under the general code, whatever the setting.
  const uint8_t splitSetting = split_by_kbk;
  split_by_kbk = 0;
  for (_DECL_OBJ_CALC& item : decl.items) {
    _RASCH_OBJ obj;
    obj.clear();
    item.calc_charges(false);
    fill_rasch_obj(item, obj);
    rasch.TL.PPOLZ.OBJ_v.push_back(std::move(obj));
  }
  split_by_kbk = splitSetting;
  // The file's name, which its header repeats, differs by the second: a name already
  // taken (also by another workstation in the same second) waits for the next one.
  std::string bytes;
  rasch.path = PlaceUnderFreeName(
      [&](int n) {
        if (n > 1) Sleep(1001);
        const CTime stamp = TimeStamp(date);
        const CString name = FileName(first, decl.max_N, stamp);
        FillHeader(rasch.HEADER, name, stamp, first.Y);
        if (!rasch.Build()) return CString();
        bytes = rasch.FileText();
        return decl.form_text_3 + name + ".xml";
      },
      [&](const CString& path) { return WriteNewFile(path, bytes); });
  if (rasch.path.IsEmpty()) {
    rasch.clear();
    return false;
  }
  if (g_bBatchMode == 0) {
    CString text;
    text.Format("Создание отчета завершено.\nОтчет сохранен в папке отчетов:\n\n%s", ShownPath(rasch.path).GetString());
    AfxMessageBox(text, MB_OK);
  }
  rasch.clear();
  return true;
}
