#!/usr/bin/env python3
"""The browser build in a real browser: headless Chromium loads the page from a local server,
shows the title, takes a new game through clicks on the canvas at room coordinates, plays a game
month at 4x until the month's save is in the browser's storage, reloads, and loads it again from
the title's LOAD slot. Then the same scripts and autoplay games run in the page and on the desktop
binary must give the same state, byte for byte. Screenshots of each step go to --shots.

Usage: tests/web/browser_test.py --web BUILD_WEB --desktop BUILD/callfloor [--shots DIR]
Needs Debian's chromium, chromium-driver and python3-selenium (scripts/web.sh --browser).
"""

import argparse
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "web"))
import serve  # noqa: E402

from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

ROOM_W, ROOM_H = 256, 384
NEW_GAME = (112, 216)
TUTORIAL_CROSS = (231, 35)
FIXTURES = os.path.join(ROOT, "tests", "fixtures")
# (seed, frames, script): the fixture runs the desktop's reference keeps.
SCRIPTED = [(5, 14600, "campaign_loop.txt"), (1, 9700, "management.txt"), (6, 1300, "hire_and_take.txt")]
AUTOPLAY = [(1, 3, "careful"), (2, 3, "greedy")]

results = []  # (passed, what) for every check made


def check(ok, what):
    print(("  ok    " if ok else "  FAIL  ") + what, flush=True)
    results.append((bool(ok), what))
    return ok


def failed():
    return [what for ok, what in results if not ok]


# ---- PNG pictures, read without any library beyond zlib (8-bit RGB or RGBA, not interlaced).
def read_png(data):
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos : pos + 4])
        kind, body = data[pos + 4 : pos + 8], data[pos + 8 : pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, color, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert depth == 8 and color in (2, 6) and interlace == 0, "an unusual PNG"
            bpp = 3 if color == 2 else 4
        elif kind == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    stride = width * bpp
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(height):
        f, line = raw[i], bytearray(raw[i + 1 : i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b = prev[x]
            c = prev[x - bpp] if x >= bpp else 0
            if f == 1:
                line[x] = (line[x] + a) & 255
            elif f == 2:
                line[x] = (line[x] + b) & 255
            elif f == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, [[tuple(r[x * bpp : x * bpp + 3]) for x in range(width)] for r in rows]


class Page:
    def __init__(self, driver, shots):
        self.d, self.shots, self.step = driver, shots, 0

    def js(self, script, *args):
        return self.d.execute_script(script, *args)

    def status(self):
        self.js('Module.ccall("callfloor_page_status", null, ["number"], [Module.callfloorPage])')
        return json.loads(self.js("return Module.callfloorResult"))

    def wait(self, what, test, timeout):
        end = time.time() + timeout
        while time.time() < end:
            got = test()
            if got:
                return got
            time.sleep(0.1)
        check(False, "in time: " + what)
        raise TimeoutError(what)

    def wait_first_frame(self):
        return self.wait("the first frame", lambda: self.js("return window.Module && Module.callfloorFirstFrame"), 60)

    def letterbox(self):
        """The canvas's place on the page in device pixels, its own size, and how many device
        pixels a room pixel takes (the canvas shows the room and nothing else)."""
        r = self.js(
            "var c = document.getElementById('canvas'), b = c.getBoundingClientRect(), d = devicePixelRatio;"
            "return [b.left * d, b.top * d, c.width, c.height, b.width * d, b.height * d, d];"
        )
        left, top, cw, ch, dev_w, dev_h, dpr = r
        # The room centred in the canvas, which may be a device pixel or two larger.
        scale = dev_w / ROOM_W if cw == ROOM_W else min(cw // ROOM_W, ch // ROOM_H)
        if cw != ROOM_W:
            left += (cw - ROOM_W * scale) // 2
            top += (ch - ROOM_H * scale) // 2
        return left, top, cw, ch, ROOM_W * scale, ROOM_H * scale, scale, dpr

    def room_to_css(self, x, y):
        """The middle of room pixel (x, y) in CSS pixels of the page."""
        left, top, cw, ch, dev_w, dev_h, scale, dpr = self.letterbox()
        return (left + (x + 0.5) * scale) / dpr, (top + (y + 0.5) * scale) / dpr

    def click_room(self, x, y):
        """A left press through the canvas at the middle of room pixel (x, y)."""
        left, top, cw, ch, dev_w, dev_h, scale, dpr = self.letterbox()
        px, py = (x + 0.5) * scale / dpr, (y + 0.5) * scale / dpr
        canvas = self.d.find_element("id", "canvas")
        # Selenium's offsets count from the element's centre.
        ActionChains(self.d).move_to_element_with_offset(
            canvas, int(px - dev_w / dpr / 2), int(py - dev_h / dpr / 2)).click().perform()

    def tap(self, x, y):
        """A finger's tap at CSS pixel (x, y) of the page, as a touch screen sends it."""
        for kind, points in (("touchStart", [{"x": x, "y": y}]), ("touchEnd", [])):
            self.d.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})

    def tap_room(self, x, y):
        self.tap(*self.room_to_css(x, y))

    def tap_element(self, element_id):
        r = self.js("var b = document.getElementById(arguments[0]).getBoundingClientRect();"
                    "return [b.left + b.width / 2, b.top + b.height / 2];", element_id)
        self.tap(r[0], r[1])

    def key(self, key):
        ActionChains(self.d).send_keys(key).perform()

    def shot(self, name):
        """A screenshot of the page, kept for looking at, and its room read back at 1x."""
        self.step += 1
        png = self.d.get_screenshot_as_png()
        path = os.path.join(self.shots, "%d-%s.png" % (self.step, name))
        with open(path, "wb") as f:
            f.write(png)
        w, h, px = read_png(png)
        left, top, cw, ch, dev_w, dev_h, scale, dpr = self.letterbox()
        ox, oy, scale = round(left), round(top), round(scale)
        room = [[px[oy + y * scale][ox + x * scale] for x in range(ROOM_W)] for y in range(ROOM_H)]
        print("  shot  " + path, flush=True)
        return room, px, (ox, oy, scale)


def start_browser(profile, block_storage=False):
    o = webdriver.ChromeOptions()
    if block_storage:  # every site's data refused, as a player's "block all cookies" does
        o.add_experimental_option("prefs", {"profile.default_content_setting_values.cookies": 2})
    o.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
    for a in (
        "--headless",
        "--disable-gpu",
        "--disable-quic",
        "--no-first-run",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
        "--window-size=600,1000",
        "--user-data-dir=" + profile,
    ):
        o.add_argument(a)
    if os.geteuid() == 0:
        o.add_argument("--no-sandbox")  # Chromium's sandbox refuses to run as root
    o.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return webdriver.Chrome(service=Service(shutil.which("chromedriver") or "/usr/bin/chromedriver"), options=o)


# (CSS width, height, device pixels a CSS pixel, touch, the room's scale): phones both ways up,
# a laptop, and a desktop at 125 % and 150 %.
SCREENS = [(390, 844, 3, True, 4), (844, 390, 3, True, 3), (1280, 800, 1, False, 2),
           (1536, 864, 1.25, False, 2), (1280, 720, 1.5, False, 2)]
CONTROLS = ["b-pause", "b-speed", "b-mute", "b-title", "b-full"]


def emulate(driver, width, height, dpr, touch):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": dpr, "mobile": touch})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": touch, "maxTouchPoints": 5})


