// The answers to treasury requests: automatic clarification (10), notice numbers (11)
// and the export of new (12) and unconfirmed (13) notices into notice files.

#include <algorithm>
#include <filesystem>

#include "common/file_lock.h"
#include "common/global_state.h"
#include "payments/treasury/uf_export.h"
#include "platform/sys/file_system.h"
#include "refbooks/coef_ref.h"
#include "refbooks/podr_info.h"
#include "reports_fixture.h"

namespace {


class TreasuryNotices : public ReportsTest {
 protected:
  TreasuryNotices() : savedDefault_(_KOEF_DEFAULT) {
    _KOEF_DEFAULT.d_oktmo = "22603101001";
    _PODRINFO.Reset();
    _PODRINFO.ubp_name = "Управление Росприроднадзора";
    _PODRINFO.ubp_kod = "40012";
    _PODRINFO.kpp_ubp = "526001001";
    _PODRINFO.inn_ubp = "5260000001";
    _PODRINFO.ubp_ls = "04321000010";
    _PODRINFO.orfk_kod = "3200";
    _PODRINFO.orfk_name = "УФК по области";
    SavePodrInfo();
    _UF_NUMBERS::Clear();
    AddPayer(kA, "Завод");
    AddPayer(kB, "Фабрика");
    AddPayer(kC, "Артель");
  }
  ~TreasuryNotices() override {
    _PODRINFO.Reset();
    _UF_NUMBERS::Clear();
    _KOEF_DEFAULT = savedDefault_;
  }

  // A request of the treasury as the exchange loads it.
  static PaymentRecord& Request(C_org& payer, const char* code, const char* oktmo, CTime requested) {
    PaymentRecord& p = Pay(payer, "", kSettlement, 1234.5, Midnight(2024, 2, 20));
    p.U = 1;
    p._KB = code;
    p._M = oktmo;
    p.NZ.Format("З-%d", static_cast<int>(payer.payments.size()));
    p.DZ = requested;
    p.GUID_FK.Format("fk-%s-%d", payer.INN.GetString(), static_cast<int>(payer.payments.size()));
    return p;
  }
  // A request clarified completely by hand.
  static PaymentRecord& Clarified(C_org& payer, CTime requested) {
    PaymentRecord& p = Request(payer, "04811201030011000120", kSettlement, requested);
    p.U_M = kSettlement;
    p.U_KB = "04811201030016000120";
    p.U_IP = "5260000001";
    p.U_KP = "526001001";
    p.U_DP = p.DP;
    return p;
  }
  // A notice prepared for the date and not yet exported.
  static PaymentRecord& Prepared(C_org& payer, CTime noticeDate, int number) {
    PaymentRecord& p = Clarified(payer, Midnight(2024, 3, 1));
    p.U = 2;
    p.DU = noticeDate;
    p.NU.Format("%d", number);
    return p;
  }
  static _REP_FILTER Range(int16_t number) {
    _REP_FILTER request;
    request.req_no = number;
    request.title = "Примечание";
    request.per_from = Midnight(2024, 3, 1);
    request.per_to = Midnight(2024, 3, 31);
    request.post_from = Midnight(2024, 4, 2);
    return request;
  }
  static _REP_FILTER Export(int16_t number, uint16_t perFile) {
    _REP_FILTER request = Range(number);
    request.no_errors = perFile;
    request.n_spare2 = Midnight(2024, 4, 4).GetTime();  // signing date
    request.n_spare3 = Midnight(2024, 4, 5).GetTime();  // file date
    return request;
  }
  std::string Folder(const char* kind) const { return program_.path() + "base/Data/Xml_Rep/05042024_" + kind + "/"; }
  // The file of the number in the folder: "40012", day "5", the number, ".uf", month "4".
  std::string NoticeFile(const char* kind, const char* number) const {
    return Folder(kind) + "400125" + number + ".uf4";
  }
  static int Notices(const std::string& text) {
    int count = 0;
    for (size_t at = text.find("\r\nUF|"); at != std::string::npos; at = text.find("\r\nUF|", at + 1)) ++count;
    return count;
  }

