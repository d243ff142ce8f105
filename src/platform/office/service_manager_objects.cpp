// "com.sun.star.ServiceManager": the office's own objects called by member name, as
// its automation bridge offers them. Each object is reached through the office's
// Invocation service; a struct made by Bridge_GetStruct is kept here and its fields
// set through the office's reflection. Documents load hidden, macros never run, files
// read-only; a document's window shown is the document saved and opened for the user;
// the office is shared by the whole program run, so terminate leaves it running.

#include <vector>

#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/lang/XSingleServiceFactory.hpp>
#include <com/sun/star/reflection/XIdlField2.hpp>
#include <com/sun/star/reflection/theCoreReflection.hpp>
#include <com/sun/star/script/Converter.hpp>
#include <com/sun/star/script/XInvocation.hpp>
#include <osl/file.hxx>

#include "platform/office/dispatch_object.h"
#include "platform/office/office_documents.h"
#include "platform/office/office_objects.h"
#include "platform/office/office_process.h"
#include "platform/office/uno_text.h"
#include "platform/text/cp1251.h"

using namespace css;
using rtl::OUString;
using uno::Any;
using uno::Reference;
using uno::Sequence;
using uno::UNO_QUERY;
using uno::UNO_QUERY_THROW;

namespace {

// Member names get their DISPIDs from one table for the whole program run.
std::vector<OUString>& Names() {
  static std::vector<OUString> names;
  return names;
}

// An id is the name's place in the table plus one: the first name asked for gets 1, the next new
// one 2. Names are never removed, so an id keeps its meaning for the whole run, and the same name
// has the same id on every object.
DISPID IdOf(const OUString& name) {
  auto& names = Names();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return DISPID(i + 1);
  names.push_back(name);
  return DISPID(names.size());
}

const OUString& NameOf(DISPID id) {
  // Zero and negative ids, which automation reserves for such things as the default member, are
  // refused here too, since the table starts at 1.
  if (id < 1 || size_t(id) > Names().size()) throw AutomationError{DISP_E_MEMBERNOTFOUND, "no member " + std::to_string(id)};
  return Names()[id - 1];
}

// The name of a shown document: its file's name, or "Таблица" for a new one.
std::string TitleOf(const Reference<lang::XComponent>& document) {
  Reference<frame::XModel> model(document, UNO_QUERY);
  OUString path;
  if (!model.is() || model->getURL().isEmpty() ||
      osl::FileBase::getSystemPathFromFileURL(model->getURL(), path) != osl::FileBase::E_None)
    return "Таблица";
  // "/tmp/plan.v2.ods" gives "plan.v2": only the last extension goes. A name without a dot stays
  // whole, as substr then gets npos for its length.
  const std::string name = FromOU(path.copy(path.lastIndexOf('/') + 1));
  return name.substr(0, name.find_last_of('.'));
}

// One office value, an interface or a struct, behind IDispatch. GetIDsOfNames turns a name into an
// id if the value has such a member, and Call turns the id back into the name and acts on it.
// Objects that come out of a call are wrapped in new ones that inherit the document, so a window
// reached through several calls still knows which document setVisible is to show.
class UnoObject : public DispatchObject {
 public:
  // document: the document the object belongs to, when it belongs to one.
  UnoObject(Any value, Reference<lang::XComponent> document, bool manager = false)
      : value_(std::move(value)), document_(std::move(document)), manager_(manager) {}
  HRESULT GetIDsOfNames(const char16_t* const* names, uint32_t count, DISPID* ids) override;
  const Any& Value() const { return value_; }

 protected:
  void Call(DISPID id, WORD kind, const DispatchArgs& args, VARIANT* result) override;

 private:
  bool IsStruct() const { return value_.getValueTypeClass() == uno::TypeClass_STRUCT; }
  bool Has(const OUString& name);
  Reference<script::XInvocation> Invocation();
  Reference<reflection::XIdlField2> Field(const OUString& name) const;
  Any ToAny(const VARIANT& v) const;
  void FromAny(const Any& a, VARIANT* result, const Reference<lang::XComponent>& document) const;
  void FromSequence(const Any& a, VARIANT* result, const Reference<lang::XComponent>& document) const;
  void Load(const DispatchArgs& args, VARIANT* result);