def check_screens(page):
    """Every screen: the room at its whole scale in whole device pixels, nothing cut, the buttons
    beside it and large enough for a thumb."""
    for width, height, dpr, touch, want in SCREENS:
        emulate(page.d, width, height, dpr, touch)
        page.wait("the page re-fitted", lambda: page.js("return Module.callfloorFit.dpr") == dpr and
                  page.js("return innerWidth") == width, 5)
        time.sleep(0.3)  # a frame drawn at the new size
        name = "%dx%d@%s" % (width, height, dpr)
        room, full, (ox, oy, scale) = page.shot(name)
        left, top, cw, ch, dev_w, dev_h, exact, _ = page.letterbox()
        whole = abs(left - round(left)) < 0.02 and abs(top - round(top)) < 0.02 and abs(exact - round(exact)) < 0.001
        check(whole and scale == want, "%s: the room at %sx on whole device pixels (at %.2f, %.2f)" % (name, exact, left, top))
        # Each room pixel a square of scale by scale device pixels, every one of them the same colour.
        odd = sum(1 for y in range(40, 200) for x in range(0, ROOM_W)
                  for dy in range(scale) for dx in range(scale)
                  if full[oy + y * scale + dy][ox + x * scale + dx] != room[y][x])
        check(odd == 0, "%s: every room pixel a whole square (%d device pixels astray)" % (name, odd))
        boxes = page.js("var out = {}; ['canvas'].concat(arguments[0]).forEach(function(id) {"
                        "var b = document.getElementById(id).getBoundingClientRect();"
                        "out[id] = [b.left, b.top, b.right, b.bottom]; }); return out;", CONTROLS)
        inside = all(b[0] >= -0.01 and b[1] >= -0.01 and b[2] <= width + 0.01 and b[3] <= height + 0.01 for b in boxes.values())
        c = boxes["canvas"]
        apart = all(b[2] <= c[0] + 0.01 or b[0] >= c[2] - 0.01 or b[3] <= c[1] + 0.01 or b[1] >= c[3] - 0.01
                    for k, b in boxes.items() if k != "canvas")
        big = all(b[2] - b[0] >= 44 and b[3] - b[1] >= 44 for k, b in boxes.items() if k != "canvas")
        check(inside and apart and big, "%s: nothing cut, the buttons beside the room, each 44 px or more" % name)
        if touch:
            fits = page.js("var h = document.getElementById('hint'); return h.offsetParent === null || h.scrollWidth <= h.clientWidth")
            check(fits, "%s: the hint on one line" % name)


