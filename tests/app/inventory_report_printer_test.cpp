// The module blocks of the inventory calculation report, written into a selection that
// keeps what it is given.

#include <gtest/gtest.h>

#include "app/inventory_report_printer.h"
#include "common/global_state.h"
#include "platform/office/dispatch_object.h"
#include "test_support.h"

namespace {

// A selection that records its texts, a paragraph end as "\n".
class RecordedSelection : public DispatchObject {
 public:
  std::string text;

 protected:
  void Call(DISPID id, WORD, const DispatchArgs& args, VARIANT*) override {
    if (id == 104) text += args.Text(0).str();
    else if (id == 161) text += "\n";
    else NoMember(id);
  }
};

std::string ModuleBlock(int32_t method, int32_t tank, int32_t dispensers) {
  AirInvVid process;
  process.IM = method;
  process.I6 = tank;
  process.I7 = dispensers;
  auto* recorder = new RecordedSelection;  // one reference, the test's
  WordDriver selection;
  selection.AttachDispatch(recorder, false);
  WriteInventoryModuleBlock(selection, process);
  const std::string text = recorder->text;
  recorder->Release();
  return text;
}

}  // namespace

// Hand entry and the methods on their pages, the filling station with its formulas by
// the objects counted, a method without a module nothing.
TEST(InventoryReportPrinter, ModuleBlocks) {
  // The methods' tables as the program ships them; the welding page of a process without
  // its material says so.
  const CString savedSprav = _sprav_patch;
  _sprav_patch = (FixturePath("") + "../../data/base/sprav/").c_str();
  MessageRecorder boxes;
  const std::string heading = "\n\nРасчетные формулы:\n" + std::string(53, '=') + "\n\n";
  EXPECT_EQ(ModuleBlock(0, 0, 0), "Расчетный модуль: Ввод данных" + heading);
  EXPECT_EQ(ModuleBlock(2, 0, 0), "Расчетный модуль: Сварочные работы" + heading);
  const std::string tank = ModuleBlock(4, 1, 0);
  EXPECT_EQ(tank.rfind("Расчетный модуль: АЗС" + heading + "G = Gp + Gтрк, т/год (1.37) [3]\n\nGp = Gзак. + Gпр.р\n", 0),
            0u);
  EXPECT_NE(tank.find("\nMр = "), std::string::npos);
  EXPECT_EQ(tank.find("\nМба = "), std::string::npos);
  const std::string dispensers = ModuleBlock(4, 0, 1);
  EXPECT_EQ(dispensers.find("\nMр = "), std::string::npos);
  EXPECT_NE(dispensers.find("\nМба = "), std::string::npos);
  EXPECT_NE(dispensers.find("\n\nГде:\nG - валовый выброс паров нефтепродуктов, т/год;\n"), std::string::npos);
  EXPECT_EQ(ModuleBlock(7, 0, 0), "");
  _sprav_patch = savedSprav;
}
