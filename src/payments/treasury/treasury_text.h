#pragma once
// Treasury text files: cp1251 lines of a tag and values, each followed by "|". A file
// comes plain or as the only entry of a ZIP archive. One splitter serves every reader:
// a line ends at a line feed (a carriage return just before it is dropped) or at the
// end of the data; every "|" ends a field and the text after the last "|" is a field
// too, so "ZV|x|yz\n" gives the tag, x and yz. Each field has "," turned into "." and
// spaces trimmed at both ends. Line 0 is the "FK" header, line 1 is skipped, the rest
// go to the parser of the file kind.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

using TreasuryFields = std::vector<CString>;
// The fields of a line as texts inside the file's bytes: each stands trimmed and with
// "," turned into "." in the bytes themselves, and a NUL follows it there, so that its
// data() reads as the C string of the field.
using TreasuryFieldViews = std::vector<std::string_view>;

// Files and archive entries above this size are refused like an empty one.
constexpr int64_t kTreasuryFileLimit = 64LL << 20;

// Cuts the bytes into lines and hands each with its number from 0; a false answer stops.
void SplitTreasuryLines(std::string_view bytes, const std::function<bool(TreasuryFields&, int)>& onLine);
// The same in place: the bytes are changed as the views describe (every "," of them
// turned into "."), no field is copied.
void SplitTreasuryFields(std::string& bytes, const std::function<bool(TreasuryFieldViews&, int)>& onLine);

// The bytes of the file, or of the only entry of the ZIP archive at path. False when the
// file cannot be opened (no message), the archive does not hold exactly one entry
// ("Ошибка количества файлов в архиве: %d"), the size is 0 or above the limit
// ("Ошибка Выделения памяти!") or the entry does not unpack whole with its CRC.
// Bytes another program wrote in UTF-8 are taken in cp1251 when every character has its
// byte there; otherwise the file is refused with a message that names it.
bool ReadTreasuryBytes(const CString& path, bool fromArchive, std::string& bytes);
// That check on bytes read from the path: true when they may be read (converted when
// they were UTF-8), false after the message.
bool TakeUtf8Text(const CString& path, std::string& bytes);

// The reading procedure of every kind: the bytes, the header (tag "FK" in any case and
// at least four fields, handed to onHeader; else false), then lines 2 onwards to parse.
bool ReadTreasuryText(const CString& path, bool fromArchive, const std::function<void(const TreasuryFields&)>& onHeader,
                      const std::function<void(TreasuryFields&)>& parse);
// The same, lines 2 onwards handed as views into the bytes; the header comes with a
// number that the file's lines do not exceed, to make room by.
bool ReadTreasuryFields(const CString& path, bool fromArchive,
                        const std::function<void(const TreasuryFields&, size_t)>& onHeader,
                        const std::function<void(const TreasuryFieldViews&)>& parse);

// The same over bytes already read; the splitter changes them in place.
bool SplitTreasuryFile(std::string& bytes, const std::function<void(const TreasuryFields&, size_t)>& onHeader,
                       const std::function<void(const TreasuryFieldViews&)>& parse);

// ReadTreasuryText for the kinds that keep only the path, the format (header field 1)
// and the sender's version (field 3).
template <class Data>
bool ReadTreasuryFileInto(Data& data, const CString& path, bool fromArchive,
                          const std::function<void(TreasuryFields&)>& parse) {
  data.source_path = path;
  return ReadTreasuryText(
      path, fromArchive,
      [&](const TreasuryFields& h) {
        data.format_id = h[1];
        data.sender_version = h[3];
      },
      parse);
}

// Whether the line's tag is the tag, in any letter case.
bool IsTreasuryTag(const TreasuryFields& fields, const char* tag);
bool IsTreasuryTag(const TreasuryFieldViews& fields, const char* tag);

// Field values: the leading integer (optional sign; 0 when none), the leading decimal
// number (0 when none), a date of ParseDateText (0 when none).
int32_t TreasuryInt(const char* text);
double TreasuryAmount(const char* text);
CTime TreasuryDate(const char* text);
// TreasuryDate over the date fields of one file, each distinct text worked out once: a
// file repeats a few dates over all its lines, and working one out asks the time zone.
class TreasuryDates {
 public:
  CTime Read(const char* text);

 private:
  struct Known {
    char text[10];
    CTime date;
  };
  std::array<Known, 8> known_;
  size_t count_ = 0, next_ = 0;  // the texts kept; the one to give way next when all are
};
// Whether the text reads as the number 0 from its start (all zeros, or no number).
bool ReadsAsZero(const CString& text);
// Shows a warning of the readers; held instead while a HeldTreasuryMessages of the thread lives.
void TreasuryMessage(const char* text);
// While it lives, the readers' warnings on this thread are held in `into`, in order, so that
// a read on a walk's thread has them said on the caller's (SayTreasuryMessages).
class HeldTreasuryMessages {
 public:
  explicit HeldTreasuryMessages(std::vector<CString>& into);
  ~HeldTreasuryMessages();
  HeldTreasuryMessages(const HeldTreasuryMessages&) = delete;
  HeldTreasuryMessages& operator=(const HeldTreasuryMessages&) = delete;

 private:
  std::vector<CString>* previous_;
};
// Shows the warnings held, in order, and empties the list.
void SayTreasuryMessages(std::vector<CString>& held);
