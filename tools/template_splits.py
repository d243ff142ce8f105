#!/usr/bin/env python3
"""Fails when the office breaks a word or a number of a shipped template across lines.

Each template is copied with the cells the program fills holding long values of the kind
it writes there (long substance and waste names, amounts of nine digits and kopecks,
masses and rates as long as the program prints them at full size, coefficients of four
decimals, the longest names of signers, telephones); the office's own tags take its long
name, head and requisites (a line each), the others become nothing. LibreOffice makes Word templates of the copies, as the
build does for the program, and lays those out as PDF; poppler reads the words back with
their places. A form the program inserts into its own document takes that document's styles, as it does
there. Every word read must be a whole word of the copy: a piece of one
("Ответственны", "20390,4") is a split, named with the piece on the next line. A hyphen is
a place to break but inside a signer's name or a telephone.
Usage: tools/template_splits.py [--pictures DIR] [TEMPLATE_DIR]
(--pictures: a PNG of the first page of every filled copy, to look at.)
"""

import glob
import html
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

NS = {
    "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
    "style": "urn:oasis:names:tc:opendocument:xmlns:style:1.0",
    "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
    "table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
    "fo": "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0",
    "svg": "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0",
}
for prefix, uri in NS.items():
    ET.register_namespace(prefix, uri)


def q(name):
    prefix, local = name.split(":")
    return "{%s}%s" % (NS[prefix], local)


def number(width):
    """A number of `width` characters with a decimal comma: "1234,5678" for 9."""
    whole = width // 2
    digits = "1234567890" * 2
    return digits[:whole] + "," + digits[:width - whole - 1]


AMOUNT = "123456789,12"
COEF = "1,2345"  # a coefficient to the rate as the calculation gives it
AIR = "Диметилбензол (смесь о-, м-, п-изомеров) (Метилтолуол)"
WATER = "Нефтепродукты (нефть), в том числе растворенные и эмульгированные"
WASTE = ("Отходы минеральных масел индустриальных, содержащие полихлорированные дифенилы "
         "и терфенилы")
TOTAL = ("Всего по всем выпускам по тем загрязняющим веществам, по которым осуществляется "
         "корректировка размера платы,")
MASS = "1234567,891"


def line(first, *cells):
    """Cells from column `first` on."""
    return {first + i: c for i, c in enumerate(cells)}


def merge(*parts):
    out = {}
    for p in parts:
        out.update(p)
    return out


ORG = "Общество с ограниченной ответственностью"
NAME = "«Нижегородский машиностроительный завод имени В. В. Константинопольского»"
ADDRESS = "603000, Нижегородская обл., г. Нижний Новгород, ул. Большая Покровская, д. 100, корп. 2"
SIGNER = "Константинопольская-Щедрина Е. В."
PHONE = "8 (831) 000-00-00"
# Words that a break at their hyphen splits all the same.
WHOLE = {w for text in (SIGNER, PHONE) for w in text.split() if "-" in w}
DATE_BLANK = '"    "                 20__ г.'
PERMIT = [(3, 1, {2: "31.12.2026", 4: "52-00-01-2020-000123В", 6: "01.01.2020 - 31.12.2026"})]


def signatures(table):
    """The signature table of a contract document: the client's head, the dates."""
    return [(table, 2, {5: SIGNER}), (table, 3, {1: DATE_BLANK, 4: DATE_BLANK})]


def contract_fill():
    client = [(3, 1, {2: ORG + " " + NAME}), (8, 1, {2: ORG + " " + NAME}), (8, 2, {2: ADDRESS}),
              (8, 3, {2: ADDRESS}), (8, 4, {2: PHONE})]
    return client + signatures(10)


def object_head():
    """The category, object and permit tables of a section form (its tables 1 to 3)."""
    return [(1, 1, {2: "Без категории"}), (2, 1, {2: NAME}), (2, 2, {2: "22-0152-001234-П"}),
            (2, 3, {2: ADDRESS})] + PERMIT


