// The panel "As a float" beneath the box's result: the box's number as a
// format stores it, its bits as toggle buttons whose flip shows the value
// those bits hold, a bit pattern typed, the simplest fraction behind a
// number typed with an end; named in both languages, none under the
// window's layout.
import {after, before, describe, test} from "node:test";
import assert from "node:assert/strict";
import {spawnSync} from "node:child_process";
import {announced, useBrowser} from "./harness.mjs";

const {withPage} = useBrowser({before, after});
const english = {layout: "box", context: {locale: "en-US"}};

// The panel once its headline says expected (a text it holds); its
// headline, and its facts by their labels, for the comparisons.
async function panelOnce(page, expected) {
  try {
    await page.waitForFunction((text) => {
      const panel = document.getElementById("FloatPanel");
      return panel && !panel.hidden && !document.getElementById("FloatShown").hidden &&
        document.getElementById("FloatHeadline").textContent.includes(text);
    }, expected, {timeout: 10000});
  } catch {
    // Falls through: the comparisons say what was shown.
  }
  return page.evaluate(() => {
    const facts = {};
    const items = [...document.querySelectorAll("#FloatFacts > *")];
    for (let k = 0; k + 1 < items.length; k += 2) facts[items[k].textContent] = items[k + 1].textContent;
    const fields = Object.fromEntries([...document.querySelectorAll(".float-field")].map((group) =>
      [group.dataset.field, [...group.querySelectorAll("button.bit")].map((b) => b.textContent).join("")]));
    return {headline: document.getElementById("FloatHeadline")?.textContent ?? "", facts, fields};
  });
}

async function typeNumber(page, number, to = "10") {
  await page.fill("#ToRadix", to);
  await page.fill("#Number", number);
}

const exactTenth = "0.1000000000000000055511151231257827021181583404541015625";

