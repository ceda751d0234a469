// Tables of cases typed into the page give what zunabi-cli prints for the
// same input: the result, the notices and the error; every case in both
// modes, the window's rules (--window) and any size (--unbounded); between
// any two radices, and for P/Q typed as the exact value.
import {after, before, test} from "node:test";
import assert from "node:assert/strict";
import {spawnSync} from "node:child_process";
import {convertIn, useBrowser, valueIn} from "./harness.mjs";

const {withPage} = useBrowser({before, after});
const cli = process.env.ZUNABI_CLI;

// direction, radix, number.
const cases = [
  ["down", "16", "123456.48'428571"],
  ["up", "16", "1E240.'5"],
  ["down", "2", "255.5"],
  ["down", "36", "2147483646.'3"],
  ["up", "33", "0.'000U2"],
  ["down", "10", "12345.12345"],
  ["down", "16", "12345.12341"],
  ["down", "16", "2147483647"],
  ["down", "16", "1x.5"],
  ["down", "16", "5.1''2"],
  ["up", "2", "101.0'1001"],
  ["down", "37", "255.5"],
  ["down", "abc", "1.5"],
  ["up", "16", "ff.8"],
  ["up", "12", "0.'7ab"],
  ["down", "16", "3.14159"],
  ["down", "16", "18446744073709551615"],
  ["down", "2", "-5.3"],
  ["up", "16", "0.'F"],
  ["down", "7", "98765432109876543210.'142857"],
  ["up", "36", "ZZZZZZZZZZZZZZ.Z'Y"],
  ["down", "16", "1.2x3"],
  // A denominator past 32 bits, on the wasm32 target whose long is 32 bits.
  ["down", "16", "0.'0000000001"],
];

// Between two radices: the upper row's radix m, the lower row's n, the
// direction (down: Enter in the upper row, from m to n; up: from n to m),
// the number, the first digits (empty for the exact form).
const pairs = [
  ["12", "16", "down", "1B.6", ""],
  ["7", "3", "down", "66.'3", ""],
  ["2", "36", "down", "101.'01", ""],
  ["36", "2", "down", "Z.'Y", "12"],
  ["3", "5", "down", "2147483647", ""],
  ["12", "16", "down", "1x.6", ""],
  ["16", "12", "up", "FF.'3", "4"],
  ["7", "35", "up", "INL.'Y", ""],
  ["35", "7", "up", "INL.'Z", ""],
  ["7", "35", "down", "-123456.'6", ""],
  ["36", "16", "down", "ZZZZZZZZZZZZZZ.Z'Y", ""],
  ["16", "10", "up", "0.'3", "5"],
  ["2", "33", "down", "-1011.1'0", "9"],
];

// P/Q typed into the exact value's field: the value, the lower row's radix
// n, the upper row's m, the first digits.
const values = [
  ["1/7", "16", "10", ""],
  ["2/14", "12", "10", ""],
  ["22/7", "7", "10", ""],
  ["13/4", "2", "12", ""],
  ["1x/7", "16", "10", ""],
  ["1/0", "16", "10", ""],
  ["1/65537", "16", "10", ""],
  ["1/7", "16", "10", "3"],
  ["12.5/3", "10", "10", ""],
  ["-6/4", "16", "10", ""],
  ["1/65537", "16", "12", ""],
  ["7/0", "2", "10", ""],
  ["98765432109876543210/7", "36", "16", "20"],
];

// The two modes: the page's switch, and the tool's options for the same
// model and reading: the page's rows read each part up to a character that
// cannot be used, with a notice, as --lenient does.
const modes = [{windowRules: true, options: ["--window"]}, {windowRules: false, options: ["--unbounded", "--lenient"]}];

// The page's radix fields put a radix outside 2 to 36 back to 16 in both
// modes, as the window does; the tool does so under --window only, and
// else refuses the command line: such cases are compared under the window's
// rules.
const comparable = (mode, ...radices) =>
  mode.windowRules || radices.every((r) => /^\d+$/.test(r) && Number(r) >= 2 && Number(r) <= 36);

