// The waste side of the packet assembly: waste documents, the organisation's water and
// waste-placement objects (each once per identifier), and the organisations that run
// the placement sites of other operators, each added once to the packet.

#include "common/action_log.h"
#include "common/path_keys.h"
#include "exchange/packet/packet_assembly.h"
#include "exchange/packet/packet_assembly_org.h"
#include "refbooks/oktmo_spr.h"

namespace packet_waste_docs {

// The trace that marks the waste documents as exported without their wastes.
constexpr char kUnfinishedTrace[] = "WASTE_DOC: документ выгружен без отходов и лимитов (не завершено)";

CString IsoDate(CTime date) { return date.Format("%Y-%m-%d"); }

// The placement site as a waste object of the organisation that runs it.
item_PTK_WASTE_OBJECT SiteObject(const _WSO_REC& site) {
  item_PTK_WASTE_OBJECT object;
  object.ID_WSO = site.ID_WSO;
  object.NAME_WSO = site.n;
  object.OKATO = site.o;
  object.ADDR_WSO = site.a;
  object.OBJ_EXPLOITATION = 1;
  object.IND_SPEC = site.razm_spec != 0 ? 1 : 0;
  if (!site.goro_v.empty()) object.REGNUM_WSO = site.goro_v.back().GN;
  return object;
}

}  // namespace packet_waste_docs

void push_WASTE_DOC(_PTK_ORG_INFO& org, const WasteBlock& block) {
  using namespace packet_waste_docs;
  item_PTK_WASTE_DOC doc;
  doc.ID_WSD = block.ID;
  doc.NUM_DOC = block.RN.IsEmpty() ? CString("0") : block.RN;
  doc.DATE_DOC = IsoDate(block.RS);
  doc.DATE_BEGIN = IsoDate(block.RS);
  doc.DATE_END = IsoDate(block.RE);
  DebugTrace(kUnfinishedTrace, 0, 0);
  for (const WasteRow& row : block.rows)
    if (row.LR > 0.0) DebugTrace(kUnfinishedTrace, 0, 0);
  org._WASTE_DOC_v.push_back(doc);
}

void push_WATER_OBJECT(_PTK_ORG_INFO& org, item_PTK_WATER_OBJECT item) {
  if (item.ID_WO.IsEmpty()) return;
  for (const item_PTK_WATER_OBJECT& held : org._WATER_OBJECT_v)
    if (held.ID_WO == item.ID_WO) return;
  org._WATER_OBJECT_v.push_back(std::move(item));
}

void push_WASTE_OBJECT(_PTK_ORG_INFO& org, item_PTK_WASTE_OBJECT item) {
  if (item.ID_WSO.IsEmpty()) return;
  for (const item_PTK_WASTE_OBJECT& held : org._WASTE_OBJECT_v)
    if (held.ID_WSO == item.ID_WSO) return;
  org._WASTE_OBJECT_v.push_back(std::move(item));
}

void AddWasteSiteOrg(_PTK_PACKET& packet, WasteRow row) {
  using namespace packet_assembly_org;
  int16_t number = row.PI;
  const _WSO_REC site = OKTMO_SPR.FindPolyhon(row.PS, number);
  if (site.found != 2) return;
  const _WSO_REC receiver = OKTMO_SPR.FindTorg(site.RC, site.IC, site.MC);
  if (receiver.found != 2 || receiver.ID_ORG.IsEmpty()) return;
  for (const _PTK_ORG_INFO& held : packet._ADD_ORG_INFO_v)
    if (held.ID_ORG == receiver.ID_ORG) return;
  // The receiver's INN names its payer file.
  if (!IsSafePathKey(receiver.inn)) return;

  C_org payer;
  payer.Load(receiver.inn);
  _PTK_ORG_INFO org;
  org.ID_ORG = receiver.ID_ORG;
  SetNames(org, payer.N.IsEmpty() ? receiver.n : payer.N);
  org.FINDIVID = 0;
  org.INN = PacketInn(receiver.inn);
  org.OGRN = payer.OGRN.IsEmpty() ? receiver.ogrn : payer.OGRN;
  org.REG_DATE = payer.RD != CTime(0) ? payer.RD : CTime::GetCurrentTime();
  org.ADDJ_OKATO = receiver.M.Left(8);
  SetLegalAddress(org, payer, receiver.a);
  org.ORG_SCALE = payer.PS;
  SetActivityCodes(org, payer);
  push_WASTE_OBJECT(org, packet_waste_docs::SiteObject(site));
  packet._ADD_ORG_INFO_v.push_back(std::move(org));
}
