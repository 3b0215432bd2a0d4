#!/usr/bin/env python3
"""Reads Qt Linguist .ts files and fails on what a release must not ship:
an entry unfinished or empty, a placeholder (%1, %L1, %n) of the source lost
or added, and one accelerator (&X) given to two texts of one context whose
sources had different ones (texts that share an accelerator in the source
belong to different menus, so their translations may share one too)."""

import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%L?(\d{1,2}|n)")
ACCELERATOR = re.compile(r"&([^&\s])")


def placeholders(text):
    return sorted(PLACEHOLDER.findall(text or ""))


def accelerator(text):
    # "&&" is a literal ampersand, not an accelerator.
    match = ACCELERATOR.search((text or "").replace("&&", ""))
    return match.group(1).casefold() if match else None


def check(path):
    problems = []
    try:
        root = ET.parse(path).getroot()
    except (ET.ParseError, OSError) as error:
        return [f"{path}: cannot be read: {error}"]
    if root.tag != "TS" or not root.get("language"):
        problems.append(f"{path}: not a translation file with a language")
    for context in root.iter("context"):
        name = context.findtext("name") or "?"
        given = {}  # translated accelerator -> (source accelerator, source)
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            where = f"{path}: {name}: \"{source}\""
            kind = translation.get("type") if translation is not None else None
            if kind in ("obsolete", "vanished"):
                continue
            if translation is None or kind == "unfinished":
                problems.append(f"{where}: unfinished")
                continue
            forms = [f.text or "" for f in translation.iter("numerusform")] if message.get("numerus") == "yes" \
                else [translation.text or ""]
            if not forms or any(not f.strip() for f in forms):
                problems.append(f"{where}: empty translation")
                continue
            for form in forms:
                wanted = placeholders(source)
                if message.get("numerus") == "yes":
                    # A numerus form may leave out %n (a language's "one" form).
                    wanted = [p for p in wanted if p != "n"]
                    got = [p for p in placeholders(form) if p != "n"]
                else:
                    got = placeholders(form)
                if got != wanted:
                    problems.append(f"{where}: placeholders {wanted} became {got} in \"{form}\"")
                key = accelerator(form)
                if key is None:
                    continue
                origin = accelerator(source)
                if key in given and given[key][0] != origin:
                    problems.append(f"{where}: accelerator &{key} already given to \"{given[key][1]}\"")
                else:
                    given.setdefault(key, (origin, source))
    return problems


def main(paths):
    problems = [p for path in paths for p in check(path)]
    for p in problems:
        print(p, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
