// The working of the last conversion: its region and table as a screen
// reader walks them, checked against the conversion the page wrote and
// against number theory; any row of 1/65447 at once; cancel; a phone's
// width and axe-core; the screenshots for the README.
import {after, before, describe, test} from "node:test";
import assert from "node:assert/strict";
import {spawnSync} from "node:child_process";
import {mkdirSync} from "node:fs";
import {join} from "node:path";
import {announced, artifactsDir, axeSource, convertIn, description, focused, useBrowser, valueIn}
  from "./harness.mjs";

const {withPage} = useBrowser({before, after});
mkdirSync(artifactsDir(), {recursive: true});

const toggle = (page, name = "計算の過程") => page.getByRole("button", {name, exact: true});
const region = (page, name = "計算の過程") => page.getByRole("region", {name});

async function openWorking(page, name) {
  await toggle(page, name).click();
  await page.waitForFunction(() => !document.body.dataset.busy);
  assert.equal(await toggle(page, name).getAttribute("aria-expanded"), "true");
}

// The long division's rows as shown: each row's number and cells by the
// columns' headers, and the text of each gap between them.
const shownRows = (page) => page.evaluate(() => {
  const table = document.getElementById("DivisionTable");
  const headers = [...table.querySelectorAll("thead th")].map((th) => th.textContent);
  return [...table.querySelectorAll("tbody tr")].map((tr) => {
    if (tr.classList.contains("gap")) return {gap: tr.textContent};
    const cells = [...tr.children].map((cell) => cell.textContent);
    return {row: Number(tr.dataset.row), ...Object.fromEntries(headers.map((h, k) => [h, cells[k]]))};
  });
});

// The address once the page has written it (after the working is drawn).
const address = async (page, pattern) => {
  await page.waitForFunction((source) => new RegExp(source).test(location.hash), pattern.source);
  return new URL(page.url()).hash;
};

const powMod = (base, exponent, modulus) => {
  let result = 1n;
  let b = BigInt(base) % modulus;
  for (let e = BigInt(exponent); e > 0n; e >>= 1n) {
    if (e & 1n) result = result * b % modulus;
    b = b * b % modulus;
  }
  return result;
};

