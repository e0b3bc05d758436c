// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The page's settings from its address, with the page served from a
// sub-path: a table of addresses against zeltravdos-headless's shots of the
// same settings and against the same keys pressed in the page; refused
// values and their message, hostile ones too; the lesson guide's links; the
// copy button's address reopening the same picture, and keeping the page's
// language.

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

// Each refused setting named, with its values: one in a sentence, more in a
// list (`text` is the message's lines then), the same name and value once.
const defaults = "De pagina begint met de standaardinstellingen.";
const refusals = [
  { query: "vc=0.62&view=2d", text: ["Het adres vraagt vc=0.62, maar v/c kan alleen -0.90 tot 0.90 in stappen van 0.05 zijn. " +
    defaults] },
  { query: "direct=1&ymod=0.5", text: ["Het adres vraagt ymod=0.5, maar de lengte van de y-as kan alleen een van 0.09, 0.10, " +
    "0.11, 0.12, 0.14, 0.15, 0.16, 0.18, 0.20, 0.22, 0.24, 0.26, 0.29, 0.32, 0.35, 0.39, 0.42, 0.47, 0.51, 0.56, 0.62, " +
    "0.68, 0.75, 0.83, 0.91, 1.00, 1.10, 1.21 zijn. " + defaults] },
  { query: "direct=1&view=3D", text: ["Het adres vraagt view=3D, maar de view kan alleen 3d of 2d zijn. " + defaults],
    english: ["The address asks for view=3D, but the view can only be 3d or 2d. The page starts with its default settings."] },
  { query: "vc=abc&les=3&view=4d&lorentz=1&vc=abc&spoor=2&vc=0.6",
    text: ["Het adres vraagt 3 waarden die niet kunnen:", "vc=abc: v/c kan alleen -0.90 tot 0.90 in stappen van 0.05 zijn.",
           "view=4d: de view kan alleen 3d of 2d zijn.", "spoor=2: het spoor kan alleen 0 of 1 zijn.", defaults],
    english: ["The address asks for 3 values the settings cannot take:",
              "vc=abc: v/c can only be -0.90 to 0.90 in steps of 0.05.", "view=4d: the view can only be 3d or 2d.",
              "spoor=2: tracing (spoor) can only be 0 or 1.", "The page starts with its default settings."] },
];

async function checkRefusals(browser, base, headlessShot) {
  const context = await browser.newContext({ locale: "nl-NL", viewport: { width: 1280, height: 800 } });
  const legend = headlessShot({}, 0);
  const lines = (page) => page.locator("#settings-message-text").evaluate((e) =>
    (e.children.length === 0 ? [e] : [...e.querySelectorAll(":scope > p, li")]).map((l) => l.textContent));
  for (const r of refusals) {
    const { page, errors } = await openPage(context, `${base}?${r.query}`, { clockMs: 43200000, fast: 1 });
    await waitUntil(page, "the legend page", () => globalThis.zeltravTest.idles > 0);
    const message = page.locator("#settings-message");
    const text = await lines(page);
    check(`?${r.query}: the refusal is shown`, (await message.isVisible()) && JSON.stringify(text) === JSON.stringify(r.text),
          text.join(" | "));
    const diff = await canvasDifference(page, legend);
    check(`?${r.query}: the page starts with its defaults, on the legend page`, diff === "", diff);
    if (r.english) {
      await page.locator("#languages button[data-language=en]").click();
      const english = await lines(page);
      check(`?${r.query}: the refusal in English`, JSON.stringify(english) === JSON.stringify(r.english), english.join(" | "));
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

  // Forty refusals on a phone: the box stays on the stage, its list scrolls
  // and its button is in view.
  const phone = await browser.newContext({ locale: "nl-NL", viewport: { width: 360, height: 740 }, hasTouch: true,
                                           isMobile: true });
  const many = Array.from({ length: 40 }, (_, i) => `vc=${i + 1}`).join("&");
  const { page: small, errors } = await openPage(phone, `${base}?${many}`, { clockMs: 43200000, fast: 1 });
  await waitUntil(small, "the legend page", () => globalThis.zeltravTest.idles > 0);
  const boxes = await small.evaluate(() => {
    const box = (id) => JSON.parse(JSON.stringify(document.querySelector(id).getBoundingClientRect()));
    const list = document.getElementById("settings-message-text");
    return { stage: box("#stage"), message: box("#settings-message"), button: box("#settings-message button"),
             items: list.querySelectorAll("li").length, scrolls: list.scrollHeight > list.clientHeight };
  });
  const within = (b) => b.top >= boxes.stage.top && b.bottom <= boxes.stage.bottom + 0.5 && b.height > 0;
  check("forty refusals: all listed, the box within the stage, the list scrolled, the button in view",
        boxes.items === 40 && boxes.scrolls && within(boxes.message) && within(boxes.button), JSON.stringify(boxes));
  await small.locator("#settings-message button").tap();
  check("forty refusals: the box can be closed", await small.locator("#settings-message").isHidden());
  check("forty refusals: no page errors", errors.length === 0, errors.join("; "));
  await phone.close();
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
    const text = await message.locator("#settings-message-text").textContent();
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

// The copied address keeps the page's language where another browser
// would not choose it: one the address named, or one the browser's
// languages do not choose (from the switch). The browser's language, the
// address, the switch pressed, then the copied address's query.
const languageCopies = [
  { locale: "nl-NL", query: "", copies: "" },
  { locale: "nl-NL", query: "lang=en", copies: "lang=en" },
  { locale: "nl-NL", query: "", press: "en", copies: "lang=en" },
  { locale: "nl-NL", query: "lang=nl", copies: "lang=nl" },
  { locale: "en-GB", query: "", copies: "" },
  { locale: "en-GB", query: "", press: "nl", copies: "lang=nl" },
  { locale: "en-GB", query: "lang=it", copies: "lang=en" },
  { locale: "en-GB", query: "lang=en&vc=0.6&direct=1", press: "nl", frame: 100, copies: "vc=0.60&direct=1&lang=nl" },
  { locale: "fr-FR", query: "", copies: "" },
  { locale: "de-DE", query: "lang=fr", copies: "lang=fr" },
  { locale: "fr-CA", query: "vc=0.6&direct=1", press: "de", frame: 100, copies: "vc=0.60&direct=1&lang=de" },
];

async function checkCopiedLanguage(browser, base, origin) {
  for (const c of languageCopies) {
    const context = await browser.newContext({ locale: c.locale, viewport: { width: 1280, height: 800 } });
    await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin });
    const hold = c.frame === undefined ? {} : { holdAt: c.frame };
    const { page, errors } = await openPage(context, `${base}${c.query ? "?" + c.query : ""}`,
                                            { clockMs: 43200000, fast: 1, ...hold });
    if (c.frame === undefined) {
      await waitUntil(page, "the legend page", () => globalThis.zeltravTest.idles > 0);
    } else {
      await held(page, c.frame);
    }
    if (c.press) await page.locator(`#languages button[data-language=${c.press}]`).click();
    await page.locator("#copy-address").click();
    await waitUntil(page, "the copied address", () => document.getElementById("settings-status").textContent !== "");
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    const name = `${c.locale} ?${c.query}${c.press ? ", " + c.press + " pressed" : ""}`;
    check(`${name}: the copied address is ?${c.copies}`, copied === base + (c.copies ? "?" + c.copies : ""), copied);
    check(`${name}: no page errors`, errors.length === 0, errors.join("; "));
    await context.close();
  }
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
    await checkCopiedLanguage(browser, base, origin);
  } finally {
    await server.stop();
  }
}
