// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// Every call between the page and the program, both ways, by name: the
// program's exports the page calls (through `program` below), and the
// callbacks the program calls in the page (from dos/platform/web/page.cpp,
// web::Page, as `Module.page.NAME`). The program is emscripten's
// modularised output, zeltravdos.js, made by start().
//
// start() refuses callbacks that lack a name of the list or carry one it
// does not name, and the program's page answers only the named ones: any
// other name it asks for throws. Both stop the page with an error that says
// which name, never a call quietly left out.

// What the page calls in the program, each an extern "C" function of the
// page program (the CMake list of exported functions names them too).
export const programExports = [
  "_zeltravdos_key_down",       // (key, code, modifiers): whether the program takes the key (platform/web/page.cpp)
  "_zeltravdos_record",         // (): records the next whole cycle; 0 when no program runs (app/web/cycle_recorder.cpp)
  "_zeltravdos_record_cancel",  // (): stops that, leaving no file
  "_zeltravdos_set_language",   // (tag): the screen's texts in that language from its next redraw (app/web/main.cpp)
  "_zeltravdos_settings_query", // (): the settings on the screen as the address's query (app/web/page_settings.cpp)
  "_zeltravdos_scene_moment",   // (): the moment of the frame on the screen, NaN off the scene (app/web/scene_moment.cpp)
  "_zeltravdos_set_palette",    // (name): the screen's colours from now on (app/web/main.cpp)
  "_zeltravdos_play",           // (): a held start runs on and holds no more (app/web/held_start.cpp)
  "_zeltravdos_show_frame",     // (frame): that frame of the cycle while it waits in step mode; 0 if not (app/web/moment_feed.cpp)
];

// What the program calls in the page, with what it hands over.
export const pageCallbacks = [
  "paintScreen",     // (image, left, top, width, height): a rectangle of the 640x480 ImageData onto the screen
  "beep",            // (frequency in Hz, seconds): the limit tone, the program waiting while it lasts
  "sceneReport",     // (report): the scene's settings and colours at the head of a cycle
  "clocksFrame",     // (beta, slowLite): the program's v/c and play speed at each frame's first key poll
  "recordProgress",  // (seen, frames): a recording's progress in frames
  "recordDone",      // (bytes): the recorded cycle's GIF file
  "recordFailed",    // (reason): why a recording ended without a file, a catalogue key
  "startSettings",   // (): the address's settings, [name, value] pairs
  "settingsRefused", // (refused): the address's refused settings, [name, value, values it may take] each
  "language",        // (): the page's language as the program starts
  "showEnd",         // (key, detail): the program's end, a catalogue key ("ended", "stopped", "stoppedInternal")
  "restartAsked",    // (): a promise, kept when the page starts the program again
  "programFault",    // (what): emscripten's runtime gave up (its onAbort)
  "palette",         // (): the page's palette as the program starts ("standaard", "projector", "papier")
  "paletteShown",    // (colours): the 16 CSS colours the canvas is painted in, at the start and at each change
  "startHeld",       // (): whether the program starts held, each cycle at its first frame (reduced motion)
  "momentShown",     // (moment): the frame in its cycle, the program's time and step mode, at each frame and key wait
];

// The callbacks as the program reaches them: exactly the named ones.
export function pageForProgram(callbacks) {
  const given = Object.keys(callbacks);
  const missing = pageCallbacks.filter((name) => typeof callbacks[name] !== "function");
  const unknown = given.filter((name) => !pageCallbacks.includes(name));
  if (missing.length > 0 || unknown.length > 0) {
    throw new Error("bridge.js: " + [
      ...missing.map((name) => `the page gives no callback ${name}`),
      ...unknown.map((name) => `the page gives ${name}, which bridge.js does not name`),
    ].join("; "));
  }
  const named = Object.freeze({ ...callbacks });
  return new Proxy(named, {
    get(target, name) {
      if (!Object.hasOwn(target, name)) {
        throw new Error(`bridge.js: the program calls page.${String(name)}, which bridge.js does not name`);
      }
      return target[name];
    },
  });
}

let instance = null;  // the program, once emscripten has made it

// A call of the program with strings in its stack memory, freed after.
function withStrings(strings, call) {
  const top = instance.stackSave();
  try {
    return call(...strings.map((s) => instance.allocateUTF8OnStack(s)));
  } finally {
    instance.stackRestore(top);
  }
}

// The page's calls of the program; before it runs they do nothing.
export const program = {
  // A key-down event (or an on-screen key's likeness of one): whether the
  // page should keep the browser's own action for it from happening.
  keyDown(event) {
    if (instance === null) return false;
    const modifiers = (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) |
                      (event.metaKey ? 8 : 0);
    return withStrings([event.key || "", event.code || ""],
                       (key, code) => instance._zeltravdos_key_down(key, code, modifiers)) !== 0;
  },
  // Whether a running program will record its next whole cycle.
  record() {
    return instance !== null && instance._zeltravdos_record() !== 0;
  },
  recordCancel() {
    if (instance !== null) instance._zeltravdos_record_cancel();
  },
  // The program takes the language at its next redraw of a page or row.
  setLanguage(language) {
    if (instance !== null) withStrings([language], (tag) => instance._zeltravdos_set_language(tag));
  },
  // A held start runs on, and later cycles run as ever.
  play() {
    if (instance !== null) instance._zeltravdos_play();
  },
  // The settings on the screen now, as the address's query without "?";
  // empty for the defaults or when no program runs.
  settingsQuery() {
    return instance === null ? "" : instance.UTF8ToString(instance._zeltravdos_settings_query());
  },
  // The time loop's value (in arm lengths) of the frame on the screen, which
  // places the dots of the light front; NaN while the screen shows no scene.
  sceneMoment() {
    return instance === null ? NaN : instance._zeltravdos_scene_moment();
  },
  // The screen's colours from now on, a palette's name.
  setPalette(name) {
    if (instance !== null) withStrings([name], (n) => instance._zeltravdos_set_palette(n));
  },
  // Shows that frame of the cycle while the program waits in step mode;
  // whether it did.
  showFrame(frame) {
    return instance !== null && instance._zeltravdos_show_frame(frame) !== 0;
  },
};

// Makes and runs the program with the page's callbacks; resolves once it runs.
export async function start(callbacks) {
  const page = pageForProgram(callbacks);
  const { default: createProgram } = await import("./zeltravdos.js");
  const made = await createProgram({ page, onAbort: (what) => page.programFault(what) });
  const absent = programExports.filter((name) => typeof made[name] !== "function");
  if (absent.length > 0) throw new Error(`bridge.js: the program does not export ${absent.join(", ")}`);
  instance = made;
}