def check_by_thumb(page):
    """A phone: one tap starts the sound and loads the month; the buttons pause, speed up, mute and
    open the title; a minute of play kept when the page is hidden comes back after a reload."""
    emulate(page.d, 390, 844, 3, True)
    page.d.refresh()
    page.wait_first_frame()
    page.wait("the title", lambda: page.status()["frame"] >= 30, 20)
    check(page.js("return Module.SDL2.audioContext.state") == "suspended", "a phone: silent before the first tap")
    st = page.status()
    page.tap_room(*st["load_at"])
    page.wait("the load by a tap", lambda: not page.status()["title"], 10)
    page.tap_room(*TUTORIAL_CROSS)
    audio = page.js("return Module.SDL2.audioContext.state")
    check(audio == "running", "one tap and the sound runs (%s)" % audio)

    def state():
        page.js('Module.ccall("callfloor_page_control", null, ["number", "string"], [Module.callfloorPage, "state"])')
        return json.loads(page.js("return Module.callfloorResult"))

    first, speeds = page.status()["speed"], []
    for _ in range(3):
        page.tap_element("b-speed")
        speeds.append(page.status()["speed"])
    ring = [1, 2, 4, 1, 2, 4]
    check(speeds == ring[ring.index(first) + 1:][:3], "the speed button: 1x, 2x, 4x and round (%s from %s)" % (speeds, first))
    page.tap_element("b-mute")
    muted = state()["muted"]
    page.tap_element("b-mute")
    check(muted and not state()["muted"], "the sound button mutes and sounds again")
    page.tap_element("b-pause")
    a = page.status()
    time.sleep(1.0)
    b = page.status()
    check(state()["paused"] and a["days"] == b["days"] and b["frame"] > a["frame"], "the pause button stands the clock")
    page.tap_element("b-pause")
    page.tap_element("b-speed")
    page.tap_element("b-speed")  # 4x: a minute of the game's time in some fifteen seconds
    start = page.status()
    time.sleep(15)
    # The page hidden, as when the phone goes to its home screen: kept to the day, the music stopped.
    writes = page.js("return Module.callfloorStorage.writes")
    hidden = json.loads(page.js(
        "Object.defineProperty(document, 'hidden', {value: true, configurable: true});"
        "Object.defineProperty(document, 'visibilityState', {value: 'hidden', configurable: true});"
        "document.dispatchEvent(new Event('visibilitychange'));"
        'Module.ccall("callfloor_page_status", null, ["number"], [Module.callfloorPage]);'
        "return Module.callfloorResult"))
    page.wait("the save on hide in the browser's storage", lambda: page.js("return Module.callfloorStorage.writes") > writes, 10)
    audio = page.wait("the sound suspended", lambda: page.js("return Module.SDL2.audioContext.state") == "suspended" and "suspended", 5)
    check(audio == "suspended", "hidden, the music stops")
    page.js("delete document.hidden; delete document.visibilityState; document.dispatchEvent(new Event('visibilitychange'));")
    try:
        audio = page.wait("the sound back", lambda: page.js("return Module.SDL2.audioContext.state") == "running" and "running", 5)
    except TimeoutError:
        audio = page.js("return Module.SDL2.audioContext.state")
    check(audio == "running" and hidden["days"] > start["days"],
          "shown again, the game plays on with its sound (%s; day %s, from %s)" % (audio, hidden["days"], start["days"]))
    page.d.refresh()
    page.wait_first_frame()
    page.wait("the title after the reload", lambda: page.status()["frame"] >= 30, 20)
    st = page.status()
    page.tap_room(*st["load_at"])
    page.wait("the load", lambda: not page.status()["title"], 10)
    back = page.status()
    page.shot("phone-reloaded")
    check(back["days"] == hidden["days"] and back["month"] == hidden["month"],
          "a reload brings back the day the page was hidden on (day %s; hidden on %s)" % (back["days"], hidden["days"]))
    page.tap_element("b-title")
    page.wait("the title by its button", lambda: page.status()["title"], 5)
    page.shot("phone-title")
    check(True, "the title button opens the title")
    page.tap_element("b-full")
    full = page.wait("fullscreen", lambda: page.js("return !!document.fullscreenElement"), 5)
    check(full, "the fullscreen button")
    page.js("document.exitFullscreen()")


