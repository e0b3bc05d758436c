// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// What the browser tests share: their checks and counts, the bounded wait
// for a condition in the page, the test page opened and steered through its
// hook (platform/web/test_page.h), the program ended and started again, the
// canvas read as palette indices, the headless runner's language, and the
// end that reports the checks.

import { palette } from "./images.mjs";

// Every wait has this bound and says what it waited for.
export const waitLimit = 30000;

const counts = { passed: 0, failed: 0 };
export function check(name, ok, detail = "") {
  if (ok) {
    counts.passed++;
  } else {
    counts.failed++;
    console.log(`FAIL ${name}${detail ? ": " + detail : ""}`);
  }
}

export async function waitUntil(page, what, predicate, argument) {
  try {
    await page.waitForFunction(predicate, argument, { timeout: waitLimit, polling: "raf" });
  } catch (e) {
    throw new Error(`waited ${waitLimit / 1000} s for ${what}: ${e.message.split("\n")[0]}`);
  }
}

// A new page of the context with the test hook's settings, at the address;
// its page errors and console errors are gathered in `errors`.
export async function openTestPage(context, url, hook) {
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(String(e)));
  page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
  await page.addInitScript((h) => { globalThis.zeltravTest = h; }, hook);
  await page.goto(url);
  return { page, errors };
}

// A page of a new context (a Dutch browser unless the options name another
// locale) with the test hook's settings, at the address.
export async function openPage(browser, url, options, hook) {
  const context = await browser.newContext({ locale: "nl-NL", ...options });
  return { context, ...(await openTestPage(context, url, hook)) };
}

// The test hook's values, read and set.
export const hook = (page, name) => page.evaluate((n) => globalThis.zeltravTest[n], name);
export const setHook = (page, name, value) => page.evaluate(([n, v]) => { globalThis.zeltravTest[n] = v; }, [name, value]);

// The program held at the first key poll of `frame`; set while the program
// stands (on a page or held), so that no frame runs past it.
export async function holdAt(page, frame) {
  await setHook(page, "holdAt", frame);
  await waitUntil(page, `the hold at frame ${frame}`, (n) => globalThis.zeltravTest.held === n, frame);
}

// The legend page, the program's first: it waits there with a timed wait.
export const legendShown = (page) =>
  waitUntil(page, "the legend page", () => globalThis.zeltravTest && globalThis.zeltravTest.idles > 0);

// Esc ends the program; the end line's button starts it again, which
// shows its legend page.
export async function endAndRestart(page) {
  await page.keyboard.press("Escape");
  await waitUntil(page, "the end line", () => !document.getElementById("end").hidden);
  const idles = await page.evaluate(() => globalThis.zeltravTest.idles);
  await page.click("#restart");
  await waitUntil(page, "the legend page after the restart", (n) => globalThis.zeltravTest.idles > n, idles);
}

// The screen's place and size in the view, in device pixels (layout.js).
export const screenPicture = (page) => page.evaluate(async () => (await import("./layout.js")).layout.picture);

// A canvas of the page as one hex digit of its palette index per pixel.
export function canvasIndices(page, id = "screen") {
  return page.evaluate(([colours, id]) => {
    const map = new Map(colours.map((c, i) => [(c[0] << 16) | (c[1] << 8) | c[2], i.toString(16)]));
    const canvas = document.getElementById(id);
    const d = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let out = "";
    for (let i = 0; i < d.length; i += 4) out += map.get((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]) ?? "?";
    return out;
  }, [palette, id]);
}

// The page follows the browser's languages: a Dutch browser unless a case
// names another. The headless runner likewise runs in Dutch unless told,
// whatever language this machine's environment names.
export const dutch = { ...process.env, LANG: "C" };
for (const name of ["LANGUAGE", "LC_ALL", "LC_MESSAGES"]) delete dutch[name];
export const english = { ...dutch, LANGUAGE: "en" };

// Runs the test's main, counts a throw as a failure, prints the time and
// "N passed, N failed", and exits with 1 on any failure.
export async function runTest(title, main) {
  const started = Date.now();
  try {
    await main();
  } catch (e) {
    check("the test ran to its end", false, e.stack || String(e));
  }
  console.log(`${title}: ${((Date.now() - started) / 1000).toFixed(1)} s`);
  console.log(`${counts.passed} passed, ${counts.failed} failed`);
  process.exit(counts.failed === 0 ? 0 : 1);
}
