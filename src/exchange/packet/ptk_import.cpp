// The packet import entry and the import of a classic packet's organisations.

#include "exchange/packet/ptk_import.h"
#include "platform/sys/file_system.h"

#include <map>
#include <string>
#include <utility>

#include "calc/period_recalc.h"
#include "common/codes.h"
#include "common/xml_file.h"
#include "common/xml_value.h"
#include "exchange/packet/onvos/ptk_header_info.h"
#include "exchange/packet/ptk_import_frame.h"
#include "exchange/packet/ptk_xml.h"

namespace ptk_import {

using ptk_frame::Tell;
using ptk_frame::Trace;

const char* const kNoObjects = "Файл: %s\n\nОтсутствуют сведения о объектах!";

bool Supported(const CString& version) {
  for (const char* v : {"1.0", "1.1", "1.2", "1.3", "1.4", "1.5", "1.6", "1.7", "1.8"})
    if (version == v) return true;
  return false;
}

void TellNoObjects(const CString& path) {
  CString text;
  text.Format(kNoObjects, ShownPath(path).GetString());
  Tell(text);
}

// Every section step for every payment of every calculation position; true when any
// step added something.
bool ImportSections(PtkWorkList& list, const _PTK_ORG_INFO& org, const _PTK_PACKET& packet,
                    const CString& fileName) {
  using Step = bool (*)(PtkWorkList&, const _PTK_ORG_INFO&, PtkStepPlace, const CString&, const CString&, CTime);
  bool any = false;
  for (size_t j = 0; j < org._CALC_PAYMENT_v.size(); ++j) {
    const item_PTK_CALC_PAYMENT& CP = org._CALC_PAYMENT_v[j];
    for (size_t k = 0; k < CP._TOTAL_CALC_v.size(); ++k) {
      const item_PTK_TOTAL_CALC& TC = CP._TOTAL_CALC_v[k];
      const struct {
        size_t count;
        Step step;
      } sections[] = {
          {TC._STATOBJ_EMISS_v.size(), ImportPtkStationary},
          {TC._VEHICLES_EMISS_v.size(), ImportPtkVehicles},
          {TC._WASTE_PAYMENT_v.size(), ImportPtkWaste},
          {TC._WATER_PAYMENT_v.size(), ImportPtkDischarges},
      };
      for (const auto& section : sections)
        for (size_t m = 0; m < section.count; ++m) {
          const PtkStepPlace at{static_cast<int>(j), static_cast<int>(k), static_cast<int>(m)};
          if (section.step(list, org, at, packet.Version, fileName, packet.ExpDate)) any = true;
        }
    }
  }
  return any;
}

// The rate year's inflation coefficient of the period.
double ExpectedInflation(const PeriodData& period, int16_t rateYear) {
  if (rateYear == 2003) return period._I2003;
  if (rateYear == 2005) return period._I2005;
  return 1.0;
}

// Error 307 for a row whose packet inflation coefficient is not the one its rate year
// asks for, when it is charged.
void CheckRowInflation(PeriodData& period, const char* format, const CString& label, double given,
                       int16_t rateYear, double charges, bool traced) {
  const double expected = ExpectedInflation(period, rateYear);
  if (given == expected || charges <= 0) return;
  CString text;
  text.Format(format, label.GetString(), given, expected);
  period.PARAM.add_ERR(307, text, 0, CTime(), false);
  if (traced) Trace(text);
}

CString Number(long value) {
  CString text;
  text.Format("%ld", value);
  return text;
}

void CheckInflation(PeriodData& period) {
  if (period.Y >= 2016) return;  // the coefficients are checked only before 2016
  for (const StationaryEmissionRow& row : period.ST.rows)
    CheckRowInflation(period, "Стац. Код ЗВ: %s. Не верный коэф. инфл.: %.2f правильный: %.2f", Number(row.C),
                      row.FormKinf, row._Y, row.amount(false), false);
  for (const MobileSourceRow& row : period.PRB.rows)
    CheckRowInflation(period, "Пер.: %s. Не верный коэф. инфл.: %.2f правильный: %.2f", row.fuel_name,
                      row.FormKinf, row._Y, row.amount, true);
  for (const DischargeRow& row : period.VD.rows)
    CheckRowInflation(period, "Сброс.: Код ЗВ %s. Не верный коэф. инфл.: %.2f правильный: %.2f", Number(row.C),
                      row.FormKinf, row._Y, row.amount(0), true);
  for (const DischargeRow& row : period.LV.rows)
    CheckRowInflation(period, "Ливн.: Код ЗВ %s. Не верный коэф. инфл.: %.2f правильный: %.2f", Number(row.C),
                      row.FormKinf, row._Y, row.amount(0), true);
  for (const WasteRow& row : period.OT.rows)
    CheckRowInflation(period, "Отх.: ФККО %s. Не верный коэф. инфл.: %.2f правильный: %.2f", row.F4, row.FormKinf,
                      row._Y, row.amount(false), true);
}

// The key under which entries of one object join: INN, municipality and object code.
std::string JoinKey(const EnterpriseData& obj) {
  return std::string(obj.INN.str()) + '\x01' + obj.M.str() + '\x01' + obj.KO.str();
}

// zERA_v by join key, the first entry of each key. Only entries with an object code
// ever join, so only items with one are indexed, and not before the first such entry.
class JoinIndex {
 public:
  explicit JoinIndex(std::vector<_ZERA_ITEM>& items) : items_(items) {}
  // Merges the entry into the first of its object, or moves it in as a new item; an
  // entry without an object code is always new.
  void Merge(EnterpriseFile& entry) {
    if (entry.OBJ.KO.IsEmpty()) {
      items_.push_back(std::move(entry));
      return;
    }
    IndexUpToEnd();
    const std::string key = JoinKey(entry.OBJ);
    const auto found = index_.find(key);
    if (found != index_.end()) {
      items_[found->second].OBJ.merge_OBJ(std::move(entry.OBJ), 1);
      return;
    }
    items_.push_back(std::move(entry));
  }

