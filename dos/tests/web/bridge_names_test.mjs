// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The names bridge.js gives the calls between the page and the program,
// against the sources on both sides, without a browser: every callback the
// C++ reaches (Module.page.NAME) is named there and every one named is
// reached; only web::Page's file and the test page's reach JavaScript; the
// exports it names are the page program's extern "C" functions and the
// link's exported functions; no other page script reaches the program.
//
// node bridge_names_test.mjs

import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import test from "node:test";

import { pageCallbacks, programExports } from "../../app/web/page/bridge.js";

const dos = path.join(path.dirname(new URL(import.meta.url).pathname), "..", "..");
const sources = (folder, ext) => fs.readdirSync(path.join(dos, folder)).filter((f) => f.endsWith(ext))
  .map((f) => ({ name: `${folder}/${f}`, text: fs.readFileSync(path.join(dos, folder, f), "utf8") }));
const cpp = [...sources("platform/web", ".cpp"), ...sources("app/web", ".cpp")];
const pageScripts = sources("app/web/page", ".js");
const bridgeScript = pageScripts.find((s) => s.name.endsWith("/bridge.js")).text;
const all = (text, pattern) => [...text.matchAll(pattern)].map((m) => m[1]);
const sorted = (names) => [...new Set(names)].sort();

test("every callback the program calls is named in bridge.js, and every one named is called", () => {
  const called = cpp.flatMap((s) => all(s.text, /Module\.page\.(\w+)/g));
  const unnamed = sorted(called).filter((n) => !pageCallbacks.includes(n));
  assert.deepEqual(unnamed, [], "called by the C++, not named in bridge.js");
  // The bridge itself hands the runtime's abort to one of them.
  const reached = [...called, ...all(bridgeScript, /\bpage\.(\w+)\(/g)];
  assert.deepEqual(pageCallbacks.filter((n) => !reached.includes(n)), [], "named in bridge.js, never called");
});

test("only web::Page and the test page reach the page's JavaScript", () => {
  const reaching = cpp.filter((s) => /\bEM_(ASYNC_)?JS\b|\bEM_ASM/.test(s.text)).map((s) => s.name).sort();
  assert.deepEqual(reaching, ["platform/web/page.cpp", "platform/web/test_page.cpp"]);
  const fromTestPage = all(cpp.find((s) => s.name === "platform/web/test_page.cpp").text, /(Module\.\w+)/g);
  assert.deepEqual(fromTestPage, [], "the test page reaches only its hook");
});

test("the exports bridge.js names are the program's extern C functions and the link's", () => {
  const defined = cpp.flatMap((s) => all(s.text, /extern "C" EMSCRIPTEN_KEEPALIVE [\w\s*]+?\b(zeltravdos_\w+)\(/g));
  assert.deepEqual(sorted(defined.map((n) => "_" + n)), sorted(programExports));
  const cmake = fs.readFileSync(path.join(dos, "app/web/CMakeLists.txt"), "utf8");
  const linked = /-sEXPORTED_FUNCTIONS=(\S+)/.exec(cmake)[1].split(",").filter((n) => n !== "_main");
  assert.deepEqual(sorted(linked), sorted(programExports));
});

test("no page script but bridge.js reaches the program", () => {
  const reaching = pageScripts.filter((s) => !s.name.endsWith("/bridge.js") && /\bModule\b|_zeltravdos_/.test(s.text));
  assert.deepEqual(reaching.map((s) => s.name), []);
});
