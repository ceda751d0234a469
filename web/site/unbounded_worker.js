// Runs the page's conversions off its thread, keeping the record of each by
// the key it hands the page, and their working: the any-size module loads
// when the worker starts, the working's when the working is first shown.
// A call too long to wait for ends with the worker.
import createModule from "./zunabi_page_unbounded.mjs";

const core = createModule();
let explainer = null;
let nextKey = 0;
// The records of the last conversions, by key; the page explains its last.
const records = new Map();

function keep(key, record) {
  records.set(key, record);
  for (const [old, kept] of records) {
    if (records.size <= 2) break;
    kept?.delete();
    records.delete(old);
  }
}

// Whether two calls' arguments are the same: texts, and arrays and objects
// of texts, numbers and flags.
const same = (a, b) => a === b || (typeof a === "object" && typeof b === "object" && a !== null && b !== null &&
  Object.keys(a).length === Object.keys(b).length && Object.keys(a).every((k) => same(a[k], b[k])));

// The last conversion's call and key: the same call again makes the same
// record, kept under the same key, so that its working is shown at once.
let last = {call: null, args: null, key: null};

async function convert(call, args) {
  const repeated = call === last.call && same(args, last.args) && records.has(last.key);
  const key = repeated ? last.key : String(++nextKey);
  const {events, record, shown, error} = (await core)[call](...args);
  if (repeated) record?.delete();
  else keep(key, record);
  last = {call, args, key};
  // The one box's answer besides: what it shows, or its error.
  return call === "convertBox" ? {events, key, shown, error} : {events, key};
}

const calls = {
  convert: (...args) => convert("convert", args),
  convertValue: (...args) => convert("convertValue", args),
  convertBox: (...args) => convert("convertBox", args),
  // The working of the conversion named by key: of the record on the wire
  // the page gives (one it made itself), the one kept here, or, in a worker
  // started since, one made again from its call. {shown}, its parts, or
  // null when it wrote no fraction to explain.
  working: async ({key, wire, remake}, around, language) => {
    if (!wire && !records.has(key) && remake) keep(key, (await core)[remake.call](...remake.args).record);
    wire ??= records.get(key)?.wire();
    explainer ??= import("./zunabi_page_working.mjs").then((module) => module.default())
      .then((module) => new module.Explainer());
    return {shown: wire ? (await explainer).working(key, wire, around, language) : null};
  },
};

self.onmessage = async ({data}) => {
  let result = null;
  try {
    result = await calls[data.call](...data.args);
  } catch {
    // The working's module not to be had (offline before it was kept) ends
    // the call as a cancel does.
    explainer = null;
  }
  self.postMessage({id: data.id, result});
};
