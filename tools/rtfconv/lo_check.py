#!/usr/bin/env python3
"""Checks that LibreOffice reads what our RTF writer writes as we do.

    tools/rtfconv/lo_check.py RTFCONV INPUT... [--keep DIR]

Each INPUT (RTF or plain text) is resaved by `rtfconv resave`; LibreOffice (soffice, from
Debian's libreoffice-writer-nogui) converts that file to HTML and to RTF. Compared with our own
reading of the written file:
  html: paragraph text (white space collapsed), alignment, bullets, and for every visible
        character bold, italic, underline, strike-out, size, colour and face as the HTML states them;
  rtf:  LibreOffice's own RTF of it read back by rtfconv, every paragraph and run attribute
        by the fixtures' comparison rules.
Prints one line per file and check; exits 1 when anything differs.
"""
import html.parser, json, os, re, subprocess, sys, tempfile


def dump(rtfconv, path):
    return json.loads(subprocess.run([rtfconv, 'dump', path], capture_output=True, check=True).stdout)


def units(text):
    b = text.encode('utf-16-le', 'surrogatepass')
    return [b[i:i + 2].decode('utf-16-le', 'surrogatepass') for i in range(0, len(b), 2)]


def without_trailing_empty(paragraphs):
    paragraphs = list(paragraphs)
    while paragraphs and paragraphs[-1]['text'] == '':
        paragraphs.pop()
    return paragraphs


def compare_json(actual, expected):
    """The fixtures' rules: text exact, align and bullet, every attribute unit by unit."""
    diffs = []
    a, e = without_trailing_empty(actual['paragraphs']), without_trailing_empty(expected['paragraphs'])
    if len(a) != len(e):
        diffs.append('%d paragraphs, expected %d' % (len(a), len(e)))
    for i, (pa, pe) in enumerate(zip(a, e)):
        if pa['text'] != pe['text']:
            diffs.append('p%d text %r, expected %r' % (i, pa['text'][:50], pe['text'][:50]))
            continue
        for k in ('align', 'bullet'):
            if pa[k] != pe[k]:
                diffs.append('p%d %s %r, expected %r' % (i, k, pa[k], pe[k]))
        for r in pe['runs']:
            for u in range(r['from'], r['to']):
                got = next((x for x in pa['runs'] if x['from'] <= u < x['to']), None)
                bad = [k for k in r if k not in ('from', 'to') and
                       (got is None or str(got[k]).lower() != str(r[k]).lower())]
                if bad:
                    diffs.append('p%d unit %d %s' % (i, u, ','.join(bad)))
                    break
    return diffs


