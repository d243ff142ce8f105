// Value forms, omissions and reading rules of the packet's elements.

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "exchange/packet/ptk_packet.h"
#include "test_support.h"

namespace {

// Checks how packet elements are written into pugixml trees and read back, one element type at a
// time, with no fixture or base folder behind them. Writing tests hand a record and a pointer to
// its put_ method to PtkWritten and inspect the node that comes back; reading tests parse a
// literal with PtkParsed, pass the root to a get_ method and inspect the record. Both helpers
// return handles into a document owned by the caller, so that document has to outlive every use of
// the node. Many cases sit in small tables of input and expected text.
std::vector<std::string> PtkChildNames(const pugi::xml_node& node) {
  std::vector<std::string> names;
  for (pugi::xml_node child : node.children()) names.emplace_back(child.name());
  return names;
}

// The element that a writer appended under a fresh parent.
template <typename Item, typename Writer>
pugi::xml_node PtkWritten(pugi::xml_document& doc, const Item& item, Writer writer) {
  // A new P is appended on each call, so one document can take several written elements and
  // first_child() still finds the latest one. If the writer refuses, the expectation fails but the
  // test goes on with a null node, whose child_value() is an empty string.
  pugi::xml_node parent = doc.append_child("P");
  EXPECT_TRUE((item.*writer)(parent));
  return parent.first_child();
}

// An element parsed from a text (cp1251 bytes pass through).
pugi::xml_node PtkParsed(pugi::xml_document& doc, const std::string& xml) {
  // Loading discards the tree the document held before, so nodes from an earlier parse into the
  // same document must no longer be used.
  EXPECT_TRUE(doc.load_string(xml.c_str()));
  return doc.document_element();
}

}  // namespace

TEST(PacketElements, OrganisationWithoutOptionalValuesHasNineChildren) {
  _PTK_ORG_INFO org;
  org.INN = "5200000001";
  pugi::xml_document doc;
  const pugi::xml_node node = PtkWritten(doc, org, &_PTK_ORG_INFO::put_ORG_INFO_node);
  // Names are compared as an ordered list, so both an extra optional child and a changed order
  // fail. Of the nine, only INN was given a value; the others are written from the fresh record.
  EXPECT_EQ(PtkChildNames(node),
            (std::vector<std::string>{"ID_ORG", "FNAME", "SNAME", "FINDIVID", "INN", "ORG_SCALE",
                                      "SEP_DIV", "MANUFACTURER", "IMPORTER"}));
  EXPECT_STREQ(node.child_value("FINDIVID"), "false");
  EXPECT_STREQ(node.child_value("MANUFACTURER"), "false");
}

TEST(PacketElements, SizeCategoriesMapDifferentlyInOrganisationAndReport) {
  // The organisation writes categories 1 to 4 as codes 3 to 6, the report categories 0 to 3 as the
  // same codes. Category 1 is therefore "3" in one element and "4" in the other, and whatever
  // falls outside the range becomes "0".
  const struct {
    int scale;
    const char* org;
    const char* report;
  } cases[] = {{-1, "0", "0"}, {0, "0", "3"}, {1, "3", "4"}, {2, "4", "5"},
               {3, "5", "6"},  {4, "6", "0"}, {5, "0", "0"}, {7, "0", "0"}};
  for (const auto& c : cases) {
    _PTK_ORG_INFO org;
    org.ORG_SCALE = c.scale;
    item_PTK_CALC_PAYMENT report;
    report.ORG_SCALE = static_cast<int16_t>(c.scale);
    pugi::xml_document doc;
    EXPECT_STREQ(PtkWritten(doc, org, &_PTK_ORG_INFO::put_ORG_INFO_node).child_value("ORG_SCALE"),
                 c.org)
        << c.scale;
    EXPECT_STREQ(PtkWritten(doc, report, &item_PTK_CALC_PAYMENT::put_CALC_PAYMENT_node)
                     .child_value("ORG_SCALE"),
                 c.report)
        << c.scale;
  }
}

