/*
 * Creates the label as a CWnd of the class "STATIC".
 */
#include "platform/win/static.h"

BOOL CStatic::Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create("STATIC", text, style, rect, parent, id);
}
