// The page's start: one box for the number in every form the any-size
// reader takes, the two radices with their one-tap choices and the swap,
// the result as it is typed, errors beneath the box; the window's layout a
// switch away.
import {after, before, describe, test} from "node:test";
import assert from "node:assert/strict";
import {mkdirSync} from "node:fs";
import {join} from "node:path";
import {announced, answerBoxes, artifactsDir, axeSource, launch, openPage, rowTexts, serve, useBrowser}
  from "./harness.mjs";

const {withPage} = useBrowser({before, after});
const inBox = (options = {}) => ({...options, layout: "box"});
mkdirSync(artifactsDir(), {recursive: true});

// The result region's text once it says expected; what it says at the end
// of the wait otherwise, for the failure's message.
async function resultIs(page, expected) {
  try {
    await page.waitForFunction((text) => !document.getElementById("ResultShown").hidden &&
      document.getElementById("ResultText").textContent === text && !document.body.dataset.busy, expected,
    {timeout: 5000});
  } catch {
    // Falls through to the comparison, which names what was shown.
  }
  return page.locator("#ResultText").textContent();
}

// Radices chosen by typing into their fields, the number typed last; no Enter.
async function typeIn(page, {number, from = "10", to}) {
  await page.fill("#FromRadix", from);
  await page.fill("#ToRadix", to);
  await page.fill("#Number", number);
}

describe("results as they are typed", () => {
  // Every form zunabi-cli reads, typed into the one box.
  const cases = [
    {name: "P/Q", number: "1/7", to: "4", result: "0.'021"},
    {name: "a decimal fraction", number: "0.1", to: "2", result: "0.0'0011"},
    {name: "a fraction in radix 16", number: "FF.8", from: "16", to: "2", result: "11111111.1"},
    {name: "digits of either case", number: "ff.8", from: "16", to: "2", result: "11111111.1"},
    {name: "a prefix, the from radix left at 10", number: "0xFF.8", to: "2", result: "11111111.1"},
    {name: "a prefix that names the from radix", number: "0xff", from: "16", to: "10", result: "255"},
    {name: "an exponent", number: "1.5e3", to: "16", result: "5DC"},
    {name: "groups with _", number: "1_000_000", to: "16", result: "F4240"},
    {name: "full-width digits and blanks", number: "\u3000\uFF11\uFF12.\uFF15 ", to: "2", result: "1100.1"},
    {name: "a recurring mark", number: "0.'3", to: "3", result: "0.1"},
    {name: "a negative P/Q", number: "-1/3", to: "3", result: "-0.1"},
    {name: "a number without a point answered without one", number: "255", to: "16", result: "FF"},
  ];
  for (const {name, number, from, to, result} of cases) {
    test(`${name}: ${number} from ${from ?? "10"} to ${to} shows ${result} in Result without Enter`, () =>
      withPage(inBox(), async (page) => {
        await typeIn(page, {number, from, to});
        assert.equal(await resultIs(page, result), result);
        assert.equal(await page.getByRole("region", {name: "結果"}).locator("#ResultText").textContent(), result);
        assert.equal(await page.isVisible("#NumberError"), false);
      }));
  }

  test("the result region: the notation, its bar and radix, p/q and the lengths", () =>
    withPage(inBox(), async (page) => {
      await typeIn(page, {number: "1/7", to: "4"});
      assert.equal(await resultIs(page, "0.'021"), "0.'021");
      const region = page.getByRole("region", {name: "結果"});
      assert.equal(await region.locator(".recurring").textContent(), "021");
      assert.equal(await region.locator("sub").textContent(), "4");
      assert.equal(await page.textContent("#ResultValue"), "1/7");
      assert.equal(await page.textContent("#ResultLengths"), "整数部 1 桁、小数部 循環節の前 0 桁、循環節 3 桁");
      // Heard as the notation and the value.
      assert.equal(await region.locator(".heard").textContent(), "４進法 0.'021 = 1/7");
    }));

  // The lengths say a fraction only when the result has one, and its
  // recurring part only when it recurs.
  const lengthCases = [
    {name: "an integer", number: "255", to: "16", result: "FF", lengths: "整数部 2 桁"},
    {name: "a fraction that ends", number: "FF.8", from: "16", to: "2", result: "11111111.1",
     lengths: "整数部 8 桁、小数部 1 桁"},
    {name: "a fraction that recurs at once", number: "1/7", to: "4", result: "0.'021",
     lengths: "整数部 1 桁、小数部 循環節の前 0 桁、循環節 3 桁"},
    {name: "a fraction that recurs after a digit", number: "0.1", to: "2", result: "0.0'0011",
     lengths: "整数部 1 桁、小数部 循環節の前 1 桁、循環節 4 桁"},
    {name: "a cut fraction", number: "1/7", to: "4", digits: "2", result: "0.02…", lengths: "整数部 1 桁、小数部 2 桁…"},
  ];
  for (const {name, number, from, to, digits, result, lengths} of lengthCases) {
    test(`the lengths of ${name}: ${lengths}`, () => withPage(inBox(), async (page) => {
      if (digits) await page.fill("#FirstDigits", digits);
      await typeIn(page, {number, from, to});
      assert.equal(await resultIs(page, result), result);
      assert.equal(await page.textContent("#ResultLengths"), lengths);
    }));
  }

  test("the first digits setting cuts the result", () => withPage(inBox(), async (page) => {
    await page.fill("#FirstDigits", "5");
    await typeIn(page, {number: "1/7", to: "4"});
    assert.equal(await resultIs(page, "0.02102…"), "0.02102…");
  }));

  test("Enter converts at once and says the result", () => withPage(inBox(), async (page) => {
    await page.fill("#ToRadix", "2");
    await page.waitForFunction(() => !document.body.dataset.busy);
    // The text set without an input event: only Enter converts it.
    await page.evaluate(() => { document.getElementById("Number").value = "255"; });
    await page.focus("#Number");
    await page.keyboard.press("Enter");
    assert.equal(await resultIs(page, "11111111"), "11111111");
    await page.waitForFunction(() => document.getElementById("Status").textContent !== "");
    assert.equal(await announced(page), "２進法 11111111");
  }));

  test("keys typed one by one: the result is the last text's, never an earlier one's", () =>
    withPage(inBox(), async (page) => {
      await page.fill("#ToRadix", "16");
      await page.fill("#Number", "");
      // Each key's answer seen is recorded; only the whole text's may stay.
      await page.evaluate(() => {
        window.seen = [];
        new MutationObserver(() => window.seen.push(document.getElementById("ResultText").textContent))
          .observe(document.getElementById("ResultText"), {childList: true, characterData: true, subtree: true});
      });
      await page.locator("#Number").pressSequentially("65535", {delay: 15});
      assert.equal(await resultIs(page, "FFFF"), "FFFF");
      await page.waitForTimeout(300);
      assert.equal(await page.textContent("#ResultText"), "FFFF");
      const seen = await page.evaluate(() => window.seen);
      assert.equal(seen.at(-1), "FFFF", seen.join(" "));
    }));

  test("a long conversion shows its progress and Cancel; newer typing replaces it", () =>
    withPage(inBox(), async (page) => {
      await page.fill("#DigitCap", "100000000");
      await typeIn(page, {number: `0.'${"0".repeat(77)}1`, to: "2"});
      await page.locator("#BoxWorking").waitFor();
      assert.equal(await page.getByRole("status").filter({hasText: "変換しています"}).count(), 1);
      // The typing keeps the focus.
      assert.equal(await page.evaluate(() => document.activeElement.id), "Number");
      await page.fill("#Number", "255");
      assert.equal(await resultIs(page, "11111111"), "11111111");
      assert.equal(await page.isVisible("#BoxWorking"), false);
      // Cancel ends a long one: no result is left for the text.
      await page.fill("#Number", `0.'${"0".repeat(77)}1`);
      await page.locator("#BoxCancel").click();
      await page.waitForFunction(() => !document.body.dataset.busy);
      assert.equal(await page.isVisible("#ResultShown"), false);
      assert.equal(await announced(page), "変換を中止しました");
      // Cancel, gone with its line, gives the focus back to the box.
      assert.equal(await page.evaluate(() => document.activeElement.id), "Number");
    }));
});

