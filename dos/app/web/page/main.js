// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The page's one script: its parts in the order they add to the page (the
// focus order of the buttons they add follows it), then the program, with
// the callbacks the parts give it (bridge.js names them all). A restart
// takes the panel and the clocks back to what they show at the page's
// start. A program that cannot start says why on the end line and as the
// page's error.

import "./language.js";
import { layout } from "./layout.js";
import { page } from "./page.js";
import { figures } from "./figures.js";
import { clocks } from "./two_clocks.js";
import { events } from "./events.js";
import { moment } from "./moment.js";
import { settings } from "./settings.js";
import { palette } from "./palette.js";
import { screenReader } from "./screen_reader.js";
import { keepOffline } from "./offline.js";
import { start } from "./bridge.js";

page.onRestart(() => {
  figures.show(null);
  clocks.reset();
  screenReader.show(null);
});
start({
  ...page.callbacks,
  ...settings.callbacks,
  ...palette.callbacks,
  ...screenReader.callbacks,
  paintScreen: (...rectangle) => {
    layout.paintScreen(...rectangle);
    events.painted();
  },
  sceneReport: (report) => {
    figures.show(report);
    events.sceneReport(report);
    screenReader.show(report);
  },
  clocksFrame: clocks.frame,
  showEnd: (...end) => {
    events.clear();
    page.callbacks.showEnd(...end);
  },
  momentShown: moment.shown,
}).then(keepOffline, (error) => {
  page.callbacks.programFault(error.message);
  throw error;
});
