// What the browser tests share: where things are, the native tools that give
// the reference, the local server, headless Chromium, and pictures.
'use strict';
const {spawn, spawnSync} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const root = path.resolve(__dirname, '../..');
const webBuild = path.join(root, 'build-web');
const nativeBin = path.join(process.env.KELVRO_NATIVE_BUILD || path.join(root, 'build'), 'bin');
const routesDir = path.join(root, 'tests/replays/routes');
const shotsDir = path.join(webBuild, 'shots');

const WIDTH = 640;
const HEIGHT = 460;

function scratchDir(name) {
  return fs.mkdtempSync(path.join(os.tmpdir(), `kelvro-web-${name}-`));
}

// --- Routes -------------------------------------------------------------

function routeLines(stage) {
  const text = fs.readFileSync(path.join(routesDir, `stage${stage}.input`), 'utf8');
  return text.replace(/\n$/, '').split('\n');
}

// platform::Key order: left, right, up, down, space, escape.
const KEY_BITS = {L: 1, R: 2, U: 4, D: 8, F: 16, E: 32};

function keyMask(line) {
  let mask = 0;
  for (const letter of line.trim()) mask |= KEY_BITS[letter] || 0;
  return mask;
}

// --- Native tools -------------------------------------------------------

function nativeTool(name) {
  const file = path.join(nativeBin, name);
  if (!fs.existsSync(file)) throw new Error(`${file} is missing: build it with scripts/build build`);
  return file;
}

// Runs the whole game on the simulated desktop with `script` (kelvro-replay's
// format); returns its output lines and the folder its shots went to.
function replay(script, limitMs) {
  const dir = scratchDir('replay');
  const scriptFile = path.join(dir, 'script.txt');
  fs.writeFileSync(scriptFile, script.join('\n') + '\n');
  const run = spawnSync(nativeTool('kelvro-replay'), [scriptFile, dir, String(limitMs)],
                        {encoding: 'utf8'});
  if (run.status !== 0 && run.status !== 124) {
    throw new Error(`kelvro-replay failed (${run.status}): ${run.stderr}`);
  }
  return {dir, lines: run.stdout.split('\n')};
}

// --- Pictures -----------------------------------------------------------

// A 24-bit BMP (bottom-up rows of blue, green, red) as RGBA, top row first.
function readBmp(file) {
  const bytes = fs.readFileSync(file);
  const offset = bytes.readUInt32LE(10);
  const width = bytes.readInt32LE(18);
  const height = bytes.readInt32LE(22);
  if (bytes.readUInt16LE(28) !== 24) throw new Error(`${file}: not a 24-bit picture`);
  const stride = Math.ceil((width * 3) / 4) * 4;
  const rgba = Buffer.alloc(width * height * 4);
  for (let y = 0; y < height; ++y) {
    const row = offset + (height - 1 - y) * stride;
    for (let x = 0; x < width; ++x) {
      const at = (y * width + x) * 4;
      rgba[at] = bytes[row + x * 3 + 2];
      rgba[at + 1] = bytes[row + x * 3 + 1];
      rgba[at + 2] = bytes[row + x * 3];
      rgba[at + 3] = 255;
    }
  }
  return {width, height, rgba};
}

// How many pixels of two RGBA pictures differ (-1 for different sizes).
function differingPixels(a, b) {
  if (a.length !== b.length) return -1;
  let count = 0;
  for (let i = 0; i < a.length; i += 4) {
    if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) ++count;
  }
  return count;
}

// --- Server and browser -------------------------------------------------

// Starts tools/web/serve.js on a free port; resolves to {url, stop}.
function startServer() {
  const server = spawn(process.execPath, [path.join(root, 'tools/web/serve.js'),
                                          path.join(webBuild, 'web'), '0'],
                       {stdio: ['ignore', 'pipe', 'inherit']});
  return new Promise((resolve, reject) => {
    let text = '';
    server.stdout.on('data', (chunk) => {
      text += chunk;
      const address = /http:\/\/\S+/.exec(text);
      if (address) {
        resolve({url: address[0], stop: () => server.kill('SIGTERM')});
      }
    });
    server.on('exit', (code) => reject(new Error(`the server ended (${code})`)));
  });
}

async function launchBrowser() {
  const puppeteer = require('puppeteer-core');
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    // A background tab would be throttled; the tests look at one page at a time.
    args: ['--no-sandbox', '--disable-background-timer-throttling',
           '--disable-renderer-backgrounding', '--disable-backgrounding-occluded-windows'],
  });
}

// Opens the game in a new page. `test` becomes window.kelvroTest (the page's
// test hook); `beforeLoad` runs in the page before its own scripts. Every
// console error, uncaught exception and failed request is collected in
// page.problems.
async function openGame(browser, url, {test = {}, beforeLoad = null, viewport} = {}) {
  const page = await browser.newPage();
  page.problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error') page.problems.push(`console: ${message.text()}`);
  });
  page.on('pageerror', (error) => page.problems.push(`exception: ${error.message}`));
  page.on('requestfailed', (request) =>
    page.problems.push(`request failed: ${request.url()} ${request.failure().errorText}`));
  page.on('response', (response) => {
    if (response.status() >= 400) page.problems.push(`HTTP ${response.status()}: ${response.url()}`);
  });
  await page.setViewport(viewport || {width: 1400, height: 1000});
  await page.evaluateOnNewDocument((hook) => { window.kelvroTest = hook; }, test);
  if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
  await page.goto(url, {waitUntil: 'load'});
  return page;
}

// Waits until `predicate` (run in the page) is true.
async function until(page, predicate, timeoutMs, ...args) {
  await page.waitForFunction(predicate, {timeout: timeoutMs, polling: 50}, ...args);
}

// The canvas as RGBA bytes, read back at the game's own size.
async function canvasPixels(page) {
  const base64 = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let text = '';
    for (let i = 0; i < data.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    }
    return btoa(text);
  });
  return Buffer.from(base64, 'base64');
}

// The pictures the page kept at long waits: [{wait, at, rgba}].
async function stillPictures(page) {
  const stills = await page.evaluate(() => kelvroTest.stills.map((still) => {
    let text = '';
    for (let i = 0; i < still.pixels.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, still.pixels.subarray(i, i + 0x8000));
    }
    return {wait: still.wait, at: still.at, base64: btoa(text)};
  }));
  return stills.map((still) => ({wait: still.wait, at: still.at,
                                 rgba: Buffer.from(still.base64, 'base64')}));
}

async function saveScreenshot(page, name) {
  fs.mkdirSync(shotsDir, {recursive: true});
  await page.screenshot({path: path.join(shotsDir, `${name}.png`)});
}

module.exports = {
  root, webBuild, WIDTH, HEIGHT, routeLines, keyMask, nativeTool, replay, readBmp,
  differingPixels, startServer, launchBrowser, openGame, until, canvasPixels, stillPictures,
  saveScreenshot, scratchDir,
};
