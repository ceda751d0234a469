// What the browser tests share: the site served from 127.0.0.1, Debian's
// chromium through playwright-core, and a conversion typed into the page
// with its boxes answered and recorded.
import {spawn} from "node:child_process";
import {createRequire} from "node:module";
import {once} from "node:events";
import {createInterface} from "node:readline";

const env = (name) => {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set`);
  return value;
};

export const siteDir = () => env("ZUNABI_SITE");
export const artifactsDir = () => env("ZUNABI_ARTIFACTS");
const require = createRequire(env("ZUNABI_NODE_MODULES") + "/");
export const {chromium} = require("playwright-core");
export const axeSource = require("node:fs").readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");

// A server of its own for each caller, so that one test can stop it.
export async function serve() {
  const child = spawn("python3", [env("ZUNABI_SERVE"), siteDir(), "0"], {stdio: ["ignore", "pipe", "inherit"]});
  const [line] = await once(createInterface({input: child.stdout}), "line");
  return {url: line.trim(), stop: async () => { child.kill(); await once(child, "exit"); }};
}

export async function launch() {
  // launch() gives the browser a fresh user-data-dir of its own.
  return chromium.launch({
    executablePath: "/usr/bin/chromium",
    args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
           "--disable-background-networking", "--disable-component-update", "--disable-sync"],
  });
}

// layout: "rows", the window's two rows, which the suites written for them
// choose as the page's own switch does; "box", the page's start. The page's
// policy is bypassed, for the suites that add axe-core as an inline script,
// unless options say bypassCSP: false. prepare(context), before the page
// is opened: routes, for one.
export async function openPage(browser, url, options = {}, layout = "rows", prepare = async () => {}) {
  const context = await browser.newContext({locale: "ja-JP", viewport: {width: 1280, height: 800}, bypassCSP: true,
                                            ...options});
  if (layout === "rows") await context.addInitScript(() => localStorage.setItem("zunabi.layout", "rows"));
  await prepare(context);
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await page.goto(url);
  await page.waitForSelector("body[data-ready]");
  return {context, page, errors};
}

const values = (page, ids) => Promise.all(ids.map((id) => page.inputValue(`#${id}`)));
export const rowTexts = {
  down: (page) => values(page, ["Edit16Seisuu", "Edit16Syousuu"]),
  up: (page) => values(page, ["Edit10Seisuu", "Edit10Syousuu"]),
};

// Answers every box the running conversion opens, by the key given, until
// it has ended; returns the boxes' messages in order.
export async function answerBoxes(page, key = "Enter") {
  const messages = [];
  for (;;) {
    await page.waitForFunction(() => document.getElementById("MessageBox").open || !document.body.dataset.busy);
    if (!(await page.evaluate(() => document.getElementById("MessageBox").open))) return messages;
    messages.push(await page.textContent("#MessageText"));
    // The next notice may open the box again before a poll could see it shut.
    await page.evaluate(() => {
      window.boxClosed = false;
      document.getElementById("MessageBox").addEventListener("close", () => { window.boxClosed = true; }, {once: true});
    });
    await page.keyboard.press(key);
    await page.waitForFunction(() => window.boxClosed);
  }
}

// The settings a conversion is typed with: the mode (the window's rules, or
// any size as the page starts), the cap when given, the radices, and the
// first digits (empty for the exact form).
async function typeSettings(page, {radix, upper, digits, windowRules, cap}) {
  await page.setChecked("#WindowRules", windowRules);
  if (cap !== undefined) await page.fill("#DigitCap", String(cap));
  await page.fill("#FirstDigits", digits);
  await page.fill("#EditBaseM", upper);
  await page.fill("#EditBase", radix);
}

// The number typed into the source row, the radices into their fields,
// Enter pressed in the source row's whole part.
export async function convertIn(page, {direction, radix, number, upper = "10", digits = "", windowRules = false, cap}) {
  const [whole, fraction] = number.includes(".") ? [number.slice(0, number.indexOf(".")),
                                                    number.slice(number.indexOf(".") + 1)] : [number, ""];
  const source = direction === "down" ? ["Edit10Seisuu", "Edit10Syousuu"] : ["Edit16Seisuu", "Edit16Syousuu"];
  await typeSettings(page, {radix, upper, digits, windowRules, cap});
  await page.fill(`#${source[1]}`, fraction);
  await page.fill(`#${source[0]}`, whole);
  await page.focus(`#${source[0]}`);
  await page.keyboard.press("Enter");
  const messages = await answerBoxes(page);
  const [resultWhole, resultFraction] = await rowTexts[direction](page);
  return {whole: resultWhole, fraction: resultFraction, messages};
}

// P/Q typed into the exact value's field and Enter pressed there: both
// rows as they then are, the value the field shows and the boxes' messages.
export async function valueIn(page, {value, radix = "16", upper = "10", digits = "", windowRules = false, cap}) {
  await typeSettings(page, {radix, upper, digits, windowRules, cap});
  await page.fill("#ExactValue", value);
  await page.focus("#ExactValue");
  await page.keyboard.press("Enter");
  const messages = await answerBoxes(page);
  return {upper: await rowTexts.up(page), lower: await rowTexts.down(page), value: await page.inputValue("#ExactValue"),
          messages};
}

// One server and one browser for a file's tests, and a fresh context for
// each page; a test fails on any script error in the page.
export function useBrowser({before, after}) {
  const shared = {};
  before(async () => {
    shared.server = await serve();
    shared.browser = await launch();
  });
  after(async () => {
    await shared.browser.close();
    await shared.server.stop();
  });
  shared.withPage = async (options, body) => {
    const {context, page, errors} = await openPage(shared.browser, shared.server.url + (options.hash || ""),
                                                   options.context, options.layout, options.prepare);
    try {
      await body(page, context);
      if (errors.length) throw new Error("script errors: " + errors.join("; "));
    } finally {
      await context.close();
    }
  };
  return shared;
}

export const focused = (page) => page.evaluate(() => document.activeElement.id);

// What the live region says now: the words a screen reader is given
// without the focus moving.
export const announced = (page) => page.textContent("#Status");

// A field's accessible description, as the browser computes it.
export async function description(page, id) {
  const client = await page.context().newCDPSession(page);
  try {
    const {nodeId} = await client.send("DOM.querySelector", {
      nodeId: (await client.send("DOM.getDocument")).root.nodeId, selector: `#${id}`});
    const {nodes} = await client.send("Accessibility.getPartialAXTree", {nodeId, fetchRelatives: false});
    return nodes[0].description?.value ?? "";
  } finally {
    await client.detach();
  }
}
