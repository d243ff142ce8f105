// The waste facility card: the chain of OK's refusals, the receiver's INN padded, the
// duplicate in one district, the licence dates, the read-only card of a user without the
// administrator role, the landfill's operating organisation, and the card's wastes and
// documents.

#include <algorithm>

#include <gtest/gtest.h>

#include "facility_page_fixture.h"
#include "model/waste_row.h"
#include "refbooks/pages/dlg_reg_docs.h"
#include "refbooks/pages/wso_card_dlg.h"
#include "refbooks/pages/wso_waste_dlg.h"

namespace {

using D = WinTestDriver;

class WsoCard : public FacilityPageTest {};

// Each click on OK stops at the first failed check, so the messages give the order of the checks.
// Nine clicks give fourteen messages: the first four clicks give one each, and from the ten-digit
// INN on each click first gives the INN question and then the next refusal or, at the end, the
// save question.
TEST_F(WsoCard, OkRefusesInOrderAndStoresTheReceiverWithItsInnPadded) {
  CWsoCardDlg card;
  // With _torg set the card works on a receiver, a record of the kind kept in torg_v; the landfill
  // tests leave it unset and use polyhon_v.
  card._torg = true;
  card.rec.subj = 52;
  // One character short of the eleven in the codes picked later, so the first OK refuses the place
  // although the field is not empty.
  card.rec.o = "2220350100";  // ten characters
  // The padded ten-digit INN fails the twelve-digit check: "No" goes on, each time.
  messages_.AnswerTo("Сохранить изменения?", IDYES);
  driver_.OnModal(IDD_WSO_CARD, [&](CDialog& shown) {
    D::Click(&shown, IDOK);
    // The district of Arzamas already has an organisation with this INN.
    ChooseMunicipality("22603000111", "22203804001", "с Выездное");
    D::Click(&shown, IDC_CARD_PLACE);
    EXPECT_EQ(D::Text(&shown, IDC_CARD_OKATO), "22203804001");
    D::Click(&shown, IDOK);
    D::Type(&shown, IDC_CARD_NAME, "ООО Новое");
    D::Click(&shown, IDOK);
    // Eight digits get the same refusal as an empty INN.
    D::Type(&shown, IDC_CARD_INN, "12345678");
    D::Click(&shown, IDOK);
    // Type appends, so the INN is now 1234567890. Its length is accepted, and the check for a
    // duplicate in the district is reached.
    D::Type(&shown, IDC_CARD_INN, "90");
    D::Click(&shown, IDOK);
    // Another district takes it.
    ChooseMunicipality("22637000101", "22437812000", "с Безводное");
    D::Click(&shown, IDC_CARD_PLACE);
    // Turning the licence on adds its number, term and activity to what OK requires.
    D::Click(&shown, IDC_CARD_LICENCE);
    D::Click(&shown, IDOK);
    D::Type(&shown, IDC_CARD_LN, "052 00999");
    D::PickDate(&shown, IDC_CARD_LS, 2036, 5, 1);
    // A licence that starts and ends on the same day counts as having no term; the later end date
    // set below passes.
    D::PickDate(&shown, IDC_CARD_LE, 2036, 5, 1);
    D::Click(&shown, IDOK);
    D::PickDate(&shown, IDC_CARD_LE, 2038, 1, 1);
    D::Click(&shown, IDOK);
    D::Type(&shown, IDC_CARD_LD, "сбор");
    D::Click(&shown, IDOK);
  });
  EXPECT_EQ(card.DoModal(), IDOK);
  const std::string badInn = "Введенный ИНН не КОРРЕКТЕН!\n\nОтменить операцию?";
  const std::vector<std::string> expected = {
      "Укажите ОКАТО места размещения!",
      "Укажите название организации!",
      "Укажите корректный ИНН организации!",
      "Укажите корректный ИНН организации!",
      badInn,
      "В выбранном районе эта организация уже существует!",
      badInn,
      "Не указан номер лицензии!",
      badInn,
      "Не указан срок действия лицензии!",
      badInn,
      "Не указана деятельность по лицензии!",
      badInn,
      "Сохранить изменения?",
  };
  EXPECT_EQ(messages_.texts, expected);
  EXPECT_TRUE(card._changed);
  // Two zeros are put in front of the ten digits to make twelve. Receivers are compared and linked
  // by this padded form.
  EXPECT_EQ(card.rec.inn, "001234567890");
  EXPECT_EQ(card.rec.M, "22637000101");
  EXPECT_EQ(card.rec.o, "22437812000");
  EXPECT_EQ(card.rec.lic.LS, Midnight(2036, 5, 1));
  EXPECT_EQ(card.rec.lic.LE, Midnight(2038, 1, 1));
  EXPECT_EQ(driver_.Leftovers(), "");
}

TEST_F(WsoCard, EditingAReceiverIsNoDuplicateOfItselfAndNoAnswerKeepsNothing) {
  OKTMO_SPR._loadOktmoSpr(52);
  CWsoCardDlg card;
  // _edit with _pos = 1 tells the card which entry of torg_v it edits, so the duplicate search
  // passes over that entry. Without them the record would clash with itself.
  card._torg = card._edit = true;
  card._pos = 1;
  card.rec = OKTMO_SPR.GetSubject(52)->torg_v[1];
  messages_.AnswerTo("Введенный ИНН не КОРРЕКТЕН!\n\nОтменить операцию?", IDNO);
  // Answering No to the save question still closes the card with IDOK. A caller must therefore
  // look at _changed, not at the result of DoModal, to know whether there is anything to store.
  messages_.AnswerTo("Сохранить изменения?", IDNO);
  driver_.OnModal(IDD_WSO_CARD, [&](CDialog& shown) {
    D::Type(&shown, IDC_CARD_PHONE, "1");
    D::Click(&shown, IDOK);
  });
  EXPECT_EQ(card.DoModal(), IDOK);
  EXPECT_FALSE(card._changed);
  EXPECT_EQ(CountOf(std::string(messages_.texts.back()), "Сохранить"), 1);
}

TEST_F(WsoCard, OthersSeeItReadOnlyEscapeDoesNothingAndF12TwiceRestoresTheIds) {
  // The accountant role stands for users without the right to edit: text fields turn read-only and
  // the buttons are disabled, but the data stay visible.
  LogIn(2, ROLE_ACCOUNTANT);
  OKTMO_SPR._loadOktmoSpr(52);
  CWsoCardDlg card;
  card._torg = true;
  card.rec = OKTMO_SPR.GetSubject(52)->torg_v[0];
  driver_.OnModal(IDD_WSO_CARD, [&](CDialog& shown) {
    for (int id : {IDC_CARD_NAME, IDC_CARD_INN, IDC_CARD_LN, IDC_CARD_ADDRESS})
      EXPECT_TRUE(shown.GetDlgItem(id)->GetStyle() & ES_READONLY) << id;
    for (int id : {IDC_CARD_LICENCE, IDC_CARD_PLACE, IDC_CARD_USE, IDC_CARD_WASTE_ADD, IDC_CARD_WASTE_DELETE})
      EXPECT_FALSE(shown.GetDlgItem(id)->IsWindowEnabled()) << id;
    D::PressKey(&shown, VK_ESCAPE);
    EXPECT_TRUE(shown.IsWindowVisible());
    shown.GetDlgItem(IDC_CARD_NAME)->SetFocus();
    // VK_F1 + 11 is F12. The first press makes the organisation's id field editable even in this
    // read-only card, the second locks it again.
    D::PressKey(&shown, VK_F1 + 11);
    EXPECT_FALSE(shown.GetDlgItem(IDC_CARD_ID_ORG)->GetStyle() & ES_READONLY);
    D::PressKey(&shown, VK_F1 + 11);
    EXPECT_TRUE(shown.GetDlgItem(IDC_CARD_ID_ORG)->GetStyle() & ES_READONLY);
    // The licence and its wastes show; the catalogue gives the name of the code.
    EXPECT_TRUE(shown.GetDlgItem(IDC_CARD_LN)->IsWindowVisible());
    EXPECT_EQ(card.m_Wastes.GetItemCount(), 1);
    EXPECT_EQ(card.m_Wastes.GetItemText(0, 1), "С,Т");
    // Escape does not close the card, so the handler ends it directly.
    shown.EndDialog(IDCANCEL);
  });
  card.DoModal();
  EXPECT_TRUE(messages_.texts.empty());
}

TEST_F(WsoCard, AnUntickedOperatorHidesItsDataAndTheLandfillPassesWithoutOne) {
  OKTMO_SPR._loadOktmoSpr(52);
  CWsoCardDlg card;
  card.rec = OKTMO_SPR.GetSubject(52)->polyhon_v[0];
  card._edit = true;
  messages_.AnswerTo("Сохранить изменения?", IDYES);
  // The states are kept in locals because the controls exist only while the card is open.
  bool shownBefore = false, hiddenAfter = false;
  CString operatorInn;
  driver_.OnModal(IDD_WSO_CARD, [&](CDialog& shown) {
    shownBefore = shown.GetDlgItem(IDC_CARD_INN)->IsWindowVisible();
    operatorInn = D::Text(&shown, IDC_CARD_INN);
    EXPECT_FALSE(shown.GetDlgItem(IDC_CARD_WASTE_ADD)->IsWindowVisible());
    // Unticks the operator: its INN field and the pick button disappear.
    D::Click(&shown, IDC_CARD_OPERATOR);
    hiddenAfter = !shown.GetDlgItem(IDC_CARD_INN)->IsWindowVisible() &&
                  !shown.GetDlgItem(IDC_CARD_OPERATOR_PICK)->IsWindowVisible();
    // A receiver without an INN would be refused; a landfill without an operator goes straight to
    // the save question.
    D::Click(&shown, IDOK);
  });
  EXPECT_EQ(card.DoModal(), IDOK);
  EXPECT_FALSE(shownBefore);  // the fixture's operator is not among the receivers
  EXPECT_TRUE(operatorInn.IsEmpty());
  EXPECT_TRUE(hiddenAfter);
  // Saving without an operator clears the link: the INN in IC becomes empty and the region in RC
  // becomes 0.
  EXPECT_TRUE(card.rec.IC.IsEmpty());
  EXPECT_EQ(card.rec.RC, 0);
}

TEST_F(WsoCard, TheOperatorChosenFromTheReceiversShowsItsData) {
  OKTMO_SPR._loadOktmoSpr(52);
  CWsoCardDlg card;
  card.rec = OKTMO_SPR.GetSubject(52)->polyhon_v[0];
  // The link is emptied so that the card starts without an operator and the one seen later can
  // only come from the pick.
  card.rec.IC.Empty();
  // Waits for the receivers' book that the pick button opens, selects its row 2 and confirms it.
  OnHost(REFBOOK_RECEIVERS, [](CRefBookHostDlg& host) {
    auto* page = host.GetPage();
    ASSERT_NE(page, nullptr);
    D::ClickListItem(page, 1056, 2);
    D::Click(page, IDOK);
    D::Pump();
  });
  driver_.OnModal(IDD_WSO_CARD, [&](CDialog& shown) {
    // Ticking comes first, because the pick button is hidden while the operator is unticked.
    D::Click(&shown, IDC_CARD_OPERATOR);
    D::Click(&shown, IDC_CARD_OPERATOR_PICK);
    EXPECT_EQ(D::Text(&shown, IDC_CARD_INN), "001234567890");
    // The tick box takes the chosen organisation's name as its caption.
    EXPECT_EQ(D::Text(&shown, IDC_CARD_OPERATOR), "ООО Богородск");
    EXPECT_TRUE(shown.GetDlgItem(IDC_CARD_LICENCE)->IsWindowVisible());
    // The licence belongs to the receiver's record, so the landfill's card shows its tick but does
    // not let it be changed here.
    EXPECT_FALSE(shown.GetDlgItem(IDC_CARD_LICENCE)->IsWindowEnabled());
    EXPECT_FALSE(shown.GetDlgItem(IDC_CARD_LN)->IsWindowVisible());
    shown.EndDialog(IDCANCEL);
  });
  messages_.answers = {IDYES};
  card.DoModal();
  // The link is the operator's INN, region and municipality code. It is written to rec at the
  // pick, and ending the card with IDCANCEL does not undo it.
  EXPECT_EQ(card.rec.IC, "001234567890");
  EXPECT_EQ(card.rec.RC, 52);
  EXPECT_EQ(card.rec.MC, "22607101001");
}

}  // namespace