// A code read and written again stays the code it was, in either element; a code of no
// category comes back as "0".
TEST(PacketElements, SizeCodesSurviveAReadAndAWrite) {
  for (const char* code : {"0", "3", "4", "5", "6", "7", "-1"}) {
    // Codes 3 to 6 must come back unchanged, while 7 and -1 fall to "0". Since the two writers
    // shift differently, each reader has to undo its own writer's shift: code 5 is category 3 for
    // the organisation and category 2 for the report.
    const std::string expected = std::atoi(code) >= 3 && std::atoi(code) <= 6 ? code : "0";
    pugi::xml_document source, written;
    _PTK_ORG_INFO org;
    ASSERT_TRUE(org.get_ORG_INFO_node(
        PtkParsed(source, std::string("<ORG_INFO><ORG_SCALE>") + code + "</ORG_SCALE></ORG_INFO>")));
    EXPECT_EQ(PtkWritten(written, org, &_PTK_ORG_INFO::put_ORG_INFO_node).child_value("ORG_SCALE"), expected)
        << code;
    item_PTK_CALC_PAYMENT report;
    // Reusing the source document drops the organisation's tree, which is no longer needed because
    // that record has already been read and written.
    ASSERT_TRUE(report.get_CALC_PAYMENT_node(
        PtkParsed(source, std::string("<CALC_PAYMENT><ORG_SCALE>") + code + "</ORG_SCALE></CALC_PAYMENT>")));
    EXPECT_EQ(PtkWritten(written, report, &item_PTK_CALC_PAYMENT::put_CALC_PAYMENT_node).child_value("ORG_SCALE"),
              expected)
        << code;
  }
}

TEST(PacketElements, ReportCorrectionNumberOnlyForCorrections) {
  for (int16_t type : {0, 1, 2}) {
    item_PTK_CALC_PAYMENT report;
    report.TYPE_DOC = type;
    pugi::xml_document doc;
    const pugi::xml_node node =
        PtkWritten(doc, report, &item_PTK_CALC_PAYMENT::put_CALC_PAYMENT_node);
    // The count tells an omitted NUMB_COR_RPT from an empty one. The text check below cannot,
    // because child_value() gives an empty string in both cases.
    EXPECT_EQ(PtkChildNames(node).size(), type == 2 ? 10u : 9u) << type;
    EXPECT_EQ(std::string(node.child_value("NUMB_COR_RPT")), type == 2 ? "0" : "") << type;
    EXPECT_STREQ(node.child_value("RPN_CODE"), "5");
  }
}

TEST(PacketElements, ObjectsOmitUnsetValues) {
  item_PTK_EMISS_OBJECT object;
  object.NOT_REG_OBJ = "true";
  item_PTK_WATER_OBJECT river;
  pugi::xml_document doc;
  const pugi::xml_node emiss = PtkWritten(doc, object, &item_PTK_EMISS_OBJECT::put_EMISS_OBJECT_node);
  // Eleven children are expected in both objects, but not the same eleven: WM_POOL is left out of
  // EMISS_OBJECT and written as "0" in WATER_OBJECT.
  EXPECT_EQ(PtkChildNames(emiss).size(), 11u);
  EXPECT_FALSE(emiss.child("WM_POOL"));
  EXPECT_FALSE(emiss.child("MG_FON"));
  const pugi::xml_node water = PtkWritten(doc, river, &item_PTK_WATER_OBJECT::put_WATER_OBJECT_node);
  EXPECT_EQ(PtkChildNames(water).size(), 11u);
  EXPECT_STREQ(water.child_value("WM_POOL"), "0");

  // Whether MG_FON is written depends on the number and not on its rounded text. 0.00000001 is
  // above zero, so it is written although seven decimals show it as "0.0000000"; zero and negative
  // values leave the element out.
  const struct {
    double value;
    const char* text;  // nullptr: not written
  } fons[] = {{0.25, "0.2500000"}, {0.0000004, "0.0000004"}, {0.00000001, "0.0000000"},
              {0, nullptr},        {-1, nullptr}};
  for (const auto& f : fons) {
    object.MG_FON = river.MG_FON = f.value;
    item_PTK_WATER_PAYMENT payment;
    payment.MG_FON = f.value;
    // The same value goes through three writers, which must agree on both the omission and the
    // seven decimals. Each write has its own parent, so the three nodes can live in one document.
    const pugi::xml_node nodes[] = {
        PtkWritten(doc, object, &item_PTK_EMISS_OBJECT::put_EMISS_OBJECT_node),
        PtkWritten(doc, river, &item_PTK_WATER_OBJECT::put_WATER_OBJECT_node),
        PtkWritten(doc, payment, &item_PTK_WATER_PAYMENT::put_WATER_PAYMENT_node)};
    for (const pugi::xml_node& node : nodes) {
      EXPECT_EQ(static_cast<bool>(node.child("MG_FON")), f.text != nullptr) << f.value;
      if (f.text) {
        EXPECT_STREQ(node.child_value("MG_FON"), f.text) << node.name();
      }
    }
  }
}

