// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The screen's place on the page: scaled in device pixels into the view,
// the "whole pixels" toggle (remembered), the licence behind a link on a
// phone held sideways, and which keys the page keeps for moving the focus.
// The texts are language.js's.

const screenWidth = 640, screenHeight = 480;
const storageKey = "zeltravdos.wholePixels";
// A whole factor this close to the largest fit is taken instead: exact
// blocks for at most 2 % of the size.
const wholeSnap = 0.98;

// The picture's size in device pixels for a stage of w x h device pixels:
// from 640x480 up the largest 4:3 size (or whole factor) that fits, below
// it shrunk to fit.
function fitPicture(w, h, wholePixels) {
  if (w < screenWidth || h < screenHeight) {
    const s = Math.min(w / screenWidth, h / screenHeight);
    return { width: Math.max(1, Math.floor(screenWidth * s)), height: Math.max(1, Math.floor(screenHeight * s)) };
  }
  const factor = Math.min(Math.floor(w / screenWidth), Math.floor(h / screenHeight));
  const whole = { width: screenWidth * factor, height: screenHeight * factor };
  if (wholePixels) return whole;
  const fill = w * 3 >= h * 4 ? { width: Math.min(w, Math.floor((h * 4 + 1) / 3)), height: h }
                              : { width: w, height: Math.min(h, Math.floor((w * 3 + 2) / 4)) };
  return whole.height >= fill.height * wholeSnap ? whole : fill;
}

const [canvas, view, stage, wholeButton, licenceButton, licence] =
  ["screen", "view", "stage", "whole-pixels", "licence-link", "licence"].map((id) => document.getElementById(id));

let wholePixels = false;
try {
  wholePixels = localStorage.getItem(storageKey) === "1";
} catch (e) {
  // no storage on this page: the toggle lasts as long as the page
}

// The screen (the program's 640x480 canvas, not shown) is scaled into the
// view, a canvas with one pixel of its own per device pixel, so that no
// browser resampling touches it: each view pixel shows the screen pixel
// nearest to its upper left, floor(x * 640 / width), as the SDL window
// does. Between whole factors every screen pixel covers floor(s) or
// ceil(s) device pixels each way; whole factors are exact blocks.
const screenContext = canvas.getContext("2d", { alpha: false });
const viewContext = view.getContext("2d", { alpha: false });
let deviceWidth = 0, deviceHeight = 0;
let picture = { left: 0, top: 0, width: 0, height: 0 };
let pixels = null, pixels32 = null, columns = null, rows = null;
let letterbox = "#000";  // the screen's background colour, around it

// What the program painted and the canvases do not show yet, each a box
// [left, right) x [top, bottom) or null: of the screen, in its pixels, and
// of the view's picture, in the picture's. The program hands over a
// picture as dozens of rectangles of a few pixels each, one call each; a
// put costs the canvas far more than its pixels, so each canvas takes the
// bounding box of the picture's rectangles in one put, in a microtask once
// the program's call is done: before the browser shows the page, and
// before the page or a test can look at a canvas.
let screenBox = null, viewBox = null;
const joined = (box, left, top, right, bottom) => box === null ? { left, top, right, bottom } :
  { left: Math.min(box.left, left), top: Math.min(box.top, top),
    right: Math.max(box.right, right), bottom: Math.max(box.bottom, bottom) };
let lastImage = null;
function putPainted() {
  if (screenBox) {
    const { left, top, right, bottom } = screenBox;
    screenContext.putImageData(lastImage, 0, 0, left, top, right - left, bottom - top);
  }
  if (viewBox && pixels) {
    const { left, top, right, bottom } = viewBox;
    viewContext.putImageData(pixels, picture.left, picture.top, left, top, right - left, bottom - top);
  }
  screenBox = viewBox = null;
}
function painted(image) {
  if (image !== lastImage) putPainted();
  if (screenBox === null && viewBox === null) queueMicrotask(putPainted);
  lastImage = image;
}

// Scales the screen's rectangle [left, right) x [top, bottom) of `image`
// (a 640x480 ImageData) into the view's picture.
function paint(image, left, top, right, bottom) {
  if (!pixels) return;
  const w = picture.width, h = picture.height;
  const x0 = Math.ceil(left * w / screenWidth), x1 = Math.ceil(right * w / screenWidth);
  const y0 = Math.ceil(top * h / screenHeight), y1 = Math.ceil(bottom * h / screenHeight);
  if (x1 <= x0 || y1 <= y0) return;
  const source = new Uint32Array(image.data.buffer, image.data.byteOffset, screenWidth * screenHeight);
  for (let y = y0; y < y1; y++) {
    const from = rows[y] * screenWidth, to = y * w;
    if (y > y0 && rows[y] === rows[y - 1]) {
      pixels32.copyWithin(to + x0, to - w + x0, to - w + x1);
      continue;
    }
    for (let x = x0; x < x1; x++) pixels32[to + x] = source[from + columns[x]];
  }
  viewBox = joined(viewBox, x0, y0, x1, y1);
}

