#pragma once
// A workbook the program saved, read back through the office: the first sheet's texts,
// numbers, number formats and backgrounds by cell.

#include <string>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/table/CellContentType.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>

#include "platform/office/office_documents.h"
#include "platform/office/office_process.h"
#include "platform/office/uno_text.h"

// The first sheet of a saved workbook: texts, numbers, formats and backgrounds by cell.
class SavedBook {
 public:
  // The program writes its workbooks without the office: the office is started to read one.
  explicit SavedBook(const std::string& path) {
    OfficeProcess::Get().Start();
    document_ = LoadHidden(NativeFileUrl(path), false, true);
    css::uno::Reference<css::sheet::XSpreadsheetDocument> doc(document_, css::uno::UNO_QUERY_THROW);
    css::uno::Reference<css::container::XIndexAccess> sheets(doc->getSheets(), css::uno::UNO_QUERY_THROW);
    sheet_.set(sheets->getByIndex(0), css::uno::UNO_QUERY_THROW);
    name_ = FromOU(css::uno::Reference<css::container::XNamed>(sheet_, css::uno::UNO_QUERY_THROW)->getName());
    formats_ = css::uno::Reference<css::util::XNumberFormatsSupplier>(doc, css::uno::UNO_QUERY_THROW)
                   ->getNumberFormats();
  }
  ~SavedBook() { CloseDocument(document_); }
  // Column letter and row from 1, as the workbook names them.
  std::string Text(char column, int row) const {
    return FromOU(css::uno::Reference<css::text::XText>(Cell(column, row), css::uno::UNO_QUERY_THROW)->getString());
  }
  double Number(char column, int row) const { return Cell(column, row)->getValue(); }
  bool IsText(char column, int row) const {
    return Cell(column, row)->getType() == css::table::CellContentType_TEXT;
  }
  std::string Format(char column, int row) const {
    sal_Int32 key = 0;
    Props(column, row)->getPropertyValue("NumberFormat") >>= key;
    rtl::OUString code;
    formats_->getByKey(key)->getPropertyValue("FormatString") >>= code;
    return FromOU(code);
  }
  const std::string& SheetName() const { return name_; }
  sal_Int32 Colour(char column, int row) const {
    sal_Int32 colour = 0;
    Props(column, row)->getPropertyValue("CellBackColor") >>= colour;
    return colour;
  }

 private:
  css::uno::Reference<css::table::XCell> Cell(char column, int row) const {
    return sheet_->getCellByPosition(column - 'A', row - 1);
  }
  css::uno::Reference<css::beans::XPropertySet> Props(char column, int row) const {
    return css::uno::Reference<css::beans::XPropertySet>(Cell(column, row), css::uno::UNO_QUERY_THROW);
  }
  css::uno::Reference<css::lang::XComponent> document_;
  css::uno::Reference<css::sheet::XSpreadsheet> sheet_;
  css::uno::Reference<css::util::XNumberFormats> formats_;
  std::string name_;
};

