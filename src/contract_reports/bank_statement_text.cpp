#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>

#include "common/codes.h"
#include "common/global_state.h"
#include "common/number_format.h"
#include "common/xml_value.h"
#include "contract_reports/bank_statement.h"
#include "platform/sys/file_system.h"
#include "platform/sys/ini_file.h"
#include "platform/text/cp1251.h"
#include "platform/ui_services.h"

namespace bank_statement_text {

// What a statement text may be: bigger files and longer lines are no exchange text.
constexpr std::uintmax_t kMaxFileSize = 16u << 20;
constexpr size_t kMaxLineLength = 4096;
constexpr double kMaxAmount = 1e12;

const char* const kSections[] = {"СекцияДокумент=Платежное поручение", "СекцияДокумент=Банковский ордер",
                                 "СекцияДокумент=Платежное требование", "СекцияДокумент=Платежный ордер"};

void Say(const char* format, const char* text) {
  CString message;
  message.Format(format, text);
  AfxMessageBox(message);
}

bool StartsWithNoCase(const CString& line, std::string_view prefix) {
  return line.str().size() >= prefix.size() &&
         cp1251::CompareNoCase(std::string_view(line.str()).substr(0, prefix.size()), prefix) == 0;
}

// The lines of the text: "\r\n" and "\n" end a line, and so does a "\r" at the end of
// the text. False, after its message, for a line that no exchange text holds.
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
    return true;
  }
  // How many documents the text may hold (each has a header and six keys), up to a large
  // statement's count: the guess reserves room, a longer list grows.
  size_t LikelyDocuments() const {
    const size_t lines = static_cast<size_t>(std::count(text_.begin(), text_.end(), '\n'));
    return std::min<size_t>(lines / 7 + 1, 20000);
  }
  // The next line into line; false at the end of the text (line then empty).
  bool Next(CString& line) {
    line.Empty();
    if (pos_ >= text_.size()) return false;
    size_t end = text_.find('\n', pos_);
    const size_t next = end == std::string::npos ? text_.size() : end + 1;
    if (end == std::string::npos) end = text_.size();
    if (end > pos_ && text_[end - 1] == '\r') --end;
    line = CString(std::string_view(text_).substr(pos_, end - pos_));
    pos_ = next;
    ++number_;
    return true;
  }
  // Whether the line just read may stand in an exchange text; says why not.
  bool Acceptable(const CString& line) const {
    if (line.str().size() > kMaxLineLength) return Refuse("Строка %s файла выписки длиннее 4096 символов.");
    if (line.str().find('\0') != std::string::npos) return Refuse("Строка %s файла выписки содержит нулевой символ.");
    return true;
  }

 private:
  bool Refuse(const char* format) const {
    Say(format, CString(std::to_string(number_)));
    return false;
  }

  std::string text_;
  size_t pos_ = 0;
  int number_ = 0;
};

bool IsSectionHeader(const CString& line) {
  for (const char* header : kSections) {
    if (line.CompareNoCase(header) == 0) return true;
  }
  return false;
}

// "Сумма": "," as ".", the leading decimal number. False, after its message, for a number
// beyond the double range or not below the largest amount.
bool ReadAmount(CString value, double& amount) {
  value.Replace(',', '.');
  amount = AtofDecimal(value);
  const char* p = value.GetString();
  while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
  if (*p == '+') ++p;
  double exact = 0;
  const auto [end, error] = std::from_chars(p, value.GetString() + value.GetLength(), exact);
  // Only a number too large overflows; one too small is the 0 that AtofDecimal gives.
  const bool overflow = error == std::errc::result_out_of_range && std::string_view(p, end - p).find("e-") ==
                                                                         std::string_view::npos &&
                        std::string_view(p, end - p).find("E-") == std::string_view::npos;
  if (overflow || !std::isfinite(amount) || std::fabs(amount) >= kMaxAmount) {
    Say("Недопустимая сумма платежа: %s", value);
    return false;
  }
  return true;
}

