#!/usr/bin/env python3
"""Writes the printed calculation's form templates as flat ODF into data/base/tmpl/.

The build turns them into Word templates. The forms find their fields by table, nested
table, row and column, so each template is laid out here as rows of labels beside
tables of boxes: a label column and, beside it, the nested table that the form fills.
Run it from the repository root after a change and commit its output.
"""

import os
from xml.sax.saxutils import escape

OUT = os.path.join(os.path.dirname(__file__), "..", "data", "base", "tmpl")

HEAD = """<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"
 office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">
 <office:font-face-decls>
  <style:font-face style:name="Times New Roman" svg:font-family="'Times New Roman'"/>
 </office:font-face-decls>
 <office:styles>
  <style:default-style style:family="paragraph">
   <style:paragraph-properties fo:margin-top="0cm" fo:margin-bottom="0cm"/>
   <style:text-properties style:font-name="Times New Roman" fo:font-size="{size}pt"/>
  </style:default-style>
 </office:styles>
 <office:automatic-styles>
  <style:page-layout style:name="pm1">
   <style:page-layout-properties fo:page-width="{width}" fo:page-height="{height}" style:print-orientation="{orientation}"
    fo:margin-left="1.5cm" fo:margin-right="1cm" fo:margin-top="1cm" fo:margin-bottom="1cm"/>
  </style:page-layout>
  <style:style style:name="sheet" style:family="table">
   <style:table-properties style:width="2.95cm" table:align="right"/>
  </style:style>
  <style:style style:name="box" style:family="table-cell">
   <style:table-cell-properties fo:border="0.5pt solid #000000" fo:padding="0.02cm"/>
  </style:style>
  <style:style style:name="grid" style:family="table-cell">
   <style:table-cell-properties fo:border="0.5pt solid #000000" fo:padding="0.05cm"/>
  </style:style>
  <style:style style:name="free" style:family="table-cell">
   <style:table-cell-properties fo:border="none" fo:padding="0.02cm"/>
  </style:style>
  <style:style style:name="plain" style:family="paragraph">
   <style:text-properties fo:font-size="{size}pt"/>
  </style:style>
  <style:style style:name="center" style:family="paragraph">
   <style:paragraph-properties fo:text-align="center"/>
   <style:text-properties fo:font-size="{size}pt"/>
  </style:style>
  <style:style style:name="bold" style:family="paragraph">
   <style:paragraph-properties fo:text-align="center"/>
   <style:text-properties fo:font-size="{size}pt" fo:font-weight="bold"/>
  </style:style>
  <style:style style:name="right" style:family="paragraph">
   <style:paragraph-properties fo:text-align="end"/>
   <style:text-properties fo:font-size="{size}pt"/>
  </style:style>
{column_styles} </office:automatic-styles>
 <office:master-styles>
  <style:master-page style:name="Standard" style:page-layout-name="pm1">{footer}</style:master-page>
 </office:master-styles>
 <office:body>
  <office:text>
"""

TAIL = """  </office:text>
 </office:body>
</office:document>
"""


class Doc:
    """One template: paragraphs and tables, with the column widths its tables use."""

    def __init__(self, landscape=False, size=9):
        self.landscape = landscape
        self.size = size
        self.parts = []
        self.widths = {}
        self.names = 0
        self.styles = []  # automatic styles of its own, as XML

    def column_style(self, width_cm):
        key = "%.2f" % width_cm
        if key not in self.widths:
            self.widths[key] = "c%d" % (len(self.widths) + 1)
        return self.widths[key]

    def para(self, text="", style=None):
        self.parts.append(para(text, style))

    def add(self, xml):
        self.parts.append(xml)

    def table(self, widths, rows, cell_style="grid", table_style=None):
        """A table: widths in cm; rows of cells, each a text or (xml,) or (text, style), or
        (text, style, columns) for a cell over that many columns."""
        self.names += 1
        attr = ' table:style-name="%s"' % table_style if table_style else ""
        out = ['<table:table table:name="T%d"%s>' % (self.names, attr)]
        for w in widths:
            out.append('<table:table-column table:style-name="%s"/>' % self.column_style(w))
        for row in rows:
            out.append("<table:table-row>")
            for cell in row:
                style, span = cell_style, 1
                if isinstance(cell, tuple) and len(cell) == 3:
                    cell, style, span = cell
                elif isinstance(cell, tuple) and len(cell) == 2:
                    cell, style = cell
                if isinstance(cell, tuple):
                    body = cell[0]
                else:
                    body = para(cell)
                spanned = ' table:number-columns-spanned="%d"' % span if span > 1 else ""
                out.append('<table:table-cell table:style-name="%s" office:value-type="string"%s>%s</table:table-cell>'
                           % (style, spanned, body))
                out.extend(["<table:covered-table-cell/>"] * (span - 1))
            out.append("</table:table-row>")
        out.append("</table:table>")
        return ("".join(out),)

    def write(self, name, footer=""):
        styles = "".join(
            '  <style:style style:name="%s" style:family="table-column">'
            '<style:table-column-properties style:column-width="%scm"/></style:style>\n' % (n, w)
            for w, n in self.widths.items())
        width, height = ("29.7cm", "21cm") if self.landscape else ("21cm", "29.7cm")
        text = HEAD.format(size=self.size, width=width, height=height,
                           orientation="landscape" if self.landscape else "portrait",
                           column_styles=styles + "".join(self.styles), footer=footer)
        text += "".join("   " + p + "\n" for p in self.parts) + TAIL
        with open(os.path.join(OUT, name + ".fodt"), "w", encoding="utf-8") as f:
            f.write(text)


def para(text="", style="plain"):
    """A paragraph; its style carries the form's size, which the document that the form is
    inserted into would otherwise give it from its own default."""
    return '<text:p text:style-name="%s">%s</text:p>' % (style or "plain", escape(text))


def boxes(doc, labels_before, count, labels_after=(), box=0.45, label=3.0):
    """A row of one-character boxes with labels before and after them."""
    cells = [(l, "free") for l in labels_before] + [("", "box")] * count + [(l, "free") for l in labels_after]
    widths = [label] * len(labels_before) + [box] * count + [label] * len(labels_after)
    return doc.table(widths, [cells])


def value(doc, labels, width=12.0):
    """A one-row table whose last cell takes a text; the labels go before it."""
    cells = [(l, "free") for l in labels] + [("", "box")]
    return doc.table([3.0] * len(labels) + [width], [cells])


def date_boxes(doc, label="Дата"):
    return boxes(doc, [label, ""], 10, box=0.45, label=1.2)


def signature(doc):
    """Row 1: the signer in column 3, the date's ten boxes from column 5."""
    return doc.table([3.2, 0.3, 5.5, 1.0] + [0.45] * 10,
                     [[("Ответственный за составление", "free"), ("", "free"), ("", "box"), ("Дата", "free")]
                      + [("", "box")] * 10])


def framed(doc, rows, widths=(6.0, 11.5)):
    """The frame of a form: a label column beside the nested tables; a row without a label
    (None) gives its nested table the frame's whole width."""
    return doc.table(list(widths), [[(l, "free"), (t, "free")] if l is not None else [(t, "free", 2)]
                                    for l, t in rows], cell_style="free")


# ---- base document and title pages ----------------------------------------------------

def vorun():
    doc = Doc()
    doc.para()
    doc.write("vorun")


def kind_boxes(doc, first, correction):
    """The kind of declaration: boxes in columns 2 and 5, the correction number from 7."""
    return doc.table([2.6, 0.45, 0.4, 2.6, 0.45, 2.2, 0.45, 0.45, 0.45],
                     [[(first, "free"), ("", "box"), ("", "free"), (correction, "free"), ("", "box"),
                       ("номер корректировки", "free"), ("", "box"), ("", "box"), ("", "box")]])


def title_heading(doc, year):
    # The document starts with the base template's empty paragraph: these four make
    # paragraphs 2 to 5, and the sixth, empty, takes another subject's regional number.
    doc.para("Приложение к приказу Минприроды России" if year else "Форма расчета платы", "right")
    doc.para("")
    doc.para("ДЕКЛАРАЦИЯ О ПЛАТЕ ЗА НЕГАТИВНОЕ ВОЗДЕЙСТВИЕ НА ОКРУЖАЮЩУЮ СРЕДУ" if year
             else "РАСЧЕТ ПЛАТЫ ЗА НЕГАТИВНОЕ ВОЗДЕЙСТВИЕ НА ОКРУЖАЮЩУЮ СРЕДУ", "bold")
    doc.para("Титульный лист", "center")
    doc.para("")


def titl3():
    doc = Doc()
    title_heading(doc, True)
    doc.add(doc.table([6.0, 1.0, 1.6, 2.0],
                      [[("Отчетный период:", "free"), ("за", "free"), ("", "box"), ("год", "free")]])[0])
    doc.para()
    rows = [
        ("Вид декларации", kind_boxes(doc, "первичная", "корректирующая")),
        ("Представляется в", value(doc, ["территориальный орган"], 8.5)),
        ("Полное наименование юридического лица", value(doc, [], 11.5)),
        ("Фамилия, имя, отчество индивидуального предпринимателя", value(doc, [], 11.5)),
        ("Адрес (место нахождения)", value(doc, [], 11.5)),
        ("Контактный телефон", doc.table([3.0, 1.0, 7.5], [[("телефон", "free"), ("", "free"), ("", "box")]])),
        ("ИНН", boxes(doc, ["ИНН", "", ""], 12, label=1.0)),
        ("КПП", boxes(doc, ["КПП", "", ""], 9, label=1.0)),
        ("Декларация составлена на", boxes(doc, ["на"], 3, ["страницах"], label=2.0)),
        ("с приложением документов", boxes(doc, ["на"], 3, ["листах"], label=2.0)),
        ("Руководитель (должность, ФИО)", value(doc, [], 11.5)),
        ("", date_boxes(doc)),
        ("Руководитель площадки", value(doc, ["ФИО"], 8.5)),
        ("", date_boxes(doc)),
        ("Ответственный за составление", value(doc, ["ФИО"], 8.5)),
        ("", date_boxes(doc)),
        ("Главный бухгалтер", value(doc, ["ФИО"], 8.5)),
        ("", date_boxes(doc)),
    ]
    doc.add(framed(doc, rows)[0])
    doc.para()
    doc.write("titl3")


