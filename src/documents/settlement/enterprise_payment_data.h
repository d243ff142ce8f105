#pragma once
// One settlement document of a payer: the fields its document list stores, named
// after their attributes, and the working part no file holds: the payer key, the
// settlement block, the penalty lines, the Word connection of a print in progress.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/shared_file.h"
#include "common/unread_dates.h"
#include "payments/hist_item.h"
#include "payments/kbk_group.h"
#include "payments/penalty_block.h"
#include "payments/settlement/kbk_summary.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

class CWaitDlg;
class WordSession;

struct ClaimEntry {
  CString N;  // may hold line breaks
  int32_t work1 = 0, work2 = 0;
  int32_t I = 0;
};

// The Word connection a writer keeps with its record. A copy of the record starts
// without one; letting go of it releases the drivers without calling Word.
class WordSessionHolder {
 public:
  WordSessionHolder();
  WordSessionHolder(const WordSessionHolder&);
  WordSessionHolder& operator=(const WordSessionHolder&);
  ~WordSessionHolder();
  WordSession& get();
  bool held() const { return session_ != nullptr; }
  void reset();

 private:
  std::unique_ptr<WordSession> session_;
};

class EnterprisePaymentData {
 public:
  EnterprisePaymentData() { Clear(); }

  // ---- Stored ----
  int32_t I = 0, T = 0, G = 0, T_I = 0;
  int16_t T_Y = 0;
  int32_t P = 0, ET = 0;
  CString EI;
  CTime D, DPS, DPE;
  double ST_REF = 0;
  CString F;
  int32_t U = 0;
  CString O;
  int32_t C = 0;
  int16_t Y = 0, K = 0;
  CTime S;
  CString N, A, R;
  int16_t S_AY = 0, S_AK = 0, E_AY = 0, E_AK = 0;
  int16_t UPP = 0, MSP = 0, AFD = 0, LEV = 0, SOKR = 0, DET_OB = 0, HS = 0;
  double SSD = 0, SSK = 0;
  CString OKATO, M, KPP, OFL, OFP;
  int16_t YSS = 0, KSS = 0;
  int16_t prev_year = 0, prev_quarter = 0;  // the quarter before the period; not stored
  int16_t YBP = 0, KBP = 0, PTS = 0, UZS = 0;
  CString N1, N2, N3, N4, N5, N6, N7, N8, N9, N10, N11;
  int32_t uN1 = 0, uN2 = 0, uN3 = 0, uN4 = 0, uN5 = 0, uN6 = 0, uN7 = 0;
  std::vector<ClaimEntry> claims;
  std::vector<KbkGroupTable> tables;  // OPL: oktmo M, amount1 SI, amount2 SZ, amount3 SP
  UnreadDates unread_dates;  // D, DPS, DPE and S when their texts did not read as dates

  // ---- Working ----
  CString key;  // the payer key of the list, used in every path
  KbkSummary settlement;
  std::vector<_HIST_ITEM> debit_lines, credit_lines;  // accruals and payments of the penalty period
  std::vector<PenaltyBlock> penalty_rows;
  double penalty_total = 0, arrears_total = 0;
  CString batch_path;  // where a demand of a batch is saved
  // The own file F as this copy last saw it (no path: there was none), taken by a list
  // that knows its own files: only that file is set aside, never one put in its place
  // elsewhere since.
  FileStamp own_file;
  WordSessionHolder word;
  CWaitDlg* wait = nullptr;

  // Every field to 0 or empty, no type, the settlement block reset.
  void Clear();
  // The accruals due from DPS to DPE (the advances of quarters 1 to 3 and the rest of
  // the year's declaration, from 2016) and the payments of their quarters, grouped by
  // OKTMO and KBK into penalty rows closed on DPE and computed at ST_REF; advances of
  // a small or medium business (MSP) bear no penalty. Runs on the year settlements
  // that KbkSummary::BuildYearSettlements left in the settlement block.
  void BuildPenaltyTimeline();
  // Opens the document's kept own file when it has one, else builds the document of
  // its type on the type's template (saved as its own file when U is set).
  void PrintDocument();
  // The penalty calculation on the template and one demand per penalty row, each on a
  // new page, after the settlements and the timeline are rebuilt. Shown; saved under
  // savePath when the document keeps its own file and save is set.
  void PrintPenaltyDocuments(const CString& templatePath, const CString& savePath, bool save);
  // The requisites, totals and the table of penalty rows of the open document.
  void FillPenaltyCalculation();
  // Appends the demand of penalty row i (rpn_t501.dot) on a new page. False always.
  bool AppendPenaltyDemand(int i);
  // G of the first loaded type with the code T, -1 when none.
  void SetDocTypeKind();
  // "<key>_<I>_<D as ddmmyy>_<T>_<P>".
  CString DocBaseName() const;
  // F when it is a bare name with a known document extension, else the base name with ".doc".
  CString DocFileName() const;
  // The document's own file beside the list; empty when the key is no safe key.
  CString DocFilePath() const;
  // The own file F as it is now (no path when there is none), and as this copy knows it.
  FileStamp OwnFileNow() const;
  void KnowOwnFile() { own_file = OwnFileNow(); }
  // The name "<base name>.<ext>" an imported file takes as the own file, and the bytes of
  // the file at source; false after the message when ext is not a document's or the file
  // does not read.
  bool ImportedOwnFile(const CString& source, const CString& ext, CString& name, std::string& bytes) const;

  // The paragraphs N1..N7 and their switches by number 1..7.
  const CString& Paragraph(int n) const;
  int32_t ParagraphSwitch(int n) const;
};

// Whether the name ends with the extension of a document: .doc .docx .odt .rtf .xls
// .xlsx .ods .pdf, in any letter case.
bool HasDocumentExtension(const CString& name);

// The folder of the payer's documents, "<ext>\<key>/"; empty for a key that is not safe.
CString DocFolderOfKey(const CString& key);
