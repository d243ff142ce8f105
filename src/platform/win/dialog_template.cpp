#include "platform/win/dialog_template.h"

#include <QFontMetrics>
#include <map>

#include "platform/win/qt_bridge.h"

namespace {

std::map<UINT, DialogTemplate>& Templates() {
  static std::map<UINT, DialogTemplate> templates;
  return templates;
}

int MulDiv(int value, int numerator, int denominator) {
  long long product = static_cast<long long>(value) * numerator;
  long long half = denominator / 2;
  return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

}  // namespace

bool RegisterDialogTemplate(const DialogTemplate& dialog) {
  Templates()[dialog.id] = dialog;
  return true;
}

const DialogTemplate* FindDialogTemplate(UINT id) {
  auto it = Templates().find(id);
  return it == Templates().end() ? nullptr : &it->second;
}

DialogBaseUnits GetDialogBaseUnits(const char* fontName, int fontSize) {
  EnsureApplication();
  QFontMetrics metrics(DialogFont(fontName, fontSize));
  // As the platform measures it: the width of the 52 Latin letters, halved and rounded.
  int width = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  return DialogBaseUnits{(width / 26 + 1) / 2, metrics.height()};
}

CRect DialogUnitsToPixels(const DialogBaseUnits& units, int x, int y, int cx, int cy) {
  int left = MulDiv(x, units.x, 4), top = MulDiv(y, units.y, 8);
  return CRect(left, top, left + MulDiv(cx, units.x, 4), top + MulDiv(cy, units.y, 8));
}
