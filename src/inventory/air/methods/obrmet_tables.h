#pragma once
// The metal-machining method tables of st_5m.xml: the tree process > operation >
// equipment > characteristic > substance with specific emissions in g/s per unit, and
// the coolant types with their aerosol per kW. Edited in place by the method editor.

#include <vector>

#include "common/book_record_id.h"
#include "refbooks/spr_item.h"

// Pollutant code I (10000: the machined metal's) and specific emission C, g/s per unit.
// Each level's record carries its identity in the book's saves (book_id), never stored.
struct ObrMetSubstance : _SPR_ITEM {
  double C = 0;
  BookRecordId book_id;
};

struct ObrMetCharacteristic : _SPR_ITEM {
  std::vector<ObrMetSubstance> substances;
  BookRecordId book_id;
};

struct ObrMetEquipment : _SPR_ITEM {
  int32_t S = 0;  // a grinding machine
  std::vector<ObrMetCharacteristic> characteristics;
  BookRecordId book_id;
};

struct ObrMetOperation : _SPR_ITEM {
  std::vector<ObrMetEquipment> equipment;
  BookRecordId book_id;
};

struct ObrMetProcess : _SPR_ITEM {
  std::vector<ObrMetOperation> operations;
  BookRecordId book_id;
};

// A coolant type: its aerosol's pollutant code V and the aerosol per kW in 1e-5 g/s,
// T for other equipment, S for grinding machines.
struct SojType : _SPR_ITEM {
  int32_t V = 0;
  double T = 0, S = 0;
  BookRecordId book_id;
};

extern std::vector<ObrMetProcess> obrmet_v;
extern std::vector<SojType> sojtype_v;

// Loads the welding tables first when they are not there (for the metal list); true at
// once when both machining tables hold rows; otherwise reads the file anew into emptied
// tables, false only when it cannot be read.
bool LoadObrMetTables(const char* fileName);
// Reads the file again, whatever the tables hold: the edits in memory are dropped.
bool ReloadObrMetTables(const char* fileName);
// Applies this program's changes of both tables to the file under its lock, by number at
// every level; false when they were not written (said).
[[nodiscard]] bool SaveObrMetTables(const char* fileName);

int FindObrMetProcess(int32_t process);
int FindObrMetOperation(int32_t process, int32_t operation);
int FindObrMetEquipment(int32_t process, int32_t operation, int32_t equipment);
int FindObrMetCharacteristic(int32_t process, int32_t operation, int32_t equipment, int32_t characteristic);
int FindObrMetSubstance(int32_t process, int32_t operation, int32_t equipment, int32_t characteristic, int32_t code);
int FindSojType(int32_t type);

// The elements on a path of numbers, each null when it or a level above is missing.
struct ObrMetPath {
  ObrMetProcess* process = nullptr;
  ObrMetOperation* operation = nullptr;
  ObrMetEquipment* equipment = nullptr;
  ObrMetCharacteristic* characteristic = nullptr;
};
// The path down to the given depth (1 to 4 levels) of the numbers.
ObrMetPath FindObrMetPath(int depth, int32_t process, int32_t operation = 0, int32_t equipment = 0,
                          int32_t characteristic = 0);
