// The resources the page's first start leaves out (scripts/web/lazy-files.json), and what
// the game must know of each before it arrives: a picture's size, a sound's length.
//
//   node scripts/web/late-resources.mjs ASSETS FIRST LATE
//
// copies the resources folder ASSETS into FIRST (the data package's) without the late
// files, and those into LATE, under the same relative paths (scripts/web.sh runs it).
import { cpSync, mkdirSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { dirname, join, relative } from 'node:path';

const here = dirname(new URL(import.meta.url).pathname);

function filesUnder(folder, base = folder) {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const path = join(folder, entry.name);
    return entry.isDirectory() ? filesUnder(path, base) : [relative(base, path)];
  }).sort();
}

// "Sounds/bgm_*.ogg": a star stands for any part of one name.
function patternOf(glob) {
  const escaped = glob.replace(/[.+?^${}()|[\]\\]/g, '\\$&').replace(/\*/g, '[^/]*');
  return new RegExp(`^${escaped}$`);
}

// The late files of the folder, in the order of the list's patterns (the order the page
// fetches them in the background).
export function lateFiles(assets) {
  const { late, firstStart } = JSON.parse(readFileSync(join(here, 'lazy-files.json'), 'utf8')).resources;
  const all = filesUnder(assets);
  const kept = new Set(firstStart);
  const chosen = [];
  for (const glob of late) {
    const pattern = patternOf(glob);
    for (const file of all) {
      if (pattern.test(file) && !kept.has(file) && !chosen.includes(file)) chosen.push(file);
    }
  }
  return chosen;
}

// What the game reads of a file's header before the file is there: a PNG's size, an OGG
// Vorbis stream's rate, channels and length (the last page's granule position over the
// rate), exactly as the engine reads them from the file itself.
export function describe(file, bytes) {
  if (file.endsWith('.png')) {
    if (bytes.length < 24 || bytes.toString('latin1', 12, 16) !== 'IHDR') throw new Error(`${file} is not a PNG`);
    return { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) };
  }
  if (file.endsWith('.ogg')) {
    const packet = 27 + bytes[26];
    if (bytes.toString('latin1', 0, 4) !== 'OggS' || bytes[packet] !== 1 ||
        bytes.toString('latin1', packet + 1, packet + 7) !== 'vorbis') {
      throw new Error(`${file} is not OGG Vorbis`);
    }
    const channels = bytes[packet + 11];
    const frequency = bytes.readUInt32LE(packet + 12);
    for (let at = bytes.length - 5; at >= 0; --at) {
      if (bytes.toString('latin1', at, at + 4) !== 'OggS' || at + 14 > bytes.length) continue;
      const granule = bytes.readBigUInt64LE(at + 6);
      if (granule === 0xffffffffffffffffn) continue;
      return { length: Number(granule) / frequency, frequency, channels };
    }
    throw new Error(`${file} has no last page`);
  }
  throw new Error(`${file}: only PNG pictures and OGG Vorbis sounds can arrive late`);
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [assets, first, late] = process.argv.slice(2);
  if (!late) {
    console.error('usage: late-resources.mjs ASSETS FIRST LATE');
    process.exit(2);
  }
  const chosen = new Set(lateFiles(assets));
  rmSync(first, { recursive: true, force: true });
  rmSync(late, { recursive: true, force: true });
  // Copies keep their times, so that scripts/web.sh sees whether anything changed.
  cpSync(assets, first, { recursive: true, preserveTimestamps: true, filter: (path) => !chosen.has(relative(assets, path)) });
  for (const file of chosen) {
    mkdirSync(dirname(join(late, file)), { recursive: true });
    cpSync(join(assets, file), join(late, file), { preserveTimestamps: true });
  }
}