PAGE_FILES = ["index.html", "callfloor.js", "callfloor.wasm", "manifest.webmanifest", "sw.js",
              "icons/callfloor-16.png", "icons/callfloor-32.png", "icons/callfloor-192.png", "icons/callfloor-512.png"]


COMPRESSED = ["index.html", "callfloor.js", "callfloor.wasm", "manifest.webmanifest", "sw.js"]


def check_compressed(url, site):
    """The server sends the build's gzip copies to a client that takes gzip, under the original's
    type and with Vary; the same files as they are to one that does not; the copy decompresses to
    the original."""
    import gzip
    import urllib.request
    for name, kind in (("", "text/html"), ("callfloor.wasm", "application/wasm"), ("callfloor.js", "text/javascript")):
        with open(os.path.join(site, name or "index.html"), "rb") as f:
            original = f.read()
        answers = {}
        for accept in ("gzip, deflate, br", "identity"):
            req = urllib.request.Request(url + name, headers={"Accept-Encoding": accept})
            with urllib.request.urlopen(req) as r:
                answers[accept] = (r.headers, r.read())
        (zh, zbody), (ph, pbody) = answers["gzip, deflate, br"], answers["identity"]
        check(zh.get("Content-Encoding") == "gzip" and zh.get("Content-Type", "").startswith(kind) and
              zh.get("Vary") == "Accept-Encoding" and int(zh["Content-Length"]) == len(zbody) < len(original) and
              gzip.decompress(zbody) == original and zh.get("X-Callfloor-Length") == str(len(original)),
              "/%s gzipped: %d of %d bytes, %s" % (name, len(zbody), len(original), zh.get("Content-Type")))
        check(ph.get("Content-Encoding") is None and pbody == original and ph.get("Vary") == "Accept-Encoding",
              "/%s as it is to a client without gzip" % name)


class Server:
    """The page's server on a port of its own, which can be stopped (the network gone) and started
    again on the same port."""

    def __init__(self, site):
        self.site, self.port = site, 0
        self.start()
        self.url = "http://localhost:%d/" % self.port

    def start(self):
        self.httpd = serve.make_server(self.site, self.port, quiet=True)
        self.port = self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def stop(self):
        if self.httpd:
            self.httpd.shutdown()
            self.httpd.server_close()
            self.httpd = None


def check_failed_download(page, url):
    """The program's download fails: the page says so with a RETRY, never a black screen; the
    RETRY, with the network back, starts the game (the caller taps it)."""
    page.d.execute_cdp_cmd("Network.enable", {})
    page.d.execute_cdp_cmd("Network.setBlockedURLs", {"urls": ["*callfloor.wasm*"]})
    page.d.get(url)
    shown = page.wait("the error line", lambda: page.js(
        "var r = document.getElementById('retry'), l = document.getElementById('loading');"
        "return !r.hidden && r.offsetWidth >= 44 && !l.hidden && document.getElementById('what').textContent"), 20)
    page.shot("download-failed")
    check("could not be loaded" in shown, "a failed download: the error line and RETRY (%r)" % shown)
    page.d.execute_cdp_cmd("Network.setBlockedURLs", {"urls": []})
    # The blocked request's own line in the console is the failure asked for, not a fault.
    logged = [e["message"] for e in page.d.get_log("browser") if e["level"] == "SEVERE"]
    check(all("callfloor.wasm" in m for m in logged), "only the blocked download failed (%s)" % logged)


def hide_and_show(page):
    """The page hidden (the game saves to the day) and shown again."""
    page.js("Object.defineProperty(document, 'hidden', {value: true, configurable: true});"
            "Object.defineProperty(document, 'visibilityState', {value: 'hidden', configurable: true});"
            "document.dispatchEvent(new Event('visibilitychange'));")
    page.js("delete document.hidden; delete document.visibilityState; document.dispatchEvent(new Event('visibilitychange'));")


def storage_line(page):
    """The storage's line as the player sees it, and whether it leaves the room and the buttons
    uncovered."""
    return page.js(
        "var s = document.getElementById('say'); if (s.hidden) return ['', true];"
        "var a = s.getBoundingClientRect(), clear = ['canvas', 'controls'].every(function(id) {"
        "  var b = document.getElementById(id).getBoundingClientRect();"
        "  return a.bottom <= b.top + 0.01 || a.top >= b.bottom - 0.01 || a.right <= b.left + 0.01 || a.left >= b.right - 0.01; });"
        "return [s.textContent, clear && a.top >= -0.01 && a.bottom <= innerHeight + 0.01];")