# What the program writes, by template: (table, row, {column: text}); a table is the
# n-th of the body (as the program counts them), ("nested", n, k) the k-th table inside
# the n-th, "header" or "footer" the one of the page style. A row past the table's end
# is added as the program adds it.
def stationary(year):
    coef = 5 if year else 4
    pay = 15 if year else 14
    row = merge(line(1, "123", AIR), line(3, *[number(9)] * 6), line(9, number(8)), line(10, *[COEF] * coef),
                line(pay, *[AMOUNT] * 4))
    total = merge(line(1, "124", "Итого:"), line(3, *["X"] * (pay - 3)), line(pay, *[AMOUNT] * 4))
    return object_head() + [(5, 2, row), (5, 3, merge(line(1, "125"), line(pay, *[AMOUNT] * 4))),
                             (5, 4, total), ("footer", 2, {3: SIGNER})]


def discharge(year):
    pay = 17 if year else 15
    coefs = [COEF] * 7 if year else ["1", "5", "25", COEF, COEF]
    row = merge(line(1, "123", WATER), line(3, *[number(9)] * 7), line(10, *coefs), line(pay, *[AMOUNT] * 4))
    rows = object_head() + [(5, 2, row), (5, 3, merge(line(1, "124"), line(pay, *[AMOUNT] * 4)))]
    if year:
        rows.append((5, 4, merge(line(1, "125", TOTAL), line(3, *["X"] * 17), line(20, AMOUNT))))
    return rows + [("footer", 2, {3: SIGNER})]


def section182(water):
    if water:
        row = merge(line(1, "12", WATER), line(3, *[number(8)] * 8), line(11, "5", number(5), number(5), number(7),
                                                                        number(5)), line(16, *[AMOUNT] * 4))
        pay = 16
    else:
        row = merge(line(1, "12", AIR, "тонна"), line(4, *[number(8)] * 8), line(12, "5"),
                    line(13, *[number(5)] * 4), line(17, *[AMOUNT] * 4))
        pay = 17
    return [(6, 2, row), (6, 3, line(pay, *[AMOUNT] * 4)), (4, 1, {2: NAME}), (4, 2, {2: ADDRESS}),
            (2, 1, {2: "31.12.2026", 4: "52-00-01-2020-000123В", 6: "31.12.2026"})]


def waste_one():
    place = [(4, 1, {2: "52-00001-З-00592-250914"}), (4, 2, {2: "Полигон твердых коммунальных отходов"}),
             (4, 3, {2: ADDRESS})]
    row = merge(line(1, "123", WASTE, "4 71 101 01 52 1", "IV"), line(5, *[number(10)] * 8))
    return object_head() + place + [(7, 2, row)]


def waste_two(year):
    pay = 13 if year else 12
    row = merge(line(1, "123", number(12), number(12), number(10), "0", "1", COEF, "1", COEF, COEF, "2"),
                line(pay, *[AMOUNT] * 3))
    if year:
        row[12] = COEF
    return [(2, 2, row), (2, 3, line(pay, *[AMOUNT] * 3)), ("footer", 2, {3: SIGNER})]


def waste182():
    frame = [(2, 2, {2: "52-00001-З-00592-250914"}), (2, 3, {2: "Полигон твердых коммунальных отходов"}),
             (2, 5, {2: ADDRESS}), (2, 6, {1: "* Источник образования отходов", 2: NAME + ". " + ADDRESS}),
             (("nested", 2, 1), 1, {1: "31.12.2026", 3: "52-00-01-2020-000123В", 5: "31.12.2026"})]
    row = merge(line(1, "12", WASTE, "4 71 101 01 52 1", "тонна", "4"), line(6, *[number(10)] * 9))
    return frame + [(4, 2, row)]


def waste182_two():
    row = merge(line(1, "12"), line(2, *[number(10)] * 5), line(7, COEF), line(8, *[number(5)] * 5),
                line(13, *[AMOUNT] * 3))
    return [(3, 2, row), (3, 3, line(13, *[AMOUNT] * 3))]


def tp2(table):
    return [(table, 2, merge(line(1, "123", WASTE, "4 71 101 01 52 1", "1"), line(5, *[MASS] * 9)))]