// The program's pictures: the rectangle of `image` (a 640x480 ImageData)
// at (left, top), `width` x `height`, onto the screen and on to the view.
function paintScreen(image, left, top, width, height) {
  const right = Math.min(left + width, screenWidth), bottom = Math.min(top + height, screenHeight);
  if (right <= left || bottom <= top) return;
  painted(image);
  screenBox = joined(screenBox, left, top, right, bottom);
  paint(image, left, top, right, bottom);
}

function layOut() {
  if (deviceWidth === 0 || deviceHeight === 0) return;
  putPainted();
  const fit = fitPicture(deviceWidth, deviceHeight, wholePixels);
  picture = { left: Math.floor((deviceWidth - fit.width) / 2), top: Math.floor((deviceHeight - fit.height) / 2),
              width: fit.width, height: fit.height };
  view.width = deviceWidth;
  view.height = deviceHeight;
  viewContext.fillStyle = letterbox;
  viewContext.fillRect(0, 0, deviceWidth, deviceHeight);
  pixels = viewContext.createImageData(fit.width, fit.height);
  pixels32 = new Uint32Array(pixels.data.buffer);
  columns = new Int32Array(fit.width);
  rows = new Int32Array(fit.height);
  for (let x = 0; x < fit.width; x++) columns[x] = Math.floor(x * screenWidth / fit.width);
  for (let y = 0; y < fit.height; y++) rows[y] = Math.floor(y * screenHeight / fit.height);
  paint(screenContext.getImageData(0, 0, screenWidth, screenHeight), 0, 0, screenWidth, screenHeight);
  putPainted();
  for (const f of laidOut) f(picture);
}
const laidOut = [];

// The view takes the stage's corner (a device pixel: the stage starts at
// the page's left and top) and a whole number of CSS pixels of it that is a
// whole number of device pixels: the browser snaps a box of a fractional
// size to device pixels and resamples a canvas in it (a stage of 588.5 CSS
// pixels at 2). At 1.25 this costs the stage at most 3 CSS pixels, at 1.5 one.
function exactDevicePixels(cssLength, ratio) {
  let c = Math.floor(cssLength + 1e-6);
  while (c > 0 && Math.abs(c * ratio - Math.round(c * ratio)) > 1e-6) c--;
  return Math.round(c * ratio);
}
// The stage is never lower than the screen at 1:1, nor than 3/4 of its
// width where that is less: below the window's height the page scrolls.
function keepOneToOne(ratio, cssWidth) {
  const least = Math.ceil(Math.min(screenHeight / ratio, cssWidth * 3 / 4));
  document.getElementById("app").style.setProperty("--stage-least", least + "px");
}
function resized() {
  const ratio = window.devicePixelRatio || 1;
  keepOneToOne(ratio, stage.getBoundingClientRect().width);
  const box = stage.getBoundingClientRect();
  const w = exactDevicePixels(box.width, ratio), h = exactDevicePixels(box.height, ratio);
  if (w === deviceWidth && h === deviceHeight) return;
  deviceWidth = w;
  deviceHeight = h;
  view.style.width = w / ratio + "px";
  view.style.height = h / ratio + "px";
  layOut();
}
new ResizeObserver(resized).observe(stage);
window.addEventListener("resize", resized);  // also a new device pixel ratio

function showWholePixels() {
  wholeButton.setAttribute("aria-pressed", String(wholePixels));
}
showWholePixels();
wholeButton.addEventListener("click", () => {
  wholePixels = !wholePixels;
  try {
    localStorage.setItem(storageKey, wholePixels ? "1" : "0");
  } catch (e) {
    // kept for this page only
  }
  showWholePixels();
  layOut();
});

licenceButton.addEventListener("click", () => {
  const open = licenceButton.getAttribute("aria-expanded") !== "true";
  licenceButton.setAttribute("aria-expanded", String(open));
  licence.classList.toggle("open", open);
});

// Tab and Shift+Tab move the focus; Enter and space work the focused
// button, link or panel heading. Every other key is the program's.
function keyIsThePage(event) {
  if (event.ctrlKey || event.altKey || event.metaKey) return false;
  if (event.key === "Tab") return true;
  const focused = document.activeElement;
  const onControl = focused && focused !== document.body && focused.matches("button, a[href], summary");
  return onControl && (event.key === "Enter" || event.key === " ");
}

function setLetterbox(colour) {
  if (colour === letterbox) return;
  letterbox = colour;
  stage.style.backgroundColor = colour;  // its last CSS pixels beside the view too
  layOut();
}

export const layout = { layOut, keyIsThePage, fitPicture, paintScreen, setLetterbox, get picture() { return picture; },
  // f(picture) after every new place or size of the screen in the view.
  onLayOut: (f) => laidOut.push(f) };
