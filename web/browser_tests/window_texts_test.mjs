// The page's Japanese for the texts it shares with the window is the
// window's, as the site was built: each against the window's data file.
// Usage: node window_texts_test.mjs SITE_DIR WINDOW_TEXTS_JSON
import {test} from "node:test";
import assert from "node:assert/strict";
import {readFileSync} from "node:fs";
import {join} from "node:path";
import {pathToFileURL} from "node:url";

const [site, windowTextsFile] = process.argv.slice(2);
const {texts} = await import(pathToFileURL(join(site, "texts.js")));
const windowTexts = JSON.parse(readFileSync(windowTextsFile, "utf8"));

// Which of the window's texts each of the page's is, written here from what
// each means rather than taken from texts.js, so that a page text bound to
// the wrong window text (the two arrows' names swapped) fails.
const shared = [
  ["title", "Title"],
  ["decimalRow", "DecimalRowLabel"],
  ["radixRow", "RadixRowName"],
  ["wholePartName", "WholePartName"],
  ["fractionPartName", "FractionPartName"],
  ["editBase", "RadixFieldName"],
  ["button10To16", "DownArrowName"],
  ["button16To10", "UpArrowName"],
  ["explanation", "Explanation"],
  ["copyRow", "CopyRow"],
  ["pasteRow", "PasteRow"],
  ["ok", "NoticeOk"],
  ["digitCount", "DigitCount"],
  ["recurringDigitCounts", "RecurringDigitCounts"],
  ["rowName", "RowName"],
  ["resultHeard", "ResultHeard"],
  ["longResultHeard", "LongResultHeard"],
];

test("the page's Japanese is the window's text for what it names", () => {
  for (const [key, name] of shared) {
    assert.ok(name in windowTexts, `the window has no ${name}`);
    assert.equal(texts.ja[key], windowTexts[name], `ja.${key} against the window's ${name}`);
  }
});

test("both languages give every key a text", () => {
  assert.deepEqual(Object.keys(texts.en).sort(), Object.keys(texts.ja).sort());
  for (const [language, table] of Object.entries(texts)) {
    for (const [key, text] of Object.entries(table)) {
      assert.ok(typeof text === "string" && text !== "", `${language}.${key}`);
    }
  }
});