// One document by its keys, up to "КонецДокумента" or the end of the text, into a
// cleared record.
bool ReadStatementDocument(StatementLines& lines, PaymentRecord& record) {
  bool number = false, sum = false, inn = false, name = false, purpose = false, date = false;
  CString line, key, value;
  while (lines.Next(line)) {
    if (!lines.Acceptable(line)) return false;
    if (line.CompareNoCase("КонецДокумента") == 0) break;
    SplitKeyValue(line, key, value);
    if (key.CompareNoCase("Номер") == 0) {
      record.PN = static_cast<int32_t>(std::strtol(value, nullptr, 10));
      number = true;
    } else if (key.CompareNoCase("Сумма") == 0) {
      if (!ReadAmount(value, record.DP)) return false;
      sum = true;
    } else if (key.CompareNoCase("ПлательщикИНН") == 0) {
      record.plat_inn = PadInnLeft(value);
      inn = true;
    } else if (key.CompareNoCase("Плательщик1") == 0) {
      record.SS = value;
      name = true;
    } else if (key.CompareNoCase("Плательщик") == 0) {
      if (!name) record.SS = value;
      name = true;
    } else if (key.CompareNoCase("НазначениеПлатежа") == 0) {
      record.OS = value;
      purpose = true;
    } else if (key.CompareNoCase("ДатаПоступило") == 0) {
      record.T = ParseDateText(value);
      date = true;
    } else if (key.CompareNoCase("ДатаСписано") == 0) {
      if (record.T.GetTime() == 0) record.T = ParseDateText(value);
      date = true;
    }
  }
  const char* missing = !number    ? "!_v_NOM"
                        : !sum     ? "!_v_SUM"
                        : !inn     ? "!_v_pINN"
                        : !name    ? "!_v_pNAME"
                        : !purpose ? "!_v_OS"
                                   : nullptr;
  if (missing) {
    AfxMessageBox(missing);
    return false;
  }
  if (!date) {
    CString text;
    text.Format("!_v_T i: _pl.PN = %ld", static_cast<long>(record.PN));
    AfxMessageBox(text);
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
  CString line, key, value;
  for (int position = 1; position <= dateLine; ++position) {
    lines.Next(line);
    if (!lines.Acceptable(line)) return false;
    SplitKeyValue(line, key, value);
    const char* expected = nullptr;
    const char* message = nullptr;
    switch (position) {
      case 2:
        expected = "Номер";
        message = key;
        if (key == expected) record.PN = static_cast<int32_t>(std::strtol(value, nullptr, 10));
        break;
      case 3:
        expected = message = "Сумма";
        if (key == expected && !ReadAmount(value, record.DP)) return false;
        break;
      case 6:
        expected = message = "ПлательщикИНН";
        record.plat_inn = PadInnLeft(value);
        break;
      case 7:
        expected = "Плательщик1";
        message = "q Плательщик1";
        record.SS = value;
        break;
      case 14:
        expected = "НазначениеПлатежа";
        message = "q НазначениеПлатежа";
        record.OS = value;
        break;
      default:
        break;
    }
    if (position == dateLine) {
      if (key == "ДатаПоступило" || key == "ДатаСписано") {
        record.T = ParseDateText(value);
        return true;
      }
      AfxMessageBox("q ДатаСписано");
      AfxMessageBox(record.plat_inn);
      AfxMessageBox(line);
      return false;
    }
    if (expected && key != expected) {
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

bool Interrupted() {
  AfxMessageBox("Считывание прервано!");
  return false;
}

// The file loop of both readers; ownInns is null for the older one, which takes every
// payer.
bool ReadStatementText(const CString& path, const std::vector<CString>* ownInns, CString& version,
                       std::vector<PaymentRecord>& statement) {
  statement.clear();
  if (path.IsEmpty()) {
    AfxMessageBox("Укажите исходный файл выписки!");
    return false;
  }
  StatementLines lines;
  if (!lines.Load(path)) return false;
  // The records are read in their place: a statement's records are many and large.
  std::vector<PaymentRecord> read;
  read.reserve(lines.LikelyDocuments());
  CString line, key, value;
  while (lines.Next(line)) {
    if (!lines.Acceptable(line)) return Interrupted();
    if (StartsWithNoCase(line, "ВерсияФормата")) {
      SplitKeyValue(line, key, version);
      continue;
    }
    if (!IsSectionHeader(line)) continue;
    PaymentRecord& record = read.emplace_back();
    const bool whole = ownInns ? ReadStatementDocument(lines, record) : ReadStatementDocumentOld(lines, version, record);
    if (!whole) return Interrupted();
    if (!(record.DP > 0) || (ownInns && IsOwnInn(record.plat_inn, *ownInns))) read.pop_back();
  }
  statement = std::move(read);
  return true;
}

}  // namespace bank_statement_text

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
  key.Empty();
  value.Empty();
  const int equals = line.Find('=');
  if (equals < 0) {
    value = line;
    return;
  }
  key = line.Left(equals);
  value = line.Mid(equals + 1);
}

bool ReadBankStatement1C(const CString& path, const std::vector<CString>& ownInns, CString& version,
                         std::vector<PaymentRecord>& statement) {
  return bank_statement_text::ReadStatementText(path, &ownInns, version, statement);
}

bool ReadBankStatement1COld(const CString& path, CString& version, std::vector<PaymentRecord>& statement) {
  return bank_statement_text::ReadStatementText(path, nullptr, version, statement);
}