 private:
  void IndexUpToEnd() {
    for (; indexed_ < items_.size(); ++indexed_)
      if (!items_[indexed_].OBJ.KO.IsEmpty()) index_.emplace(JoinKey(items_[indexed_].OBJ), indexed_);
  }

  std::vector<_ZERA_ITEM>& items_;
  std::map<std::string, size_t> index_;
  size_t indexed_ = 0;  // items_ before this are in index_ when they have an object code
};

// The organisation's sections into entries, each period recalculated and checked, and
// the entries merged into zERA_v.
void ImportOrganisation(JoinIndex& joined, PtkWorkList& list, const _PTK_ORG_INFO& org, const _PTK_PACKET& packet,
                        const CString& fileName) {
  list.clear();
  if (org._CALC_PAYMENT_v.empty()) return;
  if (!ImportSections(list, org, packet, fileName)) {
    CString text;
    text.Format("Нулевой РАСЧЕТ INN: %s", org.INN.GetString());
    Trace(text);
    ImportPtkCalcPayment(list, org, PtkStepPlace{}, packet.Version, fileName, packet.ExpDate);
  }
  for (EnterpriseFile& entry : list) {
    for (PeriodData& period : entry.OBJ.OTP_v) {
      RecalcPeriod(period, entry.OBJ.M, entry.OBJ.S);
      CheckInflation(period);
    }
    joined.Merge(entry);
  }
}

}  // namespace ptk_import

bool IsValidPacketInn(const CString& inn) { return !inn.IsEmpty() && IsAllDigits(inn) && CheckInn(inn); }

