/*
 * Implements automation strings, values and arrays over the office's own string type and ordinary
 * C++ memory. A BSTR points at the characters inside an rtl_uString, and OfficeString steps back
 * to the whole string for its length or release. VariantClear and VariantCopy hold the ownership
 * rules: texts and arrays are duplicated, objects are reference counted, and by-reference values
 * are borrowed. The array functions keep each element as a VARIANT and apply the same rules to it.
 * A value must be initialised before it is cleared or copied into.
 */
#include "platform/office/automation.h"

#include <algorithm>
#include <cstddef>

#include "platform/office/uno_text.h"

// A BSTR is the characters of an office string (reference count, length, characters),
// so a text goes to the office as it is, without another copy.
BSTR SysAllocStringLen(const char16_t* text, uint32_t length) {
  rtl_uString* s = nullptr;
  if (text) {
    rtl_uString_newFromStr_WithLength(&s, reinterpret_cast<const sal_Unicode*>(text), static_cast<sal_Int32>(length));
  } else {
    // Room for the characters, of length 0 and not all cleared: the string is made zeros
    // of the asked length.
    rtl_uString_new_WithLength(&s, static_cast<sal_Int32>(length));
    // For length 0 the library can return its shared empty string, which must not be written to.
    // Otherwise length + 1 also zeroes the terminator.
    if (length > 0) {
      std::fill_n(s->buffer, length + 1, sal_Unicode(0));
      s->length = static_cast<sal_Int32>(length);
    }
  }
  return reinterpret_cast<BSTR>(s->buffer);
}

BSTR SysAllocString(const char16_t* text) {
  if (!text) return nullptr;
  return SysAllocStringLen(text, static_cast<uint32_t>(std::char_traits<char16_t>::length(text)));
}

// Valid only for a non-null BSTR made by the functions above; the callers test for null first.
rtl_uString* OfficeString(BSTR text) {
  return reinterpret_cast<rtl_uString*>(reinterpret_cast<char*>(text) - offsetof(rtl_uString, buffer));
}

void SysFreeString(BSTR text) {
  if (text) rtl_uString_release(OfficeString(text));
}

uint32_t SysStringLen(BSTR text) { return text ? static_cast<uint32_t>(OfficeString(text)->length) : 0; }

void VariantInit(VARIANT* v) {
  v->vt = VT_EMPTY;
  v->dblVal = 0;
}

HRESULT VariantClear(VARIANT* v) {
  // The by-reference flag is tested first: a value with both flags, 0x6000, points to an array
  // that someone else owns.
  if (v->vt & VT_BYREF) {
    // A reference owns nothing.
  } else if (v->vt & VT_ARRAY) {
    SafeArrayDestroy(v->parray);
  } else if (v->vt == VT_BSTR) {
    SysFreeString(v->bstrVal);
  } else if (v->vt == VT_DISPATCH && v->pdispVal) {
    v->pdispVal->Release();
  }
  VariantInit(v);
  return S_OK;
}

static SAFEARRAY* CopyArray(const SAFEARRAY* from) {
  auto* to = new SAFEARRAY;
  to->vt = from->vt;
  to->bounds = from->bounds;
  to->data.resize(from->data.size());
  for (size_t i = 0; i < from->data.size(); ++i) {
    // VariantCopy clears its target, so the slot has to be a valid empty value beforehand. Nested
    // arrays are copied in depth through the same call.
    VariantInit(&to->data[i]);
    VariantCopy(&to->data[i], &from->data[i]);
  }
  return to;
}

HRESULT VariantCopy(VARIANT* to, const VARIANT* from) {
  // Without this check, clearing the target would free the source's own contents.
  if (to == from) return S_OK;
  VariantClear(to);
  *to = *from;
  // So far the target shares the source's pointers; the branches below give it its own text, array
  // or reference.
  if (from->vt & VT_BYREF) return S_OK;
  if (from->vt & VT_ARRAY) {
    to->parray = from->parray ? CopyArray(from->parray) : nullptr;
  } else if (from->vt == VT_BSTR) {
    to->bstrVal = from->bstrVal ? SysAllocStringLen(from->bstrVal, SysStringLen(from->bstrVal)) : nullptr;
  } else if (from->vt == VT_DISPATCH && from->pdispVal) {
    from->pdispVal->AddRef();
  }
  return S_OK;
}

SAFEARRAY* SafeArrayCreate(VARTYPE vt, uint32_t dims, const SAFEARRAYBOUND* bounds) {
  auto* array = new SAFEARRAY;
  array->vt = vt;
  size_t count = 1;
  for (uint32_t d = 0; d < dims; ++d) {
    array->bounds.push_back(bounds[d]);
    count *= bounds[d].cElements;
  }
  array->data.resize(count);
  for (VARIANT& v : array->data) {
    VariantInit(&v);
    if (vt == VT_DISPATCH) {
      v.vt = VT_DISPATCH;
      v.pdispVal = nullptr;
    }
  }
  return array;
}

SAFEARRAY* SafeArrayCreateVector(VARTYPE vt, LONG lowerBound, uint32_t count) {
  const SAFEARRAYBOUND bound{count, lowerBound};
  return SafeArrayCreate(vt, 1, &bound);
}

VARIANT* SafeArrayElement(SAFEARRAY* array, const LONG* indices) {
  if (!array) return nullptr;
  size_t offset = 0;
  for (size_t d = 0; d < array->bounds.size(); ++d) {
    // The last index varies fastest. With bounds 3 by 4, both from 1, indices (2, 3) become 1 and
    // 2, and the offset is 1 * 4 + 2 = 6.
    const LONG i = indices[d] - array->bounds[d].lLbound;
    if (i < 0 || i >= static_cast<LONG>(array->bounds[d].cElements)) return nullptr;
    offset = offset * array->bounds[d].cElements + static_cast<size_t>(i);
  }
  return &array->data[offset];
}

HRESULT SafeArrayPutElement(SAFEARRAY* array, const LONG* indices, void* element) {
  VARIANT* slot = SafeArrayElement(array, indices);
  if (!slot) return DISP_E_BADINDEX;
  if (array->vt == VT_DISPATCH) {
    VariantClear(slot);
    slot->vt = VT_DISPATCH;
    slot->pdispVal = static_cast<IDispatch*>(element);
    if (slot->pdispVal) slot->pdispVal->AddRef();
    return S_OK;
  }
  return VariantCopy(slot, static_cast<VARIANT*>(element));
}

HRESULT SafeArrayGetElement(SAFEARRAY* array, const LONG* indices, void* element) {
  VARIANT* slot = SafeArrayElement(array, indices);
  if (!slot) return DISP_E_BADINDEX;
  if (array->vt == VT_DISPATCH) {
    auto** out = static_cast<IDispatch**>(element);
    *out = slot->pdispVal;
    if (*out) (*out)->AddRef();
    return S_OK;
  }
  auto* out = static_cast<VARIANT*>(element);
  // The output is treated as raw memory, so whatever it held before is not released.
  VariantInit(out);
  return VariantCopy(out, slot);
}

HRESULT SafeArrayDestroy(SAFEARRAY* array) {
  if (!array) return S_OK;
  for (VARIANT& v : array->data) VariantClear(&v);
  delete array;
  return S_OK;
}
