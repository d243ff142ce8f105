#pragma once
// The bank directory base.xml of the reference folder (root biks, one bik element per
// bank with the attributes bik, name, namemini and ks), made outside the system and only
// read: the contract card takes a client's bank name and correspondent account from it.

struct _DOG_REC;

// Sets org_bank and org_ksh of the bank whose code equals org_bik (the first such
// element), reading the file anew; false, after the message, when nothing changed.
bool FillBankFromDirectory(_DOG_REC& dog);
