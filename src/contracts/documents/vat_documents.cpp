// The VAT invoice, the act and the protocol of one payment document of a contract.

#include <algorithm>

#include "common/number_format.h"
#include "contracts/document_text.h"
#include "contracts/documents/contract_template.h"
#include "office/output_name.h"

namespace vat_documents {

using namespace contract_template;

// "№ number от date in words" of the document that pays the line: a cash line's own, a
// paid invoice's payment order, a blank for an invoice not yet paid.
CString PaymentDocumentText(const _PLATA_REC& doc) {
  if (doc.bn != 0 && doc.nom_pp == 0) return "№ ______ от _______________";
  const bool cash = doc.bn == 0;
  CString text;
  text.Format("№ %ld от %s", static_cast<long>(cash ? doc.nom : doc.nom_pp),
              FormatDateInWords(cash ? doc.data : doc.data_pp).GetString());
  return text;
}

// The act (true) or the protocol: the same cells but for tables 6 and 7, which take
// the line's text and its price the other way round.
void FillActOrProtocol(WordSession& word, const _DOG_REC& dog, const _PLATA_REC& doc, bool act) {
  Tables tables(word);
  PutContractHead(tables, 1, dog);
  PutClientHead(tables, 4, dog);
  WordDriver text = tables[act ? 6 : 7];
  PutRow1(text, doc.osn, 1);
  if (act) PutRow1(text, ",", 1);
  WordDriver price = tables[act ? 7 : 6];
  PutRow1(price, FormatMoney(doc.sum), 2);
  PutRow1(price, WordsInBrackets(doc.sum), 4);
  PutSignatures(tables[8], dog, kSignatureDateBlank);
}

CString VatInvoiceName(const _DOG_REC& dog, const _PLATA_REC& doc) {
  CString number;
  number.Format("%ld", static_cast<long>(doc.sf_nom));
  return OutputName("Счет-фактура", dog.inn, number, doc.sf_data);
}

// The act and the protocol of the invoice: the act dated when it is issued.
CString ActName(const _DOG_REC& dog, const _PLATA_REC& doc) {
  return OutputName("Акт", dog.inn, InvoiceNumber(dog, doc), doc.act ? doc.act_data : CTime());
}

CString ProtocolName(const _DOG_REC& dog, const _PLATA_REC& doc) {
  return OutputName("Протокол", dog.inn, InvoiceNumber(dog, doc), doc.data);
}

}  // namespace vat_documents

void _DOG_REC::PrintVatInvoice(int index) {
  using namespace vat_documents;
  BuildPaymentDocument(
      *this, index, &ContractType::tmpl_sf, "Для выбранного типа договора не указано имя файла-шаблона", VatInvoiceName,
      [this](WordSession& word, _PLATA_REC& doc) {
        Tables tables(word);
        CString number, codes, buyer, quantity;
        number.Format("%ld", static_cast<long>(doc.sf_nom));
        WordDriver title = tables[1];
        PutRow1(title, number, 2);
        PutRow1(title, FormatDateInWords(doc.sf_data), 4);
        WordDriver parties = tables[2];
        // The seller is the office itself and ships its own work.
        const OfficeRequisites own = OwnRequisites();
        CString sellerCodes;
        sellerCodes.Format("%s / %s", own.inn.GetString(), own.kpp.GetString());
        PutCell(parties, own.name, 2, 1);
        PutCell(parties, own.address, 2, 2);
        PutCell(parties, sellerCodes, 2, 3);
        PutCell(parties, "он же", 2, 4);
        buyer.Format("%s, %s", org_name.GetString(), org_ur_adr.GetString());
        codes.Format("%s / %s", InnText(inn).GetString(), kpp.GetString());
        PutCell(parties, buyer, 2, 5);
        PutCell(parties, PaymentDocumentText(doc), 2, 6);
        PutCell(parties, org_name, 2, 7);
        PutCell(parties, org_ur_adr, 2, 8);
        PutCell(parties, codes, 2, 9);
        // A quantity below 1 never stands in a read file; the price is not divided by it.
        const int count = std::max(doc.sht, 1);
        quantity.Format("%d", count);
        const CString amount = FormatMoney(doc.sum);
        WordDriver items = tables[3];
        PutCell(items, doc.osn, 1, 4);
        PutCell(items, quantity, 4, 4);
        PutCell(items, FormatMoney(doc.sum / count), 5, 4);
        PutCell(items, amount, 6, 4);
        PutCell(items, amount, 6, 5);
        PutCell(items, amount, 10, 4);
        PutCell(items, amount, 10, 5);
      });
}

void _DOG_REC::PrintAct(int index) {
  using namespace vat_documents;
  BuildPaymentDocument(*this, index, &ContractType::tmpl_act, "Для выбранного типа договора не указано имя файла-шаблона",
                       ActName, [this](WordSession& word, _PLATA_REC& doc) { FillActOrProtocol(word, *this, doc, true); });
}

void _DOG_REC::PrintProtocol(int index) {
  using namespace vat_documents;
  BuildPaymentDocument(*this, index, &ContractType::tmpl_prot, "Для выбранного типа договора не указано имя файла-шаблона",
                       ProtocolName, [this](WordSession& word, _PLATA_REC& doc) {
                         FillActOrProtocol(word, *this, doc, false);
                       });
}
