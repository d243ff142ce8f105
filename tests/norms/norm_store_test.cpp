/*
 * Checks the norm store's lookups and counts, the sums over limit rows and waste records, and the
 * registration code, all on records built in memory, so no norm file is read or written. Two small
 * builders make permits with reports and shares with parts; a share refers to its permit, and a
 * part to its report, only by an identifier string. The expected results also fix what a miss
 * looks like: an empty record, position -1 or a sum of 0.
 */
#include <gtest/gtest.h>

#include "norms/norm_store.h"
#include "test_support.h"

namespace {

// Gives each report a non-zero start, so the zero start expected from a failed lookup cannot have
// come from a stored report.
_PNOOLR_REC Permit(const char* id, std::vector<const char*> reports) {
  _PNOOLR_REC permit;
  permit.ID = id;
  for (const char* report : reports) {
    _TEHO_REC rec;
    rec.ID = report;
    rec.S = Midnight(2022, 1, 1);
    permit.TEHO_v.push_back(rec);
  }
  return permit;
}

_PNOOLR_OBJ Share(const char* id, std::vector<const char*> parts) {
  _PNOOLR_OBJ share;
  share.ID = id;
  for (const char* part : parts) share.TO_OBJ_v.emplace_back().ID = part;
  return share;
}

}  // namespace

TEST(NormStoreTest, LookupsCompareIdentifiersCaseBlind) {
  _NORM_STORE store;
  store.PNOOLR_v = {Permit("aa01", {"r1"}), Permit("bb02", {"r2", "r3"})};
  _PNOOLR_REC found = store._findPnoolr("AA01");
  EXPECT_EQ(found.ID, "aa01");
  EXPECT_TRUE(store._findPnoolr("cc").ID.IsEmpty());
  EXPECT_EQ(store._findTeho("R3").ID, "r3");
  const _TEHO_REC none = store._findTeho("zz");
  EXPECT_TRUE(none.ID.IsEmpty());
  EXPECT_EQ(none.S.GetTime(), 0);

  _NORM_OBJ obj;
  obj.PNOOLR_OBJ_v = {Share("bb02", {"r2", "R2"}), Share("AA01", {})};
  EXPECT_EQ(obj._findPnoolrPos("aa01"), 1);
  EXPECT_EQ(obj._findPnoolrPos("x"), -1);
  _NORM_OBJ second;
  second.R = 0;
  second.PNOOLR_OBJ_v = {Share("BB02", {"r2"})};
  store.OBJ_v = {obj, second};
  EXPECT_EQ(store._countPnoolrObj("bb02"), 2);
  EXPECT_EQ(store._countToObj("bb02", "r2"), 3);  // the first object counts twice
  // Both objects hold number 0 here, the first by default, and the earlier position wins; once the
  // first becomes 5, the same search gives 1.
  EXPECT_EQ(store._findObjByRegN(0), 0);
  store.OBJ_v[0].R = 5;
  EXPECT_EQ(store._findObjByRegN(0), 1);
  EXPECT_EQ(store._findObjByRegN(6), -1);
}

// The result is the part's position within the share. A missing part gives a silent -1, while a
// missing share gives -1 and a message box.
TEST(NormStoreTest, CheckToIdWarnsOnlyWithoutAShare) {
  MessageRecorder boxes;
  _NORM_OBJ obj;
  obj.PNOOLR_OBJ_v = {Share("p", {"r1", "r2"})};
  EXPECT_EQ(obj._checkToID("P", "R2"), 1);
  EXPECT_EQ(obj._checkToID("p", "r9"), -1);
  EXPECT_TRUE(boxes.texts.empty());
  EXPECT_EQ(obj._checkToID("other", "r1"), -1);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"_checkToID ERROR!"});
}

