#pragma once
// What the declarant and the organisations of the waste-placement sites share when the
// packet assembly fills their ORG_INFO records from payer files.

#include "exchange/packet/ptk_packet.h"
#include "payments/c_org.h"

namespace packet_assembly_org {

// The key without its leading "0" characters, then padded with "0" to at least 10.
CString PacketInn(const CString& key);
// ADDJ_INDEX, ADDR_JUR and ADDJ_STREET from the payer's address when it names an area
// (the index from the payer's IY when set), else from the other address.
void SetLegalAddress(_PTK_ORG_INFO& org, const C_org& payer, const CString& otherAddress);
// FNAME and SNAME: the name with its legal form written out and abbreviated.
void SetNames(_PTK_ORG_INFO& org, const CString& name);
// The activity codes of the payer's OKVED2014 text.
void SetActivityCodes(_PTK_ORG_INFO& org, const C_org& payer);

}  // namespace packet_assembly_org