def check_full_storage(page, origin):
    """The browser's storage full: the save says NOT SAVED, the page says why, the game plays on;
    with space again the next save is kept and the line goes."""
    page.click_room(*page.status()["load_at"])
    page.wait("the load", lambda: not page.status()["title"], 10)
    page.click_room(*TUTORIAL_CROSS)
    time.sleep(1.5)  # a day or two on, so the hidden page has something to keep
    storage = lambda: page.js("return [Module.callfloorStorage.writes, Module.callfloorStorage.failures]")
    writes, failures = storage()
    # Less room than the page already holds (the worker's copy of the files alone is larger).
    page.d.execute_cdp_cmd("Storage.overrideQuotaForOrigin", {"origin": origin, "quotaSize": 1024})
    try:
        hide_and_show(page)
        page.wait("the write refused", lambda: storage()[1] > failures, 10)
        line, clear = storage_line(page)
        a = page.status()
        time.sleep(1.0)
        b = page.status()
        page.shot("storage-full")
        check("storage is full" in line and clear and storage()[0] == writes and b["days"] > a["days"] and not b["title"],
              "the storage full: the page says so and the game plays on (%r; day %s to %s)" % (line, a["days"], b["days"]))
    finally:
        page.d.execute_cdp_cmd("Storage.overrideQuotaForOrigin", {"origin": origin})
    time.sleep(1.0)
    hide_and_show(page)
    page.wait("the next write kept", lambda: storage()[0] > writes, 10)
    check(storage_line(page)[0] == "" and page.js("return Module.callfloorStorage.state") == "kept",
          "space again: the next save is kept and the line goes")
    # The refused writes' own lines in the console are the failure asked for, not a fault.
    logged = [e["message"] for e in page.d.get_log("browser") if e["level"] == "SEVERE"]
    check(all("QuotaExceededError" in m for m in logged), "only the refused writes logged errors (%s)" % logged)


def check_blocked_storage(work, shots, url):
    """A browser that blocks the page's storage: the game starts and plays, and the page says that
    nothing will be kept."""
    driver = start_browser(os.path.join(work, "blocked-profile"), block_storage=True)
    page = Page(driver, shots)
    page.step = 100
    try:
        driver.get(url)
        page.wait_first_frame()
        page.wait("the title", lambda: page.status()["frame"] >= 30, 20)
        line, clear = storage_line(page)
        page.click_room(*NEW_GAME)
        page.wait("the new game", lambda: not page.status()["title"], 10)
        page.click_room(*TUTORIAL_CROSS)
        a = page.status()
        time.sleep(1.0)
        b = page.status()
        page.shot("storage-blocked")
        check("will not be kept" in line and clear and b["days"] > a["days"],
              "storage blocked: the page says nothing will be kept, clear of the room, and the game plays (%r)" % line)
        # The same line clear of the room on a phone, both ways up.
        for width, height in ((390, 844), (844, 390)):
            emulate(driver, width, height, 3, True)
            page.wait("the page re-fitted", lambda: page.js("return innerWidth") == width, 5)
            time.sleep(0.3)
            page.shot("storage-blocked-%dx%d" % (width, height))
            line, clear = storage_line(page)
            check(line and clear, "%dx%d: the storage's line clear of the room and the buttons" % (width, height))
    finally:
        driver.quit()


# (key, code, keyCode, ctrl): the browser's keys, which the page must leave to it.
BROWSER_KEYS = [("F5", "F5", 116, False), ("r", "KeyR", 82, True), ("f", "KeyF", 70, True),
                ("q", "KeyQ", 81, True), ("=", "Equal", 187, True), ("F11", "F11", 122, False)]


def check_browser_keys(page):
    """Reload, find, zoom, quit and the browser's fullscreen stay the browser's: the page takes
    none of them (no preventDefault, the game does not hear them), while its own Space it does."""
    press = ("var k = arguments[0], e = new KeyboardEvent('keydown', {key: k[0], code: k[1], keyCode: k[2],"
             " which: k[2], ctrlKey: k[3], bubbles: true, cancelable: true});"
             "(document.activeElement || document.body).dispatchEvent(e);"
             "var u = new KeyboardEvent('keyup', {key: k[0], code: k[1], keyCode: k[2], which: k[2], ctrlKey: k[3],"
             " bubbles: true, cancelable: true}); (document.activeElement || document.body).dispatchEvent(u);"
             "return e.defaultPrevented;")
    before = page.status()
    taken = [k[0] if not k[3] else "Ctrl+" + k[0] for k in BROWSER_KEYS if page.js(press, list(k))]
    time.sleep(0.3)
    after = page.status()
    check(not taken and after["title"] == before["title"] and after["speed"] == before["speed"],
          "the browser's keys left to the browser (taken: %s)" % taken)
    # The same synthetic presses do reach the game: its own Space pauses it, and again resumes.
    paused = lambda: (page.js('Module.ccall("callfloor_page_control", null, ["number", "string"], [Module.callfloorPage, "state"]);'
                              "return JSON.parse(Module.callfloorResult).paused"))
    was = paused()
    page.js(press, [" ", "Space", 32, False])
    time.sleep(0.3)  # heard in the next pass
    heard = paused() != was
    page.js(press, [" ", "Space", 32, False])
    time.sleep(0.3)
    check(heard and paused() == was, "the game's own Space reaches it the same way")


