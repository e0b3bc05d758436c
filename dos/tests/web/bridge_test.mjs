// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The bridge between the page and the program (page/bridge.js) refuses a
// callback missing or misnamed on either side, loudly: the page's own
// callbacks are checked before the program is made, a page that gives a
// misnamed one stops with the reason on its end line and as a page error,
// and a program that calls a name the bridge does not know stops with a
// page error that names it.

import { check, legendShown, openPage, openTestPage, waitLimit, waitUntil } from "./harness.mjs";

// Whether a page error naming `text` arrives within the wait's bound; each
// look lets the page draw a frame and its events reach the test.
async function pageErrorNaming(page, errors, text) {
  const deadline = Date.now() + waitLimit;
  while (!errors.some((e) => e.includes(text))) {
    if (Date.now() > deadline) return false;
    await page.evaluate(() => new Promise(requestAnimationFrame));
  }
  return true;
}

// The page's files as served, with one text replaced in one of them.
async function openAltered(browser, url, file, from, to) {
  const context = await browser.newContext({ locale: "nl-NL", viewport: { width: 1280, height: 800 } });
  let replaced = false;
  await context.route(`**/${file}`, async (route) => {
    const response = await route.fetch();
    const body = await response.text();
    replaced = body.includes(from);
    await route.fulfill({ response, body: body.split(from).join(to) });
  });
  const opened = await openTestPage(context, url, { clockMs: 43200000, fast: 1 });
  return { context, ...opened, replaced: () => replaced };
}

export default async function bridge({ browser, url }) {
  // The checks of the callbacks themselves, in the page as it runs.
  {
    const { context, page, errors } = await openPage(browser, url, { viewport: { width: 1280, height: 800 } },
                                                     { clockMs: 43200000, fast: 1 });
    await legendShown(page);
    const refusals = await page.evaluate(async () => {
      const { pageCallbacks, pageForProgram, start } = await import("./bridge.js");
      const all = Object.fromEntries(pageCallbacks.map((name) => [name, () => {}]));
      const refusal = (f) => {
        try {
          f();
          return "";
        } catch (e) {
          return e.message;
        }
      };
      const { showEnd, ...withoutShowEnd } = all;
      return {
        missing: refusal(() => pageForProgram(withoutShowEnd)),
        misnamed: refusal(() => pageForProgram({ ...withoutShowEnd, showEnds: showEnd })),
        notAFunction: refusal(() => pageForProgram({ ...all, beep: 1 })),
        askedForUnknown: refusal(() => pageForProgram(all).showEnds),
        askedForKnown: refusal(() => pageForProgram(all).showEnd),
        started: await start({}).then(() => "", (e) => e.message),
      };
    });
    check("a missing callback is refused by name", refusals.missing === "bridge.js: the page gives no callback showEnd",
          refusals.missing);
    check("a misnamed callback is refused by both names", refusals.misnamed ===
          "bridge.js: the page gives no callback showEnd; the page gives showEnds, which bridge.js does not name",
          refusals.misnamed);
    check("a callback that is no function is refused", refusals.notAFunction === "bridge.js: the page gives no callback beep",
          refusals.notAFunction);
    check("the program's call of a name the bridge does not know throws", refusals.askedForUnknown ===
          "bridge.js: the program calls page.showEnds, which bridge.js does not name", refusals.askedForUnknown);
    check("a named callback reaches the program", refusals.askedForKnown === "", refusals.askedForKnown);
    check("start() refuses callbacks before it makes a program",
          refusals.started.startsWith("bridge.js: the page gives no callback paintScreen;"), refusals.started);
    check("no page errors in the bridge's checks", errors.length === 0, errors.join("; "));
    await context.close();
  }

  // The page's entry giving a misnamed callback: the page says so and fails.
  {
    const { context, page, errors, replaced } = await openAltered(browser, url, "main.js", "clocksFrame: clocks.frame",
                                                                  "clockFrame: clocks.frame");
    await waitUntil(page, "the end line", () => !document.getElementById("end").hidden);
    const endText = await page.locator("#end-text").textContent();
    check("a page with a misnamed callback says why it stopped", replaced() && endText ===
          "zeltravdos is gestopt: fout: bridge.js: the page gives no callback clocksFrame; " +
          "the page gives clockFrame, which bridge.js does not name", endText);
    check("and fails with a page error", await pageErrorNaming(page, errors, "the page gives no callback clocksFrame"),
          errors.join("; "));
    await context.close();
  }

  // The program calling a callback by a name the bridge does not know.
  {
    const { context, page, errors, replaced } = await openAltered(browser, url, "zeltravdos.js", "Module.page.clocksFrame",
                                                                  "Module.page.clockFrame");
    await legendShown(page);
    await page.keyboard.press("F1");
    await page.keyboard.press("F1");
    const named = await pageErrorNaming(page, errors,
                                        "bridge.js: the program calls page.clockFrame, which bridge.js does not name");
    check("a program calling an unknown callback fails with a page error that names it", replaced() && named,
          errors.join("; "));
    await context.close();
  }
}
