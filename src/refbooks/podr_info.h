#pragma once
// podr_info.xml in the program folder: the details of the installation's own
// organisation: its subdivision, the current user, the office-suite choice, and the
// requisites of the budget-process participant that administers the payments.

#include <cstdint>

#include <pugixml.hpp>

#include "platform/text/cstring.h"

struct PodrInfo {
  int32_t cod = 0;  // subdivision code
  CString suf;      // subdivision suffix
  CString suf_pko;  // suffix of cash receipt orders
  CString name;
  CString adr;
  CString tel;
  CString mail;
  CString ubp_ruk_dol;  // budget-process participant: head's position
  CString ubp_ruk;      // head
  CString ubp_isp_tel;  // executor's telephone
  CString ubp_isp_dol;  // executor's position
  CString ubp_isp;      // executor
  CString ubp_name;
  CString ubp_kod;
  CString okpo_fo;
  CString ubp_ls;     // personal account
  CString orfk_name;  // treasury body
  CString orfk_kod;
  CString gadb_name;  // chief administrator of budget revenues
  CString gadb_kod;
  CString rschet_ubp;  // settlement account
  CString bik_ubp;
  CString kschet_ubp;  // correspondent account of the bank
  CString kpp_ubp;
  CString inn_ubp;
  int32_t USE_ORG = 0;  // 1: "МВД"
  CString user;         // user's name
  int32_t id = 0;       // user's code
  int32_t rt_value = 0;  // run-time value of the main window and group processing; not stored
  int32_t open_office = 0;  // 1: the office suite instead of Excel
  uint8_t rt_flag = 1;      // run-time flag of the declaration calculation; not stored

  void Reset() { *this = PodrInfo(); }
  // Resets the record, then reads every child TAB of the node named exactly PODRINFO.
  void ReadXml(const pugi::xml_node& node);
  // Appends the TAB named PODRINFO with the fields that are set as its attributes.
  void WriteXml(pugi::xml_node node) const;
};

extern PodrInfo _PODRINFO;

void LoadPodrInfo();
// Writes _PODRINFO; a failed write is shown.
void SavePodrInfo();