namespace {

// Adding a waste runs through two windows, first the catalogue and then the waste dialog; a
// document needs only its own dialog. The handlers for all of them are queued before the card
// opens.
TEST_F(WsoCard, WastesAndDocumentsAreAddedAndDeletedAndALongInnStopsAtItsLimit) {
  OKTMO_SPR._loadOktmoSpr(52);
  CWsoCardDlg card;
  card._torg = true;
  card.rec = OKTMO_SPR.GetSubject(52)->torg_v[2];  // a licence without wastes
  OnHost(REFBOOK_WASTE, [](CRefBookHostDlg& host) {
    // The catalogue hands its choice back through the caller's struct, so filling the row and
    // ending with 1 stands in for a real pick.
    auto* row = reinterpret_cast<WasteRow*>(host.transferStruct);
    row->F4 = "47110101521";
    row->O = 1;
    row->SN = "лампы из цеха";
    host.EndDialog(1);
  });
  driver_.OnModal(IDD_WSO_WASTE, [](CDialog& shown) {
    // The name from the catalogue row must already be in the waste dialog when it opens.
    EXPECT_EQ(D::Text(&shown, IDC_WASTE_SN), "лампы из цеха");
    D::Click(&shown, IDOK);
  });
  driver_.OnModal(IDD_REG_DOCS, [](CDialog& shown) {
    D::Type(&shown, IDC_REGDOC_GN, "52-00009-З-00001-010120");
    D::Type(&shown, IDC_REGDOC_NUMBER, "1");
    D::PickDate(&shown, IDC_REGDOC_DATE, 2020, 1, 1);
    D::Click(&shown, IDOK);
  });
  messages_.AnswerTo("Удалить сведения о отходе?\n\nФККО: 47110101521\n\n", IDYES);
  messages_.AnswerTo("Удалить запись?", IDYES);
  // Both lists are empty again at the end, so the sizes are taken between adding and deleting;
  // otherwise an add that did nothing would go unnoticed.
  size_t wastesAdded = 0, docsAdded = 0;
  CString docText;
  driver_.OnModal(IDD_WSO_CARD, [&](CDialog& shown) {
    D::Click(&shown, IDC_CARD_WASTE_ADD);
    wastesAdded = card.rec.lic.fkko_v.size();
    EXPECT_EQ(card.m_Wastes.GetItemText(0, 2), "лампы из цеха");
    EXPECT_EQ(card.m_Wastes.GetItemText(0, 3), "1");
    D::Click(&shown, IDC_CARD_WASTE_DELETE);
    D::Click(&shown, IDC_CARD_DOC_ADD);
    docsAdded = card.rec.goro_v.size();
    docText = card.m_Docs.GetItemText(0, 2) + " " + card.m_Docs.GetItemText(0, 4);
    D::Click(&shown, IDC_CARD_DOC_DELETE);
    // The stored INN already has twelve characters, so a thirteenth is ignored.
    D::Type(&shown, IDC_CARD_INN, "9");
    EXPECT_EQ(D::Text(&shown, IDC_CARD_INN), "001234567890");
    shown.EndDialog(IDCANCEL);
  });
  card.DoModal();
  EXPECT_EQ(wastesAdded, 1u);
  EXPECT_TRUE(card.rec.lic.fkko_v.empty());
  EXPECT_EQ(docsAdded, 1u);
  EXPECT_EQ(docText, "01.01.2020 -");
  EXPECT_TRUE(card.rec.goro_v.empty());
  EXPECT_EQ(card.rec.inn, "001234567890");
  // Adding and deleting mark the card as changed at once, even though the lists end up empty and
  // the card is left with IDCANCEL.
  EXPECT_TRUE(card._changed);
  EXPECT_EQ(std::find(messages_.texts.begin(), messages_.texts.end(), "Неверное значение! Возвращается прежнее."),
            messages_.texts.end());
  EXPECT_EQ(driver_.Leftovers(), "");
}

// The INN and the OGRN stop at 12 and 13 characters as typed, without a message; longer
// stored ones are shown whole and kept.
TEST_F(WsoCard, InnAndOgrnStopTypingAtTheirLimitsAndShowStoredOnesWhole) {
  // The member pointer lets one loop check both fields. The typed text is one character over the
  // limit: 13 for the INN, of which 12 stay, and 14 for the OGRN, of which 13 stay.
  const struct {
    int id;
    CString _WSO_REC::* field;
    const char* typed;
    const char* taken;
  } cases[] = {
      {IDC_CARD_INN, &_WSO_REC::inn, "1234567890123", "123456789012"},
      {IDC_CARD_OGRN, &_WSO_REC::ogrn, "12345678901234", "1234567890123"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    CWsoCardDlg card;
    card._torg = true;
    card.rec.subj = 52;
    driver_.OnModal(IDD_WSO_CARD, [&](CDialog& shown) {
      D::Type(&shown, c.id, c.typed);
      EXPECT_EQ(D::Text(&shown, c.id), c.taken);
      EXPECT_EQ(card.rec.*c.field, c.taken);
      shown.EndDialog(IDCANCEL);
    });
    card.DoModal();
    // The streamed texts[0] is evaluated only when the check fails, that is when there is a
    // message to read.
    EXPECT_TRUE(messages_.texts.empty()) << messages_.texts[0];
    CWsoCardDlg stored;
    stored._torg = true;
    stored.rec.subj = 52;
    // Now the overlong text is stored beforehand. The limit applies to typing only: the text is
    // shown whole, the extra "5" is refused and nothing is cut off in the record.
    stored.rec.*c.field = c.typed;
    driver_.OnModal(IDD_WSO_CARD, [&](CDialog& shown) {
      EXPECT_EQ(D::Text(&shown, c.id), c.typed);
      D::Type(&shown, c.id, "5");
      EXPECT_EQ(D::Text(&shown, c.id), c.typed);
      shown.EndDialog(IDCANCEL);
    });
    stored.DoModal();
    EXPECT_EQ(stored.rec.*c.field, c.typed);
  }
  EXPECT_EQ(driver_.Leftovers(), "");
}

}  // namespace