def titl182():
    doc = Doc()
    title_heading(doc, False)
    doc.add(doc.table([3.0, 1.0, 3.0, 1.6, 2.0],
                      [[("за", "free"), ("", "box"), ("квартал", "free"), ("", "box"), ("года", "free")]])[0])
    doc.para()
    rows = [
        ("Вид расчета", kind_boxes(doc, "первичный", "корректирующий")),
        ("Представляется в", value(doc, ["территориальный орган"], 8.5)),
        ("Наименование", value(doc, ["полное"], 8.5)),
        ("Индивидуальный предприниматель", value(doc, ["ФИО"], 8.5)),
        ("Адрес", value(doc, ["место нахождения"], 8.5)),
        ("Контактный телефон", value(doc, ["телефон"], 8.5)),
        ("ИНН", boxes(doc, ["ИНН"], 12, label=1.0)),
        ("КПП", boxes(doc, ["КПП"], 9, label=1.0)),
        ("Расчет составлен на", boxes(doc, ["на"], 3, ["страницах"], label=2.0)),
        ("с приложением документов", boxes(doc, ["на"], 3, ["листах"], label=2.0)),
        ("Руководитель", value(doc, ["ФИО"], 8.5)),
        ("", date_boxes(doc)),
        ("Руководитель площадки", value(doc, ["ФИО"], 8.5)),
        ("", date_boxes(doc)),
        ("Главный бухгалтер", value(doc, ["ФИО"], 8.5)),
        ("", date_boxes(doc)),
        ("Бухгалтер", value(doc, ["ФИО"], 8.5)),
        ("", date_boxes(doc)),
        ("Представитель", value(doc, ["ФИО"], 8.5)),
        ("", date_boxes(doc)),
    ]
    doc.add(framed(doc, rows)[0])
    doc.para()
    doc.write("titl182")


# ---- payment calculation from 2019 ---------------------------------------------------

def cplat_pre():
    doc = Doc()
    doc.para("Расчет суммы платы, подлежащей внесению в бюджет", "bold")
    doc.para()
    categories = doc.table([13.0, 4.0], [
        [("Объект, оказывающий негативное воздействие", "grid"), ("Сумма платы, руб.", "grid")],
        ["", ""],
        [("Итого", "grid"), ""],
    ])
    doc.add(doc.table([17.5], [[categories], [signature(doc)]], cell_style="free")[0])
    doc.para()
    doc.write("cplat_pre")


# A nested table of the OKTMO page that the form leaves unfilled, as the calculation gives
# it nothing (the flaring of associated gas, the sections the program does not make): it
# keeps the places of the tables after it and prints nothing, standing after the table of
# the row before it.
SLOT = object()

CPLAT_31_ROWS = [
    "Код по ОКТМО",
    "010 Сумма платы за НВОС за отчетный период, всего",
    "020 в том числе: за выбросы загрязняющих веществ стационарными источниками",
    "030 за выбросы при сжигании попутного нефтяного газа",
    "040 за сбросы загрязняющих веществ",
    "050 за размещение отходов производства и потребления",
    "060 за размещение твердых коммунальных отходов",
    SLOT,
    "Код бюджетной классификации (стационарные источники)",
    "070 Сумма платы за выбросы стационарными источниками",
    "071 в пределах нормативов допустимых выбросов",
    "072 в пределах временно разрешенных выбросов",
    "073 превышение разрешенных выбросов",
]
CPLAT_31_ROWS += [SLOT] * 7
CPLAT_31_ROWS += [
    "Код бюджетной классификации (сбросы)",
    "080 Сумма платы за сбросы",
    "081 в пределах нормативов допустимых сбросов",
    "082 в пределах временно разрешенных сбросов",
    "083 превышение разрешенных сбросов",
    SLOT,
    "Код бюджетной классификации (размещение отходов)",
    "090 Сумма платы за размещение отходов",
    "091 в пределах лимитов на размещение",
    "092 превышение лимитов на размещение",
    SLOT,
    "Код бюджетной классификации (ТКО)",
    "100 Сумма платы за размещение ТКО",
    "101 в том числе региональным оператором",
    SLOT,
    SLOT,
]
KINDS = ["всего", "стационарные источники", "попутный нефтяной газ", "сбросы", "размещение отходов", "ТКО"]
CPLAT_31_ROWS += ["110 Корректировка: " + k for k in KINDS]
CPLAT_31_ROWS += ["120 Сумма платы за отчетный период с учетом корректировки: " + k for k in KINDS]
CPLAT_31_ROWS += ["130 Сумма платы с учетом льгот: " + k for k in KINDS]
CPLAT_31_ROWS += [SLOT] * 6
CPLAT_31_ROWS += ["140 Сумма авансовых платежей, всего"]
for k in KINDS[1:]:
    CPLAT_31_ROWS += ["141 %s: за год" % k, "142 %s: I квартал" % k, "143 %s: II квартал" % k,
                      "144 %s: III квартал" % k]
CPLAT_31_ROWS += ["150 Сумма платы к доплате: " + k for k in KINDS]
CPLAT_31_ROWS += ["160 Сумма платы к уменьшению (излишне уплачено): " + k for k in KINDS]


def kbk_boxes(doc):
    """The code's label, two empty cells and its twenty boxes from column 4; the label's
    cell holds "КБК" with room to spare."""
    cells = [("КБК", "free"), ("", "free"), ("", "free")] + [("", "box")] * 20
    return doc.table([0.8, 0.5, 0.5] + [0.33] * 20, [cells])


def slot_style(doc):
    doc.styles.append('  <style:style style:name="slot" style:family="table-cell">'
                      '<style:table-cell-properties fo:padding="0cm" fo:border="none"/></style:style>\n'
                      '  <style:style style:name="slotline" style:family="paragraph">'
                      '<style:paragraph-properties fo:line-height="0.02cm"/>'
                      '<style:text-properties fo:font-size="1pt"/></style:style>\n')


def oktmo_page_rows(doc, labels, nested_of):
    """The rows of the OKTMO page: each label beside its nested table (nested_of(n) for the
    n-th of the list), each SLOT an empty table of no height after the nested table of the
    row before it, so that the n-th table stays the n-th. A paragraph of no height stands
    before each, which keeps the tables apart in the Word format."""
    rows = []
    for n, label in enumerate(labels, start=1):
        if label is not SLOT:
            rows.append([label, nested_of(n)[0]])
            continue
        rows[-1][1] += '<text:p text:style-name="slotline"/>' + \
            doc.table([0.1], [[('<text:p text:style-name="slotline"/>',)]], cell_style="slot")[0]
    return [(label, (nested,)) for label, nested in rows]


def cplat_31():
    doc = Doc(size=8)
    slot_style(doc)
    doc.para("Расчет суммы платы по коду ОКТМО", "bold")
    doc.para()

    def nested(n):
        return boxes(doc, [], 11) if n == 1 else kbk_boxes(doc) if n in (9, 21, 27, 32) else boxes(doc, [], 12)

    rows = oktmo_page_rows(doc, CPLAT_31_ROWS, nested)
    assert len(CPLAT_31_ROWS) == 93
    rows.append((None, signature(doc)))  # table 94, the whole width: the signer's name on one line
    doc.add(framed(doc, rows, (9.0, 8.5))[0])
    doc.para()
    doc.write("cplat_31")


CPLAT_3_ROWS = CPLAT_31_ROWS[:6] + [SLOT] + CPLAT_31_ROWS[8:13] + [SLOT] * 7 + CPLAT_31_ROWS[20:25] + \
    [SLOT] + CPLAT_31_ROWS[26:30]
KINDS_3 = ["всего", "стационарные источники", "попутный нефтяной газ", "сбросы", "размещение отходов"]
CPLAT_3_ROWS += ["110 Корректировка: " + k for k in KINDS_3]
CPLAT_3_ROWS += ["120 Сумма платы с учетом корректировки: " + k for k in KINDS_3]
CPLAT_3_ROWS += ["130 Сумма платы с учетом льгот: " + k for k in KINDS_3]
CPLAT_3_ROWS += ["140 Сумма авансовых платежей, всего"]
for k in KINDS_3[1:]:
    CPLAT_3_ROWS += ["141 %s: за год" % k, "142 %s: I квартал" % k, "143 %s: II квартал" % k,
                     "144 %s: III квартал" % k]
CPLAT_3_ROWS += ["150 Сумма платы к доплате: " + k for k in KINDS_3]
CPLAT_3_ROWS += ["160 Сумма платы к уменьшению: " + k for k in KINDS_3]


def cplat_3():
    doc = Doc(size=8)
    slot_style(doc)
    doc.para("Расчет суммы платы по коду ОКТМО", "bold")
    doc.para()

    def nested(n):
        return boxes(doc, [], 11) if n == 1 else kbk_boxes(doc) if n in (8, 20, 26) else boxes(doc, [], 12)

    rows = oktmo_page_rows(doc, CPLAT_3_ROWS, nested)
    assert len(CPLAT_3_ROWS) == 71, len(CPLAT_3_ROWS)
    signer = doc.table([5.5, 1.0] + [0.45] * 10, [[("", "box"), ("Дата", "free")] + [("", "box")] * 10])
    rows.append(("Ответственный за составление", signer))  # table 72
    doc.add(framed(doc, rows, (9.0, 8.5))[0])
    doc.para()
    doc.write("cplat_3")


