// Runs unbounded conversions off the page's thread: the GMP module loads
// when the worker starts, and a conversion too long to wait for ends with
// the worker.
import createModule from "./zunabi_page_unbounded.mjs";

const core = createModule();

self.onmessage = async ({data}) => {
  const module = await core;
  // The direction of a row's conversion, or the value for the upper row.
  const call = data.call === "convertValue" ? module.convertValue : module.convert;
  const events = call(data.argument, data.texts, data.options, data.language);
  self.postMessage({id: data.id, events});
};
