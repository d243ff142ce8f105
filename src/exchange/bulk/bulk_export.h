#pragma once
// The exports of the data-exchange window in the own exchange XML: the bulk export of
// enterprise files with their calculations, contract files, waste-norm stores and payer
// files into one file, and the separate export of one file per site and period.

#include <cstdint>
#include <vector>

#include "exchange/bulk/bulk_run.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

struct _VORUN_XML_EXPORT;

// The window's export options.
struct ExchangeExportOptions {
  bool all = false;        // "все": every period, every region
  bool calculations = false;  // "Расчеты платы"
  bool withCalculations = false;  // "наличие расчетов"
  int16_t yearFrom = 0, quarterFrom = 0, yearTo = 0, quarterTo = 0;
  CTime changedSince;      // 0: the period range holds
  bool contracts = false;  // "Договоры"
  bool norms = false;      // "Нормирование"
  bool payers = false;     // "Реестр"
  bool payments = false;   // "Платежи", only with the payer files
  int32_t subdivision = -1;  // -1: any subdivision
};

// The enterprises a run was opened for: one key (or INN), or the registry's keys.
struct ExchangeKeys {
  CString inn;
  std::vector<CString> registry;
};

// Whether any export object (payer files, contracts, calculations, norms) is chosen.
bool HasExportChoice(const ExchangeExportOptions& options);

enum class BulkExportResult { NothingChosen, Cancelled, Written, NotWritten };

// Gathers by the options into the set (its earlier items stay) and writes it, not
// quiet. Without a key and a registry list the calculation step fills the registry list
// with every key of the base, which it keeps. The set is left empty on every path but
// NothingChosen.
BulkExportResult ExportExchangeXml(_VORUN_XML_EXPORT& set, const ExchangeExportOptions& options, ExchangeKeys& keys,
                                   BulkProgress& progress);

// One file "<run>\<INN>_<site>_<Y>_<K>_<N>.xml" for every period in range (or changed
// since) of every site of the keys, in a new run folder "Xml_rep\es_<seconds>\"; a
// period whose NV is set is left out; so is a site whose INN is no proper key, and a
// site without identifiers whose file could not be given them. A given
// INN replaces the INN list first. Gives the number of files written.
int ExportSeparately(const ExchangeExportOptions& options, const CString& inn, std::vector<CString>& innList,
                     BulkProgress& progress, const BulkClock& clock = {});