TEST(PacketElements, FactsWriteTheirNumberForms) {
  pugi::xml_document doc;
  item_PTK_WASTE_FACT waste;
  // The number of decimals depends on the field: six for FORMING, so 0.1234567 becomes 0.123457,
  // two for S_WASTE, where 10.005 rounds up to 10.01, and six for CF_WS2016 with the trailing
  // zeros kept.
  waste.FORMING = 0.1234567;
  waste.S_WASTE = 10.005;
  waste.CF_WS2016 = 1.5;
  const pugi::xml_node w = PtkWritten(doc, waste, &item_PTK_WASTE_FACT::put_WASTE_FACT_node);
  EXPECT_STREQ(w.child_value("FORMING"), "0.123457");
  EXPECT_STREQ(w.child_value("S_WASTE"), "10.01");
  EXPECT_STREQ(w.child_value("CF_WS2016"), "1.500000");
  // A zero WTYPE is still written, while the unset IND_TYPE, ID_WASTE and ACCUM_WASTE_11 leave no
  // element at all.
  EXPECT_STREQ(w.child_value("WTYPE"), "0");
  EXPECT_FALSE(w.child("IND_TYPE"));
  EXPECT_FALSE(w.child("ID_WASTE"));
  EXPECT_FALSE(w.child("ACCUM_WASTE_11"));

  item_PTK_VEHICLES_EMISS cars;
  cars._VEHICLES_EMISS_FACT_v.push_back({"Дизель", 1.23456, "т", 0, 0, 0, 0, 0});
  const pugi::xml_node v = PtkWritten(doc, cars, &item_PTK_VEHICLES_EMISS::put_VEHICLES_EMISS_node);
  EXPECT_EQ(PtkChildNames(v), (std::vector<std::string>{"S_VEMISS", "VEHICLES_EMISS_FACT"}));
  // Fuel consumption takes three decimals, so 1.23456 is written as 1.235.
  EXPECT_STREQ(v.child("VEHICLES_EMISS_FACT").child_value("RASX"), "1.235");

  item_PTK_WATER_FACT substance;
  substance.CF_SS = 1.23456789;
  substance._DOC_WATER_FACT_v.push_back({1, 2, "wd"});
  const pugi::xml_node f = PtkWritten(doc, substance, &item_PTK_WATER_FACT::put_WATER_FACT_node);
  // CF_SS takes seven decimals, one more than the waste coefficient above: 1.23456789 becomes
  // 1.2345679.
  EXPECT_STREQ(f.child_value("CF_SS"), "1.2345679");
  EXPECT_EQ(PtkChildNames(f.child("DOC_WATER_FACT")),
            (std::vector<std::string>{"WTF_LIMG", "PDSG", "ID_WD"}));

  item_PTK_WASTE_PAYMENT placed;
  // A negative FROF is written as it stands, unlike a negative MG_FON, which is dropped.
  placed.FROF = -1;
  const pugi::xml_node p = PtkWritten(doc, placed, &item_PTK_WASTE_PAYMENT::put_WASTE_PAYMENT_node);
  EXPECT_EQ(PtkChildNames(p),
            (std::vector<std::string>{"ID_EO", "CF_PA", "CF_WF", "SNAME_ORG", "ADDR_WSO",
                                      "IND_ZONE", "IND_SPEC", "FROF", "TOTALLCOST_LIM",
                                      "TOTALLCOST_SVLIM", "S_WASTE"}));
  EXPECT_STREQ(p.child_value("FROF"), "-1");

  // A fresh total still writes its 18 values; they are not omitted for being unset.
  item_PTK_TOTAL_CALC calc;
  EXPECT_EQ(PtkChildNames(PtkWritten(doc, calc, &item_PTK_TOTAL_CALC::put_TOTAL_CALC_node)).size(),
            18u);
}

