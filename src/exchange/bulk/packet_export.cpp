#include "exchange/bulk/packet_export.h"

#include "common/free_name.h"
#include "common/global_state.h"
#include "common/message_pump.h"
#include "exchange/packet/ptk_packet.h"
#include "platform/sys/file_system.h"
#include "platform/sys/folder_flushes.h"

namespace packet_export {

// Writes the packet as a new file of the folder named at the clock's time; while a file
// of that name is there (also one another workstation made in the same second), under
// the next second's name. The path written, empty when none was.
CString WriteUnderFreePacketName(_PTK_PACKET& packet, const CString& folder, const BulkClock& clock) {
  const PtkPacketName name(packet);
  const std::string bytes = packet.PacketText();
  return WriteUnderFreeName(
      [&](int n) {
        if (n > 1) clock.WaitNextSecond();
        return folder + name.At(clock.now());
      },
      bytes);
}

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
  _PTK_PACKET packet;
  FolderFlushes flushes;  // the run folder once, at the end of the run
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
    const bool saved = !packet_export::WriteUnderFreePacketName(packet, result.folder, clock).IsEmpty();
    packet.clear();
    if (saved) ++result.exported;
  }
  g_bBatchMode = batch;
  return result;
}
