/*
 * Builds a notice file in memory and hands out the numbers it needs. InitHeader fills the first
 * lines, AddPayment turns a payment into three records, and FileText lays them out when WriteFile
 * asks for them. AddPayment issues no number: it copies NU and DU from the payment, so these have
 * to be set before it. The numbers come from one registry for the whole process, which the loaded
 * payers and the counter file only raise; a caller takes the lock, draws its numbers, calls
 * Reserve and then writes the file.
 */
#include "payments/treasury/uf_export.h"

#include <algorithm>
#include <string>

#include "common/codes.h"
#include "common/global_state.h"
#include "common/unread_dates.h"
#include "payments/stuff_reference.h"
#include "payments/treasury/treasury_slots.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"
#include "refbooks/podr_info.h"

std::vector<_UF_NUM_REC> _UF_NUMBERS::entries;

namespace uf_export {

// A written field never holds a separator or a control character: a name cannot
// shift the fields or start a line of its own.
std::string Clean(const CString& text) {
  // Each such byte becomes one space, so "A|B" is written as "A B". The cast matters where char is
  // signed: cp1251 Cyrillic letters would be negative there and pass for control characters.
  std::string out = text.str();
  for (char& c : out)
    if (c == '|' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  return out;
}

void AppendLine(std::string& out, const char* tag, const CString* fields, int count) {
  // The break goes in front of a line, which is why the last one has none. Fields "A" and "B"
  // under the tag TO give "TO|A|B|".
  if (!out.empty()) out += "\r\n";
  out += tag;
  out += '|';
  for (int i = 0; i < count; ++i) {
    out += Clean(fields[i]);
    out += '|';
  }
}

_UF_NUM_REC& EntryOf(CTime date, bool* created) {
  // Dates are compared with their time of day, and the counter file gives midnight, so a date with
  // another time gets an entry of its own. The reference returned points into the vector: a later
  // call may add an entry and leave it dangling.
  for (_UF_NUM_REC& e : _UF_NUMBERS::entries)
    if (e.date == date) {
      if (created) *created = false;
      return e;
    }
  if (created) *created = true;
  _UF_NUMBERS::entries.push_back({date, 0, 0});
  return _UF_NUMBERS::entries.back();
}

bool SafeSenderCode(const CString& code) {
  if (code.IsEmpty() || code.Find("..") >= 0) return false;
  for (const char c : code.str())
    if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  return true;
}

}  // namespace uf_export

bool _UF_EXPORT::InitHeader() {
  fk[0] = "TXUF180101";
  fk[1] = "VORUN";
  fk[2] = "5.02.36";
  fk[3].Empty();
  from[0] = "1";
  from[1] = _PODRINFO.ubp_kod;
  if (from[1].GetLength() < 5) return false;
  from[2] = _PODRINFO.ubp_name;
  if (from[2].GetLength() < 5) return false;
  to[0] = _PODRINFO.orfk_kod;
  if (to[0].GetLength() != 4) return false;
  to[1] = _PODRINFO.orfk_name;
  return to[1].GetLength() >= 5;
}

// Repeats the four checks of InitHeader, so a limit changed in one has to change in the other.
CString _UF_EXPORT::HeaderProblems() {
  const struct {
    const CString& value;
    bool exact;
    int length;
    const char* name;
  } checks[] = {{_PODRINFO.ubp_kod, false, 5, "код УБП (не менее 5 знаков)"},
                {_PODRINFO.ubp_name, false, 5, "наименование УБП (не менее 5 знаков)"},
                {_PODRINFO.orfk_kod, true, 4, "код ОрФК (4 знака)"},
                {_PODRINFO.orfk_name, false, 5, "наименование ОрФК (не менее 5 знаков)"}};
  CString text;
  for (const auto& c : checks)
    if (c.exact ? c.value.GetLength() != c.length : c.value.GetLength() < c.length) text += CString(" - ") + c.name + "\n";
  return text;
}

bool _UF_EXPORT::AddPayment(const PaymentRecord& p) {
  const PodrInfo& pi = _PODRINFO;
  // An INN not known stays empty: ten zeros would name a payer that is none.
  CString inn = ShownInn(p.plat_inn);
  // I_ overrides the number when it is set. A lone "_" becomes empty once the mark is removed, so
  // an empty INN is sent, while "0" is sent as it stands; K_ works the same way for the KPP.
  if (!p.I_.IsEmpty()) {
    inn = p.I_;
    inn.Remove('_');
  }
  CString kpp = p.K;
  if (!p.K_.IsEmpty()) {
    kpp = p.K_;
    kpp.Remove('_');
  }
  CString account = pi.ubp_ls;
  if (pi.USE_ORG == 1) {
    // The account found by the refined code replaces the common one; an entry without an account
    // leaves the common one in place.
    const CodeName entry = g_StuffReference.FindStuffKbk(p.U_KB);
    if (!entry.ls.IsEmpty()) account = entry.ls;
  }
  _UF_NOTICE n;
  _UF_REC& uf = n.uf;
  // Entry i belongs to slot i + 1, so the order and the blanks matter. Slots 1 and 2 are set after
  // the loop, and slots 3, 18 and 29 go to the date members.
  const CString ufTexts[] = {"",          "",          "",          "",          pi.ubp_name, pi.ubp_kod,
                             account,     pi.gadb_name, pi.gadb_kod, "Федеральный бюджет",
                             "Министерство финансов Российской Федерации", pi.okpo_fo, "", pi.orfk_name,
                             pi.orfk_kod, "",          p.NZ,        "",          p.N,         inn,
                             kpp,         "",          "",          pi.ubp_ruk_dol, pi.ubp_ruk, pi.ubp_isp_dol,
                             pi.ubp_isp,  pi.ubp_isp_tel};
  for (int slot = 1; slot <= 28; ++slot) uf.s[slot] = ufTexts[slot - 1];
  uf.s[1] = p.GUID_FK;
  uf.s[2] = p.NU;
  uf.d3 = p.DU;
  uf.d18 = p.DZ;
  uf.d29 = p.PU;

  _UFPP_REC& pp = n.pp;
  pp.n1 = 1;
  pp.s[2] = p.GUID;
  pp.s[3] = "PP";
  pp.s[4] = "платежное поручение";
  pp.n5 = p.PN;
  pp.d6 = p.T;
  pp.s[7] = p.NP;
  pp.s[8] = ShownInn(p.IP);
  pp.s[9] = p.KP;
  pp.s[10] = p.M;
  pp.s[11] = p.KB;
  pp.s[12] = "20";
  pp.a14 = p.DP;
  pp.s[18] = p.NOTE_UF;

  _UFPP_N_REC& ppn = n.ppn;
  ppn.n1 = 1;
  ppn.s[2] = p.U_NP;
  ppn.s[3] = ShownInn(p.U_IP);
  ppn.s[4] = p.U_KP;
  ppn.s[5] = p.U_M.Left(8);
  ppn.s[7] = p.U_KB;
  ppn.s[8] = "20";
  ppn.a10 = p.U_DP;

  // Refined within the same administrator: the account is sent, unchanged values not.
  const CString admin = p.KB.Left(3);
  // With codes beginning 182 on both sides the account is sent and slots 17 and 18 are emptied;
  // with 100 on both sides those two stay. Codes with different beginnings skip this block and
  // keep all the refined values. Two empty codes count as equal.
  if (admin == p.U_KB.Left(3)) {
    uf.s[23] = p.BS;
    if (TreasuryInt(admin) != 100) {
      uf.s[17].Empty();
      uf.d18 = CTime();
    }
    // Each pair is a UFPP_N slot and the UFPP slot it is compared with; an emptied slot says that
    // the value did not change.
    const int pairs[][2] = {{2, 7}, {3, 8}, {4, 9}, {5, 10}, {7, 11}};
    for (const auto& [refined, paid] : pairs)
      if (ppn.s[refined] == pp.s[paid]) ppn.s[refined].Empty();
    if (ppn.a10 == pp.a14) ppn.a10 = 0.0;
    ppn.s[8].Empty();
  }
  notices.push_back(std::move(n));
  return true;
}

std::string _UF_EXPORT::FileText() const {
  std::string out;
  uf_export::AppendLine(out, "FK", fk, 4);
  uf_export::AppendLine(out, "FROM", from, 3);
  uf_export::AppendLine(out, "TO", to, 2);
  out += "\r\nSECURE|0||";
  for (const _UF_NOTICE& n : notices) {
    // Field 0 stays empty and slot 4 is left out: slots 2 and 3 go to fields 1 and 2, slots 5 to
    // 35 to fields 3 to 33. With the tag and the empty last field that makes 36, the form UfSlots
    // reads without slot 4.
    CString fields[34];
    fields[1] = n.uf.Field(2);
    fields[2] = n.uf.Field(3);
    for (int slot = 5; slot <= 35; ++slot) fields[slot - 2] = n.uf.Field(slot);
    uf_export::AppendLine(out, "UF", fields, 34);
    // The array is reused for the shorter lines, so each loop has to overwrite every field that
    // its line writes. Slot 2 is written empty although the record holds it.
    for (int slot = 1; slot <= 18; ++slot) fields[slot - 1] = slot == 2 ? CString() : n.pp.Field(slot);
    uf_export::AppendLine(out, "UFPP", fields, 18);
    for (int slot = 1; slot <= 12; ++slot) fields[slot - 1] = n.ppn.Field(slot);
    // Compares slots 3, 4 and 5 with paid slots 8, 9 and 10 for every notice, also those whose
    // codes begin differently and which AddPayment left in full.
    for (int slot = 3; slot <= 5; ++slot)
      if (fields[slot - 1] == n.pp.Field(slot + 5)) fields[slot - 1].Empty();
    uf_export::AppendLine(out, "UFPP_N", fields, 12);
  }
  return out;
}

bool _UF_EXPORT::WriteFile(const CString& path) const { return WriteNewFile(path, FileText()); }

CString MakeUfFileName(const CString& folder, CTime date, int16_t fileNumber) {
  const CString code = ToBase36(fileNumber);
  if (code.IsEmpty() || !uf_export::SafeSenderCode(_PODRINFO.ubp_kod)) return CString();
  // Values from 10 up become letters: day 14 gives "e", day 31 "v", month 12 "c". One character
  // each keeps the name at a fixed pattern. The folder is joined as it is, so it must end with its
  // separator.
  const int day = date.GetDay(), month = date.GetMonth();
  CString dayLetter, monthLetter;
  if (day < 10) dayLetter.Format("%d", day);
  else dayLetter = CString(static_cast<char>('a' + day - 10));
  if (month < 10) monthLetter.Format("%d", month);
  else monthLetter = CString(static_cast<char>('a' + month - 10));
  CString name;
  name.Format("%s%s%s%s.uf%s", folder.GetString(), _PODRINFO.ubp_kod.GetString(), dayLetter.GetString(),
              code.GetString(), monthLetter.GetString());
  return name;
}

void _UF_NUMBERS::CollectFromPayer(const C_org& payer) {
  for (const PaymentRecord& p : payer.payments) {
    if (p.U <= 1) continue;
    // A payment without a date has no entry to raise. Taking the larger number makes the order of
    // payers, and registering one twice, harmless.
    if (p.DU.GetTime() != 0) {
      _UF_NUM_REC& e = uf_export::EntryOf(p.DU, nullptr);
      e.notice_no = std::max(e.notice_no, TreasuryInt(p.NU.GetString()));
    }
    if (p.FD.GetTime() != 0) {
      _UF_NUM_REC& e = uf_export::EntryOf(p.FD, nullptr);
      e.file_no = std::max(e.file_no, p.FN);
    }
  }
}

CString _UF_NUMBERS::NextNoticeNumber(CTime date, int32_t minimum) {
  bool created = false;
  _UF_NUM_REC& e = uf_export::EntryOf(date, &created);
  // A new date starts at the minimum or 1. With 7 issued, a minimum of 20 gives 20, while a
  // minimum of 7 or less goes on from 7. When no number is left, the entry stays as it was.
  if (created || minimum > e.notice_no) {
    e.notice_no = std::max(minimum, 1);
  } else {
    const int32_t next = NextIssuedNumber(e.notice_no);
    if (next == 0) return CString();
    e.notice_no = next;
  }
  CString text;
  text.Format("%ld", static_cast<long>(e.notice_no));
  return text;
}

int16_t _UF_NUMBERS::NextFileNumber(CTime date) {
  bool created = false;
  _UF_NUM_REC& e = uf_export::EntryOf(date, &created);
  if (created) return e.file_no = 1;
  // 1295 is 36 * 36 - 1, the largest number that two base-36 characters can hold.
  if (e.file_no >= 1295) return -1;
  return ++e.file_no;
}

void _UF_NUMBERS::GiveBackNotice(CTime date, int32_t number) {
  // Once 8 has been issued, giving back 7 changes nothing, as 8 may be in use. The count falls by
  // one only: after a jump from 7 to 20, giving back 20 leaves 19. The test for a positive number
  // keeps an unused entry from going below 0.
  for (_UF_NUM_REC& e : entries)
    if (e.date == date && e.notice_no == number && number > 0) --e.notice_no;
}

void _UF_NUMBERS::GiveBackFile(CTime date, int16_t number) {
  for (_UF_NUM_REC& e : entries)
    if (e.date == date && e.file_no == number && number > 0) --e.file_no;
}

void _UF_NUMBERS::Clear() { entries.clear(); }

CString NoticeNumbersPath() { return _pl_fact_patch + "uf_numbers.txt"; }

namespace uf_export {

// The date of a counter line, "dd.mm.yyyy" (a day or a month of one digit too): every
// byte of the field is read, so that a date followed by a NUL block (what a crash can
// leave in a file on a share) is a line that does not read, never a date cut short there.
bool ReadCounterDate(std::string_view text, int32_t& day, int32_t& month, int32_t& year) {
  const size_t first = text.find('.');
  const size_t second = first == std::string_view::npos ? first : text.find('.', first + 1);
  if (second == std::string_view::npos) return false;
  const std::string_view d = text.substr(0, first), m = text.substr(first + 1, second - first - 1),
                         y = text.substr(second + 1);
  return d.size() <= 2 && m.size() <= 2 && y.size() <= 4 && ReadCounterNumber(d, 31, day) &&
         ReadCounterNumber(m, 12, month) && ReadCounterNumber(y, 9999, year);
}

// Raises the registry by a line of the counter file; false for a damaged line.
bool RaiseByCounter(const std::string& line) {
  const std::vector<std::string_view> fields = CounterFields(line);
  int32_t day = 0, month = 0, year = 0, notice = 0, file = 0;
  // Everything is checked before EntryOf, so a damaged line adds no date to the registry. The
  // bound of 1295 also makes the cast to int16_t below lossless.
  if (fields.size() != 3 || !ReadCounterDate(fields[0], day, month, year) ||
      !ReadCounterNumber(fields[1], INT32_MAX, notice) || !ReadCounterNumber(fields[2], 1295, file))
    return false;
  const CTime date(year, month, day, 0, 0, 0);
  if (!IsDateSet(date)) return false;
  _UF_NUM_REC& e = EntryOf(date, nullptr);
  e.notice_no = std::max(e.notice_no, static_cast<int32_t>(notice));
  e.file_no = std::max(e.file_no, static_cast<int16_t>(file));
  return true;
}

}  // namespace uf_export

bool NoticeNumberLock::Lock(const char* holder) {
  // The counter file lies in this folder, which has to exist before the lock is taken.
  CreateFolderTree(_pl_fact_patch);
  return counter_.Lock(NoticeNumbersPath(), holder, uf_export::RaiseByCounter);
}

bool NoticeNumberLock::Reserve() {
  // Without the lock, this write could replace numbers that another program has just reserved. The
  // whole registry is written, and as Lock has raised it by the file's lines, dates this program
  // never used are kept.
  if (!counter_.Held()) return false;
  std::string text;
  for (const _UF_NUM_REC& e : _UF_NUMBERS::entries) {
    if (!IsDateSet(e.date) || (e.notice_no <= 0 && e.file_no <= 0)) continue;
    CString line;
    line.Format("%s;%ld;%d\r\n", e.date.Format("%d.%m.%Y").GetString(), static_cast<long>(e.notice_no),
                static_cast<int>(e.file_no));
    text += line.GetString();
  }
  return counter_.Write(text);
}

void NoticeNumberLock::Unlock() { counter_.Unlock(); }

void RegisterNoticeNumbers(const C_org& payer) { _UF_NUMBERS::CollectFromPayer(payer); }