bool ImportPtkOrgInfo(_VORUN_XML_EXPORT& set, _PTK_PACKET& packet, const pugi::xml_node& root,
                      const CString& fileName) {
  using namespace ptk_import;
  if (packet.ExpDate.GetTime() == 0) packet.ExpDate = CTime::GetCurrentTime();
  const auto organisations = root.children("ORG_INFO");
  // A packet goes in whole or not at all: every INN, then every report year, is checked
  // before anything is taken.
  for (const pugi::xml_node element : organisations) {
    const CString inn = PacketOrgInn(element);
    if (IsValidPacketInn(inn)) continue;
    CString name = XmlChildText(element, "SNAME");
    if (packet.TextsInUtf8() && !name.IsEmpty()) name = ConvertCodePage(name, CP_UTF8, CP_1251);
    CString text;
    text.Format("Файл: %s ИНН: %s Ошибочный ИНН организации: %s", fileName.GetString(), inn.GetString(),
                name.GetString());
    Trace(text);
    Tell(text);
    return false;
  }
  for (const pugi::xml_node element : organisations)
    for (const pugi::xml_node calc : element.children("CALC_PAYMENT"))
      if (!ptk_frame::CheckReportYear(fileName, ptk_xml::ReadShort(calc, "YEAR"))) return false;
  // Each organisation is read just before it is imported and dropped after: its records
  // and rows stay in the caches, and the next one takes their memory again.
  JoinIndex joined(set.zERA_v);
  PtkWorkList list;
  for (const pugi::xml_node element : organisations) {
    _PTK_ORG_INFO org;
    org.get_ORG_INFO_node(element);
    if (packet.TextsInUtf8()) ConvertPtkOrgText(org, CP_UTF8, CP_1251);
    ImportOrganisation(joined, list, org, packet, fileName);
  }
  return true;
}

bool LoadPtkPacket(pugi::xml_document& doc, std::string& text, const char* path) {
  return LoadXmlFileInPlace(doc, path, text, pugi::parse_default | pugi::parse_embed_pcdata);
}

bool ImportPtkPackets(_VORUN_XML_EXPORT& set, const CString& path) {
  pugi::xml_document doc;
  std::string bytes;
  return ImportPtkPacket(set, LoadPtkPacket(doc, bytes, path) ? doc.document_element() : pugi::xml_node(), path);
}

bool ImportPtkPacket(_VORUN_XML_EXPORT& set, const pugi::xml_node& root, const CString& path) {
  using namespace ptk_import;
  const ptk_frame::LookupMemo memo;
  // One parse serves both layouts; the organisations are read in the layout chosen.
  PtkHeaderInfo header;
  if (ReadPtkPacketOnvos(header, root, false) == 0) {
    TellNoObjects(path);
    return false;
  }
  if (header.Version == "1.0" && header.ExpDate.GetTime() != 0 && header.ExpDate.GetYear() > 2018) {
    const OnvosImport done = ImportPtkPacketOnvos(set, header, root, path);
    if (done == OnvosImport::Imported) return true;
    // A bad INN or year stops the file: the classic reading would meet the same data.
    if (done == OnvosImport::Stopped) return false;
  }
  _PTK_PACKET packet;
  if (packet.ReadPtkHeader(root) == 0) {
    TellNoObjects(path);
    return false;
  }
  if (Supported(packet.Version)) return ImportPtkOrgInfo(set, packet, root, path);
  CString text;
  text.Format("Файл: %s\n\nФормат: %s\n\nВерсия формата не поддерживается!", ShownPath(path).GetString(),
              packet.Version.GetString());
  Tell(text);
  return false;
}

namespace ptk_import {
// The dispatcher has parsed the file already: its document is read as it stands.
bool ReadPacketFile(_VORUN_XML_EXPORT& set, pugi::xml_node root, const CString& path, bool) {
  return ImportPtkPacket(set, root, path);
}
}  // namespace ptk_import

void InstallPtkPacketImport() { SetExchangeFileReader(ExchangeFileKind::Packet, ptk_import::ReadPacketFile); }
