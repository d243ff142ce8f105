#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "common/codes.h"
#include "common/global_state.h"
#include "common/number_format.h"
#include "common/xml_value.h"
#include "contract_reports/bank_statement.h"
#include "platform/sys/file_system.h"
#include "platform/sys/ini_file.h"
#include "platform/sys/system_info.h"
#include "platform/text/cp1251.h"
#include "platform/ui_services.h"

namespace bank_statement_text {

// What a statement text may be: bigger files and longer lines are no exchange text.
constexpr std::uintmax_t kMaxFileSize = 16u << 20;
constexpr size_t kMaxLineLength = 4096;
constexpr double kMaxAmount = 1e12;

const std::string_view kSections[] = {"СекцияДокумент=Платежное поручение", "СекцияДокумент=Банковский ордер",
                                      "СекцияДокумент=Платежное требование", "СекцияДокумент=Платежный ордер"};

void Say(const char* format, const char* text) {
  CString message;
  message.Format(format, text);
  AfxMessageBox(message);
}

// Texts of one length compared by their letters: only bytes that differ are mapped, so
// that texts of other words part at their first differing letter.
bool LettersMatch(std::string_view a, std::string_view b) {
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i] && cp1251::ToLower(a[i]) != cp1251::ToLower(b[i])) return false;
  }
  return true;
}

// Case-blind equality of whole texts, as the cp1251 comparison gives it. A text written
// as expected is equal byte for byte; against a name of the program the length and those
// bytes are compared as constants.
[[gnu::always_inline]] inline bool MatchesNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  return std::memcmp(a.data(), b.data(), a.size()) == 0 || LettersMatch(a, b);
}

bool StartsWithNoCase(std::string_view line, std::string_view prefix) {
  return line.size() >= prefix.size() && MatchesNoCase(line.substr(0, prefix.size()), prefix);
}

// The line split at its first "=", as SplitKeyValue splits it, into views of the line.
void SplitAtEquals(std::string_view line, std::string_view& key, std::string_view& value) {
  const size_t equals = line.find('=');
  key = equals == std::string_view::npos ? std::string_view() : line.substr(0, equals);
  value = equals == std::string_view::npos ? line : line.substr(equals + 1);
}

// The lines of the text: "\r\n" and "\n" end a line, and so does a "\r" at the end of
// the text. Lines are views into the text, valid while it lives. False, after its
// message, for a line that no exchange text holds.
class StatementLines {
 public:
  bool Load(const CString& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(NativePath(path), error);
    if (!error && size > kMaxFileSize) {
      Say("Файл выписки больше 16 МБ и не считывается:\n\n%s", path);
      return false;
    }
    if (error || !ReadWholeFile(path, text_)) {
      Say("Не удается открыть файл:\n\n%s", path);
      return false;
    }
    return InWindowsCodePage(path);
  }
  // How many documents the text may hold, up to a large statement's count: a document's
  // header and six keys take a hundred bytes at least. The room so reserved is touched
  // only as records fill it; a longer list grows.
  size_t LikelyDocuments() const {
    return std::min<size_t>(text_.size() / 100 + 1, 20000);
  }
  // The number of the line just read, from 1.
  int Line() const { return number_; }
  // The next line into line; false at the end of the text (line then empty).
  bool Next(std::string_view& line) {
    line = {};
    if (pos_ >= text_.size()) return false;
    const std::string_view rest = std::string_view(text_).substr(pos_);
    const size_t end = rest.find('\n');
    line = rest.substr(0, end);
    pos_ += end == std::string_view::npos ? rest.size() : end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++number_;
    return true;
  }
  // Whether the line just read may stand in an exchange text; says why not.
  bool Acceptable(std::string_view line) {
    if (line.size() > kMaxLineLength) return Refuse("Строка %s файла выписки длиннее 4096 символов.");
    // The next zero byte is looked for again only once the lines have passed it.
    const size_t start = static_cast<size_t>(line.data() - text_.data());
    if (zero_ < start) zero_ = text_.find('\0', start);
    if (zero_ < start + line.size()) return Refuse("Строка %s файла выписки содержит нулевой символ.");
    return true;
  }

