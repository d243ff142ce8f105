#pragma once
// _VORUN_XML_EXPORT: the exchange data set every export and import works on. Its items
// are enterprise files (imported ones in zERA_v, the base's own of the same INNs in
// baseOBJ_v), beside waste-norm stores, payer files, contract files and the
// subdivision record of an exchange file. It owns its lists; a copy is deep.

#include <cstdint>
#include <memory>
#include <vector>

#include <pugixml.hpp>

#include "common/shared_file.h"
#include "contracts/data/dog_list.h"
#include "model/enterprise_file.h"
#include "norms/norm_store.h"
#include "payments/c_org.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"
#include "refbooks/podr_info.h"

class CalcSession;
struct LkDeclData;
class CalcSheet;
class SheetTable;
struct WorkbookRoute;

// An item: an enterprise file record as the exchange holds it.
using _ZERA_ITEM = EnterpriseFile;

// Where an item came from (EnterpriseData::srcKind); any other value reads as "--".
enum ExchangeSourceKind : int32_t {
  kSourceOwnXml = 1,    // "vXML %ld": an OBJ element, of an exchange file or the base
  kSourceCalcXml = 2,   // "zrXML": the payment-calculation XML
  kSourceWorkbook = 3,  // "Excel": a calculation workbook
  kSourcePacket = 4,    // "mXML": the declaration packet
  kSourceLk21 = 5,      // "LK21": the personal-account response
};

// What became of a file handed to the import.
enum class ImportResult {
  Taken,       // read whole into the lists
  Ignored,     // a kind not asked for or without a reader
  Missing,     // no such file
  Unreadable,  // not XML, cut short or damaged
  OtherRoot,   // XML of no exchange kind
  Refused,     // its reader refused it; nothing of it was added
};

struct _VORUN_XML_EXPORT {
  CString V;    // version of the last exchange file read
  CString INN;  // of a per-enterprise set made by SplitByINN
  CString YN;   // its organisation name
  uint8_t expOBJ_all = 0, expOBJ_sel = 0, expOBJ_need = 0;
  uint16_t Y1 = 0, K1 = 0, Y2 = 0, K2 = 0;  // period range; quarter 5 or more: the year
  CTime dtChanged;                          // not 0: only periods whose DI is not earlier
  uint8_t expDOG = 0, expNORM = 0, expTORG = 0, expFPL = 0, expFPL_pay = 0;
  int32_t dogID = -1;  // contract filter of the export: -1 every contract
  std::vector<_ZERA_ITEM> zERA_v;
  std::vector<_NORM_STORE> NORM_v;
  std::vector<C_org> FPL_v;
  std::vector<_ZERA_ITEM> baseOBJ_v;
  std::vector<_DOG_LIST> DOG_v;
  PodrInfo PODR;
  // Checks of an imported calculation: [1] KBK errors, [2] territorial body errors.
  uint8_t chk[13] = {};
  CalcSession* pCalc = nullptr;  // the office spreadsheet of the workbook reader
  // Set by a quiet import for its readers. Quiet, or in a batch job, what would stop the
  // import in a message box goes to the period's error list or, for a file that gives
  // nothing, to importErrors.
  bool quietImport = false;
  std::vector<CString> importErrors;  // texts naming the files a silent import could not read
  // The files the set's periods were read from, each as it was read: an import removes
  // its sources only while they are so (RemoveSourceAsRead).
  std::vector<FileStamp> sources;

  _VORUN_XML_EXPORT() { _clear(); }

  // Empties texts, options and lists and sets every check; dogID and pCalc stay.
  void _clear();
  // Keeps the file's bytes as read, in place of an earlier read of that file.
  void KeepSource(const FileStamp& read);
  // Deletes a file the set was read from while it is still the file read; a file
  // another workstation put in its place since is kept and said. Whether it went.
  bool RemoveSourceAsRead(const CString& path) const;

  // Reads the file into the lists by its kind (the extension, or an XML file's root
  // name, compared ignoring case); the allow flags choose the kinds taken, a "response"
  // is always taken. Unless quiet a wait window says "Импорт данных" meanwhile. Files
  // of a kind not allowed, of no known extension, or of a kind without a reader, are
  // ignored. A file goes in whole or not at all; one that is missing, does not read
  // or holds no exchange data adds nothing and, unless quiet, is named in a message.
  ImportResult _import(CString path, int allowXls, int allowExp, int allowRasch, int allowPtk, bool quiet);

  // Writes the own exchange file (root EXP_VORUN) of the blocks whose options are set
  // into "Xml_rep\\" of the data folder, named `name` or, when empty, by the time and
  // the subdivision, as a new file: a name already taken gives "<name>_2.xml" and so on.
  // Items without complete identifiers get them, saved to their data file first. False,
  // silently, when the file could not be written; else true, after the final message
  // (naming the file written) unless quiet.
  bool _export(CString name, bool quiet);
  // Appends the blocks of an exchange file's root to the lists; false, adding nothing,
  // for no root or an element that does not read.
  bool _importEXP(pugi::xml_node root, CString path);

  // Every object of a payment-calculation file (root RASCH) as an item of source kind
  // 2 with one period, checked and recalculated; false when the file does not read.
  bool _importRASCH(CString path);
  // Normalises and checks an imported record and its period, recalculates the period,
  // records the findings in it, then appends the record with the period to zERA_v and
  // clears both for the next object.
  void _checkCalc(PeriodData& period, _ZERA_ITEM& record);

