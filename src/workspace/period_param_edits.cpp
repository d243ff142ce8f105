#include "workspace/period_param_edits.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "common/number_format.h"
#include "common/path_keys.h"
#include "platform/sys/file_system.h"

void TickAdvancePayments(PeriodParams& params, bool ticked) {
  if (ticked) {
    params.AST = 1;
    params.APNG = 0;
    params.AVSB = 1;
    params.AVOT = 1;
    params.ATKO = 0;
  }
  params.HVA = ticked ? 1 : 0;
}

int AdvanceModeEntry(int16_t mode) { return mode >= 0 && mode <= 3 ? mode : -1; }

double ParseAmountText(const char* text) {
  CString trimmed(text);
  trimmed.Trim();
  return ReadDecimalText(trimmed, true);
}

double& AccrualAmount(_ACCRUAL_REC& row, int position) {
  double* const amounts[] = {&row.VP, &row.VV, &row.VS, &row.P, &row.SP, &row.SV, &row.SS, &row.OL, &row.OS};
  return *amounts[position];
}

double AccrualRowTotal(const _ACCRUAL_REC& row) {
  return row.VP + row.VV + row.VS + row.P + row.SP + row.SV + row.SS + row.OL + row.OS;
}

void ToggleErrorLift(PeriodError& error, int32_t userId, CTime now) {
  error.T = error.T.GetTime() == 0 ? now : CTime(0);
  error.UID = userId;
}

void SetErrorText(PeriodParams& params, int index, const CString& text) {
  if (index < 0 || index >= static_cast<int>(params.ERR.size())) return;
  if (text.IsEmpty())
    params.ERR.erase(params.ERR.begin() + index);
  else
    params.ERR[index].N = text;
}

CString SourceFileName(const CString& stored) {
  const int slash = std::max(stored.ReverseFind('\\'), stored.ReverseFind('/'));
  const CString name = stored.Mid(slash + 1);
  if (name.IsEmpty() || name == "." || name == "..") return CString();
  return name;
}

namespace period_param_edits {

// The real path of an existing path (links followed), else of its folder with the name.
std::string RealPath(const std::string& native) {
  char resolved[PATH_MAX];
  if (realpath(native.c_str(), resolved)) return resolved;
  const size_t slash = native.rfind('/');
  if (slash == std::string::npos || !realpath(native.substr(0, slash).c_str(), resolved)) return std::string();
  return std::string(resolved) + native.substr(slash);
}

}  // namespace period_param_edits

CString SourceFilePath(const char* externalFolder, const CString& inn, const CString& stored) {
  const CString name = SourceFileName(stored);
  if (name.IsEmpty() || !IsSafePathKey(inn)) return CString();
  CString folder;
  folder.Format("%s%s\\", externalFolder, inn.GetString());
  const CString path = folder + name;
  const std::string realFolder = period_param_edits::RealPath(NativePath(folder));
  const std::string realFile = period_param_edits::RealPath(NativePath(path));
  if (realFolder.empty() || realFile.compare(0, realFolder.size() + 1, realFolder + "/") != 0) return CString();
  return path;
}
