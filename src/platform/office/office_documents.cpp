#include "platform/office/office_documents.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/document/MacroExecMode.hpp>
#include <com/sun/star/document/UpdateDocMode.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>

#include "platform/office/automation.h"
#include "platform/office/dispatch_object.h"
#include "platform/office/document_viewer.h"
#include "platform/office/office_process.h"
#include "platform/office/uno_text.h"
#include "platform/sys/file_system.h"
#include "platform/text/cp1251.h"

using namespace css;

namespace {

beans::PropertyValue Prop(const char* name, const uno::Any& value) {
  beans::PropertyValue p;
  p.Name = rtl::OUString::createFromAscii(name);
  p.Value = value;
  return p;
}

rtl::OUString FilterFor(const uno::Reference<lang::XComponent>& document, const std::string& path) {
  std::string ext = path.substr(path.find_last_of('.') == std::string::npos ? path.size() : path.find_last_of('.') + 1);
  for (char& c : ext) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
  if (ext == "docx") return "MS Word 2007 XML";
  if (ext == "odt") return "writer8";
  if (ext == "rtf") return "Rich Text Format";
  if (ext == "xlsx") return "Calc MS Excel 2007 XML";
  if (ext == "ods") return "calc8";
  if (ext == "csv") return "Text - txt - csv (StarCalc)";
  if (ext == "xls") return "MS Excel 97";
  // Only here does the kind of document decide; asking it is a round trip.
  uno::Reference<lang::XServiceInfo> info(document, uno::UNO_QUERY);
  const bool sheet = info.is() && info->supportsService("com.sun.star.sheet.SpreadsheetDocument");
  if (ext == "pdf") return sheet ? rtl::OUString("calc_pdf_Export") : rtl::OUString("writer_pdf_Export");
  return sheet ? rtl::OUString("MS Excel 97") : rtl::OUString("MS Word 97");
}

uno::Sequence<beans::PropertyValue> StoreArgs(const uno::Reference<lang::XComponent>& document,
                                              const std::string& path) {
  const beans::PropertyValue args[] = {Prop("FilterName", uno::Any(FilterFor(document, path))),
                                      Prop("Overwrite", uno::Any(true))};
  return uno::Sequence<beans::PropertyValue>(args, 2);
}

std::string g_lastLoad;

}  // namespace

std::string LastLoadArguments() { return g_lastLoad; }

uno::Reference<lang::XComponent> LoadHidden(const rtl::OUString& url, bool asTemplate, bool readOnly) {
  const beans::PropertyValue args[] = {
      Prop("Hidden", uno::Any(true)),
      Prop("MacroExecutionMode", uno::Any(document::MacroExecMode::NEVER_EXECUTE)),
      Prop("AsTemplate", uno::Any(asTemplate)),
      Prop("ReadOnly", uno::Any(readOnly)),
      Prop("UpdateDocMode", uno::Any(document::UpdateDocMode::NO_UPDATE))};
  g_lastLoad = std::string("Hidden=true MacroExecutionMode=never AsTemplate=") + (asTemplate ? "true" : "false") +
               " ReadOnly=" + (readOnly ? "true" : "false") + " UpdateDocMode=none";
  uno::Reference<lang::XComponent> document = OfficeProcess::Get().Desktop()->loadComponentFromURL(
      url, "_blank", 0, uno::Sequence<beans::PropertyValue>(args, 5));
  if (!document.is()) throw AutomationError{DISP_E_EXCEPTION, "cannot open " + FromOU(url)};
  return document;
}

std::string TempBeside(const std::string& target) {
  struct stat st;
  if (lstat(target.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) return std::string();
  const size_t cut = target.find_last_of('/');
  const std::string folder = cut == std::string::npos ? std::string() : target.substr(0, cut + 1);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string temp = TempFilePath(folder, target.substr(folder.size()));
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      close(fd);
      return temp;
    }
    if (errno != EEXIST) break;
  }
  return std::string();
}

std::string SaveFailureText(const std::string& path) {
  return "Не удалось сохранить файл " + cp1251::FromUtf8(path);
}

// The office writes the document beside the target, which it replaces only once the
// file is whole: a failed or cut save leaves the former file, and a target that is a
// symbolic link is refused, never written through.
void StoreCopy(const uno::Reference<lang::XComponent>& document, const std::string& path) {
  uno::Reference<frame::XStorable> storable(document, uno::UNO_QUERY_THROW);
  const std::string temp = TempBeside(path);
  if (temp.empty()) throw AutomationError{DISP_E_EXCEPTION, SaveFailureText(path)};
  try {
    storable->storeToURL(NativeFileUrl(temp), StoreArgs(document, path));
  } catch (...) {
    unlink(temp.c_str());
    throw;
  }
  if (rename(temp.c_str(), path.c_str()) != 0) {
    unlink(temp.c_str());
    throw AutomationError{DISP_E_EXCEPTION, SaveFailureText(path)};
  }
}

// No caller saves the document again by its location, so the copy serves as well.
void StoreAs(const uno::Reference<lang::XComponent>& document, const std::string& path) { StoreCopy(document, path); }

// The write's failure goes to the error log: false then.
static bool Written(const ShownWriter& write, const std::string& path) {
  std::string failure;
  if (write(path, failure)) return true;
  LogOfficeFailure(failure.c_str());
  return false;
}

void ShowWritten(const std::string& title, const char* extension, const ShownWriter& write) {
  std::string path = ShownDocumentPath(title.c_str(), extension);
  if (!Written(write, path)) {
    // The user learns the file and why, and where the document went instead.
    const CString failure = ShownSaveFailure(path);
    const std::string fallback = FallbackShownPath(path);
    if (fallback.empty()) throw AutomationError{DISP_E_EXCEPTION, failure.str()};
    if (!Written(write, fallback))
      throw AutomationError{DISP_E_EXCEPTION, failure.str() + "\n" + ShownSaveFailure(fallback).str()};
    // The copy in the system's temporary folder is the user's alone, whatever mode its
    // writer gave it.
    chmod(fallback.c_str(), 0600);
    ShowOfficeMessage(failure + "\n\nОтчет сохранен: " + cp1251::FromUtf8(fallback).c_str());
    path = fallback;
  }
  OpenShownDocument(path.c_str());
}

void ShowDocument(const uno::Reference<lang::XComponent>& document, const std::string& title,
                  const char* extension) {
  ShowWritten(title, extension, [&document](const std::string& path, std::string& failure) {
    try {
      StoreCopy(document, path);
      return true;
    } catch (const uno::Exception& e) {
      failure = FromOU(e.Message);
    } catch (const AutomationError& e) {
      failure = e.text;
    }
    return false;
  });
}

// Asked for its page count, the view formats the whole document within the call.
void FinishLayout(const uno::Reference<lang::XComponent>& document) {
  const uno::Reference<frame::XController> view =
      uno::Reference<frame::XModel>(document, uno::UNO_QUERY_THROW)->getCurrentController();
  uno::Reference<beans::XPropertySet>(view, uno::UNO_QUERY_THROW)->getPropertyValue("PageCount");
}

void CloseDocument(const uno::Reference<lang::XComponent>& document) {
  // Closing is a call into the office like any other: a hung office is killed by the
  // watchdog instead of hanging the release of the object that held the document.
  OfficeProcess::Call call;
  try {
    uno::Reference<util::XCloseable> closeable(document, uno::UNO_QUERY);
    if (closeable.is()) closeable->close(true);
    else if (document.is()) document->dispose();
  } catch (const uno::Exception&) {
    // Closing a document of an office that is gone has nothing left to do.
  }
}
