#pragma once
// The payment history of one payer by payment kind: what was accrued (from the
// declarations of its sites) and what was paid (its payment records), filed by KBK
// group, by the OKTMO of the budget formation (first eight characters), by KPP and by
// period. Every sum that leaves the tree is rounded to kopecks at each level.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "calc/declaration/decl_calc.h"
#include "payments/hist_item.h"
#include "payments/payment_record.h"
#include "platform/text/cstring.h"

struct _HIST_PERIOD {
  uint16_t year = 0;
  uint16_t quarter = 0;  // 1 to 4; 5 the whole year
  std::vector<_HIST_ITEM> pl_items;
  std::vector<_HIST_ITEM> nach_items;
  int32_t sort_key = 0;  // "%d%d" of year and quarter, read as a number

  void clear() { *this = _HIST_PERIOD(); }
  // The items of the period (every item for year 0); false when there is none of the kind.
  bool sum_nach(double& out, int16_t year, int16_t quarter) const;
  bool sum_pl(double& out, int16_t year, int16_t quarter) const;
};

struct _HIST_KPP {
  CString kpp;
  int32_t nach_count = 0;
  std::vector<_HIST_PERIOD> periods;
  size_t last_cell = 0;  // the cell the last item went to, where the search for the next starts

  void clear() { *this = _HIST_KPP(); }
  // The list of the period's cell that an item of the type goes to (1 payments, 2
  // accruals), the cell made when missing and an accrual counted; nullptr for another type.
  std::vector<_HIST_ITEM>* items_for(uint16_t type, uint16_t year, uint16_t quarter);
  bool sum_nach(double& out, int16_t year, int16_t quarter) const;
  bool sum_pl(double& out, int16_t year, int16_t quarter) const;
  bool sum_balance(double& out, int16_t year, int16_t quarter) const;
  // The payments of the entry, the records of one split as one payment.
  int32_t PaymentCount() const;
};

struct _HIST_OKTMO {
  CString oktmo;  // eight characters
  std::vector<_HIST_KPP> kpps;
  double nach_total = 0;
  double pl_total = 0;

  void clear() { *this = _HIST_OKTMO(); }
  // The same by the KPP, the entry made when missing and the item's amount added to the
  // node's totals; entry is the place of the KPP's entry, found and set when it is not
  // below the count of entries.
  std::vector<_HIST_ITEM>* items_for(uint16_t type, double amount, const CString& kpp, uint16_t year,
                                     uint16_t quarter, size_t& entry);
  bool sum_nach(double& out, int16_t year, int16_t quarter) const;
  bool sum_pl(double& out, int16_t year, int16_t quarter) const;
  bool sum_balance(double& out, int16_t year, int16_t quarter) const;
};

// Where the node and the entry of an item's OKTMO and KPP stand in their group; a place
// beyond the lists is not found yet. Nodes and entries are only added to, so a place
// found stays theirs until the group is cleared.
struct _HIST_PLACE {
  size_t node = SIZE_MAX;
  size_t entry = SIZE_MAX;
};

struct _HIST_KBK {
  CString kbk;
  CString name;
  CString short_name;
  uint16_t kind = 0;  // payment kind; 100 the general code
  std::vector<_HIST_OKTMO> nodes;

  void clear() { *this = _HIST_KBK(); }
  // Files the item in its node, entry and cell.
  bool add(_HIST_ITEM&& item);
  // The list an item goes to (see _HIST_KPP::items_for), by the first eight characters of
  // the OKTMO, the node made when missing.
  std::vector<_HIST_ITEM>* items_for(uint16_t type, double amount, const CString& oktmo, const CString& kpp,
                                     uint16_t year, uint16_t quarter);
  // The same from the place of the OKTMO's node and KPP's entry, each found and set
  // where it is not found yet.
  std::vector<_HIST_ITEM>* items_for(uint16_t type, double amount, const CString& oktmo, const CString& kpp,
                                     uint16_t year, uint16_t quarter, _HIST_PLACE& place);
  // Cells of every entry latest period first; nodes and entries keep their order.
  void sort_periods();
  // Whether the period has accrued or paid sums above a kopeck anywhere in the group.
  void check_period(int16_t year, int16_t quarter, bool& has_nach, bool& has_pl) const;
  bool sum_nach(double& out, int16_t year, int16_t quarter) const;
  bool sum_pl(double& out, int16_t year, int16_t quarter) const;
  bool sum_balance(double& out, int16_t year, int16_t quarter) const;
};

// The KBK codes of the charges that declaration items keep: each code once, where it
// stays as long as the codes are kept.
class ChargeCodes {
 public:
  const CString* Of(const CString& kbk);

 private:
  std::deque<CString> codes_;
};

