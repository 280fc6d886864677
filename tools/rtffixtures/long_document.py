#!/usr/bin/env python3
"""Writes the long test document twice from one model: as FODT for LibreOffice to turn into RTF,
and as the .expected.json that states what that document holds (the fixtures' form).

usage: long_document.py OUT.fodt OUT.expected.json
"""
import json
import sys
from xml.sax.saxutils import escape

SECTIONS = 20
BASE = {"bold": False, "italic": False, "underline": False, "strike": False, "size": 12,
        "color": "#000000", "font": "Liberation Serif"}
# Text styles: name -> (ODF text properties, the attributes they give)
STYLES = {
    "Head": ('fo:font-weight="bold" fo:font-size="16pt"', {"bold": True, "size": 16}),
    "I": ('fo:font-style="italic"', {"italic": True}),
    "Red": ('fo:color="#c00000"', {"color": "#c00000"}),
    "U": ('style:text-underline-style="solid" style:text-underline-width="auto" '
          'style:text-underline-color="font-color"', {"underline": True}),
    "S": ('style:text-line-through-style="solid" style:text-line-through-type="single"',
          {"strike": True}),
    "Mono": ('style:font-name="Liberation Mono" fo:font-size="10pt"',
             {"font": "Liberation Mono", "size": 10}),
}
ALIGN = {"Centre": "center", "Right": "right", "Justify": "justify", None: "left"}


def units(s):
    return len(s.encode("utf-16-le")) // 2


def paragraphs():
    """(paragraph style, list kind or None, label prefix, [(text, text style or None)])"""
    for n in range(1, SECTIONS + 1):
        yield "Centre", None, "", [(f"Section {n}", "Head")]
        yield "Justify", None, "", [
            (f"Paragraph {n}: the ", None), ("quick", "I"), (" brown ", None), ("fox", "Red"),
            (" jumps over the lazy dog, and the text goes on long enough to wrap.", None)]
        yield None, "Bullets", "", [(f"Bullet {n}a", None)]
        yield None, "Bullets", "", [(f"Bullet {n}b with ", None), ("underline", "U")]
        yield None, "Numbers", " 1.\t", [(f"Step {n} begins", None)]
        yield None, "Numbers", " 2.\t", [(f"Step {n} ends", None)]
        yield "Right", None, "", [("Signed ", None), ("never", "S"), (f" {n}", None)]
        yield None, None, "", [(f"n\t{n}\t{n * n}", "Mono")]


def fodt():
    styles = "".join(
        f'<style:style style:name="{name}" style:family="text">'
        f"<style:text-properties {props}/></style:style>\n"
        for name, (props, _) in STYLES.items())
    styles += "".join(
        f'<style:style style:name="{name}" style:family="paragraph">'
        f'<style:paragraph-properties fo:text-align="{"end" if align == "right" else align}"/>'
        "</style:style>\n"
        for name, align in ALIGN.items() if name)
    body, open_list = [], None
    for pstyle, kind, _, spans in paragraphs():
        if open_list and open_list != kind:
            body.append("</text:list>")
            open_list = None
        if kind and not open_list:
            body.append(f'<text:list text:style-name="{kind}">')
            open_list = kind
        text = "".join(
            (f'<text:span text:style-name="{s}">' if s else "")
            + escape(t).replace("\t", "<text:tab/>") + ("</text:span>" if s else "")
            for t, s in spans)
        attr = f' text:style-name="{pstyle}"' if pstyle else ""
        p = f"<text:p{attr}>{text}</text:p>"
        body.append(f"<text:list-item>{p}</text:list-item>" if kind else p)
    if open_list:
        body.append("</text:list>")
    level = ('<style:list-level-properties text:list-level-position-and-space-mode="label-alignment">'
             '<style:list-level-label-alignment text:label-followed-by="listtab" '
             'text:list-tab-stop-position="0.5in" fo:text-indent="-0.25in" fo:margin-left="0.5in"/>'
             "</style:list-level-properties>")
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">
<office:font-face-decls>
<style:font-face style:name="Liberation Serif" svg:font-family="'Liberation Serif'" style:font-family-generic="roman" style:font-pitch="variable"/>
<style:font-face style:name="Liberation Mono" svg:font-family="'Liberation Mono'" style:font-family-generic="modern" style:font-pitch="fixed"/>
</office:font-face-decls>
<office:styles>
<style:default-style style:family="paragraph"><style:text-properties style:font-name="Liberation Serif" fo:font-size="12pt" fo:language="en" fo:country="GB"/></style:default-style>
</office:styles>
<office:automatic-styles>
{styles}<text:list-style style:name="Bullets"><text:list-level-style-bullet text:level="1" text:bullet-char="•">{level}</text:list-level-style-bullet></text:list-style>
<text:list-style style:name="Numbers"><text:list-level-style-number text:level="1" style:num-suffix="." style:num-format="1">{level}</text:list-level-style-number></text:list-style>
</office:automatic-styles>
<office:body><office:text>
{chr(10).join(body)}
</office:text></office:body>
</office:document>
"""


def expected():
    paras = []
    for pstyle, kind, prefix, spans in paragraphs():
        text, runs = prefix, []
        if prefix:
            runs.append({"from": 0, "to": units(prefix), **BASE})
        for t, s in spans:
            start = units(text)
            text += t
            runs.append({"from": start, "to": units(text), **BASE, **(STYLES[s][1] if s else {})})
        paras.append({"align": ALIGN[pstyle], "bullet": kind == "Bullets", "text": text,
                      "runs": runs})
    return {"paragraphs": paras, "plain_fallback": False}


def dumps(document):
    """The fixtures' JSON with one line per paragraph and per run, for a readable diff."""
    one = lambda v: json.dumps(v, ensure_ascii=False)
    lines = []
    for p in document["paragraphs"]:
        head = one({k: v for k, v in p.items() if k != "runs"})[:-1]
        if "runs" in p:
            head += ', "runs": [\n' + ",\n".join("   " + one(r) for r in p["runs"]) + "]"
        lines.append("  " + head + "}")
    rest = "".join(f',\n "{k}": {one(v)}' for k, v in document.items() if k != "paragraphs")
    return '{\n "paragraphs": [\n' + ",\n".join(lines) + "\n ]" + rest + "\n}\n"


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[1], "w", encoding="utf-8") as f:
        f.write(fodt())
    with open(sys.argv[2], "w", encoding="utf-8") as f:
        f.write(dumps(expected()))
