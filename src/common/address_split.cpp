#include "common/address_split.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// A mark that begins with a blank ends its piece; one that ends with a blank begins it.
// minLength is the shortest piece the mark is taken from.
struct Mark {
  const char* text;
  int minLength;
};

bool HasMark(const CString& piece, const Mark& mark) {
  if (piece.GetLength() < mark.minLength) return false;
  int at = piece.Find(mark.text);
  if (at < 0) return false;
  if (mark.text[0] == ' ') return at + CString(mark.text).GetLength() == piece.GetLength();
  return at == 0;
}

// Moves the first piece that carries one of the marks into the field.
void TakePiece(std::vector<CString>& pieces, std::initializer_list<Mark> marks, CString& field) {
  for (size_t i = 0; i < pieces.size(); ++i) {
    for (const Mark& mark : marks) {
      if (HasMark(pieces[i], mark)) {
        field = pieces[i];
        pieces.erase(pieces.begin() + i);
        return;
      }
    }
  }
}

// A whole number written plainly: its C atol, printed back, gives the piece. The value is
// read as the original's 32-bit atol reads it, clamped beyond 32 bits, so a longer number
// (a telephone or an account number) is no postal index.
bool IsPlainNumber(const CString& piece) {
  long value = std::strtol(piece, nullptr, 10);
  if (value > INT32_MAX) value = INT32_MAX;
  if (value < INT32_MIN) value = INT32_MIN;
  CString printed;
  printed.Format("%ld", value);
  return printed == piece;
}

// Each non-empty field followed by ", ", then the trailing blanks and commas cut off.
CString JoinFields(std::initializer_list<const CString*> fields) {
  CString line;
  for (const CString* field : fields)
    if (!field->IsEmpty()) line.AppendFormat("%s, ", field->GetString());
  line.TrimRight(' ');
  line.TrimRight(',');
  return line;
}

}  // namespace

void ParsedAddress::SplitAddress(const char* text) {
  *this = ParsedAddress();
  std::vector<CString> pieces;
  CString source(text);
  for (int start = 0;;) {
    int comma = source.Find(',', start);
    CString piece = comma < 0 ? source.Mid(start) : source.Mid(start, comma - start);
    pieces.push_back(piece.Trim(' '));
    if (comma < 0) break;
    start = comma + 1;
  }

  for (size_t i = 0; i < pieces.size(); ++i) {
    if (IsPlainNumber(pieces[i])) {
      index = pieces[i];
      pieces.erase(pieces.begin() + i);
      break;
    }
  }
  TakePiece(pieces, {{" обл", 5}, {" респ", 6}}, region);
  TakePiece(pieces, {{" р-н", 5}, {" район", 0}}, district);
  TakePiece(pieces, {{" г", 0}, {"г ", 0}}, town);
  TakePiece(pieces, {{" п", 0}, {" д", 0}, {" пгт", 0}, {" аул", 0}, {" с", 0}}, settlement);
  TakePiece(pieces, {{" ул", 4}, {" пр-кт", 0}, {"ул ", 0}, {"пр-кт ", 0}}, street);
  TakePiece(pieces, {{"д ", 0}, {"дом ", 0}}, house);
  TakePiece(pieces, {{"корп ", 0}, {"стр ", 0}}, building);
  TakePiece(pieces, {{"к ", 0}, {"помещение ", 0}}, premises);

  for (const CString& piece : pieces) rest.AppendFormat("%s, ", piece.GetString());
  rest.TrimRight(' ');
  rest.TrimRight(',');
}

CString ParsedAddress::LocalityLine() const {
  return JoinFields({&district, &town, &settlement});
}

CString ParsedAddress::StreetLine() const {
  return JoinFields({&street, &house, &building, &premises, &rest});
}
