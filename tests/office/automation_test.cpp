// Wide strings are the office's own strings: their length and characters, the zeros of
// a string made without text, and an office string sharing one outliving the BSTR.

#include <gtest/gtest.h>

#include <string>

#include "platform/office/automation.h"
#include "platform/office/uno_text.h"

TEST(Automation, WideStringsAreOfficeStrings) {
  const std::u16string text(u"Оксид\0азота", 11);  // an inner zero is a character like any other
  BSTR s = SysAllocStringLen(text.data(), static_cast<uint32_t>(text.size()));
  EXPECT_EQ(SysStringLen(s), 11u);
  EXPECT_EQ(std::u16string(s, 11), text);
  EXPECT_EQ(s[11], u'\0');
  const rtl::OUString shared(OfficeString(s));
  SysFreeString(s);
  EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(shared.getStr()), shared.getLength()), text);

  BSTR zeros = SysAllocStringLen(nullptr, 3);
  EXPECT_EQ(SysStringLen(zeros), 3u);
  EXPECT_EQ(std::u16string(zeros, 4), std::u16string(4, u'\0'));
  zeros[1] = u'я';  // a string made without text is there to be written
  EXPECT_EQ(rtl::OUString(OfficeString(zeros)).getLength(), 3);
  SysFreeString(zeros);

  for (BSTR empty : {SysAllocStringLen(nullptr, 0), SysAllocStringLen(u"", 0), SysAllocString(u"")}) {
    EXPECT_EQ(SysStringLen(empty), 0u);
    EXPECT_EQ(empty[0], u'\0');
    SysFreeString(empty);
  }
  EXPECT_EQ(SysStringLen(nullptr), 0u);
  EXPECT_EQ(SysAllocString(nullptr), nullptr);
}
