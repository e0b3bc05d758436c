// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The page's keys: the on-screen keys on a 360 px phone, all on the screen,
// big enough to touch, each sending what the keyboard's key sends, and the
// end line and full screen there; the keyboard's Tab and Shift+Tab through
// every button, link and panel heading with a visible focus ring, while the
// program's keys still reach it.

import { check, hook, legendShown, openPage, waitUntil } from "./harness.mjs";

async function onScreenKeys(browser, url) {
  const { context, page, errors } = await openPage(browser, url,
    { viewport: { width: 360, height: 740 }, hasTouch: true, isMobile: true, deviceScaleFactor: 2 }, { clockMs: 43200000 });
  await legendShown(page);
  const width = await page.evaluate(() => document.documentElement.scrollWidth);
  check("nothing sticks out of a 360 px screen", width <= 360, `${width} px wide`);
  const buttons = page.locator("#keys button");
  const count = await buttons.count();
  check("15 on-screen keys", count === 15, String(count));
  const expected = { "+": "2b", "-": "2d", "*": "2a", "/": "2f", "0": "30", ".": "2e", " ": "20", Enter: "0d",
                     ArrowLeft: "004b", ArrowRight: "004d", ArrowUp: "0048", ArrowDown: "0050", F1: "003b",
                     s: "73", Escape: "1b" };
  for (let i = 0; i < count; i++) {
    const button = buttons.nth(i);
    const key = await button.getAttribute("data-key");
    const box = await button.boundingBox();
    check(`the ${key} key fits and can be touched`, box.x >= 0 && box.x + box.width <= 360 && box.width >= 40 &&
          box.height >= 40, JSON.stringify(box));
    const keys = await hook(page, "keys");
    let fromKeyboard = expected[key];
    if (key !== "Escape") {  // Esc would end the program before its button is tried
      await page.keyboard.press(key === " " ? "Space" : key);
      fromKeyboard = (await hook(page, "keys")).at(-1);
    }
    await button.tap();
    const all = await hook(page, "keys");
    const fromButton = all.at(-1);
    check(`the ${key} key sends what the keyboard sends`, all.length > keys.length && fromButton === fromKeyboard &&
          fromButton === expected[key], `button ${fromButton}, keyboard ${fromKeyboard}, expected ${expected[key]}`);
  }
  await waitUntil(page, "the end line after the ESC key", () => !document.getElementById("end").hidden);
  await page.locator("#fullscreen").tap();
  await waitUntil(page, "full screen with the button to leave it", () =>
    document.fullscreenElement === document.getElementById("app") &&
    document.getElementById("fullscreen").textContent === "Venster");
  await page.locator("#fullscreen").tap();
  await waitUntil(page, "the end of full screen", () => document.fullscreenElement === null &&
    document.getElementById("fullscreen").textContent === "Volledig scherm");
  const end = await page.locator("#end").boundingBox();
  const restart = await page.locator("#restart").boundingBox();
  check("the end line and its button fit a 360 px screen", end.x >= 0 && end.x + end.width <= 360 &&
        restart.x + restart.width <= 360 && restart.height >= 40, JSON.stringify(restart));
  check("no page errors on the phone", errors.length === 0, errors.join("; "));
  await context.close();
}

// Tab and Shift+Tab go through every button, link and panel heading shown,
// each with a ring; the program gets no Tab, but its keys, the step mode's
// "other key" included, while a button has the focus; Enter works the
// focused button.
async function keyboard(browser, url) {
  const { context, page, errors } = await openPage(browser, url, { viewport: { width: 1280, height: 800 } },
                                                   { clockMs: 43200000 });
  await legendShown(page);
  const keys = () => page.evaluate(() => globalThis.zeltravTest.keys.length);
  const focused = () => page.evaluate(() => {
    const e = document.activeElement;
    const style = getComputedStyle(e);
    return { id: e === document.body ? "" : e.id || e.dataset.key || e.textContent,
             ring: style.outlineStyle !== "none" && parseFloat(style.outlineWidth) >= 2 };
  });
  const controls = await page.evaluate(() => [...document.querySelectorAll("button, a[href], summary")]
    .filter((e) => e.getClientRects().length > 0).map((e) => e.id || e.dataset.key || e.textContent));
  const before = await keys();
  const forward = [];
  let ringless = [];
  for (let i = 0; i < controls.length; i++) {
    await page.keyboard.press("Tab");
    const f = await focused();
    forward.push(f.id);
    if (!f.ring) ringless.push(f.id);
  }
  check("Tab reaches every button and link, in the page's order", forward.join("|") === controls.join("|"),
        `${forward.join(" ")} / ${controls.join(" ")}`);
  check("the focus is shown by a ring", ringless.length === 0, ringless.join(" "));
  const backward = [];
  for (let i = 1; i < controls.length; i++) {
    await page.keyboard.press("Shift+Tab");
    backward.push((await focused()).id);
  }
  check("Shift+Tab goes back through them", backward.join("|") === controls.slice(0, -1).reverse().join("|"),
        backward.join(" "));
  // (Shift's own key-downs do, without a key text, as on the PC.)
  const texts = (await page.evaluate(() => globalThis.zeltravTest.keys)).slice(before).filter((k) => k !== "");
  check("Tab does not reach the program", texts.length === 0, JSON.stringify(texts));

  // F1, F1: the animation; with the focus on a button, keys still go to it.
  await page.keyboard.press("F1");
  await page.keyboard.press("F1");
  await waitUntil(page, "the animation", () => globalThis.zeltravTest.frames >= 10);
  const named = (await focused()).id;
  const sent = await keys();
  await page.keyboard.press("+");
  await page.keyboard.press("y");  // any other key: step mode
  await waitUntil(page, "the step key wait", () => globalThis.zeltravTest.waits > 0);
  await page.keyboard.press("y");
  const all = await page.evaluate(() => globalThis.zeltravTest.keys);
  check(`with the focus on ${named}, the program's keys reach it`, all.slice(sent).join(" ") === "2b 79 79",
        all.slice(sent).join(" "));
  await page.locator("#whole-pixels").focus();
  const pressed = await page.locator("#whole-pixels").getAttribute("aria-pressed");
  const beforeEnter = await keys();
  await page.keyboard.press("Enter");
  check("Enter works the focused button, not the program",
        (await page.locator("#whole-pixels").getAttribute("aria-pressed")) !== pressed && (await keys()) === beforeEnter);

  // Every button has a name for a screen reader.
  const tree = await page.locator("#app").ariaSnapshot();
  // (A line whose name holds a colon comes in single quotes.)
  const buttons = tree.split("\n").filter((line) => /^\s*- '?button\b/.test(line));
  const nameless = buttons.filter((line) => !/^\s*- '?button "[^"]+"/.test(line));
  // (The four links and the panel's heading are not buttons.)
  check("every button has an accessible name", buttons.length >= controls.length - 5 && nameless.length === 0,
        `${buttons.length} buttons; ${nameless.join("; ")}`);
  check("no page errors with the keyboard", errors.length === 0, errors.join("; "));
  await context.close();
}

export default async function keys({ browser, url }) {
  await onScreenKeys(browser, url);
  await keyboard(browser, url);
}
