// The game in headless Chromium, against the local server: the page itself,
// its pictures against the simulated desktop's, a whole game played on the
// clearing routes, the frame pacing, the gamepad, the keyboard focus, and
// leaving.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const support = require('./support');
const {WIDTH, HEIGHT} = support;

// When things happen on the simulated desktop, in virtual milliseconds.
const SPLASH_END = 2080;  // the title's first frame
const TITLE_STEP = 30;
const TILE = 32;          // the title's background repeats every 32 frames
const SPLASH_LAST_PICTURE = 2000;  // within the splash's last 500 ms
const FIRE_ON_TITLE = SPLASH_END + TILE * TITLE_STEP + 10;
const CARD = FIRE_ON_TITLE + 1000;  // within the stage card's 2000 ms
const GOAL_SOUND = '131.wav';
const ENDING_MUSIC = '1.wav';
const STAGE_MUSIC = '5.wav';

// How long a wave file of the game plays.
function waveMilliseconds(name) {
  const bytes = fs.readFileSync(path.join(support.root, 'game/sounds', name));
  const bytesPerSecond = bytes.readUInt32LE(28);
  let at = 12;
  while (at + 8 <= bytes.length && bytes.toString('latin1', at, at + 4) !== 'data') {
    at += 8 + bytes.readUInt32LE(at + 4);
  }
  return (bytes.readUInt32LE(at + 4) / bytesPerSecond) * 1000;
}

let server;
let browser;
let reference;

// The simulated desktop's pictures of the same moments.
function simulatedDesktop() {
  const script = [`${SPLASH_LAST_PICTURE} shot splash`];
  for (let frame = 0; frame < TILE; ++frame) {
    script.push(`${SPLASH_END + frame * TITLE_STEP + TITLE_STEP / 2} shot title${frame}`);
  }
  script.push(`${FIRE_ON_TITLE} down space`, `${FIRE_ON_TITLE + 60} up space`, `${CARD} shot card`);
  const run = support.replay(script, CARD + 10);
  const picture = (name) => support.readBmp(path.join(run.dir, `${name}.bmp`)).rgba;
  const title = [];
  for (let frame = 0; frame < TILE; ++frame) title.push(picture(`title${frame}`));
  const pictures = {splash: picture('splash'), title, card: picture('card')};
  fs.rmSync(run.dir, {recursive: true, force: true});
  return pictures;
}

function assertSamePicture(actual, expected, what) {
  assert.strictEqual(actual.length, WIDTH * HEIGHT * 4, `${what}: read at the game's own size`);
  const differing = support.differingPixels(actual, expected);
  assert.strictEqual(differing, 0, `${what}: ${differing} pixels differ from the simulated desktop`);
}

// The title has opened its tunes and offered the first one: it reads keys now.
function atTitle() {
  return kelvroTest.sounds.some((s) => s.command === 'play' && s.name === '2.wav');
}

function soundsPlayed(page, name) {
  return page.evaluate((file) =>
    kelvroTest.sounds.filter((s) => s.command === 'play' && s.name === file).length, name);
}