def storm_report():
    values = {2: "Производственная территория. Машиностроение и металлообработка", 10: "Нет",
              11: "Средние концентрации по отрасли", 12: "Нет", 13: "Умеренно-континентальный климат"}
    rows = [(1, r, {3: values.get(r, number(9))}) for r in range(2, 17)]
    formula = "Wдо = S * 2,5 * Hд * Kq * Квн = 1234,5678 * 2,5 * 123,4567 * 1,2345 * 1,2345 = 1234567,891  (8)"
    rows += [(1, r, {3: formula}) for r in range(19, 46, 2)]
    rows += [(("nested", 1, 1), 2, line(1, WATER, number(9), number(9))),
             (("nested", 1, 2), 2, line(1, WATER, number(9), number(9), number(9), number(9))),
             (("nested", 1, 3), 2, line(1, WATER, number(9), number(9), number(9)))]
    return rows


FILLS = {
    "stac31": stationary(True),
    "stac3": stationary(False),
    "sbros31": discharge(True),
    "sbros3": discharge(False),
    "stac182": section182(False),
    "sbros182": section182(True),
    "2tp_oth": tp2(1) + tp2(2),
    "othod31_l": waste_one(),
    "othod3_l": waste_one(),
    "othod31_2l": waste_two(True),
    "othod3_2l": waste_two(False),
    "othod182_l": waste182(),
    "othod182_2l": waste182_two(),
    "peredv182": [(4, 2, merge(line(1, "12", "Дизельное топливо (летнее, зимнее, арктическое)", number(10),
                                    "тонна", number(9)), line(6, *[number(5)] * 4), line(10, AMOUNT))),
                  (4, 3, line(10, AMOUNT))],
    "cplat182": [(3, 1, {1: SIGNER}),
                 (4, 1, {1: "Организация (подразделение): " + NAME}),
                 (4, 2, {1: "ОКТМО: 22701000001, ОКАТО: 22401000000 г. Нижний Новгород Бюджетополучатель: "
                            "ОКТМО: 22701000, ОКАТО: 22401000000 г. Нижний Новгород"})],
    "livn": [("header", 2, line(2, ORG, NAME, ADDRESS))],
    "livn_rep": storm_report(),
    "cplat_pre": [(("nested", 1, 1), 2, line(1, "Без категории: [22-0152-001] " + NAME, AMOUNT)),
                  (("nested", 1, 1), 3, line(2, AMOUNT)),
                  (("nested", 1, 2), 1, {3: SIGNER})],
    "cplat_31": [(("nested", 1, 94), 1, {3: SIGNER})],
    "cplat_3": [(("nested", 1, 72), 1, {1: SIGNER})],
    "cplat_pos": [(1, 3, {4: "22-0152-001"}), (1, 4, {4: NAME})],
    "dog": contract_fill(),
    "dog_": contract_fill(),
    "act": [(3, 1, {2: ORG + " " + NAME})] + signatures(8),
    "prot": [(3, 1, {2: ORG + " " + NAME})] + signatures(8),
    "act_prot": [(3, 1, {2: ORG + " " + NAME}), (11, 1, {2: ORG + " " + NAME})] + signatures(8) + signatures(14),
}

# The tags the program fills with the office's own texts, by their longest values; a value
# of several lines takes the paragraph of its tag, a line each. The client's head and
# telephone in the tags of the additional agreement.
TAG_VALUES = {
    "###ИСП_НАЗВ###": ORG + " " + NAME,
    "###ИСП_РУК_Д###": "Генеральный директор",
    "###ИСП_РУК###": SIGNER,
    "###ИСП_РЕКВ###": "\n".join([ORG + " " + NAME, "ИНН 5260123456 КПП 526001001", ADDRESS, "тел. " + PHONE,
                                   "р/с 40702810000000000001 в Волго-Вятский банк ПАО Сбербанк",
                                   "БИК 042202603, к/с 30101810900000000603"]),
    "###РУК_И_П###": SIGNER,
    "###ТЕЛ_ОРГ###": PHONE,
}

