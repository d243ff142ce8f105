#include "payments/treasury/bd_data.h"

#include <functional>
#include <unordered_map>
#include <utility>

#include "common/codes.h"
#include "payments/treasury/treasury_payers.h"
#include "payments/treasury/treasury_slots.h"

namespace bd_data {

// The BDPD forms by field count: 51, 50, 49, 43 to 48 (read as 43), 42.
const SlotList& BdpdSlots(size_t count) {
  static const SlotList k51 = MakeSlots({{1, 49}});
  static const SlotList k50 = MakeSlots({{1, 25}, {27, 49}});
  static const SlotList k49 = MakeSlots({{1, 25}, {27, 28}, {30, 49}});
  static const SlotList k43 = MakeSlots({{4, 25}, {27, 28}, {30, 46}});
  static const SlotList k42 = MakeSlots({{4, 25}, {27, 27}, {30, 46}});
  if (count >= 51) return k51;
  if (count == 50) return k50;
  if (count == 49) return k49;
  return count >= 43 ? k43 : k42;
}

// A BDPL document keeps sixteen slots of its payment-document line.
_BD_REC FromPaymentLine(const _PL_REC& pl) {
  _BD_REC bd;
  bd.s.Set(46, pl.s[1].str());
  bd.n4 = pl.n3;
  bd.d5 = pl.d4;
  bd.d45 = pl.d5;
  bd.a6 = pl.a8;
  bd.s.Set(30, pl.s[9].str());
  bd.s.Set(13, (!pl.s[13].IsEmpty() ? pl.s[13] : pl.s[17]).str());
  bd.s.Set(11, pl.s[15].str());
  bd.s.Set(12, pl.s[16].str());
  bd.s.Set(14, pl.s[19].str());
  bd.s.Set(18, pl.s[25].str());
  bd.s.Set(19, pl.s[26].str());
  bd.s.Set(20, pl.s[28].str());
  bd.s.Set(32, pl.s[37].str());
  bd.s.Set(33, pl.s[38].str());
  bd.s.Set(35, pl.s[41].str());
  return bd;
}

// The tax period and the purpose of a document, which alone decide the period a fresh
// payment is filed for.
struct PeriodTexts {
  std::string_view taxPeriod, purpose;
  bool operator==(const PeriodTexts&) const = default;
};

struct PeriodTextsHash {
  size_t operator()(const PeriodTexts& t) const {
    const std::hash<std::string_view> hash;
    return hash(t.taxPeriod) * 31 + hash(t.purpose);
  }
};

// The periods worked out for the texts met so far: a file repeats a few purposes over
// many documents, and working one out searches the reference's texts of every year.
class PeriodsOfTexts {
 public:
  void Fill(PaymentRecord& p, const PeriodTexts& texts) {
    const auto [found, isNew] = periods_.try_emplace(texts);
    if (isNew) {
      p.FillPeriod();
      found->second = {p.KV, p.YR};
      return;
    }
    // The reference is loaded, as the first FillPeriod left it.
    p.KV = found->second.first;
    p.YR = found->second.second;
  }

 private:
  std::unordered_map<PeriodTexts, std::pair<int16_t, int16_t>, PeriodTextsHash> periods_;
};

// Asks for the record's own bytes ahead of their reading: the list of a large file
// does not stay in the cache from one pass over it to the next.
void PrefetchRecord(const std::vector<_BD_REC>& records, size_t at) {
  if (at < records.size()) PrefetchBytes(&records[at], sizeof(_BD_REC));
}

}  // namespace bd_data

_BD_REC::_BD_REC() = default;

bool _BD_REC::SetTyped(int slot, const char* text, TreasuryDates& dates) {
  switch (slot) {
    case 4: n4 = TreasuryInt(text); return true;
    case 2: d2 = dates.Read(text); return true;
    case 5: d5 = dates.Read(text); return true;
    case 8: d8 = dates.Read(text); return true;
    case 9: d9 = dates.Read(text); return true;
    case 25: d25 = dates.Read(text); return true;
    case 42: d42 = dates.Read(text); return true;
    case 45: d45 = dates.Read(text); return true;
    case 6: a6 = TreasuryAmount(text); return true;
    case 43: a43 = TreasuryAmount(text); return true;
    case 49: a49 = TreasuryAmount(text); return true;
    default: return false;
  }
}

void _BD_REC::Set(int slot, std::string_view value) {
  TreasuryDates dates;
  if (!SetTyped(slot, value.data(), dates)) s.Set(slot, value);
}

void _BD_REC::FillFromLine(const TreasuryFieldViews& fields, const std::vector<int>& slots,
                           const std::shared_ptr<const std::string>& bytes, TreasuryDates& dates) {
  // The values stand in order in the line's bytes, where every text stays.
  const char* line = fields[1].data();
  s.TakeLine(bytes, line);
  for (size_t i = 0; i < slots.size() && i + 1 < fields.size(); ++i) {
    const int slot = slots[i];
    const std::string_view value = fields[i + 1];
    if (!SetTyped(slot, value.data(), dates)) s.SetAt(slot, static_cast<size_t>(value.data() - line), value.size());
  }
}

void BdTexts::Set(int slot, std::string_view text) {
  SetAt(slot, own_.size(), text.size());
  own_.append(text);
  own_.push_back('\0');
}

