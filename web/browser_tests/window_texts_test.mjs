// The page's Japanese for the window's texts is the window's, character for
// character: each is a string literal in the sources of ui/.
// Usage: node window_texts_test.mjs SOURCE_DIR
import {test} from "node:test";
import assert from "node:assert/strict";
import {readdirSync, readFileSync} from "node:fs";
import {join} from "node:path";

const root = process.argv[2];
const {texts, windowKeys} = await import(join(root, "web/site/texts.js"));
const uiDir = join(root, "ui");
const literals = new Set();
for (const name of readdirSync(uiDir).filter((file) => /\.(cpp|h)$/.test(file))) {
  for (const match of readFileSync(join(uiDir, name), "utf8").matchAll(/"((?:[^"\\\n]|\\.)*)"/g)) literals.add(match[1]);
}

test("every window text of the page is one of the window's literals", () => {
  const missing = windowKeys.filter((key) => !literals.has(texts.ja[key]));
  assert.deepEqual(missing, [], "texts the window does not have: " + missing.map((k) => texts.ja[k]).join(" | "));
});

test("both languages give every key", () => {
  assert.deepEqual(Object.keys(texts.en).sort(), Object.keys(texts.ja).sort());
  for (const key of windowKeys) assert.ok(key in texts.ja, key);
});