async function press(page, key, holdMs = 80) {
  await page.keyboard.down(key);
  await new Promise((resolve) => setTimeout(resolve, holdMs));
  await page.keyboard.up(key);
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

test.before(async () => {
  reference = simulatedDesktop();
  server = await support.startServer();
  browser = await support.launchBrowser();
});

test.after(async () => {
  if (browser) await browser.close();
  if (server) server.stop();
});

test('the program files fit in 1 MB as served', async (t) => {
  const files = ['index.html', 'kelvro.js', 'kelvro.worker.js', 'kelvro.wasm'];
  let served = 0;
  const sizes = {};
  for (const file of files) {
    const response = await fetch(server.url + file, {headers: {'Accept-Encoding': 'gzip'}});
    assert.strictEqual(response.status, 200, file);
    assert.strictEqual(response.headers.get('cross-origin-embedder-policy'), 'require-corp');
    assert.strictEqual(response.headers.get('cross-origin-opener-policy'), 'same-origin');
    const length = Number(response.headers.get('content-length'));
    sizes[file] = length;
    served += length;
    await response.arrayBuffer();
  }
  t.diagnostic(`served sizes: ${JSON.stringify(sizes)}, together ${served} bytes`);
  assert.ok(served <= 1024 * 1024, `${served} bytes`);
});

test('a whole game on the clearing routes, picture for picture', {timeout: 240000}, async (t) => {
  const routes = [];
  for (let stage = 0; stage < 6; ++stage) routes.push(support.routeLines(stage).map(support.keyMask));
  const page = await support.openGame(browser, server.url, {test: {routes}});

  // The splash's last picture stands for 500 ms: the page keeps it.
  await support.until(page, () => kelvroTest.stills.length >= 1, 10000);
  const firstPicture = await page.evaluate(() => Module.kelvroDesktop.firstPictureAt());
  t.diagnostic(`first picture ${firstPicture.toFixed(0)} ms after the page began to load`);
  await support.saveScreenshot(page, 'splash');
  assertSamePicture((await support.stillPictures(page))[0].rgba, reference.splash, 'the splash');

  // The title's background scrolls one pixel a frame: the canvas shows one
  // of its 32 pictures.
  await support.until(page, atTitle, 10000);
  await new Promise((resolve) => setTimeout(resolve, 300));
  const title = await support.canvasPixels(page);
  await support.saveScreenshot(page, 'title');
  const matching = reference.title.findIndex((picture) =>
    support.differingPixels(title, picture) === 0);
  assert.ok(matching >= 0, 'the title matches one of its backgrounds on the simulated desktop');

  // Space starts a game: the stage card.
  await press(page, 'Space');
  await support.until(page, () => kelvroTest.stills.some((s) => s.wait >= 1500), 10000);
  await support.saveScreenshot(page, 'stage-card');
  const card = (await support.stillPictures(page)).find((still) => still.wait >= 1500);
  assertSamePicture(card.rgba, reference.card, 'the stage card');
  const audioStarted = await page.evaluate(() => Module.kelvroDesktop.audioRunning());
  t.diagnostic(`Web Audio running after the key press: ${audioStarted}`);

  await new Promise((resolve) => setTimeout(resolve, 2600));
  await support.saveScreenshot(page, 'stage');

  // Each route ends at its goal, and the sixth goal brings the ending.
  await support.until(page, (music) => kelvroTest.sounds.some(
    (s) => s.command === 'play' && s.name === music), 150000, ENDING_MUSIC);
  await new Promise((resolve) => setTimeout(resolve, 1500));
  await support.saveScreenshot(page, 'ending');
  assert.strictEqual(await soundsPlayed(page, GOAL_SOUND), 6, 'a goal on each of the six stages');

  // The stage music is offered every frame without interrupting: it starts
  // again only once it has played to its end.
  const music = await page.evaluate((file) => kelvroTest.sounds.filter((s) =>
    s.name === file && (s.command === 'play' || s.command === 'stop')), STAGE_MUSIC);
  const restarts = [];
  for (let i = 1; i < music.length; ++i) {
    if (music[i - 1].command === 'play' && music[i].command === 'play') {
      restarts.push(music[i].at - music[i - 1].at);
    }
  }
  const length = waveMilliseconds(STAGE_MUSIC);
  t.diagnostic(`stage music (${length.toFixed(0)} ms) started again after ${restarts.map(
    (gap) => gap.toFixed(0)).join(', ')} ms`);
  assert.ok(restarts.length >= 1, 'the stage music starts again within the game');
  for (const gap of restarts) assert.ok(gap >= length - 100, `restarted after ${gap} ms`);

  // Frame pacing: the pictures of play reach the canvas 26 ms apart. The
  // pauses between stages are left out.
  const presents = await page.evaluate((from) =>
    kelvroTest.presents.filter((at) => at > from), card.at);
  const gaps = [];
  for (let i = 1; i < presents.length; ++i) {
    const gap = presents[i] - presents[i - 1];
    if (gap < 100) gaps.push(gap);
  }
  assert.ok(gaps.length >= 300, `${gaps.length} frames measured`);
  const frames = gaps.slice(0, 300);
  const middle = median(frames);
  t.diagnostic(`pacing over 300 frames: median ${middle.toFixed(2)} ms, ` +
               `min ${Math.min(...frames).toFixed(2)}, max ${Math.max(...frames).toFixed(2)}`);
  assert.ok(Math.abs(middle - 26) <= 0.5, `median frame time ${middle} ms`);

  assert.deepStrictEqual(page.problems, []);
  await page.close();
});

// A standard-layout gamepad that the page finds through navigator.getGamepads:
// the left stick fully right, the D-pad held down, the first and third face
// buttons pressed. window.testPad changes it later.
function stubGamepad() {
  const button = (pressed) => ({pressed, touched: pressed, value: pressed ? 1 : 0});
  const buttons = Array.from({length: 17}, () => button(false));
  buttons[0] = button(true);
  buttons[2] = button(true);
  buttons[13] = button(true);
  window.testPad = {id: 'test pad', index: 0, connected: true, mapping: 'standard',
                    timestamp: 1, axes: [1, 0, 0, 0], buttons};
  window.releaseTestPad = () => {
    window.testPad.axes = [0, 0, 0, 0];
    window.testPad.buttons = window.testPad.buttons.map(() => button(false));
    window.testPad.timestamp += 1;
  };
  navigator.getGamepads = () => [window.testPad, null, null, null];
}

test('a gamepad is joystick 0: its fire starts and plays a game, its stick and D-pad move',
     {timeout: 60000}, async () => {
  const page = await support.openGame(browser, server.url, {beforeLoad: stubGamepad});
  // No key is pressed: the pad's first button starts the game from the title.
  await support.until(page, () => kelvroTest.stills.some((s) => s.wait >= 1500), 15000);
  const card = (await page.evaluate(() => kelvroTest.stills.map((s) => s.controls)))[1];
  assert.deepStrictEqual(card, {keys: 0, joystick: {x: 65535, y: 65535, buttons: 5}});

  // Fire held through the card shoots the hook on the first frame, which
  // catches; letting go of the pad lets go of the rope.
  await support.until(page, () => kelvroTest.sounds.some((s) => s.command === 'play' &&
                                                                s.name === '130.wav'), 10000);
  await page.evaluate(() => window.releaseTestPad());
  await support.until(page, () => kelvroTest.sounds.some((s) => s.command === 'play' &&
                                                                s.name === '128.wav'), 10000);
  // The fall that follows: the pad reads centred, nothing pressed.
  await support.until(page, () => kelvroTest.stills.length >= 3, 15000);
  const afterFall = await page.evaluate(() => kelvroTest.stills[2].controls);
  assert.deepStrictEqual(afterFall, {keys: 0, joystick: {x: 32768, y: 32768, buttons: 0}});
  assert.deepStrictEqual(page.problems, []);
  await page.close();
});

test('keys: arrows and Space do not scroll the page, and read as released without focus',
     {timeout: 60000}, async () => {
  const page = await support.openGame(browser, server.url, {beforeLoad: () => {
    window.keysLeftToPage = [];
    document.addEventListener('keydown', (event) => {
      window.keysLeftToPage.push(`${event.code} ${event.defaultPrevented ? 'kept' : 'passed'}`);
    });
  }});
  await support.until(page, atTitle, 10000);
  await page.keyboard.down('ArrowLeft');
  await press(page, 'Space');
  await support.until(page, () => kelvroTest.stills.some((s) => s.wait >= 1500), 10000);
  // Bit 0 is the left arrow (Space, bit 4, may still be on its way up).
  assert.strictEqual(await page.evaluate(() => kelvroTest.stills[1].controls.keys) & 1, 1,
                     'the left arrow is held through the stage card');
  assert.deepStrictEqual(await page.evaluate(() => window.keysLeftToPage),
                         ['ArrowLeft kept', 'Space kept']);

  // The page loses the focus while the arrow is still down: the fall of the
  // stage's first attempt finds no key held.
  await page.evaluate(() => window.dispatchEvent(new FocusEvent('blur')));
  await support.until(page, () => kelvroTest.stills.length >= 3, 15000);
  assert.strictEqual(await page.evaluate(() => kelvroTest.stills[2].controls.keys), 0);
  await page.keyboard.up('ArrowLeft');
  assert.deepStrictEqual(page.problems, []);
  await page.close();
});

test('without Web Audio the game is silent and still playable', {timeout: 60000}, async () => {
  const page = await support.openGame(browser, server.url, {beforeLoad: () => {
    delete window.AudioContext;
    delete window.webkitAudioContext;
  }});
  await support.until(page, () => kelvroTest.stills.length >= 1, 10000);
  await new Promise((resolve) => setTimeout(resolve, 600));
  await press(page, 'Space');
  await support.until(page, () => kelvroTest.stills.some((s) => s.wait >= 1500), 10000);
  assert.deepStrictEqual(await page.evaluate(() => kelvroTest.sounds), [], 'no voice opened');
  assert.ok(await page.evaluate(() => document.getElementById('start').hidden),
            'no call to click for sound');
  assert.deepStrictEqual(page.problems, []);
  await page.close();
});

test('Escape on the title ends the program; the page offers another game, and reloading ' +
     'leaves no error', {timeout: 60000}, async () => {
  const page = await support.openGame(browser, server.url);
  await support.until(page, atTitle, 10000);
  await press(page, 'Escape');
  await support.until(page, () => !document.getElementById('ended').hidden, 10000);
  await support.saveScreenshot(page, 'ended');

  await Promise.all([page.waitForNavigation({waitUntil: 'load'}), page.click('#again')]);
  await support.until(page, atTitle, 10000);
  // A reload in the middle of the title, and one during a stage.
  await page.reload({waitUntil: 'load'});
  await support.until(page, atTitle, 10000);
  await press(page, 'Space');
  await support.until(page, () => kelvroTest.stills.some((s) => s.wait >= 1500), 10000);
  await page.reload({waitUntil: 'load'});
  await support.until(page, () => Module.kelvroDesktop.firstPictureAt() !== null, 10000);
  assert.deepStrictEqual(page.problems, []);
  await page.close();
});