 private:
  // The text in cp1251, as its header "Кодировка" names its code page: "Windows" as it
  // is, "DOS" converted. A text in another code page (UTF-8 among them) is refused.
  bool InWindowsCodePage(const CString& path) {
    const CodePage page = NamedCodePage();
    if (page == CodePage::kDos) text_ = cp1251::FromCp866(text_);
    zero_ = text_.find('\0');
    if (page != CodePage::kOther) return true;
    Say("Файл выписки не в кодировке Windows или DOS и не считывается:\n\n%s", path);
    return false;
  }
  enum class CodePage { kWindows, kDos, kOther };
  CodePage NamedCodePage() const {
    if (text_.starts_with("\xEF\xBB\xBF")) return CodePage::kOther;
    // The key is matched as the document keys are, case-blind, and here blanks around the
    // key and the value do not count; it is looked for as each code page writes it.
    std::string_view line, key, value;
    for (size_t at = 0; at < text_.size();) {
      const size_t end = std::min(text_.find('\n', at), text_.size());
      line = std::string_view(text_).substr(at, end - at);
      at = end + 1;
      SplitAtEquals(line, key, value);
      key = TrimBlanks(key);
      if (key.empty()) continue;
      const std::string_view name = "Кодировка";
      if (MatchesNoCase(key, name) || (key.size() == name.size() && MatchesNoCase(cp1251::FromCp866(key), name))) {
        value = TrimBlanks(value);
        if (MatchesNoCase(value, "Windows")) return CodePage::kWindows;
        if (MatchesNoCase(value, "DOS")) return CodePage::kDos;
        return CodePage::kOther;
      }
      if (key.size() == 2 * name.size() && cp1251::IsValidUtf8(key) && MatchesNoCase(cp1251::FromUtf8(key), name))
        return CodePage::kOther;
    }
    // No header: a text of Cyrillic UTF-8 sequences is none of the format's.
    return LooksUtf8() ? CodePage::kOther : CodePage::kWindows;
  }
  static std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
  }
  // Whether every byte above 0x7F stands in a UTF-8 sequence of Cyrillic letters, and
  // there are such.
  bool LooksUtf8() const {
    bool any = false;
    for (size_t i = 0; i < text_.size(); ++i) {
      const auto byte = static_cast<unsigned char>(text_[i]);
      if (byte < 0x80) continue;
      if ((byte != 0xD0 && byte != 0xD1) || i + 1 == text_.size()) return false;
      const auto next = static_cast<unsigned char>(text_[++i]);
      if (next < 0x80 || next > 0xBF) return false;
      any = true;
    }
    return any;
  }

  bool Refuse(const char* format) const {
    Say(format, CString(std::to_string(number_)));
    return false;
  }

  std::string text_;
  size_t pos_ = 0;
  int number_ = 0;
  size_t zero_ = std::string::npos;  // the first zero byte at or after the last line checked
};

bool IsSectionHeader(std::string_view line) {
  for (std::string_view header : kSections) {
    if (MatchesNoCase(line, header)) return true;
  }
  return false;
}

// The keys of a document that the reader takes.
enum class DocumentKey { kOther, kNumber, kSum, kInn, kPayer1, kPayer, kPurpose, kReceived, kWrittenOff };

// No two of the names are equal case-blind, so one pass finds the key however it is
// written.
DocumentKey FindDocumentKey(std::string_view key) {
  if (MatchesNoCase(key, "Номер")) return DocumentKey::kNumber;
  if (MatchesNoCase(key, "Сумма")) return DocumentKey::kSum;
  if (MatchesNoCase(key, "ПлательщикИНН")) return DocumentKey::kInn;
  if (MatchesNoCase(key, "Плательщик1")) return DocumentKey::kPayer1;
  if (MatchesNoCase(key, "Плательщик")) return DocumentKey::kPayer;
  if (MatchesNoCase(key, "НазначениеПлатежа")) return DocumentKey::kPurpose;
  if (MatchesNoCase(key, "ДатаПоступило")) return DocumentKey::kReceived;
  if (MatchesNoCase(key, "ДатаСписано")) return DocumentKey::kWrittenOff;
  return DocumentKey::kOther;
}

// Where a failing document stands, after a message: its number when it was read and the
// line of its section header.
CString Place(const PaymentRecord& record, int line) {
  CString place;
  if (record.PN != 0)
    place.Format("\n\nДокумент № %ld, строка %d", static_cast<long>(record.PN), line);
  else
    place.Format("\n\nДокумент без номера, строка %d", line);
  return place;
}