def cplat_pos():
    doc = Doc(size=8)
    doc.para("Раздел 2. Сведения об объекте, оказывающем негативное воздействие", "bold")
    doc.para()
    questions = [
        "Объект оснащен автоматическими средствами измерения выбросов",
        "Реализуется программа повышения экологической эффективности",
        "Сбросы осуществляются в централизованную систему водоотведения",
        "Объект размещения отходов внесен в государственный реестр",
        "Твердые коммунальные отходы передаются региональному оператору",
    ]
    answers = ["да", "нет", "не применяется"]
    rows = [
        ["№", "", "Сведения об объекте", ""],
        ["", "", "", ""],
        ["1", "", "Код объекта", ""],
        ["2", "", "Наименование объекта", ""],
        ["3", "", "Код по ОКТМО", (boxes(doc, [], 11)[0],)],
    ]
    while len(rows) < 12:
        rows.append(["", "", "", ""])
    for k, q in enumerate(questions, start=1):
        rows.append(["%d" % (k + 3), "", q, ""])
        for a in answers:
            rows.append(["", ("", "box"), a, ""])
            rows.append(["", "", "", ""])
        rows.append(["", "", "", ""])
    rows = rows[:50]
    rows.append(["", "", "", (signature(doc)[0],)])
    styled = [[c if isinstance(c, tuple) else (c, "free") for c in r] for r in rows]
    doc.add(doc.table([0.8, 0.6, 5.5, 10.6], styled, cell_style="free")[0])
    doc.para()
    doc.write("cplat_pos")


# ---- yearly section forms -------------------------------------------------------------

def footer_signature(doc):
    """The running footer of a yearly section form: one table, signer and date in row 2."""
    table = doc.table([3.2, 0.3, 6.0, 1.0] + [0.45] * 10, [
        [("Ответственный за составление", "free"), ("", "free"), ("(фамилия, инициалы)", "free"),
         ("", "free")] + [("", "free")] * 10,
        [("Подпись", "free"), ("", "free"), ("", "box"), ("Дата", "free")] + [("", "box")] * 10,
    ])
    return "<style:footer>%s</style:footer>" % table[0]


def section_head(doc, title, object_rows):
    """Category, object and permit tables of a section form: its tables 1 to 3."""
    doc.para(title, "bold")
    doc.add(doc.table([6.0, 4.0], [[("Категория объекта НВОС", "free"), ("", "box")]])[0])
    doc.para()
    doc.add(doc.table([6.0, 20.0], [[(label, "free"), ""] for label in object_rows])[0])
    doc.para()


def permit_table(doc, labels):
    doc.add(doc.table([4.0, 3.0, 3.5, 5.0, 3.5, 6.0],
                      [[(labels[0], "free"), "", (labels[1], "free"), "", (labels[2], "free"), ""]])[0])
    doc.para()


def shared(widths, heads, all_heads, total=27.0):
    """The widths of the columns a form keeps of all_heads: each its own, the one given as
    None (the name column) what is left of the table's total width."""
    kept = [w for w, h in zip(widths, all_heads) if h in heads]
    assert len(widths) == len(all_heads) and len(kept) == len(heads)
    rest = round(total - sum(w for w in kept if w is not None), 2)
    return [rest if w is None else w for w in kept]


def line_table(doc, heads, widths):
    """The data table: a heading row, one line row and the total row."""
    assert len(heads) == len(widths)
    rows = [[(h, "grid") for h in heads], [""] * len(heads), [""] + [("Итого:", "grid")] + [""] * (len(heads) - 2)]
    doc.add(doc.table(widths, rows)[0])
    doc.para()
    doc.para()


STAC_HEADS = ["№ п/п", "Наименование загрязняющего вещества",
              "Норматив допустимых выбросов, т", "Временно разрешенный выброс, т", "Фактический выброс, т",
              "Выброс в пределах нормативов, т", "Выброс в пределах лимитов, т", "Сверхлимитный выброс, т",
              "Ставка платы, руб./т", "Коэф. к ставке (норматив)", "Коэф. к ставке (лимит)",
              "Коэф. к ставке (сверхлимит)", "Коэф. особо охраняемой территории", "Коэф. года",
              "Плата в пределах нормативов, руб.", "Плата в пределах лимитов, руб.", "Плата за сверхлимит, руб.",
              "Сумма платы, руб."]
# Each column as wide as its longest heading word or the longest value the program writes
# there (masses of nine characters, amounts of nine digits and kopecks) in 7 points.
STAC_WIDTHS = [0.6, None, 1.45, 1.55, 1.55, 1.45, 1.2, 1.85, 1.05, 1.3, 0.95, 1.55, 1.4, 0.8,
               1.55, 1.55, 1.55, 1.55]


def stationary(name, with_year):
    doc = Doc(landscape=True, size=7)
    section_head(doc, "Раздел 1. Расчет суммы платы за выбросы загрязняющих веществ в атмосферный воздух "
                      "стационарными источниками",
                 ["Наименование объекта", "Код объекта", "Адрес объекта"])
    permit_table(doc, ["Разрешение на выброс: дата", "номер", "срок действия"])
    doc.add(doc.table([27.0], [[("Расчет выполнен по ставкам платы с учетом коэффициентов к ставкам.", "free")]])[0])
    doc.para()
    heads = list(STAC_HEADS) if with_year else [h for h in STAC_HEADS if h != "Коэф. года"]
    line_table(doc, heads, shared(STAC_WIDTHS, heads, STAC_HEADS))
    doc.write(name, footer_signature(doc))


def stac31():
    stationary("stac31", True)


def stac3():
    stationary("stac3", False)


SBROS_HEADS = ["№ п/п", "Наименование загрязняющего вещества",
               "Норматив допустимых сбросов, т", "Временно разрешенный сброс, т", "Фактический сброс, т",
               "Сброс в пределах нормативов, т", "Сброс в пределах лимитов, т", "Сброс сверх лимитов, т",
               "Ставка платы, руб./т", "Коэф. к ставке (норматив)", "Коэф. к ставке (лимит)",
               "Коэф. к ставке (сверх лимита)", "Коэф. для взвешенных веществ", "Коэф. особо охраняемой территории",
               "Доп. коэф.", "Коэф. года",
               "Плата в пределах нормативов, руб.", "Плата в пределах лимитов, руб.", "Плата за сверхлимит, руб.",
               "Сумма платы, руб."]
SBROS_WIDTHS = [0.6, None, 1.45, 1.55, 1.55, 1.45, 1.2, 1.2, 1.2, 1.3, 0.95, 1.0, 1.45, 1.4, 0.8, 0.8,
                1.55, 1.55, 1.55, 1.55]


def discharge(name, from_2019):
    doc = Doc(landscape=True, size=7)
    section_head(doc, "Раздел 3. Расчет суммы платы за сбросы загрязняющих веществ в водные объекты",
                 ["Наименование объекта", "Код объекта", "Адрес объекта"])
    permit_table(doc, ["Разрешение на сброс: дата", "номер", "срок действия"])
    doc.add(doc.table([27.0], [[("Расчет выполнен по ставкам платы с учетом коэффициентов к ставкам.", "free")]])[0])
    doc.para()
    heads = list(SBROS_HEADS) if from_2019 else [h for h in SBROS_HEADS
                                                 if h not in ("Доп. коэф.", "Коэф. года")]
    line_table(doc, heads, shared(SBROS_WIDTHS, heads, SBROS_HEADS))
    doc.write(name, footer_signature(doc))


def sbros31():
    discharge("sbros31", True)


def sbros3():
    discharge("sbros3", False)


OTHOD_HEADS = ["№ п/п", "Наименование вида отходов", "Код по ФККО", "Класс опасности",
               "Лимит на размещение, т", "Образовано, т", "Утилизировано, т", "Обезврежено, т",
               "Передано другим лицам, т", "Хранение 11 месяцев, т", "ТКО, не облагаемые платой, т",
               "Размещено, т"]
OTHOD_PAY_HEADS = ["№ п/п", "Масса в пределах лимитов, т", "Масса сверх лимитов, т", "Ставка платы, руб./т",
                   "Коэф. 0", "Коэф. к ставке в пределах лимитов", "Коэф. к ставке сверх лимитов",
                   "Коэф. собственного размещения", "Коэф. 0,3", "Коэф. стимулирующий",
                   "Коэф. особо охраняемой территории", "Коэф. года", "Плата в пределах лимитов, руб.",
                   "Плата сверх лимитов, руб.", "Сумма платы, руб."]


def othod_part_one(name):
    doc = Doc(landscape=True, size=7)
    section_head(doc, "Раздел 4. Расчет суммы платы за размещение отходов производства и потребления. Часть I",
                 ["Наименование объекта", "Код объекта", "Адрес объекта"])
    permit_table(doc, ["Документ об утверждении лимитов: дата", "номер", "срок действия"])
    doc.add(doc.table([6.0, 20.0], [[("Номер объекта размещения в ГРОРО", "free"), ""],
                                    [("Наименование объекта размещения", "free"), ""],
                                    [("Место нахождения объекта размещения", "free"), ""]])[0])
    doc.para()
    doc.add(doc.table([6.0, 1.0, 6.0, 1.0], [[("Объект внесен в ГРОРО", "free"), ("", "box"),
                                             ("Объект не внесен в ГРОРО", "free"), ("", "box")]])[0])
    doc.para()
    doc.add(doc.table([27.0], [[("Сведения об отходах, размещенных на объекте", "free")]])[0])
    doc.para()
    widths = [0.8, 6.0, 2.4, 1.4] + [2.05] * 8
    rows = [[(h, "grid") for h in OTHOD_HEADS], [""] * len(OTHOD_HEADS)]
    doc.add(doc.table(widths, rows)[0])
    doc.para()
    doc.para()
    doc.write(name)


def othod_part_two(name, with_year):
    doc = Doc(landscape=True, size=7)
    doc.para("Раздел 4. Расчет суммы платы за размещение отходов производства и потребления. Часть II", "bold")
    doc.add(doc.table([27.0], [[("Расчет суммы платы по видам отходов, размещенных на объекте", "free")]])[0])
    doc.para()
    heads = list(OTHOD_PAY_HEADS) if with_year else [h for h in OTHOD_PAY_HEADS if h != "Коэф. года"]
    widths = [0.8] + [1.9] * (len(heads) - 1)
    rows = [[(h, "grid") for h in heads], [""] * len(heads), [("Итого:", "grid")] + [""] * (len(heads) - 1)]
    doc.add(doc.table(widths, rows)[0])
    doc.para()
    doc.para()
    doc.write(name, footer_signature(doc))


