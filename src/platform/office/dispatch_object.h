#pragma once
// The base of the program's automation objects: reference counting, late binding by
// the members' names, and the unpacking of automation arguments. A member that fails
// throws; Invoke turns that into the automation error and its description, and drops
// the office when the failure was its death.

#include <atomic>
#include <string>
#include <vector>

#include "platform/office/automation.h"
#include "platform/text/cstring.h"

// Thrown by a member: the status and a cp1251 description.
struct AutomationError {
  HRESULT status;
  std::string text;
};

// The arguments of one call in the member's declared order; a by-reference argument
// is seen through, an omitted one (DISP_E_PARAMNOTFOUND) is not given.
class DispatchArgs {
 public:
  explicit DispatchArgs(const DISPPARAMS* params);
  size_t Count() const { return args_.size(); }
  bool Given(size_t i) const;
  const VARIANT& At(size_t i) const;
  LONG Long(size_t i, LONG fallback = 0) const;
  double Double(size_t i) const;
  bool Bool(size_t i, bool fallback = false) const;
  CString Text(size_t i) const;        // cp1251
  std::u16string Wide(size_t i) const;
  IDispatch* Dispatch(size_t i) const;  // not AddRef'd

 private:
  void Add(const VARIANT* v);
  std::vector<const VARIANT*> args_;
};

class DispatchObject : public IDispatch {
 public:
  struct Member {
    const char16_t* name;
    DISPID id;
  };

  uint32_t AddRef() override { return ++refs_; }
  uint32_t Release() override;
  HRESULT GetIDsOfNames(const char16_t* const* names, uint32_t count, DISPID* ids) override;
  HRESULT Invoke(DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* exception) override;

 protected:
  ~DispatchObject() override = default;
  // The names this object answers to, for late binding.
  virtual const std::vector<Member>& Members() const;
  // One member call. kind is the DISPATCH_ flags; result may be null.
  virtual void Call(DISPID id, WORD kind, const DispatchArgs& args, VARIANT* result) = 0;

  [[noreturn]] static void NoMember(DISPID id);

 private:
  std::atomic<uint32_t> refs_{1};
};

// Result setters; SetDispatch takes over the one reference of a new object.
void SetDispatch(VARIANT* result, IDispatch* object);
void SetLong(VARIANT* result, LONG value);
void SetBool(VARIANT* result, bool value);
void SetDouble(VARIANT* result, double value);
void SetText(VARIANT* result, const CString& text);
void SetWide(VARIANT* result, const std::u16string& text);
