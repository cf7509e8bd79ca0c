// The peer's first load of a compiled ink story in a fresh process, then a walk through
// it answering every choice with its first answer (a choice counts as a line, as it
// does in the chat). Prints one JSON line:
//   {"load_ms":…,"walk_lines":…,"lines_per_s":…,"peak_rss_kb":…,"peak_rss_walk_kb":…}
// load_ms covers reading the file and making the runtime's story from it; the first
// peak is the process's resident memory at its highest after the load, the second
// after the walk.
//   node load-story.js STORY.json
// With --load-only the process prints the monotonic clock's time once the story is made
// ({"mark":"loaded","monotonic_ns":N}, for bench/ProcessRun.cpp) and ends there.
//   node load-story.js --load-only STORY.json
'use strict';
const fs = require('fs');
const { Story } = require('inkjs');

function main() {
  const loadOnly = process.argv[2] === '--load-only';
  const path = process.argv[loadOnly ? 3 : 2];
  if (!path) {
    console.error('usage: node load-story.js [--load-only] STORY.json');
    process.exit(2);
  }
  const start = process.hrtime.bigint();
  const story = new Story(fs.readFileSync(path, 'utf8'));
  const loaded = process.hrtime.bigint();
  if (loadOnly) {
    console.log(JSON.stringify({ mark: 'loaded', monotonic_ns: Number(loaded) }));
    return;
  }
  const peakLoad = process.resourceUsage().maxRSS;
  let lines = 0;
  for (;;) {
    while (story.canContinue) {
      story.Continue();
      ++lines;
    }
    if (story.currentChoices.length === 0) break;
    story.ChooseChoiceIndex(0);
    ++lines;
  }
  const walked = process.hrtime.bigint();
  const walkSeconds = Number(walked - loaded) / 1e9;
  console.log(JSON.stringify({
    load_ms: Number(loaded - start) / 1e6,
    walk_lines: lines,
    lines_per_s: lines / walkSeconds,
    peak_rss_kb: peakLoad,
    peak_rss_walk_kb: process.resourceUsage().maxRSS,
  }));
}

main();
