// Runs unbounded conversions, and the working of the page's last
// conversion, off the page's thread: the GMP module loads when the worker
// starts, the working's module when the working is first shown, and a call
// too long to wait for ends with the worker.
import createModule from "./zunabi_page_unbounded.mjs";

const core = createModule();
let workingCore = null;

const calls = {
  convert: async (...args) => (await core).convert(...args),
  convertValue: async (...args) => (await core).convertValue(...args),
  // The working of the page's call: {shown}, its parts, or null when the
  // conversion wrote no fraction to explain; the call as a text names it.
  working: async (call, around, language) => {
    workingCore ??= import("./zunabi_page_working.mjs").then((module) => module.default());
    return {shown: (await workingCore).working(call, JSON.stringify(call), around, language)};
  },
};

self.onmessage = async ({data}) => {
  let result = null;
  try {
    result = await calls[data.call](...data.args);
  } catch {
    // The working's module not to be had (offline before it was kept) ends
    // the call as a cancel does.
    workingCore = null;
  }
  self.postMessage({id: data.id, result});
};
