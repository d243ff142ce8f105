// The merge frame of imported data into a payer (sinhr_data) and the merge of the
// organisation attributes.

#include <cstdint>

#include "common/legal_forms.h"
#include "common/message_pump.h"
#include "payments/c_org.h"
#include "payments/merge_lines.h"
#include "payments/report_builder.h"
#include "platform/ui_services.h"
#include "refbooks/coef_ref.h"

namespace c_org_merge {

// Attribute change lines and the changed flag of one attribute merge.
class AttrLog {
 public:
  // CsvText is applied to the key once here, so the line methods insert key_ as it stands. The
  // report is held as a plain pointer and is not owned, so it has to outlive the log.
  AttrLog(const CString& key, CReportBuilder* rep) : key_(CsvText(key)), rep_(rep) {}

  // The literal needs three %s in the order key, before, after. GetString supplies the plain
  // character pointers that a variadic Format call expects.
  void Text(const char* literal, const CString& before, const CString& after) {
    CString line;
    line.Format(literal, key_.GetString(), CsvText(before).GetString(), CsvText(after).GetString());
    Add(line);
  }
  void Number(const char* literal, int before, int after) {
    CString line;
    line.Format(literal, key_.GetString(), before, after);
    Add(line);
  }
  void Money(const char* literal, double before, double after) {
    CString line;
    line.Format(literal, key_.GetString(), before, after);
    Add(line);
  }
  // An unset earlier date (time 0) is written as an empty field. The later date has no such
  // branch, because the callers pass one only after finding it set or newer than the stored one.
  void Date(const char* literal, CTime before, CTime after) {
    Text(literal, before.GetTime() ? DateText(before) : CString(), DateText(after));
  }
  // Marks the merge as a change without a report line; NC goes this way.
  void Silent() { changed = true; }

  bool changed = false;

 private:
  void Add(const CString& line) {
    rep_->texts_b.push_back(line);
    changed = true;
  }
  CString key_;
  CReportBuilder* rep_;
};

// A pointer to member lets one loop read and write the same attribute in both the stored and the
// imported payer. The table order is also the order of the report lines.
struct TextStep {
  CString C_org::*field;
  const char* literal;
};

// The text attributes of the steps 2 to 11 and 22 to 26, 29 and 30.
const TextStep kFirstTexts[] = {
    {&C_org::ID_ORG, "%s;ID_ORG;%s;->;%s\n"}, {&C_org::A, "%s;ADRES; %s;->;%s\n"},
    {&C_org::OY, "%s;OKATO_Y;%s;->;%s\n"},    {&C_org::IY, "%s;INDEX;%s;->;%s\n"},
    {&C_org::_A, "%s;FACT_A;%s;->;%s\n"},     {&C_org::T, "%s;PHONE;%s;->;%s\n"},
    {&C_org::_T, "%s;PHONE_F;%s;->;%s\n"},    {&C_org::EM, "%s;EMAIL;%s;->;%s\n"},
    {&C_org::N, "%s;NAME;%s;->;%s\n"},        {&C_org::P, "%s;NOTE;%s;->;%s\n"},
};
const TextStep kCodeTexts[] = {
    {&C_org::OKVED2014, "%s;OKVED2014;%s;->;%s\n"}, {&C_org::KPP, "%s;KPP;%s;->;%s\n"},
    {&C_org::OGRN, "%s;OGRN;%s;->;%s\n"},           {&C_org::OKPO, "%s;OKPO;%s;->;%s\n"},
    {&C_org::OKOPF, "%s;OKOPF;%s;->;%s\n"},
};
const TextStep kPlaceTexts[] = {
    {&C_org::O, "%s;OKATO;%s;->;%s\n"},
    {&C_org::M, "%s;OKTMO;%s;->;%s\n"},
};

// The fields are int16_t, but the literals use %d because integers are widened to int when passed
// on.
struct FlagStep {
  int16_t C_org::*field;
  const char* literal;
};
const FlagStep kFlags[] = {
    {&C_org::RK, "%s;RegionalControl;%d; ->;%d\n"}, {&C_org::K1, "%s;K1;%d; ->;%d\n"},
    {&C_org::K2, "%s;K2;%d; ->;%d\n"},              {&C_org::K3, "%s;K3;%d; ->;%d\n"},
    {&C_org::K4, "%s;K4;%d; ->;%d\n"},
};

}  // namespace c_org_merge