describe("the radices", () => {
  test("one-tap choices set a radix and say which is chosen", () => withPage(inBox(), async (page) => {
    await page.fill("#Number", "255");
    await page.getByRole("button", {name: "先の基数 2", exact: true}).click();
    assert.equal(await resultIs(page, "11111111"), "11111111");
    assert.equal(await page.getByRole("button", {name: "先の基数 2", exact: true}).getAttribute("aria-pressed"), "true");
    assert.equal(await page.getByRole("button", {name: "先の基数 16", exact: true}).getAttribute("aria-pressed"), "false");
    await page.getByRole("button", {name: "元の基数 16", exact: true}).click();
    assert.equal(await resultIs(page, "1001010101"), "1001010101");
    assert.equal(await page.getByRole("spinbutton", {name: "元の基数"}).inputValue(), "16");
  }));

  test("Swap radices moves the result into the box: FF.8 comes back", () => withPage(inBox(), async (page) => {
    await typeIn(page, {number: "FF.8", from: "16", to: "2"});
    assert.equal(await resultIs(page, "11111111.1"), "11111111.1");
    await page.getByRole("button", {name: "基数を入れ替える"}).click();
    assert.equal(await resultIs(page, "FF.8"), "FF.8");
    assert.equal(await page.inputValue("#Number"), "11111111.1");
    assert.deepEqual([await page.inputValue("#FromRadix"), await page.inputValue("#ToRadix")], ["2", "16"]);
  }));

  test("a radix outside 2 to 36 is an error, with no result", () => withPage(inBox(), async (page) => {
    await typeIn(page, {number: "255", to: "37"});
    await page.waitForFunction(() => !document.getElementById("NumberError").hidden);
    assert.equal(await page.textContent("#NumberError .error-text"), "基数には 2 から 36 までの整数を入れてください");
    assert.equal(await page.getAttribute("#ToRadix", "aria-invalid"), "true");
    assert.equal(await page.isVisible("#ResultShown"), false);
  }));
});