TEST(NormStoreTest, ShareSums) {
  _PNOOLR_OBJ share;
  WasteRow row;
  row.P1 = 0.00002;
  row.P6 = 0.00002;
  row.M1 = 1.5;
  row.M6 = 0.25;
  share.rows.push_back(row);
  row.P1 = 1.23456;
  row.P2 = 1;
  share.rows.push_back(row);
  EXPECT_EQ(share._sumP(0), 0);
  // 1.23456 + 1 + 0.00002, the P6 left over from the first row, is 2.23458 and rounds to 2.2346.
  // The first row's 0.00004 rounds to 0 in the same way.
  EXPECT_DOUBLE_EQ(share._sumP(1), 2.2346);
  EXPECT_DOUBLE_EQ(share._zeroSum(0), 1.75);
  for (int pos : {-1, 2}) {
    EXPECT_EQ(share._sumP(pos), 0);
    EXPECT_EQ(share._zeroSum(pos), 0);
  }
}

TEST(NormStoreTest, RegistrationCodeUsesEveryCharacterOnce) {
  _NORM_OBJ obj;
  obj.R = 12;
  obj.RD = CTime(2021, 3, 10, 14, 30, 0);
  const CString code = obj._makeRegCode("7707083893");
  ASSERT_EQ(code.GetLength(), 36);
  CString inn, number, date;
  // The code is twelve triples: an INN digit, a number digit and a date digit. The first two run
  // forward and the date runs backward, so it is rebuilt by prepending. The ten-digit INN is
  // padded with zeros to twelve, and the 14:30 of the date is dropped to midnight.
  for (int i = 0; i < 12; ++i) {
    inn += code.Mid(3 * i, 1);
    number += code.Mid(3 * i + 1, 1);
    date = code.Mid(3 * i + 2, 1) + date;
  }
  EXPECT_EQ(inn, "007707083893");
  EXPECT_EQ(number, "000000000012");
  CString midnight;
  midnight.Format("%.12ld", static_cast<long>(Midnight(2021, 3, 10).GetTime()));
  EXPECT_EQ(date, midnight);
}

TEST(TehoRecordsTest, SumsOverSuppliersAndConsumers) {
  _OOT_REC rec;
  EXPECT_EQ(rec._sumPost(), 0);
  _KONTR_REC supplier;
  supplier.OI = 1;
  supplier.OO = 2;
  supplier.OH = 3;
  supplier.OZ = 4;
  rec.OPOST_v.push_back(supplier);
  EXPECT_EQ(rec._sumPost(), 10);
  EXPECT_EQ(rec._sumPostH(), 3);
  _KONTRAG consumer;
  consumer._K1_v.emplace_back().OI = 7;  // an intermediary's amount does not count
  rec.OPOTR_v.push_back(consumer);
  EXPECT_EQ(rec._sumPotr(), 0);
  rec.OPOTR_v[0].OZ = 0.5;
  EXPECT_EQ(rec._sumPotr(), 0.5);
  EXPECT_EQ(rec._sumPotrZ(), 0.5);
  EXPECT_EQ(rec._sumPotrI(), 0);
}

TEST(TehoRecordsTest, PathAccessorsGiveZeroOffThePath) {
  _KONTRAG consumer;
  // The references taken down this chain stay valid because each vector receives just one element
  // and never reallocates.
  _KONTR_K1& k1 = consumer._K1_v.emplace_back();
  k1.tree_item = 11;
  _KONTR_K2& k2 = k1._K2_v.emplace_back();
  k2.tree_item = 22;
  _KONTR_K3& k3 = k2._K3_v.emplace_back();
  _KONTR_K4& k4 = k3._K4_v.emplace_back();
  k4.tree_item = 44;
  _KONTR_REC& k5 = k4._K5_v.emplace_back(5);
  k5.tree_item = 55;
  EXPECT_EQ(consumer._getItemK1(0), 11);
  EXPECT_EQ(consumer._getItemK1(-1), 0);
  EXPECT_EQ(consumer._getItemK2(0, 0), 22);
  // Index 1 is past the only second-level entry, so the path breaks midway and gives 0 instead of
  // reading beyond the vector.
  EXPECT_EQ(consumer._getItemK3(0, 1, 0), 0);
  EXPECT_EQ(consumer._getItemK4(0, 0, 0, 0), 44);
  EXPECT_EQ(consumer._getItemK4(1, 0, 0, 0), 0);
  EXPECT_EQ(consumer._getItemK5(0, 0, 0, 0, 0), 55);
  EXPECT_EQ(consumer._getItemK5(0, 0, 0, 0, 1), 0);
}
