// Serves a folder of static files on 127.0.0.1, as a host for phones should serve the
// page: the right types for the module and its data; a file's .br or .gz beside it when
// the browser accepts that encoding; files with a content digest in their name cached
// for a year as immutable, the others (the page, the service worker, the manifest)
// checked with the server at every use. Prints the address once listening.
//
//   node scripts/web/serve.mjs FOLDER [PORT]     (PORT 0 or none: a free port)
import { createReadStream, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, sep } from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.ttf': 'font/ttf', '.ttc': 'font/collection',
};

// name.0123456789ab.ext: the name changes whenever the content does.
const hashed = /\.[0-9a-f]{12}\.[a-z0-9]+$/;

// The encoding to send: the smallest the browser accepts of those written beside the file.
function encodingFor(file, accepted) {
  const wanted = (accepted || '').split(',').map((part) => part.trim().split(';')[0]);
  for (const [name, ext] of [['br', '.br'], ['gzip', '.gz']]) {
    if (!wanted.includes(name)) continue;
    try {
      const info = statSync(file + ext);
      if (info.isFile()) return { name, file: file + ext, size: info.size };
    } catch { /* none written */ }
  }
  return null;
}

// options.onRequest(path, bytes) hears every file served (the tests count downloads).
export function serve(folder, port = 0, options = {}) {
  const root = normalize(folder);
  const server = createServer((request, response) => {
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    if (path.endsWith('/')) path += 'index.html';
    const file = normalize(join(root, path));
    if (file !== root && !file.startsWith(root + sep)) {
      response.writeHead(403).end();
      return;
    }
    let size;
    try {
      const info = statSync(file);
      if (!info.isFile()) throw new Error('not a file');
      size = info.size;
    } catch {
      response.writeHead(404).end();
      return;
    }
    const encoded = encodingFor(file, request.headers['accept-encoding']);
    const headers = {
      'Content-Type': types[extname(file)] || 'application/octet-stream',
      'Content-Length': encoded ? encoded.size : size,
      'Cache-Control': hashed.test(file) ? 'public, max-age=31536000, immutable' : 'no-cache',
      'X-Content-Type-Options': 'nosniff',
      Vary: 'Accept-Encoding',
    };
    if (encoded) headers['Content-Encoding'] = encoded.name;
    if (options.onRequest) options.onRequest(path, headers['Content-Length']);
    response.writeHead(200, headers);
    if (request.method === 'HEAD') response.end();
    else createReadStream(encoded ? encoded.file : file).pipe(response);
  });
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [folder, port] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: serve.mjs FOLDER [PORT]');
    process.exit(2);
  }
  const server = await serve(folder, Number(port || 0));
  console.log(`Serving ${folder} at http://127.0.0.1:${server.address().port}/`);
}