// One document by its keys, up to "КонецДокумента" or the end of the text, into a
// cleared record. Each value is copied once, into its field.
bool ReadStatementDocument(StatementLines& lines, PaymentRecord& record) {
  const int start = lines.Line();
  bool number = false, sum = false, inn = false, name = false, purpose = false, date = false;
  std::string_view line, key, value;
  while (lines.Next(line)) {
    if (!lines.Acceptable(line)) return false;
    if (MatchesNoCase(line, "КонецДокумента")) break;
    SplitAtEquals(line, key, value);
    switch (FindDocumentKey(key)) {
      case DocumentKey::kNumber:
        record.PN = StatementDocNumber(CString(value));
        number = true;
        break;
      case DocumentKey::kSum:
        if (!ReadStatementAmount(CString(value), record.DP)) return false;
        sum = true;
        break;
      case DocumentKey::kInn:
        record.plat_inn = PadInnLeft(CString(value));
        inn = true;
        break;
      case DocumentKey::kPayer1:
        record.SS.str().assign(value);
        name = true;
        break;
      case DocumentKey::kPayer:
        if (!name) record.SS.str().assign(value);
        name = true;
        break;
      case DocumentKey::kPurpose:
        record.OS.str().assign(value);
        purpose = true;
        break;
      case DocumentKey::kReceived:
        record.T = ParseDateText(CString(value));
        date = true;
        break;
      case DocumentKey::kWrittenOff:
        if (record.T.GetTime() == 0) record.T = ParseDateText(CString(value));
        date = true;
        break;
      case DocumentKey::kOther:
        break;
    }
  }
  const char* missing = !number    ? "!_v_NOM"
                        : !sum     ? "!_v_SUM"
                        : !inn     ? "!_v_pINN"
                        : !name    ? "!_v_pNAME"
                        : !purpose ? "!_v_OS"
                                   : nullptr;
  if (missing) {
    AfxMessageBox(missing + Place(record, start));
    return false;
  }
  if (!date) {
    CString text;
    text.Format("!_v_T i: _pl.PN = %ld", static_cast<long>(record.PN));
    AfxMessageBox(text + Place(record, start));
    return false;
  }
  return true;
}

// One document by the fixed line positions of the versions "1.01" and "1.02", into a
// cleared record.
bool ReadStatementDocumentOld(StatementLines& lines, const CString& version, PaymentRecord& record) {
  if (version != "1.01" && version != "1.02") {
    Say("Версия формата %s не поддерживается!\n\nСообщите разработчику!", version);
    return false;
  }
  const int dateLine = version == "1.01" ? 26 : 27;
  std::string_view line, key, value;
  for (int position = 1; position <= dateLine; ++position) {
    lines.Next(line);
    if (!lines.Acceptable(line)) return false;
    SplitAtEquals(line, key, value);
    std::string_view expected;
    CString message;
    switch (position) {
      case 2:
        expected = "Номер";
        message = CString(key);
        if (key == expected) record.PN = StatementDocNumber(CString(value));
        break;
      case 3:
        expected = "Сумма";
        message = "Сумма";
        if (key == expected && !ReadStatementAmount(CString(value), record.DP)) return false;
        break;
      case 6:
        expected = "ПлательщикИНН";
        message = "ПлательщикИНН";
        record.plat_inn = PadInnLeft(CString(value));
        break;
      case 7:
        expected = "Плательщик1";
        message = "q Плательщик1";
        record.SS = CString(value);
        break;
      case 14:
        expected = "НазначениеПлатежа";
        message = "q НазначениеПлатежа";
        record.OS = CString(value);
        break;
      default:
        break;
    }
    if (position == dateLine) {
      if (key == "ДатаПоступило" || key == "ДатаСписано") {
        record.T = ParseDateText(CString(value));
        return true;
      }
      AfxMessageBox("q ДатаСписано");
      AfxMessageBox(record.plat_inn);
      AfxMessageBox(CString(line));
      return false;
    }
    if (!expected.empty() && key != expected) {
      AfxMessageBox(message);
      return false;
    }
  }
  return false;
}

bool IsOwnInn(const CString& inn, const std::vector<CString>& ownInns) {
  for (const CString& own : ownInns) {
    if (own == inn) return true;
  }
  return false;
}

// Stops the read; the documents before the failing one are the statement.
bool Interrupted(std::vector<PaymentRecord>& read, std::vector<PaymentRecord>& statement, const CString& place) {
  AfxMessageBox("Считывание прервано!" + place);
  statement.swap(read);
  return false;
}

