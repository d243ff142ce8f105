#pragma once
// The import of declaration packets into the exchange set: the entry that tells the two
// layouts apart, the import of the organisations of a classic packet, and its section
// steps, each of which turns one payment of a calculation position into an enterprise
// record with one period. Nothing here writes an enterprise data file.

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "exchange/engine/vorun_xml_export.h"
#include "exchange/packet/ptk_packet.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

// Parses the packet file in place into doc, which holds pointers into text: each
// element's own text is kept in the element, not in a text node below it. A packet is
// mostly value elements, so the document has about half the nodes to build and walk;
// every packet reader takes texts through child_value() or text(), which read either
// form alike. False when the file cannot be read or is not well-formed.
bool LoadPtkPacket(pugi::xml_document& doc, std::string& text, const char* path);

// Reads the packet file and imports it by its layout. False when it holds no
// organisations, the organisations' INNs fail the check, or its version is not
// supported (after the message).
bool ImportPtkPackets(_VORUN_XML_EXPORT& set, const CString& path);

// The same for a packet already parsed (in either text form), root its document's
// element or null when the file did not parse; path names it in the messages.
bool ImportPtkPacket(_VORUN_XML_EXPORT& set, const pugi::xml_node& root, const CString& path);

// Every organisation of the classic packet's root into zERA_v, the packet holding its
// header (ReadPtkHeader); each is read as ReadPtkPacket reads it. False, with nothing
// imported, when an organisation's INN or a report year fails the check.
bool ImportPtkOrgInfo(_VORUN_XML_EXPORT& set, _PTK_PACKET& packet, const pugi::xml_node& root,
                      const CString& fileName);

// True when the INN (already padded to 12 characters) is all digits and its check digits
// hold: packet INNs name files later.
bool IsValidPacketInn(const CString& inn);

// Installs ImportPtkPacket as the exchange dispatcher's reader of packet files.
void InstallPtkPacketImport();

// The section steps. Each takes the working list of the organisation, the
// organisation, the positions of the CALC_PAYMENT, the TOTAL_CALC and the payment, the
// packet's version, the packet file's name and its export time. True when an entry was
// appended to the list or merged into one; false for a position out of range (after its
// message) or a payment that names no object.
using PtkWorkList = std::vector<EnterpriseFile>;
struct PtkStepPlace {
  int calc = 0, total = 0, item = 0;
};
bool ImportPtkStationary(PtkWorkList& list, const _PTK_ORG_INFO& OI, PtkStepPlace at, const CString& version,
                         const CString& fileName, CTime expDate);
bool ImportPtkVehicles(PtkWorkList& list, const _PTK_ORG_INFO& OI, PtkStepPlace at, const CString& version,
                       const CString& fileName, CTime expDate);
bool ImportPtkDischarges(PtkWorkList& list, const _PTK_ORG_INFO& OI, PtkStepPlace at, const CString& version,
                         const CString& fileName, CTime expDate);
bool ImportPtkWaste(PtkWorkList& list, const _PTK_ORG_INFO& OI, PtkStepPlace at, const CString& version,
                    const CString& fileName, CTime expDate);
// The empty period of an organisation that declares nothing.
bool ImportPtkCalcPayment(PtkWorkList& list, const _PTK_ORG_INFO& OI, PtkStepPlace at, const CString& version,
                          const CString& fileName, CTime expDate);

// The yearly norm of a waste (by its code or old code) that the waste document lists
// for the object; false with 0 when it lists none.
bool FindWasteLimit(const _PTK_ORG_INFO& org, const CString& ID_WSD, const CString& ID_EO, const CString& code,
                    const CString& oldCode, double& limit);
