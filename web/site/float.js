// The panel "As a float" beneath the box's result, fetched after the first
// result: the box's number, or a bit pattern typed or flipped, as a format
// stores it, each of its bits a toggle button, and the simplest fraction
// behind a number typed with an end. Every word and value is the core's
// (zunabi_page_float.mjs, in float_worker.js): the panel only flips one
// character of the bits it was given and hands the pattern back. The page
// calls show() after each of the box's results and gives its say().
import {UnboundedRunner} from "./unbounded.js";
import {hiddenRegion, loadStyles, node} from "./working.js";

const $ = (id) => document.getElementById(id);

// The three fields of the bits, as the report names them.
const fieldKeys = ["sign", "exponent", "significand"];

// The facts beneath the bits: each its label's key and what it shows of
// the answer (nothing: not shown).
const facts = [
  ["bits", ({report}) => report.bits],
  ["hexFloat", ({report}) => report.hex_float],
  // A zero's p/q would lose the sign its exact value keeps.
  ["exact", ({report, said}) => report.exact && (said.ratio && said.ratio !== report.exact && report.class !== "zero"
    ? `${report.exact} = ${said.ratio}` : report.exact)],
  ["error", ({said}) => said.error],
  ["shortest", ({report}) => report.shortest],
  ["below", ({report}) => report.below],
  ["above", ({report}) => report.above],
  ["payload", ({report}) => report.payload],
];

function makePanel() {
  const panel = hiddenRegion("FloatPanel", "FloatHeading", `
    <h2 id="FloatHeading"></h2>
    <div class="float-controls">
      <label class="float-control"><span id="FloatFormatLabel"></span> <select id="FloatFormat"></select></label>
      <label class="float-control"><span id="FloatBitsLabel"></span>
        <input id="FloatBits" autocomplete="off" spellcheck="false" autocapitalize="off"
          aria-describedby="FloatBitsHint FloatFailure"></label>
      <p id="FloatBitsHint" class="float-hint"></p>
    </div>
    <p id="FloatFailure" class="box-error" hidden></p>
    <div id="FloatShown" hidden>
      <p id="FloatHeadline"></p>
      <div class="float-fields"></div>
      <p id="FloatParts"></p>
      <dl id="FloatFacts"></dl>
    </div>
    <section id="GuessShown" aria-labelledby="GuessHeading" hidden>
      <h3 id="GuessHeading"></h3>
      <p id="GuessText"></p>
    </section>`);
  $("Result").after(panel);
  const fields = panel.querySelector(".float-fields");
  for (const key of fieldKeys) {
    const group = node("div", "float-field");
    group.setAttribute("role", "group");
    group.setAttribute("aria-labelledby", `FloatField-${key}`);
    const name = node("span", "field-name");
    name.id = `FloatField-${key}`;
    group.append(name, node("span", "bit-row"));
    group.dataset.field = key;
    fields.append(group);
  }
  return panel;
}

