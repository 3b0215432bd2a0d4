#!/usr/bin/python3
"""The pocket catalogue in a real headless browser (Chromium through chromedriver).

Exports a generated collection and a small hand-made one (covers, accents, a
barcode field, texts that look like markup) with musicalmanac-cli, opens each
index.html from the file system and types searches, opens albums, filters,
sorts, and watches every request the page makes. One browser serves every test.

    pocket_page_test.py --cli CLI --fixture FIXTURE --work DIR [unittest args]
    pocket_page_test.py --cli CLI --fixture FIXTURE --work DIR --screenshots DIR
    pocket_page_test.py --cli CLI --fixture FIXTURE --work DIR --bench [ALBUMS]
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import time
import unittest
from urllib.parse import unquote, urlparse

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

ARGS = None
DRIVER = None
PHONE = (360, 740)
DESKTOP = (1280, 860)


def run_cli(*args, check=True):
    proc = subprocess.run([ARGS.cli, *args], capture_output=True, text=True, timeout=300,
                          env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    if check and proc.returncode != 0:
        raise AssertionError(f"{args}: exit {proc.returncode}: {proc.stderr}")
    return proc


def make_driver():
    opts = webdriver.ChromeOptions()
    opts.binary_location = "/usr/bin/chromium"
    for a in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
              "--no-first-run", "--disable-extensions", "--disable-background-networking",
              "--disable-component-update", "--disable-sync", "--hide-scrollbars"):
        opts.add_argument(a)
    opts.set_capability("goog:loggingPrefs", {"performance": "ALL"})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=opts)
    driver.set_page_load_timeout(60)
    return driver


def set_viewport(size):
    DRIVER.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": size[0], "height": size[1], "deviceScaleFactor": 1,
                            "mobile": size[0] < 600})


def open_page(folder, hash_part=""):
    DRIVER.get_log("performance")  # forget what came before
    DRIVER.get("file://" + os.path.join(folder, "index.html") + hash_part)
    WebDriverWait(DRIVER, 30).until(
        lambda d: d.execute_script("return document.documentElement.getAttribute('data-ready')") == "1")


def requested_urls():
    urls = []
    for entry in DRIVER.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        if message.get("method") == "Network.requestWillBeSent":
            urls.append(message["params"]["request"]["url"])
    return urls


def count_text():
    return DRIVER.find_element(By.ID, "count").text


def shown_count():
    return int(count_text().split(" of ")[0].replace(",", ""))


def type_search(text):
    box = DRIVER.find_element(By.ID, "search")
    box.clear()
    DRIVER.execute_script("arguments[0].dispatchEvent(new Event('input'))", box)
    box.send_keys(text)
    return shown_count()


def result_titles(limit=1000):
    return DRIVER.execute_script(
        "return Array.from(document.querySelectorAll('#results .t')).slice(0, arguments[0])"
        ".map(e => e.textContent)", limit)


def open_result(index=0):
    link = DRIVER.find_elements(By.CSS_SELECTOR, "#results a")[index]
    link.click()
    WebDriverWait(DRIVER, 10).until(lambda d: d.find_element(By.ID, "detail").is_displayed())


def detail_fields():
    return DRIVER.execute_script(
        "const out = {}; document.querySelectorAll('#album dt').forEach(dt => "
        "out[dt.textContent] = dt.nextElementSibling.textContent); return out;")


def load_catalogue(folder):
    with open(os.path.join(folder, "catalogue.js"), encoding="utf-8") as f:
        text = f.read()
    start = text.index("JSON.parse('") + len("JSON.parse('")
    end = text.rindex("');")
    return json.loads(re.sub(r"\\(.)", r"\1", text[start:end]))


def quick_search_albums(mua, words):
    """The album rows the program's quick search keeps (musicalmanac-cli list --search)."""
    out = run_cli("list", mua, "--level", "album", "--columns", "Index", "--search", words).stdout
    return len([line for line in out.splitlines() if line.strip()]) - 1  # the header line


