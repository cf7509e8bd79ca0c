// Writes an ink story of the same size and shape as the game's generated benchmark
// story (bench/StoryGenerator.cpp) and compiles it with inkjs's own compiler:
// a chain of lines by two speakers, every tenth a choice of two answers (the first
// raises Mirel by 5, the second lowers her by 5 and records an event), every seventh
// of the others a condition (Mirel above 50 raises Ostrin by 2).
//   node make-story.js LINES OUT.json
'use strict';
const fs = require('fs');
const { Compiler } = require('inkjs/full');

const words = ['the', 'light', 'over', 'harbour', 'was', 'wrong', 'again', 'tonight', 'I', 'saw',
  'it', 'from', 'the', 'roof', 'you', 'said', 'wait', 'message', 'never', 'arrived',
  'call', 'me', 'when', 'signal', 'comes', 'back', 'door', 'was', 'open', 'someone',
  'left', 'a', 'note', 'under', 'it', 'fine', 'okay', 'where', 'are', 'you'];

// A small seeded generator, so every run writes the same story.
function random(seed) {
  return () => {
    seed = (seed + 0x6d2b79f5) | 0;
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// A chat line of 3 to 20 words, as the game's generator writes them.
function line(next) {
  const count = 3 + Math.floor(next() * 18);
  const picked = [];
  for (let i = 0; i < count; ++i) picked.push(words[Math.floor(next() * words.length)]);
  const text = picked.join(' ');
  return text[0].toUpperCase() + text.slice(1) + '.';
}

function writeInk(lines) {
  const next = random(7);
  const out = ['VAR mirel = 50', 'VAR ostrin = 50', 'VAR event = 0', ''];
  for (let i = 0; i < lines; ++i) {
    const text = line(next);
    if (i % 10 === 9) {
      const cut = text.indexOf(' ', text.length / 2);
      out.push(`* [${text.slice(0, cut)}]`, '  ~ mirel += 5', `* [${text.slice(cut + 1)}]`, '  ~ mirel -= 5',
        '  ~ event += 1', '-');
      continue;
    }
    if (i % 7 === 0) out.push('{ mirel > 50:', '  ~ ostrin += 2', '}');
    out.push(i % 3 === 2 ? text : `Mirel: ${text}`);
  }
  out.push('-> END', '');
  return out.join('\n');
}

function main() {
  const [lines, target] = [Number(process.argv[2]), process.argv[3]];
  if (!(lines > 0) || !target) {
    console.error('usage: node make-story.js LINES OUT.json');
    process.exit(2);
  }
  const compiler = new Compiler(writeInk(lines));
  let story = null;
  try {
    story = compiler.Compile();
  } catch (error) {
    story = null;
  }
  if (!story || compiler.errors.length > 0) {
    console.error(['the ink story did not compile:', ...compiler.errors.slice(0, 10)].join('\n'));
    process.exit(1);
  }
  fs.writeFileSync(target, story.ToJson());
}

main();
