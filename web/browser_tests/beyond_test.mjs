// What the page adds to the window: numbers of any size in a worker that can
// be cancelled, a row copied and pasted as WHOLE.FRACTION, the length hint,
// the shareable address, English, and use with no network.
import {after, before, describe, test} from "node:test";
import assert from "node:assert/strict";
import {announced, answerBoxes, convertIn, focused, launch, openPage, rowTexts, serve, useBrowser, valueIn}
  from "./harness.mjs";

const {withPage} = useBrowser({before, after});
const windowModule = (url) => /zunabi_page\.(mjs|wasm)$/.test(url);

describe("numbers of any size, the page's start; the window's rules a switch away", () => {
  test("2^64 - 1 converts at start; the window's module is fetched only with its rules, which are remembered",
    () => withPage({}, async (page) => {
      const fetched = [];
      page.on("request", (request) => fetched.push(request.url()));
      const rules = page.getByRole("checkbox", {name: "ウィンドウ版の 32 ビットの規則で変換する"});
      assert.equal(await rules.isChecked(), false);
      const big = {direction: "down", radix: "16", number: "18446744073709551615"};
      assert.deepEqual(await convertIn(page, big), {whole: "FFFFFFFFFFFFFFFF", fraction: "0", messages: []});
      assert.deepEqual(fetched.filter(windowModule), []);
      assert.deepEqual(await convertIn(page, {...big, windowRules: true}),
                       {whole: "FFFFFFFFFFFFFFFF", fraction: "0", messages: ["整数のオーバーフロー."]});
      assert.equal(fetched.filter(windowModule).length, 2);
      assert.match(new URL(page.url()).hash, /&window=1$/);
      // Remembered: a fresh load without an address starts in the window's rules.
      await page.goto(new URL(page.url()).origin + "/");
      await page.waitForSelector("body[data-ready]");
      assert.equal(await rules.isChecked(), true);
      const error = await convertIn(page, {...big, windowRules: true});
      assert.deepEqual(error.messages, ["整数のオーバーフロー."]);
      // The address's own conversion, in its mode; unticked, the next load starts with any size.
      await page.reload();
      await page.waitForSelector("body[data-ready]");
      assert.deepEqual(await answerBoxes(page), ["整数のオーバーフロー."]);
      await rules.setChecked(false);
      await page.goto(new URL(page.url()).origin + "/?again");
      await page.waitForSelector("body[data-ready]");
      assert.equal(await rules.isChecked(), false);
    }));

  test("typing is forgiven as zunabi-cli forgives it; the window's rules read it as typed", () => withPage({}, async (page) => {
    // Full-width digits from an input method, smart punctuation's apostrophe
    // and blanks around the number.
    const typed = {direction: "down", radix: "16", number: "\u3000\uFF11\uFF12 .\uFF11\u2019\uFF16"};
    assert.deepEqual(await convertIn(page, typed), {whole: "C", fraction: "2'A", messages: []});
    assert.deepEqual(await convertIn(page, {direction: "down", radix: "16", number: "1\u30002.5"}),
                     {whole: "1", fraction: "8", messages: ["U+3000 は使えません"]});
    const asTyped = await convertIn(page, {...typed, windowRules: true});
    assert.deepEqual(asTyped.messages, ["\u3000 は使えません", "\uFF11 は使えません"]);
  }));

  test("the digit cap is a field, and its error says the cap", () => withPage({}, async (page) => {
    const result = await convertIn(page, {direction: "down", radix: "2", number: "-5.3", cap: 3});
    assert.deepEqual(result, {whole: "-101", fraction: "0", messages: ["小数部の桁数が 桁数の上限 3 を超えます."]});
    assert.equal(await page.inputValue("#DigitCap"), "3");
  }));

  test("the cap is read as --max-digits reads it: up to 2^63 - 1, never cast", () => withPage({}, async (page) => {
    for (const cap of ["10000000000", "9223372036854775807"]) {
      const result = await convertIn(page, {direction: "down", radix: "16", number: "255.'3", cap});
      assert.deepEqual(result, {whole: "FF", fraction: "'5", messages: []}, cap);
    }
    const refusals = {
      "9223372036854775808": "桁数の上限 には 9223372036854775807 以下の整数を指定してください（'9223372036854775808' は使えません）.",
      "1e3": "桁数の上限 には 1 以上の整数を指定してください（'1e3' は使えません）.",
    };
    for (const [cap, message] of Object.entries(refusals)) {
      // Refused before anything is converted: the row keeps what it showed.
      const result = await convertIn(page, {direction: "down", radix: "16", number: "1.5", cap});
      assert.deepEqual(result, {whole: "FF", fraction: "'5", messages: [message]}, cap);
    }
  }));

  test("a long conversion shows that it works, and cancel ends it; the next one runs", () => withPage({}, async (page) => {
    // 1/(10^78 - 1) in binary: a period far beyond the cap of 10^8 digits,
    // modulo a number past the 256 bits whose order is searched before any
    // digit, so found only by writing the digits.
    await page.fill("#DigitCap", "100000000");
    await page.fill("#Edit10Syousuu", `'${"0".repeat(77)}1`);
    await page.fill("#Edit10Seisuu", "0");
    await page.fill("#EditBase", "2");
    await page.focus("#Edit10Seisuu");
    await page.keyboard.press("Enter");
    const cancel = page.getByRole("button", {name: "中止"});
    await cancel.waitFor();
    assert.equal(await page.getByRole("status").filter({hasText: "変換しています"}).count(), 1);
    // Beside the rows, between them; Cancel has the focus while it is shown.
    const [working, upper, lower] = await Promise.all(["#Working", "#Panel10shin", "#Panel16shin"].map(
      (id) => page.locator(id).boundingBox()));
    assert.ok(working.y > upper.y + upper.height - 1 && working.y + working.height < lower.y + 1,
              `the working line at ${working.y} between ${upper.y + upper.height} and ${lower.y}`);
    assert.equal(await focused(page), "Cancel");
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => !document.body.dataset.busy);
    assert.equal(await page.isVisible("#Working"), false);
    assert.equal(await focused(page), "Edit10Seisuu");
    assert.equal(await announced(page), "変換を中止しました");
    assert.deepEqual(await rowTexts.down(page), ["0", "0"]);
    const next = await convertIn(page, {direction: "down", radix: "16", number: "255.5", cap: 1000000});
    assert.deepEqual(next, {whole: "FF", fraction: "8", messages: []});
  }));
});