bool C_org::MergeAttributes(C_org& imported, CReportBuilder* rep, uint16_t merge_mode) {
  using namespace c_org_merge;
  AttrLog log(INN, rep);
  const CTime d = imported.DS;  // newer imported data may replace a stored text
  // Equal dates count as not later. The flag is worked out once, before DS itself is overwritten
  // in the last step, so the steps below judge by the same stored date.
  const bool notLater = DS <= imported.DS;

  // The old value is copied first because update_attr works on the field itself. A line is written
  // only when update_attr reports a change.
  auto text = [&](const TextStep& step) {
    const CString before = this->*step.field;
    const CString after = imported.*step.field;
    if (update_attr(this->*step.field, imported.*step.field, d)) log.Text(step.literal, before, after);
  };
  // Zero means that the import gives no value, so it cannot clear a stored flag: stored 1 with
  // imported 0 stays 1, while stored 1 with imported 2 becomes 2.
  auto flag = [&](int16_t C_org::*field, const char* literal) {
    const int16_t value = imported.*field;
    if (value == 0 || value == this->*field) return;
    log.Number(literal, this->*field, value);
    this->*field = value;
  };

  if (imported.ZR != ZR && imported.ZR != 0.0) {
    log.Money("%s;ZR;%.2f;->;%.2f\n", ZR, imported.ZR);
    ZR = imported.ZR;
  }
  for (const TextStep& step : kFirstTexts) text(step);
  // Only a stored status of 0 or 5 gives way, and then to whatever the import holds, zero
  // included. A stored 1, for example, stays whatever arrives.
  if ((S == 0 || S == 5) && S != imported.S) {
    log.Number("%s;STATUS;%d; ->;%d\n", S, imported.S);
    S = imported.S;
  }
  // F: besides the flag rule, a stored F equal to the imported RK stays.
  if (F != imported.RK) flag(&C_org::F, "%s;F_CONT;%d; ->;%d\n");
  for (const FlagStep& step : kFlags) flag(step.field, step.literal);
  if (imported.PS != 0 && notLater && imported.PS != PS) {
    log.Number("%s;PS;%d; ->;%d\n", PS, imported.PS);
    PS = imported.PS;
  }
  // In mode 200 an import with msp_mark set hands over PS regardless of the dates, even a zero. If
  // the step above has already copied PS, the two are equal and no second line appears.
  if (merge_mode == 200 && imported.msp_mark != 0 && imported.PS != PS) {
    log.Number("%s;PS;%d; ->;%d\n", PS, imported.PS);
    PS = imported.PS;
  }
  if (imported.NC != 0 && notLater && imported.NC != NC) {
    NC = imported.NC;
    log.Silent();
  }
  for (const TextStep& step : kCodeTexts) text(step);
  // RD and LD only fill a gap: once a date is stored, a different imported one is ignored.
  if (RD.GetTime() == 0 && imported.RD.GetTime() != 0) {
    log.Date("%s;REG_D;%s;->;%s\n", RD, imported.RD);
    RD = imported.RD;
  }
  if (LD.GetTime() == 0 && imported.LD.GetTime() != 0) {
    log.Date("%s;LIKV_D;%s;->;%s\n", LD, imported.LD);
    LD = imported.LD;
  }
  for (const TextStep& step : kPlaceTexts) text(step);
  // DS moves only forward and comes last, after the steps that depend on the comparison of the old
  // dates.
  if (notLater && DS != imported.DS) {
    log.Date("%s;CHANGE_D;%s;->;%s\n", DS, imported.DS);
    DS = imported.DS;
  }
  return log.changed;
}

// The imported payer is taken by value, so its documents can be moved out one by one without
// touching the caller's object. The result tells whether an attribute or a document changed
// anything.
bool C_org::sinhr_data(C_org imported, CReportBuilder* rep, uint16_t with_attrs, uint16_t with_docs,
                       uint8_t payer_is_new, uint16_t merge_mode) {
  if (INN != imported.INN) {
    if (!g_bBatchMode) {
      CString text;
      text.Format("C_org::sinhr_data ИНН РАЗНЫЕ!!!\n%s и %s", INN.GetString(), imported.INN.GetString());
      AfxMessageBox(text, MB_OK);
    }
    return false;
  }
  bool result = with_attrs && MergeAttributes(imported, rep, merge_mode);
  // The loop does not stop at the first change: each document has to be merged, and result only
  // remembers that at least one changed something.
  if (with_docs)
    for (PaymentRecord& d : imported.payments)
      if (sinhr_doc(std::move(d), rep, merge_mode)) result = true;
  // A known payer counts as changed once, whether its requisites or its payments changed.
  if (result && !payer_is_new && rep) rep->counters[kOrgChanged] += 1;
  return result;
}

namespace {

// What every document gets before its kind's merge: the region, the period, the short name.
void PrepareDoc(PaymentRecord& d) {
  // The defaults are filled in before any search, so that documents are compared and stored in the
  // same prepared form.
  if (d.S == 0) d.S = _KOEF_DEFAULT.d_okato_reg;
  d.FillPeriod();
  ShortenLegalForm(d.N);
}

}  // namespace

// Expects the new document to be in the list already, as its last element, so payments must not be
// empty. The size test matches the one in sinhr_R, made there before appending: a payer's first
// document is counted but gets no line.
void C_org::sinhr_new_R(CReportBuilder* rep) {
  PaymentRecord& d = payments.back();
  PrepareDoc(d);
  rep->amounts[kDocsProcessed] += 1;
  CountNewR(d, rep, payments.size() > 1);
}

// Picks the merge by kind. known_new reaches only kind 0, where it skips the search for a stored
// counterpart; the other kinds always search.
bool C_org::sinhr_doc(PaymentRecord&& d, CReportBuilder* rep, uint16_t merge_mode, bool known_new) {
  PrepareDoc(d);
  switch (d.U) {
    case 0: return sinhr_R(std::move(d), rep, merge_mode, known_new);
    case 1: return sinhr_Z(d, rep);
    case 2: return sinhr_NU(d, rep);
    case 3: return sinhr_U(d, rep) != 0;
    case 4: return sinhr_V(d, rep) != 0;
    case 7: return sinhr_K7(d, rep, merge_mode);
    case 102: return sinhr_RX(d, rep);
    default: return false;  // no merge of its own: left out without a line
  }
}

// When texts_a_kept is off the line is dropped, while the callers' counters still advance. The
// literal must take %s, %d, %ld, %s, %f, %f: INN, kind, number, date, imported amount, stored
// amount.
void C_org::AddDocLine(CReportBuilder* rep, const char* literal, const PaymentRecord& d, double base) const {
  if (!rep->texts_a_kept) return;
  CString line;
  line.Format(literal, CsvText(INN).GetString(), static_cast<int>(d.U), static_cast<long>(d.PN),
              DateText(d.T).GetString(), d.DP, base);
  rep->texts_a.push_back(line);
}
