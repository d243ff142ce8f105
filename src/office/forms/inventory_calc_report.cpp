/*
 * Writes an outline of the inventory at Word's selection by descending the tree of workshops,
 * sections, sources and processes. PrintInventoryCalcReport picks the node from the numbers given
 * and hands it to the Report method of its level, which writes a heading and calls the next level
 * for each child. Process, the lowest level, ends with the module callback.
 */
#include "office/forms/inventory_calc_report.h"

#include <string>

#include "office/forms/form_common.h"
#include "platform/ui_services.h"

namespace inventory_calc_report {

class Report {
 public:
  Report(WordSession& word, const InventoryModuleWriter& module) : word_(word), module_(module) {}

  void Year(AirInventoryYear& year) {
    WordDispInsertAfter(*word_.Selection, "ИНВЕНТАРИЗАЦИЯ. РАСЧЕТ.");
    Paragraphs(2);
    word_.GoToEnd();
    for (size_t i = 0; i < year.CEH_v.size(); ++i) {
      Workshop(year.CEH_v[i]);
      if (i + 1 < year.CEH_v.size()) word_.GoToEnd();
    }
  }
  void Workshop(AirInvCeh& ceh) {
    Heading("Цех № %ld. %s", ceh);
    for (AirInvUch& uch : ceh.UCH_v) Section(uch);
  }
  void Section(AirInvUch& uch) {
    Heading("Участок № %ld. %s", uch);
    for (AirInvVbr& vbr : uch.VBR_v) Source(vbr);
  }
  void Source(AirInvVbr& vbr) {
    Heading("Источник № %ld. %s", vbr);
    for (AirInvVid& vid : vbr.VID_v) Process(vid);
  }
  void Process(AirInvVid& vid) {
    Heading("Процесс № %ld. %s", vid);
    // Calling an empty std::function throws, so without a module only the heading is written.
    if (module_) module_(*word_.Selection, vid);
  }

 private:
  void Paragraphs(int count) {
    for (int i = 0; i < count; ++i) WordDispInsertParagraphAfter(*word_.Selection);
  }
  void Heading(const char* format, const _SPR_ITEM& node) {
    CString text;
    // The format must take the number first, as %ld, and then the name as %s; the cast and
    // GetString supply exactly these types.
    text.Format(format, static_cast<long>(node.I), node.N.GetString());
    WordDispInsertAfter(*word_.Selection, text);
    Paragraphs(1);
    WordDispInsertAfter(*word_.Selection, CString(std::string(49, '_').c_str()));
    Paragraphs(2);
  }

  WordSession& word_;
  const InventoryModuleWriter& module_;
};

template <typename Node>
Node* Find(std::vector<Node>& nodes, int32_t number) {
  // The first match wins, and the pointer stays valid only while the vector is left unchanged.
  for (Node& node : nodes)
    if (node.I == number) return &node;
  return nullptr;
}

}  // namespace inventory_calc_report

void PrintInventoryCalcReport(WordSession& word, AirInventoryYear* year, int32_t ceh, int32_t uch, int32_t vbr,
                              int32_t vid, const InventoryModuleWriter& module) {
  using namespace inventory_calc_report;
  if (!year || year->CEH_v.empty()) return;
  if (!word.Application || !word.Selection) return ShowWordMissing();
  Report report(word, module);
  if (ceh == 0) {
    if (uch != 0 || vbr != 0 || vid != 0) {
      AfxMessageBox("Недостаточно данных для формирования отчета!", MB_OK);
      return;
    }
    return report.Year(*year);
  }
  AirInvCeh* workshop = Find(year->CEH_v, ceh);
  if (!workshop) return;
  // The first 0 ends the descent and later numbers are ignored: workshop 2, section 0, source 5
  // prints all of workshop 2.
  if (uch == 0) return report.Workshop(*workshop);
  AirInvUch* section = Find(workshop->UCH_v, uch);
  if (!section) return;
  if (vbr == 0) return report.Section(*section);
  AirInvVbr* source = Find(section->VBR_v, vbr);
  if (!source) return;
  if (vid == 0) return report.Source(*source);
  if (AirInvVid* process = Find(source->VID_v, vid)) report.Process(*process);
}
