// Turns the linked page into the files a host serves (scripts/web.sh runs it):
//
//   node scripts/web/package.mjs LINKED FACES LATE LOGO OUT
//
// LINKED holds the linker's index.{html,js,wasm,data}, FACES the font files fetched on
// first use (scripts/web/lazy-files.json names their languages), LATE the resources the
// game fetches when it first wants them (late-resources.mjs), LOGO the icon. OUT
// receives:
// - the script, module, data package, faces and late resources under names with a
//   digest of their content (index.0123456789ab.wasm,
//   faces/NotoSansThai-Bold.0123456789ab.ttf, files/History/harbour.0123456789ab.png),
//   which a host may cache for ever;
// - index.html with the loader (app/web/loader.js) and the list of those names, the web
//   app manifest and its icon, and the service worker sw.js with this version's files;
// - beside every file that compresses, its .br and .gz, for hosts that serve them as the
//   Content-Encoding the browser asks for (scripts/web/serve.mjs does).
// It prints the sizes as JSON: the first start (what an English player downloads
// before the loading screen), each face, and the late resources together.
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { basename, dirname, extname, join, resolve } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

import { describe, lateFiles } from './late-resources.mjs';

const here = dirname(new URL(import.meta.url).pathname);
const appWeb = resolve(here, '../../app/web');

export function digest(bytes) {
  return createHash('sha256').update(bytes).digest('hex').slice(0, 12);
}

// name.ext → name.DIGEST.ext
export function hashedName(name, bytes) {
  const ext = extname(name);
  return `${basename(name, ext)}.${digest(bytes)}${ext}`;
}

// Files worth sending compressed: not the already compressed pictures.
const compressible = new Set(['.html', '.js', '.wasm', '.data', '.json', '.webmanifest', '.ttf', '.ttc', '.otf']);

function writeCompressed(path, bytes) {
  if (!compressible.has(extname(path))) return;
  const brotli = brotliCompressSync(bytes, {
    params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
  });
  const gzip = gzipSync(bytes, { level: 9 });
  if (brotli.length < bytes.length) writeFileSync(`${path}.br`, brotli);
  if (gzip.length < bytes.length) writeFileSync(`${path}.gz`, gzip);
}

// The size a browser downloads for the file: the smallest of its encodings.
function sentSize(path) {
  let size = statSync(path).size;
  for (const ext of ['.br', '.gz']) {
    try { size = Math.min(size, statSync(path + ext).size); } catch { /* not written */ }
  }
  return size;
}