describe("errors beneath the box", () => {
  const errors = [
    {number: "1x", text: "2 文字目の x は使えません.", marked: "x", locale: "ja-JP"},
    {number: "1x", text: "x cannot be used at column 2.", marked: "x", locale: "en-US"},
    {number: "12.3.4", marked: ".", locale: "en-US"},
    {number: "1/0", marked: null, locale: "en-US"},
  ];
  for (const {number, text, marked, locale} of errors) {
    test(`${number} (${locale}): the error names it, marks ${marked ?? "nothing"}, is said once, shows no result`, () =>
      withPage(inBox({context: {locale}}), async (page) => {
        await page.waitForFunction(() => !document.body.dataset.busy);
        await page.fill("#Number", number);
        await page.waitForFunction(() => !document.getElementById("NumberError").hidden);
        const said = await page.textContent("#NumberError .error-text");
        if (text) assert.equal(said, text);
        assert.equal(await page.isVisible("#ResultShown"), false);
        assert.equal(await page.getAttribute("#Number", "aria-invalid"), "true");
        assert.equal(await page.locator("#NumberError mark").count(), marked === null ? 0 : 1);
        if (marked !== null) assert.equal(await page.textContent("#NumberError mark"), marked);
        assert.equal(await announced(page), said);
        // A key that leaves the same error: it is not said again.
        await page.evaluate(() => document.getElementById("Status").replaceChildren());
        await page.locator("#Number").press("End");
        await page.locator("#Number").press("0");
        await page.waitForFunction((text) => document.getElementById("Number").value === text && !document.body.dataset.busy,
                                   `${number}0`);
        await page.waitForTimeout(100);
        assert.equal(await page.textContent("#NumberError .error-text"), said);
        assert.equal(await announced(page), "");
      }));
  }
});

describe("the window's layout a switch away", () => {
  test("the window's rules show the window's rows and title; off again, the box", () =>
    withPage(inBox(), async (page) => {
      assert.equal(await page.isVisible("#PanelBox"), true);
      assert.equal(await page.isVisible("#PanelMain"), false);
      assert.match(await page.title(), /2～36 進法のあいだの正確な変換/);
      await page.setChecked("#WindowRules", true);
      assert.equal(await page.isVisible("#PanelBox"), false);
      assert.equal(await page.isVisible("#PanelMain"), true);
      assert.match(await page.title(), /１０進法 <=> ｎ進法/);
      await page.setChecked("#WindowRules", false);
      assert.equal(await page.isVisible("#PanelBox"), true);
      assert.equal(await page.isDisabled("#TwoRows"), false);
    }));

  test("the title in English says what the page does", () => withPage(inBox({context: {locale: "en-US"}}), async (page) => {
    assert.equal(await page.title(), "Zunabi: exact conversion between radices 2 to 36");
    assert.equal(await page.textContent("h1"), "Zunabi: exact conversion between radices 2 to 36");
  }));
});

describe("copies named by what they copy", () => {
  // The result of each number, copied by each button, as its name says.
  const copies = [
    {number: "1/7", to: "4", name: "４進法 の結果をコピー", copied: "0.'021"},
    {number: "1/7", to: "4", name: "４進法 の結果の p/q をコピー", copied: "1/7"},
    {number: "1/7", to: "4", name: "４進法 の結果を LaTeX としてコピー", copied: "$0.\\overline{021}_{4}$"},
    {number: "-1/7", to: "4", name: "４進法 の結果を LaTeX としてコピー", copied: "$-0.\\overline{021}_{4}$"},
    {number: "FF.8", from: "16", to: "2", name: "２進法 の結果を LaTeX としてコピー", copied: "$11111111.1_{2}$"},
    {number: "ff.8", from: "16", to: "10", name: "１０進法 の結果をコピー", copied: "255.5"},
    {number: "0.1", to: "2", name: "２進法 の結果の p/q をコピー", copied: "1/10"},
  ];
  for (const {number, from, to, name, copied} of copies) {
    test(`${number} to ${to}: "${name}" copies ${copied} and says so`, () => withPage(inBox(), async (page, context) => {
      await context.grantPermissions(["clipboard-read", "clipboard-write"]);
      await typeIn(page, {number, from, to});
      await page.waitForFunction(() => !document.getElementById("ResultShown").hidden && !document.body.dataset.busy);
      await page.waitForFunction(() => !document.body.dataset.busy);
      await page.getByRole("button", {name, exact: true}).click();
      await page.waitForFunction(() => document.getElementById("ResultMessage").textContent !== "");
      assert.equal(await page.evaluate(() => navigator.clipboard.readText()), copied);
      assert.equal(await page.textContent("#ResultMessage"), "コピーしました");
      assert.equal(await announced(page), "コピーしました");
    }));
  }
});