def othod31_l():
    othod_part_one("othod31_l")


def othod3_l():
    othod_part_one("othod3_l")


def othod31_2l():
    othod_part_two("othod31_2l", True)


def othod3_2l():
    othod_part_two("othod3_2l", False)


# ---- quarterly forms ------------------------------------------------------------------

def sheet_boxes(doc):
    """Row 1: the label, then the three boxes of the sheet number from column 2."""
    return doc.table([1.6, 0.45, 0.45, 0.45], [[("Стр.", "free"), ("", "box"), ("", "box"), ("", "box")]],
                     table_style="sheet")


CPLAT182_ROWS = [
    ("Код бюджетной классификации", 20),
    ("Код по ОКТМО", 11),
    ("010 Сумма платы за НВОС за отчетный период, всего", 12),
    ("020 за выбросы стационарными источниками в пределах нормативов", 12),
    ("030 за выбросы стационарными источниками в пределах лимитов", 12),
    ("040 за выбросы стационарными источниками сверх лимитов", 12),
    ("050 за выбросы передвижными источниками", 12),
    ("060 за сбросы в пределах нормативов", 12),
    ("070 за сбросы в пределах лимитов", 12),
    ("080 за сбросы сверх лимитов", 12),
    ("090 за размещение отходов в пределах лимитов", 12),
    ("100 за размещение отходов сверх лимитов", 12),
    ("110 Сумма платы, внесенная авансом", 12),
    ("120 Сумма платы, подлежащая возврату", 12),
    ("130 Сумма платы, подлежащая зачету", 12),
    ("140 Сумма платы к доплате", 12),
]


def cplat182():
    doc = Doc(size=8)
    doc.para("Расчет суммы платы за негативное воздействие на окружающую среду за отчетный период",
             "bold")
    doc.add(sheet_boxes(doc)[0])
    doc.para()
    doc.para()
    rows = [(label, boxes(doc, [], count)) for label, count in CPLAT182_ROWS]
    doc.add(framed(doc, rows, (8.0, 10.0))[0])
    doc.para()
    doc.add(doc.table([8.0, 10.0], [[("", "box"), (para("Дата") + boxes(doc, [], 10)[0] + para(),)]])[0])
    doc.para()
    doc.add(doc.table([18.0], [[("", "free")], [("", "free")]])[0])
    doc.para()
    doc.write("cplat182")


PEREDV_HEADS = ["№ п/п", "Вид топлива", "Израсходовано топлива", "Единица измерения", "Ставка платы",
                "Коэф. экологический", "Коэф. особо охраняемой территории", "Коэф. городской",
                "Коэф. индексации", "Сумма платы, руб."]


def peredv182():
    doc = Doc(landscape=True, size=8)
    doc.para("Раздел 2. Расчет суммы платы за выбросы загрязняющих веществ в атмосферный воздух передвижными "
             "источниками", "bold")
    doc.add(sheet_boxes(doc)[0])
    doc.para()
    doc.add(boxes(doc, ["Код по ОКТМО"], 11)[0])
    doc.para()
    doc.add(doc.table([27.0], [[("Расчет выполнен по видам израсходованного топлива.", "free")]])[0])
    doc.para()
    widths = [0.8, 6.2] + [2.5] * 8
    rows = [[(h, "grid") for h in PEREDV_HEADS], [""] * 10, [""] + [("Итого:", "grid")] + [""] * 8]
    doc.add(doc.table(widths, rows)[0])
    doc.para()
    doc.para()
    doc.write("peredv182")


STAC182_HEADS = ["№ п/п", "Наименование загрязняющего вещества", "Ед. изм.", "Норматив допустимых выбросов",
                 "Временно разрешенный выброс", "Фактический выброс", "Выброс в пределах нормативов",
                 "Выброс в пределах лимитов", "Выброс сверх лимитов", "Ставка платы в пределах нормативов",
                 "Ставка платы в пределах лимитов", "Коэф. за сверхлимит", "Коэф. экологический",
                 "Коэф. особо охраняемой территории", "Коэф. городской", "Коэф. индексации",
                 "Плата в пределах нормативов, руб.", "Плата в пределах лимитов, руб.", "Плата за сверхлимит, руб.",
                 "Сумма платы, руб."]
SBROS182_HEADS = ["№ п/п", "Наименование загрязняющего вещества", "Норматив допустимых сбросов",
                  "Временно разрешенный сброс", "Фактический сброс", "Сброс в пределах нормативов",
                  "Сброс в пределах лимитов", "Сброс сверх лимитов", "Ставка платы в пределах нормативов",
                  "Ставка платы в пределах лимитов", "Коэф. за сверхлимит", "Коэф. экологический",
                  "Коэф. особо охраняемой территории", "Коэф. для взвешенных веществ", "Коэф. индексации",
                  "Плата в пределах нормативов, руб.", "Плата в пределах лимитов, руб.", "Плата за сверхлимит, руб.",
                  "Сумма платы, руб."]
STAC182_WIDTHS = [0.6, None, 0.75, 1.45, 1.55, 1.55, 1.35, 1.1, 1.05, 1.35, 1.1, 1.35, 1.7, 1.4, 1.2, 1.35,
                  1.55, 1.55, 1.55, 1.55]
SBROS182_WIDTHS = [0.6, None, 1.45, 1.55, 1.55, 1.35, 1.1, 1.05, 1.35, 1.1, 1.35, 1.7, 1.4, 1.45, 1.35,
                   1.55, 1.55, 1.55, 1.55]


def section182(name, title, permit_label, marks, heads, widths):
    doc = Doc(landscape=True, size=7)
    doc.para(title, "bold")
    doc.add(sheet_boxes(doc)[0])
    doc.para()
    permit_table(doc, [permit_label, "номер", "срок действия до"])
    doc.add(doc.table([0.6, 7.0, 0.5, 0.6, 7.0],
                      [[("", "box"), (marks[0], "free"), ("", "free"), ("", "box"), (marks[1], "free")]])[0])
    doc.para()
    doc.add(doc.table([6.0, 20.0], [[("Наименование объекта", "free"), ""],
                                    [("Адрес объекта", "free"), ""]])[0])
    doc.para()
    doc.add(doc.table([27.0], [[("Расчет выполнен по ставкам платы с учетом коэффициентов к ставкам.", "free")]])[0])
    doc.para()
    widths = shared(widths, heads, heads)
    rows = [[(h, "grid") for h in heads], [""] * len(heads),
            [""] + [("Итого:", "grid")] + [""] * (len(heads) - 2)]
    doc.add(doc.table(widths, rows)[0])
    doc.para()
    doc.para()
    doc.write(name)


def stac182():
    section182("stac182", "Раздел 1. Расчет суммы платы за выбросы загрязняющих веществ в атмосферный воздух "
                          "стационарными источниками",
               "Разрешение на выброс: дата", ("по нескольким объектам", "по одному объекту"), STAC182_HEADS,
               STAC182_WIDTHS)


def sbros182():
    section182("sbros182", "Раздел 3. Расчет суммы платы за сбросы загрязняющих веществ в водные объекты",
               "Разрешение на сброс: дата", ("неорганизованные (ливневые) сбросы", "организованные сбросы"),
               SBROS182_HEADS, SBROS182_WIDTHS)


OTHOD182_HEADS = ["№ п/п", "Наименование вида отходов", "Код по ФККО", "Ед. изм.", "Класс опасности",
                  "Лимит на размещение", "Размещено в пределах лимитов", "Размещено сверх лимитов",
                  "Образовано", "Передано другим лицам", "Использовано", "Обезврежено на объекте",
                  "Обезврежено другими лицами", "Размещено другими лицами"]
OTHOD182_PAY_HEADS = ["№ п/п", "Размещено всего", "В пределах лимитов", "Сверх лимитов", "Хранение 11 месяцев",
                      "Ставка платы, руб./т", "Коэф. за сверхлимит", "Коэф. экологический",
                      "Коэф. особо охраняемой территории", "Коэф. индексации", "Коэф. 0,3", "Коэф. Кст",
                      "Плата в пределах лимитов, руб.", "Плата сверх лимитов, руб.", "Сумма платы, руб."]


def othod182_l():
    doc = Doc(landscape=True, size=7)
    doc.para("Раздел 4. Расчет суммы платы за размещение отходов производства и потребления. Часть I", "bold")
    doc.add(sheet_boxes(doc)[0])
    doc.para()
    permit = doc.table([3.0, 0.8, 4.0, 0.8, 3.0],
                       [["", ("№", "free"), "", ("до", "free"), ""]])
    marks = doc.table([0.6, 7.0, 0.5, 0.6, 7.0], [
        [("", "box"), ("собственный объект размещения отходов", "free"), ("", "free"), ("", "box"),
         ("объект размещения другого лица", "free")],
        [("", "free")] * 5,
        [("", "free")] * 5,
        [("", "box"), ("объект специализированного размещения", "free"), ("", "free"), ("", "box"),
         ("иной объект размещения", "free")]])
    doc.add(framed(doc, [("Документ об утверждении лимитов: дата, номер, срок действия", permit),
                         ("Номер объекта размещения в ГРОРО", ""),
                         ("Наименование объекта размещения", ""),
                         ("Вид объекта размещения", marks),
                         ("Место нахождения объекта размещения", ""),
                         ("", "")], (7.0, 20.0))[0])
    doc.para()
    doc.add(doc.table([27.0], [[("Сведения об отходах, размещенных на объекте", "free")]])[0])
    doc.para()
    widths = [0.7, 5.2, 2.2, 1.0, 1.25] + [1.87] * 9
    doc.add(doc.table(widths, [[(h, "grid") for h in OTHOD182_HEADS], [""] * 14])[0])
    doc.para()
    doc.para()
    doc.write("othod182_l")