// What the tool says: the result line, the notices on standard error, the
// error text; its own lines ("zunabi-cli: ...": a radix put back, the
// window's limits) are no notices (the page, as the window, puts a radix
// back silently). Its messages in Japanese, as the page
// is opened in. The page's row always has a fraction, which an empty field
// reads as 0, so a number without a point is given the tool with ".0".
function cliSays(options, number, mode) {
  const written = number.includes(".") || number.includes("/") ? number : `${number}.0`;
  const args = [...mode.options, ...options, "--", written];
  const run = spawnSync(cli, args, {encoding: "utf8", env: {...process.env, LC_ALL: "ja_JP.UTF-8"}});
  const out = run.stdout.replace(/\n$/, "");
  const notices = run.stderr.split("\n").filter((line) => line && !line.startsWith("zunabi-cli: "));
  return out.startsWith("error: ") ? {error: out.slice(7), notices} : {result: out, notices};
}

test("the page and zunabi-cli agree", () => withPage({}, async (page) => {
  assert.ok(cli, "ZUNABI_CLI names the tool");
  for (const mode of modes) for (const [direction, radix, number] of cases) {
    if (!comparable(mode, radix)) continue;
    const expected = cliSays([direction === "down" ? "--to" : "--from", radix], number, mode);
    const got = await convertIn(page, {direction, radix, number, windowRules: mode.windowRules});
    const label = `${mode.options.join(" ")} ${direction === "down" ? "--to" : "--from"} ${radix} ${number}`;
    if (expected.error) {
      assert.deepEqual(got.messages, [...expected.notices, expected.error], label);
    } else {
      assert.deepEqual({result: `${got.whole}.${got.fraction}`, notices: got.messages},
                       {result: expected.result, notices: expected.notices}, label);
    }
  }
}));

const digitsOption = (digits) => (digits ? ["--digits", digits] : []);

// The exact value's field, after a conversion that gave a result, against
// --ratio into decimal.
async function assertValueField(page, options, number, mode, label) {
  const ratio = cliSays([...options, "--ratio"], number, mode);
  assert.equal(await page.inputValue("#ExactValue"), ratio.result, `${label}: the value read`);
}

test("the page and zunabi-cli agree between any two radices", () => withPage({}, async (page) => {
  for (const mode of modes) for (const [upper, radix, direction, number, digits] of pairs) {
    const [from, to] = direction === "down" ? [upper, radix] : [radix, upper];
    const expected = cliSays(["--from", from, "--to", to, ...digitsOption(digits)], number, mode);
    const got = await convertIn(page, {direction, radix, upper, number, digits, windowRules: mode.windowRules});
    const label = `${mode.options.join(" ")} --from ${from} --to ${to}${digits ? ` --digits ${digits}` : ""} ${number}`;
    if (expected.error) {
      assert.deepEqual(got.messages, [...expected.notices, expected.error], label);
      continue;
    }
    assert.deepEqual({result: `${got.whole}.${got.fraction}`, notices: got.messages},
                     {result: expected.result, notices: expected.notices}, label);
    await assertValueField(page, ["--from", from], number, mode, label);
  }
}));

test("P/Q typed into the page gives the rows zunabi-cli writes for it", () => withPage({}, async (page) => {
  for (const mode of modes) for (const [value, radix, upper, digits] of values) {
    const label = `${mode.options.join(" ")} ${value} with m = ${upper}, n = ${radix}${digits ? `, --digits ${digits}` : ""}`;
    // The upper row is written in full; the lower row as the settings say.
    const upperRow = cliSays(["--to", upper], value, mode);
    const lowerRow = cliSays(["--to", radix, ...digitsOption(digits)], value, mode);
    const got = await valueIn(page, {value, radix, upper, digits, windowRules: mode.windowRules});
    if (upperRow.error) {
      assert.deepEqual(got.messages, [...upperRow.notices, upperRow.error], label);
      continue;
    }
    assert.equal(got.upper.join("."), upperRow.result, `${label}: the upper row`);
    if (lowerRow.error) {
      assert.deepEqual(got.messages, [...lowerRow.notices, lowerRow.error], label);
      continue;
    }
    assert.deepEqual({lower: got.lower.join("."), notices: got.messages},
                     {lower: lowerRow.result, notices: lowerRow.notices}, label);
    await assertValueField(page, ["--to", "10"], value, mode, label);
  }
}));
