// The lookups of waste facilities in the directory: a landfill by its number, a
// receiving organisation by INN and place, and the landfill that serves a municipality.

#include <cstdlib>
#include <functional>

#include "common/codes.h"
#include "common/text_utils.h"
#include "refbooks/oktmo_spr.h"

namespace {

// Old landfill numbers of subject 52 and the numbers that replace them.
int16_t RenumberedLandfill52(int16_t number) {
  // Numbers outside the table pass unchanged; 303 and 304 both lead to 44.
  switch (number) {
    case 26: return 323;
    case 303:
    case 304: return 44;
    case 316: return 55;
    case 318: return 32;
    case 328: return 47;
    default: return number;
  }
}

// A register number without blanks and dashes, the form in which numbers are compared.
CString RegisterKey(const CString& number) {
  // "12-3 45" and "1234 5" both become "12345". Both sides of a comparison have to pass through
  // here.
  CString key = number;
  key.Remove(' ');
  key.Remove('-');
  return key;
}

// The first landfill of the subject that the test accepts; -1 when none.
int FirstLandfill(const _SUBJ& subject, const std::function<bool(const _WSO_REC&)>& test) {
  // The result is a position in polyhon_v, not a landfill number. When several landfills pass the
  // test, their order in the list decides.
  for (size_t k = 0; k < subject.polyhon_v.size(); ++k)
    if (test(subject.polyhon_v[k])) return static_cast<int>(k);
  return -1;
}

// The three lookups that choose a landfill fill their outputs here, so they agree on the
// coefficient: 0.3 when use_03coef is set, otherwise 1.0.
void SetChoice(const _WSO_REC& landfill, uint16_t& outNumber, uint16_t& outRazm, double& outCoef) {
  outNumber = landfill.i;
  outRazm = static_cast<uint16_t>(landfill.razm_spec);
  outCoef = landfill.use_03coef != 0 ? 0.3 : 1.0;
}

}  // namespace

// The loop does not stop at a match, so among landfills with the same number the last one is
// returned, while FindPolyhonIndex gives the first. The result is a copy; its found field is set
// to 2 only on a match.
_WSO_REC _SUBJ::FindPolyhonByNo(uint16_t number) const {
  _WSO_REC r;
  for (const _WSO_REC& landfill : polyhon_v) {
    if (landfill.i != number) continue;
    r = landfill;
    r.found = 2;
  }
  return r;
}

int _SUBJ::FindPolyhonIndex(uint16_t number) const {
  for (size_t k = 0; k < polyhon_v.size(); ++k)
    if (polyhon_v[k].i == number) return static_cast<int>(k);
  return -1;
}

// The number is both input and output: for subject 52 the caller's variable receives the
// replacement, for example 323 for 26, even if no landfill then carries it.
_WSO_REC _OKTMO_SPR::FindPolyhon(int16_t S, int16_t& number) {
  _loadOktmoSpr(S);
  const int index = FindSubjectIndex(S);
  if (index < 0) return _WSO_REC();
  if (S == 52) number = RenumberedLandfill52(number);
  // Tested before the cast, since -1 would turn into 65535 as an unsigned 16-bit number.
  if (number < 0) return _WSO_REC();
  return (*this)[index].FindPolyhonByNo(static_cast<uint16_t>(number));
}

int _OKTMO_SPR::FindTorgIndex(int16_t S, const CString& inn, const CString& code) {
  const int index = FindSubjectIndex(S);
  if (index < 0) return -1;
  const CString prefix = code.Left(5);
  // The INN given and each stored INN go through PadInnLeft, so they are compared in the same
  // form. Of the code only the first five characters count, so receivers anywhere in the same
  // district match.
  const CString key = PadInnLeft(inn);
  _loadOktmoSpr(S);
  const std::vector<_WSO_REC>& torg = (*this)[index].torg_v;
  for (size_t k = 0; k < torg.size(); ++k)
    if (PadInnLeft(torg[k].inn) == key && torg[k].M.Left(5) == prefix) return static_cast<int>(k);
  return -1;
}

