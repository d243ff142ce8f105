#pragma once
// A text of a record that most records leave empty, or that the record's readers for
// reports leave out (a payment's primary image, clarification, request and notice
// numbers and notes; a contract's client requisites): an empty one takes the room of a
// pointer and nothing on the heap, a set one is a CString of its own there. A record
// with many of them is half the size it would be with a CString for each, and a list of
// records is built, moved and freed that much faster. It reads as the CString it holds;
// an edit in place goes through Edit.

#include <cstdarg>
#include <memory>
#include <string>
#include <utility>

#include "platform/text/cstring.h"

class RecordText {
 public:
  RecordText() = default;
  RecordText(const RecordText& other) { *this = other.Get(); }
  RecordText(RecordText&&) noexcept = default;
  RecordText& operator=(const RecordText& other) {
    if (this != &other) *this = other.Get();
    return *this;
  }
  RecordText& operator=(RecordText&&) noexcept = default;
  RecordText& operator=(const CString& text) {
    if (text.IsEmpty()) text_.reset();
    else if (text_) *text_ = text;
    else text_ = std::make_unique<CString>(text);
    return *this;
  }
  RecordText& operator=(CString&& text) {
    if (text.IsEmpty()) text_.reset();
    else if (text_) *text_ = std::move(text);
    else text_ = std::make_unique<CString>(std::move(text));
    return *this;
  }
  RecordText& operator=(const char* text) { return *this = CString(text); }

  const CString& Get() const { return text_ ? *text_ : Blank(); }
  operator const CString&() const { return Get(); }
  // The text to change in place; made when there is none.
  CString& Edit() {
    if (!text_) text_ = std::make_unique<CString>();
    return *text_;
  }

  bool IsEmpty() const { return !text_ || text_->IsEmpty(); }
  void Empty() { text_.reset(); }
  int GetLength() const { return text_ ? text_->GetLength() : 0; }
  const char* GetString() const { return Get().GetString(); }
  const std::string& str() const { return Get().str(); }
  CString Left(int count) const { return Get().Left(count); }
  int Find(const char* sub, int start = 0) const { return Get().Find(sub, start); }
  int CompareNoCase(const char* other) const { return Get().CompareNoCase(other); }
  void Format(const char* format, ...) __attribute__((format(printf, 2, 3))) {
    va_list args;
    va_start(args, format);
    CString text;
    text.FormatV(format, args);
    va_end(args);
    *this = std::move(text);
  }

  friend bool operator==(const RecordText& a, const RecordText& b) { return a.Get() == b.Get(); }
  friend bool operator==(const RecordText& a, const CString& b) { return a.Get() == b; }
  friend bool operator==(const RecordText& a, const char* b) { return a.Get() == b; }

 private:
  static const CString& Blank() {
    static const CString blank;
    return blank;
  }

  std::unique_ptr<CString> text_;
};

// A text member of a record, a CString or a RecordText, for the tables of fields that
// readers, writers and windows walk through: it is read and set alike for both.
template <class Record>
class RecordTextMember {
 public:
  constexpr RecordTextMember(CString Record::*text) : text_(text) {}
  constexpr RecordTextMember(RecordText Record::*seldom) : seldom_(seldom) {}
  const CString& Of(const Record& record) const { return text_ ? record.*text_ : (record.*seldom_).Get(); }
  template <class Text>
  void Set(Record& record, Text&& text) const {
    if (text_) record.*text_ = std::forward<Text>(text);
    else record.*seldom_ = std::forward<Text>(text);
  }

 private:
  CString Record::*text_ = nullptr;
  RecordText Record::*seldom_ = nullptr;
};