class FloatPanel {
  // box: the box's last call ([number, from, to, options, language]);
  // bits: the pattern typed or flipped, "" for the box's number; source:
  // where the panel's value comes from ("box", "typed", "flipped"); fields:
  // the pattern of flips not yet answered, which the next flip starts from;
  // flipped: the bit flipped last ({field, at}), to be announced; asked: the
  // count of requests, of which only the latest is shown; guess: the
  // simplest fraction of the call guessed names.
  #runner = new UnboundedRunner("float_worker.js");
  #state = {box: null, bits: "", source: "box", fields: null, flipped: null, asked: 0, running: false, again: false,
            started: 0, answer: null, guessed: null, guess: null};

  constructor(panel, say) {
    this.panel = panel;
    this.say = say;
    $("FloatFormat").addEventListener("change", () => {
      // A pattern made by flips is of the format it was made in: another
      // format shows the box's number again. One typed stays, as typed.
      if (this.#state.source === "flipped") this.#fromBox();
      this.#ask();
    });
    $("FloatBits").addEventListener("input", () => {
      const state = this.#state;
      state.bits = $("FloatBits").value.trim();
      state.source = state.bits ? "typed" : "box";
      state.fields = null;
      state.flipped = null;
      this.#ask();
    });
    const fields = panel.querySelector(".float-fields");
    fields.addEventListener("click", (event) => {
      const button = event.target.closest("button.bit");
      if (button) this.#flip(button.closest(".float-field").dataset.field, Number(button.dataset.at));
    });
    fields.addEventListener("keydown", moveAlongBits);
    fields.addEventListener("focusin", (event) => {
      const button = event.target.closest("button.bit");
      if (button) makeCurrent(button);
    });
  }

  #fromBox() {
    const state = this.#state;
    state.bits = "";
    state.source = "box";
    state.fields = null;
    state.flipped = null;
    $("FloatBits").value = "";
  }

  // After each of the box's results: its call; null when the result goes.
  show(box) {
    if (!box) {
      this.#state.box = null;
      this.#state.asked += 1;
      this.panel.hidden = true;
      return;
    }
    const [number, from, to] = this.#state.box ?? [];
    // Another number (or radices) leaves the bits typed for it; the same
    // one, in another language or with other options, keeps them.
    if (number !== box[0] || from !== box[1] || to !== box[2]) this.#fromBox();
    this.#state.box = box;
    this.#ask();
  }

  // The bit at in field flipped in the bits the core gave (or in those of
  // a flip it has not answered yet, so that quick flips all count), the
  // pattern handed back to it in hexadecimal, as the bits field shows it.
  #flip(field, at) {
    const state = this.#state;
    const fields = state.fields ?? state.answer?.report?.fields;
    if (!fields) return;
    const bit = fields[field][at] === "1" ? "0" : "1";
    const flipped = {...fields, [field]: fields[field].slice(0, at) + bit + fields[field].slice(at + 1)};
    const pattern = fieldKeys.map((key) => flipped[key]).join("");
    // Every format's width is a whole number of hexadecimal digits.
    state.bits = "0x" + BigInt("0b" + pattern).toString(16).toUpperCase().padStart(pattern.length / 4, "0");
    state.source = "flipped";
    state.fields = flipped;
    state.flipped = {field, at};
    const button = this.panel.querySelector(`.float-field[data-field="${field}"] .bit-row`).children[at];
    button.textContent = bit;
    button.setAttribute("aria-pressed", String(bit === "1"));
    this.#ask();
  }

  // One call at a time, the latest asked for last; one that takes long
  // gives way to a newer at once.
  async #ask() {
    const state = this.#state;
    if (!state.box) return;
    state.asked += 1;
    if (state.running) {
      state.again = true;
      if (performance.now() - state.started > 150) this.#runner.cancel();
      return;
    }
    state.running = true;
    try {
      do {
        state.again = false;
        // The result gone while the last call ran: nothing to ask for.
        if (!state.box) break;
        const asked = state.asked;
        const [number, from, to, options, language] = state.box;
        const bits = state.bits;
        state.started = performance.now();
        const answer = await this.#runner.run("report", bits || number, from, to,
          {...options, format: $("FloatFormat").value || "binary64", bits: Boolean(bits)}, language);
        if (asked !== state.asked || !answer) continue;
        this.#draw(answer, language);
        // The simplest fraction, of the box's number only, asked for once a
        // number (its float shown first: a long one's takes longer).
        const guessed = JSON.stringify([number, from, to, options.cap, language]);
        if (bits || answer.failure) {
          $("GuessShown").hidden = true;
        } else if (state.guessed !== guessed) {
          $("GuessShown").hidden = true;
          state.started = performance.now();
          const guess = await this.#runner.run("guess", number, from, to, options, language);
          if (asked !== state.asked) continue;
          state.guessed = guessed;
          state.guess = guess;
        }
        this.#drawGuess(bits || answer.failure ? null : state.guess);
      } while (state.again);
    } finally {
      state.running = false;
    }
  }

  // One exact as typed (P/Q, recurring) has no interval: it is its own, and
  // only a number typed with an end shows one.
  #drawGuess(guess) {
    $("GuessShown").hidden = !guess || guess.low === null;
    $("GuessText").textContent = guess?.said ?? "";
  }

  #draw(answer, language) {
    const state = this.#state;
    const {labels} = answer;
    // The latest asked is answered: its bits are the ones to flip next.
    state.fields = null;
    this.panel.lang = language;
    this.panel.hidden = false;
    $("FloatHeading").textContent = labels.panel;
    $("FloatFormatLabel").textContent = labels.format;
    $("FloatBitsLabel").textContent = labels.bitsField;
    $("FloatBitsHint").textContent = labels.bitsHint;
    $("GuessHeading").textContent = labels.guess;
    const select = $("FloatFormat");
    if (!select.options.length) {
      select.append(...labels.formats.map((name) => node("option", "", name)));
      select.value = "binary64";
    }
    const failure = $("FloatFailure");
    failure.hidden = !answer.failure;
    failure.textContent = answer.failure?.text ?? "";
    $("FloatBits").setAttribute("aria-invalid", String(Boolean(answer.failure && state.bits)));
    $("FloatShown").hidden = Boolean(answer.failure);
    state.answer = answer.failure ? null : answer;
    if (answer.failure) {
      if (state.bits) this.say(answer.failure.text);
      return;
    }
    const {report, said} = answer;
    $("FloatHeadline").textContent = said.headline;
    $("FloatParts").textContent = said.parts;
    for (const group of this.panel.querySelectorAll(".float-field")) {
      const key = group.dataset.field;
      group.querySelector(".field-name").textContent = labels[key];
      drawBits(group.querySelector(".bit-row"), report.fields[key], said.bitNames[key]);
    }
    $("FloatFacts").replaceChildren(...facts.flatMap(([key, value]) => {
      const shown = value(answer);
      return shown ? [node("dt", "", labels[key]), node("dd", "", shown)] : [];
    }));
    // A flip shows the pattern it made, and says what those bits hold.
    if (state.flipped) {
      $("FloatBits").value = report.bits;
      state.bits = report.bits;
      this.say(said.headline);
      state.flipped = null;
    }
  }
}