TEST(PacketElements, PermitsWriteTheirHeadersAndObjectsOnly) {
  pugi::xml_document doc;
  item_PTK_EMISSION_DOC air;
  // Three objects go into the record and the expected list holds a single OBJ_EMISS_DOC, which
  // itself carries nothing but ID_EO.
  air._OBJ_EMISS_DOC_v.resize(3);
  const pugi::xml_node a = PtkWritten(doc, air, &item_PTK_EMISSION_DOC::put_EMISSION_DOC_node);
  EXPECT_EQ(PtkChildNames(a), (std::vector<std::string>{"ID_ED", "NUM_DOC", "DATE_DOC",
                                                        "DATE_BEGIN", "DATE_END", "OBJ_EMISS_DOC"}));
  EXPECT_EQ(PtkChildNames(a.child("OBJ_EMISS_DOC")), std::vector<std::string>{"ID_EO"});

  item_PTK_WATER_DOC water;
  EXPECT_EQ(PtkChildNames(PtkWritten(doc, water, &item_PTK_WATER_DOC::put_WATER_DOC_node)).size(),
            5u);
  item_PTK_WASTE_DOC waste;
  // The stop date and a pollutant are filled in, yet the count stays at five children. Both are
  // values that the reader does take, so a waste permit read and written again does not carry them
  // over.
  waste.DOC_STOP_DATE = "2021-01-01";
  waste._WASTE_POLLUTANT_v.resize(1);
  EXPECT_EQ(PtkChildNames(PtkWritten(doc, waste, &item_PTK_WASTE_DOC::put_WASTE_DOC_node)).size(),
            5u);
}

TEST(PacketElements, WritersRefuseAMissingParentAndReadersAMissingElement) {
  // A default-constructed xml_node is a null handle, the same thing child() returns for an absent
  // element. Every put and get below has to answer it with false.
  const pugi::xml_node none;
  _PTK_ORG_INFO org;
  org.FNAME = "Лес";
  EXPECT_FALSE(org.put_ORG_INFO_node(none));
  EXPECT_FALSE(org.get_ORG_INFO_node(none));
  // A refused read must leave the record as it was, so a caller keeps its earlier values when the
  // element is absent.
  EXPECT_EQ(org.FNAME, "Лес");
  item_PTK_TOTAL_CALC calc;
  EXPECT_FALSE(calc.put_TOTAL_CALC_node(none));
  EXPECT_FALSE(calc.get_TOTAL_CALC_node(none));
  item_PTK_DOC_WASTE_FACT doc;
  EXPECT_FALSE(doc.put_DOC_WASTE_FACT_node(none));
  EXPECT_FALSE(doc.get_DOC_WASTE_FACT_node(none));
  CString code = "x";
  EXPECT_FALSE(put_OKVED_CODE_node(code, none));
  EXPECT_FALSE(get_OKVED_CODE_node(&code, none));
}

