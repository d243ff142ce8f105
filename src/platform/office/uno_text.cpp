/*
 * Converts texts between cp1251 and the office's UTF-16 by way of std::u16string, and turns
 * program paths into native ones and then file URLs.
 */
#include "platform/office/uno_text.h"

#include <osl/file.hxx>

#include "platform/sys/file_system.h"
#include "platform/text/cp1251.h"

rtl::OUString ToOU(const std::u16string& text) {
  // Both character types are 16-bit UTF-16 units, so the cast only renames them; the explicit
  // length keeps embedded zeros.
  return rtl::OUString(reinterpret_cast<const sal_Unicode*>(text.data()), static_cast<sal_Int32>(text.size()));
}

rtl::OUString ToOU(const std::string& text) { return ToOU(cp1251::ToUtf16(text)); }

std::string FromOU(const rtl::OUString& text) {
  // The view borrows the characters of text, which outlives the call.
  return cp1251::FromUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(text.getStr()), text.getLength()));
}

rtl::OUString FileUrl(const char* path) { return NativeFileUrl(NativePath(path)); }

rtl::OUString NativeFileUrl(const std::string& path) {
  const rtl::OUString system = rtl::OStringToOUString(rtl::OString(path.c_str()), RTL_TEXTENCODING_UTF8);
  rtl::OUString url;
  osl::FileBase::getFileURLFromSystemPath(system, url);
  return url;
}
