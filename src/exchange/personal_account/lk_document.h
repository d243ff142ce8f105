#pragma once
// Members of a personal-account document. The document mirrors the regulator's JSON
// objects: each element is one member, its attribute "type" tells the member's kind and
// "ref" the service's model type of an object. Texts reach these writers already in
// UTF-8; readers give cp1251 unless told to keep the bytes.

#include <pugixml.hpp>

#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

namespace lk_doc {

// An object member: type "object", then ref when given.
pugi::xml_node AddObject(pugi::xml_node parent, const char* name, const char* ref);
// A collection member: type "collection".
pugi::xml_node AddCollection(pugi::xml_node parent, const char* name);
// A null member: type "null", no content.
void AddNull(pugi::xml_node parent, const char* name);
// A text or decimal member without attributes; an empty text is written "<x></x>".
void AddText(pugi::xml_node parent, const char* name, const char* text);
// A text member that becomes null when empty.
void AddTextOrNull(pugi::xml_node parent, const char* name, const CString& text);
void AddInteger(pugi::xml_node parent, const char* name, int value);
void AddBoolean(pugi::xml_node parent, const char* name, bool value);
// A reference object with one key child: <name type="object" ref="..."><key>text</key>.
void AddReference(pugi::xml_node parent, const char* name, const char* ref, const char* key,
                  const char* text);
// A quantity, rate or coefficient; a payment sum with two decimals.
void AddQuantity(pugi::xml_node parent, const char* name, double value);
void AddSum(pugi::xml_node parent, const char* name, double value);
void AddDate(pugi::xml_node parent, const char* name, CTime date);

CString DateText(CTime date);      // yyyy-mm-dd
CString DateTimeText(CTime time);  // yyyy-mm-dd hh:mm:ss

// Readers: the first child of that name. Texts are trimmed; converted to cp1251 unless
// keepUtf8; dates are ISO dates, 0 outside 1990 to 2038.
CString Text(const pugi::xml_node& parent, const char* name, bool keepUtf8 = false);
int Integer(const pugi::xml_node& parent, const char* name);
double Decimal(const pugi::xml_node& parent, const char* name);
CTime Date(const pugi::xml_node& parent, const char* name);
// A section switch counts only as the exact word "true" after trimming.
bool Enabled(const pugi::xml_node& section);
// The OKTMO of a municipality object child, without conversion; the flat member
// "<name>_oktmo" of older files when the object is missing.
CString MunicipalityOktmo(const pugi::xml_node& parent, const char* name);
// A document's kind: the key inside permitting_type as written, else a root_id child of
// the document itself, as older files hold it.
int PermittingType(const pugi::xml_node& document, const char* key);

}  // namespace lk_doc
