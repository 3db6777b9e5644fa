"""The error cases whose output is the same for many inputs, as one table: each row is run by
run_case.py (--row) as a case folder would be, and is a ctest test of its own. The expected
output of each program's rows is one file, chyby/<program>.stdout; every row ends with status 1.

A row: the program, the case's name, the input file's bytes exactly (None: no file), what the
user types (None: nothing, the input is at its end at once), and the setup: "" or one of the
words of a case folder's setup file (no-inputs-folder, input-is-folder).
"""

STATUS = 1
VSTUP = {"tesmira": "MATICA.TXT", "korvalo": "MATICE.TXT"}

RIADKY = [
    ("tesmira", "binary-junk", b'\x01\xff\xfe\x80junk\n', b'1\n', ''),
    ("tesmira", "count-4294967295", b'4294967295 1\n1\n', b'2\n', ''),
    ("tesmira", "count-99999999999", b'99999999999 1\n1\n', b'2\n', ''),
    ("tesmira", "count-above-twenty", b'21 21\n', b'2\n', ''),
    ("tesmira", "count-is-a-word", b'dva 2\n1 2\n3 4\n', b'2\n', ''),
    ("tesmira", "count-negative", b'-1 2\n', b'2\n', ''),
    ("tesmira", "empty-file", b'', b'2\n', ''),
    ("tesmira", "input-is-a-folder", b'', b'2\n', 'input-is-folder'),
    ("tesmira", "missing-file", None, b'2\n', ''),
    ("tesmira", "no-inputs-folder", None, b'2\n', 'no-inputs-folder'),
    ("tesmira", "second-count-missing", b'2', b'2\n', ''),
    ("korvalo", "binary-junk", b'\x01\xff\xfe\x80junk\n', b'2\n', ''),
    ("korvalo", "count-99999999999", b'99999999999 99999999999\n', b'2\n', ''),
    ("korvalo", "element-1e999", b'1 1\n1e999\n1 1\n1\n', b'2\n', ''),
    ("korvalo", "element-inf", b'1 1\ninf\n1 1\n1\n', b'2\n', ''),
    ("korvalo", "element-nan", b'1 1\nnan\n1 1\n1\n', b'2\n', ''),
    ("korvalo", "empty-file", b'', b'2\n', ''),
    ("korvalo", "first-count-is-a-word", b'dva 2\n', b'2\n', ''),
    ("korvalo", "missing-file", None, b'2\n', ''),
    ("korvalo", "no-inputs-folder", None, b'2\n', 'no-inputs-folder'),
    ("korvalo", "real-element-comma-refused", b'2 2\n1,5 2 3 4\n2 2\n1 2 3 4\n', b'1\n', ''),
    ("korvalo", "real-element-is-a-word", b'2 2\n1 2 x 4\n2 2\n1 2 3 4\n', b'2\n', ''),
    ("korvalo", "too-few-real-elements", b'2 2\n1 2 3\n', b'2\n', ''),
]


if __name__ == "__main__":
    # For the build: every row as "program name", one a line, each a ctest test of its own.
    for program, meno, *_ in RIADKY:
        print(program, meno)
