// The same physics: kelvro-trace built for WebAssembly, run under Node, writes
// byte for byte what the native one writes, for the clearing routes and for
// random key scripts.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const {spawnSync} = require('node:child_process');
const path = require('node:path');
const {webBuild, routeLines, nativeTool} = require('./support');

const webTrace = path.join(webBuild, 'bin/kelvro-trace.js');

function traces(stage, input) {
  const native = spawnSync(nativeTool('kelvro-trace'), [String(stage)], {input});
  // Node 20 runs Emscripten 3.1.6's output only without its experimental fetch.
  const web = spawnSync(process.execPath, ['--no-experimental-fetch', webTrace, String(stage)],
                        {input});
  return {native, web};
}

function assertSameTrace(stage, input) {
  const {native, web} = traces(stage, input);
  assert.strictEqual(native.status, 0, `native trace of stage ${stage}: ${native.stderr}`);
  assert.strictEqual(web.status, 0, `web trace of stage ${stage}: ${web.stderr}`);
  assert.ok(native.stdout.length > 0);
  assert.ok(web.stdout.equals(native.stdout), `the traces of stage ${stage} differ`);
  return native.stdout.toString();
}

// Runs of held keys, as a player presses them, from a fixed seed.
function randomScript(seed, frames) {
  let state = seed >>> 0;
  const next = (n) => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return state % n;
  };
  const letters = ['F', 'L', 'R', 'U', 'D'];
  const lines = [];
  while (lines.length < frames) {
    const held = letters.filter(() => next(3) === 0).join('') || '-';
    for (let run = 1 + next(25); run > 0 && lines.length < frames; --run) lines.push(held);
  }
  return lines.join('\n') + '\n';
}

test('the clearing routes trace byte for byte alike, each to its goal', () => {
  for (let stage = 0; stage < 6; ++stage) {
    const input = routeLines(stage).join('\n') + '\n';
    const trace = assertSameTrace(stage, input);
    assert.match(trace.trimEnd().split('\n').pop(), /,goal$/, `stage ${stage} ends at its goal`);
  }
});

test('random key scripts trace byte for byte alike', () => {
  for (let seed = 1; seed <= 12; ++seed) {
    assertSameTrace((seed - 1) % 6, randomScript(seed, 600));
  }
});

test('bad input fails alike, naming the line', () => {
  const {native, web} = traces(0, '-\nFQ\n');
  assert.strictEqual(native.status, 2);
  assert.strictEqual(web.status, 2);
  assert.strictEqual(web.stderr.toString(), native.stderr.toString());
});