// A declaration item as the history reads it: its period, number, site and object
// code, and of each charge record the KBK, the OKTMO of the formation above the
// municipality, the KPP and the two amounts an accrual may carry. The object code and
// the charges stand where the item's maker keeps them.
struct _HIST_DECL {
  struct Charge {
    const CString* kbk = nullptr;  // one of the codes the charges were made with
    CString parent_oktmo, ent_k;
    double payable = 0;
    double declared = 0;  // the declared stationary, mobile, discharge, waste and MSW amounts
  };
  int16_t Y = 0, K = 0, N = 0;
  int32_t site_no = 0;
  const CString* KO = nullptr;
  std::span<const Charge> charges;

  // The charges of the records, appended to the list.
  static void AppendCharges(const std::vector<_ACCRUAL_REC>& records, ChargeCodes& codes,
                            std::vector<Charge>& charges);
};

class C_AS2_History {
 public:
  static constexpr int kGroupCount = 8;
  _HIST_KBK groups[kGroupCount];

  C_AS2_History() { init(); }
  // The eight groups with their codes and names, without nodes; sites, where given, is
  // how many sites the accruals will come from, each giving a period a charge or two.
  void init(size_t sites = 0);
  // Pads, filters and files one item; false when it was dropped.
  bool push_org_pl(_HIST_ITEM item, const CString& kpp_prefix, const std::vector<CString>& oktmo_list);
  // A payment item of the record; split is the key of the record's split, 0 for a
  // payment not split (PaymentOrders::SplitKey).
  bool push_pp(const PaymentRecord& payment, uint32_t split, uint16_t waste_upto_year,
               uint16_t waste_upto_quarter, const CString& kpp_prefix, const std::vector<CString>& oktmo_list);
  // One accrual item per accrual record of the declaration item; the result of the
  // last push, false when the item has no records.
  bool push_decl(const _DECL_OBJ_CALC& item, uint16_t waste_upto_year, uint16_t waste_upto_quarter,
                 const CString& kpp_prefix, const std::vector<CString>& oktmo_list, uint16_t merge_kinds,
                 uint16_t nach_detail);
  bool push_decl(const _HIST_DECL& item, uint16_t waste_upto_year, uint16_t waste_upto_quarter,
                 const CString& kpp_prefix, const std::vector<CString>& oktmo_list, uint16_t merge_kinds,
                 uint16_t nach_detail);

 private:
  // The group of an item's texts, the OKTMO padded to eight characters and put through
  // the old codes' rules and the KPP padded to nine; -1 when the KPP prefix, the OKTMO
  // list or the code leaves the item out.
  int group_of(CString& oktmo, CString& kpp, const CString& kbk, const CString& kpp_prefix,
               const std::vector<CString>& oktmo_list) const;
  // The group and the filed texts of an item's texts under the filters (group_of), and
  // the texts they were found for: a payer's items mostly share them, so the last are
  // kept, until init, like the formations. A group of -1 is never kept. The place of
  // the filed texts in their group stays theirs since the pushes only add to the
  // groups, and init alone clears them.
  struct Filing {
    CString kbk, oktmo, kpp, kpp_prefix;
    std::vector<CString> oktmo_list;
    int group = -1;
    CString filed_oktmo, filed_kpp;
    _HIST_PLACE place;  // of the filed texts in the group
  };
  Filing& filing_of(const CString& kbk, const CString& oktmo, const CString& kpp, const CString& kpp_prefix,
                          const std::vector<CString>& oktmo_list);
  // A new item of the type, period and texts made in its cell, with its texts as filed;
  // nullptr when it is left out. The caller fills in the rest of it.
  _HIST_ITEM* new_item(uint16_t type, double amount, uint16_t year, uint16_t quarter, const CString& kbk,
                       const CString& oktmo, const CString& kpp, const CString& kpp_prefix,
                       const std::vector<CString>& oktmo_list);
  // The accrual items of a declaration item's charge records (push_decl).
  template <typename Item>
  bool push_charges(const Item& item, uint16_t waste_upto_year, uint16_t waste_upto_quarter,
                    const CString& kpp_prefix, const std::vector<CString>& oktmo_list, uint16_t merge_kinds,
                    uint16_t nach_detail);
  // Whether an item of the period takes the waste group's code: it is up to the cut-off.
  static bool waste_cut(uint16_t year, uint16_t quarter, uint16_t upto_year, uint16_t upto_quarter);
  // The municipal formation of a settlement's code, looked up once a build.
  const CString& FormationCode(const CString& code);

  std::unordered_map<std::string, CString> formations_;  // by settlement code, until init
  CString last_code_, last_formation_;  // the code looked up last and its formation
  Filing last_filing_;
  size_t accrual_room_ = 0;  // the room a period's first accrual makes for those to come
};

// The value of a text that is a plain number (blanks and leading zeros aside); else 0.
int32_t TextToNumber(const CString& text);