def othod182_2l():
    doc = Doc(landscape=True, size=7)
    doc.para("Раздел 4. Расчет суммы платы за размещение отходов производства и потребления. Часть II", "bold")
    doc.add(sheet_boxes(doc)[0])
    doc.para()
    doc.add(doc.table([27.0], [[("Расчет суммы платы по видам отходов, размещенных на объекте", "free")]])[0])
    doc.para()
    widths = [0.9] + [1.86] * 14
    rows = [[(h, "grid") for h in OTHOD182_PAY_HEADS], [""] * 15, [("Итого:", "grid")] + [""] * 14]
    doc.add(doc.table(widths, rows)[0])
    doc.para()
    doc.para()
    doc.write("othod182_2l")


# ---- storm-water calculation ----------------------------------------------------------

def livn():
    doc = Doc()
    # The page header: the report writes the enterprise into row 2, columns 2 to 4.
    header = doc.table([2.0, 5.3, 5.3, 5.9], [
        [("", "grid"), ("Юридическое лицо", "grid"), ("Наименование", "grid"), ("Адрес", "grid")],
        [("Предприятие", "grid"), ("", "grid"), ("", "grid"), ("", "grid")],
    ])[0]
    doc.para("Расчет поверхностного (ливневого) стока", "bold")
    doc.para()
    doc.write("livn", "<style:header>" + header + para() + "</style:header>")


LIVN_LABELS = {
    2: "Функциональное назначение территории, отрасль",
    3: "Общая площадь водосбора S, га",
    4: "Площадь водонепроницаемых поверхностей Sн, га",
    5: "Масса вывозимого снега Mc, т",
    6: "Площадь, подвергаемая мойке Sп, га",
    7: "Расход воды на мойку q, л/м2",
    8: "Количество моек N",
    9: "Доля стока, отводимого в канализацию Пл, %",
    10: "Учет фоновых концентраций",
    11: "Концентрации загрязняющих веществ",
    12: "Учет специфических веществ",
    13: "Климатические характеристики (климат, Hд, Hт, Kq)",
    18: "Расчет",
    46: "Концентрации и массы веществ в стоке",
    47: "Фоновые концентрации, мг/л",
    48: "Масса сброса за квартал, т",
}


def livn_rep():
    doc = Doc(size=8)
    nested = {
        46: doc.table([5.0, 2.5, 3.0], [[("Вещество", "grid"), ("Конц., мг/л", "grid"), ("Масса, т", "grid")]]),
        47: doc.table([3.5, 1.6, 1.6, 1.6, 2.2], [[("Вещество", "grid"), ("дождевые", "grid"), ("талые", "grid"),
                                                 ("моечные", "grid"), ("Масса, т", "grid")]]),
        48: doc.table([3.7, 2.2, 2.2, 2.4], [[("Вещество", "grid"), ("Масса, т", "grid"),
                                             ("Допустимая, т", "grid"), ("Всего, т", "grid")]]),
    }
    rows = [[("№", "grid"), ("Показатель", "grid"), ("Значение", "grid")]]
    for n in range(2, 52):
        third = (nested[n][0] + para(),) if n in nested else ""
        rows.append([str(n - 1) if n <= 13 else "", LIVN_LABELS.get(n, ""), third])
    doc.add(doc.table([0.8, 5.7, 11.0], rows)[0])
    doc.para()
    doc.write("livn_rep")


# ---- statistical waste report --------------------------------------------------------

TP2_FIRST_HEADS = ["Отходов на начало года, т", "Образовано отходов, т", "Поступило из других организаций, т",
                   "в том числе по импорту, т", "Обработано отходов, т", "Утилизировано отходов, т",
                   "в том числе рециклинг, т", "в том числе после обработки, т", "Обезврежено отходов, т"]
TP2_SECOND_HEADS = ["Передано ТКО региональному оператору, т", "Передано для обработки, т",
                    "Передано для утилизации, т", "Передано для обезвреживания, т", "Передано для хранения, т",
                    "Передано для захоронения, т", "Хранение на собственных объектах, т",
                    "Захоронение на собственных объектах, т", "Отходов на конец года, т"]


def tp2_table(doc, tag, heads):
    """A heading row with the table's tag in its first cell, then one empty row."""
    widths = [0.8, 5.45, 2.2, 1.25] + [1.92] * 9
    first = ["№ п/п " + tag, "Наименование вида отходов", "Код по ФККО", "Класс опасности"]
    rows = [[(h, "grid") for h in first + heads], [""] * 13]
    return doc.table(widths, rows)


def tp2_oth():
    doc = Doc(landscape=True, size=7)
    doc.para("Сведения об образовании, обработке, утилизации, обезвреживании и размещении отходов "
             "производства и потребления за #YEAR# год", "bold")
    doc.para()
    doc.para("Организация: #ORG_NAME#")
    doc.para("Почтовый адрес: #ORG_POST_ADR#")
    doc.para("ИНН: #INN#; ОГРН: #OGRN#; ОКПО: #OKPO#; ОКАТО: #OKATO#")
    doc.para()
    doc.para("Раздел 1. Образование, поступление, обработка, утилизация и обезвреживание отходов", "bold")
    doc.add(tp2_table(doc, "#T1_1#", TP2_FIRST_HEADS)[0])
    doc.para()
    doc.para("Раздел 2. Передача и размещение отходов, наличие на конец года", "bold")
    doc.add(tp2_table(doc, "#T1_2#", TP2_SECOND_HEADS)[0])
    doc.para()
    doc.write("2tp_oth")


# ---- settlement documents -------------------------------------------------------------

def grid_rows(heads, empty_rows, first_tag=None):
    """Heading rows (each a list of texts) and empty rows; the tag goes after the first heading."""
    rows = [[(h, "grid") for h in row] for row in heads]
    if first_tag:
        rows[0][0] = (rows[0][0][0] + " " + first_tag, "grid")
    width = len(heads[0])
    rows += [[("", "grid")] * width for _ in range(empty_rows)]
    return rows


ACT_HEADS = [["№ п/п", "Содержание записи", "Дебет, руб.", "Кредит, руб."], ["1", "2", "3", "4"]]


def rpn_t20():
    """The older-form act: a first table of two heading rows and one empty row."""
    doc = Doc(size=10)
    doc.para("АКТ СВЕРКИ РАСЧЕТОВ", "bold")
    doc.para("по плате за негативное воздействие на окружающую среду #PERIOD#", "center")
    doc.para()
    doc.para("Организация: #ORGNAME#, #INNSTR#")
    doc.para("Полное наименование: #ORGNAME_P#")
    doc.para("Адрес: #ORGADR#")
    doc.para("Период сверки: с #PER_ST# по #PER_END#. Дата документа: #DOCDATA#")
    doc.para()
    doc.add(doc.table([1.2, 9.8, 3.2, 3.2], grid_rows(ACT_HEADS, 1))[0])
    doc.para()
    doc.para("#SALDO_NOTE#")
    doc.para("#NOTE_1##NOTE_2#")
    doc.para()
    doc.para("Исполнитель: #ISPNAME#")
    doc.write("rpn_t20")


def rpn_t2():
    """The older quarter claim: a requisites table, then the claimed amounts (heading and one empty row)."""
    doc = Doc(size=10)
    doc.add(doc.table([8.7, 8.7], [[("Исх. № #DOCNOM# от #DOCDATA#", "free"), ("#ORGNAME#", "free")],
                                   [("", "free"), ("#ORGADR#", "free")]], cell_style="free")[0])
    doc.para()
    doc.para("ТРЕБОВАНИЕ", "bold")
    doc.para("об уплате платы за негативное воздействие на окружающую среду за #OK# квартал #OY# года", "center")
    doc.para()
    doc.para("#ORGNAME#, #INNSTR#, надлежит уплатить до #PRDATA#:")
    doc.add(doc.table([1.0, 4.4, 2.6, 3.2, 6.2],
                      grid_rows([["№", "Платеж", "Срок уплаты", "Сумма, руб.", "ОКТМО"]], 1))[0])
    doc.para()
    doc.para("Основания:#OSNLIST#")
    doc.para()
    doc.para("Исполнитель: #ISPNAME#")
    doc.write("rpn_t2")


def rpn_t21():
    """The header of the act by KBK: the payment kinds' table holds the mark #T# and one spare row."""
    doc = Doc(size=10)
    doc.para("#RPN_NAME#", "center")
    doc.para()
    doc.para("АКТ СВЕРКИ #D_NOM#", "bold")
    doc.para("расчетов по плате за негативное воздействие на окружающую среду #AKT_PERIOD#", "center")
    doc.para("#DOC_DATA#", "right")
    doc.para()
    doc.para("Плательщик: #ORGNAME_P#")
    doc.para("#INN_P# #KPP_P#")
    doc.para("Адрес: #ORGADRES_P#")
    doc.para("От администратора: #FL_RPN#")
    doc.para("От плательщика: #FL_P#")
    doc.para()
    doc.para("Виды платежей:")
    doc.add(doc.table([12.4, 5.0], grid_rows([["Наименование платежа", "КБК"]], 1, "#T#"))[0])
    doc.para()
    doc.para("Акт на #NL# листах.")
    doc.para("Листов в акте: #NL#", "right")
    doc.write("rpn_t21")


def rpn_t211():
    """One payment kind's section: its table (two heading rows, one empty row) holds the mark #T#."""
    doc = Doc(size=10)
    doc.para("Раздел #RAZD_N#. #KBK_NAME#", "bold")
    doc.para("КБК #KBK_COD#; ОКТМО: #OKTMO_COD#; КПП: #KPP_COD#")
    doc.para("Плательщик: #ORGNAME_P#; администратор: #RPN_NAME#")
    doc.add(doc.table([1.2, 9.8, 3.2, 3.2], grid_rows(ACT_HEADS, 1, "#T#"))[0])
    doc.para()
    doc.para("#SALDO_NOTE#")
    doc.para()
    doc.para("#RPN_R_DOL# ____________ #RPN_R_FIO#")
    doc.para("#RPN_I_DOL# ____________ #RPN_I_FIO#")
    doc.para("Исполнитель: #ISPNAME#, тел. #ISPPHONE#")
    doc.write("rpn_t211")


