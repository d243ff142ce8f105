// The documents of one payment document of a contract: the invoice of a payment by bank
// transfer, the cash receipt order of a cash payment, and the act with its protocol.

#include "common/amount_words.h"
#include "common/number_format.h"
#include "contracts/document_text.h"
#include "contracts/documents/contract_template.h"
#include "office/output_name.h"

namespace payment_documents {

using namespace contract_template;

// The quantity as printed: raised to 1 in the record when it is below.
CString Quantity(_PLATA_REC& doc) {
  if (doc.sht < 1) doc.sht = 1;
  CString text;
  text.Format("%d", doc.sht);
  return text;
}

// Rubles and kopecks of a printed amount: before and after its separator, the kopecks
// cut to two; "00" without a separator.
void SplitAmount(CString amount, CString& rubles, CString& kopecks) {
  amount.Replace(',', '.');
  const int point = amount.Find('.');
  if (point < 0) {
    rubles = amount;
    kopecks = "00";
    return;
  }
  rubles = amount.Left(point);
  kopecks = amount.Mid(point + 1).Left(2);
}

// The item row and the total row of an item table: text, quantity, unit price, amount.
void PutItemRows(WordDriver table, _PLATA_REC& doc) {
  const CString quantity = Quantity(doc);
  const CString amount = FormatMoney(doc.sum);
  PutCell(table, doc.osn, 1, 2);
  PutCell(table, quantity, 3, 2, 9);
  PutCell(table, FormatMoney(doc.sum / doc.sht), 4, 2, 9);
  PutCell(table, amount, 5, 2, 9);
  PutCell(table, amount, 5, 3, 9);
}

CString InvoiceName(const _DOG_REC& dog, const _PLATA_REC& doc) {
  return OutputName("Счет", dog.inn, InvoiceNumber(dog, doc), doc.data);
}

CString CashReceiptName(const _DOG_REC& dog, const _PLATA_REC& doc) {
  return OutputName("Приходный кассовый ордер", dog.inn, doc.CashNumberText(), doc.data);
}

// Dated when the act is issued.
CString ActWithProtocolName(const _DOG_REC& dog, const _PLATA_REC& doc) {
  return OutputName("Акт с протоколом", dog.inn, InvoiceNumber(dog, doc), doc.act ? doc.act_data : CTime());
}

}  // namespace payment_documents

void _DOG_REC::PrintInvoice(int index) {
  using namespace payment_documents;
  BuildPaymentDocument(*this, index, &ContractType::tmpl_ch, "Для выбранного типа договора не указано имя файла-шаблона",
                       InvoiceName, [this](WordSession& word, _PLATA_REC& doc) {
                         Tables tables(word);
                         // The payee and the supplier: the office itself.
                         const OfficeRequisites own = OwnRequisites();
                         WordDriver payee = tables[1];
                         PutCell(payee, own.bank, 1, 1);
                         PutCell(payee, own.bik, 3, 1);
                         PutCell(payee, own.correspondent, 3, 2);
                         PutCell(payee, own.Codes(), 1, 3);
                         PutCell(payee, own.account, 3, 3);
                         PutCell(payee, own.name, 1, 4);
                         PutRow1(tables[2], own.Supplier(), 2);
                         WordDriver title = tables[3];
                         PutRow1(title, InvoiceNumber(*this, doc), 2);
                         PutRow1(title, "от " + FormatDateInWords(doc.data), 3);
                         PutRow1(tables[4], org_name, 2);
                         WordDriver codes = tables[5];
                         PutRow1(codes, InnText(inn), 2);
                         PutRow1(codes, kpp, 4);
                         PutRow1(tables[6], phone, 2);
                         PutItemRows(tables[7], doc);
                         PutRow1(tables[8], SumToWords(doc.sum, true), 2);
                       });
}

void _DOG_REC::PrintCashReceiptOrder(int index) {
  using namespace payment_documents;
  BuildPaymentDocument(*this, index, &ContractType::tmpl_pko, "Не указано имя файла-шаблона", CashReceiptName,
                       [this](WordSession& word, _PLATA_REC& doc) {
                         Tables tables(word);
                         WordDriver form = tables[1];
                         const CString amount = FormatMoney(doc.sum);
                         const CString words = SumToWords(doc.sum, true);
                         const CString reference = ContractReference(*this);
                         const CString date = FormatDateInWords(doc.data);
                         CString rubles, kopecks, number;
                         SplitAmount(amount, rubles, kopecks);
                         number.Format("%ld", static_cast<long>(doc.nom));
                         // The order on the left, its receipt on the right.
                         PutCell(form, doc.CashNumberText(), 2, 13);
                         PutCell(form, doc.data.Format("%d.%m.%Y"), 3, 13);
                         PutCell(form, amount, 6, 20, 11);
                         PutCell(form, org_name, 1, 22);
                         PutCell(form, reference, 1, 24);
                         PutCell(form, words, 1, 25);
                         PutCell(form, number, 8, 9);
                         PutCell(form, date, 8, 10);
                         PutCell(form, org_name, 8, 12);
                         PutCell(form, reference, 13, 17);
                         PutCell(form, rubles, 14, 20);
                         PutCell(form, kopecks, 16, 20);
                         PutCell(form, words, 6, 22);
                         PutCell(form, date, 6, 26);
                       });
}

void _DOG_REC::PrintActWithProtocol(int index) {
  using namespace payment_documents;
  BuildPaymentDocument(*this, index, &ContractType::tmpl_act_prot,
                       "Для выбранного типа договора не указано имя файла-шаблона", ActWithProtocolName,
                       [this](WordSession& word, _PLATA_REC& doc) {
                         Tables tables(word);
                         // The protocol: tables 1 to 8, its dates left to fill by hand.
                         PutContractHead(tables, 1, *this);
                         PutClientHead(tables, 4, *this);
                         WordDriver price = tables[6];
                         PutRow1(price, FormatMoney(doc.sum), 2);
                         PutRow1(price, WordsInBrackets(doc.sum), 4);
                         PutRow1(tables[7], doc.osn, 1);
                         PutSignatures(tables[8], *this, kSignatureDateBlank);
                         // The act: tables 9 to 14, dated when the act is issued.
                         PutContractHead(tables, 9, *this);
                         PutCell(tables[11], ContractReference(*this), 2, 2);
                         PutItemRows(tables[12], doc);
                         PutRow1(tables[13], SumToWords(doc.sum, true), 2);
                         PutSignatures(tables[14], *this,
                                       doc.act ? FormatDateInWords(doc.act_data) : CString(kSignatureDateBlank));
                       });
}
