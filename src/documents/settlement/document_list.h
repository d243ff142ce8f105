#pragma once
// The settlement documents of one payer: its document list "<ext><key>/<key>_doc.xml"
// (root DOC_LIST with the key as INN, one DOC per document with its claims E and its
// per-OKTMO amounts OPL). The list is read whole and written whole; the last save wins.

#include <cstdint>
#include <vector>

#include <pugixml.hpp>

#include "documents/settlement/enterprise_payment_data.h"
#include "platform/text/cstring.h"

class DocumentList {
 public:
  CString key;
  std::vector<EnterprisePaymentData> records;

  // Empty when the key is not a safe key.
  CString DocListFileName() const;
  // The records of the file (of DocListFileName when path is empty). The key stays the
  // caller's; a file of another holder is noted in an error file.
  bool LoadDocList(const CString& path);
  bool BuildDocListXml(pugi::xml_node parent) const;
  // Writes the whole list through a temporary file; the old list stays when that fails.
  [[nodiscard]] bool SaveDocList();
  // Numbers and appends a document of a batch task and saves; false when its task
  // type or year is 0, a document of the same task exists or the list cannot be saved
  // (the document is then not kept).
  bool AddDocument(EnterprisePaymentData record);
  int32_t NextDocId() const;
};