BALANCE_HEADS = [["ОКТМО", "Стационарные", "{2}", "Сбросы", "{4}", "Итого"], ["1", "2", "3", "4", "5", "6"]]


def balance_heads(third, fifth):
    return [[h.replace("{2}", third).replace("{4}", fifth) for h in BALANCE_HEADS[0]], BALANCE_HEADS[1]]


def rpn_t2111():
    """The debt letter: a balance table of two heading rows and one empty row."""
    doc = Doc(size=10)
    doc.para("#ORGNAME_P#", "right")
    doc.para("#INN_P#", "right")
    doc.para("#ORGADRES_P#", "right")
    doc.para()
    doc.para("О задолженности #AKT_PERIOD#", "bold")
    doc.para("#DOLG_STR#")
    doc.add(doc.table([3.0, 2.9, 2.9, 2.9, 2.9, 2.8],
                      grid_rows([["ОКТМО", "Стационарные", "Сбросы", "Отходы", "ТКО", "Итого"], BALANCE_HEADS[1]],
                                1, "#T#"))[0])
    doc.para()
    doc.para("#DOLG_STR_DETAL#")
    for n in range(1, 8):
        doc.para("#A%d#" % n)
    doc.para()
    doc.para("#A_DOL# ____________ #A_FIO#")
    doc.para("Исполнитель: #ISPNAME#")
    doc.write("rpn_t2111")


def demand_head():
    """A demand's letter head: the administrator, then the payer and its address on the right."""
    doc = Doc(size=10)
    doc.para("#RPN_NAME#", "center")
    doc.para("#ORGNAME_P#, #INN_P#", "right")
    doc.para("#ORGADRES_P#", "right")
    doc.para()
    return doc


def rpn_t4():
    """The demand letter: a balance table of two heading rows and one empty row."""
    doc = demand_head()
    doc.para("ТРЕБОВАНИЕ #D_NOM# от #DOC_DATA#", "bold")
    doc.para("#ORGNAME_P# #AKT_PERIOD#")
    doc.para("#DOLG_STR#")
    doc.add(doc.table([3.0, 2.9, 2.9, 2.9, 2.9, 2.8],
                      grid_rows(balance_heads("Передвижные", "Отходы и ТКО"), 1, "#T#"))[0])
    doc.para()
    doc.para("Итого к уплате #STR_ITOG_SUM# руб. в срок до #END_DATA#")
    doc.para("Исполнитель: #ISPNAME#, тел. #ISPPHONE#")
    doc.write("rpn_t4")


def rpn_t41():
    """The itemised demand: a table of one heading row and one empty row; the numbers also in the footer."""
    doc = demand_head()
    doc.para("ТРЕБОВАНИЕ № #D_NOM# от #DOC_DATA#", "bold")
    doc.para("Задание #TN# от #T4Y# (#TY#), документ #DN# (#D4N#).")
    doc.add(doc.table([1.0, 7.2, 2.6, 4.2, 2.4],
                      grid_rows([["№ #T#", "Платеж", "Сумма, руб.", "КБК", "ОКТМО"]], 1))[0])
    doc.para()
    doc.para("Всего к уплате #D_SUM# руб. в срок до #END_DATA#.")
    doc.para("Исполнитель: #ISPNAME#")
    doc.write("rpn_t41", "<style:footer>" + para("#TN#/#TY#/#T4Y#/#DN#/#D4N#/#D_NOM#", "right") + "</style:footer>")


def rpn_t50():
    """The penalty calculation: a table of one heading row and one empty row."""
    doc = Doc(size=10)
    doc.para("#RPN_NAME#", "center")
    doc.para("#ORGNAME_P#", "right")
    doc.para("#INN_P##KPP_P#", "right")
    doc.para("#ORGADRES_P#", "right")
    doc.para()
    doc.para("РАСЧЕТ ПЕНИ #D_NOM# от #DOC_DATA#", "bold")
    doc.para("#AKT_PERIOD#")
    doc.add(doc.table([8.0, 3.0, 3.2, 3.2],
                      grid_rows([["КБК #T#", "ОКТМО", "Задолженность, руб.", "Пени, руб."]], 1))[0])
    doc.para()
    doc.para("Итого задолженность #STR_ITOG_SUM# руб., пени #STR_ITOG_PENI# руб.")
    doc.para("Исполнитель: #FL_RPN#")
    doc.para("Листов: #NL#")
    doc.write("rpn_t50")


def rpn_t501():
    """The penalty demand of one row: a table of one heading row and one empty row."""
    doc = Doc(landscape=True, size=9)
    doc.para("ТРЕБОВАНИЕ ОБ УПЛАТЕ ПЕНИ", "bold")
    doc.para("КБК #KBK_COD# #KBK_NAME#")
    doc.para("ОКТМО #OKTMO_COD# #OKTMO_NAME#")
    doc.add(doc.table([1.0, 7.0, 2.4, 2.2, 2.4, 2.2, 2.4, 1.4, 2.2],
                      grid_rows([["№ #T#", "Основание", "Начислено, руб.", "Срок уплаты", "Оплачено, руб.",
                                  "Дата оплаты", "Задолженность, руб.", "Дней", "Пени, руб."]], 1))[0])
    doc.para()
    doc.para("На #DATA_TREB# пени #PENI_SUM# руб., задолженность #DOLG_SUM# руб.")
    doc.para("Исполнитель: #ISPNAME#")
    doc.write("rpn_t501")
# ---- contract documents ----------------------------------------------------------------
# The contract windows fill these by table, row and column, and by tags in three number
# signs ("###НАЗВ_ОРГ###") or in one ("#INN#"). Every table stands in the body, in the
# order the documents count them.

def line(doc, labels, widths=None, style="free"):
    """A one-row table of labels; the cells that the document fills are the empty ones."""
    rows_table(doc, [labels], widths or [17.5 / len(labels)] * len(labels), style)


def rows_table(doc, rows, widths, style="free"):
    """A table and the paragraph after it, without which Word would join it to the next."""
    doc.add(doc.table(widths, [[(c, style) for c in row] for row in rows])[0])
    doc.para()


# The signatures' grid: the office's line or date, its head, a gap, the client's line, and
# the client's head over two columns, the second of which holds its seal under the date.
SIGN_GRID = [3.5, 5.6, 0.2, 2.6, 3.2, 2.4]


def signatures(doc, executor="Исполнитель", client=""):
    """Signatures, each row its own run of cells over the grid, as the documents address
    them by their place in the row. Row 1: the parties, the office's head's position under
    its heading. Row 2: the office's line and head (cells 1, 2), the client's line and head
    (cells 4, 5; the documents write the head into cell 5 unless the template names it).
    Row 3: the dates in cells 1 and 4, the seals beside them. Each name has room for one line."""
    def row(cells):
        out = ["<table:table-row>"]
        for first, last, paragraphs in cells:
            span = last - first + 1
            body = "".join(para(p) for p in paragraphs)
            out.append('<table:table-cell table:style-name="free" office:value-type="string"%s>%s</table:table-cell>'
                       % (' table:number-columns-spanned="%d"' % span if span > 1 else "", body))
            out.extend(["<table:covered-table-cell/>"] * (span - 1))
        out.append("</table:table-row>")
        return "".join(out)

    rows = [[(1, 3, [executor, "###ИСП_РУК_Д###"]), (4, 6, ["Заказчик"])],
            [(1, 1, ["_____________"]), (2, 2, ["###ИСП_РУК###"]), (3, 3, [""]), (4, 4, ["_____________"]),
             (5, 6, [client])],
            [(1, 1, [""]), (2, 2, ["М.П."]), (3, 3, [""]), (4, 5, [""]), (6, 6, ["М.П."])]]
    doc.names += 1
    xml = ['<table:table table:name="T%d">' % doc.names]
    xml += ['<table:table-column table:style-name="%s"/>' % doc.column_style(w) for w in SIGN_GRID]
    xml += [row(cells) for cells in rows]
    xml.append("</table:table>")
    doc.add("".join(xml))
    doc.para()


# The office's requisites as a contract prints them, a line each: name, codes, address,
# telephone, account and bank.
def office_requisites(doc):
    doc.para("Реквизиты Исполнителя", "bold")
    doc.para("###ИСП_РЕКВ###")
    doc.para()


def contract(name):
    doc = Doc(size=10)
    line(doc, ["ДОГОВОР №", ""], [9.0, 8.5])
    line(doc, ["г. Нижний Новгород", ""], [11.0, 6.5])
    line(doc, ["Заказчик:", ""], [3.0, 14.5])
    line(doc, ["в лице", "", "", ""], [2.0, 6.0, 0.5, 9.0])
    line(doc, ["действующего на основании", ""], [5.0, 12.5])
    doc.para("с одной стороны, и ###ИСП_НАЗВ###, именуемое в дальнейшем «Исполнитель», с другой стороны, "
             "заключили договор № ###ДОГ_НОМ### от ###ДОГ_ДАТА### о нижеследующем.")
    doc.para()
    line(doc, ["1. Предмет договора. Исполнитель выполняет работы для ###НАЗВ_ОРГ### "
               "(###АДР_ОРГ_Ф###), Заказчик принимает и оплачивает их."], [17.5])
    doc.para()
    rows_table(doc, [["Стоимость работ", "###СУМ_ОБ###"],
                     ["Этап 1: аванс", "###СУМ_1А###"], ["Этап 1: расчет", "###СУМ_1Р###"],
                     ["Этап 2: аванс", "###СУМ_2А###"], ["Этап 2: расчет", "###СУМ_2Р###"],
                     ["Этап 3: аванс", "###СУМ_3А###"], ["Этап 3: расчет", "###СУМ_3Р###"]],
               [5.0, 12.5], "grid")
    doc.para()
    office_requisites(doc)
    doc.para("Реквизиты Заказчика", "bold")
    rows_table(doc, [["Наименование", ""], ["Юридический адрес", ""], ["Фактический адрес", ""],
                     ["Телефон", ""]], [4.0, 13.5], "grid")
    rows_table(doc, [["ИНН", "", "КПП", ""], ["Р/с", "", "Банк", ""], ["БИК", "", "К/с", ""]],
               [2.0, 6.5, 2.0, 7.0], "grid")
    doc.para()
    signatures(doc)
    doc.para("Договор подписан от имени Заказчика: ###РУК_И_П###")
    doc.write(name)