_WSO_REC _OKTMO_SPR::FindTorg(int16_t S, const CString& inn, const CString& code) {
  _loadOktmoSpr(S);
  _WSO_REC r;
  // An empty code would give an empty prefix, which equals that of a receiver with an empty M, so
  // it is refused before the search.
  if (inn.IsEmpty() || code.IsEmpty() || S < 1) return r;
  const int index = FindSubjectIndex(S);
  if (index < 0) return r;
  const int pos = FindTorgIndex(S, inn, code);
  if (pos < 0) return r;
  r = (*this)[index].torg_v[pos];
  r.found = 2;
  return r;
}

// The municipality lookups below may load other subjects; that never resizes the
// subject list or this subject's landfills, so the subject and positions stay valid.
bool _OKTMO_SPR::FindPolyhonByGroro(const CString& code, const CString& number,
                                    uint16_t& outNumber, uint16_t& outSubject,
                                    uint16_t& outRazm, double& outCoef) {
  // The coefficient is not reset here: outCoef is written only when a landfill is chosen.
  outNumber = outSubject = outRazm = 0;
  const CString key = RegisterKey(number);
  if (code.IsEmpty()) return false;
  const _SUBJ* subject = GetSubjectByPrefix(static_cast<uint16_t>(std::atoi(code.Left(2))));
  if (!subject) return false;
  // Set before the municipality is checked, so a false result can still carry the subject's
  // number.
  outSubject = static_cast<uint16_t>(subject->S);
  const _OKTMO_REC place = FindMunicipalityAny(code, true);
  if (place._stat == 0) return false;

  int pos = -1;
  // The length is that of the text as given, blanks and dashes included: "1-2" has three
  // characters and goes straight to the search by group.
  if (number.GetLength() > 3) {
    // A document of the landfill, then its own register number, carries the number.
    pos = FirstLandfill(*subject, [&key](const _WSO_REC& landfill) {
      // One landfill is tested in full, documents and own number, before the next. An earlier
      // landfill's own number therefore wins over a later landfill's document.
      for (const _WSO_PLACE& document : landfill.goro_v)
        if (SameNoCase(RegisterKey(document.GN), key)) return true;
      return !landfill.GRORO.IsEmpty() && SameNoCase(RegisterKey(landfill.GRORO), key);
    });
  }
  // A landfill in the municipality's group, a specialised one first.
  auto inGroup = [this, &place](const _WSO_REC& landfill) {
    // The landfill's own code is resolved through the directory and the group codes P are
    // compared, so a landfill in another settlement of the same group is accepted too.
    return SameNoCase(FindMunicipalityAny(landfill.M, true).P, place.P);
  };
  if (pos < 0)
    pos = FirstLandfill(*subject, [&inGroup](const _WSO_REC& landfill) {
      return inGroup(landfill) && landfill.razm_spec != 0;
    });
  // Reached when the group has no landfill with razm_spec set; the first one in the group is then
  // taken.
  if (pos < 0) pos = FirstLandfill(*subject, inGroup);
  if (pos < 0) return false;
  SetChoice(subject->polyhon_v[pos], outNumber, outRazm, outCoef);
  return true;
}