  // A struct lies in here by value: setting a field changes this copy alone, and a struct read
  // from a property must be put back into it to take effect.
  Any value_;
  Reference<lang::XComponent> document_;
  bool manager_;
  // Made on first use and kept. Structs never get one, as their fields go through Field.
  Reference<script::XInvocation> invocation_;
};

// Asks the office's service for an adapter around the value, through which members can be listed
// and called by name.
Reference<script::XInvocation> UnoObject::Invocation() {
  if (!invocation_.is()) {
    const Reference<uno::XComponentContext>& context = OfficeProcess::Get().Context();
    if (!context.is()) throw AutomationError{DISP_E_EXCEPTION, "office not running"};
    Reference<lang::XSingleServiceFactory> factory(
        context->getServiceManager()->createInstanceWithContext("com.sun.star.script.Invocation", context),
        UNO_QUERY_THROW);
    const Any target[] = {value_};
    // The Invocation service offers only this, deprecated, way in.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    invocation_.set(factory->createInstanceWithArguments(Sequence<Any>(target, 1)), UNO_QUERY_THROW);
#pragma GCC diagnostic pop
  }
  return invocation_;
}

// Looks the field up in the struct's type by name; an empty reference means there is no such
// field, which is what Has tests. XIdlField2 is needed because its set takes the struct as an
// in-out parameter and so can change value_.
Reference<reflection::XIdlField2> UnoObject::Field(const OUString& name) const {
  Reference<reflection::XIdlClass> type =
      reflection::theCoreReflection::get(OfficeProcess::Get().Context())->forName(value_.getValueTypeName());
  return Reference<reflection::XIdlField2>(type->getField(name), UNO_QUERY);
}

bool UnoObject::Has(const OUString& name) {
  // The office has no member of this name, so it must be answered here. The other names that Call
  // handles itself are still looked up on the real object.
  if (manager_ && name == "Bridge_GetStruct") return true;
  if (IsStruct()) return Field(name).is();
  Reference<script::XInvocation> invocation = Invocation();
  return invocation->hasMethod(name) || invocation->hasProperty(name);
}

HRESULT UnoObject::GetIDsOfNames(const char16_t* const* names, uint32_t count, DISPID* ids) {
  HRESULT status = S_OK;
  // One guard spans the loop, so the lookups of all the names share one time limit.
  OfficeProcess::Call call;
  for (uint32_t n = 0; n < count; ++n) {
    const OUString name = ToOU(std::u16string(names[n]));
    // Each name is settled by itself: with one known and one unknown name the first still gets its
    // id, the second DISPID_UNKNOWN, and the status reports the failure.
    ids[n] = DISPID_UNKNOWN;
    try {
      if (Has(name)) ids[n] = IdOf(name);
    } catch (const uno::Exception&) {
      // An office error counts as an unknown name; a dead office is dropped here so that it is not
      // used again.
      OfficeProcess::Get().CheckAlive();
    }
    if (ids[n] == DISPID_UNKNOWN) status = DISP_E_UNKNOWNNAME;
  }
  return status;
}

Any UnoObject::ToAny(const VARIANT& v) const {
  switch (v.vt) {
    case VT_EMPTY: return Any();
    case VT_I2: return Any(sal_Int16(v.iVal));
    case VT_I4: return Any(sal_Int32(v.lVal));
    case VT_R8: return Any(v.dblVal);
    case VT_BOOL: return Any(v.boolVal != VARIANT_FALSE);
    // The length comes from the BSTR, not from a terminating zero, so zeros inside the text
    // survive; a null BSTR is an empty text.
    case VT_BSTR: return Any(ToOU(v.bstrVal ? std::u16string(v.bstrVal, SysStringLen(v.bstrVal)) : std::u16string()));
    case VT_VARIANT | VT_BYREF: return v.pvarVal ? ToAny(*v.pvarVal) : Any();
    case VT_DISPATCH: {
      // Only objects wrapped by this class hold a value the office can take. A null pointer fails
      // the cast too and is refused.
      auto* object = dynamic_cast<UnoObject*>(v.pdispVal);
      if (!object) throw AutomationError{DISP_E_TYPEMISMATCH, "not an office object"};
      return object->Value();
    }
  }
  if (v.vt & VT_ARRAY) {
    // Each item is converted in turn, so an array of row arrays becomes a sequence of sequences;
    // an array without data becomes an empty one.
    Sequence<Any> items(v.parray ? sal_Int32(v.parray->data.size()) : 0);
    for (sal_Int32 i = 0; i < items.getLength(); ++i) items.getArray()[i] = ToAny(v.parray->data[i]);
    return Any(items);
  }
  throw AutomationError{DISP_E_TYPEMISMATCH, "unsupported argument type"};
}

void UnoObject::FromAny(const Any& a, VARIANT* result, const Reference<lang::XComponent>& document) const {
  switch (a.getValueTypeClass()) {
    // A void value, like a null interface below, leaves the result as the caller set it up, that
    // is, empty.
    case uno::TypeClass_VOID: return;
    case uno::TypeClass_BOOLEAN: return SetBool(result, *static_cast<const sal_Bool*>(a.getValue()));
    case uno::TypeClass_BYTE:
    case uno::TypeClass_SHORT:
    case uno::TypeClass_UNSIGNED_SHORT:
    case uno::TypeClass_LONG:
    case uno::TypeClass_UNSIGNED_LONG:
    case uno::TypeClass_ENUM: {
      sal_Int32 n = 0;
      // The >>= operator does not read an enum into an integer, so its 32-bit value is read
      // directly; the smaller integers widen to 32 bits through >>=.
      if (a.getValueTypeClass() == uno::TypeClass_ENUM) n = *static_cast<const sal_Int32*>(a.getValue());
      else a >>= n;
      return SetLong(result, n);
    }
    case uno::TypeClass_FLOAT:
    case uno::TypeClass_DOUBLE: return SetDouble(result, a.get<double>());
    case uno::TypeClass_STRING: return SetText(result, FromOU(a.get<OUString>()));
    case uno::TypeClass_STRUCT: return SetDispatch(result, new UnoObject(a, document));
    case uno::TypeClass_INTERFACE: {
      Reference<uno::XInterface> object(a, UNO_QUERY);
      if (!object.is()) return;
      return SetDispatch(result, new UnoObject(a, document));
    }
    case uno::TypeClass_SEQUENCE: return FromSequence(a, result, document);
    default: throw AutomationError{DISP_E_TYPEMISMATCH, "unsupported result type"};
  }
}

// A sequence as the automation bridge gives it: a one-dimensional array of values from
// 0, a nested sequence (a row of getDataArray) as an array inside the value.
void UnoObject::FromSequence(const Any& a, VARIANT* result, const Reference<lang::XComponent>& document) const {
  Sequence<Any> items;
  // Only a sequence of Any can be taken as it is. Two rows of three cells from getDataArray are a
  // sequence of sequences: the converter makes two Any values of it, and each row, already a
  // sequence of Any, comes back through FromAny as an array of three.
  if (!(a >>= items)) {
    const Reference<script::XTypeConverter> converter = script::Converter::create(OfficeProcess::Get().Context());
    converter->convertTo(a, cppu::UnoType<Sequence<Any>>::get()) >>= items;
  }
  SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, 0, uint32_t(items.getLength()));
  for (sal_Int32 i = 0; i < items.getLength(); ++i) FromAny(items[i], &array->data[size_t(i)], document);
  // A caller that wants no result passes null; the array and the objects in it are then freed
  // here.
  if (!result) {
    SafeArrayDestroy(array);
    return;
  }
  result->vt = VT_ARRAY | VT_VARIANT;
  result->parray = array;
}