# The forms that the program inserts into a document of its own ("vorun", "livn"): there
# the document's styles hold, the form keeps only its own formatting and page setup.
INSERTED = {"titl3", "titl182", "cplat_pre", "cplat_31", "cplat_3", "cplat_pos", "cplat182", "stac31", "stac3",
            "stac182", "sbros31", "sbros3", "sbros182", "othod31_l", "othod31_2l", "othod3_l", "othod3_2l",
            "othod182_l", "othod182_2l", "peredv182", "livn_rep"}

TAG = re.compile(r"(###|#)[A-ZА-Я0-9_]+\1")


def body(root):
    return root.find(q("office:body")).find(q("office:text"))


def top_tables(root):
    return body(root).findall(q("table:table"))


def find_table(root, where):
    if where in ("header", "footer"):
        page = root.find(q("office:master-styles")).find(q("style:master-page"))
        return page.find(q("style:" + where)).find(q("table:table"))
    if isinstance(where, tuple):
        _, n, k = where
        return list(top_tables(root)[n - 1].iter(q("table:table")))[k]
    return top_tables(root)[where - 1]


def own_rows(table):
    return [r for r in table if r.tag == q("table:table-row")]


def set_cell(table, row, column, text):
    rows = own_rows(table)
    while len(rows) < row:
        copy = ET.fromstring(ET.tostring(rows[-1]))
        for p in copy.iter(q("text:p")):
            p.text = ""
            for child in list(p):
                p.remove(child)
        table.append(copy)
        rows = own_rows(table)
    cells = [c for c in rows[row - 1] if c.tag == q("table:table-cell")]
    cell = cells[column - 1]
    paragraphs = cell.findall(q("text:p"))
    if not paragraphs:
        paragraphs = [ET.SubElement(cell, q("text:p"))]
    paragraphs[0].text = text


def take_styles(root, base):
    """The styles of the document the form goes into, in place of the form's own."""
    styles = root.find(q("office:styles"))
    root.insert(list(root).index(styles), ET.parse(base).getroot().find(q("office:styles")))
    root.remove(styles)


def fill(src, dst, name):
    tree = ET.parse(src)
    root = tree.getroot()
    if name in INSERTED:
        take_styles(root, os.path.join(os.path.dirname(src), "vorun.fodt"))
    for where, row, cells in FILLS.get(name, []):
        table = find_table(root, where)
        for column, text in cells.items():
            set_cell(table, row, column, text)
    fill_tags(root)
    tree.write(dst, encoding="utf-8", xml_declaration=True)
    return expected_words(root)


def fill_tags(root):
    """Tags take their values; a paragraph that is a tag of several lines becomes a
    paragraph a line."""
    parents = {child: parent for parent in root.iter() for child in parent}
    for p in list(root.iter(q("text:p"))):
        lines = TAG_VALUES.get(p.text or "", "").split("\n")
        if len(p) or len(lines) < 2:
            continue
        parent = parents[p]
        at = list(parent).index(p)
        for k, text in enumerate(lines[1:], 1):
            copy = ET.Element(p.tag, p.attrib)
            copy.text = text
            parent.insert(at + k, copy)
        p.text = lines[0]
    value = lambda m: TAG_VALUES.get(m.group(0), "")
    for p in root.iter(q("text:p")):
        for node in [p] + list(p.iter()):
            if node.text:
                node.text = TAG.sub(value, node.text)
            if node.tail:
                node.tail = TAG.sub(value, node.tail)


def expected_words(root):
    """The words of the copy and the pairs of words that follow each other in it."""
    words, pairs = set(), set()
    for p in root.iter(q("text:p")):
        text = "".join(p.itertext()).split()
        words.update(text)
        pairs.update(zip(text, text[1:]))
    return words, pairs


WORD = re.compile(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*?)</word>')
PAGE = re.compile(r"<page ")


def laid_out_words(pdf):
    """The words of the PDF by page: (x0, y0, x1, y1, text)."""
    out = subprocess.run(["pdftotext", "-bbox", pdf, "-"], check=True, capture_output=True, text=True).stdout
    pages = []
    for chunk in PAGE.split(out)[1:]:
        pages.append([(float(a), float(b), float(c), float(d), html.unescape(t))
                      for a, b, c, d, t in WORD.findall(chunk)])
    return pages