class Html(html.parser.HTMLParser):
    """LibreOffice's HTML export: paragraphs with per-character attributes."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.paras, self.stack, self.tags, self.lists, self.cur = [], [{}], [], [], None

    def handle_starttag(self, tag, attrs):
        if tag in ('ul', 'ol'):
            self.lists.append(tag)
            return
        if tag == 'br':
            if self.cur is not None:
                self.cur['chars'].append(('\u2028', dict(self.stack[-1])))
            return
        if tag in ('li', 'meta', 'link', 'img', 'hr'):
            return
        if tag in ('p', 'h1', 'h2', 'h3', 'h4', 'h5', 'h6'):
            self.cur = {'align': dict(attrs).get('align', 'left'),
                        'bullet': bool(self.lists) and self.lists[-1] == 'ul', 'chars': []}
            self.paras.append(self.cur)
        d, a = dict(self.stack[-1]), dict(attrs)
        d.update({'b': {'bold': True}, 'strong': {'bold': True}, 'i': {'italic': True},
                  'em': {'italic': True}, 'u': {'underline': True}, 's': {'strike': True},
                  'strike': {'strike': True}, 'del': {'strike': True}}.get(tag, {}))
        if tag == 'font':
            if 'color' in a:
                d['color'] = a['color'].lower()
            if 'face' in a:
                d['font'] = a['face'].split(',')[0].strip().strip('"\'')
        style = a.get('style', '')
        if m := re.search(r'font-size:\s*([\d.]+)pt', style):
            d['size'] = int(float(m.group(1)))
        if m := re.search(r'font-weight:\s*(\w+)', style):
            d['bold'] = m.group(1) in ('bold', '700', 'bolder')
        if m := re.search(r'font-style:\s*(\w+)', style):
            d['italic'] = m.group(1) == 'italic'
        if m := re.search(r'text-decoration:\s*([\w -]+)', style):
            d['underline'] = 'underline' in m.group(1)  # decorations add up: "none" keeps a strike
            if 'line-through' in m.group(1):
                d['strike'] = True
        self.stack.append(d)
        self.tags.append(tag)

    def handle_endtag(self, tag):
        if tag in ('ul', 'ol'):
            self.lists.pop()
            return
        if tag in ('br', 'li', 'meta', 'link', 'img', 'hr'):
            return
        while self.tags:
            self.stack.pop()
            if self.tags.pop() == tag:
                break
        if tag in ('p', 'h1', 'h2', 'h3', 'h4', 'h5', 'h6'):
            self.cur = None

    def handle_data(self, data):
        if self.cur is not None:
            for ch in re.sub(r'[\r\n]+\t*', ' ', data):  # the source's own line breaks and indents
                self.cur['chars'].append((ch, dict(self.stack[-1])))


def collapse(text):
    # LibreOffice turns a double space into U+2006 and a space.
    text = text.replace('\u2006', ' ').replace('\xa0', ' ').replace('\u2028', '\n')
    return re.sub(r' *\n *', '\n', re.sub(r' +', ' ', text)).strip()


def compare_html(ours, html_path):
    parser = Html()
    parser.feed(open(html_path, encoding='utf-8').read())
    lo = parser.paras
    for p in lo:  # a lone <br/> is how an empty paragraph looks
        if not [c for c, _ in p['chars'] if c.strip() or c == '\t']:
            p['chars'] = []
    ours = without_trailing_empty(ours['paragraphs'])
    while lo and not lo[-1]['chars']:
        lo.pop()
    diffs, checked = [], 0
    if len(ours) != len(lo):
        diffs.append('%d paragraphs, LibreOffice %d' % (len(ours), len(lo)))
    for i, (o, l) in enumerate(zip(ours, lo)):
        lo_text = ''.join(c for c, _ in l['chars'])
        if collapse(o['text']) != collapse(lo_text):
            diffs.append('p%d text %r, LibreOffice %r' % (i, collapse(o['text'])[:50], collapse(lo_text)[:50]))
            continue
        for k in ('align', 'bullet'):
            if o[k] != l[k]:
                diffs.append('p%d %s %r, LibreOffice %r' % (i, k, o[k], l[k]))
        text = units(o['text'])
        mine = [(text[u], r) for r in o['runs'] for u in range(r['from'], r['to'])]
        mine = [(c, r) for c, r in mine if c.strip() and not '\ud800' <= c <= '\udfff']
        theirs = [(c, a) for c, a in l['chars'] if c.strip() and ord(c) < 0x10000]
        for (c, r), (_, a) in zip(mine, theirs):
            checked += 1
            bad = [k for k, v in a.items() if str(r[k]).lower() != str(v).lower() and
                   not (k == 'font' and v in ('serif', 'sans-serif', 'monospace'))]
            if bad:
                diffs.append('p%d %r %s: ours %s, LibreOffice %s' % (
                    i, c, ','.join(bad), [r[k] for k in bad], [a[k] for k in bad]))
                if len(diffs) > 20:
                    break
    return diffs, checked


def main():
    args = sys.argv[1:]
    keep = None
    if '--keep' in args:
        keep = args[args.index('--keep') + 1]
        del args[args.index('--keep'):args.index('--keep') + 2]
    if len(args) < 2:
        print(__doc__)
        return 2
    rtfconv, inputs = args[0], args[1:]
    work = keep or tempfile.mkdtemp(prefix='lo_check.')
    os.makedirs(work, exist_ok=True)
    written = []
    for path in inputs:
        out = os.path.join(work, os.path.splitext(os.path.basename(path))[0] + '.rtf')
        subprocess.run([rtfconv, 'resave', path, out], check=True)
        written.append(out)
    for kind in ('html', 'rtf'):
        subprocess.run(['soffice', '--headless', '--convert-to', kind, '--outdir',
                        os.path.join(work, kind)] + written, capture_output=True, check=True)
    failed = False
    total_chars = total_paras = 0
    for path in written:
        name = os.path.splitext(os.path.basename(path))[0]
        ours = dump(rtfconv, path)
        html_diffs, checked = compare_html(ours, os.path.join(work, 'html', name + '.html'))
        rtf_diffs = compare_json(dump(rtfconv, os.path.join(work, 'rtf', name + '.rtf')), ours)
        total_chars += checked
        total_paras += len(without_trailing_empty(ours['paragraphs']))
        for kind, diffs in (('html', html_diffs), ('rtf', rtf_diffs)):
            failed |= bool(diffs)
            print('%-40s %-4s %s' % (name, kind, 'same' if not diffs else '; '.join(diffs[:6])))
    print('%d files, %d paragraphs, %d characters compared with the HTML' % (
        len(written), total_paras, total_chars))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
