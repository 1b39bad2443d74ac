// The OpenAL calls the game's sound backend makes (platform/sound/OpenAlAudioBackend.cpp), on the
// browser's Web Audio, for the page: Emscripten's full OpenAL is about 8 KB gzipped of its
// download. A buffer is an AudioBuffer; a source is a gain node, fed by a fresh buffer-source node
// each time it plays (they play once). Ids start at 1: 0 is "none" to the backend.
mergeInto(LibraryManager.library, {
  $VDAL: { ctx: null, master: null, buffers: [null], sources: [null] },

  // An AL source: its gain, buffer id, looping flag, the node playing it, state and play position.
  $vdalSource__deps: ['$VDAL'],
  $vdalSource: function (id) { return VDAL.sources[id] || null; },
  $vdalHalt__deps: ['$VDAL'],
  $vdalHalt: function (s) {
    var n = s.node;
    if (!n) return;
    s.node = null;
    n.onended = null;
    try { n.stop(); } catch (e) {}
    n.disconnect();
  },
  // Seconds into the buffer that playing source s is at.
  $vdalPosition__deps: ['$VDAL'],
  $vdalPosition: function (s) {
    var at = VDAL.ctx.currentTime - s.startedAt, d = s.node.buffer.duration;
    return s.loop ? at % d : Math.min(at, d);
  },

  alcOpenDevice: function (name) { return (window.AudioContext || window.webkitAudioContext) ? 1 : 0; },
  alcCloseDevice: function (device) { return 1; },
  alcCreateContext__deps: ['$VDAL', '$autoResumeAudioContext'],
  alcCreateContext: function (device, attrs) {
    try {
      var Ctx = window.AudioContext || window.webkitAudioContext;
      VDAL.ctx = new Ctx();
    } catch (e) {
      return 0;
    }
    VDAL.master = VDAL.ctx.createGain();
    VDAL.master.gain.value = Math.SQRT1_2;
    VDAL.master.connect(VDAL.ctx.destination);
    autoResumeAudioContext(VDAL.ctx);
    return 1;
  },
  alcMakeContextCurrent: function (context) { return 1; },
  alcDestroyContext__deps: ['$VDAL'],
  alcDestroyContext: function (context) {
    if (VDAL.ctx) VDAL.ctx.close();
    VDAL.ctx = VDAL.master = null;
  },
  // Nothing here fails in a way the backend could act on.
  alGetError: function () { return 0; },

  // OpenAL pans a mono source at the listener's place to the middle at equal power, √½ to each
  // side, where Web Audio would copy it to both at full level: the listener's gain carries that
  // √½, so the game sounds as loud as it did through OpenAL.
  alListenerf__deps: ['$VDAL'],
  alListenerf: function (param, value) {
    if (param == 0x100A /* AL_GAIN */ && VDAL.master) VDAL.master.gain.value = value * Math.SQRT1_2;
  },

  alGenBuffers__deps: ['$VDAL'],
  alGenBuffers: function (n, out) {
    for (var i = 0; i < n; i++) HEAP32[(out >> 2) + i] = VDAL.buffers.push(null) - 1;
  },
  alDeleteBuffers__deps: ['$VDAL'],
  alDeleteBuffers: function (n, ids) {
    for (var i = 0; i < n; i++) VDAL.buffers[HEAP32[(ids >> 2) + i]] = null;
  },
  // Only 16-bit mono comes: the game's clips are made that way.
  alBufferData__deps: ['$VDAL'],
  alBufferData: function (id, format, data, size, rate) {
    var count = size >> 1;
    if (!VDAL.ctx || format != 0x1101 /* AL_FORMAT_MONO16 */ || count == 0) return;
    var b = VDAL.ctx.createBuffer(1, count, rate), ch = b.getChannelData(0);
    for (var i = 0; i < count; i++) ch[i] = HEAP16[(data >> 1) + i] / 32768;
    VDAL.buffers[id] = b;
  },

  alGenSources__deps: ['$VDAL'],
  alGenSources: function (n, out) {
    for (var i = 0; i < n; i++) {
      var id = 0;
      if (VDAL.ctx) {
        var gain = VDAL.ctx.createGain();
        gain.connect(VDAL.master);
        id = VDAL.sources.push({ gain: gain, buffer: 0, loop: false, node: null, state: 0x1011 /* AL_INITIAL */,
                                 offset: 0, startedAt: 0 }) - 1;
      }
      HEAP32[(out >> 2) + i] = id;
    }
  },
  alDeleteSources__deps: ['$VDAL', '$vdalHalt'],
  alDeleteSources: function (n, ids) {
    for (var i = 0; i < n; i++) {
      var id = HEAP32[(ids >> 2) + i], s = VDAL.sources[id];
      if (!s) continue;
      vdalHalt(s);
      s.gain.disconnect();
      VDAL.sources[id] = null;
    }
  },
  alSourcei__deps: ['$vdalSource'],
  alSourcei: function (id, param, value) {
    var s = vdalSource(id);
    if (!s) return;
    if (param == 0x1009 /* AL_BUFFER */) s.buffer = value;
    if (param == 0x1007 /* AL_LOOPING */) {
      s.loop = !!value;
      if (s.node) s.node.loop = s.loop;
    }
  },
  alSourcef__deps: ['$vdalSource'],
  alSourcef: function (id, param, value) {
    var s = vdalSource(id);
    if (s && param == 0x100A /* AL_GAIN */) s.gain.gain.value = value;
  },
  alGetSourcei__deps: ['$vdalSource'],
  alGetSourcei: function (id, param, out) {
    var s = vdalSource(id);
    if (s && param == 0x1010 /* AL_SOURCE_STATE */) HEAP32[out >> 2] = s.state;
  },
  // From the start, or from where a pause left it.
  alSourcePlay__deps: ['$VDAL', '$vdalSource', '$vdalHalt'],
  alSourcePlay: function (id) {
    var s = vdalSource(id);
    if (!s) return;
    var from = s.state == 0x1013 /* AL_PAUSED */ ? s.offset : 0, b = VDAL.buffers[s.buffer];
    vdalHalt(s);
    s.offset = 0;
    if (!b) {
      s.state = 0x1014;  // AL_STOPPED: nothing to play
      return;
    }
    var n = VDAL.ctx.createBufferSource();
    n.buffer = b;
    n.loop = s.loop;
    n.connect(s.gain);
    n.onended = function () {
      if (s.node != n) return;
      s.node = null;
      s.state = 0x1014;
    };
    n.start(0, from);
    s.node = n;
    s.startedAt = VDAL.ctx.currentTime - from;
    s.state = 0x1012;  // AL_PLAYING
  },
  alSourcePause__deps: ['$vdalSource', '$vdalHalt', '$vdalPosition'],
  alSourcePause: function (id) {
    var s = vdalSource(id);
    if (!s || s.state != 0x1012 /* AL_PLAYING */) return;
    s.offset = s.node ? vdalPosition(s) : 0;
    vdalHalt(s);
    s.state = 0x1013;  // AL_PAUSED
  },
  alSourceStop__deps: ['$vdalSource', '$vdalHalt'],
  alSourceStop: function (id) {
    var s = vdalSource(id);
    if (!s) return;
    vdalHalt(s);
    s.offset = 0;
    s.state = 0x1014;  // AL_STOPPED
  },
});
