#!/usr/bin/env python3
"""Fills the Qt Linguist .ts files from translation tables written as JSON.

A table maps language -> context -> source text -> translation (a list of
forms for a text with %n plural forms):

    {"de": {"TfmAlbum": {"&Title:": "&Titel:"}}, "fr": {...}}

    tools/ts_apply.py [--ts-dir DIR] [--report] TABLE.json...

Every entry of a .ts file whose context and source a table names gets the
table's translation (finished). With --report nothing is written: it lists,
for the contexts the tables name, the entries of the .ts files no table
translates and what tools/check_ts.py finds wrong with the tables'
translations (placeholders, accelerators). Run tools/check-translations.sh
--update afterwards, so the files keep lupdate's own layout."""

import argparse
import json
import os
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_ts  # noqa: E402


def load_tables(paths):
    merged = {}
    for path in paths:
        with open(path, encoding="utf-8") as f:
            table = json.load(f)
        for lang, contexts in table.items():
            for context, texts in contexts.items():
                merged.setdefault(lang, {}).setdefault(context, {}).update(texts)
    return merged


def fill(ts_path, contexts):
    tree = ET.parse(ts_path)
    root = tree.getroot()
    filled, missing = 0, []
    for context in root.iter("context"):
        name = context.findtext("name") or ""
        texts = contexts.get(name)
        if texts is None:
            continue
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            if translation is None:
                translation = ET.SubElement(message, "translation")
            if translation.get("type") in ("obsolete", "vanished"):
                continue
            if source not in texts:
                if translation.get("type") == "unfinished" or not (translation.text or list(translation)):
                    missing.append((name, source))
                continue
            value = texts[source]
            for child in list(translation):
                translation.remove(child)
            if message.get("numerus") == "yes":
                forms = value if isinstance(value, list) else [value]
                translation.text = None
                for form in forms:
                    ET.SubElement(translation, "numerusform").text = form
            else:
                translation.text = value[0] if isinstance(value, list) else value
            translation.attrib.pop("type", None)
            filled += 1
    return tree, filled, missing


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--ts-dir", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "translations"))
    parser.add_argument("--report", action="store_true")
    parser.add_argument("tables", nargs="+")
    args = parser.parse_args()
    tables = load_tables(args.tables)
    status = 0
    for lang, contexts in sorted(tables.items()):
        ts_path = os.path.join(args.ts_dir, f"musicalmanac_{lang}.ts")
        if not os.path.exists(ts_path):
            print(f"{ts_path}: no such file", file=sys.stderr)
            status = 1
            continue
        tree, filled, missing = fill(ts_path, contexts)
        for name, source in missing:
            print(f"{lang}: {name}: \"{source}\": not translated", file=sys.stderr)
            status = 1
        if args.report:
            probe = ts_path + ".probe"
            tree.write(probe, encoding="utf-8", xml_declaration=True)
            try:
                for problem in check_ts.check(probe):
                    if "unfinished" in problem:
                        continue
                    if any(f": {c}: " in problem for c in contexts):
                        print(problem.replace(probe, ts_path), file=sys.stderr)
                        status = 1
            finally:
                os.remove(probe)
            print(f"{lang}: {filled} entries would be filled")
        else:
            tree.write(ts_path, encoding="utf-8", xml_declaration=True)
            print(f"{lang}: {filled} entries filled")
    return status


if __name__ == "__main__":
    sys.exit(main())
