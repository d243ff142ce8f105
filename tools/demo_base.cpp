// Writes the demonstration base of the default data tree into a program folder: three
// example enterprises with their periods of 2023 and 2024, payer files with payments
// and a notice, a waste norm store, an archive group with a document and a contract
// with a payment. Everything goes through the system's own writers.
//
//   vorun-demo-base <program folder>

#include <cstdio>
#include <vector>

#include "common/global_state.h"
#include "contracts/data/dog_list.h"
#include "documents/archive/c_arch.h"
#include "model/enterprise_file.h"
#include "norms/norm_store.h"
#include "payments/c_org.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"

namespace {

// A message of a writer means the base is not what it should be: the build stops.
class FailingServices : public UiServices {
 public:
  // Besides the text on stderr, the message leaves a mark in failed, which main reads at the end.
  // A writer that shows a message but still returns true therefore makes the run fail as well.
  int MessageBox(const char* text, const char*, unsigned) override {
    std::fprintf(stderr, "vorun-demo-base: %s\n", text ? text : "");
    failed = true;
    return IDCANCEL;
  }
  void PumpMessages() override {}
  bool failed = false;
};

// Midnight of the day, so dates written by different functions compare equal when their days do.
CTime Day(int year, int month, int day) { return CTime(year, month, day, 0, 0, 0); }

// The one source of the requisites that the functions below copy into site, payer, norm, archive
// and contract files, so that the files of one enterprise agree with each other.
struct Enterprise {
  const char* inn;  // the key, padded to 12 characters
  const char* kpp;
  const char* name;
  const char* address;
  const char* oktmo;
  const char* okato;
  const char* objectSeries;  // the object codes of its sites, up to the site's two digits
};

const Enterprise kMetal{"005260000019", "526001001", "(пример) ООО \"Волга-Металл\"",
                        "603001, Нижегородская обл., г. Нижний Новгород, ул. Заводская, 1", "22701000001",
                        "22401000000", "22-0152-0001"};
const Enterprise kTransport{"005260000026", "526001002", "(пример) АО \"Автобаза Север\"",
                            "606000, Нижегородская обл., г. Дзержинск, ул. Шоссейная, 12", "22721000001",
                            "22421000000", "22-0152-0002"};
const Enterprise kLamps{"005260000033", "526001003", "(пример) ООО \"Светотехника\"",
                        "607650, Нижегородская обл., г. Кстово, ул. Ламповая, 7", "22637101001",
                        "22237501000", "22-0152-0003"};

// The object code of the enterprise's site: its own series and the site's number.
CString ObjectCode(const Enterprise& e, int32_t site) {
  // Site 1 of the series 22-0152-0001 gets 22-0152-000101-П. WriteSite and WriteNorms both take
  // the code from here, which keeps the site and its norms under the same one.
  CString code;
  code.Format("%s%02d-П", e.objectSeries, static_cast<int>(site));
  return code;
}

// Permits that cover both years.
template <typename Block>
void CoverByPermit(Block& block, const char* number) {
  // A template, so that any block with these five members can be passed: Period uses it for ST, VD
  // and LV.
  block.R = 1;
  block.RN = number;
  block.RD = Day(2022, 12, 1);
  block.RS = Day(2023, 1, 1);
  block.RE = Day(2027, 12, 31);
}

// The permitted amount goes into both P and V, so a row exceeds it only through the actual amount.
StationaryEmissionRow Emission(int32_t source, int32_t code, double permitted, double actual) {
  StationaryEmissionRow row;
  row.NI = source;
  row.NAMEI = "Труба котельной";
  row.C = code;
  row.P = permitted;
  row.V = permitted;
  row.M = actual;
  return row;
}

// The actual amount fills M and M1 alike. The outlet's name is a default that Period replaces on
// the storm rows.
DischargeRow Discharge(int32_t code, double permitted, double actual) {
  DischargeRow row;
  row.NV = 1;
  row.NAMEV = "Выпуск 1";
  row.C = code;
  row.P = permitted;
  row.V = permitted;
  row.M = actual;
  row.M1 = actual;
  return row;
}

MobileSourceRow Fuel(int16_t code, double tonnes) {
  MobileSourceRow row;
  row.C = code;
  row.M = tonnes;
  return row;
}

// The code is written to F and F4 alike, and members not set here keep the defaults of WasteRow.
WasteRow Waste(const char* code, int16_t hazard, double generated, double buried) {
  WasteRow row;
  row.F = code;
  row.F4 = code;
  row.O = hazard;
  row.OS = generated;
  row.S_Z = buried;
  return row;
}

// A period with rows on the stationary, discharge, mobile and waste pages; the amounts
// grow a little from year to year.
PeriodData Period(int16_t year, int16_t quarter, double scale, bool storm) {
  PeriodData period;
  period.Y = year;
  period.K = quarter;
  period.VK = 1.0;
  period.KT = 2;
  // The 20th of February of the following year: for 2023 it is 20.02.2024.
  period.DS = Day(year + 1, 2, 20);
  CoverByPermit(period.ST, "ПДВ-52-001");
  // With scale 1.1 the actual 1.6 becomes 1.76, still under the permitted 2.0. The row with code
  // 2908 is over its 0.5 in both years, at 0.7 and 0.77, so the base has an excess to show.
  period.ST.rows = {Emission(1, 301, 2.0, 1.6 * scale), Emission(1, 330, 1.5, 1.2 * scale),
                    Emission(2, 2908, 0.5, 0.7 * scale)};
  CoverByPermit(period.VD, "НДС-52-001");
  period.VD.rows = {Discharge(1, 3.0, 2.4 * scale), Discharge(12, 0.05, 0.04 * scale)};
  period.PRB.rows = {Fuel(1, 12.5 * scale), Fuel(2, 30.0 * scale)};
  period.OT.NER = 1;
  period.OT.rows = {Waste("47110101521", 1, 0.04, 0.0), Waste("40211001624", 4, 0.8 * scale, 0.8 * scale),
                    Waste("46101001205", 5, 3.0 * scale, 1.0 * scale)};
  if (storm) {
    CoverByPermit(period.LV, "НДС-52-002");
    period.LV.rows = {Discharge(1, 1.0, 0.6 * scale), Discharge(12, 0.01, 0.008 * scale)};
    // Discharge named the rows as those of the ordinary outlet, so the storm rows are renamed once
    // they are built.
    for (DischargeRow& row : period.LV.rows) row.NAMEV = "Ливневый выпуск";
  }
  return period;
}

bool WriteSite(const Enterprise& e, int32_t site, const char* siteName, bool storm) {
  EnterpriseFile file;
  // A reference into the file object, so everything set through obj is what SaveEnterpriseFile
  // writes.
  EnterpriseData& obj = file.OBJ;
  obj.INN = e.inn;
  obj.___I = site;
  obj.YN = e.name;
  obj.YA = e.address;
  obj.YR = "Петров П.П.";
  obj.YRD = "Генеральный директор";
  obj.YB = "Сидорова А.В.";
  obj.ISR = "Иванова Н.П.";
  obj.N = siteName;
  obj.A = e.address;
  obj.T = "(831) 200-00-00";
  obj.K = e.kpp;
  obj.S = 52;
  obj.M = e.oktmo;
  obj.O = e.okato;
  obj.KT = 2;
  obj.KO = ObjectCode(e, site);
  // Goes with the same flag passed to Period below: a site has its catchment and its storm
  // discharge rows together or has neither.
  if (storm) {
    StormCatchment catchment;
    catchment.I = 1;
    catchment.IF = 1;
    catchment.IH = 2;
    catchment.IT = 1;
    catchment.S = 2.5;
    catchment.SN = 1.8;
    catchment.SU = 1.2;
    catchment.NM = 20;
    obj.LIVN.push_back(catchment);
  }
  // From 2016 a period is the whole year.
  obj.OTP_v = {Period(2023, 5, 1.0, storm), Period(2024, 5, 1.1, storm)};
  obj.make_IDs();
  // Asked for only now, when the INN and the site number are in the object. _base_patch has to be
  // set already, which main does through SetDefaultFolders.
  file.path = _base_patch + file.EnterpriseFileName();
  obj.path = file.path;
  return file.SaveEnterpriseFile();
}

PaymentRecord Payment(const Enterprise& e, CTime date, int32_t number, double amount, const char* kbk, int16_t year,
                      int16_t quarter) {
  // The payer's requisites come from the enterprise and only the arguments differ, so each payment
  // agrees with the payer file that holds it.
  PaymentRecord p;
  p.N = e.name;
  p.T = date;
  p.DP = amount;
  p.PN = number;
  p.S = 52;
  p.K = e.kpp;
  p.O = e.okato;
  p.M = e.oktmo;
  p.KB = kbk;
  p.OS = "Плата за негативное воздействие на окружающую среду";
  p.YR = year;
  p.KV = quarter;
  return p;
}

bool WritePayer(const Enterprise& e) {
  C_org payer;
  payer.INN = e.inn;
  payer.N = e.name;
  payer.A = e.address;
  payer.KPP = e.kpp;
  payer.M = e.oktmo;
  payer.O = e.okato;
  const char* stationary = "04811201010016000120";
  const char* waste = "04811201041016000120";
  // The first is paid in October 2023 for the third quarter, the other two in April 2024 for the
  // first quarter of 2024. Those two share a date and differ in number, amount and classification
  // code.
  payer.payments = {Payment(e, Day(2023, 10, 20), 101, 1500.00, stationary, 2023, 3),
                    Payment(e, Day(2024, 4, 19), 214, 2100.00, stationary, 2024, 1),
                    Payment(e, Day(2024, 4, 19), 215, 350.50, waste, 2024, 1)};
  // A notice that clarifies the waste payment's classification code.
  PaymentRecord notice = Payment(e, Day(2024, 5, 6), 215, 350.50, waste, 2024, 1);
  // The record repeats number 215 and the amount 350.50 of the waste payment under a later date.
  // The members set from here on are what distinguishes it from an ordinary payment.
  notice.U = 2;
  notice.NU = "52-0001";
  notice.DU = Day(2024, 5, 6);
  notice.U_KB = waste;
  notice.U_M = e.oktmo;
  payer.payments.push_back(notice);
  return payer.Save();
}

bool WriteNorms(const Enterprise& e) {
  _NORM_STORE store;
  store.INN = e.inn;
  store.N = e.name;
  store.A = e.address;
  _PNOOLR_REC permit;
  permit.ID = "7A1D0C52-0000-4000-8000-000000000033";
  permit.N = 12;
  permit.S = Day(2023, 1, 1);
  permit.E = Day(2027, 12, 31);
  permit.PN = "12-П";
  permit.PD = Day(2022, 12, 15);
  permit.NO = "Волжско-Окское межрегиональное управление Росприроднадзора";
  store.PNOOLR_v.push_back(permit);
  _NORM_OBJ object;
  object.N = "Производственная площадка";
  object.A = e.address;
  object.M = e.oktmo;
  // Equals the code that WriteSite gives to site 1 of the same enterprise.
  object.K = ObjectCode(e, 1);
  object.S = 52;
  object.R = 1;
  _PNOOLR_OBJ share;
  // The share refers to its permit by this ID alone, so the two must stay equal.
  share.ID = permit.ID;
  // The two wastes are those of the first two rows in Period. The norms of 0.05 and 1.0 cover the
  // amounts of both years, at most 0.04 and 0.88.
  WasteRow lamps = Waste("47110101521", 1, 0.05, 0.0);
  WasteRow clothes = Waste("40211001624", 4, 1.0, 1.0);
  lamps.P1 = 0.05;
  clothes.P1 = 1.0;
  share.rows = {lamps, clothes};
  // The vectors take copies, so the share is finished before it goes into the object, and the
  // object before it goes into the store. A later change to the local variable wouldn't reach the
  // file.
  object.PNOOLR_OBJ_v.push_back(share);
  store.OBJ_v.push_back(object);
  return store.SaveNorms();
}

bool WriteArchive(const Enterprise& e) {
  C_ARCH archive;
  archive._INN = e.inn;
  archive._NAME = e.name;
  archive._ADDR = e.address;
  archive._USER_ID = 2;
  // The archive is saved first, and the group and then the document are added to what is stored.
  // Any step that fails ends the function with false.
  if (!archive._save()) return false;
  C_ARCH_GROUP group;
  group._G_TYPE = 1;
  group._G_YEAR = 2024;
  group._G_NAME = "Договоры 2024";
  // A negative index means the group was not added. Otherwise it is the group's place in _GROUP_v,
  // and the document is added to that element, not to the local group.
  const int index = archive.add_GROUP(group);
  if (index < 0) return false;
  const CString source = g_TempFolder + "Договор 12-НВОС.txt";
  // The source file must exist before add_DOC is given its path.
  if (!WriteWholeFile(source, "Договор на расчет платы за НВОС № 12 от 15.01.2024\r\n")) return false;
  C_ARCH_DOC doc;
  doc._D_NAME = "Договор 12-НВОС";
  doc._D_NOTE = "Подписан обеими сторонами";
  doc._D_SRC_PATH = source;
  return archive._GROUP_v[static_cast<size_t>(index)].add_DOC(doc, true, false);
}

bool WriteContract(const Enterprise& e) {
  _DOG_LIST list;
  list.INN = e.inn;
  list.file.Format("%s%s_dog.xml", _dog_patch.GetString(), e.inn);
  _DOG_REC contract;
  // Reset comes before the assignments here and for the invoice below, as it would otherwise undo
  // them.
  contract.Reset();
  // Number 12 and the date of 15 January 2024 are also in the text of the document that
  // WriteArchive stores, so the two describe one contract.
  contract.nom = 12;
  contract.type = 1;
  contract.data = Day(2024, 1, 15);
  contract.nt = "Расчет платы за НВОС за 2024 год";
  contract.otv = "Демо Администратор (2)";
  contract.iotv = 2;
  contract.org_name = e.name;
  contract.org_ur_adr = e.address;
  contract.org_fact_adr = e.address;
  contract.kpp = e.kpp;
  contract.s1 = 24000.00;
  _PLATA_REC invoice;
  invoice.Reset();
  invoice.bn = 1;
  invoice.nom = 1;
  invoice.data = Day(2024, 1, 20);
  invoice.osn = "Расчет платы за НВОС, I квартал 2024 года";
  // A quarter of the contract's 24000.00, and sum_bn below repeats the whole amount.
  invoice.sum = 6000.00;
  invoice.bn_pp = 1;
  invoice.nom_pp = 77;
  invoice.data_pp = Day(2024, 1, 25);
  invoice.sum_bn = 6000.00;
  invoice.otv = contract.otv;
  invoice.iotv = 2;
  contract.plata_v.push_back(invoice);
  list.dog_v.push_back(contract);
  return list.SaveContracts();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vorun-demo-base <program folder>\n");
    return 2;
  }
  FailingServices services;
  SetUiServices(&services);
  CString folder(argv[1]);
  // File names are appended directly to folder paths, so a missing closing slash is added: demo
  // becomes demo/.
  if (folder.Right(1) != "/") folder += "/";
  CreateFolderTree(folder);
  SetDefaultFolders(folder);
  CreateProgramFolders();
  // The chain stops at the first writer that returns false. Files written before it stay in the
  // folder, and the exit code tells that the base is not whole.
  const bool written = WriteSite(kMetal, 1, "Основная площадка", false) &&
                       WriteSite(kMetal, 2, "Площадка \"Склад\"", false) &&
                       WriteSite(kTransport, 1, "Автобаза", true) && WriteSite(kLamps, 1, "Цех сборки", false) &&
                       WritePayer(kMetal) && WritePayer(kTransport) && WritePayer(kLamps) && WriteNorms(kLamps) &&
                       WriteArchive(kMetal) && WriteContract(kMetal);
  // Taken out before main returns, because services is a local object and the global pointer must
  // not outlive it.
  SetUiServices(nullptr);
  if (!written || services.failed) {
    std::fprintf(stderr, "vorun-demo-base: the base is incomplete\n");
    return 1;
  }
  return 0;
}
