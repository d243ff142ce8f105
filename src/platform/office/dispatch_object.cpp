/*
 * Carries late-bound automation calls to the members of C++ objects and brings results and errors
 * back. Invoke wraps the raw parameters in DispatchArgs and runs the derived object's Call, which
 * can fill the result through the setters at the end. Argument errors are thrown, and Invoke turns
 * them and the office's exceptions into a status and a description. DispatchArgs stores pointers
 * to the caller's values, not copies, so it is usable only while the call lasts.
 */
#include "platform/office/dispatch_object.h"

#include <com/sun/star/uno/Exception.hpp>

#include "platform/office/office_process.h"
#include "platform/office/uno_text.h"
#include "platform/text/cp1251.h"

// For a put with rgvarg {value, b, a} and one named argument, the loops give a, b, value. Null
// parameters give an empty list.
DispatchArgs::DispatchArgs(const DISPPARAMS* params) {
  if (!params) return;
  // Automation lists the arguments last first; members are written first first.
  for (uint32_t i = params->cArgs; i-- > params->cNamedArgs;) Add(&params->rgvarg[i]);
  // The put value is the named argument; it comes last.
  for (uint32_t i = params->cNamedArgs; i-- > 0;) Add(&params->rgvarg[i]);
}

void DispatchArgs::Add(const VARIANT* v) {
  while (v->vt == (VT_VARIANT | VT_BYREF) && v->pvarVal) v = v->pvarVal;
  args_.push_back(v);
}

// An empty value counts as omitted, just like the explicit "not found" error; VT_NULL counts as
// given.
bool DispatchArgs::Given(size_t i) const {
  if (i >= args_.size()) return false;
  const VARIANT& v = *args_[i];
  return !(v.vt == VT_ERROR && v.scode == DISP_E_PARAMNOTFOUND) && v.vt != VT_EMPTY;
}

const VARIANT& DispatchArgs::At(size_t i) const {
  if (!Given(i)) throw AutomationError{DISP_E_PARAMNOTFOUND, "argument missing"};
  return *args_[i];
}

LONG DispatchArgs::Long(size_t i, LONG fallback) const {
  // The fallback covers only an omitted argument; one of the wrong type still throws. Fractions
  // are cut off, so 2.9 gives 2.
  if (!Given(i)) return fallback;
  const VARIANT& v = *args_[i];
  switch (v.vt) {
    case VT_I2: return v.iVal;
    case VT_I4: return v.lVal;
    case VT_BOOL: return v.boolVal ? 1 : 0;
    case VT_R8: return static_cast<LONG>(v.dblVal);
    default: throw AutomationError{DISP_E_TYPEMISMATCH, "number expected"};
  }
}

double DispatchArgs::Double(size_t i) const {
  const VARIANT& v = At(i);
  return v.vt == VT_R8 ? v.dblVal : Long(i);
}

// Goes through Long, so a double of 0.5 becomes 0 and reads as false.
bool DispatchArgs::Bool(size_t i, bool fallback) const { return Long(i, fallback ? 1 : 0) != 0; }

std::u16string DispatchArgs::Wide(size_t i) const {
  const VARIANT& v = At(i);
  if (v.vt != VT_BSTR) throw AutomationError{DISP_E_TYPEMISMATCH, "text expected"};
  return v.bstrVal ? std::u16string(v.bstrVal, SysStringLen(v.bstrVal)) : std::u16string();
}

CString DispatchArgs::Text(size_t i) const { return CString(cp1251::FromUtf16(Wide(i))); }

IDispatch* DispatchArgs::Dispatch(size_t i) const {
  const VARIANT& v = At(i);
  if (v.vt != VT_DISPATCH) throw AutomationError{DISP_E_TYPEMISMATCH, "object expected"};
  return v.pdispVal;
}

uint32_t DispatchObject::Release() {
  // The count is kept in a local because refs_ no longer exists after the delete.
  const uint32_t left = --refs_;
  if (left == 0) delete this;
  return left;
}

const std::vector<DispatchObject::Member>& DispatchObject::Members() const {
  static const std::vector<Member> none;
  return none;
}

HRESULT DispatchObject::GetIDsOfNames(const char16_t* const* names, uint32_t count, DISPID* ids) {
  HRESULT status = S_OK;
  for (uint32_t n = 0; n < count; ++n) {
    ids[n] = DISPID_UNKNOWN;
    const std::string name = cp1251::FromUtf16(names[n]);
    for (const Member& m : Members())
      if (cp1251::CompareNoCase(cp1251::FromUtf16(m.name), name) == 0) ids[n] = m.id;
    // One unknown name fails the whole lookup, but the remaining names are still resolved.
    if (ids[n] == DISPID_UNKNOWN) status = DISP_E_UNKNOWNNAME;
  }
  return status;
}

HRESULT DispatchObject::Invoke(DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result,
                               EXCEPINFO* exception) {
  // The result starts as a valid empty value, so it can be cleared after a failure even if the
  // member never wrote to it.
  if (result) VariantInit(result);
  HRESULT status = S_OK;
  std::string text;
  {
    // The guard lives in its own block, so it has ended before CheckAlive runs below.
    OfficeProcess::Call call;
    try {
      Call(id, flags, DispatchArgs(params), result);
    } catch (const AutomationError& e) {
      status = e.status;
      text = e.text;
    } catch (const css::uno::Exception& e) {
      status = DISP_E_EXCEPTION;
      text = FromOU(e.Message);
      if (text.empty()) text = "office call failed";
    }
  }
  if (FAILED(status)) {
    // Any failed call may be the office's death, whatever error the bridge gave for it.
    OfficeProcess::Get().CheckAlive();
    if (exception) {
      exception->description = text;
      exception->scode = status;
    }
    // Releases a result that the member had already set before it failed.
    if (result) VariantClear(result);
  }
  return status;
}

void DispatchObject::NoMember(DISPID id) {
  throw AutomationError{DISP_E_MEMBERNOTFOUND, "no member " + std::to_string(id)};
}

void SetDispatch(VARIANT* result, IDispatch* object) {
  // The caller wants no result, but the object's one reference was handed over and must be dropped
  // here, or it would leak.
  if (!result) {
    if (object) object->Release();
    return;
  }
  result->vt = VT_DISPATCH;
  result->pdispVal = object;
}

void SetLong(VARIANT* result, LONG value) {
  if (!result) return;
  result->vt = VT_I4;
  result->lVal = value;
}

void SetBool(VARIANT* result, bool value) {
  if (!result) return;
  result->vt = VT_BOOL;
  result->boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

void SetDouble(VARIANT* result, double value) {
  if (!result) return;
  result->vt = VT_R8;
  result->dblVal = value;
}

void SetWide(VARIANT* result, const std::u16string& text) {
  if (!result) return;
  result->vt = VT_BSTR;
  result->bstrVal = SysAllocStringLen(text.data(), static_cast<uint32_t>(text.size()));
}

void SetText(VARIANT* result, const CString& text) { SetWide(result, cp1251::ToUtf16(text.str())); }
