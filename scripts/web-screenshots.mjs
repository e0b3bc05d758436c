// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The README's pictures of the web page: the built page (make web-build) in
// headless Chromium on a 1280x800 desktop and a 390x844 phone, the light
// cones traced at v/c 0.3, set through the keyboard and the on-screen keys.
//
// node scripts/web-screenshots.mjs [BUILD_WEB_DIR]   (after make web-test, which installs playwright-core)

import { createRequire } from "node:module";
import path from "node:path";

import { chromiumPath, serve } from "../dos/tests/web/static_server.mjs";

const buildWeb = path.resolve(process.argv[2] ?? "build-web");
const docs = path.resolve(path.dirname(new URL(import.meta.url).pathname), "..", "docs");
const { chromium } = createRequire(path.join(buildWeb, "node", "node_modules", "noop.js"))("playwright-core");

const server = await serve(path.join(buildWeb, "page"));
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({ executablePath: chromiumPath, args: ["--no-sandbox", "--disable-dev-shm-usage"] });

async function picture(name, options, useButtons) {
  const context = await browser.newContext({ locale: "nl-NL", ...options });  // the page in Dutch, as in the README
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForTimeout(500);
  const press = async (key) => {
    if (useButtons) {
      await page.locator(`#keys button[data-key="${key}"]`).tap();
    } else {
      await page.keyboard.press(key);
    }
    await page.waitForTimeout(100);
  };
  for (const key of ["F1", "F1", "+", "+", "+", "+", "+", "+", "."]) await press(key);
  await page.waitForTimeout(5000);  // a whole cycle leaves the traced cone
  await page.screenshot({ path: path.join(docs, name) });
  await context.close();
}

await picture("zeltravdos-web-desktop.png", { viewport: { width: 1280, height: 800 } }, false);
await picture("zeltravdos-web-phone.png",
              { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true }, true);
await browser.close();
server.close();
