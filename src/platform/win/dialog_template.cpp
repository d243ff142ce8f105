/*
 * Keeps the program's dialog templates in one map keyed by id, and does the arithmetic that places
 * them on screen. Registration fills the map before a dialog looks its template up; CDialog then
 * checks the control classes and creates the window. Sizes go from the font to its base units, and
 * from those to pixels.
 */
#include "platform/win/dialog_template.h"

#include <QFontMetrics>
#include <map>
#include <set>
#include <stdexcept>

#include "platform/win/control_factory.h"
#include "platform/win/qt_bridge.h"

namespace {

// Built on first use, because templates register from static initialisers, whose order across
// source files is not fixed.
std::map<UINT, DialogTemplate>& Templates() {
  static std::map<UINT, DialogTemplate> templates;
  return templates;
}

// Rounds to the nearest whole, halves away from zero: 7 * 6 / 4 is (42 + 2) / 4 = 11, and -7 gives
// -11.
int MulDiv(int value, int numerator, int denominator) {
  long long product = static_cast<long long>(value) * numerator;
  long long half = denominator / 2;
  return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

CString DuplicateControlId(const DialogTemplate& dialog) {
  std::set<int> ids;
  CString text;
  for (const DialogItem& item : dialog.items) {
    // Controls that no code addresses share the id -1.
    if (item.id != -1 && !ids.insert(item.id).second)
      text.Format("dialog template %u uses control id %d twice", dialog.id, item.id);
  }
  return text;
}

}  // namespace

bool RegisterDialogTemplate(const DialogTemplate& dialog) {
  CString problem = DuplicateControlId(dialog);
  if (problem.IsEmpty() && Templates().count(dialog.id))
    problem.Format("dialog template %u is registered twice", dialog.id);
  if (!problem.IsEmpty()) throw std::logic_error(problem.GetString());
  // The copy shares its strings with the caller's template, so they must outlive the map.
  Templates()[dialog.id] = dialog;
  return true;
}

// The pointer stays good while further templates register, since map entries do not move.
const DialogTemplate* FindDialogTemplate(UINT id) {
  auto it = Templates().find(id);
  return it == Templates().end() ? nullptr : &it->second;
}

CString CheckDialogTemplate(const DialogTemplate& dialog) {
  CString problem = DuplicateControlId(dialog);
  for (const DialogItem& item : dialog.items) {
    if (problem.IsEmpty() && !IsKnownWindowClass(item.className))
      problem.Format("dialog template %u: control %d has the unknown class \"%s\"", dialog.id, item.id, item.className);
  }
  return problem;
}

std::vector<UINT> DialogTemplateIds() {
  std::vector<UINT> ids;
  for (const auto& [id, dialog] : Templates()) ids.push_back(id);
  return ids;
}

DialogBaseUnits GetDialogBaseUnits(const char* fontName, int fontSize) {
  EnsureApplication();
  QFontMetrics metrics(DialogFont(fontName, fontSize));
  // As the platform measures it: the width of the 52 Latin letters, halved and rounded.
  int width = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // A width of 338 gives 338 / 26 = 13, then (13 + 1) / 2 = 7.
  return DialogBaseUnits{(width / 26 + 1) / 2, metrics.height()};
}

CRect DialogUnitsToPixels(const DialogBaseUnits& units, int x, int y, int cx, int cy) {
  int left = MulDiv(x, units.x, 4), top = MulDiv(y, units.y, 8);
  return CRect(left, top, left + MulDiv(cx, units.x, 4), top + MulDiv(cy, units.y, 8));
}
