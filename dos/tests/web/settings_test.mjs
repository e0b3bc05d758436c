// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The page's settings from its address and its offline copy, in headless
// Chromium, with the page served from a sub-path: a table of addresses
// against zeltravdos-headless's shots of the same settings and against the
// same keys pressed in the page; refused values and their message; the copy
// button's address reopening the same picture; the page loading and
// animating with its server gone, and a new version taken on the next visit
// online. Prints what the service worker keeps, "N passed, N failed", and
// exits with 1 on any failure.
//
// node settings_test.mjs TEST_PAGE_DIR ZELTRAVDOS_HEADLESS NODE_MODULES_DIR WORK_DIR

import { execFileSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import { createRequire } from "node:module";
import path from "node:path";

import { check, openTestPage, runTest, waitUntil } from "./harness.mjs";
import { chromiumPath } from "./static_server.mjs";

const [pageDir, headlessRunner, nodeModules, workDir] = process.argv.slice(2);
if (!workDir) {
  console.error("usage: node settings_test.mjs TEST_PAGE_DIR ZELTRAVDOS_HEADLESS NODE_MODULES_DIR WORK_DIR");
  process.exit(2);
}
const { chromium } = createRequire(path.join(path.resolve(nodeModules), "noop.js"))("playwright-core");
const subPath = "/les/zeltrav/";

// --- the server: the page's folder under a sub-path; `version` rewrites the
// service worker's version and marks index.html, as a new build would.

const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".css": "text/css",
                ".svg": "image/svg+xml", ".txt": "text/plain", ".png": "image/png",
                ".webmanifest": "application/manifest+json" };
let version = "";
function listen(port) {
  const dir = path.resolve(pageDir);
  const sockets = new Set();
  const server = http.createServer((request, response) => {
    const pathname = decodeURIComponent(new URL(request.url, "http://x").pathname);
    if (!pathname.startsWith(subPath)) {
      response.writeHead(404);
      response.end();
      return;
    }
    const name = pathname.slice(subPath.length) || "index.html";
    const file = path.join(dir, path.normalize(name));
    if (!file.startsWith(dir + path.sep) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404);
      response.end();
      return;
    }
    let body = fs.readFileSync(file);
    if (version && name === "sw.js") body = Buffer.from(body.toString().replace(/const version = "[^"]*"/, `const version = "${version}"`));
    if (version && name === "index.html") body = Buffer.from(body.toString().replace("<main id=\"app\">", `<main id="app" data-version="${version}">`));
    response.writeHead(200, { "Content-Type": types[path.extname(file)] ?? "application/octet-stream" });
    response.end(body);
  });
  server.on("connection", (s) => { sockets.add(s); s.on("close", () => sockets.delete(s)); });
  const stop = () => new Promise((resolve) => { server.close(resolve); for (const s of sockets) s.destroy(); });
  return new Promise((resolve) => server.listen(port, "127.0.0.1", () => resolve({ server, stop })));
}

// --- headless shots and the canvas ----------------------------------------

let shotCount = 0;
// The runner in Dutch, as the Dutch browser contexts show the page, whatever
// language this machine's environment names.
const dutch = { ...process.env, LANG: "C" };
for (const name of ["LANGUAGE", "LC_ALL", "LC_MESSAGES"]) delete dutch[name];

// The runner's screen after `polls` polls with these settings, as a PNG data URL.
function headlessShot(settings, polls, keys = []) {
  const file = path.join(workDir, `shot-${shotCount++}.png`);
  const script = keys.map((k) => `key ${k}\npolls 1\n`).join("") + `polls ${polls}\nshot ${file}\n`;
  const args = Object.entries(settings).flatMap(([n, v]) => [`--${n}`, v]);
  execFileSync(headlessRunner, [...args, "-"], { input: script, encoding: "utf8", timeout: 60000, env: dutch });
  return "data:image/png;base64," + fs.readFileSync(file).toString("base64");
}