export function packagePage(linked, faces, late, logo, out) {
  const lazy = JSON.parse(readFileSync(join(here, 'lazy-files.json'), 'utf8')).faces;
  rmSync(out, { recursive: true, force: true });
  mkdirSync(join(out, 'faces'), { recursive: true });
  const put = (relative, bytes) => {
    const path = join(out, relative);
    writeFileSync(path, bytes);
    writeCompressed(path, bytes);
    return relative;
  };

  const files = {};
  for (const name of ['index.js', 'index.wasm', 'index.data']) {
    const bytes = readFileSync(join(linked, name));
    files[name] = put(hashedName(name, bytes), bytes);
  }
  const faceList = {};
  for (const name of readdirSync(faces).sort()) {
    if (!lazy[name]) throw new Error(`${name} is not named in lazy-files.json`);
    const bytes = readFileSync(join(faces, name));
    faceList[name] = { url: put(`faces/${hashedName(name, bytes)}`, bytes), size: bytes.length, languages: lazy[name] };
  }
  // The late resources, in the order the page fetches them in the background; the game
  // reads the list (LateFiles::ParseList) and the loader the addresses.
  const resources = {};
  for (const file of lateFiles(late)) {
    const bytes = readFileSync(join(late, file));
    const url = `files/${dirname(file)}/${hashedName(basename(file), bytes)}`;
    mkdirSync(join(out, dirname(url)), { recursive: true });
    resources[file] = { url: put(url, bytes), size: bytes.length, ...describe(file, bytes) };
  }
  const logoBytes = readFileSync(logo);
  const icon = hashedName('icon.png', logoBytes);
  copyFileSync(logo, join(out, icon));

  const manifest = {
    name: 'Quorvel',
    short_name: 'Quorvel',
    description: 'A story told in a messenger chat.',
    start_url: './',
    scope: './',
    display: 'standalone',
    orientation: 'portrait',
    background_color: '#000000',
    theme_color: '#000000',
    icons: [{ src: icon, sizes: '640x640', type: 'image/png', purpose: 'any' }],
  };
  put('manifest.webmanifest', Buffer.from(JSON.stringify(manifest, null, 2)));

  const pageFiles = { files, faces: faceList, resources, dataBytes: statSync(join(linked, 'index.data')).size };
  const loader = readFileSync(join(appWeb, 'loader.js'), 'utf8');
  let html = readFileSync(join(linked, 'index.html'), 'utf8');
  const script = /<script[^>]*src="index\.js"[^>]*><\/script>/;
  if (!script.test(html)) throw new Error('index.html has no script tag for index.js');
  html = html.replace(script, () =>
    `<script>window.quorvelFiles = ${JSON.stringify(pageFiles)};\n${loader}</script>\n` +
    `<script async src="${files['index.js']}"></script>`);
  const head = '<link rel="manifest" href="manifest.webmanifest">\n' +
    `<link rel="icon" href="${icon}">\n<link rel="apple-touch-icon" href="${icon}">\n` +
    '<meta name="mobile-web-app-capable" content="yes">\n<meta name="apple-mobile-web-app-capable" content="yes">\n' +
    '<style>\n  /* A game, not a document: no scroll bars, selection, callouts or pull-to-refresh. */\n' +
    '  html, body { overscroll-behavior: none; -webkit-user-select: none; user-select: none;\n' +
    '               -webkit-touch-callout: none; -webkit-text-size-adjust: none; touch-action: none; }\n' +
    '  #progress { display: none; position: fixed; left: 50%; transform: translateX(-50%);\n' +
    '              bottom: calc(env(safe-area-inset-bottom, 0px) + 6vh); width: min(60vw, 30vh); height: 6px;\n' +
    '              border-radius: 3px; background: rgba(255, 255, 255, 0.2); overflow: hidden; pointer-events: none; }\n' +
    '  #progress > div { height: 100%; width: 0; background: #fff; transition: width 0.2s; }\n' +
    '  #progress-label { position: fixed; left: 10vw; right: 10vw; bottom: calc(env(safe-area-inset-bottom, 0px) + 9vh);\n' +
    '                    text-align: center; color: #ddd; font: 14px sans-serif; pointer-events: none; }\n' +
    '</style>\n';
  html = html.replace('</head>', `${head}</head>`);
  put('index.html', Buffer.from(html));

  const firstStart = ['./', 'index.html', 'manifest.webmanifest', icon, ...Object.values(files)];
  const later = [...Object.values(faceList), ...Object.values(resources)].map((file) => file.url);
  const version = digest(Buffer.from(JSON.stringify({ firstStart, later, html })));
  const worker = readFileSync(join(appWeb, 'sw.js'), 'utf8')
    .replace('{{VERSION}}', version)
    .replace('{{FIRST_START}}', JSON.stringify(firstStart))
    .replace('{{LATER}}', JSON.stringify(later));
  put('sw.js', Buffer.from(worker));

  const firstBytes = ['index.html', 'manifest.webmanifest', icon, ...Object.values(files)]
    .reduce((sum, file) => sum + sentSize(join(out, file)), 0);
  const sizes = { version, firstStartBytes: firstBytes, faces: {} };
  for (const [name, face] of Object.entries(faceList)) sizes.faces[name] = sentSize(join(out, face.url));
  sizes.lateResources = Object.values(resources).reduce((sum, file) => sum + sentSize(join(out, file.url)), 0);
  return sizes;
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [linked, faces, late, logo, out] = process.argv.slice(2);
  if (!out) {
    console.error('usage: package.mjs LINKED FACES LATE LOGO OUT');
    process.exit(2);
  }
  console.log(JSON.stringify(packagePage(linked, faces, late, logo, out)));
}