// The file loop of both readers; ownInns is null for the older one, which takes every
// payer.
bool ReadStatementText(const CString& path, const std::vector<CString>* ownInns, CString& version,
                       std::vector<PaymentRecord>& statement) {
  // The records are read in their place, into the room of the caller's earlier list
  // (a statement's records are many and large); the list is empty until the read is whole.
  std::vector<PaymentRecord> read;
  read.swap(statement);
  read.clear();
  if (path.IsEmpty()) {
    AfxMessageBox("Укажите исходный файл выписки!");
    return false;
  }
  StatementLines lines;
  if (!lines.Load(path)) return false;
  read.reserve(lines.LikelyDocuments());
  // A fresh room of many large records: large pages spare a fault per 4 KB of it.
  PreferLargePages(read.data() + read.size(), (read.capacity() - read.size()) * sizeof(PaymentRecord));
  std::string_view line, key, value;
  bool anySection = false;
  while (lines.Next(line)) {
    if (!lines.Acceptable(line)) {
      CString place;
      place.Format("\n\nСтрока %d", lines.Line());
      return Interrupted(read, statement, place);
    }
    if (StartsWithNoCase(line, "ВерсияФормата")) {
      SplitAtEquals(line, key, value);
      version = CString(value);
      continue;
    }
    if (StartsWithNoCase(line, "Секция")) anySection = true;
    if (!IsSectionHeader(line)) continue;
    PaymentRecord& record = read.emplace_back();
    const int start = lines.Line();
    const bool whole = ownInns ? ReadStatementDocument(lines, record) : ReadStatementDocumentOld(lines, version, record);
    if (!whole) {
      const CString place = Place(record, start);
      read.pop_back();
      return Interrupted(read, statement, place);
    }
    if (!(record.DP > 0) || (ownInns && IsOwnInn(record.plat_inn, *ownInns))) read.pop_back();
  }
  // A text without a single section is no statement, or one in a code page not named:
  // it is refused rather than taken as a statement without documents.
  if (!anySection) {
    Say("В файле выписки нет ни одной секции, файл не считывается:\n\n%s", path);
    return false;
  }
  statement.swap(read);
  return true;
}

}  // namespace bank_statement_text

bool ReadStatementAmount(CString value, double& amount) {
  using namespace bank_statement_text;
  value.Replace(',', '.');
  amount = AtofDecimal(value);
  // A number beyond the double range reads as 0: only then is it read again to tell one
  // too large, which overflows, from one too small, which is the 0 it reads as.
  bool overflow = false;
  if (amount == 0) {
    const char* p = value.GetString();
    while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
    if (*p == '+') ++p;
    double exact = 0;
    const auto [end, error] = std::from_chars(p, value.GetString() + value.GetLength(), exact);
    const std::string_view number(p, static_cast<size_t>(end - p));
    overflow = error == std::errc::result_out_of_range && number.find("e-") == std::string_view::npos &&
               number.find("E-") == std::string_view::npos;
  }
  if (overflow || !std::isfinite(amount) || std::fabs(amount) >= kMaxAmount) {
    Say("Недопустимая сумма платежа: %s", value);
    return false;
  }
  return true;
}

int32_t StatementDocNumber(const CString& text) {
  const long long number = std::strtoll(text, nullptr, 10);
  return number >= 1 && number <= INT32_MAX ? static_cast<int32_t>(number) : 0;
}

std::vector<CString> OwnInns() {
  std::vector<CString> inns;
  const CString ini = g_ProgramFolder + "vorun.ini";
  if (!FileExists(ini)) return inns;
  CString list = GetPrivateProfileString("CONTRACTS", "own_inn", "", ini);
  for (int start = 0; start <= list.GetLength();) {
    int end = list.Find(';', start);
    if (end < 0) end = list.GetLength();
    CString inn = list.Mid(start, end - start);
    inn.Trim();
    if (!inn.IsEmpty()) inns.push_back(PadInnLeft(inn));
    start = end + 1;
  }
  return inns;
}

void SplitKeyValue(const CString& line, CString& key, CString& value) {
  std::string_view keyView, valueView;
  bank_statement_text::SplitAtEquals(line.str(), keyView, valueView);
  key.str().assign(keyView);
  value.str().assign(valueView);
}

bool ReadBankStatement1C(const CString& path, const std::vector<CString>& ownInns, CString& version,
                         std::vector<PaymentRecord>& statement) {
  return bank_statement_text::ReadStatementText(path, &ownInns, version, statement);
}

bool ReadBankStatement1COld(const CString& path, CString& version, std::vector<PaymentRecord>& statement) {
  return bank_statement_text::ReadStatementText(path, nullptr, version, statement);
}
