#pragma once
// A program folder with the contract types for the statement work over the contract
// files, a progress that can stop the run at the first item of a stage, and the
// clients' files as the tests make and read them.

#include <string>

#include "common/bulk_progress.h"
#include "common/global_state.h"
#include "contracts/contracts_test_base.h"
#include "contracts/data/dog_list.h"
#include "model/enterprise_data.h"

// Two clients whose keys are valid INNs.
inline constexpr char kA[] = "007707083893";
inline constexpr char kB[] = "005260000001";

// Stops the run when the stage whose title begins with the text comes up.
class StoppingProgress : public BulkProgress {
 public:
  explicit StoppingProgress(std::string stage = "") : stage_(std::move(stage)) {}
  void Open(const CString& text) override { Title(text); }
  void Title(const CString& text) override { inStage_ = !stage_.empty() && text.str().rfind(stage_, 0) == 0; }
  bool Continue() override { return !inStage_; }

 private:
  std::string stage_;
  bool inStage_ = false;
};

class StatementFilesTest : public ContractsTest {
 protected:
  void SetUp() override {
    ContractsTest::SetUp();
    savedRegister_ = g_EnterpriseRegister;
    g_EnterpriseRegister.clear();
  }
  void TearDown() override {
    g_EnterpriseRegister = savedRegister_;
    ContractsTest::TearDown();
  }
  std::string ContractFile(const char* key) const { return ContractFolder() + key + "_dog.xml"; }
  // The client's file as the program reads it.
  _DOG_LIST Client(const char* key) const {
    _DOG_LIST list;
    EXPECT_TRUE(list.LoadContracts(ContractFile(key).c_str())) << key;
    return list;
  }
  void SaveClient(_DOG_LIST list, const char* key) const {
    list.INN = key;
    list.file = ContractFile(key).c_str();
    ASSERT_TRUE(list.SaveContracts());
  }

 private:
  std::vector<EnterpriseData> savedRegister_;
};

// A payment of the statement, as a payer file's record or as the reports' base holds it.
template <typename Payment = PaymentRecord>
Payment StatementPayment(const char* key, CTime date, int32_t number, double amount,
                         const char* purpose = "Оплата по счету") {
  Payment payment;
  payment.plat_inn = key;
  payment.T = date;
  payment.PN = number;
  payment.DP = amount;
  payment.OS = purpose;
  payment.SS = "ООО Плательщик";
  return payment;
}
