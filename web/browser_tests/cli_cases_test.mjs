// A table of cases typed into the page gives what zunabi-cli prints for
// the same input: the result, the notices and the error, in both modes.
import {after, before, test} from "node:test";
import assert from "node:assert/strict";
import {spawnSync} from "node:child_process";
import {convertIn, useBrowser} from "./harness.mjs";

const {withPage} = useBrowser({before, after});
const cli = process.env.ZUNABI_CLI;

// direction, radix, number, unbounded.
const cases = [
  ["down", "16", "123456.48'428571", false],
  ["up", "16", "1E240.'5", false],
  ["down", "2", "255.5", false],
  ["down", "36", "2147483646.'3", false],
  ["up", "33", "0.'000U2", false],
  ["down", "10", "12345.12345", false],
  ["down", "16", "12345.12341", false],
  ["down", "16", "2147483647", false],
  ["down", "16", "1x.5", false],
  ["down", "16", "5.1''2", false],
  ["up", "2", "101.0'1001", false],
  ["down", "37", "255.5", false],
  ["down", "abc", "1.5", false],
  ["up", "16", "ff.8", false],
  ["down", "16", "18446744073709551615", true],
  ["down", "2", "-5.3", true],
  ["up", "16", "ff.8", true],
  ["up", "16", "0.'F", true],
  ["down", "7", "98765432109876543210.'142857", true],
  ["up", "36", "ZZZZZZZZZZZZZZ.Z'Y", true],
  ["down", "16", "1.2x3", true],
  // A denominator past 32 bits, on the wasm32 target whose long is 32 bits.
  ["down", "16", "0.'0000000001", true],
];

// What the tool says: the result line, the notices on standard error, the
// error text; its note that a radix was put back is no notice (the page, as
// the window, puts it back silently).
function cliSays(direction, radix, number, unbounded) {
  const args = [...(unbounded ? ["--unbounded"] : []), direction === "down" ? "--to" : "--from", radix, "--", number];
  const run = spawnSync(cli, args, {encoding: "utf8", env: {...process.env, LC_ALL: "C.UTF-8"}});
  const out = run.stdout.replace(/\n$/, "");
  const notices = run.stderr.split("\n").filter((line) => line && !line.startsWith("zunabi-cli: radix "));
  return out.startsWith("error: ") ? {error: out.slice(7), notices} : {result: out, notices};
}

test("the page and zunabi-cli agree", () => withPage({}, async (page) => {
  assert.ok(cli, "ZUNABI_CLI names the tool");
  for (const [direction, radix, number, unbounded] of cases) {
    const expected = cliSays(direction, radix, number, unbounded);
    const got = await convertIn(page, {direction, radix, number, unbounded});
    const label = `${unbounded ? "--unbounded " : ""}${direction === "down" ? "--to" : "--from"} ${radix} ${number}`;
    if (expected.error) {
      assert.deepEqual(got.messages, [...expected.notices, expected.error], label);
    } else {
      assert.deepEqual({result: `${got.whole}.${got.fraction}`, notices: got.messages},
                       {result: expected.result, notices: expected.notices}, label);
    }
  }
}));