describe("the box's number as a float", () => {
  test("0.1 as binary64: its bits, hex float, exact value and p/q, error, shortest and neighbours", () =>
    withPage(english, async (page) => {
      await typeNumber(page, "0.1");
      const shown = await panelOnce(page, "0.1 as binary64");
      assert.equal(shown.headline, `0.1 as binary64: ${exactTenth} (normal, rounded up)`);
      assert.deepEqual(shown.facts, {
        "bits": "0x3FB999999999999A",
        "hex float": "0x1.999999999999ap-4",
        "exact value": `${exactTenth} = 3602879701896397/36028797018963968`,
        "error (stored - typed)": "+1/180143985094819840 = +0.4 ulp",
        "shortest decimal that reads back": "0.1",
        "next below": "0x1.9999999999999p-4",
        "next above": "0x1.999999999999bp-4",
      });
      assert.deepEqual(shown.fields, {sign: "0", exponent: "01111111011",
                                      significand: "1001100110011001100110011001100110011001100110011010"});
      assert.equal(await page.getByRole("region", {name: "As a float"}).count(), 1);
      // The exact value in the To radix.
      await page.fill("#ToRadix", "2");
      assert.match((await panelOnce(page, "as binary64: 0.0001")).facts["exact value"], /^0\.0001100110011/);
    }));

  test("another format, an overflow and an underflow said as such", () => withPage(english, async (page) => {
    await typeNumber(page, "0.1");
    await panelOnce(page, "0.1 as binary64");
    await page.selectOption("#FloatFormat", "binary16");
    const half = await panelOnce(page, "0.1 as binary16");
    assert.equal(half.facts.bits, "0x2E66");
    assert.deepEqual(half.fields, {sign: "0", exponent: "01011", significand: "1001100110"});
    await page.fill("#Number", "1e9999");
    assert.equal((await panelOnce(page, "1e9999 as binary16")).headline,
                 "1e9999 as binary16: inf (infinity, rounded up, overflow to infinity)");
    await page.selectOption("#FloatFormat", "binary128");
    await page.fill("#Number", "1e-99999");
    assert.match((await panelOnce(page, "1e-99999 as binary128")).headline, /\(zero, rounded down, underflow to zero\)$/);
  }));

  test("flipping the sign bit shows -0.1's bits and value, says it, and keeps the focus", () =>
    withPage(english, async (page) => {
      await typeNumber(page, "0.1");
      await panelOnce(page, "0.1 as binary64");
      const sign = page.getByRole("button", {name: "sign bit 0", exact: true});
      assert.equal(await sign.getAttribute("aria-pressed"), "false");
      await sign.click();
      const flipped = await panelOnce(page, "0xBFB9");
      assert.equal(flipped.facts.bits, "0xBFB999999999999A");
      assert.equal(flipped.facts["exact value"], `-${exactTenth} = -3602879701896397/36028797018963968`);
      assert.equal(flipped.facts["shortest decimal that reads back"], "-0.1");
      assert.equal(flipped.headline, `the binary64 bits 0xBFB999999999999A: -${exactTenth} (normal)`);
      assert.equal(await sign.getAttribute("aria-pressed"), "true");
      assert.equal(await page.evaluate(() => document.activeElement.getAttribute("aria-label")), "sign bit 0");
      assert.equal(await announced(page), flipped.headline);
      // The pattern it made is the bits field's, and stays after another flip.
      assert.equal(await page.inputValue("#FloatBits"), "0xBFB999999999999A");
      await page.getByRole("button", {name: "exponent bit 0", exact: true}).click();
      assert.equal((await panelOnce(page, "0xBFA9")).facts.bits, "0xBFA999999999999A");
    }));

  test("quick flips all count: a double click leaves the bit as it was, three clicks flip it", () =>
    withPage(english, async (page) => {
      await typeNumber(page, "1");
      await panelOnce(page, "1 as binary64");
      const bit = page.getByRole("button", {name: "exponent bit 0", exact: true});
      await bit.dblclick();
      assert.equal((await panelOnce(page, "the binary64 bits 0x3FF0000000000000")).facts.bits, "0x3FF0000000000000");
      await bit.click({clickCount: 3});
      assert.equal((await panelOnce(page, "the binary64 bits 0x3FE0000000000000")).facts.bits, "0x3FE0000000000000");
      // Held down: five presses of Space, one after the other.
      await bit.focus();
      for (let k = 0; k < 5; k += 1) await page.keyboard.press("Space");
      assert.equal((await panelOnce(page, "the binary64 bits 0x3FF0000000000000")).facts.bits, "0x3FF0000000000000");
    }));

  test("another format after a flip shows the box's number in it; a pattern typed stays", () =>
    withPage(english, async (page) => {
      await typeNumber(page, "0.1");
      await panelOnce(page, "0.1 as binary64");
      await page.getByRole("button", {name: "sign bit 0", exact: true}).click();
      await panelOnce(page, "0xBFB9");
      await page.selectOption("#FloatFormat", "binary16");
      assert.equal((await panelOnce(page, "0.1 as binary16")).facts.bits, "0x2E66");
      assert.equal(await page.inputValue("#FloatBits"), "");
      await page.fill("#FloatBits", "7C00");
      await panelOnce(page, "the binary16 bits 7C00");
      await page.selectOption("#FloatFormat", "binary32");
      await page.waitForFunction(() => !document.getElementById("FloatFailure").hidden);
      assert.match(await page.textContent("#FloatFailure"), /^7C00 is not a bit pattern of binary32: /);
    }));

  test("the keyboard: each field one stop of Tab, the arrows along its bits, Space flips", () =>
    withPage(english, async (page) => {
      await typeNumber(page, "0.1");
      await panelOnce(page, "0.1 as binary64");
      await page.focus("#FloatBits");
      const focused = () => page.evaluate(() => document.activeElement.getAttribute("aria-label"));
      await page.keyboard.press("Tab");
      assert.equal(await focused(), "sign bit 0");
      await page.keyboard.press("Tab");
      assert.equal(await focused(), "exponent bit 10");
      await page.keyboard.press("ArrowRight");
      await page.keyboard.press("ArrowRight");
      assert.equal(await focused(), "exponent bit 8");
      await page.keyboard.press("End");
      assert.equal(await focused(), "exponent bit 0");
      await page.keyboard.press("Space");
      assert.equal((await panelOnce(page, "0x3FA9")).facts.bits, "0x3FA999999999999A");
      assert.equal(await focused(), "exponent bit 0");
      await page.keyboard.press("Tab");
      assert.equal(await focused(), "significand bit 51");
      // Back into a field: on the bit last used there.
      await page.keyboard.press("Shift+Tab");
      assert.equal(await focused(), "exponent bit 0");
    }));

  test("-0 keeps its sign in the exact value", () => withPage(english, async (page) => {
    await typeNumber(page, "-0");
    const shown = await panelOnce(page, "-0 as binary64");
    assert.equal(shown.facts.bits, "0x8000000000000000");
    assert.equal(shown.facts["exact value"], "-0");
  }));

  // Patterns typed: each its value, NaNs quiet or signalling, a bad one its error.
  const patterns = [
    {bits: "0x3FF0000000000000", says: "the binary64 bits 0x3FF0000000000000: 1 (normal)"},
    {bits: "0b0011111111110000000000000000000000000000000000000000000000000000",
     says: "the binary64 bits 0b0011111111110000000000000000000000000000000000000000000000000000: 1 (normal)"},
    {bits: "7FF8000000000000", says: "the binary64 bits 7FF8000000000000: nan (quiet NaN)"},
    {bits: "0x7FF4000000000000", says: "the binary64 bits 0x7FF4000000000000: nan (signalling NaN)",
     payload: "0x4000000000000"},
    {bits: "0x0000000000000001", says: "(subnormal)"},
  ];
  for (const {bits, says, payload} of patterns) {
    test(`the pattern ${bits} typed shows ${says}`, () => withPage(english, async (page) => {
      await typeNumber(page, "0.1");
      await panelOnce(page, "0.1 as binary64");
      await page.fill("#FloatBits", bits);
      const shown = await panelOnce(page, says);
      assert.ok(shown.headline.endsWith(says), shown.headline);
      if (payload) assert.equal(shown.facts["NaN payload"], payload);
      assert.equal(await page.getAttribute("#FloatBits", "aria-invalid"), "false");
    }));
  }

  test("a pattern too wide says so beside the field, which is marked invalid", () =>
    withPage(english, async (page) => {
      await typeNumber(page, "0.1");
      await panelOnce(page, "0.1 as binary64");
      await page.fill("#FloatBits", "0x10000000000000000");
      await page.waitForFunction(() => !document.getElementById("FloatFailure").hidden);
      assert.equal(await page.textContent("#FloatFailure"), "0x10000000000000000 is wider than the 64 bits of binary64.");
      assert.equal(await page.getAttribute("#FloatBits", "aria-invalid"), "true");
      assert.equal(await page.isVisible("#FloatShown"), false);
      // Emptied, the field gives the box's number back.
      await page.fill("#FloatBits", "");
      assert.equal((await panelOnce(page, "0.1 as binary64")).facts.bits, "0x3FB999999999999A");
    }));

  test("the simplest fraction of a decimal that ends, none for P/Q or a recurring one", () =>
    withPage(english, async (page) => {
      await typeNumber(page, "20.8333333");
      await panelOnce(page, "20.8333333 as binary64");
      await page.waitForFunction(() => !document.getElementById("GuessShown").hidden);
      const guess = page.getByRole("region", {name: "Simplest fraction"});
      assert.equal(await guess.locator("#GuessText").textContent(), "125/6 = 20.8'3");
      await page.fill("#Number", "3.14159");
      await page.waitForFunction(() => document.getElementById("GuessText").textContent.startsWith("355/113 = "));
      for (const number of ["1/7", "0.'3"]) {
        await page.fill("#Number", number);
        await panelOnce(page, `${number} as binary64`);
        assert.equal(await page.isVisible("#GuessShown"), false, number);
      }
    }));

  test("a number of 10^5 digits: the page answers meanwhile, and the newer number's float is shown", () =>
    withPage(english, async (page) => {
      await typeNumber(page, "0.1");
      await panelOnce(page, "0.1 as binary64");
      await page.fill("#Number", "0." + "3".repeat(100000));
      // Its float and fraction are worked out off the page's thread.
      const started = Date.now();
      await page.evaluate(() => document.getElementById("FloatHeadline").textContent);
      assert.ok(Date.now() - started < 1000, `the page answered after ${Date.now() - started} ms`);
      await page.fill("#Number", "0.5");
      const shown = await panelOnce(page, "0.5 as binary64");
      assert.equal(shown.facts.bits, "0x3FE0000000000000");
      await page.waitForTimeout(1500);
      assert.equal((await panelOnce(page, "0.5 as binary64")).facts.bits, "0x3FE0000000000000");
    }));
});