class ExportedCatalogues:
    generated = small = small_mua = generated_mua = None

    @classmethod
    def make(cls):
        work = ARGS.work
        os.makedirs(work, exist_ok=True)
        cls.generated_mua = os.path.join(work, "generated.mua")
        run_cli("generate", cls.generated_mua, "--albums", "3000", "--force")
        cls.generated = os.path.join(work, "generated-web")
        shutil.rmtree(cls.generated, ignore_errors=True)
        run_cli("export-web", cls.generated_mua, cls.generated)
        cls.small_mua = os.path.join(work, "small.mua")
        if os.path.exists(cls.small_mua):
            os.remove(cls.small_mua)
        subprocess.run([ARGS.fixture, cls.small_mua, os.path.join(work, "covers-in")], check=True)
        cls.small = os.path.join(work, "small-web")
        shutil.rmtree(cls.small, ignore_errors=True)
        run_cli("export-web", cls.small_mua, cls.small)


def setUpModule():
    global DRIVER
    ExportedCatalogues.make()
    DRIVER = make_driver()


def tearDownModule():
    if DRIVER:
        DRIVER.quit()


class GeneratedCollection(unittest.TestCase):
    """3,000 generated albums of 15 tracks, without covers."""

    @classmethod
    def setUpClass(cls):
        set_viewport(DESKTOP)
        open_page(ExportedCatalogues.generated)
        cls.data = load_catalogue(ExportedCatalogues.generated)

    def test_searches_find_what_the_quick_search_finds(self):
        self.assertEqual(count_text(), "3,000 of 3,000 albums")
        album = self.data["albums"][42]
        title_word = album[0].split()[0]
        number = "LN-42"
        cases = [
            "Ócean",                                 # an accented word finds the plain one
            "NIGHT rIvEr",                           # case, two words
            f"{number.lower()} {title_word}",        # two words in different fields
            album[8][0][1][3].split()[0] + " " + self.data["names"][album[1]].split()[0],  # a track and an artist
            "zzzz",                                  # nothing
        ]
        for query in cases:
            with self.subTest(query=query):
                self.assertEqual(type_search(query), quick_search_albums(ExportedCatalogues.generated_mua, query))
        type_search(f"{number} {title_word}")
        self.assertIn(album[0], result_titles())

    def test_an_album_opens_with_its_tracks_and_comes_back(self):
        type_search("LN-1234")
        self.assertEqual(shown_count(), 1)
        open_result(0)
        album = next(a for a in self.data["albums"] if any(a[7][i + 1] == "LN-1234"
                                                               for i in range(0, len(a[7]), 2)
                                                               if self.data["fields"][a[7][i]][0] == "LabelNumber"))
        self.assertEqual(DRIVER.find_element(By.ID, "album-title").text, album[0])
        self.assertEqual(DRIVER.switch_to.active_element.get_attribute("id"), "album-title")
        tracks = DRIVER.find_elements(By.CSS_SELECTOR, "#album ol.tracks li")
        self.assertEqual(len(tracks), 15)
        first = album[8][0]
        self.assertIn(first[1][0], tracks[0].text)
        seconds = first[2][0]
        self.assertIn(f"{seconds // 60:02d}:{seconds % 60:02d}", tracks[0].text)
        fields = detail_fields()
        self.assertEqual(fields["LabelNumber"], "LN-1234")
        self.assertEqual(fields["Year"], album[2])
        # Escape goes back to the list, to the row the album was opened from.
        DRIVER.switch_to.active_element.send_keys(Keys.ESCAPE)
        WebDriverWait(DRIVER, 10).until(lambda d: d.find_element(By.ID, "list").is_displayed())
        self.assertTrue(DRIVER.switch_to.active_element.get_attribute("href").endswith("#album-1234"))

    def test_filters_and_sort(self):
        type_search("")
        albums = self.data["albums"]
        decade = Select(DRIVER.find_element(By.ID, "decade"))
        decade.select_by_value("1980")
        expected = sum(1 for a in albums if a[2].isdigit() and 1980 <= int(a[2]) < 1990)
        self.assertEqual(shown_count(), expected)
        genre = Select(DRIVER.find_element(By.ID, "genre"))
        genre.select_by_index(1)
        g = int(genre.first_selected_option.get_attribute("value"))
        expected = sum(1 for a in albums if a[2].isdigit() and 1980 <= int(a[2]) < 1990 and g in a[4])
        self.assertEqual(shown_count(), expected)
        Select(DRIVER.find_element(By.ID, "sort")).select_by_value("year")
        years = DRIVER.execute_script("return Array.from(document.querySelectorAll('#results .m'))"
                                      ".map(e => parseInt(e.textContent))")
        self.assertEqual(years, sorted(years))
        decade.select_by_value("")
        genre.select_by_value("")
        Select(DRIVER.find_element(By.ID, "sort")).select_by_value("title")
        titles = result_titles(60)
        self.assertEqual(titles, sorted(titles, key=str.lower))
        Select(DRIVER.find_element(By.ID, "sort")).select_by_value("added")
        self.assertEqual(result_titles(1)[0], albums[-1][0])  # the newest first
        Select(DRIVER.find_element(By.ID, "sort")).select_by_value("artist")
        # Only a page of rows is made; more come on request.
        self.assertEqual(len(DRIVER.find_elements(By.CSS_SELECTOR, "#results li")), 60)
        DRIVER.find_element(By.ID, "more").click()
        self.assertEqual(len(DRIVER.find_elements(By.CSS_SELECTOR, "#results li")), 120)


