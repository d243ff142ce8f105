#pragma once
// What MFC gave the program for automation: a holder of one IDispatch pointer that
// calls members by DISPID and throws COleDispatchException when a call fails.

#include <initializer_list>
#include <string>

#include "platform/office/automation.h"
#include "platform/text/cstring.h"

class COleDispatchException {
 public:
  COleDispatchException(const std::string& description, SCODE code)
      : m_strDescription(description), m_scError(code) {}
  CString m_strDescription;
  SCODE m_scError;
};

class COleDispatchDriver {
 public:
  COleDispatchDriver() = default;
  COleDispatchDriver(IDispatch* dispatch, bool autoRelease = true)
      : m_lpDispatch(dispatch), m_bAutoRelease(autoRelease) {}
  COleDispatchDriver(const COleDispatchDriver& other);
  COleDispatchDriver& operator=(const COleDispatchDriver& other);
  ~COleDispatchDriver() { ReleaseDispatch(); }

  // A new automation object of the ProgID; false when it cannot be created.
  bool CreateDispatch(const char* progId);
  void AttachDispatch(IDispatch* dispatch, bool autoRelease = true);
  IDispatch* DetachDispatch();
  void ReleaseDispatch();

  // Calls the member with the arguments in declared order (a put passes its value as
  // the named argument) and returns the result; throws COleDispatchException.
  VARIANT Invoke(DISPID id, WORD kind, std::initializer_list<VARIANT> args = {}) const;

  IDispatch* m_lpDispatch = nullptr;
  bool m_bAutoRelease = true;
};

// Argument values for Invoke; a text is a new BSTR that the call frees.
VARIANT ArgLong(LONG value);
VARIANT ArgBool(bool value);
VARIANT ArgText(const char* text);
VARIANT ArgDispatch(IDispatch* dispatch);
VARIANT ArgRef(VARIANT* value);
