#include "payments/payer_list.h"

#include <mutex>
#include <string>
#include <thread>
#include <unordered_set>

#include "common/action_log.h"
#include "common/global_state.h"
#include "common/unread_files.h"
#include "platform/sys/file_system.h"
#include "platform/sys/io_threads.h"
#include "platform/ui_services.h"

std::vector<C_org> g_Payers;
std::atomic<uint8_t> g_bPayersLoaded{0};

namespace payer_list {

const int kFileNameLength = 20;  // key + "_fpl.xml"
const int kKeyLength = 12;
const uint32_t kErrorCode = 21;  // error files of the loader: subcode 1 bad key, 2 repeated key

std::atomic<int32_t> g_loadedCount{0};
std::atomic<bool> g_stop{false};
PayerLoadStep g_step = nullptr;

// The finished list, from the loader to the user-interface thread.
std::mutex g_handOverMutex;
std::vector<C_org> g_handedOver;
std::vector<CString> g_unreadHandedOver;
bool g_finished = false;
// The payer files of the last load that are there and do not read.
std::vector<CString> g_unread;

// The loader thread; stopped and joined at the latest when the program ends.
struct LoaderThread {
  std::thread thread;
  ~LoaderThread() { StopPayerLoader(); }
} g_loader;

// The files read ahead of their taking into the list.
constexpr size_t kFilesAhead = 256;

// What the load of one file left for its taking: the payer read, whether it read, and the
// room its bytes were read into, kept for the slot's next file.
struct LoadSlot {
  C_org payer;
  bool read = false;
  std::string bytes;
};

void LeaveOut(uint32_t subcode, const char* reason, const CString& fileName, const CString& key) {
  CString text;
  text.Format("FP_pl: файл %s: ИНН %s %s", fileName.GetString(), key.GetString(), reason);
  WriteErrorLog(kErrorCode, subcode, text);
}

}  // namespace payer_list

void SetPayerLoadStep(PayerLoadStep step) { payer_list::g_step = step; }

void RunPayerLoadStep(const C_org& payer) {
  if (payer_list::g_step) payer_list::g_step(payer);
}

unsigned LoadPayersThread() {
  using namespace payer_list;
  std::vector<C_org> loaded;
  std::vector<CString> unread;
  std::unordered_set<std::string> keys;
  // The listed files are read through their folder, each into its slot's room: no path of
  // a key is resolved and no file asked for its size. A folder of such a name does not
  // read. They are read and parsed on the walk's threads and taken into the list on this
  // one, in the folder's order.
  const FolderFiles files(_pl_fact_patch + "*.xml");
  const size_t threads = WalkThreads();
  std::vector<LoadSlot> slots(InOrderSlots(threads, kFilesAhead));
  const auto load = [&](size_t i, size_t s) {
    LoadSlot& slot = slots[s];
    slot.payer = C_org();
    const CString& name = files.Name(i);
    slot.read = name.GetLength() == kFileNameLength && files.Read(i, slot.bytes) &&
                slot.payer.LoadStoredFields(name.Left(kKeyLength), slot.bytes);
  };
  const auto take = [&](size_t i, size_t s) {
    if (g_stop.load(std::memory_order_relaxed)) return false;
    const CString& name = files.Name(i);
    if (name.GetLength() != kFileNameLength) return true;
    C_org& payer = slots[s].payer;
    if (!slots[s].read) {
      // A name of another key's form reads nothing; a payer file that is there does.
      payer.INN = name.Left(kKeyLength);
      const CString path = payer.GetFileName();
      if (!path.IsEmpty() && FileExists(path)) unread.push_back(path);
      return true;
    }
    // The payer stands under the key of its file's name, whatever INN the file holds;
    // two names of one key (differing in letter case) would save over each other.
    if (!keys.insert(payer.INN.str()).second) {
      LeaveOut(2, "уже загружен из другого файла", name, payer.INN);
      return true;
    }
    loaded.push_back(std::move(payer));
    g_loadedCount.fetch_add(1, std::memory_order_relaxed);
    return true;
  };
  if (!RunInOrderOnIoThreads(files.Count(), load, take, threads, kFilesAhead)) return 0;
  std::lock_guard<std::mutex> lock(g_handOverMutex);
  g_handedOver = std::move(loaded);
  g_unreadHandedOver = std::move(unread);
  g_finished = true;
  return 0;
}

void StartPayerLoader() {
  using namespace payer_list;
  StopPayerLoader();
  g_Payers.clear();
  g_unread.clear();
  g_bPayersLoaded.store(0, std::memory_order_release);
  g_loadedCount.store(0, std::memory_order_relaxed);
  g_stop.store(false, std::memory_order_relaxed);
  {
    std::lock_guard<std::mutex> lock(g_handOverMutex);
    g_handedOver.clear();
    g_finished = false;
  }
  g_loader.thread = std::thread(LoadPayersThread);
}

void StopPayerLoader() {
  using namespace payer_list;
  if (!g_loader.thread.joinable()) return;
  g_stop.store(true, std::memory_order_relaxed);
  g_loader.thread.join();
}

bool TakeLoadedPayers() {
  using namespace payer_list;
  if (g_bPayersLoaded.load(std::memory_order_acquire)) return true;
  std::vector<C_org> list;
  {
    std::lock_guard<std::mutex> lock(g_handOverMutex);
    if (!g_finished) return false;
    list = std::move(g_handedOver);
    g_unread = std::move(g_unreadHandedOver);
    g_finished = false;
  }
  if (g_loader.thread.joinable()) g_loader.thread.join();
  for (C_org& payer : list) {
    payer.CompleteAfterLoad();
    if (g_step) g_step(payer);
  }
  g_Payers = std::move(list);
  g_bPayersLoaded.store(1, std::memory_order_release);
  if (!g_unread.empty())
    AfxMessageBox("Часть файлов плательщиков не прочитана: их плательщики не загружены, "
                  "программа эти файлы не изменяет." + UnreadFilesNote(g_unread),
                  MB_OK | MB_ICONWARNING);
  return true;
}

int32_t PayersLoadedSoFar() { return payer_list::g_loadedCount.load(std::memory_order_relaxed); }

bool CheckPayersLoaded() {
  if (TakeLoadedPayers()) return true;
  CString text;
  text.Format("Загрузка данных еще не завершена!\n\n - пока загружено: %d предприятий\n\nПовторите запрос позже ...",
              PayersLoadedSoFar());
  AfxMessageBox(text, MB_OK);
  return false;
}
