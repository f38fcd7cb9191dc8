#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets (fuzz/corpus/<target>/) from the
tree: the schema DDL and seed scripts, the revision scripts, the SQL the tests
run, the sample master files and small settings, hand-off and registry files.
Run it again after those change; the corpora stay small (a few hundred KB)."""

import hashlib
import json
import pathlib
import re
import shutil
import struct

root = pathlib.Path(__file__).resolve().parent.parent
corpus = root / "fuzz" / "corpus"

SQL_START = re.compile(r"^\s*(select|insert|update|delete|create|alter|drop|truncate|merge|with|comment|grant|lock)\b",
                       re.IGNORECASE)
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
TERMINATOR = re.compile(r"^\s*/\s*$")


def statements_of(text):
    """The statements of a script in the system's form (a "/" line ends one)."""
    found, lines = [], []
    for line in text.replace("\r\n", "\n").split("\n"):
        if TERMINATOR.match(line):
            body = "\n".join(lines).strip()
            if body and not all(l.strip().startswith("--") or not l.strip() for l in lines):
                found.append(body)
            lines = []
        else:
            lines.append(line)
    return found


def unescape(literal):
    return (literal.replace('\\"', '"').replace("\\n", "\n").replace("\\t", "\t")
            .replace("\\\\", "\\"))


def test_statements():
    """SQL texts written as string literals in the tests (adjacent literals joined)."""
    found = []
    for path in sorted(root.glob("**/tests/*.cpp")):
        if "build" in path.relative_to(root).parts[0]:
            continue
        source = path.read_text(encoding="utf-8", errors="replace")
        # Adjacent literals of one expression, split over lines, form one text.
        for match in re.finditer(r'(?:"(?:[^"\\\n]|\\.)*"\s*)+', source):
            text = "".join(unescape(m.group(1)) for m in LITERAL.finditer(match.group(0)))
            if SQL_START.match(text) and len(text) > 12:
                found.append(text.strip())
    return found


def shape(statement):
    """Statements that differ only in their values are one seed."""
    return re.sub(r"'[^']*'|\d+", "?", statement)[:160]


def distinct(statements, limit):
    seen, kept = set(), []
    for statement in statements:
        key = shape(statement)
        if key not in seen:
            seen.add(key)
            kept.append(statement)
    return kept[:limit]


def write(target, name, data):
    folder = corpus / target
    folder.mkdir(parents=True, exist_ok=True)
    if isinstance(data, str):
        data = data.encode("utf-8")
    (folder / name).write_bytes(data)


def numbered(target, items, prefix):
    for index, item in enumerate(items):
        write(target, f"{prefix}-{index:03d}", item)


def server_value_seeds():
    """Column values as the server sends them: the index of the type (see the harness),
    binary or text, then the value's bytes (integers, numeric, dates big-endian)."""
    types = [16, 17, 19, 20, 21, 23, 25, 26, 700, 701, 1042, 1043, 1082, 1114, 1184, 1700]

    def numeric(digits, weight, sign, scale):
        return struct.pack(">hhHH", len(digits), weight, sign, scale) + struct.pack(f">{len(digits)}h", *digits)

    values = [
        (16, True, b"\1"), (17, True, bytes(range(0, 256, 3))), (17, False, b"\\x00ff10ab"),
        (20, True, struct.pack(">q", -9223372036854775808)), (21, True, struct.pack(">h", -2)),
        (23, True, struct.pack(">i", 123456)), (25, True, "介護 ABC".encode()), (26, True, struct.pack(">I", 4294967295)),
        (701, False, b"1.5"), (1042, True, b"ab   "), (1043, True, "長い名前".encode()),
        (1082, True, struct.pack(">i", 8825)), (1082, True, struct.pack(">i", -2451545 - 1)),
        (1082, False, b"2024-02-29"), (1114, True, struct.pack(">q", 770411655678000)),
        (1114, True, struct.pack(">q", -63334540800000000)), (1114, False, b"0044-03-15 12:30:00.25 BC"),
        (1184, False, b"2024-06-01 13:14:15+09"), (1700, True, numeric([1234, 5000], 0, 0, 1)),
        (1700, True, numeric([922, 3372, 368, 5477, 5808], 4, 0x4000, 0)), (1700, True, numeric([1234], -2, 0, 12)),
        (1700, True, numeric([], 0, 0xC000, 0)), (1700, False, b"-0.001"),
    ]
    for index, (type_id, binary, data) in enumerate(values):
        write("server_values", f"value-{index:02d}", bytes([types.index(type_id), 1 if binary else 0]) + data)