describe("the address", () => {
  // Addresses written by hand, the box's own and those made before it,
  // each opened converted: the box, or the window's rows in its rules.
  const addresses = [
    {hash: "#from=16&to=2&number=FF.8", box: true, result: "11111111.1"},
    {hash: "#from=10&to=4&number=1/7", box: true, result: "0.'021"},
    {hash: "#to=16&number=123456.48'428571&cap=1000000", box: true, result: "1E240.7'BFA2608C6F2D593"},
    {hash: "#from=2&m=16&number=101.1&unbounded=1", box: true, result: "5.8"},
    {hash: "#to=2&number=0.1&digits=8&cap=1000000", box: true, result: "0.00011001…"},
    {hash: "#from=2&number=101.'01&window=1", box: false, rows: ["5", "'3"]},
    {hash: "#to=16&number=255.5", box: false, rows: ["FF", "8"]},
  ];
  for (const {hash, box, result, rows} of addresses) {
    test(`${hash} opens converted${box ? "" : " under the window's rules"}`, () =>
      withPage(inBox({hash}), async (page) => {
        if (box) {
          assert.equal(await resultIs(page, result), result);
          assert.equal(await page.isChecked("#WindowRules"), false);
          return;
        }
        await page.waitForFunction(() => !document.body.dataset.busy);
        assert.equal(await page.isChecked("#WindowRules"), true);
        assert.equal(await page.isVisible("#PanelMain"), true);
        const shown = await Promise.all(["#Edit10Seisuu", "#Edit10Syousuu", "#Edit16Seisuu", "#Edit16Syousuu"]
          .map((id) => page.inputValue(id)));
        assert.ok(shown.join(" ").includes(rows.join(" ")), shown.join(" "));
      }));
  }

  test("the address holds what was typed: P/Q stays P/Q, short for a long expansion", () =>
    withPage(inBox(), async (page) => {
      await typeIn(page, {number: "1/65447", to: "2"});
      await page.waitForFunction(() => location.hash.includes("65447") && !document.body.dataset.busy);
      assert.match(await page.textContent("#ResultLengths"), /循環節 32,723 桁/);
      const hash = new URL(page.url()).hash;
      assert.equal(hash, "#from=10&to=2&number=1/65447");
      assert.ok(page.url().length < 200, `${page.url().length} characters`);
      // A number typed in 149 characters makes an address under 200.
      const long = `${"F".repeat(70)}.${"8".repeat(38)}'${"1".repeat(39)}`;
      assert.equal(long.length, 149);
      await page.fill("#FromRadix", "16");
      await page.fill("#Number", long);
      await page.waitForFunction((text) => new URLSearchParams(location.hash.slice(1)).get("number") === text, long);
      assert.ok(page.url().length < 200, `${page.url().length} characters`);
      // Opened again, the address shows the same.
      const result = await page.textContent("#ResultText");
      await page.reload();
      await page.waitForSelector("body[data-ready]");
      assert.equal(await resultIs(page, result), result);
      assert.equal(await page.inputValue("#Number"), long);
    }));

  test("the window's key leaves the address once its switch is off", () =>
    withPage(inBox({hash: "#from=2&number=101.'01&window=1"}), async (page) => {
      await page.waitForFunction(() => !document.body.dataset.busy);
      assert.match(new URL(page.url()).hash, /window=1/);
      await page.setChecked("#WindowRules", false);
      await page.waitForFunction(() => !document.body.dataset.busy && !location.hash.includes("window"));
      assert.doesNotMatch(new URL(page.url()).hash, /window/);
    }));
});

describe("the first number, converted as the page starts", () => {
  // A short one on the page's own thread, with no worker yet; a longer one
  // in the worker, where it can be cancelled. BigInt checks the long ones.
  const inRadix16 = (digits) => BigInt(digits).toString(16).toUpperCase();
  const starts = [
    {name: "the start-up number", hash: "", result: "1E240.7'BFA2608C6F2D593", here: true},
    {name: "a hand-written address", hash: "#from=16&to=2&number=FF.8", result: "11111111.1", here: true},
    {name: "P/Q", hash: "#from=10&to=4&number=1/7", result: "0.'021", here: true},
    {name: "an error", hash: "#from=10&to=16&number=1x", error: "2 文字目の x は使えません.", here: true},
    {name: "a cap below the page's bound, its own error", hash: "#from=10&to=3&number=1/7&cap=5",
     error: "小数部の桁数が 桁数の上限 5 を超えます.", here: true},
    {name: "a period longer than the page's bound", hash: "#from=10&to=2&number=1/65447",
     lengths: "整数部 1 桁、小数部 循環節の前 0 桁、循環節 32,723 桁", here: false},
    {name: "an exponent past the bound", hash: "#from=10&to=16&number=1e20000",
     result: inRadix16(`1${"0".repeat(20000)}`), here: false},
    {name: "a number longer than the bound", hash: `#from=10&to=16&number=${"7".repeat(10001)}`,
     result: inRadix16("7".repeat(10001)), here: false},
  ];
  // What the box shows: the result and its lengths, or the error.
  const shownNow = (page) => page.evaluate(() => ({
    result: document.getElementById("ResultShown").hidden ? null : document.getElementById("ResultText").textContent,
    lengths: document.getElementById("ResultShown").hidden ? null : document.getElementById("ResultLengths").textContent,
    error: document.getElementById("NumberError").hidden ? null : document.querySelector("#NumberError .error-text").textContent,
  }));
  const settled = (page) => page.waitForFunction(() => document.body.dataset.firstResult !== undefined ||
    !document.getElementById("NumberError").hidden || document.getElementById("Status").textContent !== "");

  for (const {name, hash, result, lengths, error, here} of starts) {
    test(`${name}: ${here ? "shown with no worker to be had" : "needs the worker, and without it is cancelled"}`, () =>
      withPage(inBox({hash, prepare: (context) => context.route("**/unbounded_worker.js", (route) => route.abort())}),
        async (page) => {
          await settled(page);
          const shown = await shownNow(page);
          if (!here) {
            assert.deepEqual(shown, {result: null, lengths: null, error: null});
            assert.equal(await announced(page), "変換を中止しました");
            return;
          }
          if (result) assert.equal(shown.result, result);
          assert.equal(shown.error, error ?? null);
        }));

    test(`${name}: the same as the worker converts it again`, () => withPage(inBox({hash}), async (page) => {
      await settled(page);
      await page.waitForFunction(() => !document.body.dataset.busy);
      const atStart = await shownNow(page);
      if (result) assert.equal(atStart.result, result);
      if (lengths) assert.equal(atStart.lengths, lengths);
      assert.equal(atStart.error, error ?? null);
      // Enter converts the same text again, in the worker.
      await page.evaluate(() => { document.getElementById("ResultText").textContent = ""; });
      await page.locator("#Number").press("Enter");
      await page.waitForFunction(() => !document.body.dataset.busy &&
        (document.getElementById("ResultText").textContent !== "" || !document.getElementById("NumberError").hidden));
      assert.deepEqual(await shownNow(page), atStart);
    }));
  }

  test("a long first number shows its progress and Cancel", () =>
    withPage(inBox({hash: `#from=10&to=2&number=0.'${"0".repeat(77)}1&cap=100000000`}), async (page) => {
      await page.locator("#BoxWorking").waitFor();
      await page.locator("#BoxCancel").click();
      await page.waitForFunction(() => !document.body.dataset.busy);
      assert.equal(await page.isVisible("#ResultShown"), false);
      assert.equal(await announced(page), "変換を中止しました");
      assert.equal(await page.evaluate(() => document.activeElement.id), "Number");
    }));
});

