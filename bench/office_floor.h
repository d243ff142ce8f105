#pragma once
// The office's least work in the floors, in the office's own UNO API over the program's
// connection to it, no call of the program's office layer: a document loaded hidden with
// its macros off, stored through a filter, and closed; and, for the checks of what a
// timed call wrote, the rows of a text document's tables.

#include <string>

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/document/MacroExecMode.hpp>
#include <com/sun/star/document/UpdateDocMode.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/table/XTableRows.hpp>
#include <com/sun/star/text/XTextTable.hpp>
#include <com/sun/star/text/XTextTablesSupplier.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <osl/file.hxx>

#include "platform/office/office_process.h"

inline css::beans::PropertyValue FloorProperty(const char* name, const css::uno::Any& value) {
  css::beans::PropertyValue property;
  property.Name = rtl::OUString::createFromAscii(name);
  property.Value = value;
  return property;
}

inline rtl::OUString FloorFileUrl(const std::string& path) {
  rtl::OUString url;
  osl::FileBase::getFileURLFromSystemPath(rtl::OStringToOUString(path.c_str(), RTL_TEXTENCODING_UTF8), url);
  return url;
}

inline css::uno::Reference<css::lang::XComponent> FloorLoadHidden(const std::string& path, bool asTemplate,
                                                                  bool readOnly) {
  using namespace css;
  const beans::PropertyValue load[] = {
      FloorProperty("Hidden", uno::Any(true)), FloorProperty("AsTemplate", uno::Any(asTemplate)),
      FloorProperty("ReadOnly", uno::Any(readOnly)),
      FloorProperty("MacroExecutionMode", uno::Any(document::MacroExecMode::NEVER_EXECUTE)),
      FloorProperty("UpdateDocMode", uno::Any(document::UpdateDocMode::NO_UPDATE))};
  return OfficeProcess::Get().Desktop()->loadComponentFromURL(FloorFileUrl(path), "_blank", 0,
                                                              uno::Sequence<beans::PropertyValue>(load, 5));
}

inline void FloorStore(const css::uno::Reference<css::lang::XComponent>& document, const std::string& path,
                       const char* filter) {
  using namespace css;
  const beans::PropertyValue store[] = {FloorProperty("FilterName", uno::Any(rtl::OUString::createFromAscii(filter))),
                                        FloorProperty("Overwrite", uno::Any(true))};
  uno::Reference<frame::XStorable>(document, uno::UNO_QUERY_THROW)
      ->storeToURL(FloorFileUrl(path), uno::Sequence<beans::PropertyValue>(store, 2));
}

inline void FloorClose(const css::uno::Reference<css::lang::XComponent>& document) {
  css::uno::Reference<css::util::XCloseable>(document, css::uno::UNO_QUERY_THROW)->close(true);
}

// The rows of all the tables of the text document, opened hidden and read-only.
inline sal_Int32 FloorTableRows(const std::string& path) {
  using namespace css;
  const uno::Reference<lang::XComponent> document = FloorLoadHidden(path, false, true);
  const uno::Reference<container::XIndexAccess> tables(
      uno::Reference<text::XTextTablesSupplier>(document, uno::UNO_QUERY_THROW)->getTextTables(), uno::UNO_QUERY_THROW);
  sal_Int32 rows = 0;
  for (sal_Int32 t = 0; t < tables->getCount(); ++t)
    rows += uno::Reference<text::XTextTable>(tables->getByIndex(t), uno::UNO_QUERY_THROW)->getRows()->getCount();
  FloorClose(document);
  return rows;
}
