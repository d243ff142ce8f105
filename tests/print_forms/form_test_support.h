#pragma once
// What the tests of the printed forms share: the laid templates, a declaration of one
// item, a print through the job with the shown document's path, a progress display
// that cancels.

#include <functional>
#include <string>
#include <vector>

#include "calc/declaration/decl_calc.h"
#include "common/global_state.h"
#include "office/forms/form_common.h"
#include "office/forms/print_job.h"
#include "print_forms/shown_form.h"
#include "refbooks/waste_catalog.h"

namespace form_test {

inline const std::string kDate = "15 03 2020";

// Points the forms at the templates that the build laid.
class Templates {
 public:
  Templates() : previous_(_template_patch) { _template_patch = VORUN_FORM_TEMPLATES; }
  ~Templates() { _template_patch = previous_; }

 private:
  CString previous_;
};

inline _DECL_OBJ_CALC Item(int16_t year, int16_t quarter) {
  _DECL_OBJ_CALC item;
  item.Y = year;
  item.K = quarter;
  item.INN = "005260000001";  // the file key of a legal entity
  item.ent_K = "526001001";
  item.YN = "ООО \"Волга\"";
  item.YA = "603000, г. Нижний Новгород";
  item.YR = "Иванов И. И.";
  item.YB = "Петрова А. А.";
  item.T = "(831) 123-45-67";
  item.RN = "Волжское управление";
  item.S = 52;
  return item;
}

inline _DECL_CALC Declaration(int16_t year, int16_t quarter) {
  _DECL_CALC decl;
  decl.items.push_back(Item(year, quarter));
  decl.form_text_1 = kDate.c_str();
  decl.payer_name = "Сидоров С. С.";
  return decl;
}

// Prints through the job and gives the shown document's path.
inline std::string Print(_DECL_CALC& decl, const std::function<void()>& forms) {
  ShownForms shown;
  EXPECT_TRUE(RunPrintJob(decl, forms));
  EXPECT_EQ(g_shownForms.size(), 1u);
  return g_shownForms.empty() ? std::string() : g_shownForms[0];
}

// A progress display that stops the job when it reaches a record.
class StopAt : public FormProgress {
 public:
  explicit StopAt(int position) : position_(position) {}
  void SetCount(int count) override { this->count = count; }
  void SetPosition(int position) override {
    if (position == position_) g_bKeepRunning = 0;
  }
  void SetText(const char* text) override { texts.push_back(text); }
  std::vector<std::string> texts;
  int count = -1;

 private:
  int position_;
};

// What twelve boxes of a number show.
inline std::string Cells12(const std::string& number) { return std::string(12 - number.size(), ' ') + number; }

// The catalogue knows one waste, also by its old code.
class OneWasteCatalog {
 public:
  OneWasteCatalog() {
    _FKKO_REC waste;
    waste.F4 = "73310001724";
    waste.N = "мусор от офисных помещений";
    _FKKO_OF old;
    old.F = "9120040001004";
    waste.of_v.push_back(old);
    FKKO_SPR.fkko2017_v = {waste};
  }
  ~OneWasteCatalog() { FKKO_SPR.fkko2017_v.clear(); }
};

}  // namespace form_test
