// The page's start, which index.html runs as soon as it has come, before
// the page's script: the conversion in the address, the rules and layout
// kept in this browser, and the modules the start needs, started at once
// so that they load while the page is made: the rows' module, and the
// any-size model here for the box or in its worker for the two rows.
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

// "rows" while the window's two rows are chosen; the one box otherwise.
export const layoutKey = "zunabi.layout";

// Whether the page starts in the one box, which converts its number at once.
export function startsInBox() {
  return !startsInWindowRules() && localStorage.getItem(layoutKey) !== "rows";
}

// What the page's thread asks besides a conversion.
export const rowsCore = import("./zunabi_page_rows.mjs").then((module) => module.default());
// The any-size model on the page's thread too, for the box's first number
// when it is short (a worker's start waits on this thread while the page
// is made, so the worker starts after the first result); let go once it
// has been asked. Null when it cannot be had: the worker converts then.
export const startCore = {
  loading: startsInBox() ? import("./zunabi_page_unbounded.mjs").then((module) => module.default()).catch(() => null)
    : null,
};
export const unbounded = new UnboundedRunner();
if (!startsInWindowRules() && !startCore.loading) unbounded.warmUp();