def main():
    if corpus.exists():
        shutil.rmtree(corpus)

    schema = [p for p in sorted((root / "schema").glob("*.sql"))]
    seeds = sorted((root / "schema" / "seed").glob("*.sql"))
    revisions = sorted((root / "resources" / "updater" / "scripts").glob("*.sql"))
    ddl = [s for p in schema for s in statements_of(p.read_text(encoding="utf-8"))]
    seed_rows = [s for p in seeds for s in statements_of(p.read_text(encoding="utf-8"))]
    revision_statements = [s for p in revisions for s in statements_of(p.read_text(encoding="utf-8"))]
    from_tests = test_statements()

    # The translator: every kind of statement the tree writes, once per shape.
    statements = distinct(ddl + revision_statements + seed_rows + from_tests, 600)
    numbered("translate_sqlite", statements, "statement")
    numbered("translate_postgres", distinct(from_tests + revision_statements, 400), "statement")

    # Scripts on the embedded engine: a table, its rows and the tests' queries.
    scripts = []
    tables = {}
    for statement in ddl:
        m = re.match(r"create\s+table\s+(\S+)", statement, re.IGNORECASE)
        if m:
            tables[m.group(1).upper()] = statement
    for statement in distinct(seed_rows, 60):
        m = re.match(r"insert\s+into\s+(\S+)", statement, re.IGNORECASE)
        if m and m.group(1).upper() in tables:
            scripts.append(tables[m.group(1).upper()] + "\n/\n" + statement + "\n/\nselect * from "
                           + m.group(1) + "\n/\n")
    scripts += [s + "\n/\n" for s in distinct(from_tests, 300)]
    numbered("sqlite_run", scripts, "script")

    # Script readers: whole scripts, in the encodings each reader takes.
    small_scripts = [p for p in schema + seeds + revisions if p.stat().st_size <= 12 * 1024]
    for path in small_scripts:
        text = path.read_text(encoding="utf-8")
        write("script_db", path.stem, text)
        if path in revisions:
            # The batch runner also reads files written on Windows.
            write("script_file", path.stem, text.replace("\n", "\r\n").encode("cp932", "replace"))
        else:
            write("script_file", path.stem, text)
    for path in revisions:
        text = path.read_text(encoding="utf-8")
        write("script_revision", path.stem, text.replace("\n", "\r\n").encode("cp932", "replace"))

    # Text helpers: arguments first (see each target), then the text.
    texts = ["介護保険　ﾃｽﾄ①髙", "ｶﾞｷﾞｸﾞ ﾊﾟﾋﾟ ｳﾞ", "ＡＢＣ１２３－～", "〜−‖—¢£¬¥‾", "あいうえお,\"か\"、き",
             " 12345 ", "-1.5E+3", "$7FFFFFFF", "0x1F", "2024/04/15 10:30:00", "令和6年4月1日", "平成"]
    for index, text in enumerate(texts):
        args = struct.pack("<BqqHH", 0, 5 + index, 2, 20, 0x3000)
        write("cp932", f"text-{index:02d}", args + text.encode("utf-8"))
        write("text_helpers", f"text-{index:02d}", struct.pack("<Bqqb", 0, 2, 4, 31) + "う".encode() + b"\0"
              + text.encode("utf-8"))
        write("routine_texts", f"text-{index:02d}",
              struct.pack("<hiBHdqbb", 12, 6, 3, 0x20, 1234.5, 1234567, 2, 2) + "、".encode() + b"\0"
              + "  ".encode() + b"\0" + text.encode("utf-8"))
    patterns = ["#,##0", "0.00", "###,###,###,##0.#########", "#,##0;▲#,##0;-", "yyyy/mm/dd hh:nn:ss",
                "ggge年m月d日(aaa)", "dddddd", "c", "\"yy\"yy", "000"]
    for index, pattern in enumerate(patterns):
        write("rtl_formats", f"pattern-{index:02d}", struct.pack("<dqd", 1234.5678, -98765, 45397.5)
              + pattern.encode() + b"\0" + texts[9 - index % 3].encode())
    masks = ["YYYY/MM/DD HH24:MI:SS", "FM999,999,990.00", "YYYYMMDD", "DD-MON-YYYY", "Q", "HH:MI AM",
             "9999", "FM0000", "YYYY", "MM"]
    for index, mask in enumerate(masks):
        write("oracle_formats", f"mask-{index:02d}", struct.pack("<dqdi", 1234.5678, -98765, 45397.5, 2)
              + mask.encode() + b"\0" + ["2024/04/15 10:30:00", " 12.5 ", "20240415", "15-APR-2024"][index % 4].encode())
    for index, (y, m, d, era, name) in enumerate([(2019, 5, 1, 5, "令和"), (1989, 1, 8, 4, "H"), (1926, 12, 25, 3, "昭"),
                                                  (1868, 10, 23, 1, "明治"), (2024, 2, 29, 5, "r")]):
        write("era_dates", f"era-{index:02d}", struct.pack("<iiiBiid", y, m, d, era, 13, y * 100 + m, 45397.0)
              + name.encode())

    server_value_seeds()

    # Files of the installation.
    ini = "; settings\r\n[Install]\r\nSystemName=Ｔｅｓｓｉｖａｎｅ\r\n[Database]\r\nEngine=PostgreSQL\r\nHost=db.office.local\r\nPort=5432\r\n[Menu]\r\nKaigoServiceMasterCSVPath=\"C:\\masters\\k.csv\"\r\n"
    write("settings_file", "utf8", "Database\0Port\05433\0".encode() + ini.encode())
    write("settings_file", "cp932", "Install\0SystemName\0 quoted \0".encode() + ini.encode("cp932"))
    handoff = {"format": 1, "next": "claimbuild", "texts": ["ZX", "001", "山田", "", "20240415"]}
    write("handoff_file", "record", json.dumps(handoff, ensure_ascii=False))
    registry = {"HKEY_CURRENT_USER": {"keys": {"Software": {"keys": {"Tessivane": {"keys": {}, "values": {
        "Printer": {"type": "text", "data": "PDF"}, "Count": {"type": "integer", "data": "12"}}}}, "values": {}}},
        "values": {}}, "HKEY_LOCAL_MACHINE": {"keys": {}, "values": {}}}
    write("registry_store", "store", b"\0Software\\Tessivane\0Printer\0A4\0" + struct.pack("<q", 7)
          + json.dumps(registry, ensure_ascii=False).encode())
    # Transmission archives (level-0 headers): a stored member, a packed one
    # (its data as the reader sees it: bytes it does not unpack) and the end mark alone.
    def lha_member(name, method, packed, size):
        header = (method + struct.pack("<IIIBBB", len(packed), size, 0x58284C00, 0x20, 0, len(name)) + name
                  + struct.pack("<H", 0))
        return bytes([len(header), sum(header) & 0xFF]) + header + packed
    write("lha_archive", "stored", lha_member(b"K0202403.CSV", b"-lh0-", b'"1","2"\r\n', 9)
          + lha_member(b"S0202402.CSV", b"-lh0-", b"", 0) + b"\0")
    write("lha_archive", "packed", lha_member(b"KA202403.CSV", b"-lh5-", bytes(range(40)), 400) + b"\0")
    write("lha_archive", "empty", b"\0")
    masters = root / "resources" / "masters"
    for path in sorted(masters.glob("*.csv")):
        data = path.read_bytes()
        lines = data.split(b"\n")
        write("master_files", path.stem, b"\n".join(lines[:12]))

    # Data-object documents: a flag (0 a text, 1 a file), then the document.
    user = ('<User ClassName="TZXUser"><USERNAME>suzuki</USERNAME><DISPLAYNAME>鈴木 一郎</DISPLAYNAME>'
            '<MYTOPCOLCNT>3</MYTOPCOLCNT><MENULIST><UserMenu><MENUNAME>記録</MENUNAME><MENUCATEGORYID>1</MENUCATEGORYID>'
            '<MENUITEMLIST><UserMenuItem><MENUITEMNAME>ケア記録</MENUITEMNAME><MENUTYPE>1</MENUTYPE>'
            '<UNYOGROUPID>1</UNYOGROUPID><UNYOPROJECTID>1</UNYOPROJECTID><UNYOGYOMUID>2</UNYOGYOMUID></UserMenuItem>'
            '<UserMenuItem><MENUITEMNAME>その他</MENUITEMNAME><MENUTYPE>2</MENUTYPE><SUBMENUITEMLIST><UserMenuItem>'
            '<MENUITEMNAME>日誌</MENUITEMNAME></UserMenuItem></SUBMENUITEMLIST></UserMenuItem></MENUITEMLIST>'
            '</UserMenu></MENULIST><TAGS>a,"b c"</TAGS></User>\n')
    declaration = '<?xml version="1.0" encoding="Shift_JIS"?>\n'
    write("xml_documents", "user-text", b"\0" + user.encode())
    write("xml_documents", "user-file", b"\1" + (declaration + user).encode("cp932"))
    write("xml_documents", "other-class", b"\0" + b'<Data ClassName="TZXUserGroup"><NAME>x</NAME></Data>')
    write("xml_documents", "nested", b"\0" + b'<User ClassName="TZXUser">' + b"<a>" * 300 + b"</a>" * 300
          + b"</User>")

    # Transfer result files: flags (post office, line count, generated), then a file as the
    # bank returns it: header, data records with their result codes at 112, the trailer.
    def record(kind, fields=b""):
        return (kind + fields).ljust(120, b" ")
    header = record(b"1910", b"0012345678" + "ﾃｽﾄｶｲｺﾞ".encode("cp932").ljust(40) + b"0527" + b"0005")
    data = [record(b"2", b"0005".ljust(110) + code) for code in (b"0", b"1")]
    trailer = record(b"8", b"000002000000013500000001000000003500000001000000010000")
    returned = b"\r\n".join([header] + data + [trailer, record(b"9")]) + b"\r\n"
    write("transfer_result_files", "returned", b"\0\3\0" + returned)
    write("transfer_result_files", "as-sent", b"\0\2\0" + returned.replace(trailer[19:55], b"0" * 36))
    write("transfer_result_files", "post-office", b"\1\2\0" + returned.replace(header, header[:107] + b"2" + header[108:]))
    write("transfer_result_files", "short-records", b"\0\4\0" + b"\n".join(r[:100] for r in [header] + data + [trailer]))
    write("transfer_result_files", "generated", b"\0\5\1" + bytes(range(0, 256, 7)) * 4)
    # Files to be refused: a data record split by a line end, a data record lost (its line
    # would keep no result); and records of 120 bytes without line ends, read as they are,
    # or of a length that is no multiple of 120.
    split = [header, data[0][:60], data[0][60:], data[1], trailer, record(b"9")]
    write("transfer_result_files", "split-record", b"\0\3\0" + b"\r\n".join(split) + b"\r\n")
    write("transfer_result_files", "record-lost", b"\0\3\0" + b"\r\n".join([header, data[1], trailer, record(b"9")]) + b"\r\n")
    joined = b"".join([header] + data + [trailer, record(b"9")])
    write("transfer_result_files", "no-line-ends", b"\0\3\0" + joined + b"\x1a")
    write("transfer_result_files", "no-line-ends-odd-length", b"\0\3\0" + joined[:-1])
    # A file that adds up (amounts at 81, the trailer's results those of the codes), and files
    # to be refused: a code the format does not know, a blank code, results the trailer
    # counts otherwise, a data record a byte short.
    def debit(amount, code):
        return record(b"2", b"0005".ljust(79) + b"%010d" % amount + b" " * 21 + code)
    debits = [debit(3500, b"0"), debit(10000, b"1")]
    totals = b"000002000000013500"
    whole = [header] + debits + [record(b"8", totals + b"000001000000003500000001000000010000"), record(b"9")]
    write("transfer_result_files", "adding-up", b"\0\3\0" + b"\r\n".join(whole) + b"\r\n")
    for name, change in (("unknown-code", debit(10000, b"X")), ("blank-code", debit(10000, b" ")),
                         ("short-data-record", debit(10000, b"1")[:119])):
        write("transfer_result_files", name, b"\0\3\0" + b"\r\n".join([whole[0], whole[1], change] + whole[3:]) + b"\r\n")
    miscounted = record(b"8", totals + b"000002000000013500000000000000000000")
    write("transfer_result_files", "results-miscounted",
          b"\0\3\0" + b"\r\n".join(whole[:3] + [miscounted, whole[4]]) + b"\r\n")


if __name__ == "__main__":
    main()
