// The page on a phone and on a desktop, light and dark, Japanese and
// English: no horizontal scrolling, axe-core finds nothing, screenshots for
// the README; the transfer budgets and the time to the first conversion.
import {after, before, describe, test} from "node:test";
import assert from "node:assert/strict";
import {mkdirSync, readdirSync, readFileSync, writeFileSync} from "node:fs";
import {join} from "node:path";
import {gzipSync} from "node:zlib";
import {answerBoxes, artifactsDir, axeSource, description, siteDir, useBrowser} from "./harness.mjs";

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
        // The title's parenthesis is never broken across lines.
        assert.equal(await page.locator("h1 .keep").evaluate((node) => node.getClientRects().length), 1);
        // The lower row reads "Radix 16" in English, "16進法" in Japanese.
        const [word, field] = await Promise.all(
          [locale === "en-US" ? "#Panel16shin .radix-before" : "#Panel16shin .radix-after", "#EditBase"].map(
            (selector) => page.locator(selector).boundingBox()));
        assert.ok(word.width > 0 && (locale === "en-US" ? word.x < field.x : word.x > field.x), "the row's name");
        // The default arrow is filled, unlike the other, and says so to a screen reader.
        const fills = await page.evaluate(() => ["Button10To16", "Button16To10"].map(
          (id) => getComputedStyle(document.getElementById(id)).backgroundColor));
        assert.notEqual(fills[0], fills[1]);
        assert.equal(await description(page, "Button10To16"),
                     locale === "en-US" ? "Enter presses it" : "Enter で押されます");
        assert.equal(await description(page, "Button16To10"), "");
        await page.addScriptTag({content: axeSource});
        const {violations} = await page.evaluate(() => window.axe.run(document));
        assert.deepEqual(violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(", ")}`), []);
      }));
  }

  // The box with its panel "As a float" open, a bit flipped and the
  // simplest fraction shown; at 360 px every control of the panel is at
  // least 44 px with 8 px between, binary128's 113 bits wrapping too.
  for (const {width, locale, colorScheme} of layouts) {
    const name = `${width}px-${locale.slice(0, 2)}-${colorScheme}-float`;
    test(`${name}: the float panel fits, passes axe, and its controls are large enough`, () =>
      withPage({layout: "box", context: {locale, colorScheme, viewport: {width, height: 760}}}, async (page) => {
        const panelShows = (text) => page.waitForFunction((expected) =>
          document.getElementById("FloatPanel")?.hidden === false &&
          document.getElementById("FloatHeadline").textContent.includes(expected) && !document.body.dataset.busy, text);
        await page.fill("#ToRadix", "10");
        await page.fill("#Number", "20.8333333");
        await panelShows("20.8333333");
        await page.waitForFunction(() => !document.getElementById("GuessShown").hidden);
        for (const format of ["binary64", "binary128"]) {
          await page.selectOption("#FloatFormat", format);
          await panelShows(format);
          await page.locator("#FloatPanel button.bit").first().click();
          await panelShows(" 0x");
          const widths = await page.evaluate(() => [document.documentElement.scrollWidth, window.innerWidth]);
          assert.ok(widths[0] <= widths[1], `page ${widths[0]} px wide in a ${widths[1]} px window`);
          await page.locator("#FloatPanel").screenshot({path: join(artifactsDir(), `page-${name}-${format}.png`)});
          await page.addScriptTag({content: axeSource});
          const {violations} = await page.evaluate(() => window.axe.run(document));
          assert.deepEqual(violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(", ")}`), [], format);
          if (width !== 360) continue;
          const boxes = await page.evaluate(() => [...document.querySelectorAll("#FloatPanel button, #FloatPanel input, " +
            "#FloatPanel select")].map((control) => {
            const {x, y, width: w, height: h} = control.getBoundingClientRect();
            return {name: control.getAttribute("aria-label") || control.id, x, y, w, h};
          }));
          assert.deepEqual(boxes.filter(({w, h}) => w < 44 || h < 44), [], format);
          // Any two of them 8 px apart at least, across or down.
          const close = [];
          for (const [k, a] of boxes.entries()) {
            for (const b of boxes.slice(k + 1)) {
              const apart = Math.max(b.x - (a.x + a.w), a.x - (b.x + b.w), b.y - (a.y + a.h), a.y - (b.y + b.h));
              if (apart < 7.5) close.push(`${a.name} ~ ${b.name}: ${apart.toFixed(1)} px`);
            }
          }
          assert.deepEqual(close, [], format);
        }
      }));
  }

  // After a notice and then an error: the note beside the result and a field
  // marked not current, on a phone, in both languages and themes.
  for (const locale of ["ja-JP", "en-US"]) {
    for (const colorScheme of ["light", "dark"]) {
      const name = `360px-${locale.slice(0, 2)}-${colorScheme}-marked`;
      test(`${name}: the marks of a conversion read in part and cut short fit and pass axe`, () =>
        withPage({context: {locale, colorScheme, viewport: {width: 360, height: 760}}}, async (page) => {
          await page.setChecked("#WindowRules", true);
          await page.fill("#Edit10Syousuu", "12341");
          await page.fill("#Edit10Seisuu", "1x");
          await page.keyboard.press("Enter");
          assert.equal((await answerBoxes(page)).length, 2);
          assert.equal(await page.isVisible("#Panel16shinRead"), true);
          assert.equal(await page.isVisible("#Edit16SyousuuStale"), true);
          const widths = await page.evaluate(() => [document.documentElement.scrollWidth, window.innerWidth]);
          assert.ok(widths[0] <= widths[1], `page ${widths[0]} px wide in a ${widths[1]} px window`);
          await page.screenshot({path: join(artifactsDir(), `page-${name}.png`), fullPage: true});
          await page.addScriptTag({content: axeSource});
          const {violations} = await page.evaluate(() => window.axe.run(document));
          assert.deepEqual(violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(", ")}`), []);
        }));
    }
  }

  // A long result, written by hand in the upper row's radix 12.
  const longResult = "#from=33&m=12&number=-123456789ABCDEFGHIJKLMNOP.1'000U2&cap=1000000";
  for (const locale of ["ja-JP", "en-US"]) {
    test(`360px-${locale.slice(0, 2)}: a long result written by hand fits and passes axe`, () =>
      withPage({hash: longResult, context: {locale, viewport: {width: 360, height: 760}}}, async (page) => {
        await page.waitForFunction(() => !document.body.dataset.busy);
        assert.equal(await page.isVisible("#ByHand .lengths"), true);
        // Each long field's length beneath it, where a phone shows it: the
        // whole part as a count, the fraction by its runs.
        const whole = await page.inputValue("#Edit10Seisuu");
        const count = new Intl.NumberFormat(locale).format(whole.length);
        assert.equal(await page.locator("#Edit10SeisuuLength").textContent(),
                     locale === "en-US" ? `${count} digits` : `${count} 桁`);
        assert.equal(await page.isVisible("#Edit10SeisuuLength"), true);
        assert.match(await page.locator("#Edit10SyousuuLength").textContent(),
                     locale === "en-US" ? /^1 digit before the recurring part, [\d,]+ digits recurring$/ :
                       /^循環節の前 1 桁、循環節 [\d,]+ 桁$/);
        assert.equal(await page.isVisible("#Edit10SyousuuLength"), true);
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

// Files by what fetches them: the first load, with the any-size part it
// starts in, the window's module when its rules are first chosen, the
// working's when the working is first shown, and the panel "As a float"'s
// after the box's first result.
const windowPart = /^zunabi_page\.(mjs|wasm)$/;
const workingPart = /^(zunabi_page_working\.(mjs|wasm)|working\.(js|css))$/;
const floatPart = /^(zunabi_page_float\.(mjs|wasm)|float(_worker)?\.(js|css))$/;
const later = (f) => windowPart.test(f) || workingPart.test(f) || floatPart.test(f);
const gzipped = (files) => files.reduce((sum, f) => sum + gzipSync(readFileSync(join(siteDir(), f)), {level: 9}).length, 0);

test("transfer budgets: the first load at most 165 KB gzipped in all, the window's module at most 50 KB more, " +
  "the working's at most 160 KB more, the float panel's at most 170 KB more", async () => {
    const files = readdirSync(siteDir());
    const first = gzipped(files.filter((f) => !later(f)));
    const windowModule = gzipped(files.filter((f) => windowPart.test(f)));
    const workingModule = gzipped(files.filter((f) => workingPart.test(f)));
    const floatModule = gzipped(files.filter((f) => floatPart.test(f)));
    console.log(`transfer, gzipped: first load ${(first / 1000).toFixed(1)} KB, ` +
                `the window's module ${(windowModule / 1000).toFixed(1)} KB, ` +
                `the working's module ${(workingModule / 1000).toFixed(1)} KB, ` +
                `the float panel's ${(floatModule / 1000).toFixed(1)} KB`);
    writeFileSync(join(artifactsDir(), "sizes.json"),
                  JSON.stringify({first, window: windowModule, working: workingModule, float: floatModule}) + "\n");
    // The any-size module carries the reader of typed literals (prefixes,
    // exponents, groups) the page's one box will take; the rows' module
    // writes the numbers in the page's sentences. Under the 200 KB a first
    // visit may fetch, with room kept.
    assert.ok(first <= 165000, `${first} bytes`);
    assert.ok(windowModule <= 50000, `${windowModule} bytes`);
    assert.ok(workingModule <= 160000, `${workingModule} bytes`);
    assert.ok(floatModule <= 170000, `${floatModule} bytes`);
  });

test("what a load fetches, the worker's too, up to its first conversion: nothing of the window's module, " +
  "the working's nor the float panel's", () =>
  withPage({}, async (page) => {
    const fetched = [];
    page.on("request", (request) => fetched.push(new URL(request.url()).pathname.slice(1)));
    await page.reload();
    await page.waitForSelector("body[data-ready]");
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => document.getElementById("Edit16Seisuu").value === "1E240");
    assert.ok(fetched.includes("zunabi_page_unbounded.wasm"), fetched.join(" "));
    assert.deepEqual(fetched.filter(later), []);
  }));

// The service worker blocked, as a request it answered is never routed.
test("in the box, the float panel's files are fetched after the first result, none before", () =>
  withPage({layout: "box", context: {serviceWorkers: "block"}}, async (page, context) => {
    const before = [];
    const fetched = [];
    // The page as first opened has fetched the panel's files by the time it
    // shows: none of its requests can then meet the route after the reload.
    await page.waitForFunction(() => document.getElementById("FloatPanel")?.hidden === false);
    await context.route((url) => floatPart.test(url.pathname.slice(1)), async (route) => {
      fetched.push(new URL(route.request().url()).pathname.slice(1));
      if (!(await page.evaluate(() => document.body.dataset.firstResult))) before.push(route.request().url());
      await route.continue();
    });
    await page.reload();
    await page.waitForFunction(() => document.getElementById("FloatPanel")?.hidden === false);
    assert.deepEqual(before, []);
    for (const name of ["float.js", "float.css", "float_worker.js", "zunabi_page_float.mjs", "zunabi_page_float.wasm"]) {
      assert.ok(fetched.includes(name), `${name} not in ${fetched.join(" ")}`);
    }
  }));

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
