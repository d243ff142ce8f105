#pragma once
// The typed calls of Word's object model, one per member the program uses, each by its
// fixed DISPID on the driver given. A driver without an interface makes no call; a
// failing call throws COleDispatchException. An interface result carries one reference
// for the caller, who wraps it at once in a new driver.

#include "platform/office/ole_dispatch_driver.h"

// An omitted argument, and true and false for the options of Find.Execute.
extern VARIANT g_OptionalArg;
extern VARIANT g_TrueArg;
extern VARIANT g_FalseArg;

using WordDriver = COleDispatchDriver;

// Application, documents and windows.
IDispatch* WordDispGet6(WordDriver& d);        // Application.Documents; Document.Tables
IDispatch* WordDispGet4(WordDriver& d);        // Application.ActiveWindow
IDispatch* WordDispSelection(WordDriver& d);   // Application.Selection
void WordDispVisible(WordDriver& d, BOOL visible);
IDispatch* WordDispOptions(WordDriver& d);
void WordDispQuit(WordDriver& d, VARIANT* save, VARIANT* format, VARIANT* route);
IDispatch* WordDispItemV(WordDriver& d, VARIANT* index);
IDispatch* WordDispAdd(WordDriver& d, VARIANT* templ, VARIANT* newTemplate, VARIANT* type, VARIANT* visible);
IDispatch* WordDispOpen(WordDriver& d, VARIANT* fileName, VARIANT* a2, VARIANT* a3, VARIANT* a4,
                        VARIANT* a5, VARIANT* a6, VARIANT* a7, VARIANT* a8, VARIANT* a9, VARIANT* a10,
                        VARIANT* a11, VARIANT* a12);
IDispatch* WordDispGet16(WordDriver& d);       // Document.Paragraphs
void WordDispPutTemplate(WordDriver& d, VARIANT* templ);
void WordDispSaveAs(WordDriver& d, VARIANT* fileName, VARIANT* a2, VARIANT* a3, VARIANT* a4, VARIANT* a5,
                    VARIANT* a6, VARIANT* a7, VARIANT* a8, VARIANT* a9, VARIANT* a10, VARIANT* a11);
IDispatch* WordDispRange(WordDriver& d, VARIANT* start, VARIANT* end);
void WordDispActivate(WordDriver& d);
long WordDispCall118(WordDriver& d, long statistic, VARIANT* footnotes);  // ComputeStatistics
IDispatch* WordDispGet14(WordDriver& d);       // Window.View
void WordDispPut28(WordDriver& d, long seekView);

// Selection and ranges.
long WordDispGetEnd(WordDriver& d);
void WordDispSetStart(WordDriver& d, long start);
void WordDispSetEnd(WordDriver& d, long end);
void WordDispSetText(WordDriver& d, const char* text);
void WordDispInsertAfter(WordDriver& d, const char* text);
void WordDispInsertAfterB(WordDriver& d, const char* text);
void WordDispInsertParagraphAfter(WordDriver& d);
void WordDispPut130(WordDriver& d, long bold);
void WordDispPut131(WordDriver& d, long italic);
void WordDispPut139(WordDriver& d, long underline);
IDispatch* WordDispGetTables(WordDriver& d);
IDispatch* WordDispGet57(WordDriver& d);       // Selection.Cells
IDispatch* WordDispGet58(WordDriver& d);       // Selection.Sections
IDispatch* WordDispGet1101(WordDriver& d);     // Selection.PageSetup
IDispatch* WordDispGetFind(WordDriver& d);
IDispatch* WordDispGet400(WordDriver& d);      // Selection.Range
VARIANT WordDispGet401(WordDriver& d, long type);  // Selection.Information
void WordDispCall122(WordDriver& d, VARIANT* type);  // InsertBreak
void WordDispInsertFile(WordDriver& d, const char* fileName, VARIANT* range, VARIANT* confirm,
                        VARIANT* link, VARIANT* attachment);
long WordDispCall127(WordDriver& d, VARIANT* unit, VARIANT* count);               // Delete
long WordDispCall501(WordDriver& d, VARIANT* unit, VARIANT* count, VARIANT* extend);  // MoveRight
long WordDispMoveUp(WordDriver& d, VARIANT* unit, VARIANT* count, VARIANT* extend);
long WordDispCall503(WordDriver& d, VARIANT* unit, VARIANT* count, VARIANT* extend);  // MoveDown
void WordDispCall507(WordDriver& d, const char* text);  // TypeText
void WordDispCall512(WordDriver& d);                    // TypeParagraph
void WordDispCall537(WordDriver& d, VARIANT* rows);     // InsertRowsBelow
void WordDispSelect(WordDriver& d);
void WordDispFindClearFormatting(WordDriver& d);
void WordDispCall33(WordDriver& d);  // ClearAllFuzzyOptions
BOOL WordDispFindExecute(WordDriver& d, VARIANT* findText, VARIANT* matchCase, VARIANT* wholeWord,
                         VARIANT* wildcards, VARIANT* soundsLike, VARIANT* allForms, VARIANT* forward,
                         VARIANT* wrap, VARIANT* format, VARIANT* replaceWith, VARIANT* replace,
                         VARIANT* kashida, VARIANT* diacritics, VARIANT* alefHamza, VARIANT* control);

// Tables, cells, sections and options.
IDispatch* WordDispItem(WordDriver& d, long index);
IDispatch* WordDispItem2(WordDriver& d, long index);
long WordDispGetCount(WordDriver& d);
IDispatch* WordDispCall200B(WordDriver& d, IDispatch* range, long rows, long columns, VARIANT* behavior,
                            VARIANT* autoFit);  // Tables.Add
IDispatch* WordDispCell(WordDriver& d, long row, long column);
IDispatch* WordDispGet100(WordDriver& d);   // Table.Columns
IDispatch* WordDispGet101(WordDriver& d);   // Table.Rows
IDispatch* WordDispGet107(WordDriver& d);   // Table.Tables
IDispatch* WordDispGet1100(WordDriver& d);  // Table.Borders
void WordDispPut2(WordDriver& d, long enable);
void WordDispCall20(WordDriver& d, long behavior);  // AutoFitBehavior
void WordDispCall200(WordDriver& d);  // Row.Delete
void WordDispCall204(WordDriver& d);  // Cells.Merge
IDispatch* WordDispGet0(WordDriver& d);  // Range of a cell, footer, paragraph
void WordDispPut108(WordDriver& d, BOOL wordWrap);
void WordDispPut110(WordDriver& d, BOOL fitText);
IDispatch* WordDispGet122(WordDriver& d);  // Section.Footers
void WordDispPut107(WordDriver& d, long orientation);
BOOL WordDispGet276(WordDriver& d);
void WordDispPut276(WordDriver& d, BOOL value);
BOOL WordDispGet277(WordDriver& d);
void WordDispPut277(WordDriver& d, BOOL value);
