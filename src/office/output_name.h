#pragma once
// The one naming of what the program prints or shows in the office: a document or a
// workbook is named after what it is, never after its template ("rpn_t21", "Книга1"),
// so that prints of the same form stand side by side; while a name is taken in the
// user's temporary folder the file takes " (2)", " (3)" ... after it.

#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

class COleDispatchDriver;

// "<form> <INN of the payer key> № <number> от <dd.mm.yyyy>", each part after the form
// only when it is known: "Акт сверки 5260000001 № 15-А от 12.05.2026", "Отчет от 17.12.2026".
// The name is one file's on any file system of the shared tree: a "/" or "\\" of the
// form or the number ("с 2019/1 по 2019/4", "15/3") becomes "-", and the characters a
// Windows share refuses (":*?\"<>|") are left out.
CString OutputName(const char* form, const CString& payerKey = CString(), const CString& number = CString(),
                   CTime date = CTime());
// The period in a printed form's name: the year and its quarter ("2024 1кв"), or "год"
// for the whole year (quarter 5, or 0 where no quarter is chosen).
CString FormPeriodText(int year, int quarter);
// Makes the spreadsheet visible: the workbook it shows is named so, else after what it
// is, "Отчет" and the day.
void ShowWorkbook(COleDispatchDriver& application, const CString& name);
