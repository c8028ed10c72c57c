#!/usr/bin/python3
"""Makes an HTML page of a Markdown file of docs/, for the release packages, where a Windows user
opens the guide in a browser rather than in a text editor:
  tools/html_page.py SOURCE.md PAGE.html
The conversion is Python-Markdown's (Debian's python3-markdown), with GitHub's tables, fenced code
and the headings' anchors the guides link to; the pictures stay files beside the page. The same
source gives the same bytes."""

import html
import re
import sys

import markdown

STYLE = """body { font-family: Segoe UI, Tahoma, sans-serif; max-width: 60em; margin: 2em auto; padding: 0 1em;
  line-height: 1.45; }
code, pre { font-family: Consolas, monospace; background: #f3f3f3; }
pre { padding: 0.6em; overflow-x: auto; }
table { border-collapse: collapse; }
th, td { border: 1px solid #bbb; padding: 0.25em 0.5em; vertical-align: top; text-align: left; }
img { max-width: 100%; }"""


def page(text):
    converter = markdown.Markdown(extensions=["tables", "fenced_code", "toc"], output_format="html")
    body = converter.convert(text)
    heading = re.search(r"^# (.+)$", text, re.M)
    title = html.escape(heading[1] if heading else "Zonepick")
    return (f'<!DOCTYPE html>\n<html lang="en">\n<head>\n<meta charset="utf-8">\n<title>{title}</title>\n'
            f"<style>\n{STYLE}\n</style>\n</head>\n<body>\n{body}\n</body>\n</html>\n")


def main(arguments):
    if len(arguments) != 2:
        print("usage: html_page.py SOURCE.md PAGE.html", file=sys.stderr)
        return 64
    source, target = arguments
    with open(source, encoding="utf-8") as f:
        text = f.read()
    with open(target, "w", encoding="utf-8") as f:
        f.write(page(text))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