// Differing pixels between the page's canvas and a picture (a PNG data URL,
// or another canvas's pixels kept by `keepCanvas`): "" when none.
async function canvasDifference(page, picture) {
  return page.evaluate(async (p) => {
    let expected;
    if (typeof p === "string") {
      const image = new Image();
      image.src = p;
      await image.decode();
      const c = new OffscreenCanvas(640, 480).getContext("2d");
      c.drawImage(image, 0, 0);
      expected = c.getImageData(0, 0, 640, 480).data;
    } else {
      expected = Uint8ClampedArray.from(atob(p.rgba), (ch) => ch.charCodeAt(0));
    }
    const actual = document.getElementById("screen").getContext("2d").getImageData(0, 0, 640, 480).data;
    let count = 0, first = -1;
    for (let i = 0; i < actual.length; i += 4) {
      if (actual[i] !== expected[i] || actual[i + 1] !== expected[i + 1] || actual[i + 2] !== expected[i + 2]) {
        if (first < 0) first = i / 4;
        count++;
      }
    }
    return count === 0 ? "" : `${count} pixels differ, the first at (${first % 640}, ${Math.floor(first / 640)})`;
  }, picture);
}
function keepCanvas(page) {
  return page.evaluate(() => {
    const d = document.getElementById("screen").getContext("2d").getImageData(0, 0, 640, 480).data;
    let s = "";
    for (let i = 0; i < d.length; i += 8192) s += String.fromCharCode(...d.subarray(i, i + 8192));
    return { rgba: btoa(s) };
  });
}

const setHook = (page, name, value) => page.evaluate(([n, v]) => { globalThis.zeltravTest[n] = v; }, [name, value]);

const openPage = openTestPage;
const held = (page, frame) => waitUntil(page, `the hold at frame ${frame}`, (n) => globalThis.zeltravTest.held === n, frame);

// In the page: through the start pages with F1, then each key read at its
// own frame from frame 1 on, then held at `frame`.
async function pressInPage(page, keys, frame) {
  await waitUntil(page, "the legend page", () => globalThis.zeltravTest.idles > 0);
  const idles = await page.evaluate(() => globalThis.zeltravTest.idles);
  await page.keyboard.press("F1");
  await waitUntil(page, "the controls page", (n) => globalThis.zeltravTest.idles > n, idles);
  await setHook(page, "holdAt", 1);
  await page.keyboard.press("F1");
  await held(page, 1);
  keys.forEach((k, i) => { if (i + 2 > frame) throw new Error("more keys than frames"); });
  for (let i = 0; i < keys.length; i++) {
    await page.keyboard.press(keys[i]);
    await setHook(page, "holdAt", i + 2 === frame ? frame : i + 2);
    await held(page, i + 2);
  }
  if (keys.length + 1 !== frame) {
    await setHook(page, "holdAt", frame);
    await held(page, frame);
  }
}

const pageKey = { "+": "+", "-": "-", "*": "*", "/": "/", Space: "Space", Enter: "Enter", ".": ".", "0": "0",
                  Left: "ArrowLeft", Right: "ArrowRight", Up: "ArrowUp", Down: "ArrowDown" };

// --- the checks ---------------------------------------------------------------

// Addresses against the runner's shots of the same settings, at a frame
// within the first cycle after their keys; some also against their keys in the page.
const addresses = [
  { query: { vc: "0.6" }, keys: Array(12).fill("+") },
  { query: { vc: "-0.9", view: "2d" }, keys: ["0", ...Array(18).fill("-")] },
  { query: { standpunt: "bewegend", lorentz: "1", vc: "0.6", spoor: "1" }, keys: ["Space", "Enter", ...Array(12).fill("+"), "."] },
  { query: { yarg: "270", ymod: "1", view: "2d" }, keys: ["0", ...Array(110).fill("Right"), ...Array(8).fill("Up")] },
  { query: { slowlite: "444", vc: "0.3" }, keys: ["/", "/", ...Array(6).fill("+")] },
  { query: { spoor: "1" }, frame: 4500 },  // into the third cycle: the dark grey and the brown traces
];

