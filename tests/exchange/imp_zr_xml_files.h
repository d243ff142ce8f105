#pragma once
// Payment-calculation files (root RASCH) for the tests of the XML data import: one payer
// with its objects, whose OKATO the tests' municipality directory knows.

#include <string>

#include "oktmo_rows.h"

inline constexpr char kInnA[] = "5260000001";  // both pass the INN check
inline constexpr char kInnB[] = "7707083893";

// A calculation file of one payer with its objects ("<OBJ .../>" texts).
inline std::string Rasch(const char* inn, const std::string& objects, int year = 2023, int quarter = 4) {
  return "<?xml version=\"1.0\" encoding=\"windows-1251\"?><RASCH NPR=\"182\"><HEADER DATA=\"15.01.2024\"/>"
         "<TL KV=\"" + std::to_string(quarter) + "\" GOD=\"" + std::to_string(year) +
         "\" NKOR=\"0\" RNADZ=\"Департамент Росприроднадзора\"><PPOLZ NAIM=\"ООО Заря\" ADR=\"г. Бор\" "
         "RYK=\"Иванов\" GLBUH=\"Сидорова\" INN=\"" + inn + "\" KPP=\"526001001\" TEL=\"1\"><KEZ/>" + objects +
         "</PPOLZ></TL></RASCH>";
}

inline std::string Object(const char* name) {
  return std::string("<OBJ NAIM=\"") + name + "\" ADR=\"ул. 1\" OKATO=\"22401000000\" REGN=\"7\">"
         "<SUML SM_BL=\"100\" SMVS=\"100\" KBK=\"04811201010016000120\"/></OBJ>";
}


// The municipality of the files' OKATO, in subject 52.
inline void AddImportMunicipality() {
  _SUBJ subject;
  subject.S = 52;
  subject.P = 22;
  _RAION district;
  district.M = "22701";
  district.oktmo_v.push_back(Municipality("22701000000", "22401000000", "Бор", "22701000", 1, ""));
  subject.raion_v = {district};
  OKTMO_SPR.push_back(subject);
}