describe("the working beneath the rows", () => {
  // Short conversions in both modes, each checked against what the page
  // wrote: the rows' digits joined are the fraction, the row marked as the
  // start of the cycle is the one after the digits before the mark, and the
  // last row says where its remainder was first met.
  const cases = [
    {name: "1/7 in radix 4, recurring from the first digit", value: "1/7", radix: "4", fraction: "'021"},
    {name: "7/12 in radix 2, a pre-period of two", value: "7/12", radix: "2", fraction: "10'01"},
    {name: "1/7 in radix 4 under the window's rules", value: "1/7", radix: "4", fraction: "'021", windowRules: true},
    {name: "5/8 in radix 16, which ends", value: "5/8", radix: "16", fraction: "A"},
  ];
  for (const {name, value, radix, fraction, windowRules = false} of cases) {
    test(name, () => withPage({}, async (page) => {
      // The working's module is fetched when the working is first shown.
      const fetched = [];
      page.on("request", (request) => fetched.push(new URL(request.url()).pathname.slice(1)));
      const workingModule = () =>
        fetched.filter((file) => /^(zunabi_page_working\.(mjs|wasm)|working\.(js|css))$/.test(file)).length;
      const written = await valueIn(page, {value, radix, windowRules});
      assert.deepEqual(written.lower, ["0", fraction]);
      assert.equal(await toggle(page).getAttribute("aria-expanded"), "false");
      assert.equal(await region(page).count(), 0);
      assert.equal(workingModule(), 0);
      await openWorking(page);
      assert.equal(workingModule(), 4);
      await region(page).waitFor();
      await address(page, /&working=1$/);
      // Real headers, a caption, in the page's language.
      const table = region(page).getByRole("table");
      assert.deepEqual(await table.getByRole("columnheader").allTextContents(),
                       ["行", "余り r", `r × ${radix}`, "桁", "次の余り", "注記"]);
      assert.match(await table.locator("caption").textContent(), new RegExp(`を ${radix} 進法で書きます`));
      const rows = await shownRows(page);
      assert.equal(rows.map((row) => row["桁"]).join(""), fraction.replace("'", ""));
      assert.deepEqual(rows.map((row) => row.row), rows.map((_, k) => k + 1));
      // Each row's remainder is the last one's next remainder.
      for (let k = 1; k < rows.length; ++k) assert.equal(rows[k]["余り r"], rows[k - 1]["次の余り"]);
      const start = fraction.indexOf("'") + 1;
      const last = rows.at(-1).row;
      if (start > 0) {
        assert.equal(await description(page, `WorkingRow${start}`), "ここから循環します" +
                     (start === last ? "、" + `余り ${rows.at(-1)["次の余り"]} は ${start} 行目に出ています: ` +
                      `${start} 行目からの桁が繰り返します` : ""));
        if (start !== last)
          assert.equal(await description(page, `WorkingRow${last}`),
                       `余り ${rows.at(-1)["次の余り"]} は ${start} 行目に出ています: ${start} 行目からの桁が繰り返します`);
        assert.equal(rows[start - 1]["余り r"], rows.at(-1)["次の余り"]);
      } else {
        assert.equal(rows.at(-1)["次の余り"], "0");
        assert.equal(await description(page, `WorkingRow${last}`), "余りが 0 になり、展開はここで終わります");
        assert.equal(await page.isVisible("#MarkedRow"), false);
      }
      // The rows no note marks are not described.
      const marked = new Set([start, last]);
      for (const row of rows) if (!marked.has(row.row)) assert.equal(await description(page, `WorkingRow${row.row}`), "");
      // The reading ends at the value the page read; why it ends or recurs.
      const [p, q] = value.split("/");
      assert.match(await region(page).textContent(), new RegExp(`約すと \\d+/\\d+ = ${p}/${q}`));
      assert.match(await region(page).textContent(), /終わるか循環するか、各部分の長さ:/);
      // Closed again, and the address says so.
      await toggle(page).click();
      assert.equal(await region(page).count(), 0);
      await address(page, /^(?!.*working=)/);
    }));
  }

  // The page says what zunabi-cli --explain says of the same conversion,
  // line by line, the long division's table aside; P/Q typed is read as typed.
  const sameAsTheTool = [
    {name: "P/Q typed, any size", value: "1/13", radix: "2", args: ["--to", "2", "1/13"]},
    {name: "P/Q typed, under the window's rules", value: "7/12", radix: "2", windowRules: true,
     args: ["--window", "--to", "2", "7/12"]},
    {name: "a tenth typed in the decimal row", number: "0.1", direction: "down", radix: "2", args: ["--to", "2", "0.1"]},
    {name: "a hex row read digit by digit", number: "FF.8", direction: "up", radix: "16",
     args: ["--from", "16", "--to", "10", "FF.8"]},
  ];
  for (const {name, value, number, direction, radix, windowRules = false, args} of sameAsTheTool) {
    test(`the same sentences as zunabi-cli: ${name}`, () => withPage({}, async (page) => {
      const cli = process.env.ZUNABI_CLI;
      assert.ok(cli, "ZUNABI_CLI names the tool");
      if (value) await valueIn(page, {value, radix, windowRules});
      else await convertIn(page, {direction, radix, number, windowRules});
      await openWorking(page);
      await region(page).waitFor();
      const shown = await page.evaluate(() => ({
        caption: document.getElementById("DivisionCaption").textContent,
        lines: [...document.querySelectorAll("#WorkingParts > p, #WorkingParts h3, #WorkingParts li, " +
                                               "#WorkingWhy h3, #WorkingWhy li")].map((e) => e.textContent),
      }));
      const run = spawnSync(cli, [...args.slice(0, -1), "--explain", args.at(-1)],
                            {encoding: "utf8", env: {...process.env, LC_ALL: "ja_JP.UTF-8"}});
      assert.equal(run.status, 0, run.stderr);
      // The tool's lines after its result, without the division's heading
      // and rows (the page's caption and table).
      const said = [];
      let inDivision = false;
      for (const line of run.stdout.split("\n").slice(1).filter((l) => l.length)) {
        const heading = !line.startsWith("    ");
        if (heading) inDivision = line.trim() === shown.caption;
        if (!inDivision) said.push(line.trim());
      }
      assert.deepEqual(shown.lines, said);
      if (value) assert.equal(shown.lines.filter((l) => l === `P/Q = ${value} を読みます:`).length, 1);
    }));
  }

  test("the working follows each conversion while open, and the language", () => withPage({}, async (page) => {
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => !document.body.dataset.busy);
    await openWorking(page);
    // The start-up conversion: 123456.48'428571 to radix 16.
    assert.match(await region(page).textContent(), /整数部 123456 を 16 で割っていきます/);
    assert.equal((await shownRows(page)).map((row) => row["桁"]).join(""), "7BFA2608C6F2D593");
    await convertIn(page, {direction: "down", radix: "3", number: "0.5"});
    assert.equal((await shownRows(page)).map((row) => row["桁"]).join(""), "1");
    await page.getByRole("button", {name: "English"}).click();
    await page.waitForFunction(() => !document.body.dataset.busy);
    await region(page, "The working").waitFor();
    assert.deepEqual(await region(page, "The working").getByRole("columnheader").allTextContents(),
                     ["row", "remainder r", "r × 3", "digit", "next remainder", "note"]);
    assert.equal(await description(page, "WorkingRow1"),
                 "the recurring digits start here; remainder 1 first met at row 1: the digits from row 1 on repeat");
    // After a notice, the working of what was read; after an error, none.
    const stopped = await convertIn(page, {direction: "down", radix: "16", number: "1x.5", windowRules: true});
    assert.equal(stopped.messages.length, 1);
    assert.equal(await page.isVisible("#WorkingToggle"), true);
    await convertIn(page, {direction: "down", radix: "16", number: "0.12341", windowRules: true});
    assert.equal(await page.isVisible("#WorkingToggle"), false);
  }));

  test("1/65447 in radix 10: its first, last and any row at once, by number theory", () =>
    withPage({}, async (page) => {
      const q = 65447n;
      const {lower} = await valueIn(page, {value: "1/65447", radix: "10"});
      const digits = lower[1].replace("'", "");
      assert.equal(digits.length, 65446);
      await openWorking(page);
      let rows = await shownRows(page);
      assert.deepEqual(rows.filter((row) => row.row).map((row) => row.row),
                       [1, 2, 3, 4, 5, 6, 65441, 65442, 65443, 65444, 65445, 65446]);
      assert.deepEqual(rows.filter((row) => row.gap).map((row) => row.gap), ["…（65434 行を省略）…"]);
      // Row k's remainder is 10^(k - 1) mod q, its digit floor(10 r / q),
      // and the digit is the conversion's k-th.
      const check = (row) => {
        const remainder = powMod(10, row.row - 1, q);
        assert.equal(row["余り r"], String(remainder), `row ${row.row}`);
        assert.equal(row["桁"], String(10n * remainder / q), `row ${row.row}`);
        assert.equal(row["桁"], digits[row.row - 1], `row ${row.row}`);
        assert.equal(row["次の余り"], String(10n * remainder % q), `row ${row.row}`);
      };
      rows.filter((row) => row.row).forEach(check);

      await region(page).getByRole("button", {name: "最後の行"}).click();
      await page.waitForFunction(() => !document.body.dataset.busy);
      assert.equal(await focused(page), "WorkingRow65446");
      assert.equal(await description(page, "WorkingRow65446"), "余り 1 は 1 行目に出ています: 1 行目からの桁が繰り返します");
      assert.equal((await shownRows(page)).find((row) => row.row === 65446)["次の余り"], "1");

      await region(page).getByRole("spinbutton", {name: "行"}).fill("30000");
      await page.keyboard.press("Enter");
      await page.waitForFunction(() => !document.body.dataset.busy);
      assert.equal(await focused(page), "WorkingRow30000");
      rows = await shownRows(page);
      assert.deepEqual(rows.filter((row) => row.row >= 29990 && row.row < 30010).map((row) => row.row),
                       [29997, 29998, 29999, 30000, 30001, 30002]);
      rows.filter((row) => row.row).forEach(check);
      assert.equal(await page.locator("#DivisionTable tr.target").getAttribute("data-row"), "30000");

      await region(page).getByRole("button", {name: "循環の始まる行"}).click();
      await page.waitForFunction(() => !document.body.dataset.busy);
      assert.equal(await focused(page), "WorkingRow1");
      assert.equal(await description(page, "WorkingRow1"), "ここから循環します");

      // The address opens the working at the row gone to.
      await region(page).getByRole("spinbutton", {name: "行"}).fill("54321");
      await page.keyboard.press("Enter");
      await page.waitForFunction(() => !document.body.dataset.busy);
      const kept = await address(page, /&working=1&row=54321$/);
      await withPage({hash: kept}, async (shared) => {
        await shared.waitForFunction(() => !document.body.dataset.busy &&
                                     document.querySelector("#DivisionTable tr.target"));
        assert.equal(await toggle(shared).getAttribute("aria-expanded"), "true");
        const row = (await shownRows(shared)).find((shown) => shown.row === 54321);
        check(row);
      });
    }));

  test("opening a long working in the any-size mode can be cancelled, and opens after", () =>
    withPage({}, async (page) => {
      // 1/299993's 299,992 recurring digits typed out in the decimal row:
      // the worker reads them all back for the working, long enough to cancel.
      const {lower} = await valueIn(page, {value: "1/299993", radix: "10"});
      assert.equal(lower[1].length, 299993);
      await convertIn(page, {direction: "down", radix: "10", number: `0.${lower[1]}`});
      await toggle(page).click();
      const cancel = page.getByRole("button", {name: "中止"});
      await cancel.waitFor();
      assert.equal(await focused(page), "Cancel");
      await page.keyboard.press("Enter");
      await page.waitForFunction(() => !document.body.dataset.busy);
      assert.equal(await announced(page), "変換を中止しました");
      assert.equal(await toggle(page).getAttribute("aria-expanded"), "false");
      assert.equal(await region(page).count(), 0);
      // A fresh worker converts it again for the working.
      await openWorking(page);
      const last = (await shownRows(page)).at(-1);
      assert.equal(last.row, 299992);
      assert.equal(last["次の余り"], "1");
      assert.equal(last["余り r"], String(powMod(10, 299991, 299993n)));
    }));
});