def add_agreement():
    doc = Doc(size=10)
    doc.para("ДОПОЛНИТЕЛЬНОЕ СОГЛАШЕНИЕ", "bold")
    doc.para("к договору ###ДОГ_Н_Д###", "center")
    doc.para("###ТЕК_ДАТА###", "right")
    doc.para("###НАЗВ_ОРГ###, в лице ###ОРГ_РУК_Д### ###РУК_Р_П###, действующего на основании "
             "###ОРГ_РУК_О###, и ###ИСП_НАЗВ### (Исполнитель) заключили настоящее соглашение.")
    doc.para()
    office_requisites(doc)
    doc.para("Реквизиты Заказчика", "bold")
    doc.para("###НАЗВ_ОРГ###")
    doc.para("Юридический адрес: ###АДР_ОРГ_Ю###")
    doc.para("Фактический адрес: ###АДР_ОРГ_Ф###")
    doc.para("Телефон: ###ТЕЛ_ОРГ###")
    doc.para("ИНН ###ОРГ_ИНН### КПП ###ОРГ_КПП###")
    doc.para("Р/с ###ОРГ_РС### К/с ###ОРГ_КС###")
    doc.para("Банк ###ОРГ_БАНК### БИК ###ОРГ_БИК###")
    doc.para()
    signatures(doc, client="###РУК_И_П###")
    doc.write("dog_rs_ds")


def power_of_attorney():
    doc = Doc(size=10)
    doc.para("ДОВЕРЕННОСТЬ № ###ДОВ_НОМ###", "bold")
    # A power of attorney without a date is void: one not entered leaves a line to write it.
    doc.para("###ДОВ_ДАТА###", "right")
    doc.para("###ОРГ_Н_П### (ИНН ###ОРГ_ИНН###) в лице ###ОРГ_РУК_Д### ###ОРГ_РУК_ПН###, действующего "
             "на основании ###ОРГ_РУК_О###, доверяет ###ИСП_НАЗВ### (Исполнителю) представлять интересы "
             "###НАЗВ_ОРГ### в органах государственной власти по вопросам платы за негативное "
             "воздействие на окружающую среду.")
    doc.para()
    doc.para("Руководитель ____________________ ###РУК_И_П###")
    doc.write("dov")


def power_of_attorney_ecp():
    doc = Doc(size=10)
    doc.para("ДОВЕРЕННОСТЬ № #DOC_NOM#", "bold")
    doc.para("#DOC_DATA#", "right")
    doc.para("#ORG_FNAME# (ИНН #INN#, КПП #KPP#, ОГРН #OGRN#) в лице #ORG_RUK_DOL# #ORG_RUK#, "
             "действующего на основании #ORG_OSN#, уполномочивает ###ИСП_НАЗВ### (Исполнителя) подписывать "
             "электронной подписью и представлять отчетность #ORG_SNAME#.")
    doc.para()
    doc.para("Руководитель ____________________ #ORG_RUKI#")
    doc.write("dov_ecp")


def item_table(doc):
    """Heading, the item in row 2 (text, unit, quantity, price, amount), the total in row 3."""
    rows_table(doc, [["Наименование работ, услуг", "Ед.", "Кол-во", "Цена", "Сумма"],
                     ["", "усл.", "", "", ""], ["Итого:", "", "", "", ""]],
               [10.6, 1.3, 1.5, 1.8, 1.8], "grid")


def invoice():
    doc = Doc(size=10)
    # The payee's bank, BIC, correspondent account, codes, account and name come from the
    # installation's settings.
    rows_table(doc, [["", "БИК", ""], ["Банк получателя", "Сч. №", ""], ["", "Сч. №", ""], ["", "", ""],
                     ["Получатель", "", ""]], [11.0, 1.5, 5.0], "grid")
    line(doc, ["Поставщик:", ""], [3.0, 14.5])
    line(doc, ["Счет на оплату №", "", ""], [5.0, 4.5, 8.0])
    line(doc, ["Покупатель:", ""], [3.0, 14.5])
    line(doc, ["ИНН", "", "КПП", ""], [2.0, 6.5, 2.0, 7.0])
    line(doc, ["Телефон", ""], [3.0, 14.5])
    doc.para()
    item_table(doc)
    doc.para()
    line(doc, ["Всего к оплате:", ""], [4.0, 13.5])
    doc.para()
    doc.para("Руководитель ____________________ Бухгалтер ____________________")
    doc.write("sch")


# The cash receipt order (form КО-1): the order on the left, its receipt on the right of a
# dashed cut line, in one table over a grid of 17 columns. The form fills its cells by row
# and by their place in the row, so every row is laid out as its own run of cells; the
# empty cells without borders that stand between them keep each filled cell's place.
PKO_GRID = [0.7, 0.7, 1.6, 2.1, 1.5, 1.9, 1.7, 0.5, 0.5, 0.65, 0.65,  # the order
            0.3, 1.7, 1.5, 0.6, 0.8, 1.1]                               # the receipt


def pko_styles(doc):
    """Cell styles by their borders (t, r, b, l: "s" solid, "d" dashed, "-" none) and the
    small print of the captions."""
    line = {"s": "0.5pt solid #000000", "d": "0.5pt dashed #000000"}
    sides = ("top", "right", "bottom", "left")
    for name in ("s---", "-s--", "--s-", "---s", "ssss", "sss-", "s-ss", "ss-s", "-sss", "---d"):
        borders = "".join(' fo:border-%s="%s"' % (side, line[c]) for side, c in zip(sides, name) if c != "-")
        doc.styles.append('  <style:style style:name="k%s" style:family="table-cell">'
                          '<style:table-cell-properties fo:padding="0.04cm" fo:border="none"%s/></style:style>\n'
                          % (name.replace("-", "0"), borders))
    for name, align in (("small", "center"), ("smallright", "end")):
        doc.styles.append('  <style:style style:name="%s" style:family="paragraph">'
                          '<style:paragraph-properties fo:text-align="%s"/>'
                          '<style:text-properties fo:font-size="6pt"/></style:style>\n' % (name, align))


def pko_row(doc, cells):
    """One row: cells of (first grid column, last, text, borders, paragraph style); a text
    ending in a blank keeps it, so that what the form appends follows a space."""
    out = ["<table:table-row>"]
    for first, last, text, borders, style in cells:
        attr = ' text:style-name="%s"' % style if style else ""
        body = "<text:p%s>%s%s</text:p>" % (attr, escape(text.rstrip()), "<text:s/>" if text.endswith(" ") else "")
        span = last - first + 1
        out.append('<table:table-cell table:style-name="k%s" office:value-type="string"%s>%s</table:table-cell>'
                   % (borders.replace("-", "0"), ' table:number-columns-spanned="%d"' % span if span > 1 else "", body))
        out.extend(["<table:covered-table-cell/>"] * (span - 1))
    out.append("</table:table-row>")
    return "".join(out)