class SmallCollection(unittest.TestCase):
    """Five albums: covers, accents, a barcode field, markup-like texts."""

    @classmethod
    def setUpClass(cls):
        set_viewport(PHONE)
        open_page(ExportedCatalogues.small)

    def setUp(self):
        if DRIVER.find_element(By.ID, "detail").is_displayed():
            DRIVER.find_element(By.ID, "back").click()
        type_search("")

    def test_accents_barcode_and_fields_are_searched(self):
        cases = {
            "zoe angstrom": ["Straße nach Ørsted"],
            "ZOË strasse": ["Straße nach Ørsted"],
            "orsted": ["Straße nach Ørsted"],
            "lukasz zolw": ["Straße nach Ørsted"],   # a track's own artist
            "etude": ["Straße nach Ørsted"],          # a track title
            "nordlicht shelf": ["Straße nach Ørsted"],  # label and location
            "4006381333931": ["Straße nach Ørsted"],   # the barcode
            "lanterns": ["Quiet Harbour", "Missing Picture"],
            "lanterns 2004": ["Missing Picture"],
            "as loop": ["Tape Loops"],
            "maja": ["Quiet Harbour"],
        }
        for query, titles in cases.items():
            with self.subTest(query=query):
                self.assertEqual(type_search(query), len(titles))
                self.assertEqual(sorted(result_titles()), sorted(titles))
                self.assertEqual(len(titles), quick_search_albums(ExportedCatalogues.small_mua, query))

    def test_a_scanned_barcode_opens_its_album(self):
        box = DRIVER.find_element(By.ID, "search")
        box.send_keys("4006381333931" + Keys.ENTER)
        WebDriverWait(DRIVER, 10).until(lambda d: d.find_element(By.ID, "detail").is_displayed())
        self.assertEqual(DRIVER.find_element(By.ID, "album-title").text, "Straße nach Ørsted")

    def test_the_album_shows_cover_fields_discs_and_tracks(self):
        type_search("ørsted")
        open_result(0)
        cover = DRIVER.find_element(By.CSS_SELECTOR, "#album img.big")
        WebDriverWait(DRIVER, 10).until(lambda d: d.execute_script("return arguments[0].complete", cover))
        self.assertEqual(DRIVER.execute_script("return arguments[0].naturalWidth", cover), 160)
        self.assertEqual(cover.get_attribute("alt"), "Cover of Straße nach Ørsted")
        self.assertEqual(DRIVER.find_element(By.CSS_SELECTOR, "#album .by").text, "Zoë Ångström")
        fields = detail_fields()
        for name, value in {"Year": "1975", "Format": "Vinyl", "Genre": "Jazz", "Barcode": "4006381333931",
                            "Label": "Nordlicht Records", "LabelNumber": "NL 7731", "Location": "Shelf B3",
                            "Notes": "First pressing.\nGatefold sleeve.", "Tracks": "3 (67:11)"}.items():
            self.assertEqual(fields.get(name), value, name)
        self.assertIn("Price", fields)
        headings = [h.text for h in DRIVER.find_elements(By.CSS_SELECTOR, "#album h3")]
        self.assertEqual(headings, ["Disc 1", "Disc 2"])
        rows = [r.text.split("\n") for r in DRIVER.find_elements(By.CSS_SELECTOR, "#album ol.tracks li")]
        self.assertEqual(rows, [["1", "Première Étude", "04:05"], ["2", "Kjøbenhavn Blues", "Łukasz Żółw", "01:01"],
                                ["1", "Coda", "62:05"]])
        DRIVER.find_element(By.ID, "back").click()
        type_search("harbour")
        open_result(0)
        self.assertEqual(detail_fields().get("In Collection"), "No")
        self.assertEqual(detail_fields().get("Location"), "Lent to Maja")

    def test_text_that_looks_like_markup_shows_as_written(self):
        self.assertEqual(type_search("script"), 1)
        self.assertEqual(result_titles(), ["<script>document.title='owned'</script>"])
        self.assertEqual(DRIVER.find_element(By.CSS_SELECTOR, "#results .a").text, "\"onload=alert(1) x=\"")
        open_result(0)
        self.assertEqual(DRIVER.find_element(By.ID, "album-title").text, "<script>document.title='owned'</script>")
        rows = [r.text.split("\n")[1] for r in DRIVER.find_elements(By.CSS_SELECTOR, "#album ol.tracks li")]
        self.assertEqual(rows, ["</li><b id=\"injected\">bold</b>",
                                "<img src=x onerror=\"document.title='owned'\">"])
        fields = detail_fields()
        self.assertEqual(fields["Genre"], "Rock & Roll")
        self.assertEqual(fields["Location"], "Box <1>")
        self.assertTrue(fields["Notes"].startswith("<img src=x onerror=\"document.title='owned'\"> & \"quotes\""))
        self.assertEqual(DRIVER.find_elements(By.ID, "injected"), [])
        self.assertEqual(DRIVER.execute_script("return document.querySelectorAll('script').length"), 2)
        self.assertEqual(DRIVER.execute_script(
            "return Array.from(document.images).filter(i => !/covers\\/\\d+\\.jpg$/.test(i.src)).length"), 0)
        self.assertNotEqual(DRIVER.title, "owned")

    def test_covers_only_for_albums_with_pictures(self):
        covers = sorted(os.listdir(os.path.join(ExportedCatalogues.small, "covers")))
        self.assertEqual(covers, ["0.jpg", "1.jpg", "2.jpg"])  # JPEG file, PNG file, thumbnail
        data = load_catalogue(ExportedCatalogues.small)
        self.assertEqual([a[6] for a in data["albums"]], [1, 1, 1, 0, 0])
        self.assertEqual(len(DRIVER.find_elements(By.CSS_SELECTOR, "#results img.cover")), 3)

    def test_phone_width_keyboard_and_labels(self):
        self.assertLessEqual(DRIVER.execute_script("return document.documentElement.scrollWidth"), PHONE[0])
        for control in ("search", "format", "genre", "decade", "sort"):
            label = DRIVER.execute_script(
                "return Array.from(arguments[0].labels).map(l => l.textContent).join()",
                DRIVER.find_element(By.ID, control))
            self.assertTrue(label, control)
        self.assertEqual(DRIVER.find_element(By.TAG_NAME, "h1").text, "small")
        # Tab from the search box reaches the filters, then the albums; Enter opens one.
        box = DRIVER.find_element(By.ID, "search")
        box.click()
        box.send_keys(Keys.TAB)
        self.assertEqual(DRIVER.switch_to.active_element.get_attribute("id"), "format")
        type_search("tape")
        DRIVER.find_element(By.ID, "search").send_keys(Keys.ENTER)  # to the first album
        self.assertTrue(DRIVER.switch_to.active_element.get_attribute("href").endswith("#album-4"))
        DRIVER.switch_to.active_element.send_keys(Keys.ENTER)
        WebDriverWait(DRIVER, 10).until(lambda d: d.find_element(By.ID, "detail").is_displayed())
        self.assertEqual(DRIVER.switch_to.active_element.text, "Tape Loops")

    def test_dark_mode_follows_the_system(self):
        def background():
            return DRIVER.execute_script("return getComputedStyle(document.body).backgroundColor")
        light = background()
        DRIVER.execute_cdp_cmd("Emulation.setEmulatedMedia",
                               {"features": [{"name": "prefers-color-scheme", "value": "dark"}]})
        try:
            dark = background()
        finally:
            DRIVER.execute_cdp_cmd("Emulation.setEmulatedMedia",
                                   {"features": [{"name": "prefers-color-scheme", "value": "light"}]})
        self.assertEqual(light, "rgb(251, 251, 248)")
        self.assertEqual(dark, "rgb(22, 22, 21)")