async function checkAddresses(browser, base) {
  const context = await browser.newContext({ locale: "nl-NL", viewport: { width: 1280, height: 800 } });
  for (const a of addresses) {
    const name = new URLSearchParams(a.query).toString();
    const frame = a.frame ?? 700;
    const { page, errors } = await openPage(context, `${base}?direct=1&${name}`, { clockMs: 43200000, fast: 1, holdAt: frame });
    await held(page, frame);
    const shot = headlessShot({ direct: "1", ...a.query }, frame + 1);
    let diff = await canvasDifference(page, shot);
    check(`?${name}: the canvas is the runner's shot of --direct 1 ${name}`, diff === "", diff);
    check(`?${name}: the page shows no message`, await page.locator("#settings-message").isHidden());
    if (a.keys) {
      const kept = await keepCanvas(page);
      const { page: pressed } = await openPage(context, base, { clockMs: 43200000, fast: 1 });
      await pressInPage(pressed, a.keys.map((k) => pageKey[k] ?? k), frame);
      diff = await canvasDifference(pressed, kept);
      check(`?${name}: the canvas is that of its keys pressed in the page`, diff === "", diff);
      await pressed.close();
    }
    check(`?${name}: no page errors`, errors.length === 0, errors.join("; "));
    await page.close();
  }
  await context.close();
}

const refusals = [
  { query: "vc=0.62&view=2d", text: "Het adres vraagt vc=0.62, maar v/c kan alleen -0.90 tot 0.90 in stappen van 0.05 zijn. " +
    "De pagina begint met de standaardinstellingen." },
  { query: "direct=1&ymod=0.5", text: "Het adres vraagt ymod=0.5, maar de lengte van de y-as kan alleen een van 0.09, 0.10, " +
    "0.11, 0.12, 0.14, 0.15, 0.16, 0.18, 0.20, 0.22, 0.24, 0.26, 0.29, 0.32, 0.35, 0.39, 0.42, 0.47, 0.51, 0.56, 0.62, " +
    "0.68, 0.75, 0.83, 0.91, 1.00, 1.10, 1.21 zijn. De pagina begint met de standaardinstellingen." },
  { query: "direct=1&view=3D", text: "Het adres vraagt view=3D, maar de view kan alleen 3d of 2d zijn. " +
    "De pagina begint met de standaardinstellingen.",
    english: "The address asks for view=3D, but the view can only be 3d or 2d. The page starts with its default settings." },
];

async function checkRefusals(browser, base) {
  const context = await browser.newContext({ locale: "nl-NL", viewport: { width: 1280, height: 800 } });
  const legend = headlessShot({}, 0);
  for (const r of refusals) {
    const { page, errors } = await openPage(context, `${base}?${r.query}`, { clockMs: 43200000, fast: 1 });
    await waitUntil(page, "the legend page", () => globalThis.zeltravTest.idles > 0);
    const message = page.locator("#settings-message");
    const text = await message.locator("span").textContent();
    check(`?${r.query}: the refusal is shown`, (await message.isVisible()) && text === r.text, text);
    const diff = await canvasDifference(page, legend);
    check(`?${r.query}: the page starts with its defaults, on the legend page`, diff === "", diff);
    if (r.english) {
      await page.locator("#languages button[data-language=en]").click();
      const english = await message.locator("span").textContent();
      check(`?${r.query}: the refusal in English`, english === r.english, english);
      await page.locator("#languages button[data-language=nl]").click();  // remembered for the page's next visits
    }
    await page.locator("#settings-message button").click();
    check(`?${r.query}: the refusal can be closed`, await message.isHidden());
    check(`?${r.query}: no page errors`, errors.length === 0, errors.join("; "));
    await page.close();
  }
  // Names the program does not know are left to others; the known ones count.
  const { page } = await openPage(context, `${base}?les=3&direct=1&vc=0.6`, { clockMs: 43200000, fast: 1, holdAt: 100 });
  await held(page, 100);
  const diff = await canvasDifference(page, headlessShot({ direct: "1", vc: "0.6" }, 101));
  check("an unknown name in the address is passed over", diff === "" && await page.locator("#settings-message").isHidden(), diff);
  await context.close();
}

