// The page's conversion against the same conversion native and in Node:
// "↑" on radix 33 "'000U2" (a 39,450-digit result) clicked in headless
// chromium, the core's share measured by the page; the timing program
// built natively and for wasm32 gives both cases in-process. Then the time
// from navigation to the first conversion possible.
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
// From navigation to the first conversion possible, each load in a fresh
// context (nothing cached, no service worker yet).
const loads = [];
for (let k = 0; k < 9; ++k) {
  const fresh = await openPage(browser, server.url);
  loads.push(Number(await fresh.page.getAttribute("body", "data-ready")));
  await fresh.context.close();
}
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
console.log(`navigation to the first conversion possible: median ${median(loads).toFixed(0)} ms of 9 loads ` +
            `(${Math.min(...loads).toFixed(0)} to ${Math.max(...loads).toFixed(0)} ms)`);
