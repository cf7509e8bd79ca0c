// The page beside the desktop build, in one run:
// - the desktop benchmarks' own paths on both sides: the first load of the generated
//   100,000-line story (quorvel_bench_storyload load in a fresh process; the bench page's
//   run=load in a fresh page), chat lines a second through the chat view on the long
//   story (quorvel_bench_chat's ChatStoryLines; run=chat, the same 16,000 frames), and a
//   whole frame of the demo chat drawn at 1080 × 1960 (quorvel_bench_ui's
//   ChatFrameRender/1080; run=frame);
// - the game itself: the demo story played to its ending by the autoplay on the virtual
//   clock, as a whole process on the desktop and from navigation to the end of the run on
//   the page (start-up, table load and every frame of the chat view included); the page's
//   first frame after navigation; a whole frame of the chat at a choice drawn and put on
//   the canvas at 1080 × 1960; and what an English first start downloads.
// Rounds interleave the two sides; the table shows medians.
//
//   node bench/web/web-bench.mjs GAME DATA_DIR ROUNDS BENCH_BIN STORY BENCH_PAGE
// BENCH_BIN holds the desktop benchmarks, STORY the generated story (STORY/out), and
// BENCH_PAGE the bench page (bench/web/BenchPage.cpp) built for it.
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readdirSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { openBrowser, openPage, pageFolder, transcriptOf, waitForState } from '../../tests/web/browser.mjs';
import { serve } from '../../scripts/web/serve.mjs';

const [game, dataDir, roundsText, benchBin, story, benchPage] = process.argv.slice(2);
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

// One desktop benchmark: its JSON output.
function desktopBench(name, args) {
  const run = spawnSync(join(benchBin, name), args, { encoding: 'utf8', maxBuffer: 1 << 26 });
  if (run.status !== 0) throw new Error(`${name} failed: ${run.stderr}`);
  return run.stdout;
}
const desktopLoad = () => JSON.parse(desktopBench('quorvel_bench_storyload', ['load', story]).trim()).load_ms;
function googleBench(name, filter) {
  const out = JSON.parse(desktopBench(name, [`--benchmark_filter=${filter}`, '--benchmark_format=json']));
  const result = out.benchmarks[0];
  if (result.error_occurred) throw new Error(`${name}: ${result.error_message}`);
  return result;
}
const desktopChat = () => googleBench('quorvel_bench_chat', '^ChatStoryLines').lines_per_s;
// Google Benchmark's time of one iteration, in milliseconds as asked by the benchmark's unit.
const desktopFrame = () => googleBench('quorvel_bench_ui', '^ChatFrameRender/1080$').real_time;

// One run of the bench page in a fresh tab: what it reports.
async function benchPageRun(browser, base, query) {
  const page = await browser.newPage();
  await page.goto(`${base}index.html?${query}`, { waitUntil: 'load' });
  await page.waitForFunction(() => window.quorvelBench, { timeout: 600000, polling: 100 });
  const result = await page.evaluate(() => window.quorvelBench);
  await page.close();
  if (result.error) throw new Error(`the bench page (${query}): ${result.error}`);
  return result;
}

async function pageFrame(browser, base) {
  const page = await openPage(browser, `${base}?lang=en&dev-show=chat&frames=2400`);
  await waitForState(page, ['frame']);
  const ms = await page.evaluate(() => window.quorvel.timeFrames(30));
  await page.close();
  return ms;
}

const session = await openBrowser();
const benchServer = await serve(benchPage, 0);
const benchBase = `http://127.0.0.1:${benchServer.address().port}/`;
const desktop = [], web = [], first = [], frame = [];
const load = { desktop: [], page: [] }, chat = { desktop: [], page: [] }, drawn = { desktop: [], page: [] };
try {
  for (let round = 1; round <= rounds; ++round) {
    console.error(`round ${round} of ${rounds}`);
    load.desktop.push(desktopLoad());
    load.page.push((await benchPageRun(session.browser, benchBase, 'run=load')).load_ms);
    chat.desktop.push(desktopChat());
    chat.page.push((await benchPageRun(session.browser, benchBase, 'run=chat&frames=16000')).lines_per_s);
    drawn.desktop.push(desktopFrame());
    drawn.page.push((await benchPageRun(session.browser, benchBase, 'run=frame&count=60')).frame_ms);
    desktop.push(desktopRun());
    const run = await pageRun(session.browser, session.base);
    web.push(run);
    first.push(run.firstFrameMs);
    frame.push(await pageFrame(session.browser, session.base));
  }
} finally {
  await session.close();
  await new Promise((done) => benchServer.close(done));
}

// The compressed copies beside the files are other encodings of them, not more to
// download: the server sends the Brotli copy where there is one (the faces a language
// fetches later live in faces/ and are not part of an English first start).
const files = readdirSync(pageFolder).filter((name) => statSync(join(pageFolder, name)).isFile() && !/\.(br|gz)$/.test(name));
const bytes = files.reduce((sum, name) => sum + statSync(join(pageFolder, name)).size, 0);
const sent = files.reduce((sum, name) => {
  const brotli = join(pageFolder, `${name}.br`);
  return sum + (existsSync(brotli) ? statSync(brotli).size : statSync(join(pageFolder, name)).size);
}, 0);
const rate = (runs) => median(runs.map((r) => r.lines / (r.ms / 1000)));
const desktopRate = rate(desktop), webRate = rate(web);
const mib = (n) => (n / 1048576).toFixed(1);
const row = (what, sides, digits, higherIsBetter) => {
  const d = median(sides.desktop), p = median(sides.page);
  // How many times the page's cost is the desktop's (goal: at most 2).
  const times = higherIsBetter ? d / p : p / d;
  console.log(`| ${what} | ${d.toFixed(digits)} | ${p.toFixed(digits)} | ${times.toFixed(2)} |`);
};
console.log('| measure | desktop | page | page\'s cost / desktop\'s (goal ≤ 2) |');
console.log('|---|---|---|---|');
row('first load of the 100,000-line story (ms)', load, 1, false);
row('chat lines a second through the chat view, long story', chat, 0, true);
row('a whole frame of the demo chat at 1080 × 1960, drawn (ms)', drawn, 2, false);
console.log(`| demo story to the ending, whole run (ms) | ${median(desktop.map((r) => r.ms)).toFixed(0)} | ${median(web.map((r) => r.ms)).toFixed(0)} | ${(median(web.map((r) => r.ms)) / median(desktop.map((r) => r.ms))).toFixed(2)} |`);
console.log(`| chat lines a second, whole run | ${desktopRate.toFixed(0)} | ${webRate.toFixed(0)} | ${(webRate / desktopRate).toFixed(2)} |`);
console.log(`| first frame after navigation (ms) | — | ${median(first).toFixed(0)} | goal: under 2000 |`);
console.log(`| a whole frame at 1080 × 1960, drawn and put on the canvas (ms) | — | ${median(frame).toFixed(1)} | |`);
console.log(`| English first start download (MiB as sent, Brotli; raw) | — | ${mib(sent)} (${mib(bytes)}) | ${files.join(', ')} |`);