describe("copy, paste and the length hint", () => {
  test("a row is copied and pasted as WHOLE.FRACTION", () => withPage({}, async (page, context) => {
    await context.grantPermissions(["clipboard-read", "clipboard-write"]);
    await page.locator("#Panel10shin").getByRole("button", {name: "整数.小数 としてコピー"}).click();
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), "123456.48'428571");
    await page.evaluate(() => navigator.clipboard.writeText("FF.8.1"));
    // The copy says so, beside the buttons and to a screen reader.
    assert.equal(await page.locator("#Panel10shin .row-message").textContent(), "コピーしました");
    assert.equal(await announced(page), "コピーしました");
    await page.locator("#Panel16shin").getByRole("button", {name: "整数.小数 を貼り付け"}).click();
    // The pasted row is the one being edited; the focus goes there last.
    await page.waitForFunction(() => document.activeElement.id === "Edit16Seisuu");
    assert.deepEqual(await rowTexts.down(page), ["FF", "8.1"]);
  }));

  test("Paste without leave to read the clipboard says how to paste into the field, which Ctrl+V fills",
    () => withPage({context: {locale: "en-US"}}, async (page, context) => {
      await page.locator("#Panel16shin").getByRole("button", {name: "Paste WHOLE.FRACTION"}).click();
      const how = "The clipboard cannot be read here: paste into a field with Ctrl+V";
      await page.waitForFunction((words) => document.getElementById("Status").textContent === words, how);
      assert.equal(await page.locator("#Panel16shin .row-message").textContent(), how);
      assert.equal(await focused(page), "Edit16Seisuu");
      assert.deepEqual(await rowTexts.down(page), ["0", "0"]);
      // The field's own paste, of WHOLE.FRACTION, fills the row as Paste does.
      await context.grantPermissions(["clipboard-read", "clipboard-write"]);
      await page.evaluate(() => navigator.clipboard.writeText("1E240.7'BFA2608C6F2D593"));
      await page.keyboard.press("Control+V");
      assert.deepEqual(await rowTexts.down(page), ["1E240", "7'BFA2608C6F2D593"]);
    }));

  test("a long result is shown from its first digit and says its length", () => withPage({}, async (page) => {
    const result = await convertIn(page, {direction: "up", radix: "33", number: "0.'000U2"});
    // 1/39451, its first digits by long division in BigInt.
    const first = (10n ** 40n / 39451n).toString().padStart(40, "0");
    assert.equal(result.fraction.length, 39451);
    assert.equal(result.fraction.slice(0, 41), "'" + first);
    assert.equal(await page.getAttribute("#Edit10Syousuu", "title"), "循環節の前 0 桁、循環節 39,450 桁");
    assert.equal(await page.evaluate(() => document.getElementById("Edit10Syousuu").scrollLeft), 0);
    assert.equal(await page.getAttribute("#Edit10Seisuu", "title"), null, "a short text has no hint");
    // Shown beneath the field, without hovering.
    assert.equal(await page.locator("#Edit10SyousuuLength").textContent(), "循環節の前 0 桁、循環節 39,450 桁");
    assert.equal(await page.isVisible("#Edit10SyousuuLength"), true);
    assert.equal(await page.isVisible("#Edit10SeisuuLength"), false);
    // Heard as the window's notification says it: the first 24 characters, then the length.
    assert.equal(await announced(page), `１０進法 0.${result.fraction.slice(0, 24)}…、小数部 循環節の前 0 桁、循環節 39,450 桁`);
  }));
});

