/*
 * Holds one counted reference to an automation object and calls its members by number.
 * CreateDispatch and AttachDispatch fill the holder, dropping what it held before; DetachDispatch
 * hands the reference out without releasing it. Invoke takes values built by the Arg functions,
 * uses them up whether or not the call works, and turns a failed call into an exception.
 */
#include "platform/office/ole_dispatch_driver.h"

#include <vector>

#include "platform/text/cp1251.h"

COleDispatchDriver::COleDispatchDriver(const COleDispatchDriver& other)
    : m_lpDispatch(other.m_lpDispatch), m_bAutoRelease(true) {
  if (m_lpDispatch) m_lpDispatch->AddRef();
}

COleDispatchDriver& COleDispatchDriver::operator=(const COleDispatchDriver& other) {
  if (this != &other) {
    // Taken before the old reference is let go: when both drivers hold the same object, releasing
    // first could destroy it.
    if (other.m_lpDispatch) other.m_lpDispatch->AddRef();
    ReleaseDispatch();
    m_lpDispatch = other.m_lpDispatch;
    m_bAutoRelease = true;
  }
  return *this;
}

bool COleDispatchDriver::CreateDispatch(const char* progId) {
  ReleaseDispatch();
  CLSID clsid;
  const std::u16string id = cp1251::ToUtf16(progId);
  if (FAILED(CLSIDFromProgID(id.c_str(), &clsid))) return false;
  IDispatch* object = nullptr;
  if (FAILED(CoCreateInstance(clsid, &object))) return false;
  AttachDispatch(object);
  return true;
}

void COleDispatchDriver::AttachDispatch(IDispatch* dispatch, bool autoRelease) {
  ReleaseDispatch();
  m_lpDispatch = dispatch;
  m_bAutoRelease = autoRelease;
}

IDispatch* COleDispatchDriver::DetachDispatch() {
  IDispatch* dispatch = m_lpDispatch;
  m_lpDispatch = nullptr;
  return dispatch;
}

void COleDispatchDriver::ReleaseDispatch() {
  if (m_lpDispatch && m_bAutoRelease) m_lpDispatch->Release();
  m_lpDispatch = nullptr;
}

VARIANT COleDispatchDriver::Invoke(DISPID id, WORD kind, std::initializer_list<VARIANT> args) const {
  VARIANT result;
  VariantInit(&result);
  std::vector<VARIANT> list(args.begin(), args.end());
  if (!m_lpDispatch) {
    for (VARIANT& v : list) VariantClear(&v);  // the texts and objects made for the call
    return result;
  }
  // Automation wants the arguments last to first. For a put of {index, value} the value thus lands
  // at 0, where the one named argument, DISPID_PROPERTYPUT, is looked for.
  std::vector<VARIANT> reversed(list.rbegin(), list.rend());
  DISPID put = DISPID_PROPERTYPUT;
  DISPPARAMS params{reversed.data(), (kind & DISPATCH_PROPERTYPUT) ? &put : nullptr,
                    static_cast<uint32_t>(reversed.size()), (kind & DISPATCH_PROPERTYPUT) ? 1u : 0u};
  EXCEPINFO error;
  const HRESULT status = m_lpDispatch->Invoke(id, kind, &params, &result, &error);
  // The entries of reversed share these texts and objects, so this list alone is cleared, and
  // before the throw, which would skip it.
  for (VARIANT& v : list) VariantClear(&v);
  if (FAILED(status)) throw COleDispatchException(error.description, status);
  return result;
}

VARIANT ArgLong(LONG value) {
  VARIANT v;
  v.vt = VT_I4;
  v.lVal = value;
  return v;
}

VARIANT ArgBool(bool value) {
  VARIANT v;
  v.vt = VT_BOOL;
  v.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
  return v;
}

VARIANT ArgText(const char* text) {
  const std::u16string wide = cp1251::ToUtf16(text ? text : "");
  VARIANT v;
  v.vt = VT_BSTR;
  v.bstrVal = SysAllocStringLen(wide.data(), static_cast<uint32_t>(wide.size()));
  return v;
}

VARIANT ArgDispatch(IDispatch* dispatch) {
  VARIANT v;
  v.vt = VT_DISPATCH;
  v.pdispVal = dispatch;
  // Invoke clears its arguments, so the value needs a reference of its own beside the caller's.
  if (dispatch) dispatch->AddRef();
  return v;
}

VARIANT ArgRef(VARIANT* value) {
  VARIANT v;
  v.vt = VT_VARIANT | VT_BYREF;
  v.pvarVal = value;
  return v;
}
