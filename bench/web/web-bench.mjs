// The page beside the desktop build, in one run: the demo story played to its ending by
// the autoplay on the virtual clock, as a whole process on the desktop and from navigation
// to the end of the run on the page (start-up, table load and every frame of the chat view
// included), as chat lines a second; the page's first frame after navigation; a whole frame
// of the chat at a choice drawn and put on the canvas at 1080 × 1960; and what an English
// first start downloads. Rounds interleave the two sides; the table shows medians.
//
//   node bench/web/web-bench.mjs GAME DATA_DIR [ROUNDS]
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { openBrowser, openPage, pageFolder, transcriptOf, waitForState } from '../../tests/web/browser.mjs';

const [game, dataDir, roundsText] = process.argv.slice(2);
const rounds = Number(roundsText || 3);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const storyLines = (text) => text.split('\n').filter((line) => /^\d+ /.test(line)).length;

function desktopRun() {
  const folder = mkdtempSync(join(tmpdir(), 'quorvel-bench-'));
  const start = process.hrtime.bigint();
  const run = spawnSync(game, ['--headless', '--data-dir', dataDir, '--lang', 'en', '--autoplay', 'first', '--until', 'ending'],
                        { encoding: 'utf8', env: { ...process.env, HOME: folder } });
  const ms = Number(process.hrtime.bigint() - start) / 1e6;
  rmSync(folder, { recursive: true, force: true });
  if (run.status !== 0) throw new Error(`the desktop run failed: ${run.stderr}`);
  return { ms, lines: storyLines(run.stdout) };
}

async function pageRun(browser, base) {
  const page = await openPage(browser, `${base}?lang=en&autoplay=first&until=ending`);
  await waitForState(page, ['finished']);
  const ms = await page.evaluate(() => performance.now());
  const firstFrameMs = await page.evaluate(() => window.quorvel.firstFrameMs);
  const lines = storyLines(await transcriptOf(page));
  await page.close();
  return { ms, lines, firstFrameMs };
}

async function pageFrame(browser, base) {
  const page = await openPage(browser, `${base}?lang=en&dev-show=chat&frames=2400`);
  await waitForState(page, ['frame']);
  const ms = await page.evaluate(() => window.quorvel.timeFrames(30));
  await page.close();
  return ms;
}

const session = await openBrowser();
const desktop = [], web = [], first = [], frame = [];
try {
  for (let round = 1; round <= rounds; ++round) {
    console.error(`round ${round} of ${rounds}`);
    desktop.push(desktopRun());
    const run = await pageRun(session.browser, session.base);
    web.push(run);
    first.push(run.firstFrameMs);
    frame.push(await pageFrame(session.browser, session.base));
  }
} finally {
  await session.close();
}

// The compressed copies beside the files are other encodings of them, not more to download.
const files = readdirSync(pageFolder).filter((name) => statSync(join(pageFolder, name)).isFile() && !/\.(br|gz)$/.test(name));
const bytes = files.reduce((sum, name) => sum + statSync(join(pageFolder, name)).size, 0);
const gzipped = files.reduce((sum, name) => sum + gzipSync(readFileSync(join(pageFolder, name))).length, 0);
const rate = (runs) => median(runs.map((r) => r.lines / (r.ms / 1000)));
const desktopRate = rate(desktop), webRate = rate(web);
const mib = (n) => (n / 1048576).toFixed(1);
console.log('| measure | desktop | page | page / desktop |');
console.log('|---|---|---|---|');
console.log(`| demo story to the ending, whole run (ms) | ${median(desktop.map((r) => r.ms)).toFixed(0)} | ${median(web.map((r) => r.ms)).toFixed(0)} | ${(median(web.map((r) => r.ms)) / median(desktop.map((r) => r.ms))).toFixed(2)} |`);
console.log(`| chat lines a second, whole run | ${desktopRate.toFixed(0)} | ${webRate.toFixed(0)} | ${(webRate / desktopRate).toFixed(2)} |`);
console.log(`| first frame after navigation (ms) | — | ${median(first).toFixed(0)} | goal: under 2000 |`);
console.log(`| a whole frame at 1080 × 1960, drawn and put on the canvas (ms) | — | ${median(frame).toFixed(1)} | |`);
console.log(`| English first start download (MiB; gzip) | — | ${mib(bytes)} (${mib(gzipped)}) | ${files.join(', ')} |`);