class Requests(unittest.TestCase):
    def test_the_page_asks_for_nothing_outside_its_folder(self):
        folder = ExportedCatalogues.small
        set_viewport(DESKTOP)
        open_page(folder)
        type_search("a")
        open_result(0)
        DRIVER.find_element(By.ID, "back").click()
        WebDriverWait(DRIVER, 10).until(lambda d: d.execute_script(
            "return Array.from(document.images).every(i => i.complete)"))
        urls = requested_urls()
        self.assertTrue(any(u.endswith("/catalogue.js") for u in urls), urls)
        self.assertTrue(any(u.endswith("/covers/0.jpg") for u in urls), urls)
        for url in urls:
            parsed = urlparse(url)
            self.assertEqual(parsed.scheme, "file", url)
            self.assertTrue(unquote(parsed.path).startswith(folder + "/"), url)


class Replacing(unittest.TestCase):
    def test_a_second_export_replaces_the_folder_whole(self):
        folder = os.path.join(ARGS.work, "replace-web")
        shutil.rmtree(folder, ignore_errors=True)
        run_cli("export-web", ExportedCatalogues.small_mua, folder)
        stale = os.path.join(folder, "covers", "99.jpg")
        with open(stale, "wb") as f:
            f.write(b"old")
        refused = run_cli("export-web", ExportedCatalogues.small_mua, folder, check=False)
        self.assertNotEqual(refused.returncode, 0)
        self.assertIn("--force", refused.stderr)
        self.assertTrue(os.path.exists(stale))
        run_cli("export-web", ExportedCatalogues.small_mua, folder, "--force", "--no-covers",
                "--where", "Format=Vinyl")
        self.assertFalse(os.path.exists(os.path.join(folder, "covers")))
        self.assertEqual(len(load_catalogue(folder)["albums"]), 1)
        self.assertEqual(sorted(os.listdir(ARGS.work)).count("replace-web"), 1)
        self.assertFalse([n for n in os.listdir(ARGS.work) if n.startswith(".replace-web")])
        # A folder holding anything else is never replaced, not even with --force.
        other = os.path.join(ARGS.work, "not-a-catalogue")
        shutil.rmtree(other, ignore_errors=True)
        os.makedirs(other)
        with open(os.path.join(other, "index.html"), "w") as f:
            f.write("mine")
        refused = run_cli("export-web", ExportedCatalogues.small_mua, other, "--force", check=False)
        self.assertNotEqual(refused.returncode, 0)
        self.assertEqual(os.listdir(other), ["index.html"])