void _PL_REC::Set(int slot, const CString& value) {
  switch (slot) {
    case 3: n3 = TreasuryInt(value); break;
    case 4: d4 = TreasuryDate(value); break;
    case 5: d5 = TreasuryDate(value); break;
    case 6: a6 = TreasuryAmount(value); break;
    case 8: a8 = TreasuryAmount(value); break;
    default: s[slot] = value;
  }
}

void _PL_REC::Fill(const TreasuryFields& fields) {
  // In the 46-field form the eleventh value is slot 12 and the twelfth slot 11; the
  // 45-field form lacks slot 12.
  static const SlotList k46 = MakeSlots({{1, 10}, {12, 12}, {11, 11}, {13, 44}});
  static const SlotList k45 = MakeSlots({{1, 11}, {13, 44}});
  FillSlots(*this, fields, fields.size() >= 46 ? k46 : k45);
}

bool _BD_DATA::ReadTreasuryBdFile(const CString& path, uint16_t fromArchive) {
  source_path = path;
  const auto header = [&](const TreasuryFields& h, size_t lines) {
    format_id = h[1];
    sender_version = h[3];
    // At most a document a line: the list does not grow, moving its records, on the way.
    BD_v.reserve(BD_v.size() + lines);
  };
  // The documents' texts stay in the file's bytes, shared by the records made of them.
  auto bytes = std::make_shared<std::string>();
  if (!ReadTreasuryBytes(path, fromArchive != 0, *bytes)) return false;
  const std::shared_ptr<const std::string> shared = bytes;
  TreasuryDates dates;
  return SplitTreasuryFile(*bytes, header, [&](const TreasuryFieldViews& f) { ParseBdLine(f, shared, dates); });
}

void _BD_DATA::ParseBdLine(const TreasuryFieldViews& f, const std::shared_ptr<const std::string>& bytes,
                           TreasuryDates& dates) {
  if (f.empty()) return;
  const size_t n = f.size();
  CString text;
  if (IsTreasuryTag(f, "BD")) {
    if (n < 3) return;
    const CTime date = dates.Read(f[2].data());
    if (date.GetTime() != 0) file_date = date;
  } else if (IsTreasuryTag(f, "BDPD")) {
    if (n < 42) return TreasuryMessage("err BDPD size < 42");
    if (n > 51) return TreasuryMessage("err BDPD size > 51");
    BD_v.emplace_back().FillFromLine(f, bd_data::BdpdSlots(n), bytes, dates);
  } else if (IsTreasuryTag(f, "BDPL")) {
    if (n > 46) {
      text.Format("Размер блока BDPL %d > 46", static_cast<int>(n));
      return TreasuryMessage(text);
    }
    if (n < 45) {
      text.Format("Размер блока BDPL %d < 45", static_cast<int>(n));
      return TreasuryMessage(text);
    }
    _PL_REC pl;
    pl.Fill(TreasuryFields(f.begin(), f.end()));
    BD_v.push_back(bd_data::FromPaymentLine(pl));
  }
}

void _BD_DATA::ConvertBdToPayments(CReportBuilder* rep, CString keyFilter, int32_t pnFilter, CTime dateFilter) {
  items_converted += static_cast<int32_t>(BD_v.size());
  TreasuryPayers payers(ORG_v, payers_added);
  // Each document's payer key, made and numbered once for the count and the filing; the
  // key of a document further on is asked for while this one's is read.
  std::vector<uint32_t> keys;
  keys.reserve(BD_v.size());
  CString padded;
  for (size_t i = 0; i < BD_v.size(); ++i) {
    bd_data::PrefetchRecord(BD_v, i + 64);
    if (i + 32 < BD_v.size()) BD_v[i + 32].s.Prefetch(11);
    PadInnLeft(BD_v[i].s[11], padded);
    keys.push_back(payers.Expect(padded));
  }
  const bool byDate = dateFilter.GetYear() > 2000;
  bd_data::PeriodsOfTexts periods;
  // One filling for the run, of the document at hand.
  const _BD_REC* bd = nullptr;
  const std::function<void(PaymentRecord&)> fill = [&](PaymentRecord& p) {
    p.N = bd->s[13];
    p.KB = bd->s[32];
    p.BS = bd->s[14];
    p.K = bd->s[12];
    p.O = bd->s[33];
    p.OS = bd->s[30];
    p.IP = bd->s[18];
    p.KP = bd->s[19];
    p.NP = bd->s[20];
    p.NLP = bd->s[35];
    p.GUID = bd->s[46];
    p.DP = bd->a6;
    p.T = bd->d5;
    p.PN = bd->n4;
    p.TV = bd->d45.GetTime() != 0 ? bd->d45 : file_date;
    periods.Fill(p, {bd->s[35], bd->s[30]});
  };
  for (size_t i = 0; i < BD_v.size(); ++i) {
    // The texts of the documents a few ahead, and the marks they are checked against,
    // are asked for while this one is filed.
    bd_data::PrefetchRecord(BD_v, i + 24);
    if (i + 12 < BD_v.size()) BD_v[i + 12].s.Prefetch();
    if (i + 6 < BD_v.size()) {
      const _BD_REC& ahead = BD_v[i + 6];
      payers.Prefetch(keys[i + 6], ahead.n4, ahead.d5, ahead.s[46]);
    }
    bd = &BD_v[i];
    const CString& key = payers.Key(keys[i]);
    if (!keyFilter.IsEmpty() && keyFilter != key) continue;
    if (pnFilter != 0 && pnFilter != bd->n4) continue;
    if (byDate && dateFilter != bd->d5) continue;
    payers.Add(keys[i], fill, rep, false);
  }
  BD_v.clear();
}
