#pragma once
// The least a read of an enterprise file's header must do, none of it the program's code:
// the file's first bytes read (more while the OBJ start tag has not ended in them), the
// tag's attributes found and each value taken out as a record holds it, copied, with the
// entities of the value decoded.

#include <string>
#include <string_view>
#include <vector>

#include "floor_io.h"

// One attribute of the header: its name, a view into the bytes read, and its value.
struct FloorHeaderField {
  std::string_view name;
  std::string value;
};

namespace floor_header {

inline bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The value's text with the XML entities it may hold decoded.
inline void TakeValue(std::string_view raw, std::string& value) {
  if (raw.find('&') == std::string_view::npos) {
    value.assign(raw);
    return;
  }
  value.clear();
  static const std::pair<std::string_view, char> kEntities[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
  for (size_t i = 0; i < raw.size(); ++i) {
    bool decoded = false;
    for (const auto& [entity, c] : kEntities)
      if (raw.substr(i).starts_with(entity)) {
        value += c;
        i += entity.size() - 1;
        decoded = true;
        break;
      }
    if (!decoded) value += raw[i];
  }
}

}  // namespace floor_header

// The attributes of the OBJ start tag of the text; false when the tag does not end in it.
inline bool FloorHeaderFields(std::string_view text, std::vector<FloorHeaderField>& fields) {
  using floor_header::Blank;
  fields.clear();
  size_t at = text.find("<OBJ");
  if (at == std::string_view::npos) return false;
  at += 4;
  while (true) {
    while (at < text.size() && Blank(text[at])) ++at;
    if (at >= text.size()) return false;
    if (text[at] == '>' || text[at] == '/') return true;
    const size_t equals = text.find('=', at);
    if (equals == std::string_view::npos || equals + 1 >= text.size()) return false;
    const char quote = text[equals + 1];
    const size_t end = text.find(quote, equals + 2);
    if (end == std::string_view::npos) return false;
    FloorHeaderField& field = fields.emplace_back();
    field.name = text.substr(at, equals - at);
    floor_header::TakeValue(text.substr(equals + 2, end - equals - 2), field.value);
    at = end + 1;
  }
}

// The header of the file: its first 2 KB read, eight times more while its OBJ start tag
// has not ended; false when it cannot be read or has none.
inline bool FloorReadHeader(const std::string& path, FloorBytes& bytes, std::vector<FloorHeaderField>& fields) {
  for (size_t most = 2048;; most *= 8) {
    if (!FloorRead(path, bytes, most)) return false;
    if (FloorHeaderFields(bytes.view(), fields)) return true;
    if (bytes.size() < most) return false;
  }
}

// The value of the field of that name, empty when there is none.
inline std::string FloorHeaderValue(std::vector<FloorHeaderField>& fields, std::string_view name) {
  for (FloorHeaderField& field : fields)
    if (field.name == name) return std::move(field.value);
  return {};
}