describe("names and languages", () => {
  test("every field and button says its job, the copies the result's radix", () => withPage(inBox(), async (page) => {
    await typeIn(page, {number: "FF.8", from: "16", to: "2"});
    await page.waitForFunction(() => !document.getElementById("ResultShown").hidden && !document.body.dataset.busy);
    for (const [role, name] of [["textbox", "数"], ["spinbutton", "元の基数"], ["spinbutton", "先の基数"],
                                ["button", "基数を入れ替える"], ["region", "結果"], ["group", "元の基数を選ぶ"],
                                ["group", "先の基数を選ぶ"], ["button", "元の基数 36"], ["button", "先の基数 8"],
                                ["button", "２進法 の結果をコピー"], ["button", "２進法 の結果の p/q をコピー"],
                                ["group", "２進法 の結果"]]) {
      assert.equal(await page.getByRole(role, {name, exact: true}).count(), 1, `${role} ${name}`);
    }
  }));

  test("the language switch leaves nothing said in the old language", () => withPage(inBox(), async (page) => {
    await typeIn(page, {number: "Z.Z", from: "36", to: "10"});
    await page.locator("#Number").press("Enter");
    await page.waitForFunction(() => document.getElementById("Status").textContent !== "");
    assert.equal(await announced(page), "１０進法 35.97'2");
    await page.click("#LanguageSwitch");
    await page.waitForFunction(() => document.documentElement.lang === "en" && !document.body.dataset.busy);
    assert.equal(await announced(page), "");
  }));

  test("the language switch says everything again in the other language: an error, the names, the result", () =>
    withPage(inBox(), async (page) => {
      await typeIn(page, {number: "1x", to: "4"});
      await page.waitForFunction(() => !document.getElementById("NumberError").hidden && !document.body.dataset.busy);
      assert.equal(await page.textContent("#NumberError .error-text"), "2 文字目の x は使えません.");
      await page.getByRole("button", {name: "Switch the page to English"}).click();
      await page.waitForFunction(() => document.querySelector("#NumberError .error-text").textContent ===
        "x cannot be used at column 2.");
      for (const [role, name] of [["textbox", "Number"], ["spinbutton", "From radix"], ["spinbutton", "To radix"],
                                  ["button", "Swap radices"], ["region", "Result"], ["button", "To radix 16"]]) {
        assert.equal(await page.getByRole(role, {name, exact: true}).count(), 1, `${role} ${name}`);
      }
      assert.equal(await page.title(), "Zunabi: exact conversion between radices 2 to 36");
      await page.fill("#Number", "1/7");
      assert.equal(await resultIs(page, "0.'021"), "0.'021");
      assert.equal(await page.textContent("#ResultLengths"),
                   "whole part 1 digit; fraction 0 digits before the recurring part, 3 digits recurring");
      assert.equal(await page.getByRole("button", {name: "Copy as LaTeX the result in Radix 4", exact: true}).count(), 1);
      assert.equal(await page.getByRole("group", {name: "Radix 4 result", exact: true}).textContent(), "0.'021");
      await page.getByRole("button", {name: "ページを日本語にする"}).click();
      await page.waitForFunction(() => document.getElementById("ResultLengths").textContent.startsWith("整数部"));
      assert.equal(await page.getByRole("button", {name: "４進法 の結果をコピー", exact: true}).count(), 1);
    }));
});

// At 360 and 1280 px, in both languages and themes: no horizontal scroll,
// axe-core finds nothing, and at 360 px every control is at least 44 px
// high (a checkbox by its label, which takes the tap).
const layouts = [];
for (const width of [360, 1280]) {
  for (const locale of ["ja-JP", "en-US"]) {
    for (const colorScheme of ["light", "dark"]) layouts.push({width, locale, colorScheme});
  }
}

