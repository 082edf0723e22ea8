"""Leaves of a built guide page what reads offline without scripts: the theme's scripts
(search, highlighting, a bundled jQuery) and Sphinx's build notes go, the pages, their
pictures and style sheets stay.
    finish.py FOLDER"""
import pathlib
import re
import sys

folder = pathlib.Path(sys.argv[1])
for name in (".buildinfo", "objects.inv", "search.html", "searchindex.js", "genindex.html"):
    (folder / name).unlink(missing_ok=True)
for script in (folder / "_static").glob("*.js"):
    script.unlink()
for page in folder.glob("*.html"):
    html = page.read_text(encoding="utf-8")
    html = re.sub(r'\s*<script\b[^>]*>.*?</script>', "", html, flags=re.S)
    html = re.sub(r'\s*<link rel="(search|index)"[^>]*/>', "", html)
    page.write_text(html, encoding="utf-8")