// Each step of the lesson guide: its link, clicked in the guide published
// with the page, opens the picture its command makes in zeltravdos-headless
// (the pictures of the guide, which the lesson test keeps up to date).
async function checkLessonLinks(browser, base) {
  const script = fs.readFileSync(new URL("../../../docs/lesson/make-pictures", import.meta.url), "utf8");
  const context = await browser.newContext({ locale: "nl-NL", viewport: { width: 1280, height: 800 } });
  for (const line of script.split("\n").filter((l) => l.startsWith("picture "))) {
    const [, name, polls, ...settings] = line.split(" ");
    const query = settings.join(" ").replace(/--([a-z]+) (\S+)/g, "$1=$2").replace(/ /g, "&");
    const frame = Number(polls) - 1;  // the hold at a frame's poll comes after the polls before it
    const { page, errors } = await openPage(context, `${base}lesson/nl/index.html`, { clockMs: 43200000, fast: 1, holdAt: frame });
    await page.locator(`a[href="../../?${query}"]`).click();
    await held(page, frame);
    const picture = "data:image/png;base64," + fs.readFileSync(path.join(pageDir, "lesson", "pictures", name + ".png")).toString("base64");
    const diff = await canvasDifference(page, picture);
    check(`the guide's link ?${query} opens the picture ${name}`, diff === "" && errors.length === 0, diff + errors.join("; "));
    await page.close();
  }
  await context.close();
}

async function checkCopyButton(browser, base, origin) {
  const context = await browser.newContext({ locale: "nl-NL", viewport: { width: 1280, height: 800 } });
  await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin });
  const keys = ["Space", "0", "Enter", "/", "Left", "Left", "Up", "-", "-", "-", "."];
  const frame = keys.length + 1 + 600;
  const { page, errors } = await openPage(context, base, { clockMs: 43200000, fast: 1 });
  await pressInPage(page, keys.map((k) => pageKey[k] ?? k), frame);
  const kept = await keepCanvas(page);
  await page.locator("#copy-address").click();
  await waitUntil(page, "the copied address", () => document.getElementById("settings-status").textContent !== "");
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  const status = await page.locator("#settings-status").textContent();
  const expected = `${base}?vc=-0.15&slowlite=667&yarg=-66&ymod=0.51&standpunt=bewegend&view=2d&lorentz=1&spoor=1&direct=1`;
  check("the copy button copies the address of the settings", copied === expected, copied);
  check("and shows it", status === "Adres gekopieerd: " + expected, status);
  const { page: reopened, errors: reopenedErrors } = await openPage(context, copied, { clockMs: 43200000, fast: 1, holdAt: frame });
  await held(reopened, frame);
  const diff = await canvasDifference(reopened, kept);
  check("the copied address reopens the same picture", diff === "", diff);
  check("no page errors in copying and reopening", errors.length + reopenedErrors.length === 0,
        [...errors, ...reopenedErrors].join("; "));
  await context.close();
}

// What the worker keeps: {files, bytes, names} of this folder's cache.
function cached(page) {
  return page.evaluate(async () => {
    const names = await caches.keys();
    let files = 0, bytes = 0;
    const sizes = {};
    for (const name of names) {
      const cache = await caches.open(name);
      for (const request of await cache.keys()) {
        const size = (await (await cache.match(request)).arrayBuffer()).byteLength;
        files++;
        bytes += size;
        sizes[new URL(request.url).pathname] = size;
      }
    }
    return { names, files, bytes, sizes };
  });
}

