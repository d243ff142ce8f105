#pragma once
// The payer list: every payer payment file of the payer-file folder in memory, in the
// order of the folder search, loaded at start-up by a worker thread while the user
// logs in (the files read and parsed on the walk's threads). The thread fills a list of its own and hands it over whole; the
// user-interface thread takes it (TakeLoadedPayers), completes what the loader may not
// do (the steps of the records' reading that consult the reference books, the
// per-payer step), and only then sets g_bPayersLoaded. From then on the list belongs
// to the user-interface thread alone. Every operation that needs the whole list asks
// CheckPayersLoaded first.

#include <atomic>
#include <cstdint>
#include <vector>

#include "payments/c_org.h"

extern std::vector<C_org> g_Payers;
extern std::atomic<uint8_t> g_bPayersLoaded;  // 1 once the list is complete

// A step run for every payer of the handed-over list before the flag is set.
using PayerLoadStep = void (*)(const C_org& payer);
void SetPayerLoadStep(PayerLoadStep step);
// Runs the installed step for one payer; the import of payer records registers the
// notice numbers of each imported payer so.
void RunPayerLoadStep(const C_org& payer);

// The thread procedure. A file named by a 12-character key and "_fpl.xml" (20
// characters) is loaded; other names are skipped, and so is a file that does not
// load: a payer file that is there and does not read is listed, and the take-over
// names the list once. A file whose INN is not a payer key, or names a payer already listed, is left
// out with an error file. Returns 0.
unsigned LoadPayersThread();
// Empties the list and the flag and starts the thread (after stopping a running one).
void StartPayerLoader();
// Asks the thread to stop after the file it reads and waits for it; the shell calls
// it at exit. A stopped load hands nothing over.
void StopPayerLoader();
// On the user-interface thread: takes the list over when the thread has finished.
// True when the list is complete.
bool TakeLoadedPayers();
// The number of payers loaded so far; any thread.
int32_t PayersLoadedSoFar();
// True when the list is complete; else shows "Загрузка данных еще не завершена!"
// with the number loaded so far and returns false.
bool CheckPayersLoaded();
