#pragma once
// What COM and OLE Automation gave the program, rebuilt small: the automation value
// (VARIANT), wide strings (BSTR), one- and two-dimensional arrays (SAFEARRAY), the
// IDispatch interface, and the creation of an automation object from its ProgID.
// The objects behind the ProgIDs are the program's own stand-ins over the office.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base_types.h"

typedef int32_t HRESULT;
typedef int32_t DISPID;
typedef uint16_t VARTYPE;
typedef int16_t VARIANT_BOOL;
typedef int32_t SCODE;
typedef char16_t* BSTR;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057);
inline constexpr HRESULT DISP_E_MEMBERNOTFOUND = static_cast<HRESULT>(0x80020003);
inline constexpr HRESULT DISP_E_PARAMNOTFOUND = static_cast<HRESULT>(0x80020004);
inline constexpr HRESULT DISP_E_TYPEMISMATCH = static_cast<HRESULT>(0x80020005);
inline constexpr HRESULT DISP_E_UNKNOWNNAME = static_cast<HRESULT>(0x80020006);
inline constexpr HRESULT DISP_E_EXCEPTION = static_cast<HRESULT>(0x80020009);
inline constexpr HRESULT DISP_E_BADINDEX = static_cast<HRESULT>(0x8002000B);
inline constexpr HRESULT DISP_E_BADPARAMCOUNT = static_cast<HRESULT>(0x8002000E);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154);
inline constexpr HRESULT CO_E_SERVER_EXEC_FAILURE = static_cast<HRESULT>(0x80080005);
inline bool FAILED(HRESULT hr) { return hr < 0; }
inline bool SUCCEEDED(HRESULT hr) { return hr >= 0; }

inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

enum : VARTYPE {
  VT_EMPTY = 0,
  VT_NULL = 1,
  VT_I2 = 2,
  VT_I4 = 3,
  VT_R8 = 5,
  VT_BSTR = 8,
  VT_DISPATCH = 9,
  VT_ERROR = 10,
  VT_BOOL = 11,
  VT_VARIANT = 12,
  VT_ARRAY = 0x2000,
  VT_BYREF = 0x4000,
};

enum : WORD {
  DISPATCH_METHOD = 1,
  DISPATCH_PROPERTYGET = 2,
  DISPATCH_PROPERTYPUT = 4,
};
inline constexpr DISPID DISPID_PROPERTYPUT = -3;
inline constexpr DISPID DISPID_UNKNOWN = -1;

class IDispatch;
struct SAFEARRAY;

struct VARIANT {
  VARTYPE vt;
  union {
    int16_t iVal;
    LONG lVal;
    double dblVal;
    VARIANT_BOOL boolVal;
    SCODE scode;
    BSTR bstrVal;
    IDispatch* pdispVal;
    SAFEARRAY* parray;
    VARIANT* pvarVal;
  };
};

// The bounds of one dimension of an array.
struct SAFEARRAYBOUND {
  uint32_t cElements;
  LONG lLbound;
};

// An array of automation values (dispatch arrays hold their elements as VT_DISPATCH
// values), one or two dimensions, first dimension first.
struct SAFEARRAY {
  VARTYPE vt = VT_VARIANT;
  std::vector<SAFEARRAYBOUND> bounds;
  std::vector<VARIANT> data;
};

struct DISPPARAMS {
  VARIANT* rgvarg;          // the arguments, last one first
  DISPID* rgdispidNamedArgs;
  uint32_t cArgs;
  uint32_t cNamedArgs;
};

struct EXCEPINFO {
  std::string description;  // cp1251
  SCODE scode = 0;
};

class IDispatch {
 public:
  virtual uint32_t AddRef() = 0;
  virtual uint32_t Release() = 0;
  // Names are UTF-16; an unknown name gives DISP_E_UNKNOWNNAME and DISPID_UNKNOWN.
  virtual HRESULT GetIDsOfNames(const char16_t* const* names, uint32_t count, DISPID* ids) = 0;
  virtual HRESULT Invoke(DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result,
                         EXCEPINFO* exception) = 0;

 protected:
  virtual ~IDispatch() = default;
};

BSTR SysAllocString(const char16_t* text);
BSTR SysAllocStringLen(const char16_t* text, uint32_t length);
void SysFreeString(BSTR text);
uint32_t SysStringLen(BSTR text);

void VariantInit(VARIANT* v);
HRESULT VariantClear(VARIANT* v);
HRESULT VariantCopy(VARIANT* to, const VARIANT* from);

SAFEARRAY* SafeArrayCreate(VARTYPE vt, uint32_t dims, const SAFEARRAYBOUND* bounds);
SAFEARRAY* SafeArrayCreateVector(VARTYPE vt, LONG lowerBound, uint32_t count);
// The element is a VARIANT* for value arrays, an IDispatch* for dispatch arrays.
HRESULT SafeArrayPutElement(SAFEARRAY* array, const LONG* indices, void* element);
HRESULT SafeArrayGetElement(SAFEARRAY* array, const LONG* indices, void* element);
HRESULT SafeArrayDestroy(SAFEARRAY* array);

// The value of an array element, or null when the indices lie outside the bounds.
VARIANT* SafeArrayElement(SAFEARRAY* array, const LONG* indices);

struct CLSID {
  int id = 0;
};
// "Word.Application", "Excel.Application" and "com.sun.star.ServiceManager" are known
// while an office suite is installed; REGDB_E_CLASSNOTREG otherwise.
HRESULT CLSIDFromProgID(const char16_t* progId, CLSID* clsid);
// Starts the office when it is not running; CO_E_SERVER_EXEC_FAILURE when it cannot be.
HRESULT CoCreateInstance(const CLSID& clsid, IDispatch** object);