def check_installable(page):
    """The manifest read as the browser reads it: its name, icons and display; nothing Chromium
    would refuse to install."""
    got = page.d.execute_cdp_cmd("Page.getAppManifest", {})
    manifest = json.loads(got.get("data") or "{}")
    check(not got.get("errors") and manifest.get("display") == "standalone" and
          {i["sizes"] for i in manifest.get("icons", [])} >= {"192x192", "512x512"},
          "the manifest: standalone, icons 192 and 512 (%s)" % got.get("errors"))
    try:
        errors = page.d.execute_cdp_cmd("Page.getInstallabilityErrors", {}).get("installabilityErrors")
    except Exception as e:  # an older Chromium without the question
        errors = None
        print("  (no installability check: %s)" % str(e).splitlines()[0])
    if errors is not None:
        check(not errors, "installable (%s)" % [e.get("errorId") for e in errors])
    for size in (16, 32, 192):
        w = page.js("var i = new Image(); i.src = arguments[0]; return i.decode().then(function() { return i.naturalWidth; });",
                    "icons/callfloor-%d.png" % size)
        check(w == size, "the %d px icon (%s)" % (size, w))


def check_offline(page, server, site):
    """A second visit with the network gone starts the game from the worker's cache; a new build's
    worker then replaces the cache."""
    page.wait("the worker in charge", lambda: page.js(
        "return navigator.serviceWorker.ready.then(function(r) { return !!r.active; })"), 20)
    page.d.refresh()
    page.wait_first_frame()
    controlled = page.js("return !!navigator.serviceWorker.controller")
    server.stop()
    page.d.refresh()
    try:
        page.wait_first_frame()
        page.wait("frames offline", lambda: page.status()["frame"] >= 30, 20)
        st = page.status()
        page.shot("offline")
        check(controlled and st["title"], "offline, a reload starts the game at the title")
    finally:
        server.start()
    # A new build: another worker (its cache named after the build), which takes the old one's place.
    with open(os.path.join(site, "sw.js")) as f:
        worker = f.read()
    old = worker.split("var CACHE = '", 1)[1].split("'", 1)[0]
    with open(os.path.join(site, "sw.js"), "w") as f:
        f.write(worker.replace(old, "callfloor-newbuild"))
    page.js("return navigator.serviceWorker.getRegistration().then(function(r) { return r.update(); })")
    names = page.wait("the new build's cache alone", lambda: (lambda n: n if n == ["callfloor-newbuild"] else None)(
        page.js("return caches.keys()")), 20)
    check(names == ["callfloor-newbuild"], "a new build's worker replaces the old cache (%s)" % names)
    page.d.refresh()
    page.wait_first_frame()


def parse_ini(text):
    out, section = {}, None
    for line in text.splitlines():
        line = line.strip()
        if line.startswith("[") and line.endswith("]"):
            section = out.setdefault(line[1:-1], {})
        elif "=" in line and section is not None:
            k, v = line.split("=", 1)
            section[k.strip()] = v.strip()
    return out


