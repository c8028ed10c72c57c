#!/usr/bin/env python3
"""The HTML pages of a release folder as a person opens them from the unpacked package:
  check_pages.py FOLDER
Each PAGE.html beside its PAGE.md shows every picture the Markdown names, and every picture and
link to a file of the folder names one that is there (no link left to a Markdown guide); every
link within a page leads to a heading of that page. One line "PAGE.html: problem" per fault; exits
non-zero when there is one."""

import html.parser
import os
import re
import sys


class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.ids, self.links, self.pictures = set(), [], []

    def handle_starttag(self, tag, attributes):
        attributes = dict(attributes)
        if "id" in attributes:
            self.ids.add(attributes["id"])
        if tag == "a" and "href" in attributes:
            self.links.append(attributes["href"])
        if tag == "img":
            self.pictures.append(attributes.get("src", ""))


def problems(folder, name):
    page = Page()
    with open(os.path.join(folder, name), encoding="utf-8") as f:
        page.feed(f.read())
    with open(os.path.join(folder, name[:-len(".html")] + ".md"), encoding="utf-8") as f:
        named = re.findall(r"!\[[^\]]*\]\(([^)\s]+)", f.read())
    found = []
    if page.pictures != named:
        found.append(f"shows the pictures {page.pictures}, its guide names {named}")
    for target in page.pictures + page.links:
        place, _, anchor = target.partition("#")
        if not place and anchor not in page.ids:
            found.append(f"links to #{anchor}, which no heading of the page has")
        # Files beside the page, not the web and not the sources around the package.
        if place and "/" not in place and ":" not in place:
            if place.endswith(".md"):
                found.append(f"links to the Markdown file {place}, not to its page")
            elif not os.path.isfile(os.path.join(folder, place)):
                found.append(f"names {place}, which the package does not hold")
    return found


def main(folder):
    pages = sorted(name for name in os.listdir(folder) if name.endswith(".html"))
    faults = [f"{name}: {problem}" for name in pages for problem in problems(folder, name)]
    if not pages:
        faults.append("no HTML page")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