# ---------------------------------------------------------------- figures and pictures

def screenshots(target):
    """The pictures of docs/screenshots: a generated collection with thumbnails, and the small one's album."""
    os.makedirs(target, exist_ok=True)
    mua = os.path.join(ARGS.work, "shots.mua")
    run_cli("generate", mua, "--albums", "400", "--thumbnails", "--force")
    shots = os.path.join(ARGS.work, "shots-web")
    run_cli("export-web", mua, shots, "--force")
    for name, size, folder, query, album, dark in (
            ("pocket-phone.png", PHONE, shots, "night", False, False),
            ("pocket-phone-album.png", PHONE, ExportedCatalogues.small, "orsted", True, False),
            ("pocket-phone-dark.png", PHONE, shots, "", False, True),
            ("pocket-desktop.png", DESKTOP, shots, "river", False, False)):
        set_viewport(size)
        DRIVER.set_window_size(size[0], size[1])
        DRIVER.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": [
            {"name": "prefers-color-scheme", "value": "dark" if dark else "light"}]})
        open_page(folder)
        type_search(query)
        if album:
            open_result(0)
        WebDriverWait(DRIVER, 10).until(lambda d: d.execute_script(
            "return Array.from(document.images).every(i => i.complete)"))
        DRIVER.execute_script("document.activeElement.blur()")
        DRIVER.save_screenshot(os.path.join(target, name))
        print("wrote", os.path.join(target, name))


