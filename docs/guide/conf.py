# The installer's guide: one source folder per language (de is the source, en and sk its
# translations), all with the same file names and the same labels, which the window's F1
# and the diagnosis name. Built per language:
#   sphinx-build -b singlehtml -c docs/guide -D language=de SOURCE/de OUT/de
# SOURCE/LANG/pictures/ holds the window's pictures, which the build makes (guide_pictures).
project = "rtwprog"
author = ""
copyright = ""
root_doc = "index"
# Typed quotes stay as typed: the guide quotes the window's texts exactly.
smartquotes = False
# A plain theme without scripts or sidebars: the HTML reads in the program's own viewer
# and in any browser, offline.
html_theme = "basic"
html_sidebars = {"**": []}
html_copy_source = False
html_show_sourcelink = False
html_show_sphinx = False
html_show_copyright = False
html_use_index = False
html_domain_indices = False
html_permalinks = False
# Nothing of the build's clock or place goes into the pages.
html_last_updated_fmt = None