describe("the panel goes with the result", () => {
  test("an error in the box, typed while the panel works, hides it; the next result shows it again", () =>
    withPage(english, async (page) => {
      await typeNumber(page, "0.1");
      await panelOnce(page, "0.1 as binary64");
      await page.fill("#Number", "0.2");
      await page.fill("#Number", "1x");
      await page.waitForFunction(() => !document.getElementById("NumberError").hidden && !document.body.dataset.busy);
      await page.waitForTimeout(300);
      assert.equal(await page.isVisible("#FloatPanel"), false);
      await page.fill("#Number", "0.25");
      assert.equal((await panelOnce(page, "0.25 as binary64")).facts.bits, "0x3FD0000000000000");
    }));
});

describe("names and languages", () => {
  test("each field a named group, each bit named by its place, in both languages", () =>
    withPage(english, async (page) => {
      await typeNumber(page, "0.1");
      await panelOnce(page, "0.1 as binary64");
      const names = {
        en: {groups: ["sign", "exponent", "significand"], bits: ["sign bit 0", "exponent bit 10", "exponent bit 3",
                                                                 "significand bit 51", "significand bit 0"],
             controls: [["combobox", "Format"], ["textbox", "Bits"], ["region", "As a float"]]},
        ja: {groups: ["符号", "指数", "仮数"], bits: ["符号のビット 0", "指数のビット 10", "指数のビット 3",
                                                  "仮数のビット 51", "仮数のビット 0"],
             controls: [["combobox", "形式"], ["textbox", "ビット列"], ["region", "浮動小数点数として"]]},
      };
      for (const language of ["en", "ja"]) {
        if (language === "ja") {
          await page.getByRole("button", {name: "ページを日本語にする"}).click();
          await panelOnce(page, "0.1 を binary64 にすると");
        }
        const {groups, bits, controls} = names[language];
        for (const name of groups) {
          assert.equal(await page.getByRole("group", {name, exact: true}).count(), 1, name);
        }
        for (const name of bits) assert.equal(await page.getByRole("button", {name, exact: true}).count(), 1, name);
        for (const [role, name] of controls) {
          assert.equal(await page.getByRole(role, {name, exact: true}).count(), 1, `${role} ${name}`);
        }
        // Each bit's button in its group, 1 + 11 + 52 of them.
        assert.equal(await page.getByRole("group", {name: groups[1], exact: true}).getByRole("button").count(), 11);
        assert.equal(await page.locator("#FloatPanel button.bit").count(), 64);
      }
      // A flip after the switch keeps the language.
      await page.getByRole("button", {name: "符号のビット 0", exact: true}).click();
      const flipped = await panelOnce(page, "binary64 のビット 0xBFB999999999999A");
      assert.ok(flipped.headline.startsWith("binary64 のビット 0xBFB999999999999A"), flipped.headline);
      assert.equal(await announced(page), flipped.headline);
      assert.equal(await page.inputValue("#FloatBits"), "0xBFB999999999999A");
      // The switch back keeps the pattern, and says it in English.
      await page.getByRole("button", {name: "Switch the page to English"}).click();
      assert.equal((await panelOnce(page, "the binary64 bits 0xBFB999999999999A")).facts.bits, "0xBFB999999999999A");
    }));
});