 private:
  KoefDefault savedDefault_;
};

TEST_F(TreasuryNotices, AutoCorrectionKeepsOnlyCompleteClarificationsInRange) {
  C_org& a = g_Payers[0];
  Request(a, "04811201030011000120", kSettlement, Midnight(2024, 3, 1));    // on the first day
  Request(a, "04811201041016000120", "22999000000", Midnight(2024, 3, 15));  // the routine fills it partly
  Request(a, "04811201030011000120", kSettlement, Midnight(2024, 3, 31));   // on the last day
  Request(a, "04811201030011000120", kSettlement, Midnight(2024, 4, 1));    // after the range
  Request(g_Payers[1], "04811201041016000120", "22999000000", Midnight(2024, 3, 10));
  SavePayers();
  const std::string partlyOnly = FileText(g_Payers[1].GetFileName());
  EXPECT_EQ(Run(Range(10)),
            "Автокорректировка завершена.\n\n - количество тестируемых: 4\n\n - количество уточненных: 2");
  const C_org stored = Stored(kA);
  const char* expected[] = {"04811201030016000120", "", "04811201030016000120", ""};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(stored.payments[i].U_KB, expected[i]) << i;
  EXPECT_TRUE(stored.payments[1].U_IP.IsEmpty()) << "a partial clarification is dropped whole";
  EXPECT_EQ(FileText(g_Payers[1].GetFileName()), partlyOnly) << "a payer with nothing clarified is not saved";
}

// The requests of a payer held by another workstation are not tried: they count neither
// as tested nor as clarified, and the payer is named.
TEST_F(TreasuryNotices, AutoCorrectionCountsNoRequestOfAHeldPayer) {
  Request(g_Payers[0], "04811201030011000120", kSettlement, Midnight(2024, 3, 1));
  Request(g_Payers[0], "04811201030011000120", kSettlement, Midnight(2024, 3, 2));
  Request(g_Payers[1], "04811201030011000120", kSettlement, Midnight(2024, 3, 3));
  SavePayers();
  FileLock otherWorkstation;
  ASSERT_TRUE(otherWorkstation.TryLockNamed(g_Payers[0].GetLockFileName(), "другой"));
  EXPECT_EQ(Run(Range(10)), std::string("Автокорректировка завершена.\n\nЗаняты, не изменены: ") + kA +
                                "\n\n - количество тестируемых: 1\n\n - количество уточненных: 1");
  EXPECT_TRUE(Stored(kA).payments[0].U_KB.IsEmpty());
}

TEST_F(TreasuryNotices, AutoCorrectionOfAnotherAdministratorOrWithoutRequisites) {
  Request(g_Payers[0], "04811201030011000120", kSettlement, Midnight(2024, 3, 1));
  Request(g_Payers[0], "04811201030011000120", kSettlement, Midnight(2024, 3, 2));
  _PODRINFO.USE_ORG = 2;
  SavePodrInfo();
  EXPECT_EQ(Run(Range(10)),
            "Автокорректировка завершена.\n\n - количество тестируемых: 2\n\n - количество уточненных: 0");
  _PODRINFO.inn_ubp.Empty();
  SavePodrInfo();
  EXPECT_EQ(Run(Range(10)),
            "ОШИБКА!\n\nОтсутствуют необходимые реквизиты в настройках программы!\n\n - количество тестируемых: 0"
            "\n\n - количество уточненных: 0");
  EXPECT_TRUE(g_Payers[0].payments[0].U_KB.IsEmpty());
}

TEST_F(TreasuryNotices, NoticeNumbersByFirstNumberAndDate) {
  struct Case {
    int32_t first;
    int32_t givenBefore;  // numbers 1 to this already given on the date
    std::vector<std::string> numbers;
  };
  const Case cases[] = {{0, 0, {"1", "2", "3"}}, {30, 0, {"30", "31"}}, {3, 4, {"5", "6"}}, {8, 4, {"8", "9"}}};
  for (const Case& c : cases) {
    g_Payers[0].payments.clear();
    _UF_NUMBERS::Clear();
    DeleteFileAt(NoticeNumbersPath());
    for (int32_t i = 0; i < c.givenBefore; ++i) _UF_NUMBERS::NextNoticeNumber(Midnight(2024, 4, 2), 0);
    for (size_t i = 0; i < c.numbers.size(); ++i) Clarified(g_Payers[0], Midnight(2024, 3, 5));
    SavePayers();
    _REP_FILTER request = Range(11);
    request.subst_code = c.first;
    CString box;
    box.Format("Подготовка уведомлений завершена.\n\n - количество: %d", static_cast<int>(c.numbers.size()));
    EXPECT_EQ(Run(request), box.str()) << c.first;
    const C_org stored = Stored(kA);
    for (size_t i = 0; i < c.numbers.size(); ++i) {
      EXPECT_EQ(stored.payments[i].NU, c.numbers[i].c_str()) << c.first << " " << i;
      EXPECT_EQ(stored.payments[i].U, 2);
      EXPECT_EQ(stored.payments[i].DU, Midnight(2024, 4, 2));
    }
  }
}

// Two programs number notices of one date in turn, the second started before the first
// issued any: the second goes on after the first's numbers. A payer that is not saved
// gives its numbers back; a counter that cannot be written numbers nothing.
TEST_F(TreasuryNotices, NoticeNumbersAreSharedByThePrograms) {
  Clarified(g_Payers[0], Midnight(2024, 3, 5));
  Clarified(g_Payers[0], Midnight(2024, 3, 6));
  SavePayers();
  EXPECT_EQ(Run(Range(11)), "Подготовка уведомлений завершена.\n\n - количество: 2");
  _UF_NUMBERS::Clear();  // the other program's registry, filled before these numbers
  g_Payers[0] = Stored(kA);
  Clarified(g_Payers[1], Midnight(2024, 3, 5));
  Clarified(g_Payers[2], Midnight(2024, 3, 5));
  SavePayers();
  BlockSaving(g_Payers[1]);
  EXPECT_EQ(Run(Range(11)), std::string("Подготовка уведомлений завершена.\n\nНе сохранены: ") + kB +
                                "\n\n - количество: 1");
  EXPECT_EQ(Stored(kA).payments[1].NU, "2");
  EXPECT_EQ(Stored(kC).payments[0].NU, "3") << "the number of the payer not saved is issued again";
  EXPECT_EQ(FileText(NoticeNumbersPath()), "02.04.2024;3;0\r\n");

  const std::string counter = NativePath(NoticeNumbersPath());
  std::filesystem::rename(counter, counter + ".real");
  std::filesystem::create_symlink(counter + ".real", counter);
  g_Payers[1].payments.clear();
  g_Payers[2].payments.clear();
  Clarified(g_Payers[2], Midnight(2024, 3, 7));
  ASSERT_TRUE(g_Payers[2].Save());
  EXPECT_EQ(Run(Range(11)), "Подготовка уведомлений завершена.\n\n - количество: 0");
  EXPECT_NE(std::find(boxes.texts.begin(), boxes.texts.end(), "Файл не записан: " + ShownPath(NoticeNumbersPath()).str()),
            boxes.texts.end());
  EXPECT_EQ(Stored(kC).payments[0].U, 1) << "a payer whose numbers were not reserved stays as it was";
  EXPECT_EQ(FileText(counter + ".real"), "02.04.2024;3;0\r\n");
}

// A counter at the top of the range, as a damaged or hand-made file holds it, gives no
// number below it: the payment stays unprepared and the run says why. A counter line
// with a number beyond 32 bits makes the counter file one that does not read.
TEST_F(TreasuryNotices, NoNoticeNumberPastTheLargestNorOneCutToItsLowBits) {
  Clarified(g_Payers[0], Midnight(2024, 3, 5));
  SavePayers();
  ASSERT_TRUE(WriteWholeFile(NoticeNumbersPath(), "02.04.2024;2147483647;0\r\n"));
  EXPECT_EQ(Run(Range(11)), "Подготовка уведомлений завершена.\n\nНет свободного номера уведомления на 02.04.2024: "
                            "уведомления без номера не подготовлены.\n\n - количество: 0");
  EXPECT_EQ(Stored(kA).payments[0].U, 1);
  EXPECT_EQ(FileText(NoticeNumbersPath()), "02.04.2024;2147483647;0\r\n");
  for (const char* line : {"02.04.2024;4294967297;0", "02.04.2024;1;4294967297"}) {
    _UF_NUMBERS::Clear();
    ASSERT_TRUE(WriteWholeFile(NoticeNumbersPath(), line));
    boxes.texts.clear();
    Run(Range(11));
    ASSERT_FALSE(boxes.texts.empty());
    EXPECT_EQ(boxes.texts.front(), "Файл не прочитан: " + ShownPath(NoticeNumbersPath()).str()) << line;
    EXPECT_EQ(Stored(kA).payments[0].U, 1) << line;
  }
}

// A counter line whose date a block of NUL bytes follows, as a crash can leave a file
// rewritten on a share, is a damaged line: the counter file does not read, and neither
// date's numbers are given again.
TEST_F(TreasuryNotices, ACounterLineWithNulBytesAfterItsDateDoesNotRead) {
  ASSERT_TRUE(CreateFolderTree(_pl_fact_patch));
  ASSERT_TRUE(WriteWholeFile(NoticeNumbersPath(), "01.03.2024;3;0\r\n02.03.2024;9;0\r\n"));
  {
    NoticeNumberLock numbers;
    ASSERT_TRUE(numbers.Lock("Уведомления"));
    EXPECT_EQ(_UF_NUMBERS::NextNoticeNumber(Midnight(2024, 3, 1), 0), "4");
    EXPECT_EQ(_UF_NUMBERS::NextNoticeNumber(Midnight(2024, 3, 2), 0), "10");
  }
  _UF_NUMBERS::Clear();
  ASSERT_TRUE(WriteWholeFile(NoticeNumbersPath(), "01.03.2024" + std::string(5, '\0') + "02.03.2024;5;0\r\n"));
  boxes.texts.clear();
  NoticeNumberLock numbers;
  EXPECT_FALSE(numbers.Lock("Уведомления"));
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Файл не прочитан: " + ShownPath(NoticeNumbersPath()).str()});
  EXPECT_TRUE(_UF_NUMBERS::entries.empty());
}

TEST_F(TreasuryNotices, PreparationKeepsAGivenNumber) {
  Clarified(g_Payers[0], Midnight(2024, 3, 5)).NU = "77";
  Request(g_Payers[0], "04811201030011000120", kSettlement, Midnight(2024, 3, 5));  // not clarified
  SavePayers();
  EXPECT_EQ(Run(Range(11)), "Подготовка уведомлений завершена.\n\n - количество: 1");
  const C_org stored = Stored(kA);
  EXPECT_EQ(stored.payments[0].NU, "77");
  EXPECT_EQ(stored.payments[0].DU, Midnight(2024, 4, 2));
  EXPECT_EQ(stored.payments[1].U, 1);
}

TEST_F(TreasuryNotices, NewNoticesGoIntoFullFilesThenReexportedUnconfirmed) {
  for (int i = 1; i <= 4; ++i) Prepared(g_Payers[0], Midnight(2024, 4, 2), i);
  for (int i = 5; i <= 7; ++i) Prepared(g_Payers[1], Midnight(2024, 4, 2), i);
  Prepared(g_Payers[1], Midnight(2024, 4, 3), 1);  // another notice date
  SavePayers();
  ASSERT_TRUE(DeleteFileAt(g_Payers[2].GetFileName()));
  EXPECT_EQ(Run(Export(12, 3)), "Выгрузка уведомлений завершена.\n\n - количество: 7");
  const int sizes[] = {3, 3, 1};
  const char* names[] = {"01", "02", "03"};
  for (int f = 0; f < 3; ++f) EXPECT_EQ(Notices(FileText(NoticeFile("new", names[f]))), sizes[f]) << names[f];
  const int16_t fileOf[] = {1, 1, 1, 2, 2, 2, 3};
  const C_org a = Stored(kA), b = Stored(kB);
  for (int n = 0; n < 7; ++n) {
    const PaymentRecord& p = n < 4 ? a.payments[n] : b.payments[n - 4];
    EXPECT_EQ(p.FN, fileOf[n]) << n;
    EXPECT_EQ(p.FD, Midnight(2024, 4, 5)) << n;
    EXPECT_EQ(p.PU, Midnight(2024, 4, 4)) << n;
  }
  EXPECT_EQ(b.payments[3].PU.GetTime(), 0) << "a notice of another date stays";
  EXPECT_FALSE(FileExists(g_Payers[2].GetFileName())) << "a payer without notices is not saved";
  std::string golden;
  ASSERT_TRUE(ReadWholeFile(FixturePath("treasury/notice_file.uf4").c_str(), golden));
  EXPECT_EQ(FileText(NoticeFile("new", "03")), golden);

  // Everything went: a second run exports nothing; the unconfirmed run writes them again.
  EXPECT_EQ(Run(Export(12, 3)), "Выгрузка уведомлений завершена.\n\n - количество: 0");
  _REP_FILTER again = Export(13, 10);
  again.n_spare2 = Midnight(2024, 4, 9).GetTime();
  EXPECT_EQ(Run(again), "Выгрузка уведомлений завершена.\n\n - количество: 7");
  EXPECT_EQ(Notices(FileText(NoticeFile("nu", "04"))), 7) << "the next file number of the date";
  EXPECT_EQ(Stored(kA).payments[0].PU, Midnight(2024, 4, 4)) << "without in_base the signing date stays";
  EXPECT_EQ(Stored(kA).payments[0].FN, 4);
  again.in_base = 1;
  EXPECT_EQ(Run(again), "Выгрузка уведомлений завершена.\n\n - количество: 7");
  EXPECT_EQ(Stored(kB).payments[0].PU, Midnight(2024, 4, 9));
}

// Another workstation prepares a notice after this one loaded its payers: the preparation
// and the export find it in the file, and the count says so.
TEST_F(TreasuryNotices, NoticesAnotherWorkstationPreparedAreExported) {
  Prepared(g_Payers[0], Midnight(2024, 4, 2), 1);
  SavePayers();
  C_org other = Stored(kB);  // the other workstation's copies
  Prepared(other, Midnight(2024, 4, 2), 2);
  ASSERT_TRUE(other.Save());
  other = Stored(kC);
  Clarified(other, Midnight(2024, 3, 9));
  ASSERT_TRUE(other.Save());
  EXPECT_EQ(Run(Export(12, 10)), "Выгрузка уведомлений завершена.\n\n - количество: 2");
  EXPECT_EQ(Notices(FileText(NoticeFile("new", "01"))), 2);
  EXPECT_EQ(Stored(kB).payments[0].FN, 1);
  EXPECT_EQ(Run(Range(11)), "Подготовка уведомлений завершена.\n\n - количество: 1");
  EXPECT_EQ(Stored(kC).payments[0].U, 2) << "the request clarified elsewhere is prepared";
}

// The message names what is missing and where it is set, and no count follows it.
TEST_F(TreasuryNotices, ShortTreasuryCodeRefusesBeforeAnyFolder) {
  Prepared(g_Payers[0], Midnight(2024, 4, 2), 1);
  _PODRINFO.orfk_kod = "32";
  _PODRINFO.ubp_kod.Empty();
  SavePodrInfo();
  EXPECT_EQ(Run(Export(12, 3)),
            "1. Ошибка параметров казначейства! Не заданы или заданы неверно:\n - код УБП (не менее 5 знаков)\n"
            " - код ОрФК (4 знака)\n\nУкажите их в справочниках, на странице \"Параметры\".");
  EXPECT_EQ(boxes.texts.size(), 1u);
  EXPECT_FALSE(DirectoryExists((program_.path() + "base/Data/Xml_Rep").c_str()));
  EXPECT_EQ(g_Payers[0].payments[0].PU.GetTime(), 0);
}

// Each way an export stops or passes a payer: what was not written is not stamped.
TEST_F(TreasuryNotices, NothingUnwrittenIsStamped) {
  enum Mode { kFileTaken, kPayerHeld, kLastFileNumber, kSaveFails };
  for (const Mode mode : {kFileTaken, kPayerHeld, kLastFileNumber, kSaveFails}) {
    SCOPED_TRACE(mode);
    DeleteFolderTree((program_.path() + "base/Data/Xml_Rep").c_str());
    _UF_NUMBERS::Clear();
    DeleteFileAt(NoticeNumbersPath());
    for (C_org& payer : g_Payers) payer.payments.clear();
    for (int i = 1; i <= 3; ++i) Prepared(g_Payers[0], Midnight(2024, 4, 2), i);
    for (int i = 4; i <= 6; ++i) Prepared(g_Payers[1], Midnight(2024, 4, 2), i);
    SavePayers();
    std::string expected = "Выгрузка уведомлений остановлена.\n\n - количество: 3";
    if (mode == kFileTaken) {
      ASSERT_TRUE(CreateFolderTree(Folder("new").c_str()));
      ASSERT_TRUE(WriteWholeFile(NoticeFile("new", "02").c_str(), "чужой файл"));
    }
    FileLock otherWorkstation;
    if (mode == kPayerHeld) {
      ASSERT_TRUE(otherWorkstation.TryLockNamed(g_Payers[1].GetLockFileName(), "другой"));
      expected = std::string("Выгрузка уведомлений завершена.\n\nЗаняты, не изменены: ") + kB +
                 "\n\n - количество: 3";
    }
    if (mode == kLastFileNumber) _UF_NUMBERS::entries.push_back({Midnight(2024, 4, 5), 0, 1294});
    if (mode == kSaveFails) {
      BlockSaving(g_Payers[1]);
      expected = std::string("Выгрузка уведомлений завершена.\n\nНе сохранены: ") + kB + "\n\n - количество: 3";
    }
    EXPECT_EQ(Run(Export(12, 3)), expected);
    if (mode == kFileTaken) {
      EXPECT_EQ(boxes.texts[boxes.texts.size() - 2],
                "Файл уведомлений не записан:\n" + program_.path() +
                    "base/Data/Xml_Rep/05042024_new/40012502.uf4\n\nВыгрузка остановлена.");
      EXPECT_EQ(FileText(NoticeFile("new", "02")), "чужой файл");
    }
    if (mode == kLastFileNumber) {
      EXPECT_EQ(boxes.texts[boxes.texts.size() - 2],
                "Номера файлов уведомлений на 05.04.2024 исчерпаны (не более 1295 файлов за день).\n\n"
                "Выгрузка остановлена.");
    }
    EXPECT_EQ(Stored(kA).payments[2].PU, Midnight(2024, 4, 4));
    if (mode == kSaveFails) {
      std::filesystem::remove(NativePath(g_Payers[1].GetFileName()));  // the link BlockSaving made
      ASSERT_TRUE(g_Payers[1].Save());
    }
    for (const PaymentRecord& p : Stored(kB).payments) EXPECT_EQ(p.PU.GetTime(), 0);
    for (const PaymentRecord& p : g_Payers[1].payments) EXPECT_EQ(p.PU.GetTime(), 0);
  }
}

// Each payer waiting for the file being filled holds its lock, so a file goes out once
// 200 payers wait, even below the notices per file.
TEST_F(TreasuryNotices, FileGoesOutBeforeTooManyLocksAreHeld) {
  g_Payers.clear();
  for (int i = 0; i < 201; ++i) {
    CString key;
    key.Format("%012ld", 5200000000L + i);
    Prepared(AddPayer(key, "Плательщик"), Midnight(2024, 4, 2), i + 1);
  }
  SavePayers();
  EXPECT_EQ(Run(Export(12, 1000)), "Выгрузка уведомлений завершена.\n\n - количество: 201");
  EXPECT_EQ(Notices(FileText(NoticeFile("new", "01"))), 200);
  EXPECT_EQ(Notices(FileText(NoticeFile("new", "02"))), 1);
}

}  // namespace

namespace {

// The default tree's parameters take the notice file's header.
TEST_F(TreasuryNotices, TheDefaultTreesParametersMakeTheHeader) {
  WriteBytes(NativePath((g_ProgramFolder + "\\podr_info.xml").GetString()),
             ReadBytes(FixturePath("") + "../../data/podr_info.xml"));
  LoadPodrInfo();
  EXPECT_EQ(_UF_EXPORT::HeaderProblems(), "");
  _UF_EXPORT file;
  EXPECT_TRUE(file.InitHeader());
}

}  // namespace