describe("every screen of the box", () => {
  for (const {width, locale, colorScheme} of layouts) {
    const name = `box-${width}px-${locale.slice(0, 2)}-${colorScheme}`;
    test(`${name}: a result and an error fit, pass axe, and controls are large enough`, () =>
      withPage(inBox({context: {locale, colorScheme, viewport: {width, height: 760}}}), async (page) => {
        await typeIn(page, {number: "1/7", to: "4"});
        assert.equal(await resultIs(page, "0.'021"), "0.'021");
        // The float panel beneath the result, its controls counted too.
        await page.waitForFunction(() => document.getElementById("FloatPanel")?.hidden === false);
        for (const state of ["result", "error"]) {
          if (state === "error") {
            await page.fill("#Number", "1x");
            await page.waitForFunction(() => !document.getElementById("NumberError").hidden && !document.body.dataset.busy);
          }
          const widths = await page.evaluate(() => [document.documentElement.scrollWidth, window.innerWidth]);
          assert.ok(widths[0] <= widths[1], `page ${widths[0]} px wide in a ${widths[1]} px window`);
          await page.screenshot({path: join(artifactsDir(), `${name}-${state}.png`), fullPage: true});
          await page.addScriptTag({content: axeSource});
          const {violations} = await page.evaluate(() => window.axe.run(document));
          assert.deepEqual(violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(", ")}`), [], state);
        }
        if (width !== 360) return;
        const small = await page.evaluate(() => [...document.querySelectorAll("button, input, select")]
          .filter((control) => control.offsetParent !== null)
          .map((control) => {
            const target = control.type === "checkbox" ? control.closest("label") : control;
            const box = target.getBoundingClientRect();
            return {id: control.id || control.textContent, width: box.width, height: box.height};
          })
          .filter(({width: w, height: h}) => w < 44 || h < 44));
        assert.deepEqual(small, []);
      }));
  }
});

test("after one visit every feature works offline: the box, the float panel, the working, the window's rules",
  async () => {
  const server = await serve();
  let serving = true;
  const browser = await launch();
  try {
    const {page} = await openPage(browser, server.url, {}, "box");
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    // Kept as the worker installed: the modules the page had not fetched yet too.
    const kept = await page.evaluate(async () =>
      (await (await caches.open("zunabi")).keys()).map((request) => new URL(request.url).pathname.slice(1)));
    for (const name of ["zunabi_page.mjs", "zunabi_page.wasm", "zunabi_page_working.mjs", "zunabi_page_working.wasm",
                        "working.js", "working.css", "zunabi_page_unbounded.wasm", "zunabi_page_float.mjs",
                        "zunabi_page_float.wasm", "float.js", "float.css", "float_worker.js"]) {
      assert.ok(kept.includes(name), `${name} not in ${kept.join(" ")}`);
    }
    await server.stop();
    serving = false;
    await page.reload();
    await page.waitForSelector("body[data-ready]");
    await typeIn(page, {number: "1/7", to: "4"});
    assert.equal(await resultIs(page, "0.'021"), "0.'021");
    // The panel "As a float", its module and worker from the kept copies.
    await page.fill("#ToRadix", "10");
    await page.fill("#Number", "0.1");
    await page.waitForFunction(() => document.getElementById("FloatPanel")?.hidden === false &&
      document.getElementById("FloatHeadline").textContent.startsWith("0.1 を binary64 にすると"));
    assert.equal(await page.locator("#FloatFacts dd").first().textContent(), "0x3FB999999999999A");
    await page.fill("#Number", "1/7");
    await page.fill("#ToRadix", "4");
    assert.equal(await resultIs(page, "0.'021"), "0.'021");
    await page.getByRole("button", {name: "計算の過程"}).click();
    const working = page.getByRole("region", {name: "計算の過程"});
    await working.waitFor();
    assert.equal(await working.getByRole("table").count(), 1);
    assert.notEqual(await announced(page), "変換を中止しました");
    // The window's rules: its module from the kept copy, its rows converted.
    await page.setChecked("#WindowRules", true);
    await page.fill("#Edit10Seisuu", "255");
    await page.fill("#Edit10Syousuu", "5");
    await page.fill("#EditBase", "16");
    await page.focus("#Edit10Seisuu");
    await page.keyboard.press("Enter");
    assert.deepEqual(await answerBoxes(page), []);
    assert.deepEqual(await rowTexts.down(page), ["FF", "8"]);
    assert.notEqual(await announced(page), "変換を中止しました");
  } finally {
    await browser.close();
    if (serving) await server.stop();
  }
});

// Text from the address and the fields is never markup: each key of an
// address and each field takes markup and script, nothing of it runs, no
// element comes of it, and the page's policy reports no violation.
describe("safe by construction", () => {
  const payloads = ["<img src=x onerror=\"window.ran=1\">", "<script>window.ran=1</script>",
                    "\"><svg onload=window.ran=1>", "javascript:window.ran=1", "'-alert(1)-'"];
  const keys = ["from", "to", "number", "m", "digits", "cap", "row"];
  // What the page shows: no payload ran, no element it names was made,
  // and the page's policy was never broken.
  const unharmed = async (page, what) => {
    const state = await page.evaluate(() => ({
      ran: window.ran ?? null, made: document.querySelectorAll("body img, body svg, body script, iframe, object").length,
      violations: window.violations}));
    assert.deepEqual(state, {ran: null, made: 0, violations: []}, what);
  };
  // Playwright's waitForFunction evaluates a string, which the policy
  // refuses (as it should): these wait by asking again.
  const until = async (page, predicate, what = "") => {
    for (const started = Date.now(); !(await page.evaluate(predicate));) {
      if (Date.now() - started > 10000) throw new Error(`waited too long: ${what}`);
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
  };
  // Every box the conversion opens answered with Enter, until it has ended.
  const settle = async (page, what) => {
    for (;;) {
      await until(page, () => document.getElementById("MessageBox").open || !document.body.dataset.busy, what);
      if (!(await page.evaluate(() => document.getElementById("MessageBox").open))) return;
      // The next notice may open the box again before a poll could see it shut.
      await page.evaluate(() => {
        window.boxClosed = false;
        document.getElementById("MessageBox").addEventListener("close", () => { window.boxClosed = true; }, {once: true});
      });
      await page.keyboard.press("Enter");
      await until(page, () => window.boxClosed, what);
    }
  };
  const recordViolations = (context) => context.addInitScript(() => {
    window.violations = [];
    window.alert = () => { window.ran = "alert"; };
    document.addEventListener("securitypolicyviolation",
                              (event) => window.violations.push(`${event.violatedDirective} ${event.blockedURI}`));
  });

  for (const layout of ["box", "rows"]) {
    test(`${layout}: addresses with markup and script in every key run nothing`, () =>
      withPage({layout, context: {bypassCSP: false}}, async (page, context) => {
        await recordViolations(context);
        let count = 0;
        for (const payload of payloads) {
          for (const key of keys) {
            const params = new URLSearchParams({from: "16", to: "2", number: "FF.8", working: "1"});
            params.set(key, payload);
            await page.goto(`${new URL(page.url()).origin}/?${++count}#${params}`);
            await page.waitForSelector("body[data-ready]");
            await settle(page, `${key}=${payload}`);
            await unharmed(page, `${key}=${payload}`);
          }
        }
      }));
  }

  test("markup and script typed into every field run nothing", () =>
    withPage({layout: "box", context: {bypassCSP: false}}, async (page, context) => {
      await recordViolations(context);
      await page.reload();
      await page.waitForSelector("body[data-ready]");
      for (const payload of payloads) {
        for (const id of ["Number", "DigitCap", "FirstDigits"]) {
          await page.fill(`#${id}`, payload);
          await page.keyboard.press("Enter");
          await page.waitForTimeout(100);
          await settle(page, `${id}: ${payload}`);
          await unharmed(page, `${id}: ${payload}`);
          await page.fill(`#${id}`, id === "Number" ? "1/7" : id === "DigitCap" ? "1000000" : "");
        }
        // The float panel's bits, once the panel is there for 1/7 again.
        await page.fill("#FloatBits", payload);
        await until(page, () => !document.getElementById("FloatFailure").hidden, `FloatBits: ${payload}`);
        await unharmed(page, `FloatBits: ${payload}`);
        await page.fill("#FloatBits", "");
      }
      // The window's rows and the exact value's field, under its rules.
      await page.setChecked("#WindowRules", true);
      for (const payload of payloads) {
        for (const id of ["Edit10Seisuu", "Edit10Syousuu", "EditBase", "EditBaseM", "Edit16Seisuu", "ExactValue"]) {
          await page.fill(`#${id}`, payload);
          await page.focus(`#${id}`);
          await page.keyboard.press("Enter");
          await settle(page, `${id}: ${payload}`);
          await unharmed(page, `${id}: ${payload}`);
        }
      }
    }));

  test("the policy is the page's: own origin, wasm, no inline script, no plugins, no base", () =>
    withPage({layout: "box", context: {bypassCSP: false}}, async (page) => {
      const policy = await page.getAttribute("meta[http-equiv='Content-Security-Policy']", "content");
      const directives = Object.fromEntries(policy.split(";").map((part) => part.trim().split(/\s+/))
        .map(([name, ...values]) => [name, values]));
      assert.deepEqual(directives["script-src"], ["'self'", "'wasm-unsafe-eval'"]);
      assert.deepEqual(directives["worker-src"], ["'self'"]);
      assert.deepEqual(directives["object-src"], ["'none'"]);
      assert.deepEqual(directives["base-uri"], ["'none'"]);
      assert.ok(!policy.includes("unsafe-inline"), policy);
      // An inline script is refused, and said to be.
      const ran = await page.evaluate(() => new Promise((resolve) => {
        document.addEventListener("securitypolicyviolation", () => resolve(window.inlineRan ?? false), {once: true});
        const script = document.createElement("script");
        script.textContent = "window.inlineRan = true";
        document.body.append(script);
      }));
      assert.equal(ran, false);
      assert.equal(await page.evaluate(() => document.querySelectorAll("head script:not([src])").length), 0);
    }));
});