describe("the window's layout", () => {
  for (const [name, id] of [["the window's rules", "WindowRules"], ["the two rows", "TwoRows"]]) {
    test(`${name}: no panel`, () => withPage(english, async (page) => {
      await typeNumber(page, "0.1");
      await panelOnce(page, "0.1 as binary64");
      await page.setChecked(`#${id}`, true);
      await page.waitForFunction(() => !document.body.dataset.busy);
      assert.equal(await page.isVisible("#FloatPanel"), false);
      assert.equal(await page.getByRole("region", {name: "As a float"}).count(), 0);
    }));
  }

  test("a load in the window's layout fetches nothing of the panel", () => withPage({context: {locale: "en-US"}},
    async (page) => {
      const fetched = [];
      page.on("request", (request) => fetched.push(new URL(request.url()).pathname.slice(1)));
      await page.reload();
      await page.waitForSelector("body[data-ready]");
      await page.keyboard.press("Enter");
      await page.waitForFunction(() => !document.body.dataset.busy);
      await page.waitForTimeout(500);
      assert.deepEqual(fetched.filter((file) => /float/.test(file)), []);
      assert.equal(await page.locator("#FloatPanel").count(), 0);
    }));
});

// The panel says what zunabi-cli --float says of the same number, with the
// same labels, in each language: its first line, the parts' line and each
// labelled line the panel shows.
describe("the same as zunabi-cli", () => {
  const cli = process.env.ZUNABI_CLI;
  const exactLabel = {en: "exact value", ja: "正確な値"};
  const cases = [
    {number: "0.1", format: "binary32"},
    {number: "-1e-40", format: "binary32"},
    {number: "65520", format: "binary16"},
    {number: "1/3", format: "bfloat16"},
    {number: "FF.8", from: "16", to: "2", format: "x87"},
    {number: "2.5e-4950", format: "x87"},
    {bits: "0x7FBFFFFF", format: "binary32"},
    {bits: "0xFFFF0000000000000000000000000000", format: "binary128"},
  ];
  for (const language of ["en", "ja"]) {
    for (const {number, bits, format, from = "10", to = "10"} of cases) {
      test(`${language}: ${bits ?? number} as ${format}`, {skip: !cli && "ZUNABI_CLI is not set"}, () =>
        withPage({layout: "box", context: {locale: language === "en" ? "en-US" : "ja-JP"}}, async (page) => {
          // A pattern has no radix to be read in: --bits takes no --from.
          const args = ["--float", format, ...(bits ? ["--bits"] : ["--from", from]), "--to", to, "--", bits ?? number];
          const run = spawnSync(cli, args, {encoding: "utf8",
                                            env: {...process.env, LC_ALL: language === "en" ? "C.UTF-8" : "ja_JP.UTF-8"}});
          assert.equal(run.status, 0, run.stderr);
          // The headline, the bits, the fields in binary (the buttons), the parts, the rest labelled.
          const [headline, bitsLine, , parts, ...rest] = run.stdout.trimEnd().split("\n");
          const labelled = [bitsLine, ...rest];
          await page.fill("#FromRadix", from);
          await page.fill("#ToRadix", to);
          await page.fill("#Number", bits ? "1" : number);
          await panelOnce(page, bits ? "1 " : `${number} `);
          await page.selectOption("#FloatFormat", format);
          if (bits) await page.fill("#FloatBits", bits);
          const shown = await panelOnce(page, headline);
          assert.equal(shown.headline, headline);
          assert.equal(await page.textContent("#FloatParts"), parts.trim());
          const said = Object.fromEntries(labelled.map((line) => line.trim().split(/: (.*)/s).slice(0, 2)));
          for (const [label, value] of Object.entries(shown.facts)) {
            // The exact value shown in the To radix before the p/q of the tool's line.
            if (label === exactLabel[language]) assert.ok(value.endsWith(said[label]), `${label}: ${value} / ${said[label]}`);
            else assert.equal(value, said[label], label);
          }
          assert.equal(Object.keys(said).filter((label) => !(label in shown.facts)).length, 0,
                       `the tool's lines ${Object.keys(said)} against ${Object.keys(shown.facts)}`);
        }));
    }
  }
});
