#include "exchange/bulk/packet_export.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "common/free_name.h"
#include "common/global_state.h"
#include "common/message_pump.h"
#include "exchange/packet/ptk_packet.h"
#include "platform/sys/file_system.h"
#include "platform/sys/folder_flushes.h"

namespace packet_export {

// A packet laid out: its names at any time and its bytes.
struct LaidOutPacket {
  PtkPacketName name;
  std::string bytes;
};

// Writes the packet as a new file of the folder named at the clock's time; while a file
// of that name is there (also one another workstation made in the same second), under
// the next second's name. Whether it was written.
bool WriteUnderFreePacketName(const LaidOutPacket& packet, const CString& folder, const BulkClock& clock) {
  return !WriteUnderFreeName(
              [&](int n) {
                if (n > 1) clock.WaitNextSecond();
                return folder + packet.name.At(clock.now());
              },
              packet.bytes)
              .IsEmpty();
}

// The packets of a run written on a thread of their own in the order built: each is
// written, flushed and named while the next enterprises' packets are built and laid out,
// so that the waits on the disk overlap that work. The run folder is flushed once, at the
// end.
class PacketWriter {
 public:
  PacketWriter(const CString& folder, const BulkClock& clock)
      : folder_(folder), clock_(clock), thread_([this] { Run(); }) {}
  ~PacketWriter() { Finish(); }
  PacketWriter(const PacketWriter&) = delete;
  PacketWriter& operator=(const PacketWriter&) = delete;

  // Hands the packet over; waits while enough packets wait to be written.
  void Write(LaidOutPacket&& packet) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return waiting_.size() < kAhead; });
    waiting_.push_back(std::move(packet));
    changed_.notify_all();
  }
  // Waits until every packet handed over is written; the number saved.
  int Finish() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      ended_ = true;
      changed_.notify_all();
    }
    if (thread_.joinable()) thread_.join();
    return saved_;
  }

 private:
  // Packets built ahead of the one being written.
  static constexpr size_t kAhead = 4;

  void Run() {
    FolderFlushes flushes;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      changed_.wait(lock, [this] { return ended_ || !waiting_.empty(); });
      if (waiting_.empty()) return;
      const LaidOutPacket packet = std::move(waiting_.front());
      waiting_.pop_front();
      changed_.notify_all();
      lock.unlock();
      const bool saved = WriteUnderFreePacketName(packet, folder_, clock_);
      lock.lock();
      if (saved) ++saved_;
    }
  }

  const CString folder_;
  const BulkClock& clock_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<LaidOutPacket> waiting_;
  bool ended_ = false;
  int saved_ = 0;
  std::thread thread_;  // last: it starts once the rest is made
};

}  // namespace packet_export

PacketExportResult ExportPackets(const CString& inn, int16_t year, int16_t quarter, BulkProgress& progress,
                                 const BulkClock& clock) {
  PacketExportResult result;
  CString name;
  name.Format("PTK_%s_%d_%d\\", clock.now().Format("%Y%m%dT%H%M%S").GetString(), year, quarter);
  CreateFolder(_base_patch + "Xml_rep\\");
  result.folder = _base_patch + "Xml_rep\\" + name;
  CreateFolder(result.folder);
  progress.Title("Сбор данных...");
  const std::vector<CString> keys = inn.IsEmpty() ? CollectEnterpriseKeys() : std::vector<CString>{inn};
  progress.Title("Выгрузка отчетов...");
  const int32_t batch = g_bBatchMode;
  g_bBatchMode = 1;
  FolderFlushes flushes;  // the folders of the sites and payers saved on the way, once at the end
  packet_export::PacketWriter writer(result.folder, clock);
  _PTK_PACKET packet;
  for (size_t i = 0; i < keys.size(); ++i) {
    if (!progress.Continue()) break;
    if (i % 10 == 0) {
      CString count;
      count.Format("%d / %d", static_cast<int>(i), static_cast<int>(keys.size()));
      progress.Count(count);
    }
    packet.clear();
    ++result.tried;
    if (!packet.BuildPtkPacket(keys[i], year, quarter, -1, -1)) continue;
    PtkPacketName name(packet);
    writer.Write({std::move(name), packet.PacketText()});
  }
  result.exported = writer.Finish();
  g_bBatchMode = batch;
  return result;
}