// A field's bits as toggle buttons, pressed for 1, each named by its place;
// the buttons kept where their count stays, so that the focus stays on the
// one flipped. Each field is one stop of Tab, on its current bit; the
// arrows, Home and End move along it.
function drawBits(row, bits, names) {
  while (row.children.length > bits.length) row.lastChild.remove();
  while (row.children.length < bits.length) {
    const button = node("button", "bit");
    button.type = "button";
    button.dataset.at = String(row.children.length);
    row.append(button);
  }
  const current = Math.min(Number(row.dataset.current ?? 0), bits.length - 1);
  row.dataset.current = String(current);
  Array.from(bits).forEach((bit, at) => {
    const button = row.children[at];
    button.textContent = bit;
    button.setAttribute("aria-pressed", String(bit === "1"));
    button.setAttribute("aria-label", names[at]);
    button.tabIndex = at === current ? 0 : -1;
  });
}

function makeCurrent(button) {
  const row = button.parentElement;
  row.dataset.current = button.dataset.at;
  for (const other of row.children) other.tabIndex = other === button ? 0 : -1;
}

function moveAlongBits(event) {
  const button = event.target.closest("button.bit");
  if (!button || event.altKey || event.ctrlKey || event.metaKey) return;
  const row = button.parentElement;
  const at = Number(button.dataset.at);
  const last = row.children.length - 1;
  const to = {ArrowRight: at + 1, ArrowDown: at + 1, ArrowLeft: at - 1, ArrowUp: at - 1, Home: 0, End: last}[event.key];
  if (to === undefined) return;
  event.preventDefault();
  row.children[Math.max(0, Math.min(last, to))].focus();
}

export async function create(say) {
  await loadStyles("float.css");
  const panel = new FloatPanel(makePanel(), say);
  // The panel goes with the box's result: an error, a cancel, the window's
  // layout hide both.
  const result = $("ResultShown");
  new MutationObserver(() => { if (result.hidden) panel.show(null); })
    .observe(result, {attributes: true, attributeFilter: ["hidden"]});
  return panel;
}
