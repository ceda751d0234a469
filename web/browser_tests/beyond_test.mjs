// What the page adds to the window: numbers of any size in a worker that can
// be cancelled, a row copied and pasted as WHOLE.FRACTION, the length hint,
// the shareable address, English, and use with no network.
import {after, before, describe, test} from "node:test";
import assert from "node:assert/strict";
import {convertIn, focused, launch, openPage, rowTexts, serve, useBrowser} from "./harness.mjs";

const {withPage} = useBrowser({before, after});
const gmpModule = (url) => /zunabi_page_unbounded\.(mjs|wasm)$/.test(url);

describe("numbers of any size", () => {
  test("GMP is fetched only once the switch is turned on; 2^64 - 1 converts", () => withPage({}, async (page) => {
    const fetched = [];
    page.on("request", (request) => fetched.push(request.url()));
    await convertIn(page, {direction: "down", radix: "16", number: "255.5"});
    assert.deepEqual(fetched.filter(gmpModule), []);
    assert.equal(await page.getByRole("checkbox", {name: "桁数無制限"}).isChecked(), false);
    const result = await convertIn(page, {direction: "down", radix: "16", number: "18446744073709551615",
                                          unbounded: true});
    assert.deepEqual(result, {whole: "FFFFFFFFFFFFFFFF", fraction: "0", messages: []});
    assert.equal(fetched.filter(gmpModule).length, 2);
  }));

  test("the digit cap is a field, and its error says the cap", () => withPage({}, async (page) => {
    const result = await convertIn(page, {direction: "down", radix: "2", number: "-5.3", unbounded: true, cap: 3});
    assert.deepEqual(result, {whole: "-101", fraction: "0", messages: ["小数部の桁数が 桁数の上限 3 を超えます."]});
    assert.equal(await page.inputValue("#DigitCap"), "3");
  }));

  test("the cap is read as --max-digits reads it: up to 2^63 - 1, never cast", () => withPage({}, async (page) => {
    for (const cap of ["10000000000", "9223372036854775807"]) {
      const result = await convertIn(page, {direction: "down", radix: "16", number: "255.'3", unbounded: true, cap});
      assert.deepEqual(result, {whole: "FF", fraction: "'5", messages: []}, cap);
    }
    const refusals = {
      "9223372036854775808": "桁数の上限 には 9223372036854775807 以下の整数を指定してください（'9223372036854775808' は使えません）.",
      "1e3": "桁数の上限 には 1 以上の整数を指定してください（'1e3' は使えません）.",
    };
    for (const [cap, message] of Object.entries(refusals)) {
      // Refused before anything is converted: the row keeps what it showed.
      const result = await convertIn(page, {direction: "down", radix: "16", number: "1.5", unbounded: true, cap});
      assert.deepEqual(result, {whole: "FF", fraction: "'5", messages: [message]}, cap);
    }
  }));

  test("a long conversion shows that it works, and cancel ends it; the next one runs", () => withPage({}, async (page) => {
    await page.setChecked("#UnboundedSwitch", true);
    // 1/(10^19 - 1) in binary: a period far beyond the cap of 10^8 digits.
    await page.fill("#DigitCap", "100000000");
    await page.fill("#Edit10Syousuu", "'0000000000000000001");
    await page.fill("#Edit10Seisuu", "0");
    await page.fill("#EditBase", "2");
    await page.focus("#Edit10Seisuu");
    await page.keyboard.press("Enter");
    const cancel = page.getByRole("button", {name: "中止"});
    await cancel.waitFor();
    assert.equal(await page.getByRole("status").filter({hasText: "変換しています"}).count(), 1);
    await cancel.click();
    await page.waitForFunction(() => !document.body.dataset.busy);
    assert.equal(await page.isVisible("#Working"), false);
    assert.deepEqual(await rowTexts.down(page), ["0", "0"]);
    const next = await convertIn(page, {direction: "down", radix: "16", number: "255.5", unbounded: true,
                                        cap: 1000000});
    assert.deepEqual(next, {whole: "FF", fraction: "8", messages: []});
  }));
});

describe("copy, paste and the length hint", () => {
  test("a row is copied and pasted as WHOLE.FRACTION", () => withPage({}, async (page, context) => {
    await context.grantPermissions(["clipboard-read", "clipboard-write"]);
    await page.locator("#Panel10shin").getByRole("button", {name: "整数.小数 としてコピー"}).click();
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), "123456.48'428571");
    await page.evaluate(() => navigator.clipboard.writeText("FF.8.1"));
    await page.locator("#Panel16shin").getByRole("button", {name: "整数.小数 を貼り付け"}).click();
    // The pasted row is the one being edited; the focus goes there last.
    await page.waitForFunction(() => document.activeElement.id === "Edit16Seisuu");
    assert.deepEqual(await rowTexts.down(page), ["FF", "8.1"]);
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
  }));
});

describe("the address", () => {
  test("each conversion is kept in the fragment, and opening it shows the conversion", async () => {
    let address;
    await withPage({}, async (page) => {
      await convertIn(page, {direction: "up", radix: "2", number: "101.'01", unbounded: true});
      address = new URL(page.url()).hash;
    });
    assert.equal(address, "#from=2&number=101.%2701&unbounded=1&cap=1000000");
    await withPage({hash: address}, async (page) => {
      await page.waitForFunction(() => !document.body.dataset.busy);
      assert.deepEqual(await rowTexts.up(page), ["5", "'3"]);
      assert.deepEqual(await rowTexts.down(page), ["101", "'01"]);
      assert.equal(await page.isChecked("#UnboundedSwitch"), true);
    });
  });

  test("an address of the 32-bit mode", () => withPage({hash: "#to=2&number=0.'3"}, async (page) => {
    await page.waitForFunction(() => !document.body.dataset.busy);
    assert.deepEqual(await rowTexts.down(page), ["0", "'01"]);
    assert.equal(await page.inputValue("#EditBase"), "2");
  }));
});

describe("languages", () => {
  test("English from the browser's languages: captions, names, notices and errors", () =>
    withPage({context: {locale: "en-US"}}, async (page) => {
      assert.equal(await page.evaluate(() => document.documentElement.lang), "en");
      assert.equal(await page.getByRole("textbox", {name: "Decimal whole part"}).getAttribute("id"), "Edit10Seisuu");
      assert.equal(await page.getByRole("button", {name: "Convert radix n to decimal"}).textContent(), "↑");
      const notice = await convertIn(page, {direction: "down", radix: "16", number: "1x.5"});
      assert.deepEqual(notice.messages, ["x cannot be used"]);
      const error = await convertIn(page, {direction: "down", radix: "16", number: "2147483647"});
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