describe("exact values in and out", () => {
  const exactValue = (page) => page.inputValue("#ExactValue");
  // What a screen reader finds in the value's panel: the field and the result written by hand.
  const heard = (page) => page.locator("#PanelValue").ariaSnapshot();

  test("the value field shows what each conversion read, nothing when it read nothing", () => withPage({}, async (page) => {
    assert.equal(await page.getByRole("textbox", {name: "分数 (p/q)", exact: true}).getAttribute("id"), "ExactValue");
    assert.equal(await exactValue(page), "");
    await page.keyboard.press("Enter");
    assert.deepEqual(await answerBoxes(page), []);
    assert.equal(await exactValue(page), "86419539/700");
    const cases = [
      {direction: "up", radix: "16", number: "0.'5", value: "1/3", messages: []},
      // Read in part: the value is what the conversion used.
      {direction: "down", radix: "16", number: "1x.5", value: "3/2", messages: ["x は使えません"]},
      {direction: "down", radix: "16", number: "2147483647.5", windowRules: true, value: "",
       messages: ["整数のオーバーフロー."]},
      {direction: "down", radix: "2", number: "-5.3", value: "-53/10", messages: []},
    ];
    for (const {value, messages, ...conversion} of cases) {
      const result = await convertIn(page, conversion);
      assert.deepEqual({value: await exactValue(page), messages: result.messages}, {value, messages}, conversion.number);
    }
  }));

  for (const windowRules of [true, false]) {
    const mode = windowRules ? "32-bit" : "any size";
    test(`${mode}: Enter in the value field writes the upper row from P/Q and converts down`, () =>
      withPage({}, async (page) => {
        const typed = await valueIn(page, {value: "2/14", windowRules});
        assert.deepEqual(typed, {upper: ["0", "'142857"], lower: ["0", "'249"], value: "1/7", messages: []});
        assert.equal(await focused(page), "ExactValue");
        // The conversion down is the one the address keeps.
        assert.equal(new URL(page.url()).hash.split("&")[0], "#to=16");
        const mixed = await valueIn(page, {value: "13/4", radix: "2", upper: "12", windowRules});
        assert.deepEqual(mixed, {upper: ["3", "3"], lower: ["11", "01"], value: "13/4", messages: []});
      }));

    test(`${mode}: a value the row cannot take stops before anything is converted down`, () =>
      withPage({}, async (page) => {
        const stopped = await valueIn(page, {value: "1/0", windowRules});
        assert.deepEqual(stopped, {upper: ["123456", "48'428571"], lower: ["0", "0"], value: "1/0",
                                   messages: ["分母が 0 です."]});
        assert.equal(await page.isVisible("#ByHand"), false);
      }));
  }

  test("past the 32-bit model's denominators the value is refused, and the lower row left alone", () =>
    withPage({}, async (page) => {
      const stopped = await valueIn(page, {value: "1/65537", windowRules: true});
      assert.deepEqual(stopped.messages, ["範囲チェックエラー."]);
      assert.deepEqual(stopped.lower, ["0", "0"]);
    }));

  test("the upper row in a radix of its own is named by it, converts with radix n and is kept in the address",
    async () => {
      let address;
      await withPage({}, async (page) => {
        assert.equal(await page.getByRole("textbox", {name: "基数 ｍ", exact: true}).inputValue(), "10");
        await page.fill("#EditBaseM", "12");
        for (const [name, id] of [["１２進法 整数部", "Edit10Seisuu"], ["１２進法 小数部", "Edit10Syousuu"],
                                  ["ｎ進法 整数部", "Edit16Seisuu"]])
          assert.equal(await page.getByRole("textbox", {name, exact: true}).getAttribute("id"), id);
        assert.equal(await page.getByRole("group", {name: "１２進法", exact: true}).getAttribute("id"), "Panel10shin");
        assert.equal(await page.getByRole("button", {name: "１２進法 → ｎ進法 に変換"}).textContent(), "↓");
        assert.equal(await page.getByRole("button", {name: "ｎ進法 → １２進法 に変換"}).textContent(), "↑");
        assert.deepEqual(await convertIn(page, {direction: "down", radix: "16", upper: "12", number: "1B.6"}),
                         {whole: "17", fraction: "8", messages: []});
        assert.equal(await page.inputValue("#ExactValue"), "47/2");
        assert.deepEqual(await convertIn(page, {direction: "up", radix: "16", upper: "12", number: "FF.8"}),
                         {whole: "193", fraction: "6", messages: []});
        address = new URL(page.url()).hash;
        // Back at 10 the page names the row as it always did.
        await page.fill("#EditBaseM", "10");
        assert.equal(await page.getByRole("textbox", {name: "１０進法 整数部", exact: true}).count(), 1);
        assert.equal(await page.getByRole("button", {name: "１０進法 → ｎ進法 に変換"}).count(), 1);
      });
      assert.equal(address, "#from=16&m=12&number=FF.8&cap=1000000");
      await withPage({hash: address, context: {locale: "en-US"}}, async (page) => {
        await page.waitForFunction(() => !document.body.dataset.busy);
        assert.deepEqual(await rowTexts.up(page), ["193", "6"]);
        assert.equal(await page.getByRole("textbox", {name: "Radix 12 whole part", exact: true}).inputValue(), "193");
        assert.equal(await page.getByRole("textbox", {name: "Radix m", exact: true}).inputValue(), "12");
        assert.equal(await page.getByRole("button", {name: "Convert Radix 12 to Radix n"}).textContent(), "↓");
      });
    });

  test("Alt+M goes to the upper row's radix with its text selected, as Alt+N to the lower row's", () =>
    withPage({}, async (page) => {
      const selected = () => page.evaluate(() => {
        const field = document.activeElement;
        return [field.id, field.value.slice(field.selectionStart, field.selectionEnd)];
      });
      await page.keyboard.press("Alt+M");
      assert.deepEqual(await selected(), ["EditBaseM", "10"]);
      await page.keyboard.press("Alt+N");
      assert.deepEqual(await selected(), ["EditBase", "16"]);
    }));

  // The upper radix as typed: what the conversion takes, what the field then
  // says and the row's name.
  const upperRadices = [
    {upper: "99", result: {whole: "1E240", fraction: "7'BFA2608C6F2D593", messages: []}, field: "10", row: "１０進法"},
    {upper: "1", result: {whole: "1E240", fraction: "7'BFA2608C6F2D593", messages: []}, field: "10", row: "１０進法"},
    {upper: "36", result: {whole: "FF", fraction: "8", messages: []}, field: "36", row: "３６進法", number: "73.I"},
    {upper: "abc", result: {whole: "0", fraction: "0", messages: ["'abc' は整数ではありません."]}, field: "abc",
     row: "ｍ進法"},
  ];
  for (const {upper, result, field, row, number = "123456.48'428571"} of upperRadices) {
    test(`upper radix ${upper}: the field says ${field} after the conversion`, () => withPage({}, async (page) => {
      assert.deepEqual(await convertIn(page, {direction: "down", radix: "16", upper, number}), result);
      assert.equal(await page.inputValue("#EditBaseM"), field);
      assert.equal(await page.getByRole("group", {name: row, exact: true}).getAttribute("id"), "Panel10shin");
      assert.equal(await page.getByRole("textbox", {name: `${row} 小数部`, exact: true}).getAttribute("id"),
                   "Edit10Syousuu");
    }));
  }

  test("the result written by hand: the bar, the radix, the value, and plain text for a screen reader", () =>
    withPage({}, async (page) => {
      assert.equal(await page.isVisible("#ByHand"), false);
      await page.keyboard.press("Enter");
      await answerBoxes(page);
      const bar = page.locator("#ByHand .recurring");
      assert.equal(await bar.textContent(), "BFA2608C6F2D593");
      assert.equal(await bar.evaluate((node) => getComputedStyle(node).textDecorationLine), "overline");
      assert.equal(await page.locator("#ByHand sub").textContent(), "16");
      assert.deepEqual(await page.locator("#ByHand .ratio > span").allTextContents(), ["86419539", "700"]);
      assert.equal(await heard(page), [
        "- text: 分数 (p/q)",
        "- textbox \"分数 (p/q)\": 86419539/700",
        "- paragraph: １６進法 1E240.7'BFA2608C6F2D593 = 86419539/700",
      ].join("\n"));
      // An error leaves no result to write.
      await convertIn(page, {direction: "down", radix: "16", number: "7.12341", windowRules: true});
      assert.equal(await page.isVisible("#ByHand"), false);
    }));

  // The plain text a screen reader is given for a result: recurring, whole,
  // cut, negative, in the upper row's radix, in English.
  const written = [
    {conversion: {direction: "down", radix: "16", number: "255"}, heard: "１６進法 FF = 255"},
    {conversion: {direction: "up", radix: "16", number: "0.'5"}, heard: "１０進法 0.'3 = 1/3"},
    {conversion: {direction: "down", radix: "10", number: "0.'3", digits: "5"}, heard: "１０進法 0.33333… = 1/3"},
    {conversion: {direction: "down", radix: "2", number: "-5.3"},
     heard: "２進法 -101.0'1001 = -53/10"},
    {conversion: {direction: "up", radix: "16", upper: "12", number: "FF.8"}, heard: "１２進法 193.6 = 511/2"},
    {conversion: {direction: "down", radix: "36", number: "1.5"}, locale: "en-US", heard: "Radix 36 1.I = 3/2"},
  ];
  for (const {conversion, heard: words, locale = "ja-JP"} of written) {
    test(`written by hand, heard as "${words}"`, () => withPage({context: {locale}}, async (page) => {
      await convertIn(page, conversion);
      assert.equal(await page.locator("#ByHand .heard").textContent(), words);
    }));
  }

  test("a long result is written by hand shortened in the middle, with its digit counts", () =>
    withPage({}, async (page) => {
      const result = await convertIn(page, {direction: "up", radix: "33", number: "0.'000U2"});
      assert.equal(result.fraction.length, 39451);
      // The period of 1/39451, its first and last ten digits by BigInt.
      const first = (10n ** 10n / 39451n).toString().padStart(10, "0");
      const last = ((10n ** 39450n - 1n) / 39451n % 10n ** 10n).toString().padStart(10, "0");
      assert.equal(await page.locator("#ByHand .recurring").textContent(), `${first}…${last}`);
      assert.equal(await page.locator("#ByHand .lengths").textContent(), "小数部 循環節の前 0 桁、循環節 39,450 桁");
      assert.equal(await page.locator("#ByHand .heard").textContent(),
                   `１０進法 0.'${first}…${last} = 1/39451、小数部 循環節の前 0 桁、循環節 39,450 桁`);
    }));

  test("each row is copied as LaTeX", () => withPage({}, async (page, context) => {
    await context.grantPermissions(["clipboard-read", "clipboard-write"]);
    await page.keyboard.press("Enter");
    await answerBoxes(page);
    const copies = [["#Panel16shin", "1E240.7\\overline{BFA2608C6F2D593}"], ["#Panel10shin", "123456.48\\overline{428571}"]];
    for (const [row, latex] of copies) {
      await page.locator(row).getByRole("button", {name: "LaTeX としてコピー"}).click();
      assert.equal(await page.evaluate(() => navigator.clipboard.readText()), latex, row);
    }
  }));

  for (const windowRules of [true, false]) {
    const mode = windowRules ? "32-bit" : "any size";
    test(`${mode}: the first digits, their errors, and the address that keeps them`, async () => {
      let address;
      await withPage({}, async (page) => {
        assert.equal(await page.getByRole("textbox", {name: "最初の桁数", exact: true}).inputValue(), "");
        const cut = await convertIn(page, {direction: "down", radix: "10", number: "0.'3", digits: "5", windowRules});
        assert.deepEqual(cut, {whole: "0", fraction: "33333…", messages: []});
        assert.equal(await page.inputValue("#ExactValue"), "1/3");
        address = new URL(page.url()).hash;
        // Fewer digits than the fraction has: written in full, no mark.
        const short = await convertIn(page, {direction: "down", radix: "2", number: "0.75", digits: "5", windowRules});
        assert.deepEqual(short, {whole: "0", fraction: "11", messages: []});
        // The value typed is written into the upper row in full, the lower row cut.
        const typed = await valueIn(page, {value: "1/7", radix: "16", digits: "3", windowRules});
        assert.deepEqual(typed, {upper: ["0", "'142857"], lower: ["0", "249…"], value: "1/7", messages: []});
        for (const [digits, message] of [["0", "最初の桁数 には 1 以上の整数を指定してください（'0' は使えません）."],
                                         ["x", "最初の桁数 には 1 以上の整数を指定してください（'x' は使えません）."]]) {
          const refused = await convertIn(page, {direction: "down", radix: "2", number: "0.5", digits, windowRules});
          assert.deepEqual(refused, {whole: "0", fraction: "249…", messages: [message]}, digits);
        }
        // The most digits there can be: a fraction that ends is written in
        // full at once, one that recurs is said to need more memory.
        const most = "9223372036854775807";
        const ends = await convertIn(page, {direction: "down", radix: "16", number: "0.25", digits: most, windowRules});
        assert.deepEqual(ends, {whole: "0", fraction: "4", messages: []});
        const recurs = await convertIn(page, {direction: "down", radix: "16", number: "0.'3", digits: most, windowRules});
        assert.deepEqual(recurs, {whole: "0", fraction: "4", messages: ["メモリが足りません."]});
      });
      assert.equal(address, `#to=10&number=0.%273&digits=5${windowRules ? "&window=1" : "&cap=1000000"}`);
      await withPage({hash: address, context: {locale: "en-US"}}, async (page) => {
        await page.waitForFunction(() => !document.body.dataset.busy);
        assert.deepEqual(await rowTexts.down(page), ["0", "33333…"]);
        assert.equal(await page.getByRole("textbox", {name: "First digits", exact: true}).inputValue(), "5");
        const refused = await convertIn(page, {direction: "down", radix: "2", number: "0.5", digits: "0", windowRules});
        assert.deepEqual(refused.messages, ["First digits needs a count of at least 1, not '0'"]);
      });
    });
  }
});