def desktop(binary, *args):
    return subprocess.run([binary, *args], check=True, capture_output=True, text=True).stdout


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--web", required=True, help="the browser build's folder (index.html)")
    ap.add_argument("--desktop", required=True, help="the desktop binary, for the same runs headless")
    ap.add_argument("--shots", default=None, help="where the screenshots go (default: a fresh folder)")
    args = ap.parse_args()
    shots = args.shots or tempfile.mkdtemp(prefix="callfloor-web-shots-")
    os.makedirs(shots, exist_ok=True)
    work = tempfile.mkdtemp(prefix="callfloor-web-")

    # The page's files served from a copy, which the test changes as a new build would.
    site = os.path.join(work, "site")
    os.makedirs(os.path.join(site, "icons"))
    for name in PAGE_FILES + [n + ".gz" for n in COMPRESSED]:
        shutil.copy2(os.path.join(args.web, name), os.path.join(site, name))  # times kept: the .gz stay current
    server = Server(site)
    url = server.url
    driver = start_browser(os.path.join(work, "profile"))
    page = Page(driver, shots)
    try:
        print("== the page: " + url, flush=True)
        check_failed_download(page, url)
        page.d.find_element("id", "retry").click()
        page.wait_first_frame()
        check(page.js("return document.getElementById('loading').hidden"), "RETRY with the network back: the game starts")
        # What that first whole visit took over the wire (no offline copy yet): the page and all it fetched.
        sent = page.js("return performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'))"
                       ".reduce(function(n, e) { return n + (e.transferSize || 0); }, 0)")
        check(0 < sent <= 700 * 1024, "the first visit: %d bytes over the wire (700 KB at most)" % sent)
        # Afresh, as a visitor comes: the RETRY's click would count as the gesture the sound waits for.
        t0 = time.time()
        driver.get(url)
        first = page.wait_first_frame()
        startup = json.loads(page.js("return Module.callfloorStartup"))
        print("  start-up: first frame %.0f ms after the page opened; %s (wall %.2f s)" % (first, startup, time.time() - t0))
        sizes = {n: os.path.getsize(os.path.join(args.web, n)) for n in ("callfloor.wasm", "callfloor.js")}
        print("  size: wasm %d bytes, js %d bytes" % (sizes["callfloor.wasm"], sizes["callfloor.js"]))
        check_compressed(url, site)
        page.wait("a few frames", lambda: page.status()["frame"] >= 30, 20)

        # The title: at the largest whole scale that fits, letterboxed, its sign as the desktop draws it.
        title, full, (ox, oy, scale) = page.shot("title")
        check(scale >= 2, "the room at %dx" % scale)
        colours = {c for row in title for c in row}
        check(len(colours) >= 40, "the title screen in many colours (%d)" % len(colours))
        # Each room pixel a square of scale by scale device pixels (nearest neighbour): no blended in-between.
        blocky = sum(full[oy + y * scale + scale - 1][ox + x * scale + scale - 1] == title[y][x]
                     for y in range(60, 140) for x in range(20, 236))
        check(blocky == 80 * 216, "each room pixel drawn as a whole square (%d of %d)" % (blocky, 80 * 216))
        reference = os.path.join(work, "title.png")
        desktop(args.desktop, "--headless", "--frames", "30", "--seed", "1", "--screenshot", reference)
        with open(reference, "rb") as f:
            _, _, ref = read_png(f.read())
        sign = [(x, y) for y in range(64, 136) for x in range(24, 232)]
        same = sum(title[y][x] == ref[y][x] for x, y in sign)
        check(same >= 0.97 * len(sign), "the title's sign as on the desktop (%d of %d pixels)" % (same, len(sign)))
        st = page.status()
        check(st["title"] and st["load_slot"] == "unlit" and not st["save_exists"], "the title, LOAD unlit: nothing saved yet")
        audio = page.js("return Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state")
        check(audio == "suspended", "no sound before a click (the audio context is %s)" % audio)

        # A new game and the tutorial's cross, pressed through the canvas.
        page.click_room(*NEW_GAME)
        page.wait("the new game", lambda: not page.status()["title"], 10)
        audio = page.wait("the sound", lambda: page.js("return Module.SDL2.audioContext.state") == "running" and "running", 10)
        check(audio == "running", "the sound starts with the first click")
        page.shot("new-game")
        page.click_room(*TUTORIAL_CROSS)
        time.sleep(0.5)
        page.shot("tutorial-closed")
        start = page.status()
        check(start["room"] == "rm_00" and start["month"] == 4 and start["year"] == 1999, "play in the shed, April 1999")

        # A month at 4x: its save reaches the browser's storage.
        page.key(Keys.F3)
        page.wait("4x", lambda: page.status()["speed"] == 4, 5)
        t_month = time.time()
        page.wait("the month's save", lambda: page.js("return Module.callfloorStorage.writes") >= 1 and
                  page.status()["save_exists"], 90)
        page.key(Keys.SPACE)  # paused, so what is on the screen stays what was saved
        saved_text = page.js("return FS.readFile('/callfloor/Save.ini', {encoding: 'utf8'})")
        saved = parse_ini(saved_text)
        played = page.status()
        print("  a month played at 4x in %.1f s: %s" % (time.time() - t_month, played))
        # The new game's first pass made the shed's music track on the main thread (no threads here).
        print("  the longest pass so far (the shed's track made on demand): %.1f ms" % played["pass_max_ms"])
        # A whole month by the clock's own count (four weeks of 299 frames), and never faster than
        # the frames: the frames since `start` cannot say it alone, as the clock already runs
        # while the screenshot before `start` is taken, longer on a busy machine.
        clock_ran = played["days"] - start["days"]
        check(played["month"] == 5 and played["days"] >= 4 * 299 and 0 < clock_ran <= played["frame"] - start["frame"],
              "a game month played (now month 5, the clock %d frames on)" % clock_ran)
        page.shot("month-saved")
        saved_month = float([v for s in saved.values() for k, v in s.items() if k == "month"][0])
        saved_money = float(saved["Arrays"]["player0"])

        # A reload: the title finds the save and lights LOAD; LOAD brings the month back.
        driver.refresh()
        page.wait_first_frame()
        page.wait("the title after the reload", lambda: page.status()["frame"] >= 30, 20)
        reloaded, _, _ = page.shot("reloaded")
        st = page.status()
        check(st["title"] and st["save_exists"] and st["load_slot"] == "lit", "after the reload LOAD is lit")
        lx, ly = st["load_at"]
        changed = sum(reloaded[y][x] != title[y][x] for y in range(int(ly) - 8, int(ly) + 8) for x in range(int(lx) - 40, int(lx) + 40))
        check(changed > 100, "the LOAD slot looks different once lit (%d pixels)" % changed)
        page.click_room(int(lx), int(ly))
        page.wait("the load", lambda: not page.status()["title"], 10)
        st = page.status()
        page.shot("loaded")
        check(st["month"] == saved_month and st["money"] == saved_money,
              "the saved month loaded (month %s, $%s; saved %s, $%s)" % (st["month"], st["money"], saved_month, saved_money))
        st2 = page.status()
        check(st2["pass_p99_ms"] > 0, "the page's passes: p50 %.2f ms, p99 %.2f ms, longest %.1f ms, over %d" % (
            st2["pass_p50_ms"], st2["pass_p99_ms"], st2["pass_max_ms"], st2["passes"]))

        print("== on a phone and other screens", flush=True)
        check_by_thumb(page)
        check_screens(page)
        emulate(driver, 600, 1000, 1, False)

        check_browser_keys(page)

        print("== honest storage", flush=True)
        check_full_storage(page, url.rstrip("/"))
        check_blocked_storage(work, shots, url)

        print("== installed and offline", flush=True)
        check_installable(page)
        check_offline(page, server, site)

        # The same seed and script, the same state: the page's headless runs against the desktop's.
        print("== the same runs in the page and on the desktop", flush=True)
        for seed, frames, name in SCRIPTED:
            with open(os.path.join(FIXTURES, name)) as f:
                script = f.read()
            t = time.time()
            rc = page.js('return Module.ccall("callfloor_run_script", "number", ["number", "number", "string"], arguments)',
                         seed, frames, script)
            web_dump = page.js("return Module.callfloorResult")
            web_s = time.time() - t
            # Each from a folder without a save, as the page's: over the run before's save NEW GAME asks first.
            saves = tempfile.mkdtemp(dir=work)
            dump = os.path.join(work, "dump.json")
            desktop(args.desktop, "--headless", "--seed", str(seed), "--frames", str(frames), "--script",
                    os.path.join(FIXTURES, name), "--save-dir", saves, "--dump", dump)
            with open(dump) as f:
                desk_dump = f.read()
            check(rc == 0 and web_dump == desk_dump and len(desk_dump) > 1000,
                  "%s, seed %d, %d frames: the same dump (%d bytes, %.1f s in the page)" % (name, seed, frames, len(desk_dump), web_s))
        for seed, years, strategy in AUTOPLAY:
            rc = page.js('return Module.ccall("callfloor_autoplay", "number", ["number", "number", "string"], arguments)',
                         seed, years, strategy)
            web_out = page.js("return Module.callfloorResult")
            desk_out = desktop(args.desktop, "--autoplay", str(years), "--seed", str(seed), "--strategy", strategy)

            def table(text):  # all but the time it took
                return [line for line in text.splitlines() if not line.startswith("took ")]

            check(rc == 0 and table(web_out) == table(desk_out) and "checksum" in web_out,
                  "autoplay %s, seed %d, %d years: the same table and checksum (%s)" % (
                      strategy, seed, years, [l for l in web_out.splitlines() if "checksum" in l]))

        # The drawn frame, measured as the desktop's benchmark measures it.
        page.js('Module.ccall("callfloor_bench_drawn_frame", "number", ["number"], [2000])')
        bench = json.loads(page.js("return Module.callfloorResult"))
        check(bench["p50_us"] > 0, "the drawn frame of the full station: p50 %.0f us, p99 %.0f us" % (bench["p50_us"], bench["p99_us"]))
    except TimeoutError:
        pass  # already counted as a failed check
    finally:
        errors = [e["message"] for e in driver.get_log("browser") if e["level"] == "SEVERE"]
        check(not errors, "no errors in the browser's console" + ("".join("\n        " + e for e in errors)))
        driver.quit()
        server.stop()
        shutil.rmtree(work, ignore_errors=True)
    print("screenshots: " + shots)
    print("%d passed, %d failed" % (len(results) - len(failed()), len(failed())))
    return 1 if failed() else 0


if __name__ == "__main__":
    sys.exit(main())