async function checkOffline(browser, base, listening) {
  let server = listening;
  const port = server.server.address().port;
  const context = await browser.newContext({ locale: "nl-NL", viewport: { width: 1280, height: 800 } });
  const { page, errors } = await openPage(context, base, { clockMs: 43200000, fast: 0 });
  await waitUntil(page, "the service worker in control", () => navigator.serviceWorker.controller !== null);
  const files = (fs.readFileSync(path.join(pageDir, "sw.js"), "utf8").match(/const files = \[(.*)\];/)[1].match(/"[^"]*"/g)).length;
  const online = await cached(page);
  check("the worker keeps every file of the page in one cache", online.files === files && online.names.length === 1,
        JSON.stringify(online));
  const listed = fs.readdirSync(pageDir, { recursive: true })
    .filter((f) => f !== "sw.js" && fs.statSync(path.join(pageDir, f)).isFile()).sort();
  check("its list is every file of the folder", listed.every((f) => (subPath + f) in online.sizes), listed.join(" "));
  console.log(`the service worker keeps ${online.files} files, ${online.bytes} bytes:`);
  for (const [name, size] of Object.entries(online.sizes)) console.log(`  ${size}\t${name}`);

  // No server at all: the page from the cache, with its settings, and it animates.
  await server.stop();
  await page.goto(`${base}?direct=1&vc=0.6`);
  await waitUntil(page, "frames drawn offline", () => globalThis.zeltravTest && globalThis.zeltravTest.frames > 60);
  const a = await keepCanvas(page);
  const framesBefore = await page.evaluate(() => globalThis.zeltravTest.frames);
  await waitUntil(page, "more frames offline", (n) => globalThis.zeltravTest.frames > n + 60, framesBefore);
  check("offline, the page loads and animates", (await canvasDifference(page, a)) !== "");
  const { page: lesson, errors: lessonErrors } = await openPage(context, `${base}?direct=1&vc=0.6`,
                                                                { clockMs: 43200000, fast: 1, holdAt: 700 });
  await held(lesson, 700);
  const diff = await canvasDifference(lesson, headlessShot({ direct: "1", vc: "0.6" }, 701));
  check("offline, a lesson's address shows its picture", diff === "" && lessonErrors.length === 0, diff + lessonErrors.join("; "));
  await lesson.close();

  // A new build online: the next visit shows it, and its cache replaces the old one.
  version = "new-build";
  server = await listen(port);
  await page.reload();
  await waitUntil(page, "the new version's page", () => document.getElementById("app").dataset.version === "new-build");
  await waitUntil(page, "the new version's cache alone", () => {
    caches.keys().then((names) => { globalThis.cacheNames = names; });
    const names = globalThis.cacheNames || [];
    return names.length === 1 && names[0].endsWith(" new-build");
  });
  await server.stop();
  await page.reload();
  await waitUntil(page, "the new version offline", () => document.getElementById("app").dataset.version === "new-build" &&
    globalThis.zeltravTest && globalThis.zeltravTest.frames > 10);
  check("the new version is kept for offline use", true);
  check("no page errors offline", errors.length === 0, errors.join("; "));
  await context.close();
  version = "";
  return listen(port);
}

async function main() {
  fs.mkdirSync(workDir, { recursive: true });
  let server = await listen(0);
  const origin = `http://127.0.0.1:${server.server.address().port}`;
  const base = origin + subPath;
  const browser = await chromium.launch({ executablePath: chromiumPath, args: ["--no-sandbox", "--disable-dev-shm-usage"] });
  try {
    await checkAddresses(browser, base);
    await checkRefusals(browser, base);
    await checkLessonLinks(browser, base);
    await checkCopyButton(browser, base, origin);
    server = await checkOffline(browser, base, server);
  } finally {
    await browser.close();
    await server.stop();
  }
}

await runTest("web settings test", main);
