// The page's side of the unbounded worker (or of another, script): one
// call at a time, the worker started on first use and started afresh after
// a cancel.
export class UnboundedRunner {
  #worker = null;
  #pending = null;
  #next = 0;
  #script;

  constructor(script = "unbounded_worker.js") {
    this.#script = script;
  }

  // Starts the worker, which fetches the GMP module, before the first
  // conversion needs it.
  warmUp() {
    if (this.#worker) return;
    this.#worker = new Worker(new URL(this.#script, import.meta.url), {type: "module"});
    this.#worker.onmessage = ({data}) => {
      if (!this.#pending || data.id !== this.#pending.id) return;
      const {resolve} = this.#pending;
      this.#pending = null;
      resolve(data.result);
    };
    // A worker that cannot start (its module not to be had offline) ends
    // the conversion as a cancel does.
    this.#worker.onerror = (event) => {
      event.preventDefault();
      this.cancel();
    };
  }

  // A call of the worker's core ("convert", "convertValue" or "working")
  // with its arguments: what it returns, or null when it was cancelled (or
  // a module it needs could not be had).
  run(call, ...args) {
    this.warmUp();
    const id = ++this.#next;
    return new Promise((resolve) => {
      this.#pending = {id, resolve};
      this.#worker.postMessage({id, call, args});
    });
  }

  cancel() {
    if (!this.#pending) return;
    const {resolve} = this.#pending;
    this.#pending = null;
    this.#worker.terminate();
    this.#worker = null;
    this.warmUp();
    resolve(null);
  }
}
