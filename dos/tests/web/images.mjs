// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The browser tests' image readers: the VGA palette, PNG and GIF decoding
// (the subsets the browser's screenshots, the page's downloads and the
// headless runner's shots use) and pictures as a hex digit of their palette
// index per pixel, compared to the pixel.

import fs from "node:fs";
import zlib from "node:zlib";

export const palette = [
  [0, 0, 0], [0, 0, 170], [0, 170, 0], [0, 170, 170], [170, 0, 0], [170, 0, 170], [170, 85, 0], [170, 170, 170],
  [85, 85, 85], [85, 85, 255], [85, 255, 85], [85, 255, 255], [255, 85, 85], [255, 85, 255], [255, 255, 85], [255, 255, 255],
];
export const indexOfColour = new Map(palette.map((c, i) => [(c[0] << 16) | (c[1] << 8) | c[2], i.toString(16)]));

// An 8-bit RGB or RGBA PNG without interlacing, as {width, height, rgb(x, y)}.
export function readPng(bytes) {
  let at = 8, width = 0, height = 0, channels = 0;
  const data = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString("latin1", at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const depth = body[8], colourType = body[9], interlace = body[12];
      if (depth !== 8 || (colourType !== 2 && colourType !== 6) || interlace !== 0) throw new Error("unsupported PNG");
      channels = colourType === 2 ? 3 : 4;
    } else if (type === "IDAT") {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? pixels[y * stride + i - channels] : 0;
      const b = y > 0 ? pixels[(y - 1) * stride + i] : 0;
      const c = y > 0 && i >= channels ? pixels[(y - 1) * stride + i - channels] : 0;
      let v = line[i];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      pixels[y * stride + i] = v & 0xff;
    }
  }
  const rgb = (x, y) => {
    const o = y * stride + x * channels;
    return (pixels[o] << 16) | (pixels[o + 1] << 8) | pixels[o + 2];
  };
  return { width, height, rgb };
}

// A picture (as readPng gives it) as one hex digit of its palette index per
// pixel, "?" for a colour outside the palette; and that of a PNG file.
export function paletteIndices(png) {
  let out = "";
  for (let y = 0; y < png.height; y++) {
    for (let x = 0; x < png.width; x++) out += indexOfColour.get(png.rgb(x, y)) ?? "?";
  }
  return out;
}
export function indicesOfPng(file) {
  return paletteIndices(readPng(fs.readFileSync(file)));
}

// An animated GIF as {width, height, palette, loops, pictures: [{left, top,
// width, height, delay, transparent, disposal, pixels}]}: the subset that
// GifWriter writes (a global colour table, no interlacing).
export function readGif(bytes) {
  if (bytes.toString("latin1", 0, 6) !== "GIF89a") throw new Error("not a GIF89a file");
  const width = bytes.readUInt16LE(6), height = bytes.readUInt16LE(8), flags = bytes[10];
  let at = 13;
  const palette = [];
  if (flags & 0x80) {
    for (let i = 0; i < 2 << (flags & 7); i++, at += 3) palette.push([bytes[at], bytes[at + 1], bytes[at + 2]]);
  }
  const blocks = () => {
    const parts = [];
    for (let n; (n = bytes[at++]) !== 0; at += n) parts.push(bytes.subarray(at, at + n));
    return Buffer.concat(parts);
  };
  const pictures = [];
  let control = null, loops = false;
  for (;;) {
    const introducer = bytes[at++];
    if (introducer === 0x3b) break;
    if (introducer === 0x21) {
      const label = bytes[at++];
      const data = blocks();
      if (label === 0xf9) {
        control = { disposal: (data[0] >> 2) & 7, delay: data.readUInt16LE(1), transparent: data[0] & 1 ? data[3] : -1 };
      } else if (label === 0xff && data.toString("latin1", 0, 11) === "NETSCAPE2.0") {
        loops = data[11] === 1 && data.readUInt16LE(12) === 0;
      }
    } else if (introducer === 0x2c) {
      const d = { left: bytes.readUInt16LE(at), top: bytes.readUInt16LE(at + 2), width: bytes.readUInt16LE(at + 4),
                  height: bytes.readUInt16LE(at + 6) };
      if (bytes[at + 8] & 0xc0) throw new Error("a local colour table or interlacing");
      at += 9;
      const minimum = bytes[at++];
      pictures.push({ ...d, ...control, pixels: lzwDecode(blocks(), minimum, d.width * d.height) });
      control = null;
    } else {
      throw new Error(`byte ${introducer} at ${at - 1}`);
    }
  }
  return { width, height, palette, loops, pictures };
}

function lzwDecode(data, minimum, count) {
  const out = new Uint8Array(count);
  const clear = 1 << minimum, end = clear + 1;
  const prefix = new Int32Array(4096), suffix = new Uint8Array(4096), first = new Uint8Array(4096);
  const stack = new Uint8Array(4096);
  for (let i = 0; i < clear; i++) suffix[i] = first[i] = i;
  let size = minimum + 1, next = end + 1, previous = -1, bits = 0, held = 0, at = 0, written = 0;
  const emit = (code) => {
    let n = 0;
    for (let c = code; ; c = prefix[c]) {
      stack[n++] = suffix[c];
      if (c < clear) break;
    }
    while (n > 0 && written < count) out[written++] = stack[--n];
  };
  while (written < count) {
    while (held < size) {
      if (at === data.length) throw new Error(`the picture's data ends after ${written} of ${count} pixels`);
      bits |= data[at++] << held;
      held += 8;
    }
    const code = bits & ((1 << size) - 1);
    bits >>>= size;
    held -= size;
    if (code === clear) {
      size = minimum + 1;
      next = end + 1;
      previous = -1;
    } else if (code === end) {
      throw new Error(`the picture ends after ${written} of ${count} pixels`);
    } else if (previous < 0) {
      emit(code);
      previous = code;
    } else {
      if (code > next) throw new Error(`code ${code} beyond the table's ${next}`);
      const head = code < next ? first[code] : first[previous];
      if (next < 4096) {
        prefix[next] = previous;
        suffix[next] = head;
        first[next] = first[previous];
        next++;
        if (next === 1 << size && size < 12) size++;
      }
      emit(code);
      previous = code;
    }
  }
  return out;
}

// "" when two pictures of palette indices (640 wide) are the same, else how
// they differ.
export function difference(actual, expected) {
  if (actual.length !== expected.length) return `${actual.length} pixels, expected ${expected.length}`;
  let count = 0, first = -1;
  for (let i = 0; i < actual.length; i++) {
    if (actual[i] !== expected[i]) {
      count++;
      if (first < 0) first = i;
    }
  }
  if (count === 0) return "";
  return `${count} pixels differ, the first at (${first % 640}, ${Math.floor(first / 640)}): ` +
         `colour ${actual[first]}, expected ${expected[first]}`;
}
