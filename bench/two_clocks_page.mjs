// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The page's two light clocks under node, as the page runs them: a paint
// of their canvas (the picture drawn and turned into the canvas's RGBA
// words) against bare stores of the canvas's pixels, and the work of a
// frame (where the clocks are, to see whether anything changed) against a
// paint; the best of 9 repetitions of each, as rows of `make bench`'s table.
//
// node two_clocks_page.mjs TWO_CLOCKS_MODEL_JS

import fs from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";

const clocks = await import(pathToFileURL(path.resolve(process.argv[2])).href);
const { width, height } = clocks;

// Seconds a call of f, the best of 9 runs of `count` calls.
function best(count, f) {
  let fastest = Infinity;
  for (let r = 0; r < 9; r++) {
    const start = process.hrtime.bigint();
    for (let i = 0; i < count; i++) f(i);
    fastest = Math.min(fastest, Number(process.hrtime.bigint() - start) / 1e9 / count);
  }
  return fastest;
}

const words = new Uint32Array(width * height);
const beta = Math.fround(0.6);
const paint = best(2000, (i) => clocks.paintInto(words, 10.5 + i / 1000, beta));
const stores = best(2000, (i) => words.fill(0xFF000000 | i));
const frame = best(200000, (i) => clocks.shownAt(10.5 + i / 1000, beta).key);

const rows = [
  ["page two clocks' paint over bare stores of its canvas's pixels, best of 9 each", paint / stores, "x", 10],
  // A paint comes at most once an animation frame: 8 of the program's frames.
  ["page two clocks' work of 8 frames over a paint", 8 * frame / paint, "x", 1],
];
const out = rows.map(([metric, figure, unit, limit]) => `${metric}\t${figure}\t${unit}\t${limit}\n`).join("");
if (process.env.ZELTRAV_BENCH_ROWS) fs.appendFileSync(process.env.ZELTRAV_BENCH_ROWS, out);
else process.stdout.write(out);
console.log(`page two clocks: a paint ${(paint * 1e6).toFixed(1)} us, a frame ${(frame * 1e6).toFixed(2)} us`);
