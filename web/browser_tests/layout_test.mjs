// The page on a phone and on a desktop, light and dark, Japanese and
// English: no horizontal scrolling, axe-core finds nothing, screenshots for
// the README; the transfer budgets and the time to the first conversion.
import {after, before, describe, test} from "node:test";
import assert from "node:assert/strict";
import {mkdirSync, readdirSync, readFileSync, writeFileSync} from "node:fs";
import {join} from "node:path";
import {gzipSync} from "node:zlib";
import {artifactsDir, axeSource, siteDir, useBrowser} from "./harness.mjs";

const {withPage} = useBrowser({before, after});
mkdirSync(artifactsDir(), {recursive: true});

const layouts = [];
for (const width of [360, 1280]) {
  for (const locale of ["ja-JP", "en-US"]) {
    for (const colorScheme of ["light", "dark"]) layouts.push({width, locale, colorScheme});
  }
}

describe("every screen", () => {
  for (const {width, locale, colorScheme} of layouts) {
    const name = `${width}px-${locale.slice(0, 2)}-${colorScheme}`;
    test(`${name}: no horizontal scroll, no axe violations`, () =>
      withPage({context: {locale, colorScheme, viewport: {width, height: 760}}}, async (page) => {
        await page.keyboard.press("Enter");
        await page.waitForFunction(() => !document.body.dataset.busy);
        const widths = await page.evaluate(() => [document.documentElement.scrollWidth, window.innerWidth]);
        assert.ok(widths[0] <= widths[1], `page ${widths[0]} px wide in a ${widths[1]} px window`);
        await page.screenshot({path: join(artifactsDir(), `page-${name}.png`), fullPage: true});
        await page.addScriptTag({content: axeSource});
        const {violations} = await page.evaluate(() => window.axe.run(document));
        assert.deepEqual(violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(", ")}`), []);
      }));
  }

  // A long result, written by hand in the upper row's radix 12.
  const longResult = "#from=33&m=12&number=-123456789ABCDEFGHIJKLMNOP.1'000U2&unbounded=1&cap=1000000";
  for (const locale of ["ja-JP", "en-US"]) {
    test(`360px-${locale.slice(0, 2)}: a long result written by hand fits and passes axe`, () =>
      withPage({hash: longResult, context: {locale, viewport: {width: 360, height: 760}}}, async (page) => {
        await page.waitForFunction(() => !document.body.dataset.busy);
        assert.equal(await page.isVisible("#ByHand .lengths"), true);
        const widths = await page.evaluate(() => [document.documentElement.scrollWidth, window.innerWidth]);
        assert.ok(widths[0] <= widths[1], `page ${widths[0]} px wide in a ${widths[1]} px window`);
        await page.screenshot({path: join(artifactsDir(), `page-360px-${locale.slice(0, 2)}-long.png`), fullPage: true});
        await page.addScriptTag({content: axeSource});
        const {violations} = await page.evaluate(() => window.axe.run(document));
        assert.deepEqual(violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(", ")}`), []);
      }));
  }

  test("the notice and the error report pass axe too", () => withPage({}, async (page) => {
    await page.fill("#Edit10Seisuu", "1x");
    await page.keyboard.press("Enter");
    await page.getByRole("alertdialog").waitFor();
    await page.addScriptTag({content: axeSource});
    const {violations} = await page.evaluate(() => window.axe.run(document));
    assert.deepEqual(violations.map((v) => v.id), []);
  }));
});

// Files by what fetches them: the page at once, the unbounded part when
// its switch is first turned on.
const unboundedPart = /^(zunabi_page_unbounded\.(mjs|wasm)|unbounded_worker\.js)$/;
const gzipped = (files) => files.reduce((sum, f) => sum + gzipSync(readFileSync(join(siteDir(), f)), {level: 9}).length, 0);

test("transfer budgets: the page at most 150 KB gzipped, the unbounded part at most 120 KB more", async () => {
  const files = readdirSync(siteDir());
  const page = gzipped(files.filter((f) => !unboundedPart.test(f)));
  const unbounded = gzipped(files.filter((f) => unboundedPart.test(f)));
  console.log(`transfer, gzipped: page ${(page / 1000).toFixed(1)} KB, unbounded part ${(unbounded / 1000).toFixed(1)} KB`);
  writeFileSync(join(artifactsDir(), "sizes.json"), JSON.stringify({page, unbounded}) + "\n");
  assert.ok(page <= 150000, `${page} bytes`);
  assert.ok(unbounded <= 120000, `${unbounded} bytes`);
});

// The time is reported for the README, never asserted.
test("from navigation to the first conversion: reported, and the conversion right", () => withPage({}, async (page) => {
  const ready = Number(await page.getAttribute("body", "data-ready"));
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => document.getElementById("Edit16Seisuu").value === "1E240");
  const done = await page.evaluate(() => performance.now());
  console.log(`navigation to the first conversion possible: ${ready.toFixed(1)} ms (first result at ${done.toFixed(1)} ms)`);
  writeFileSync(join(artifactsDir(), "first-conversion.json"), JSON.stringify({ready, done}) + "\n");
  assert.equal(await page.inputValue("#Edit16Syousuu"), "7'BFA2608C6F2D593");
}));