describe("the address", () => {
  test("each conversion is kept in the fragment, and opening it shows the conversion", async () => {
    let address;
    await withPage({}, async (page) => {
      await convertIn(page, {direction: "up", radix: "2", number: "101.'01"});
      address = new URL(page.url()).hash;
    });
    assert.equal(address, "#from=2&number=101.%2701&cap=1000000");
    await withPage({hash: address}, async (page) => {
      await page.waitForFunction(() => !document.body.dataset.busy);
      assert.deepEqual(await rowTexts.up(page), ["5", "'3"]);
      assert.deepEqual(await rowTexts.down(page), ["101", "'01"]);
      assert.equal(await page.isChecked("#WindowRules"), false);
    });
  });

  // The mode an address opens in: the window's rules for window=1, and for
  // an address made while they were the page's start (neither unbounded=1
  // nor a cap); any size otherwise. 2147483647 tells them apart.
  const addresses = [
    {hash: "#to=16&number=2147483647&window=1", windowRules: true},
    {hash: "#to=16&number=2147483647", windowRules: true},
    {hash: "#to=16&number=2147483647&unbounded=1&cap=1000000", windowRules: false},
    {hash: "#to=16&number=2147483647&cap=1000000", windowRules: false},
  ];
  for (const {hash, windowRules} of addresses) {
    test(`${hash} opens ${windowRules ? "in the window's rules" : "with any size"}`, () =>
      withPage({hash}, async (page) => {
        const messages = await answerBoxes(page);
        assert.equal(await page.isChecked("#WindowRules"), windowRules);
        assert.deepEqual({row: await rowTexts.down(page), messages},
                         windowRules ? {row: ["0", "0"], messages: ["整数のオーバーフロー."]} :
                           {row: ["7FFFFFFF", "0"], messages: []});
      }));
  }
});

