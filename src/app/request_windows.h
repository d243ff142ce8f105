#pragma once
// The windows that the main window's payer requests talk to. Each window sets its
// pointer while it is open and clears it when it closes; a null pointer is a closed
// window. The payer export is installed by the exchange's own code. The windows that
// take a report's data are the report engine's (payments/report_builder.h).

#include <vector>

#include "payments/c_org.h"
#include "platform/text/cstring.h"

// What the payer protocol asks of a registry window (modes 0 and 1).
class PayerRegistryView {
 public:
  virtual ~PayerRegistryView() = default;
  // The number of payers in the payer list, into the total field "из:".
  virtual void ShowPayerTotal(const CString& total) = 0;
  // The list rebuilt from the selection of the window's distance.
  virtual void RebuildList() = 0;
  // The payment of the working copy to show (-1 none), and the list repainted.
  virtual void ShowPayment(int32_t payment) = 0;
  virtual void ReloadPayers() = 0;
  virtual void ReloadPayments() = 0;
  virtual void RunAssignment() = 0;
  virtual void AddPayment(int code) = 0;
};

extern PayerRegistryView* g_pRegistryWnd[2];

// Writes the payers into an exchange file of the folder "Xml_rep\" under the data
// folder, named by the description; false when nothing was written.
using PayerExport = bool (*)(std::vector<C_org>& payers, const CString& name);
extern PayerExport g_PayerExport;
