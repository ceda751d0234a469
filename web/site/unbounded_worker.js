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
  for (const old of records.keys()) if (records.size > 2) records.delete(old);
}

async function convert(call, args) {
  const key = String(++nextKey);
  const {events, record} = (await core)[call](...args);
  keep(key, record);
  return {events, key};
}

const calls = {
  convert: (...args) => convert("convert", args),
  convertValue: (...args) => convert("convertValue", args),
  // The working of the conversion named by key: of the record the page
  // gives (one it converted itself), the one kept here, or, in a worker
  // started since, one made again from its call. {shown}, its parts, or
  // null when it wrote no fraction to explain.
  working: async ({key, record, remake}, around, language) => {
    record ??= records.get(key);
    if (!record && remake) keep(key, record = (await core)[remake.call](...remake.args).record);
    explainer ??= import("./zunabi_page_working.mjs").then((module) => module.default())
      .then((module) => new module.Explainer());
    return {shown: record ? (await explainer).working(key, record, around, language) : null};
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
