// The page in headless chromium: the window's rules, the boxes, the
// unbounded worker, the languages, the address, offline use, the layout,
// and axe-core's checks.
import {after, before, describe, test} from "node:test";
import assert from "node:assert/strict";
import {announced, answerBoxes, convertIn, description, focused, rowTexts, useBrowser} from "./harness.mjs";

const {withPage} = useBrowser({before, after});

describe("the window's converter", () => {
  test("start-up texts, focus and names; Enter converts down and keeps the focus", () => withPage({}, async (page) => {
    const names = {
      Edit10Seisuu: ["１０進法 整数部", "123456"], Edit10Syousuu: ["１０進法 小数部", "48'428571"],
      Edit16Seisuu: ["ｎ進法 整数部", "0"], Edit16Syousuu: ["ｎ進法 小数部", "0"], EditBase: ["基数 ｎ", "16"],
    };
    for (const [id, [name, text]] of Object.entries(names)) {
      assert.equal(await page.getByRole("textbox", {name, exact: true}).getAttribute("id"), id);
      assert.equal(await page.inputValue(`#${id}`), text, id);
    }
    assert.equal(await page.getByRole("button", {name: "１０進法 → ｎ進法 に変換"}).textContent(), "↓");
    assert.equal(await page.getByRole("button", {name: "ｎ進法 → １０進法 に変換"}).textContent(), "↑");
    assert.equal(await focused(page), "Edit10Seisuu");
    assert.equal(await page.evaluate(() => window.getSelection().toString() ||
      document.activeElement.value.slice(document.activeElement.selectionStart, document.activeElement.selectionEnd)),
      "123456");
    await page.keyboard.press("Enter");
    assert.deepEqual(await answerBoxes(page), []);
    assert.deepEqual(await rowTexts.down(page), ["1E240", "7'BFA2608C6F2D593"]);
    assert.equal(await focused(page), "Edit10Seisuu");
    // What the window's notification says, from the live region.
    assert.equal(await announced(page), "１６進法 1E240.7'BFA2608C6F2D593");
    assert.equal(await page.getByRole("status").filter({hasText: "1E240"}).count(), 1);
  }));

  // Which arrow Enter clicks after the focus went through these fields.
  const defaults = [
    {name: "decimal whole part", path: ["Edit10Seisuu"], direction: "down"},
    {name: "decimal fraction", path: ["Edit10Syousuu"], direction: "down"},
    {name: "radix-n whole part", path: ["Edit16Seisuu"], direction: "up"},
    {name: "radix-n fraction", path: ["Edit16Syousuu"], direction: "up"},
    {name: "radix field after the radix-n row", path: ["Edit16Syousuu", "EditBase"], direction: "up"},
    {name: "radix field after the decimal row", path: ["Edit16Seisuu", "Edit10Syousuu", "EditBase"], direction: "down"},
  ];
  for (const {name, path, direction} of defaults) {
    test(`Enter in the ${name} converts ${direction}`, () => withPage({}, async (page) => {
      await page.fill("#Edit16Seisuu", "FF");
      await page.fill("#Edit16Syousuu", "8");
      for (const id of path) await page.focus(`#${id}`);
      await page.keyboard.press("Enter");
      await answerBoxes(page);
      if (direction === "down") assert.deepEqual(await rowTexts.down(page), ["1E240", "7'BFA2608C6F2D593"]);
      else assert.deepEqual(await rowTexts.up(page), ["255", "5"]);
      assert.equal(await focused(page), path.at(-1));
    }));
  }

  test("Enter with Shift, Ctrl or Alt does nothing", () => withPage({}, async (page) => {
    for (const key of ["Shift+Enter", "Control+Enter", "Alt+Enter"]) await page.keyboard.press(key);
    assert.deepEqual(await rowTexts.down(page), ["0", "0"]);
  }));

  test("a radix outside 2 to 36 is set back to 16 before anything is read", () => withPage({}, async (page) => {
    const result = await convertIn(page, {direction: "down", radix: "37", number: "255.5"});
    assert.deepEqual(result, {whole: "FF", fraction: "8", messages: []});
    assert.equal(await page.inputValue("#EditBase"), "16");
  }));
});