TEST(PacketElements, OrganisationReading) {
  // The INN is trimmed and then filled with leading zeros to twelve characters: the ten digits
  // 5200000001 gain two zeros, and an empty text becomes twelve of them. A longer text is kept
  // whole, as the thirteen digits show.
  const struct {
    const char* inn;
    const char* read;
  } inns[] = {{"", "000000000000"},
              {"5200000001", "005200000001"},
              {" 520000000001 ", "520000000001"},
              {"1234567890123", "1234567890123"}};
  for (const auto& c : inns) {
    pugi::xml_document doc;
    _PTK_ORG_INFO org;
    ASSERT_TRUE(org.get_ORG_INFO_node(
        PtkParsed(doc, std::string("<ORG_INFO><INN>") + c.inn + "</INN></ORG_INFO>")));
    EXPECT_EQ(org.INN, c.read) << c.inn;
  }
  // Two date forms are accepted, year first with hyphens and day first with dots. A time after the
  // date makes the whole text unreadable and gives CTime(0), and so does the well-formed date in
  // 1970.
  const struct {
    const char* text;
    CTime date;
  } dates[] = {{"2021-05-17", Midnight(2021, 5, 17)},
               {"17.05.2021", Midnight(2021, 5, 17)},
               {"2021-05-17T10:00:00", CTime(0)},
               {"1970-12-31", CTime(0)}};
  for (const auto& c : dates) {
    pugi::xml_document doc;
    _PTK_ORG_INFO org;
    org.get_ORG_INFO_node(
        PtkParsed(doc, std::string("<ORG_INFO><REG_DATE>") + c.text + "</REG_DATE></ORG_INFO>"));
    EXPECT_EQ(org.REG_DATE, c.date) << c.text;
  }
  pugi::xml_document doc;
  _PTK_ORG_INFO org;
  ASSERT_TRUE(org.get_ORG_INFO_node(PtkParsed(
      doc,
      "<ORG_INFO><FNAME>  Лес  </FNAME><FNAME>второй</FNAME><FINDIVID>true</FINDIVID>"
      "<SEP_DIV>1</SEP_DIV><ORG_SCALE>5</ORG_SCALE><OKVED><OKVED_CODE> 02.20 </OKVED_CODE>"
      "<OKVED_CODE/></OKVED><EMISS_OBJECT><NOT_REG_OBJ>false</NOT_REG_OBJ></EMISS_OBJECT>"
      "<EMISS_OBJECT/></ORG_INFO>")));
  EXPECT_EQ(org.FNAME, "Лес");  // trimmed, the first child counts
  // The word "true" leaves FINDIVID at 0, whereas the digit in SEP_DIV is taken as 1.
  EXPECT_EQ(org.FINDIVID, 0);
  EXPECT_EQ(org.SEP_DIV, 1);
  EXPECT_EQ(org.ORG_SCALE, 3);  // the code 5 is the category 3
  // Activity codes are not trimmed as FNAME is, and an empty OKVED_CODE still adds an entry, so
  // the list has as many items as the element has children.
  EXPECT_EQ(org._OKVED_v, (std::vector<CString>{" 02.20 ", ""}));
  // An EMISS_OBJECT without any content also counts as an object.
  ASSERT_EQ(org._EMISS_OBJ_v.size(), 2u);
  // The text of the element says false, yet the record is expected to hold "true": this value does
  // not follow the text.
  EXPECT_EQ(org._EMISS_OBJ_v[0].NOT_REG_OBJ, "true");
}

