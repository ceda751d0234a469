// The panel "As a float"'s calls off the page's thread, so that a number of
// 10^5 digits is read and rounded while the page goes on: its module loads
// as the worker starts. A call too long to wait for ends with the worker.
import createModule from "./zunabi_page_float.mjs";

const core = createModule();

self.onmessage = async ({data}) => {
  let result = null;
  try {
    result = (await core)[data.call](...data.args);
  } catch {
    // A module not to be had (offline before it was kept) answers nothing.
  }
  self.postMessage({id: data.id, result});
};