  // Every object of a personal-account response (root "response") as an item of source
  // kind 5 with one yearly period; false, after a message unless quiet, when the file
  // lists none.
  bool _importLK21(CString path, bool quiet);
  // The items of a read response, merged into zERA_v by requisites; always true.
  bool _convertLK21(LkDeclData& data, CString path);
  // A calculation workbook as one item of source kind 3, checked and recalculated: read
  // through Excel, or through the office suite when Excel cannot be started and the
  // subdivision allows it. A file that cannot be read adds no item and is named.
  void ReadCalcWorkbook(CString path);
  // The office suite's route, with pCalc connected; ends the connection.
  void ReadCalcWorkbookOffice(CString path);
  // The sheets of a workbook, read in workbook order, on a route: each recognised by its
  // heading, the first of each kind read, then the record with its period checked.
  void ReadCalcSheets(const std::vector<SheetTable>& sheets, const WorkbookRoute& route, const CString& path);
  // The sheet readers of a calculation workbook, one per sheet kind; the sheet carries
  // the route. Each copies fixed cells into the working period and record; always true.
  bool ReadTitleSheet(const CalcSheet& sheet, PeriodData& period, _ZERA_ITEM& record);
  bool ReadPaymentSheet(const CalcSheet& sheet, PeriodData& period, _ZERA_ITEM& record);
  bool ReadStationarySheet(const CalcSheet& sheet, PeriodData& period, _ZERA_ITEM& record);
  bool ReadMobileSheet(const CalcSheet& sheet, PeriodData& period, _ZERA_ITEM& record);
  bool ReadDischargeSheet(const CalcSheet& sheet, PeriodData& period, _ZERA_ITEM& record);
  // shift: 1 when the heading stands in A4 instead of A3.
  bool ReadWasteSheet1(const CalcSheet& sheet, PeriodData& period, _ZERA_ITEM& record, int shift);
  bool ReadWasteSheet2(const CalcSheet& sheet, PeriodData& period, _ZERA_ITEM& record);

  // Every data file of the INN into zERA_v (objects) and its contract file into DOG_v
  // (contracts), setting the export options; payers the caller adds. Always true.
  bool _loadINN(CString inn, bool objects, bool contracts, bool payers);
  // baseOBJ_v anew: every data file of each INN among the items, once per file.
  void _loadBase();

  // Automatic matching of item pos by the rule of its source kind: 1 when it was
  // linked to a base record or made a new file, else 0.
  int _sinhrOBJ(int pos, int byId);
  // Links item importPos with base record basePos by hand; 0 for a bad index.
  int _linkOBJ(int importPos, int basePos);
  // Marks the periods of a linked item that are to be taken; their number.
  int _markPeriods(int pos, int onlyNew);
  // Items found to bring nothing new are taken after all when their identifiers differ.
  void _checkIDs();
  // Removes the link of item pos, or of everything when pos is negative.
  void _ClearSinhrOBJ(int pos);

  // The matching rules of the source kinds.
  int _sinhr_zERA(int pos, int byId);
  int _sinhr_krXML(int pos, int byId);
  int _sinhr_mXML(int pos, int byId);
  int _sinhr_LK21(int pos, int byId);

 private:
  bool link(int pos, int base);
  bool make_new(int pos, int32_t number);
  // Links item pos to base file `base` and gives it the file's number; 1.
  int link_numbered(int pos, size_t base);
  // Makes item pos a new file under the next number of its INN.
  int make_numbered(int pos, bool withBase);
  // Links item pos to the free base file of its object code: 1 linked, 0 refused (the
  // file lies in another district), -1 when no free file has the code.
  int link_by_object_code(int pos);
  int32_t next_number(const CString& inn, bool withBase) const;
  bool has_base(const CString& inn) const;
  bool has_free_base(const CString& inn) const;
  void check_sums(EnterpriseData& item);
  void take_period(PeriodData& period);
  // A file that gave no workbook: the text shown, or, when silent, the file listed.
  void report_unread(const CString& shown, const CString& path);
  bool prepare_export(_ZERA_ITEM& item, int& complete, int& given);
  bool has_period_to_export(EnterpriseData& obj) const;
};

// Spreads the source's items into one data set per INN among the groups (new groups
// appended); the source's items are consumed.
void SplitByINN(std::vector<_VORUN_XML_EXPORT>& groups, _VORUN_XML_EXPORT& source);

// The readers the dispatcher hands a file to, by kind. Each is installed by the part of
// the program that reads that kind; an XML reader gets the document's root element. A
// reader returns true when it took the file whole; when it refuses the file it adds
// nothing and, unless quiet, says why.
enum class ExchangeFileKind { Workbook, OwnXml, CalcXml, Packet, Lk21 };
using ExchangeFileReader = bool (*)(_VORUN_XML_EXPORT& set, pugi::xml_node root, const CString& path, bool quiet);
// Installs a reader and gives the one it replaces. The workbook's, the own exchange
// file's, the calculation XML's and the personal-account response's are there from
// the start.
ExchangeFileReader SetExchangeFileReader(ExchangeFileKind kind, ExchangeFileReader reader);

// The wait window of an import, installed by the window layer's side of the program.
class ImportWaitWindow {
 public:
  virtual ~ImportWaitWindow() = default;
  virtual void Show(const char* text) = 0;
  virtual void Close() = 0;
};
using ImportWaitWindowMaker = std::unique_ptr<ImportWaitWindow> (*)();
void SetImportWaitWindowMaker(ImportWaitWindowMaker maker);