TEST(PacketElements, FlagsAndNumbersReading) {
  // The same five texts go to both readers, and none of them sets both flags. "true" in any letter
  // case counts only for the emission object, "1" only for the water object.
  const struct {
    const char* text;
    int16_t emiss;  // EMISS_OBJECT compares with "true"
    int16_t water;  // WATER_OBJECT takes the integer
  } flags[] = {{"true", 1, 0}, {"TRUE", 1, 0}, {"True", 1, 0}, {"1", 0, 1}, {"false", 0, 0}};
  for (const auto& c : flags) {
    const std::string inner = std::string("<URBAN_AIR>") + c.text + "</URBAN_AIR>";
    pugi::xml_document d1, d2;
    item_PTK_EMISS_OBJECT object;
    item_PTK_WATER_OBJECT river;
    object.get_EMISS_OBJECT_node(PtkParsed(d1, "<EMISS_OBJECT>" + inner + "</EMISS_OBJECT>"));
    river.get_WATER_OBJECT_node(PtkParsed(d2, "<WATER_OBJECT>" + inner + "</WATER_OBJECT>"));
    EXPECT_EQ(object.URBAN_AIR, c.emiss) << c.text;
    EXPECT_EQ(river.URBAN_AIR, c.water) << c.text;
  }
  // Either a comma or a point separates the decimals, and surrounding spaces do not matter. Text
  // without a number reads as 0, so it cannot be told from a real zero afterwards.
  const struct {
    const char* text;
    double value;
  } numbers[] = {{"0,25", 0.25}, {" 3.40 ", 3.4}, {"abc", 0}, {"12,5", 12.5}, {"", 0}};
  for (const auto& c : numbers) {
    pugi::xml_document doc;
    item_PTK_TOTAL_CALC calc;
    calc.get_TOTAL_CALC_node(
        PtkParsed(doc, std::string("<TOTAL_CALC><S_PAY>") + c.text + "</S_PAY></TOTAL_CALC>"));
    EXPECT_DOUBLE_EQ(calc.S_PAY, c.value) << c.text;
  }
  // Codes are read from the leading digits: "-3x" stops at the letter and gives -3, "A1" has no
  // digits in front and gives 0. Leading zeros do not switch to octal, so "0042" is 42.
  const struct {
    const char* text;
    int32_t code;
  } codes[] = {{"0042", 42}, {"A1", 0}, {" 7", 7}, {"-3x", -3}};
  for (const auto& c : codes) {
    pugi::xml_document doc;
    item_PTK_EMISS_POLLUTANT pollutant;
    pollutant.get_EMISS_POLLUTANT_node(PtkParsed(
        doc, std::string("<EMISS_POLLUTANT><KDZV>") + c.text + "</KDZV></EMISS_POLLUTANT>"));
    EXPECT_EQ(pollutant.KDZV, c.code) << c.text;
  }
}