describe("languages", () => {
  test("English from the browser's languages: captions, names, notices and errors", () =>
    withPage({context: {locale: "en-US"}}, async (page) => {
      assert.equal(await page.evaluate(() => document.documentElement.lang), "en");
      assert.equal(await page.getByRole("textbox", {name: "Decimal whole part"}).getAttribute("id"), "Edit10Seisuu");
      assert.equal(await page.getByRole("button", {name: "Convert radix n to decimal"}).textContent(), "↑");
      const notice = await convertIn(page, {direction: "down", radix: "16", number: "1x.5"});
      assert.deepEqual(notice.messages, ["x cannot be used"]);
      const error = await convertIn(page, {direction: "down", radix: "16", number: "2147483647", windowRules: true});
      assert.deepEqual(error.messages, ["Integer overflow."]);
    }));

  test("the switch changes the language and is remembered", () =>
    withPage({context: {locale: "en-US"}}, async (page) => {
      await page.getByRole("button", {name: "ページを日本語にする"}).click();
      assert.equal(await page.getByRole("textbox", {name: "１０進法 整数部"}).count(), 1);
      await page.reload();
      await page.waitForSelector("body[data-ready]");
      assert.equal(await page.evaluate(() => document.documentElement.lang), "ja");
      const notice = await convertIn(page, {direction: "down", radix: "16", number: "1x"});
      assert.deepEqual(notice.messages, ["x は使えません"]);
      await page.getByRole("button", {name: "Switch the page to English"}).click();
      assert.equal(await page.getByRole("textbox", {name: "Radix n fraction"}).count(), 1);
    }));
});

test("after one visit the page reloads and converts with the server gone", async () => {
  const server = await serve();
  let serving = true;
  const browser = await launch();
  try {
    const {page} = await openPage(browser, server.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await server.stop();
    serving = false;
    await page.reload();
    await page.waitForSelector("body[data-ready]");
    const result = await convertIn(page, {direction: "down", radix: "2", number: "255.5"});
    assert.deepEqual(result, {whole: "11111111", fraction: "1", messages: []});
  } finally {
    await browser.close();
    if (serving) await server.stop();
  }
});