describe("the history", () => {
  // Converted with Enter, which puts each result in the history at once.
  const enter = async (page, {number, from = "10", to}) => {
    await typeIn(page, {number, from, to});
    await page.focus("#Number");
    await page.keyboard.press("Enter");
    await page.waitForFunction((text) => JSON.parse(localStorage.getItem("zunabi.history") ?? "[]")[0]?.number === text,
                               number);
  };
  const entries = (page) => page.getByRole("region", {name: "履歴"}).getByRole("listitem");

  test("the last conversions, newest first, kept in this browser and each opened again in one tap", () =>
    withPage(inBox(), async (page) => {
      await enter(page, {number: "1/7", to: "4"});
      await enter(page, {number: "FF.8", from: "16", to: "2"});
      await enter(page, {number: "0.1", to: "2"});
      assert.deepEqual(await entries(page).allTextContents(), ["0.110 → 0.0'00112", "FF.816 → 11111111.12", "1/710 → 0.'0214"]);
      await page.reload();
      await page.waitForSelector("body[data-ready]");
      assert.equal(await entries(page).count(), 3);
      await page.getByRole("button", {name: "１６進法 の FF.8 → ２進法 の 11111111.1 を開く"}).click();
      assert.equal(await resultIs(page, "11111111.1"), "11111111.1");
      assert.deepEqual([await page.inputValue("#Number"), await page.inputValue("#FromRadix"),
                        await page.inputValue("#ToRadix")], ["FF.8", "16", "2"]);
      // By keyboard too: the entry reached with Tab, opened with Enter.
      const oldest = page.getByRole("button", {name: "１０進法 の 1/7 → ４進法 の 0.'021 を開く"});
      await oldest.focus();
      await page.keyboard.press("Enter");
      assert.equal(await resultIs(page, "0.'021"), "0.'021");
    }));

  test("a result left a moment goes in by itself; the same conversion again moves to the top; 20 at most", () =>
    withPage(inBox(), async (page) => {
      await typeIn(page, {number: "255", to: "16"});
      await page.waitForFunction(() => JSON.parse(localStorage.getItem("zunabi.history") ?? "[]")[0]?.result === "FF",
                                 null, {timeout: 5000});
      for (let k = 1; k <= 21; ++k) await enter(page, {number: String(k), to: "2"});
      assert.equal(await entries(page).count(), 20);
      await enter(page, {number: "5", to: "2"});
      const kept = await page.evaluate(() => JSON.parse(localStorage.getItem("zunabi.history")));
      assert.equal(kept.length, 20);
      assert.deepEqual(kept.slice(0, 3).map((entry) => entry.number), ["5", "21", "20"]);
      assert.equal(kept.filter((entry) => entry.number === "5").length, 1);
      assert.ok(!kept.some((entry) => entry.number === "255"), "the oldest left");
    }));

  test("one button clears it, and says so", () => withPage(inBox(), async (page) => {
    await enter(page, {number: "1/7", to: "4"});
    await page.getByRole("button", {name: "履歴を消す"}).click();
    assert.equal(await entries(page).count(), 0);
    assert.equal(await page.evaluate(() => localStorage.getItem("zunabi.history")), null);
    assert.equal(await page.textContent("#HistoryEmpty"), "まだありません");
    assert.equal(await announced(page), "履歴を消しました");
    assert.equal(await page.evaluate(() => document.activeElement.id), "Number");
  }));
});