describe("notices and error reports", () => {
  // Each way of closing a box, and where the focus goes after it.
  for (const key of ["Enter", "Space", "Escape"]) {
    test(`a notice is an alertdialog named by its message, closed by ${key}`, () => withPage({}, async (page) => {
      await page.fill("#Edit10Seisuu", "1x");
      await page.fill("#Edit10Syousuu", "5");
      await page.focus("#Edit10Seisuu");
      await page.keyboard.press("Enter");
      const box = page.getByRole("alertdialog", {name: "x は使えません"});
      await box.waitFor();
      assert.equal(await focused(page), "MessageOK");
      // Nothing after the notice is written before it is closed.
      assert.deepEqual(await rowTexts.down(page), ["0", "0"]);
      await page.keyboard.press(key);
      await answerBoxes(page);
      assert.deepEqual(await rowTexts.down(page), ["1", "8"]);
      assert.equal(await focused(page), "Edit10Seisuu");
    }));
  }

  // After a notice the result is no answer to the number as typed: beside
  // it, what was read and the value used; in the result's description too.
  const readInPart = [
    {number: "1x.5", locale: "ja-JP", written: ["1", "8"], heard: "１６進法 1.8",
     note: ["x は使えません：数はその手前までを読みました。", "読んだ値は 3/2 です。"]},
    {number: "1x.5''2", locale: "en-US", written: ["1", "8"], heard: "Radix 16 1.8",
     note: ["x cannot be used: the number is read up to it.",
            "Put ' only just before the recurring digits: the number is read up to it.", "The value read is 3/2."]},
  ];
  for (const {number, locale, written, heard, note} of readInPart) {
    for (const windowRules of [true, false]) {
      test(`${windowRules ? "window's rules" : "any size"}, ${locale}: ${number} says beside its result where the ` +
           "reading stopped", () => withPage({context: {locale}}, async (page) => {
        const result = await convertIn(page, {direction: "down", radix: "16", number, windowRules});
        assert.deepEqual([result.whole, result.fraction], written);
        const shown = page.locator("#Panel16shinRead");
        assert.equal(await shown.isVisible(), true);
        assert.deepEqual(await shown.locator("span").allTextContents(), note);
        assert.equal(await description(page, "Edit16Seisuu"), note.join(" "));
        assert.equal(await announced(page), heard);
        // Typed in, the row is no longer that result.
        await page.fill("#Edit16Syousuu", "1");
        assert.equal(await shown.isVisible(), false);
        assert.equal(await description(page, "Edit16Seisuu"), "");
      }));
    }
  }

  test("the OK button closes a notice", () => withPage({}, async (page) => {
    await page.fill("#Edit10Syousuu", "5''");
    await page.focus("#Edit10Syousuu");
    await page.keyboard.press("Enter");
    await page.getByRole("alertdialog", {name: "' は循環節の直前にだけつけてください"}).waitFor();
    await page.getByRole("button", {name: "OK"}).click();
    await answerBoxes(page);
    assert.equal(await focused(page), "Edit10Syousuu");
  }));

  // An error stops the command at its step; what was written stays, and
  // each field it did not reach is marked as not current (stale).
  const errors = [
    {name: "integer overflow in the whole part", radix: "16", number: "2147483647.5", windowRules: true,
     message: "整数のオーバーフロー.", written: ["0", "0"], stale: ["Edit16Seisuu", "Edit16Syousuu"]},
    {name: "range error after the whole part", radix: "16", number: "7.12341", windowRules: true,
     message: "範囲チェックエラー.", written: ["7", "0"], stale: ["Edit16Syousuu"]},
    {name: "a radix that is no integer", radix: "abc", number: "1.5", windowRules: false,
     message: "'abc' は整数ではありません.", written: ["0", "0"], stale: ["Edit16Seisuu", "Edit16Syousuu"]},
    {name: "the digit cap passed, after the whole part", radix: "2", number: "5.3", windowRules: false, cap: "3",
     message: "小数部の桁数が 桁数の上限 3 を超えます.", written: ["101", "0"], stale: ["Edit16Syousuu"]},
  ];
  for (const {name, radix, number, windowRules, cap, message, written, stale} of errors) {
    test(`error report: ${name}`, () => withPage({}, async (page) => {
      await page.setChecked("#WindowRules", windowRules);
      if (cap) await page.fill("#DigitCap", cap);
      await page.fill("#EditBase", radix);
      const [whole, fraction] = number.split(".");
      await page.fill("#Edit10Syousuu", fraction);
      await page.fill("#Edit10Seisuu", whole);
      await page.keyboard.press("Enter");
      await page.getByRole("alertdialog", {name: message}).waitFor();
      assert.equal(await page.isVisible("#ErrorIcon"), true);
      assert.equal(await focused(page), "MessageOK");
      assert.deepEqual(await rowTexts.down(page), written);
      await page.keyboard.press("Enter");
      assert.deepEqual(await answerBoxes(page), []);
      assert.equal(await focused(page), "Edit10Seisuu");
      // Nothing is announced: the box has spoken.
      assert.equal(await announced(page), "");
      for (const id of ["Edit16Seisuu", "Edit16Syousuu"]) {
        const marked = stale.includes(id);
        assert.equal(await description(page, id), marked ? "最新ではありません" : "", id);
        assert.equal(await page.isVisible(`#${id}Stale`), marked, id);
      }
      // Typed in, a field is the user's again; written, it is current.
      await page.fill(`#${stale[0]}`, "1");
      assert.equal(await description(page, stale[0]), "");
      await page.fill("#EditBase", "16");
      await page.setChecked("#WindowRules", false);
      await page.fill("#Edit10Syousuu", "5");
      await page.fill("#Edit10Seisuu", "1");
      await page.keyboard.press("Enter");
      await answerBoxes(page);
      for (const id of stale) assert.equal(await description(page, id), "", `${id} once written`);
      assert.equal(await announced(page), "１６進法 1.8");
      // The next error leaves no earlier words standing in the live region.
      await page.fill("#EditBase", "abc");
      await page.focus("#Edit10Seisuu");
      await page.keyboard.press("Enter");
      assert.equal((await answerBoxes(page)).length, 1);
      assert.equal(await announced(page), "");
    }));
  }
});
