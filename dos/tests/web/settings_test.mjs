// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The page's settings from its address, with the page served from a
// sub-path: a table of addresses against zeltravdos-headless's shots of the
// same settings and against the same keys pressed in the page; refused
// values and their message, hostile ones too; the lesson guide's links; the
// copy button's address reopening the same picture.

import fs from "node:fs";
import path from "node:path";

import { check, openTestPage, setHook, waitUntil } from "./harness.mjs";
import { canvasDifference, headlessShooter, keepCanvas, listen, subPath } from "./sub_path.mjs";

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

async function checkAddresses(browser, base, headlessShot) {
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

async function checkRefusals(browser, base, headlessShot) {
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

// Hostile values in the address: a refused value is shown as the desktop
// quotes a word, its first 40 characters with controls and the marks that
// turn the direction of text as escapes; the message is never taller than
// the screen, its text scrolled within, its Close in view.
const hostile = [
  { what: "a value of 9000 characters", query: "vc=" + encodeURIComponent("ab ".repeat(3000)),
    text: "Het adres vraagt vc=" + "ab ".repeat(13) + "a..., maar v/c kan alleen -0.90 tot 0.90 in stappen van 0.05 " +
      "zijn. De pagina begint met de standaardinstellingen." },
  { what: "controls and direction marks", query: "vc=" + encodeURIComponent("\x1b[2J\u202eevil\u0085x\u2066\x7f"),
    text: "Het adres vraagt vc=\\x1b[2J\\u202eevil\\u0085x\\u2066\\x7f, maar v/c kan alleen -0.90 tot 0.90 in stappen " +
      "van 0.05 zijn. De pagina begint met de standaardinstellingen." },
  { what: "a long list on a small screen", query: "direct=1&ymod=" + encodeURIComponent("ab ".repeat(3000)),
    viewport: { width: 480, height: 240 } },
];

async function checkHostileValues(browser, base) {
  for (const h of hostile) {
    const viewport = h.viewport ?? { width: 1280, height: 800 };
    const context = await browser.newContext({ locale: "nl-NL", viewport });
    const { page, errors } = await openPage(context, `${base}?${h.query}`, { clockMs: 43200000, fast: 1 });
    await waitUntil(page, "the legend page", () => globalThis.zeltravTest.idles > 0);
    const message = page.locator("#settings-message");
    const text = await message.locator("span").textContent();
    check(`${h.what}: the refusal is shown`, await message.isVisible(), text);
    if (h.text) check(`${h.what}: the value as the desktop quotes it`, text === h.text, text);
    const stage = await page.locator("#stage").boundingBox();
    const box = await message.boundingBox();
    const close = await message.locator("button").boundingBox();
    check(`${h.what}: the message no taller than the screen`, box.height <= stage.height + 0.5,
          `${box.height} px in ${stage.height} px`);
    const inView = close.y >= stage.y && close.y + close.height <= Math.min(stage.y + stage.height, viewport.height) + 0.5;
    check(`${h.what}: Close in view`, inView, JSON.stringify(close));
    await message.locator("button").click();
    check(`${h.what}: the refusal can be closed`, await message.isHidden());
    check(`${h.what}: no page errors`, errors.length === 0, errors.join("; "));
    await context.close();
  }
}

// Each step of the lesson guide: its link, clicked in the guide published
// with the page, opens the picture its command makes in zeltravdos-headless
// (the pictures of the guide, which the lesson test keeps up to date).
async function checkLessonLinks(browser, base, pageDir) {
  const script = fs.readFileSync(new URL("../../../docs/lesson/make-pictures", import.meta.url), "utf8");
  const context = await browser.newContext({ locale: "nl-NL", viewport: { width: 1280, height: 800 } });
  for (const line of script.split("\n").filter((l) => l.startsWith("picture "))) {
    const [, name, polls, ...settings] = line.split(" ");
    const query = settings.join(" ").replace(/--([a-z]+) (\S+)/g, "$1=$2").replace(/ /g, "&");
    const frame = Number(polls) - 1;  // the hold at a frame's poll comes after the polls before it
    const { page, errors } = await openPage(context, `${base}lesson/nl/index.html`, { clockMs: 43200000, fast: 1, holdAt: frame });
    await page.locator(`a[href="../../?${query}"]`).click();
    await held(page, frame);
    const picture = "data:image/png;base64," +
      fs.readFileSync(path.join(pageDir, "lesson", "pictures", name + ".png")).toString("base64");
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

export default async function settings({ browser, pageDir, headlessRunner, workDir }) {
  const server = await listen(pageDir, 0);
  const origin = `http://127.0.0.1:${server.server.address().port}`;
  const base = origin + subPath;
  const headlessShot = headlessShooter(headlessRunner, workDir);
  try {
    await checkAddresses(browser, base, headlessShot);
    await checkRefusals(browser, base, headlessShot);
    await checkHostileValues(browser, base);
    await checkLessonLinks(browser, base, pageDir);
    await checkCopyButton(browser, base, origin);
  } finally {
    await server.stop();
  }
}
