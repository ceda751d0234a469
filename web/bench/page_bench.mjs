// The page's conversion against the same conversion native and in Node:
// "↑" on radix 33 "'000U2" (a 39,450-digit result) clicked in headless
// chromium, the core's share measured by the page; the timing program
// built natively and for wasm32 gives both cases in-process. Then the
// working of 1/65447 opened and its last row gone to, and the time from
// navigation to the first conversion possible.
// Usage: node page_bench.mjs NATIVE_TIMING WASM_TIMING (the environment as
// for the browser tests).
import {execFileSync} from "node:child_process";
import {launch, openPage, serve} from "../browser_tests/harness.mjs";

const [native, wasm] = process.argv.slice(2);
const timing = (command, args) => JSON.parse(execFileSync(command, args, {encoding: "utf8"}));
const nativeTimes = timing(native, []);
const nodeTimes = timing(process.execPath, ["--no-experimental-fetch", wasm]);

const server = await serve();
const browser = await launch();
const {page} = await openPage(browser, server.url);
// The window's model on the page's thread, which the core's share is measured in.
await page.setChecked("#WindowRules", true);
await page.fill("#EditBase", "33");
await page.fill("#Edit16Seisuu", "0");
await page.fill("#Edit16Syousuu", "'000U2");
const clicks = [];
for (let k = 0; k < 41; ++k) {
  clicks.push(await page.evaluate(async () => {
    const start = performance.now();
    document.getElementById("Button16To10").click();
    while (document.body.dataset.busy) await new Promise((resolve) => setTimeout(resolve, 0));
    return performance.now() - start;
  }));
}
const core = await page.evaluate(() => performance.getEntriesByName("zunabi-core").map((entry) => entry.duration));

// The working of 1/65447 in radix 10, in the any-size mode the page starts
// in: opened after each conversion (the worker explains what it converted),
// then its last row gone to. Each from the click to the frame after the
// working is shown, and the page's own measure from the worker's call to
// the working shown.
await page.setChecked("#WindowRules", false);
await page.fill("#EditBase", "10");
await page.fill("#ExactValue", "1/65447");
await page.focus("#ExactValue");
await page.keyboard.press("Enter");
await page.waitForFunction(() => !document.body.dataset.busy);
const clickTimed = (id) => page.evaluate(async (id) => {
  const start = performance.now();
  document.getElementById(id).click();
  do await new Promise((resolve) => setTimeout(resolve, 0)); while (document.body.dataset.busy);
  await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
  return performance.now() - start;
}, id);
const opened = [];
const lastRow = [];
for (let k = 0; k < 11; ++k) {
  await page.focus("#Edit10Seisuu");
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => !document.body.dataset.busy);
  opened.push(await clickTimed("WorkingToggle"));
  lastRow.push(await clickTimed("LastRow"));
  if (await page.locator("#WorkingRow65446").count() !== 1) throw new Error("the last row is not shown");
  await clickTimed("WorkingToggle");
}
const workingCalls = await page.evaluate(() =>
  performance.getEntriesByName("zunabi-working").map((entry) => entry.duration));
// From navigation to the first conversion possible, each load in a fresh
// context (nothing cached, no service worker yet).
const loads = [];
for (let k = 0; k < 9; ++k) {
  const fresh = await openPage(browser, server.url);
  loads.push(Number(await fresh.page.getAttribute("body", "data-ready")));
  await fresh.context.close();
}
// The one box, the page's start: from navigation to the first result shown
// for the start-up number, each in a fresh context; then the time from a
// key to the result for a 20-digit number, one digit typed over and over.
const firstResults = [];
for (let k = 0; k < 9; ++k) {
  const fresh = await openPage(browser, server.url, {}, "box");
  await fresh.page.waitForSelector("body[data-first-result]");
  firstResults.push(Number(await fresh.page.getAttribute("body", "data-first-result")));
  await fresh.context.close();
}
const box = await openPage(browser, server.url, {}, "box");
await box.page.waitForSelector("body[data-first-result]");
await box.page.fill("#ToRadix", "16");
await box.page.fill("#Number", "1234567890123456789");
await box.page.waitForFunction(() => !document.body.dataset.busy);
const keys = [];
for (let k = 0; k < 41; ++k) {
  const digit = String(k % 10);
  const before = await box.page.textContent("#ResultText");
  await box.page.evaluate(() => {
    window.keyResult = new Promise((resolve) => {
      new MutationObserver((_, observer) => { observer.disconnect(); resolve(performance.now()); })
        .observe(document.getElementById("ResultText"), {childList: true, characterData: true, subtree: true});
    });
  });
  const pressed = await box.page.evaluate(() => performance.now());
  await box.page.keyboard.press(digit);
  const shown = await box.page.evaluate(() => window.keyResult);
  keys.push(shown - pressed);
  if ((await box.page.textContent("#ResultText")) === before) throw new Error("the result did not change");
  await box.page.keyboard.press("Backspace");
  await box.page.waitForFunction(() => !document.body.dataset.busy);
  await box.page.waitForTimeout(20);
}
await box.context.close();
await browser.close();
await server.stop();

const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
const pageCore = median(core) * 1000;
const pageClick = median(clicks) * 1000;
const rows = [
  ["1/65447's writer, native", nativeTimes.writer_worst_us, ""],
  ["1/65447's writer, wasm32 in Node", nodeTimes.writer_worst_us,
   `${(nodeTimes.writer_worst_us / nativeTimes.writer_worst_us).toFixed(2)} × native`],
  ["↑ radix 33 '000U2 (39,450 digits), native", nativeTimes.longest_result_us, ""],
  ["the same, wasm32 in Node", nodeTimes.longest_result_us,
   `${(nodeTimes.longest_result_us / nativeTimes.longest_result_us).toFixed(2)} × native`],
  ["the same in the page, the core's call", pageCore,
   `${(pageCore / nativeTimes.longest_result_us).toFixed(2)} × native`],
  ["the same in the page, click to the fields set", pageClick,
   `${(pageClick / nativeTimes.longest_result_us).toFixed(2)} × native`],
];
for (const [what, us, against] of rows) console.log(`${what}: ${us.toFixed(1)} µs ${against}`);
// The first opening fetches and compiles the working's module.
const opens = workingCalls.filter((_, k) => k % 2 === 0).slice(1);
const lasts = workingCalls.filter((_, k) => k % 2 === 1);
console.log(`the working of 1/65447 in radix 10 opened: median ${median(opened.slice(1)).toFixed(1)} ms from the ` +
            `click to its frame (the call to it shown ${median(opens).toFixed(1)} ms), of ${opened.length - 1}; the first, ` +
            `which fetches the working's module, ${opened[0].toFixed(1)} ms`);
console.log(`its last row, row 65,446, gone to: median ${median(lastRow).toFixed(1)} ms from the click to its frame ` +
            `(the call to it shown ${median(lasts).toFixed(1)} ms), of ${lastRow.length}`);
console.log(`navigation to the first conversion possible: median ${median(loads).toFixed(0)} ms of 9 loads ` +
            `(${Math.min(...loads).toFixed(0)} to ${Math.max(...loads).toFixed(0)} ms)`);
console.log(`the box: navigation to the first result shown: median ${median(firstResults).toFixed(0)} ms of 9 loads ` +
            `(${Math.min(...firstResults).toFixed(0)} to ${Math.max(...firstResults).toFixed(0)} ms)`);
console.log(`the box: a key to the result of a 20-digit number: median ${median(keys).toFixed(1)} ms, ` +
            `worst ${Math.max(...keys).toFixed(1)} ms, of ${keys.length}`);
