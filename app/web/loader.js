// The page's loader, run before the module's script: the content-hashed names of the
// page's files, the progress bar while they arrive, the faces a language fetches on first
// use, the pictures and music the game fetches when it first wants them, the safe-area
// insets for the game, and the service worker that keeps the page for offline play.
// scripts/web/package.mjs puts it into index.html with the page's file list in
// window.quorvelFiles:
//   { files: { "index.wasm": "index.0123abcd.wasm", ... },
//     faces: { "NotoSansCJK-Bold.ttc": { url, size, languages: ["ja", "ko", "zh"] }, ... },
//     resources: { "History/harbour.png": { url, size, width, height }, ... },
//     dataBytes: N }   (the data package's size, for the progress bar)
(function() {
  var manifest = window['quorvelFiles'] || { files: {}, faces: {}, resources: {}, dataBytes: 0 };
  var fontFolder = '/usr/share/fonts/page/';

  Module['locateFile'] = function(path, prefix) {
    return manifest.files[path] || (prefix || '') + path;
  };

  // The progress bar at the bottom of the canvas's column.
  var bar = document.createElement('div');
  bar.id = 'progress';
  bar.setAttribute('role', 'progressbar');
  bar.setAttribute('aria-valuemin', '0');
  bar.setAttribute('aria-valuemax', '100');
  var fill = document.createElement('div');
  bar.appendChild(fill);
  var label = document.createElement('div');
  label.id = 'progress-label';
  document.body.appendChild(bar);
  document.body.appendChild(label);
  function showProgress(done, total, text) {
    var fraction = total > 0 ? Math.max(0, Math.min(1, done / total)) : 0;
    bar.style.display = 'block';
    fill.style.width = (fraction * 100).toFixed(1) + '%';
    bar.setAttribute('aria-valuenow', Math.round(fraction * 100));
    label.textContent = text || '';
  }
  function hideProgress() {
    bar.style.display = 'none';
    label.textContent = '';
  }

  // The first start: the data package, the largest file, reports its bytes through
  // setStatus ("Downloading data... (done/total)").
  var shellStatus = Module['setStatus'];
  Module['setStatus'] = function(text) {
    var counted = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
    if (counted) showProgress(Number(counted[1]), Number(counted[2]) || manifest.dataBytes, '');
    if (shellStatus) shellStatus(counted ? 'Loading…' : text);
  };
  Module['onRuntimeInitialized'] = function() {
    if (shellStatus) shellStatus('');
    hideProgress();
    keepOffline();
  };

  // The faces the readers of a locale need that the first start did not bring.
  function facesOf(locale) {
    var language = String(locale).toLowerCase().split(/[-_]/)[0];
    return Object.keys(manifest.faces).filter(function(name) {
      return manifest.faces[name].languages.indexOf(language) >= 0;
    });
  }
  function hasFile(path) {
    try { return FS.analyzePath(path).exists; } catch (e) { return false; }
  }
  var fetching = {};
  // 1 once the locale's faces are on the file system (or cannot be had: the page says so
  // and the game goes on with the faces it has), 0 while they arrive.
  function languageFiles(locale) {
    var missing = facesOf(locale).filter(function(name) { return !hasFile(fontFolder + name); });
    if (!missing.length) return 1;
    var key = missing.join('|');
    var state = fetching[key];
    if (state) return state.done ? 1 : 0;
    state = fetching[key] = { done: false };
    var total = 0, arrived = {};
    missing.forEach(function(name) { total += manifest.faces[name].size || 0; });
    function progress() {
      var sum = 0;
      Object.keys(arrived).forEach(function(name) { sum += arrived[name]; });
      showProgress(sum, total, '');
    }
    progress();
    Promise.all(missing.map(function(name) {
      return fetchWithProgress(manifest.faces[name].url, function(bytes) {
        arrived[name] = bytes;
        progress();
      }).then(function(bytes) {
        try { FS.mkdirTree(fontFolder); } catch (e) {}
        FS.writeFile(fontFolder + name, bytes);
      });
    })).then(function() {
      state.done = true;
      hideProgress();
    }, function(error) {
      state.done = true;
      console.error('a face did not arrive: ' + error);
      showProgress(0, 1, 'The letters of this language could not be downloaded. Connect to the network and reload.');
      setTimeout(hideProgress, 8000);
    });
    return 0;
  }

  // The bytes of a URL as they arrive.
  function fetchWithProgress(url, onBytes) {
    return fetch(url).then(function(response) {
      if (!response.ok) throw new Error(url + ': ' + response.status);
      if (!response.body || !response.body.getReader) {
        return response.arrayBuffer().then(function(buffer) { onBytes(buffer.byteLength); return new Uint8Array(buffer); });
      }
      var reader = response.body.getReader(), chunks = [], length = 0;
      function pump() {
        return reader.read().then(function(part) {
          if (part.done) {
            var bytes = new Uint8Array(length), at = 0;
            chunks.forEach(function(chunk) { bytes.set(chunk, at); at += chunk.length; });
            return bytes;
          }
          chunks.push(part.value);
          length += part.value.length;
          onBytes(length);
          return pump();
        });
      }
      return pump();
    });
  }

  // A late resource's bytes (engine/platform/BrowserFetch): one fetch of a file at a time,
  // whoever asks; the bytes go to the game, which writes them into its resources. The
  // first failure of a run of them is told on the page (the game asks again later).
  var resources = {}, failing = false;
  function fetchResource(file) {
    var listed = (manifest.resources || {})[file];
    if (!listed) return Promise.reject(new Error(file + ' is not one of the page\'s files'));
    if (!resources[file]) {
      var forget = function() { delete resources[file]; };
      resources[file] = fetchWithProgress(listed.url, function() {}).then(function(bytes) {
        forget();
        failing = false;
        return bytes;
      }, function(error) {
        forget();
        if (!failing) {
          failing = true;
          label.textContent = 'Some pictures or music could not be downloaded. They appear once the network is back.';
          setTimeout(function() { if (bar.style.display !== 'block') label.textContent = ''; }, 8000);
        }
        throw error;
      });
    }
    return resources[file];
  }

  // The safe-area insets of a notched phone as CSS pixels inside the canvas: top, right,
  // bottom, left. A probe element carries the browser's env() values.
  var probe = document.createElement('div');
  probe.style.cssText = 'position:fixed;left:0;top:0;width:0;height:0;visibility:hidden;pointer-events:none;' +
      'padding:env(safe-area-inset-top,0px) env(safe-area-inset-right,0px) env(safe-area-inset-bottom,0px) env(safe-area-inset-left,0px)';
  document.body.appendChild(probe);
  function insets() {
    var style = getComputedStyle(probe), canvas = Module['canvas'];
    var box = canvas ? canvas.getBoundingClientRect() : { left: 0, top: 0, right: innerWidth, bottom: innerHeight };
    var width = document.documentElement.clientWidth || innerWidth, height = document.documentElement.clientHeight || innerHeight;
    return [Math.max(0, parseFloat(style.paddingTop) - box.top), Math.max(0, parseFloat(style.paddingRight) - (width - box.right)),
            Math.max(0, parseFloat(style.paddingBottom) - (height - box.bottom)), Math.max(0, parseFloat(style.paddingLeft) - box.left)];
  }

  Module['quorvelLoader'] = { languageFiles: languageFiles, insets: insets, facesOf: facesOf, fetchResource: fetchResource };

  // The service worker keeps this version for offline play. It is registered once the
  // module and the data package are in, so that its copy of them comes from the browser's
  // cache instead of a second download beside the first start's. A version found waiting
  // at start-up takes over before the game leaves its splash; one that arrives during
  // play waits for the next start, so no conversation is ever cut by an update.
  function keepOffline() {
    if (!('serviceWorker' in navigator) || location.protocol === 'file:' || /[?&]offline=0(&|$)/.test(location.search)) return;
    navigator.serviceWorker.register('sw.js').then(function(registration) {
      if (registration.waiting && navigator.serviceWorker.controller && !sessionStorage.getItem('quorvel-updated')) {
        sessionStorage.setItem('quorvel-updated', '1');
        navigator.serviceWorker.addEventListener('controllerchange', function() { location.reload(); });
        registration.waiting.postMessage('take-over');
      }
    }, function(error) { console.warn('no offline copy: ' + error); });
  }
})();
