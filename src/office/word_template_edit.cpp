/*
 * Starts a hidden Word, opens the given file itself through local drivers and makes Word visible
 * once the document is active.
 */
#include "office/word_template_edit.h"

#include "office/word_disp.h"
#include "platform/ui_services.h"

void OpenWordTemplate(const CString& path) {
  WordDriver application;
  if (!application.CreateDispatch("Word.Application")) return;
  VARIANT file = ArgText(path);
  try {
    WordDispVisible(application, 0);
    WordDriver documents(WordDispGet6(application));
    WordDriver opened(WordDispOpen(documents, &file, &g_OptionalArg, &g_OptionalArg, &g_OptionalArg,
                                   &g_OptionalArg, &g_OptionalArg, &g_OptionalArg, &g_OptionalArg, &g_OptionalArg,
                                   &g_OptionalArg, &g_OptionalArg, &g_OptionalArg));
    VARIANT first = ArgLong(1);
    WordDriver document(WordDispItemV(documents, &first));
    WordDispActivate(document);
    WordDispVisible(application, 1);
  } catch (const COleDispatchException& e) {
    AfxMessageBox(e.m_strDescription, MB_OK);
  }
  // Reached after success and after a caught refusal alike, so the text held by the argument is
  // freed on both paths.
  VariantClear(&file);
}
