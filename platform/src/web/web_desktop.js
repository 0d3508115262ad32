// The browser side of the web backend, run on the page's own thread: the
// canvas that shows the window, the sound files and Web Audio, and what the
// browser tests may watch. The program's workers reach it through
// Module.kelvroDesktop. Nothing here runs in a worker.

if (typeof document !== 'undefined') Module.kelvroDesktop = (function () {
  'use strict';
  var context2d = null;
  var files = {};    // name -> {state, bytes}; state 0 fetching, 1 arrived, 2 not coming
  var buffers = {};  // name -> decoded AudioBuffer
  var voices = {};   // voice number -> {name, ends (index into HEAP32), source}
  var audio = null;  // the AudioContext, made at the first gesture
  var AudioContextType = window.AudioContext || window.webkitAudioContext;
  var test = typeof window.kelvroTest === 'object' ? window.kelvroTest : null;
  var firstPictureAt = null;

  if (test) {
    test.presents = [];  // when each picture reached the canvas (performance.now())
    test.stills = [];    // the canvas and the controls whenever the game began a long wait
    test.sounds = [];    // every sound command: {at, command, name}
  }

  function note(command, name) {
    if (test) test.sounds.push({at: performance.now(), command: command, name: name});
  }

  // --- The canvas ---------------------------------------------------------

  function present(address, width, height) {
    var canvas = Module.canvas;
    if (!canvas) return;
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      context2d = null;
    }
    if (!context2d) context2d = canvas.getContext('2d', {alpha: false});
    // ImageData cannot stand on shared memory: slice copies the pixels out.
    var pixels = new Uint8ClampedArray(HEAPU8.slice(address, address + width * height * 4).buffer);
    context2d.putImageData(new ImageData(pixels, width, height), 0, 0);
    var now = performance.now();
    if (firstPictureAt === null) {
      firstPictureAt = now;
      if (Module.onFirstPicture) Module.onFirstPicture(now);
    }
    if (test) test.presents.push(now);
  }

  function stillPicture(milliseconds, controls) {
    if (!test || !context2d) return;
    var canvas = Module.canvas;
    test.stills.push({
      at: performance.now(),
      wait: milliseconds,
      controls: controls,
      pixels: context2d.getImageData(0, 0, canvas.width, canvas.height).data
    });
  }

  // --- Sound files --------------------------------------------------------

  function decode(name) {
    var file = files[name];
    if (!audio || !file || file.state !== 1 || buffers[name] || file.decoding) return;
    file.decoding = true;
    // decodeAudioData takes the bytes away; the file system has its own copy.
    audio.decodeAudioData(file.bytes.slice(0)).then(function (buffer) {
      buffers[name] = buffer;
    }, function () {
      note('undecodable', name);
    });
  }

  function fetchSoundFile(name) {
    if (files[name]) return;
    if (!/^[A-Za-z0-9_.-]+$/.test(name) || name === '.' || name === '..') {
      files[name] = {state: 2};
      return;
    }
    var file = files[name] = {state: 0};
    fetch((Module.soundFolder || 'sounds/') + name).then(function (response) {
      if (!response.ok) throw new Error(response.status);
      return response.arrayBuffer();
    }).then(function (bytes) {
      file.bytes = bytes;
      file.state = 1;
      decode(name);
    }, function () {
      file.state = 2;
    });
  }

  // 0 still fetching, 1 in the current directory, 2 will not come.
  function soundFileState(name) {
    fetchSoundFile(name);
    var file = files[name];
    if (file.state === 1 && !file.written) {
      FS.writeFile(name, new Uint8Array(file.bytes));
      file.written = true;
    }
    return file.state;
  }

  // --- Voices -------------------------------------------------------------

  // Raises the voice's end count to at least `play` (shared with the worker).
  function ended(voice, play) {
    for (;;) {
      var seen = Atomics.load(HEAP32, voice.ends);
      if (seen >= play || Atomics.compareExchange(HEAP32, voice.ends, seen, play) === seen) return;
    }
  }

  function silence(voice) {
    if (!voice.source) return;
    voice.source.onended = null;
    try { voice.source.stop(); } catch (e) { /* never started */ }
    voice.source.disconnect();
    voice.source = null;
  }

  function openVoice(number, name, endsAddress) {
    voices[number] = {name: name, ends: endsAddress >> 2, source: null};
    note('open', name);
  }

  function playVoice(number, play) {
    var voice = voices[number];
    if (!voice) return;
    note('play', voice.name);
    silence(voice);
    var buffer = buffers[voice.name];
    // Before the first gesture, or before the sound is decoded, it ends at
    // once, so music that is offered again starts as soon as it can play.
    if (!audio || audio.state !== 'running' || !buffer) {
      ended(voice, play);
      return;
    }
    var source = audio.createBufferSource();
    source.buffer = buffer;
    source.connect(audio.destination);
    source.onended = function () { ended(voice, play); };
    voice.source = source;
    source.start();
  }

  function stopVoice(number) {
    var voice = voices[number];
    if (!voice) return;
    note('stop', voice.name);
    silence(voice);
  }

  function closeVoice(number) {
    var voice = voices[number];
    if (!voice) return;
    note('close', voice.name);
    silence(voice);
    delete voices[number];
  }

  // The page calls this from a user gesture: browsers start sound only then.
  function startAudio() {
    if (!AudioContextType) return Promise.resolve(false);
    if (!audio) {
      audio = new AudioContextType();
      Object.keys(files).forEach(decode);
    }
    return audio.resume().then(function () { return audio.state === 'running'; },
                               function () { return false; });
  }

  // --- Browser tests ------------------------------------------------------

  // The routes flattened for the worker: count, then each length and masks.
  function testRoutes() {
    var flat = [];
    var routes = (test && test.routes) || [];
    flat.push(routes.length);
    routes.forEach(function (route) {
      flat.push(route.length);
      route.forEach(function (mask) { flat.push(mask | 0); });
    });
    return new Int32Array(flat);
  }

  (Module.soundFiles || []).forEach(fetchSoundFile);

  return {
    present: present,
    stillPicture: stillPicture,
    soundFileState: soundFileState,
    hasAudio: function () { return AudioContextType ? 1 : 0; },
    openVoice: openVoice,
    playVoice: playVoice,
    stopVoice: stopVoice,
    closeVoice: closeVoice,
    startAudio: startAudio,
    audioRunning: function () { return !!audio && audio.state === 'running'; },
    firstPictureAt: function () { return firstPictureAt; },
    testing: function () { return !!test; },
    testRoutes: testRoutes
  };
})();