TEST(PacketElements, ListsAndCarriedValuesReading) {
  pugi::xml_document doc;
  item_PTK_TOTAL_CALC calc;
  ASSERT_TRUE(calc.get_TOTAL_CALC_node(PtkParsed(
      doc,
      "<TOTAL_CALC><WASTE_PAYMENT><WASTE_FACT><ID_WASTE> 733 100 01 72 4 </ID_WASTE>"
      "</WASTE_FACT><IND_ZONE>true</IND_ZONE><OBJ_CODE>x</OBJ_CODE></WASTE_PAYMENT>"
      "<S_ACTION>9</S_ACTION><STATOBJ_EMISS><OBJ_ORD_NUMB>3</OBJ_ORD_NUMB>"
      "<OBJ_NAME>Котельная</OBJ_NAME><OBJ_CODE> 22-1 </OBJ_CODE><STATOBJ_EMISS_FACT/>"
      "<STATOBJ_EMISS_FACT><EI>кг</EI></STATOBJ_EMISS_FACT></STATOBJ_EMISS>"
      "<STATOBJ_EMISS><OBJ_NAME>Цех</OBJ_NAME><STATOBJ_EMISS_FACT/></STATOBJ_EMISS>"
      "<WATER_PAYMENT><OBJ_ORD_NUMB>2</OBJ_ORD_NUMB><OBJ_NAME>Выпуск</OBJ_NAME>"
      "<WATER_FACT/></WATER_PAYMENT></TOTAL_CALC>")));
  // S_ACTION is 9 in the text and 0 in the record, because the reader does not take this value.
  EXPECT_EQ(calc.S_ACTION, 0);
  ASSERT_EQ(calc._WASTE_PAYMENT_v.size(), 1u);
  // Spaces inside the waste code are removed as well as those around it, leaving the eleven
  // digits.
  EXPECT_EQ(calc._WASTE_PAYMENT_v[0]._WASTE_FACT_v[0].ID_WASTE, "73310001724");
  EXPECT_EQ(calc._WASTE_PAYMENT_v[0].IND_ZONE, 0);
  // OBJ_CODE of a waste payment is not read, whereas the same child of STATOBJ_EMISS is read and
  // trimmed below.
  EXPECT_EQ(calc._WASTE_PAYMENT_v[0].OBJ_CODE, "");
  ASSERT_EQ(calc._STATOBJ_EMISS_v.size(), 2u);
  const item_PTK_STATOBJ_EMISS& boiler = calc._STATOBJ_EMISS_v[0];
  EXPECT_EQ(boiler.OBJ_CODE, "22-1");
  ASSERT_EQ(boiler._STATOBJ_EMISS_FACT_v.size(), 2u);
  EXPECT_EQ(boiler._STATOBJ_EMISS_FACT_v[0].EI, "");  // not the fresh record's "T"
  EXPECT_EQ(boiler._STATOBJ_EMISS_FACT_v[1].EI, "кг");
  // The number and name stand once, in the payment element, and the reader copies them into each
  // of its facts.
  for (const auto& fact : boiler._STATOBJ_EMISS_FACT_v) {
    EXPECT_EQ(fact.OBJ_ORD_NUMB, 3);
    EXPECT_EQ(fact.OBJ_NAME, "Котельная");
  }
  // This payment has a name but no OBJ_ORD_NUMB, and its fact stays without a name. The payments
  // that do have a number pass their names on.
  EXPECT_EQ(calc._STATOBJ_EMISS_v[1]._STATOBJ_EMISS_FACT_v[0].OBJ_NAME, "");
  EXPECT_EQ(calc._WATER_PAYMENT_v[0]._WATER_FACT_v[0].OBJ_ORD_NUMB, 2);
  EXPECT_EQ(calc._WATER_PAYMENT_v[0]._WATER_FACT_v[0].OBJ_NAME, "Выпуск");

  pugi::xml_document wasteDoc;
  item_PTK_WASTE_DOC waste;
  ASSERT_TRUE(waste.get_WASTE_DOC_node(PtkParsed(
      wasteDoc,
      "<WASTE_DOC><DOC_STOP_DATE>2021-01-01</DOC_STOP_DATE><WASTE_POLLUTANT><ID_WASTE>1"
      "</ID_WASTE><OBJ_YLIMIT><YEAR>2021</YEAR><LIMITSY>2,5</LIMITSY></OBJ_YLIMIT>"
      "</WASTE_POLLUTANT><OBJ_WASTE_DOC><ID_EO>eo</ID_EO><WASTE_POLLUTANT><ID_WASTE>2"
      "</ID_WASTE></WASTE_POLLUTANT></OBJ_WASTE_DOC></WASTE_DOC>")));
  EXPECT_EQ(waste.DOC_STOP_DATE, "2021-01-01");
  // One entry here means that the pollutant nested in OBJ_WASTE_DOC was not collected into the
  // permit's own list. It has to appear under its object instead, as the ID 2 check below
  // confirms.
  ASSERT_EQ(waste._WASTE_POLLUTANT_v.size(), 1u);
  EXPECT_EQ(waste._WASTE_POLLUTANT_v[0].ID_WASTE, "1");
  EXPECT_EQ(waste._WASTE_POLLUTANT_v[0]._OBJ_YLIMIT_v[0].YEAR, 2021);
  EXPECT_DOUBLE_EQ(waste._WASTE_POLLUTANT_v[0]._OBJ_YLIMIT_v[0].LIMITSY, 2.5);
  ASSERT_EQ(waste._OBJ_WASTE_DOC_v.size(), 1u);
  EXPECT_EQ(waste._OBJ_WASTE_DOC_v[0]._WASTE_POLLUTANT_v[0].ID_WASTE, "2");
}
