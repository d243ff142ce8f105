// The batch changes of the chosen payers: attributes, object categories, payment
// periods and tasks, each changed payer saved once; payers held elsewhere or not saved
// are named in the final box.

#include "common/file_lock.h"
#include "platform/sys/file_system.h"
#include "reports_fixture.h"

namespace {


// The fixture puts three payers into g_Payers in the order kA, kB, kC, so indexes 0, 1 and 2 stand
// for them. A test changes them in memory, writes them with SavePayers, runs the batch, and
// compares the text of the final box as well as the payers read back from their files through
// Stored.
class PayerBatch : public ReportsTest {
 protected:
  PayerBatch() {
    AddPayer(kA, "Завод");
    AddPayer(kB, "Фабрика");
    AddPayer(kC, "Артель");
  }
  static _REP_FILTER Batch(int16_t number, const char* title) {
    _REP_FILTER request;
    request.req_no = number;
    request.title = title;
    request.list_v = {kA, "007700000000", kB, kC};  // a key without a payer is passed over
    return request;
  }
  // The count is of payers changed and saved, not of those chosen: four keys are requested and the
  // result is at most 3. Tests append the lists of busy and unsaved payers themselves.
  static std::string Done(const char* title, int count) {
    CString text;
    text.Format("Обработка завершена!\n\n%s\n\n обработано: %d", title, count);
    return text.str();
  }
  // A CTime of 0 stands for a date that is not set, both for the start DS and for the completion
  // DI.
  static TaskRecord Task(int32_t type, int16_t year, CTime set, CTime done) {
    TaskRecord t;
    t.IT = type;
    t.YT = year;
    t.DS = set;
    t.DI = done;
    t.I = 1;
    return t;
  }
};

TEST_F(PayerBatch, SizeSetTwiceWritesOnlyTheFirstTime) {
  SavePayers();
  _REP_FILTER request = Batch(200, "Изменение: Размер предприятия");
  request.size_set = 3;
  EXPECT_EQ(Run(request), Done("Изменение: Размер предприятия", 3));
  for (const char* key : {kA, kB, kC}) EXPECT_EQ(Stored(key).PS, 3) << key;
  // With the files deleted, a needless save in the second run would create them again and be
  // noticed, even if it wrote the same content.
  for (const C_org& payer : g_Payers) ASSERT_TRUE(DeleteFileAt(payer.GetFileName()));
  EXPECT_EQ(Run(request), Done("Изменение: Размер предприятия", 0));
  for (const C_org& payer : g_Payers) EXPECT_FALSE(FileExists(payer.GetFileName())) << "nothing written again";
}

// The tick arrives in no_errors. Unticked, only kA has K2 to clear, so one payer is counted;
// ticked, all three get K2 = 2, kA included since it was cleared by the first run.
TEST_F(PayerBatch, CategoryUntickedClearsOnlyWhereSetTickedSetsItsNumber) {
  g_Payers[0].K2 = 2;
  g_Payers[1].K3 = 3;
  SavePayers();
  _REP_FILTER request = Batch(207, "Изменение: Признак наличия объектов II категории");
  request.kat_set = 4;
  request.no_errors = 0;
  EXPECT_EQ(Run(request), Done("Изменение: Признак наличия объектов II категории", 1));
  EXPECT_EQ(Stored(kA).K2, 0);
  EXPECT_EQ(Stored(kB).K3, 3) << "another category untouched";
  request.no_errors = 1;
  EXPECT_EQ(Run(request), Done("Изменение: Признак наличия объектов II категории", 3));
  for (const char* key : {kA, kB, kC}) EXPECT_EQ(Stored(key).K2, 2) << key;
}

// The period is read from NLP: "КВ.02.2020" gives quarter 2 of 2020, and the different period
// named in OS does not override it.
TEST_F(PayerBatch, PeriodsFromTheTaxPeriodTextLeaveSetPeriodsAlone) {
  PaymentRecord& fromText = Pay(g_Payers[0], kStationary, "22607101001", 100, Midnight(2021, 1, 10));
  fromText.NLP = "КВ.02.2020";
  fromText.OS = "Плата за 3 квартал 2019";
  Pay(g_Payers[0], kStationary, "22607101001", 50, Midnight(2021, 1, 10)).OD = 1;  // passed on
  // This record has a period already, so its NLP, which names quarter 4 of 2020, must not replace
  // quarter 1 of 2019.
  PaymentRecord& set = Pay(g_Payers[1], kStationary, "22607101001", 70, Midnight(2021, 1, 10));
  set.KV = 1;
  set.YR = 2019;
  set.NLP = "КВ.04.2020";
  SavePayers();
  // Taken after SavePayers, so that it holds the bytes the batch finds; the comparison at the end
  // then covers the whole file and not just the two period fields.
  const std::string bPayer = FileText(g_Payers[1].GetFileName());
  EXPECT_EQ(Run(Batch(205, "Попытка определения платежных периодов")),
            Done("Попытка определения платежных периодов", 1));
  const C_org a = Stored(kA);
  EXPECT_EQ(a.payments[0].YR, 2020);
  EXPECT_EQ(a.payments[0].KV, 2);
  EXPECT_EQ(a.payments[1].YR, 0);
  EXPECT_EQ(FileText(g_Payers[1].GetFileName()), bPayer) << "a payer with every period set is not saved";
}

// Type and year alone decide whether a task exists: kA has one numbered 3 and without a start
// date, and still gets no second one, so only kB and kC are counted.
TEST_F(PayerBatch, TaskAddedOncePerTypeAndYearTheFirstNumberedOne) {
  g_Payers[0].tasks.push_back(Task(7, 2024, CTime(0), CTime(0)));
  g_Payers[0].tasks.back().I = 3;
  SavePayers();
  _REP_FILTER request = Batch(210, "Изменение: Задачи");
  request.t_id = 7;
  request.t_year = 2024;
  // The start date travels as seconds in n_spare5; the time 15:30 is dropped, and the stored DS is
  // midnight of that day.
  request.n_spare5 = CTime(2024, 3, 1, 15, 30, 0).GetTime();
  EXPECT_EQ(Run(request), Done("Изменение: Задачи", 2));
  EXPECT_EQ(Stored(kA).tasks.size(), 1u);
  const C_org b = Stored(kB);
  ASSERT_EQ(b.tasks.size(), 1u);
  EXPECT_EQ(b.tasks[0].I, 1);
  EXPECT_EQ(b.tasks[0].DS, Midnight(2024, 3, 1));
  EXPECT_EQ(b.tasks[0].DI.GetTime(), 0);
}

// The four tasks cover the combinations: kA has no start but is completed, kB has both dates, kC
// has a start only, and kC also has a task of another type that must survive.
TEST_F(PayerBatch, TaskRemovalByStartDateAndCompletion) {
  const CTime start = Midnight(2024, 2, 1), done = Midnight(2024, 5, 1);
  g_Payers[0].tasks.push_back(Task(7, 2024, CTime(0), done));
  g_Payers[1].tasks.push_back(Task(7, 2024, start, done));
  g_Payers[2].tasks.push_back(Task(7, 2024, start, CTime(0)));
  g_Payers[2].tasks.push_back(Task(8, 2024, start, CTime(0)));
  SavePayers();
  _REP_FILTER request = Batch(211, "Удаление: параметров задачи");
  request.t_id = 7;
  request.t_year = 2024;
  // Without a start date only tasks without one match, and they are never removed.
  EXPECT_EQ(Run(request), Done("Удаление: параметров задачи", 0));
  EXPECT_EQ(Stored(kA).tasks.size(), 1u);
  // A completion date without a start date clears DI in the matching task instead of deleting it.
  // Only kA's task lacks a start, so kB's task, completed on the same day, keeps its date.
  request.n_spare7 = done.GetTime();
  EXPECT_EQ(Run(request), Done("Удаление: параметров задачи", 1));
  ASSERT_EQ(Stored(kA).tasks.size(), 1u);
  EXPECT_EQ(Stored(kA).tasks[0].DI.GetTime(), 0) << "its completion cleared";
  EXPECT_EQ(Stored(kB).tasks[0].DI, done);
  // With a start date and no completion the matching task goes.
  request.n_spare5 = start.GetTime();
  // Zero again means no completion was given. It does not narrow the match: kB's completed task is
  // removed along with kC's open one, which makes two changed payers.
  request.n_spare7 = 0;
  EXPECT_EQ(Run(request), Done("Удаление: параметров задачи", 2));
  EXPECT_TRUE(Stored(kB).tasks.empty());
  ASSERT_EQ(Stored(kC).tasks.size(), 1u);
  EXPECT_EQ(Stored(kC).tasks[0].IT, 8);
  // A payer that cannot be saved keeps its task and is named.
  BlockSaving(g_Payers[2]);
  request.t_id = 8;
  EXPECT_EQ(Run(request), Done("Удаление: параметров задачи", 0) + "\n\nНе сохранены: " + kC);
  // The removal is undone in memory too, so the list does not run ahead of the file.
  EXPECT_EQ(g_Payers[2].tasks.size(), 1u);
}

// One obstacle for each payer: a window in this program, a lock taken under another name, and a
// save that fails. The first two are reported together as busy and the third separately, and none
// is counted as processed.
TEST_F(PayerBatch, HeldAndUnsavedPayersStayUnchangedAndAreNamed) {
  SavePayers();
  g_Payers[0].holder = 0;  // open in a window
  FileLock otherWorkstation;
  ASSERT_TRUE(otherWorkstation.TryLockNamed(g_Payers[1].GetLockFileName(), "другой"));
  BlockSaving(g_Payers[2]);
  _REP_FILTER request = Batch(201, "Изменение: Федеральный контроль");
  request.ctrl_fed = 1;
  EXPECT_EQ(Run(request), Done("Изменение: Федеральный контроль", 0) + "\n\nЗаняты, не изменены: " + kA + ", " +
                              kB + "\n\nНе сохранены: " + kC);
  // The payers in memory are checked along with the files, because kC was changed before its save
  // failed and must return to its former value.
  for (const C_org& payer : g_Payers) EXPECT_EQ(payer.F, 0) << payer.INN.GetString();
  EXPECT_EQ(Stored(kA).F, 0);
  EXPECT_EQ(Stored(kB).F, 0);
  EXPECT_EQ(g_Payers[0].holder, 0) << "the window still holds its payer";
  EXPECT_EQ(g_Payers[1].holder, -1);
  // Released only here, as the batch and the checks above need the lock to be held.
  otherWorkstation.Unlock();
}

// The other workstation's save leaves g_Payers[0] out of date. The batch therefore has to take the
// payer from the file before setting RK; saving the copy in memory would bring back the old name
// and lose the payment.
TEST_F(PayerBatch, ChangeGoesToTheFileAsAnotherWorkstationLeftIt) {
  SavePayers();
  C_org elsewhere = Stored(kA);
  elsewhere.N = "Завод (переименован)";
  Pay(elsewhere, kStationary, "22607101001", 10, Midnight(2024, 1, 9));
  ASSERT_TRUE(elsewhere.Save());
  _REP_FILTER request = Batch(206, "Изменение: Региональный контроль");
  request.ctrl_reg = 1;
  EXPECT_EQ(Run(request), Done("Изменение: Региональный контроль", 3));
  const C_org a = Stored(kA);
  EXPECT_EQ(a.RK, 1);
  EXPECT_EQ(a.N, "Завод (переименован)");
  EXPECT_EQ(a.payments.size(), 1u);
  EXPECT_EQ(g_Payers[0].payments.size(), 1u) << "the list holds the file's payer";
  EXPECT_FALSE(FileExists(g_Payers[0].GetLockFileName())) << "the lock released";
}

}  // namespace
