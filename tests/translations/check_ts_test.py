#!/usr/bin/env python3
"""The .ts checker against small hand-made translation files: each fault it
must find, and the sound cases it must let pass."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import check_ts  # noqa: E402


def ts(*messages, context="TfmSample"):
    body = "".join(messages)
    return (f'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="de">\n'
            f"<context><name>{context}</name>{body}</context></TS>\n")


def msg(source, translation, kind=None):
    attr = f' type="{kind}"' if kind else ""
    return f"<message><source>{source}</source><translation{attr}>{translation}</translation></message>"


def numerus(source, *forms):
    inner = "".join(f"<numerusform>{f}</numerusform>" for f in forms)
    return f'<message numerus="yes"><source>{source}</source><translation>{inner}</translation></message>'


class CheckTs(unittest.TestCase):
    def problems(self, text):
        with tempfile.NamedTemporaryFile("w", suffix=".ts", delete=False, encoding="utf-8") as f:
            f.write(text)
        try:
            return check_ts.check(f.name)
        finally:
            os.unlink(f.name)

    def test_faults_are_found(self):
        cases = [
            ("unfinished", ts(msg("Open", "", "unfinished")), "unfinished"),
            ("unfinished with a draft", ts(msg("Open", "Öffnen", "unfinished")), "unfinished"),
            ("empty", ts(msg("Open", "")), "empty"),
            ("blank", ts(msg("Open", "  ")), "empty"),
            ("placeholder lost", ts(msg("Column %1 (%2)", "Spalte %1")), "placeholders"),
            ("placeholder renumbered", ts(msg("%1 of %2", "%1 von %3")), "placeholders"),
            ("localised placeholder lost", ts(msg("%L1 albums", "Alben")), "placeholders"),
            ("empty numerus form", ts(numerus("%n tracks", "%n Titel", "")), "empty"),
            ("accelerator twice",
             ts(msg("&amp;Open", "Ö&amp;ffnen"), msg("&amp;Find", "&amp;Finden")), "accelerator &f"),
            ("accelerator twice, other case",
             ts(msg("&amp;Rows:", "&amp;Zeilen:"), msg("&amp;Columns:", "&amp;zeichen:")), "accelerator &z"),
            ("not a translation file", "<html/>", "not a translation file"),
            ("broken XML", "<TS><context>", "cannot be read"),
        ]
        for name, text, expected in cases:
            with self.subTest(name):
                found = self.problems(text)
                self.assertTrue(any(expected in p for p in found), f"{name}: {found}")

    def test_sound_files_pass(self):
        cases = [
            ("complete", ts(msg("Column %1 (%2)", "Spalte %1 (%2)"), msg("&amp;Open", "Ö&amp;ffnen"))),
            ("placeholders reordered", ts(msg("%1 of %2", "%2 sur %1"))),
            ("literal ampersands", ts(msg("Rock &amp;&amp; Roll", "Rock &amp;&amp; Roll"),
                                      msg("&amp;Rock", "&amp;Rock"))),
            ("Japanese accelerators", ts(msg("&amp;Open", "開く(&amp;O)"), msg("&amp;Find", "検索(&amp;F)"))),
            # Two texts of different menus share an accelerator in English already.
            ("shared in the source", ts(msg("&amp;Open", "&amp;Öffnen"), msg("&amp;Options", "&amp;Öfter"),
                                        msg("&amp;Find", "&amp;Finden"))),
            ("same key in other contexts", ts(msg("&amp;Open", "&amp;Öffnen")).replace(
                "</TS>", "<context><name>TfmOther</name>" + msg("&amp;Undo", "&amp;Öffnen") + "</context></TS>")),
            ("numerus without %n in one form", ts(numerus("%n tracks", "ein Titel", "%n Titel"))),
            ("obsolete entries are not shipped", ts(msg("Gone", "", "vanished"), msg("Old", "", "obsolete"))),
        ]
        for name, text in cases:
            with self.subTest(name):
                self.assertEqual(self.problems(text), [], name)


if __name__ == "__main__":
    unittest.main()
