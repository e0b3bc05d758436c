// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The browser tests of the zeltravdos page: headless Chromium, driven by
// playwright-core, runs the test page (the page with the test hook), one
// subject after the other, each in a file of its own: the states against
// the headless runner's shots, the saved picture and the recorded cycle,
// the layout, the keys and the focus, the panel "Wat je ziet", the
// languages, the bridge between the page and the program, the two light
// clocks, the settings from the address, the page offline, the events
// picked on the screen, its palettes and the screen's size beside the
// clocks and the panel, the page as assistive technology meets it
// (axe-core, the screen's description, the start held under reduced
// motion) and the moment on the screen. Prints each subject's time, then
// "N passed, N failed", and exits with 1 on any failure; a subject that
// throws counts as one and the next runs. Names of subjects after the
// folders run those alone.
//
// node browser_tests.mjs TEST_PAGE_DIR ZELTRAVDOS_HEADLESS NODE_MODULES_DIR WORK_DIR [SUBJECT...]

import fs from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";

import accessibility from "./accessibility_test.mjs";
import bridge from "./bridge_test.mjs";
import clocks from "./clocks_test.mjs";
import exports from "./exports_test.mjs";
import events from "./events_test.mjs";
import figures from "./figures_test.mjs";
import { check, runTest } from "./harness.mjs";
import keys from "./keys_test.mjs";
import languages from "./languages_test.mjs";
import layout from "./layout_test.mjs";
import moment from "./moment_test.mjs";
import offline from "./offline_test.mjs";
import palettes from "./palette_test.mjs";
import settings from "./settings_test.mjs";
import sizes from "./sizes_test.mjs";
import states from "./states_test.mjs";
import { chromiumPath, serve } from "./static_server.mjs";

const subjects = { states, exports, layout, keys, figures, languages, bridge, clocks, settings, offline, events,
                   palettes, sizes, accessibility, moment };

const [pageDir, headlessRunner, nodeModules, workDir, ...chosen] = process.argv.slice(2);
const unknown = chosen.filter((name) => !(name in subjects));
if (!workDir || unknown.length > 0) {
  console.error("usage: node browser_tests.mjs TEST_PAGE_DIR ZELTRAVDOS_HEADLESS NODE_MODULES_DIR WORK_DIR [SUBJECT...]");
  console.error(`subjects: ${Object.keys(subjects).join(" ")}`);
  process.exit(2);
}
const { chromium } = createRequire(path.join(path.resolve(nodeModules), "noop.js"))("playwright-core");

async function main() {
  const server = await serve(pageDir);
  const url = `http://127.0.0.1:${server.address().port}/index.html`;
  const browser = await chromium.launch({ executablePath: chromiumPath, args: ["--no-sandbox", "--disable-dev-shm-usage"] });
  try {
    for (const name of chosen.length > 0 ? chosen : Object.keys(subjects)) {
      const started = Date.now();
      const subjectDir = path.join(workDir, name);
      fs.mkdirSync(subjectDir, { recursive: true });
      try {
        await subjects[name]({ browser, url, pageDir, headlessRunner, nodeModules, workDir: subjectDir });
      } catch (e) {
        check(`the subject ${name} ran to its end`, false, e.stack || String(e));
      }
      console.log(`${name}: ${((Date.now() - started) / 1000).toFixed(1)} s`);
    }
  } finally {
    await browser.close();
    server.close();
  }
}

await runTest("web page tests", main);