// loadComponentFromURL(URL, target, flags, arguments): always hidden, with macros
// never run; files are opened read-only, since the program only reads them.
void UnoObject::Load(const DispatchArgs& args, VARIANT* result) {
  const OUString url = ToOU(args.Wide(0));
  // A "private:" URL, such as "private:factory/scalc", makes a new document, which must stay
  // writable. The caller's target, flags and arguments are not used.
  Reference<lang::XComponent> document = LoadHidden(url, false, !url.startsWith("private:"));
  SetDispatch(result, new UnoObject(Any(document), document));
}

// The order matters: the struct maker and struct fields come first, then the names answered here
// instead of by the office, and the rest goes to the invocation.
void UnoObject::Call(DISPID id, WORD kind, const DispatchArgs& args, VARIANT* result) {
  const OUString& name = NameOf(id);
  if (manager_ && name == "Bridge_GetStruct") {
    Reference<reflection::XIdlClass> type =
        reflection::theCoreReflection::get(OfficeProcess::Get().Context())->forName(ToOU(args.Wide(0)));
    if (!type.is()) throw AutomationError{DISP_E_EXCEPTION, "unknown struct " + args.Text(0).str()};
    Any value;
    type->createObject(value);
    return SetDispatch(result, new UnoObject(value, document_));
  }
  if (IsStruct()) {
    Reference<reflection::XIdlField2> field = Field(name);
    if (kind & DISPATCH_PROPERTYPUT) return field->set(value_, ToAny(args.At(0)));
    return FromAny(field->get(value_), result, document_);
  }
  if (name == "loadComponentFromURL") return Load(args, result);
  // False is also the desktop's own answer when it does not end.
  if (name == "terminate") return SetBool(result, false);
  if (name == "setVisible" && document_.is()) {
    // Hiding does nothing. On an object without a document, setVisible goes to the office like any
    // other member.
    if (args.Bool(0)) ShowDocument(document_, TitleOf(document_), "ods");
    return;
  }
  Reference<script::XInvocation> invocation = Invocation();
  if (kind & DISPATCH_PROPERTYPUT) return invocation->setValue(name, ToAny(args.At(0)));
  // The office decides between method and property, not kind, since automation callers may set
  // both flags for one call.
  if (!invocation->hasMethod(name)) return FromAny(invocation->getValue(name), result, document_);
  Sequence<Any> params(sal_Int32(args.Count()));
  // An omitted argument goes in as a void value so that those after it keep their places: (1,
  // omitted, 3) stays three long.
  for (size_t i = 0; i < args.Count(); ++i) params.getArray()[i] = args.Given(i) ? ToAny(args.At(i)) : Any();
  Sequence<sal_Int16> outIndices;
  Sequence<Any> outParams;
  // Values in out parameters are not handed back; the caller gets the return value alone.
  FromAny(invocation->invoke(name, params, outIndices, outParams), result, document_);
}

}  // namespace

// The office must be running, as its context is used at once. The manager belongs to no document;
// documents come in through Load.
IDispatch* NewServiceManager() {
  Reference<lang::XMultiServiceFactory> manager(OfficeProcess::Get().Context()->getServiceManager(), UNO_QUERY_THROW);
  return new UnoObject(Any(manager), Reference<lang::XComponent>(), true);
}
