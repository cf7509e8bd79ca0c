// Prints the table of scripts/bench.sh from the results of its rounds: medians of
// each side and their ratios.
//   node report.js FOLDER ROUNDS
'use strict';
const fs = require('fs');
const path = require('path');

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

function jsonLines(file) {
  return fs.readFileSync(file, 'utf8').split('\n').filter((line) => line.trim()).map((line) => JSON.parse(line));
}

function chatLinesPerSecond(folder, rounds) {
  const values = [];
  for (let round = 1; round <= rounds; ++round) {
    const result = JSON.parse(fs.readFileSync(path.join(folder, `chat-${round}.json`), 'utf8'));
    const run = result.benchmarks.find((b) => b.name.startsWith('ChatStoryLines'));
    if (!run || run.error_occurred) throw new Error(`round ${round}: ChatStoryLines did not run`);
    values.push(run.lines_per_s);
  }
  return values;
}

function main() {
  const [folder, rounds] = [process.argv[2], Number(process.argv[3])];
  const peer = jsonLines(path.join(folder, 'peer.jsonl'));
  const ours = jsonLines(path.join(folder, 'load.jsonl'));
  const peerLoad = median(peer.map((r) => r.load_ms));
  const ourLoad = median(ours.map((r) => r.load_ms));
  const peerMemory = median(peer.map((r) => r.peak_rss_kb)) / 1024;
  const ourMemory = median(ours.map((r) => r.peak_rss_kb)) / 1024;
  const peerLines = median(peer.map((r) => r.lines_per_s));
  const ourLines = median(chatLinesPerSecond(folder, rounds));
  const rows = [
    ['load of a 100,000-line story, fresh process', `${ourLoad.toFixed(1)} ms`, `${peerLoad.toFixed(1)} ms`,
      `${(peerLoad / ourLoad).toFixed(1)} × faster`],
    ['peak resident memory after the load', `${ourMemory.toFixed(1)} MB`, `${peerMemory.toFixed(1)} MB`,
      `${(ourMemory / peerMemory).toFixed(2)} of the peer's`],
    ['lines per second (ours through the chat view)', ourLines.toFixed(0), peerLines.toFixed(0),
      `${(ourLines / peerLines).toFixed(2)} × the peer's`],
  ];
  const peerProcess = jsonLines(path.join(folder, 'peer-process.jsonl'));
  const gameProcess = jsonLines(path.join(folder, 'game-process.jsonl'));
  for (const run of [...peerProcess, ...gameProcess]) {
    if (run.exit !== 0) throw new Error(`a whole-process run failed: ${JSON.stringify(run)}`);
  }
  const peerLoaded = median(peerProcess.map((r) => r.marks.loaded));
  const peerProcessMemory = median(peerProcess.map((r) => r.peak_rss_kb)) / 1024;
  const firstFrame = median(gameProcess.map((r) => r.marks.first_frame));
  const lobby = median(gameProcess.map((r) => r.marks.lobby));
  const gameMemory = median(gameProcess.map((r) => r.peak_rss_kb)) / 1024;
  rows.push(
    ['whole process: start to the loading screen\'s first frame (peer: to the story made)', `${firstFrame.toFixed(1)} ms`,
      `${peerLoaded.toFixed(1)} ms`, `${(peerLoaded / firstFrame).toFixed(1)} × sooner`],
    ['whole process: start to the lobby set up and drawn (peer: to the story made)', `${lobby.toFixed(1)} ms`,
      `${peerLoaded.toFixed(1)} ms`, `${(peerLoaded / lobby).toFixed(1)} × sooner`],
    ['whole process: peak resident memory (ours: the game to its lobby)', `${gameMemory.toFixed(1)} MB`,
      `${peerProcessMemory.toFixed(1)} MB`, `${(gameMemory / peerProcessMemory).toFixed(2)} of the peer's`]);
  const idle = JSON.parse(fs.readFileSync(path.join(folder, 'idle.json'), 'utf8')).benchmarks;
  const idleAt = (lines) => {
    const run = idle.find((b) => b.name === `ChatIdleFrameUnmeasured/${lines}`);
    if (!run || run.error_occurred) throw new Error(`ChatIdleFrameUnmeasured/${lines} did not run`);
    return run.real_time;
  };
  const idleTimes = [100, 10000, 100000].map(idleAt);
  rows.push(['idle chat frame, restored without heights, 100 · 10,000 · 100,000 lines (step, draw list, render)',
    idleTimes.map((t) => `${t.toFixed(2)} µs`).join(' · '), '—',
    `100,000 ÷ 100: ${(idleTimes[2] / idleTimes[0]).toFixed(2)}`]);
  const baselineFile = path.join(folder, 'baseline.jsonl');
  if (fs.existsSync(baselineFile)) {
    const baseline = jsonLines(baselineFile);
    const baseLoad = median(baseline.map((r) => r.load_ms));
    const baseMemory = median(baseline.map((r) => r.peak_rss_kb)) / 1024;
    rows.push(
      ['baseline load (older code), fresh process', `${baseLoad.toFixed(1)} ms`, `${peerLoad.toFixed(1)} ms`,
        `${(peerLoad / baseLoad).toFixed(1)} × faster; ours now ${(baseLoad / ourLoad).toFixed(2)} × faster than it`],
      ['baseline peak resident memory', `${baseMemory.toFixed(1)} MB`, `${peerMemory.toFixed(1)} MB`,
        `${(baseMemory / peerMemory).toFixed(2)} of the peer's; ours ${(ourMemory / baseMemory).toFixed(2)} of it`]);
  }
  console.log(`Medians of ${rounds} rounds, interleaved:\n`);
  console.log('| Benchmark | Quorvel | inkjs | Ratio |');
  console.log('|---|---|---|---|');
  for (const row of rows) console.log(`| ${row.join(' | ')} |`);
}

main();
