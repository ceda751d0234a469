// The page's start, which index.html runs as soon as it has come, before
// the page's script: the conversion in the address, the rules kept in this
// browser, and the rows' module and the any-size worker (when the page
// starts in any size) started at once, so that both load while the page
// is made.
import {UnboundedRunner} from "./unbounded.js";

// "window" while the window's 32-bit rules are chosen; numbers of any size otherwise.
export const rulesKey = "zunabi.rules";

// The conversion an address holds, if it holds one.
export function conversionInAddress() {
  const params = new URLSearchParams(location.hash.slice(1));
  const direction = params.has("to") ? "down" : params.has("from") ? "up" : null;
  if (!direction || !params.has("number")) return null;
  // Both radices: the one box's address, which has the window's rules only when it says so.
  const both = params.has("to") && params.has("from");
  return {direction, radix: params.get(direction === "down" ? "to" : "from"), number: params.get("number"),
          upper: params.get("m") ?? (both ? params.get("from") : "10"), firstDigits: params.get("digits") ?? "",
          both, from: params.get("from"), to: params.get("to"),
          windowRules: params.get("window") === "1" ||
            (!both && !(params.get("unbounded") === "1" || params.has("cap"))),
          cap: params.get("cap"), working: params.get("working") === "1", row: Number(params.get("row")) || 0};
}

// Whether the page starts under the window's rules: as its address says,
// else as this browser left it.
export function startsInWindowRules() {
  const shared = conversionInAddress();
  return shared ? shared.windowRules : localStorage.getItem(rulesKey) === "window";
}

// What the page's thread asks besides a conversion.
export const rowsCore = import("./zunabi_page_rows.mjs").then((module) => module.default());
export const unbounded = new UnboundedRunner();
if (!startsInWindowRules()) unbounded.warmUp();