// Matches a landfill only by its own register number, without the documents or the fall-back to
// the municipality's group that FindPolyhonByGroro has. The subject's number is given out only on
// success.
bool _OKTMO_SPR::FindWasteFacility(const CString& code, const CString& number, uint16_t& outSubject,
                                    uint16_t& outNumber, uint16_t& outRazm, double& outCoef) {
  outSubject = outNumber = outRazm = 0;
  outCoef = 0;
  const CString key = RegisterKey(number);
  // Two characters are needed for the subject's prefix. A number made only of blanks and dashes
  // leaves an empty key and is refused.
  if (code.GetLength() < 2 || key.IsEmpty()) return false;
  // GetSubjectByPrefix searches the subject list as it stands in memory, so the list is read
  // first.
  _loadSubjRf();
  const _SUBJ* subject = GetSubjectByPrefix(static_cast<uint16_t>(std::atoi(code.Left(2))));
  if (!subject) return false;
  const int pos = FirstLandfill(*subject, [&key](const _WSO_REC& landfill) {
    return !landfill.GRORO.IsEmpty() && SameNoCase(RegisterKey(landfill.GRORO), key);
  });
  if (pos < 0) return false;
  outSubject = static_cast<uint16_t>(subject->S);
  SetChoice(subject->polyhon_v[pos], outNumber, outRazm, outCoef);
  return true;
}

// Tries a ranked list of tests and takes the first landfill that passes the strongest test met.
// The outputs other than outSubject stay 0, and outCoef stays untouched, when no test is met.
bool _OKTMO_SPR::FindPolyhonParams(const CString& code, const CString& id, const CString& groro,
                                   uint16_t& outNumber, uint16_t& outSubject,
                                   uint16_t& outRazm, double& outCoef) {
  outNumber = outSubject = outRazm = 0;
  if (code.IsEmpty()) return false;
  const CString key = code.Left(8);
  const _SUBJ* subject = GetSubjectByPrefix(static_cast<uint16_t>(std::atoi(code.Left(2))));
  if (!subject) return false;
  outSubject = static_cast<uint16_t>(subject->S);
  // Only checks that the directory knows the code; the tests below compare the text of the code
  // itself.
  if (FindMunicipalityAny(code, false)._stat == 0) return false;

  auto starts = [](const CString& text, const CString& prefix, int length) {
    // Both texts are cut to the length. A five-character code gives the key "22458", which differs
    // from "22458553" in the eight-character tests but equals its first five characters in the
    // last two.
    return SameNoCase(text.Left(length), prefix.Left(length));
  };
  // The order is the ranking: the facility's id, its register number, the same eight characters
  // with a register number present, the same with razm_spec set, the same alone, and last the same
  // five characters. Within a rank, o is tried before M. Unlike the other lookups, the register
  // number is compared here with its blanks and dashes.
  const std::function<bool(const _WSO_REC&)> criteria[] = {
      [&id](const _WSO_REC& w) { return !id.IsEmpty() && SameNoCase(w.ID_WSO, id); },
      [&groro](const _WSO_REC& w) { return !groro.IsEmpty() && SameNoCase(w.GRORO, groro); },
      [&](const _WSO_REC& w) { return starts(w.o, key, 8) && !w.GRORO.IsEmpty(); },
      [&](const _WSO_REC& w) { return starts(w.M, key, 8) && !w.GRORO.IsEmpty(); },
      [&](const _WSO_REC& w) {
        // A landfill's M may hold one of a settlement's codes M1 to M5; the lookup turns it into
        // that settlement's M before comparing.
        return !w.GRORO.IsEmpty() && starts(FindMunicipality(w.M, false).M, key, 8);
      },
      [&](const _WSO_REC& w) { return starts(w.o, key, 8) && w.razm_spec != 0; },
      [&](const _WSO_REC& w) { return starts(w.M, key, 8) && w.razm_spec != 0; },
      [&](const _WSO_REC& w) { return starts(w.o, key, 8); },
      [&](const _WSO_REC& w) { return starts(w.M, key, 8); },
      [&](const _WSO_REC& w) { return starts(w.o, key, 5); },
      [&](const _WSO_REC& w) { return starts(w.M, key, 5); },
  };
  // Each test runs over the whole list before the next one starts, so a weak match early in the
  // list cannot displace a stronger one further down.
  for (const auto& test : criteria) {
    const int pos = FirstLandfill(*subject, test);
    if (pos < 0) continue;
    SetChoice(subject->polyhon_v[pos], outNumber, outRazm, outCoef);
    return true;
  }
  return false;
}
