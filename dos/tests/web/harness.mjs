// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// What the browser tests share: their checks and counts, the bounded wait
// for a condition in the page, and the end that reports them.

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