def cash_receipt_order():
    """Table 1: the order's cells in columns 1 to 11 of the grid, the receipt's from 13."""
    doc = Doc(size=8)
    pko_styles(doc)
    cut = (12, 12, "", "---d", None)

    def blank(*spans):
        return [(a, b, "", "----", None) for a, b in spans]

    def receipt(*cells):
        return [cut] + list(cells)

    free = "----"
    under = "--s-"
    box = "ssss"
    rows = [
        # 1-8: the head of the order, the organisation of the receipt
        [(1, 11, "Унифицированная форма № КО-1. Утверждена постановлением Госкомстата России "
          "от 18.08.98 № 88", free, "smallright")] + receipt((13, 17, "", free, None)),
        blank((1, 7)) + [(8, 11, "Код", box, "center")] + receipt((13, 17, "###ИСП_НАЗВ###", under, "center")),
        [(1, 7, "Форма по ОКУД", free, "right"), (8, 11, "0310001", box, "center")]
        + receipt((13, 17, "(организация)", free, "small")),
        [(1, 6, "Организация: ###ИСП_НАЗВ###", under, None), (7, 7, "по ОКПО", free, "right"),
         (8, 11, "", box, None)] + receipt((13, 17, "", free, None)),
        [(1, 6, "(организация)", free, "small")] + blank((7, 11)) + receipt((13, 17, "КВИТАНЦИЯ", free, "bold")),
        [(1, 6, "", under, None)] + blank((7, 11)) + receipt((13, 17, "к приходному кассовому ордеру", free, "center")),
        [(1, 6, "(структурное подразделение)", free, "small")] + blank((7, 11)) + receipt((13, 17, "", free, None)),
        blank((1, 11)) + receipt((13, 17, "", free, None)),
        # 9, 10: the receipt's number and date, column 8
        blank((1, 5), (6, 6), (7, 7), (8, 9), (10, 11))
        + receipt((13, 13, "№", free, "right"), (14, 17, "", under, "center")),
        blank((1, 5), (6, 6), (7, 7), (8, 9), (10, 11))
        + receipt((13, 13, "от", free, "right"), (14, 17, "", under, "center")),
        blank((1, 11)) + receipt((13, 17, "", free, None)),
        # 12, 13: the order's number and date, columns 2 and 3; the receipt's payer, column 8
        blank((1, 5)) + [(6, 6, "Номер документа", box, "center"), (7, 7, "Дата составления", box, "center")]
        + blank((8, 9), (10, 11)) + receipt((13, 13, "Принято от", free, None), (14, 17, "", under, None)),
        [(1, 5, "ПРИХОДНЫЙ КАССОВЫЙ ОРДЕР", free, "bold"), (6, 6, "", box, "center"),
         (7, 7, "", box, "center")] + blank((8, 11)) + receipt((13, 17, "", under, None)),
        blank((1, 11)) + receipt((13, 17, "", free, None)),
        blank((1, 11)) + receipt((13, 17, "", free, None)),
        blank((1, 11)) + receipt((13, 17, "", free, None)),
        # 17: the receipt's basis, column 13
        blank(*[(c, c) for c in range(1, 10)], (10, 11))
        + receipt((13, 13, "Основание:", free, None), (14, 17, "", under, None)),
        # 18-20: the entry of the order; its amount in column 6 of row 20, beside the
        # receipt's rubles (column 14) and kopecks (16)
        [(1, 2, "Дебет", "ss-s", "center"),
         (3, 5, "Кредит", box, "center"), (6, 6, "Сумма, руб. коп.", "ss-s", "center"),
         (7, 7, "Код целевого назначения", "ss-s", "center"), (8, 9, "", "ss-s", None)]
        + blank((10, 11)) + receipt((13, 17, "", under, None)),
        [(1, 2, "", "-sss", None), (3, 3, "код структурного подразделения", box, "small"),
         (4, 4, "корреспондирующий счет, субсчет", box, "small"), (5, 5, "код аналитического учета", box, "small"),
         (6, 6, "", "-sss", None), (7, 7, "", "-sss", None), (8, 9, "", "-sss", None)]
        + blank((10, 11)) + receipt((13, 17, "", free, None)),
        [(1, 1, "", "s-ss", None), (2, 2, "", "sss-", None), (3, 3, "", box, None), (4, 4, "", box, None),
         (5, 5, "", box, None), (6, 6, "", box, "center"), (7, 7, "", box, None), (8, 8, "", "s-ss", None),
         (9, 9, "", "sss-", None)] + blank((10, 10), (11, 11))
        + receipt((13, 13, "Сумма", free, None), (14, 14, "", under, "center"), (15, 15, "руб.", free, None),
                  (16, 16, "", under, "center"), (17, 17, "коп.", free, None)),
        blank((1, 11)) + receipt((13, 17, "", free, None)),
        # 22: the order's payer, column 1; the receipt's amount in words, column 6
        [(1, 8, "Принято от ", under, None), (9, 9, "", under, None), (10, 10, "", under, None),
         (11, 11, "", under, None)]
        + receipt((13, 17, "", under, None)),
        blank((1, 11)) + receipt((13, 17, "(прописью)", free, "small")),
        # 24, 25: the order's basis and amount in words, column 1
        [(1, 11, "Основание: ", under, None)] + receipt((13, 17, "", free, None)),
        [(1, 11, "Сумма ", under, None)] + receipt((13, 17, "", free, None)),
        # 26: the receipt's date, column 6
        [(1, 8, "(прописью)", free, "small")] + blank((9, 9), (10, 10), (11, 11))
        + receipt((13, 17, "", under, "center")),
        [(1, 3, "В том числе", free, None), (4, 11, "", under, None)] + receipt((13, 17, "М. П. (штампа)", free, None)),
        [(1, 3, "Приложение", free, None), (4, 11, "", under, None)] + receipt((13, 17, "", free, None)),
        [(1, 3, "Главный бухгалтер", free, None), (4, 5, "", under, None), (6, 6, "", free, None),
         (7, 11, "", under, None)] + receipt((13, 14, "Главный бухгалтер", free, None), (15, 17, "", under, None)),
        [(1, 3, "", free, None), (4, 5, "(подпись)", free, "small"), (6, 6, "", free, None),
         (7, 11, "(расшифровка подписи)", free, "small")] + receipt((13, 17, "", free, None)),
        [(1, 3, "Получил кассир", free, None), (4, 5, "", under, None), (6, 6, "", free, None),
         (7, 11, "", under, None)] + receipt((13, 14, "Кассир", free, None), (15, 17, "", under, None)),
        [(1, 3, "", free, None), (4, 5, "(подпись)", free, "small"), (6, 6, "", free, None),
         (7, 11, "(расшифровка подписи)", free, "small")] + receipt((13, 17, "", free, None)),
    ]
    doc.names += 1
    xml = ['<table:table table:name="T%d">' % doc.names]
    xml += ['<table:table-column table:style-name="%s"/>' % doc.column_style(w) for w in PKO_GRID]
    xml += [pko_row(doc, cells) for cells in rows]
    xml.append("</table:table>")
    doc.add("".join(xml))
    doc.para()
    doc.write("pko")


def act_with_protocol():
    doc = Doc(size=10)
    doc.para("ПРОТОКОЛ СОГЛАСОВАНИЯ ДОГОВОРНОЙ ЦЕНЫ", "bold")
    line(doc, ["к договору №", "", "от", ""], [3.0, 5.0, 1.0, 8.5])
    line(doc, ["г. Нижний Новгород", ""], [11.0, 6.5])
    line(doc, ["Заказчик:", ""], [3.0, 14.5])
    line(doc, ["в лице", "", "", ""], [2.0, 6.0, 0.5, 9.0])
    line(doc, ["действующего на основании", ""], [5.0, 12.5])
    line(doc, ["Стоимость работ:", "", "руб.", ""], [3.5, 3.0, 1.0, 10.0])
    line(doc, [""], [17.5])
    office_requisites(doc)
    signatures(doc)
    doc.para()
    doc.para("АКТ СДАЧИ-ПРИЕМКИ РАБОТ", "bold")
    line(doc, ["по договору №", "", "от", ""], [3.0, 5.0, 1.0, 8.5])
    line(doc, ["г. Нижний Новгород", ""], [11.0, 6.5])
    rows_table(doc, [["Заказчик:", ""], ["Основание:", ""]], [3.0, 14.5])
    item_table(doc)
    line(doc, ["Всего оказано услуг на сумму:", ""], [5.5, 12.0])
    office_requisites(doc)
    signatures(doc)
    doc.write("act_prot")


def act_or_protocol(name, act):
    """The act: the work done (table 6), then its price (table 7). The protocol: the agreed
    price (table 6), then the work it is agreed for (table 7)."""
    doc = Doc(size=10)
    doc.para("АКТ СДАЧИ-ПРИЕМКИ РАБОТ" if act else "ПРОТОКОЛ СОГЛАСОВАНИЯ ДОГОВОРНОЙ ЦЕНЫ", "bold")
    line(doc, ["по договору №" if act else "к договору №", "", "от", ""], [3.0, 5.0, 1.0, 8.5])
    line(doc, ["г. Нижний Новгород", ""], [11.0, 6.5])
    line(doc, ["Заказчик:", ""], [3.0, 14.5])
    line(doc, ["в лице", "", "", ""], [2.0, 6.0, 0.5, 9.0])
    line(doc, ["действующего на основании", ""], [5.0, 12.5])
    price = ["Стоимость работ:", "", "руб.", ""]
    price_widths = [3.5, 3.0, 1.0, 10.0]
    if act:
        line(doc, ["", "выполнены в полном объеме."], [17.5 / 2] * 2)
        line(doc, price, price_widths)
    else:
        doc.para("Стороны удостоверяют, что достигнуто соглашение о величине договорной цены:")
        line(doc, price, price_widths)
        doc.para("за выполнение работ:")
        line(doc, [""], [17.5])
    office_requisites(doc)
    signatures(doc)
    doc.write(name)


def vat_invoice():
    doc = Doc(landscape=True, size=8)
    line(doc, ["СЧЕТ-ФАКТУРА №", "", "от", ""], [4.0, 3.0, 1.0, 8.0])
    labels = ["Продавец", "Адрес", "ИНН/КПП продавца", "Грузоотправитель и его адрес",
              "Грузополучатель и его адрес", "К платежно-расчетному документу", "Покупатель", "Адрес",
              "ИНН/КПП покупателя", "Валюта: наименование, код"]
    rows_table(doc, [[l, "российский рубль, 643" if i == 9 else ""] for i, l in enumerate(labels)], [7.0, 19.7])
    heads = ["Наименование товара (описание выполненных работ, оказанных услуг)", "Единица измерения",
             "Акциз", "Количество", "Цена за единицу", "Стоимость без налога", "Сумма акциза",
             "Налоговая ставка", "Сумма налога", "Стоимость с налогом"]
    rows_table(doc, [heads, [str(n) for n in range(1, 11)], [""] * 10,
                     ["", "усл.", "без акциза", "", "", "", "без акциза", "без НДС", "без НДС", ""],
                     ["Всего к оплате", "", "", "", "", "", "", "", "", ""]],
               [7.0, 1.8, 1.6, 1.8, 2.4, 2.6, 1.8, 1.8, 2.2, 3.7], "grid")
    doc.para()
    doc.para("Руководитель организации ____________________ ###ИСП_РУК###")
    doc.para("Главный бухгалтер ____________________")
    doc.write("sf")


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for make in (vorun, titl3, titl182, cplat_pre, cplat_31, cplat_pos, cplat_3, stac31, stac3, sbros31, sbros3,
                 othod31_l, othod31_2l, othod3_l, othod3_2l, cplat182, peredv182,
                 stac182, sbros182, othod182_l, othod182_2l, livn,
                 livn_rep, tp2_oth, add_agreement, power_of_attorney, power_of_attorney_ecp, invoice,
                 cash_receipt_order, act_with_protocol, vat_invoice, rpn_t20, rpn_t2, rpn_t21, rpn_t211, rpn_t2111,
                 rpn_t4, rpn_t41, rpn_t50, rpn_t501):
        make()
    contract("dog")
    contract("dog_")  # the base of a new contract type's template
    act_or_protocol("act", True)
    act_or_protocol("prot", False)