def continuation(word, words, whole, exact=False):
    """The piece below a split word that completes it (exact: to a whole word), or None."""
    x0, y0, x1, y1, text = word
    height = y1 - y0
    best = None
    for w in words:
        if w[1] <= y0 + height * 0.5 or w[1] > y1 + height * 2.5:
            continue
        if w[0] > x1 or w[2] < x0 - 100:
            continue
        joined = text + w[4]
        if joined in whole or (not exact and any(v.startswith(joined) for v in whole)):
            if best is None or (w[1], abs(w[0] - x0)) < (best[1], abs(best[0] - x0)):
                best = w
    return best


def splits(pages, expected):
    whole, pairs = expected
    found = []
    for words in pages:
        tails = set()
        for w in words:
            # A hyphen is a place to break, but in a word to keep whole.
            if id(w) in tails:
                continue
            if w[4].endswith("-"):
                tail = continuation(w, words, WHOLE, exact=True)
                if tail is not None:
                    tails.add(id(tail))
                    found.append("%s/%s" % (w[4], tail[4]))
                continue
            if w[4] in whole:
                # Two pieces that are words themselves ("сверх" and "лимит,") but do not
                # follow each other in the form; short ones ("I" above "II") are left be.
                tail = continuation(w, words, whole, exact=True) if len(w[4]) > 2 else None
                if tail is not None and len(tail[4]) > 2 and (w[4], tail[4]) not in pairs:
                    tails.add(id(tail))
                    found.append("%s/%s" % (w[4], tail[4]))
                continue
            tail = continuation(w, words, whole)
            if tail is not None:
                tails.add(id(tail))
                found.append("%s/%s" % (w[4], tail[4]))
            elif not any(w[4] in v for v in whole):
                found.append("%s (not in the form)" % w[4])
            elif not any(v.endswith(w[4]) for v in whole):
                found.append("%s/" % w[4])
    return found


def main():
    args = sys.argv[1:]
    pictures = None
    if args[:1] == ["--pictures"]:
        pictures, args = args[1], args[2:]
        os.makedirs(pictures, exist_ok=True)
    src = args[0] if args else os.path.join(os.path.dirname(__file__), "..", "data", "base", "tmpl")
    templates = sorted(glob.glob(os.path.join(src, "*.fodt")))
    if not templates:
        sys.exit("no templates in %s" % src)
    with tempfile.TemporaryDirectory() as work:
        filled = os.path.join(work, "filled")
        os.makedirs(filled)
        whole = {}
        for t in templates:
            name = os.path.splitext(os.path.basename(t))[0]
            whole[name] = fill(t, os.path.join(filled, name + ".fodt"), name)
        # As the program prints them: from the Word templates the build makes.
        office = ["soffice", "-env:UserInstallation=file://%s/profile" % work, "--headless", "--convert-to"]
        quiet = {"stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL}
        subprocess.run(office + ["dot:MS Word 97 Vorlage", "--outdir", os.path.join(work, "dot")]
                       + sorted(glob.glob(os.path.join(filled, "*.fodt"))), **quiet)
        subprocess.run(office + ["pdf", "--outdir", os.path.join(work, "pdf")]
                       + sorted(glob.glob(os.path.join(work, "dot", "*.dot"))), **quiet)
        failed = 0
        for name in sorted(whole):
            pdf = os.path.join(work, "pdf", name + ".pdf")
            if not os.path.exists(pdf):
                print("%s: not converted" % name)
                failed += 1
                continue
            if pictures:
                subprocess.run(["pdftoppm", "-png", "-r", "100", "-singlefile", pdf, os.path.join(pictures, name)],
                               check=True)
            found = splits(laid_out_words(pdf), whole[name])
            if found:
                failed += 1
                print("%s: %s" % (name, "; ".join(found)))
    if failed:
        sys.exit("%d templates break a word or a number across lines" % failed)
    print("%d templates: no word or number broken across lines" % len(whole))


if __name__ == "__main__":
    main()