test("the working opens beneath the result and follows the language switch", () => withPage(inBox(), async (page) => {
  await typeIn(page, {number: "1/7", to: "4"});
  assert.equal(await resultIs(page, "0.'021"), "0.'021");
  await page.getByRole("button", {name: "計算の過程"}).click();
  const working = page.getByRole("region", {name: "計算の過程"});
  await working.waitFor();
  const [result, shown] = await Promise.all([page.locator("#Result").boundingBox(), working.boundingBox()]);
  assert.ok(shown.y >= result.y + result.height, `the working at ${shown.y}, the result ending at ${result.y + result.height}`);
  assert.match(await working.textContent(), /1\/7 を 4 進法で書くと/);
  await page.getByRole("button", {name: "Switch the page to English"}).click();
  const english = page.getByRole("region", {name: "The working"});
  await english.waitFor();
  assert.doesNotMatch(await english.textContent(), /進法/);
  assert.equal(await english.getByRole("table").count(), 1);
}));

describe("on a phone", () => {
  test("paste without leave to read the clipboard says how: a long press, or Ctrl+V", () =>
    withPage(inBox({context: {viewport: {width: 360, height: 760}}}), async (page) => {
      await page.getByRole("button", {name: "貼り付け"}).click();
      const how = "クリップボードを読めません。数の欄を長押しして「貼り付け」を選ぶか、Ctrl+V で貼り付けてください";
      await page.waitForFunction(() => !document.getElementById("PasteMessage").hidden);
      assert.equal(await page.textContent("#PasteMessage"), how);
      assert.equal(await announced(page), how);
      assert.equal(await page.evaluate(() => document.activeElement.id), "Number");
    }));

  test("paste with leave reads the clipboard's first line into the box", () =>
    withPage(inBox(), async (page, context) => {
      await context.grantPermissions(["clipboard-read", "clipboard-write"]);
      await page.fill("#ToRadix", "2");
      await page.evaluate(() => navigator.clipboard.writeText("  0xFF.8 \nsecond line"));
      await page.getByRole("button", {name: "貼り付け"}).click();
      assert.equal(await resultIs(page, "11111111.1"), "11111111.1");
      assert.equal(await page.inputValue("#Number"), "0xFF.8");
    }));

  for (const colorScheme of ["light", "dark"]) {
    test(`360px-${colorScheme}: the working's table scrolls in its box, shaded at its edge, row numbers in view`, () =>
      withPage(inBox({context: {colorScheme, viewport: {width: 360, height: 760}}}), async (page) => {
        await typeIn(page, {number: "1/65447", to: "10"});
        await page.waitForFunction(() => location.hash.includes("65447") && !document.body.dataset.busy);
        await page.getByRole("button", {name: "計算の過程"}).click();
        await page.locator("#DivisionTable tbody th").first().waitFor();
        const scroller = page.locator(".table-scroll");
        const sizes = await scroller.evaluate((box) => [box.scrollWidth, box.clientWidth]);
        assert.ok(sizes[0] > sizes[1], `the table ${sizes[0]} px in a ${sizes[1]} px box`);
        const widths = await page.evaluate(() => [document.documentElement.scrollWidth, window.innerWidth]);
        assert.ok(widths[0] <= widths[1], `page ${widths[0]} px wide in a ${widths[1]} px window`);
        assert.match(await scroller.evaluate((box) => getComputedStyle(box).backgroundImage), /radial-gradient/);
        // Scrolled, the row numbers stay at the box's left edge.
        const before = await page.locator("#DivisionTable tbody th").first().boundingBox();
        await scroller.evaluate((box) => { box.scrollLeft = 200; });
        const after = await page.locator("#DivisionTable tbody th").first().boundingBox();
        assert.ok(Math.abs(after.x - before.x) <= 2, `the row number moved from ${before.x} to ${after.x}`);
        await page.screenshot({path: join(artifactsDir(), `box-working-360px-${colorScheme}.png`), fullPage: true});
        // Every control of the working too at least 44 px high.
        const small = await page.evaluate(() => [...document.querySelectorAll("#PanelWorking button, #PanelWorking input")]
          .filter((control) => control.offsetParent !== null)
          .map((control) => ({id: control.id || control.textContent, height: control.getBoundingClientRect().height}))
          .filter(({height}) => height < 44));
        assert.deepEqual(small, []);
        await page.addScriptTag({content: axeSource});
        const {violations} = await page.evaluate(() => window.axe.run(document));
        assert.deepEqual(violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(", ")}`), []);
      }));
  }
});