def bench(albums):
    work = ARGS.work
    os.makedirs(work, exist_ok=True)
    mua = os.path.join(work, f"bench-{albums}.mua")
    if not os.path.exists(mua):
        run_cli("generate", mua, "--albums", str(albums), "--force")
    folder = os.path.join(work, f"bench-{albums}-web")
    start = time.monotonic()
    run_cli("export-web", mua, folder, "--no-covers", "--force")
    export_s = time.monotonic() - start
    size = os.path.getsize(os.path.join(folder, "catalogue.js"))
    tracks = sum(len(d[1]) for a in load_catalogue(folder)["albums"] for d in a[8])
    set_viewport(DESKTOP)
    ready = []
    for _ in range(5):
        open_page(folder)
        ready.append(DRIVER.execute_script("return window.pocketStats.readyMs"))
    keys = []
    for query in ("golden river", "ln-1999 night", "öcean stone", "velvet moon heart"):
        DRIVER.execute_script("const b = document.getElementById('search'); b.value = '';"
                              "b.dispatchEvent(new Event('input'));")
        for i in range(1, len(query) + 1):
            ms = DRIVER.execute_script(
                "const b = document.getElementById('search'); const t0 = performance.now();"
                "b.value = arguments[0]; b.dispatchEvent(new Event('input'));"
                "document.body.offsetHeight; return performance.now() - t0;", query[:i])
            keys.append(ms)
    keys.sort()
    print(f"albums {albums}, tracks {tracks}")
    print(f"export without covers (musicalmanac-cli, process included): {export_s:.2f} s")
    print(f"catalogue.js: {size / 1e6:.2f} MB")
    print(f"page ready (navigation start to search box usable): min {min(ready):.0f} ms, "
          f"median {sorted(ready)[2]:.0f} ms, max {max(ready):.0f} ms")
    print(f"search per key ({len(keys)} keys, search + list + layout): median {keys[len(keys) // 2]:.1f} ms, "
          f"90% {keys[int(len(keys) * 0.9)]:.1f} ms, max {keys[-1]:.1f} ms")


def main():
    global ARGS, DRIVER
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    parser.add_argument("--fixture", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--screenshots")
    parser.add_argument("--bench", nargs="?", const=20000, type=int)
    ARGS, rest = parser.parse_known_args()
    ARGS.work = os.path.abspath(ARGS.work)
    if ARGS.screenshots or ARGS.bench:
        if ARGS.screenshots:
            ExportedCatalogues.make()
        DRIVER = make_driver()
        try:
            if ARGS.screenshots:
                screenshots(ARGS.screenshots)
            if ARGS.bench:
                bench(ARGS.bench)
        finally:
            DRIVER.quit()
        return 0
    program = unittest.main(argv=[sys.argv[0], *rest], exit=False, verbosity=2)
    return 0 if program.result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