describe("the working on a phone and a desktop", () => {
  // 1/2^200 in radix 10: 200 rows whose remainders are shortened with their length.
  const wide = "1/" + (2n ** 200n).toString();
  for (const width of [360, 1280]) {
    for (const locale of ["ja-JP", "en-US"]) {
      for (const colorScheme of ["light", "dark"]) {
        const name = `${width}px-${locale.slice(0, 2)}-${colorScheme}`;
        const heading = locale === "en-US" ? "Show the working" : "計算の過程";
        test(`${name}: the table scrolls in itself, the page never sideways; no axe violations`, () =>
          withPage({context: {locale, colorScheme, viewport: {width, height: 760}}}, async (page) => {
            await valueIn(page, {value: wide, radix: "10"});
            await openWorking(page, heading);
            const widths = await page.evaluate(() => [document.documentElement.scrollWidth, window.innerWidth]);
            assert.ok(widths[0] <= widths[1], `page ${widths[0]} px wide in a ${widths[1]} px window`);
            const box = await page.locator(".table-scroll").evaluate((node) =>
              ({overflow: getComputedStyle(node).overflowX, scroll: node.scrollWidth, client: node.clientWidth}));
            assert.equal(box.overflow, "auto");
            if (width === 360) assert.ok(box.scroll > box.client, `the table ${box.scroll} px in ${box.client} px`);
            assert.match(await page.locator("#DivisionTable tbody tr").last().textContent(),
                         locale === "en-US" ? /\(\d+ digits\)/ : /（\d+ 桁）/);
            await page.addScriptTag({content: axeSource});
            const {violations} = await page.evaluate(() => window.axe.run(document));
            assert.deepEqual(violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(", ")}`), []);
          }));
      }
    }
  }

  // For the README: 1/7 in radix 4, and the page as it starts after Enter.
  const shots = [
    {file: "web-working-1280-en.png", locale: "en-US", width: 1280, value: "1/7", radix: "4"},
    {file: "web-working-360-ja.png", locale: "ja-JP", width: 360, value: "1/7", radix: "4"},
    {file: "web-working-start-1280-ja.png", locale: "ja-JP", width: 1280},
  ];
  for (const {file, locale, width, value, radix} of shots) {
    test(`screenshot ${file}`, () =>
      withPage({context: {locale, viewport: {width, height: 760}}}, async (page) => {
        if (value) await valueIn(page, {value, radix});
        else {
          await page.keyboard.press("Enter");
          await page.waitForFunction(() => !document.body.dataset.busy);
        }
        await openWorking(page, locale === "en-US" ? "Show the working" : "計算の過程");
        await page.screenshot({path: join(artifactsDir(), file), fullPage: true});
      }));
  }
});
