// The page: the window's fields, buttons and rules around the core, which
// does every conversion (zunabi_page.mjs, or the unbounded worker), and
// the page's own: the upper row's radix, the exact value read and typed,
// the result written by hand, the first digits.
import createModule from "./zunabi_page.mjs";
import {fill, texts, numberLocale} from "./texts.js";
import {UnboundedRunner} from "./unbounded.js";

const $ = (id) => document.getElementById(id);
// The five fields, in the order the core takes their texts (from the core).
let fieldIds = [];
const rows = {
  down: {whole: $("Edit10Seisuu"), fraction: $("Edit10Syousuu"), panel: $("Panel10shin")},
  up: {whole: $("Edit16Seisuu"), fraction: $("Edit16Syousuu"), panel: $("Panel16shin")},
};
const buttons = {down: $("Button10To16"), up: $("Button16To10")};
const languageKey = "zunabi.language";

let core = null;
let language = "ja";
// The arrow a field's Enter clicks: the one leading away from the row last entered.
let defaultDirection = "down";
let busy = false;
const unbounded = new UnboundedRunner();
// The last conversion's result, for the rows written by hand; null when
// there is none to show.
let lastResult = null;

// ---- language

function chooseLanguage() {
  const kept = localStorage.getItem(languageKey);
  if (kept in texts) return kept;
  for (const tag of navigator.languages || [navigator.language]) {
    const primary = String(tag).toLowerCase().split("-")[0];
    if (primary in texts) return primary;
  }
  return "en";
}

function applyLanguage() {
  const t = texts[language];
  document.documentElement.lang = language;
  document.title = t.title.trim();
  for (const node of document.querySelectorAll("[data-text]")) node.textContent = t[node.dataset.text];
  for (const node of document.querySelectorAll("[data-label]")) node.setAttribute("aria-label", t[node.dataset.label]);
  nameRows();
  $("LanguageSwitch").lang = language === "ja" ? "en" : "ja";
  $("ErrorIcon").setAttribute("aria-label", t.errorIcon);
  for (const input of document.querySelectorAll("#PanelMain input")) updateLengthHint(input);
  showByHand();
}

$("LanguageSwitch").addEventListener("click", () => {
  language = language === "ja" ? "en" : "ja";
  localStorage.setItem(languageKey, language);
  applyLanguage();
});

// ---- the rows' names: the lower row is ｎ進法, the upper row is named by
// its own radix, and while that is 10 the page says what it always said

// The upper row's radix as the next conversion takes it (one outside 2 to
// 36 is put back to 10), or null while its text is no integer; 10, its
// start-up text, until the core is there to read it.
function upperRadix() {
  return core ? core.radixOf($("EditBaseM").value, 10) : 10;
}

// "１２進法" in Japanese, "Radix 12" in English; decimal as the window names it.
function radixRowName(radix) {
  const t = texts[language];
  if (radix === 10) return t.decimalRow;
  const format = new Intl.NumberFormat(`${numberLocale[language]}-u-nu-${t.rowNameDigits}`, {useGrouping: false});
  return fill(t.rowName, format.format(radix));
}

function upperRowName() {
  const radix = upperRadix();
  return radix === null ? texts[language].upperRadixRow : radixRowName(radix);
}

function nameRows() {
  const t = texts[language];
  const upper = upperRowName();
  const lower = t.radixRow;
  $("Panel10shin").setAttribute("aria-label", upper);
  // Each number field is named by its row and its part.
  for (const [id, part, row] of [["Edit10Seisuu", "wholePartName", upper],
                                 ["Edit10Syousuu", "fractionPartName", upper],
                                 ["Edit16Seisuu", "wholePartName", lower],
                                 ["Edit16Syousuu", "fractionPartName", lower]])
    $(id).setAttribute("aria-label", fill(t[part], row));
  const decimal = upperRadix() === 10;
  buttons.down.setAttribute("aria-label", decimal ? t.button10To16 : fill(t.convertRowToRow, upper, lower));
  buttons.up.setAttribute("aria-label", decimal ? t.button16To10 : fill(t.convertRowToRow, lower, upper));
}

$("EditBaseM").addEventListener("input", nameRows);

// ---- the length hint, as the window's tooltip says it

function digits(count) {
  return fill(texts[language].digitCount, new Intl.NumberFormat(numberLocale[language]).format(count));
}

function lengthHint(input) {
  if (input.classList.contains("fraction") && core) {
    const runs = core.markRuns(input.value);
    if (runs.marked) return fill(texts[language].recurringDigitCounts, digits(runs.before.length), digits(runs.after.length));
  }
  return digits(input.value.length);
}

function updateLengthHint(input) {
  if (input.scrollWidth > input.clientWidth) input.title = lengthHint(input);
  else input.removeAttribute("title");
}

function setField(id, text) {
  const input = $(id);
  if (input.value === text) return;
  input.value = text;
  // A result is shown from its first digit.
  input.scrollLeft = 0;
  updateLengthHint(input);
  if (id === "EditBaseM") nameRows();
}

// ---- notices and error reports: modal, named by their message

function showMessage(text, isError) {
  const box = $("MessageBox");
  const returnTo = document.activeElement;
  $("MessageText").textContent = text;
  $("ErrorIcon").hidden = !isError;
  box.classList.toggle("error", isError);
  return new Promise((resolve) => {
    const done = () => {
      box.removeEventListener("close", done);
      if (returnTo && returnTo.focus) returnTo.focus({preventScroll: true});
      resolve();
    };
    box.addEventListener("close", done);
    box.showModal();
    $("MessageOK").focus();
  });
}

$("MessageOK").addEventListener("click", () => $("MessageBox").close());
// Escape closes the box as OK does (the dialog's own cancel).

// ---- conversions

function currentTexts() {
  return fieldIds.map((id) => $(id).value);
}

// What the core takes beside the five fields: the upper row's radix, the
// first digits (empty for the exact form) and the digit cap, with the names
// their errors give them.
function requestOptions(firstDigits) {
  const t = texts[language];
  return {upperRadix: $("EditBaseM").value, digits: firstDigits, digitsSetting: t.firstDigits,
          cap: $("DigitCap").value, capName: t.capName, capSetting: t.capSetting};
}

// Plays a call's events back in order; whether an error stopped it, and the
// value it read (null when it read none).
async function replay(events) {
  let stopped = false;
  let value = null;
  for (const event of events) {
    if (event.set) setField(event.set, event.text);
    else if (event.notice) await showMessage(event.text, false);
    else if (event.error) {
      stopped = true;
      await showMessage(event.text, true);
    } else if (event.value) value = event.text;
  }
  return {stopped, value};
}

function unboundedOn() {
  return $("UnboundedSwitch").checked;
}

// One call of the core, "convert" or "convertValue" with its first
// argument: here, or in the worker while the switch is on. Its events, or
// null when it was cancelled.
async function callCore(call, argument, options) {
  const fieldTexts = currentTexts();
  if (!unboundedOn()) {
    const started = performance.now();
    const events = core[call](argument, fieldTexts, options, language);
    // For the benchmark: the core's share of a conversion.
    if (call === "convert") performance.measure("zunabi-core", {start: started});
    return events;
  }
  // The cap goes to the core as typed: a text that is no count, or one
  // too large, comes back as the conversion's error.
  const working = setTimeout(() => { $("Working").hidden = false; }, 150);
  try {
    return await unbounded.run({call, argument, texts: fieldTexts, options, language});
  } finally {
    clearTimeout(working);
    $("Working").hidden = true;
  }
}

// Runs work unless a call is under way; the body says so for the tests.
async function exclusively(work) {
  if (busy || !core) return;
  busy = true;
  document.body.dataset.busy = "1";
  try {
    await work();
  } finally {
    busy = false;
    delete document.body.dataset.busy;
  }
}

async function convertRow(direction) {
  const source = rows[direction];
  const target = rows[direction === "down" ? "up" : "down"];
  const request = {direction, number: core.joinRow(source.whole.value, source.fraction.value),
                   radix: $("EditBase").value, upper: $("EditBaseM").value, firstDigits: $("FirstDigits").value,
                   unbounded: unboundedOn()};
  const events = await callCore("convert", direction, requestOptions(request.firstDigits));
  if (events === null) {
    $("Status").textContent = texts[language].cancelled;
    return;
  }
  rememberInAddress(request);
  const {stopped, value} = await replay(events);
  // What this conversion read, nothing when it stopped before reading.
  setField("ExactValue", value ?? "");
  // A row an error cut short is no result to write by hand.
  lastResult = stopped || value === null ? null : {
    whole: target.whole.value, fraction: target.fraction.value, value,
    // The target row's radix as the conversion read it.
    radix: direction === "down" ? core.radixOf($("EditBase").value, 16) : core.radixOf($("EditBaseM").value, 10),
  };
  showByHand();
}

function convert(direction) {
  return exclusively(() => convertRow(direction));
}

// The value typed as P/Q into the upper row, then down as the arrow does.
// The upper row is written in full whatever the first-digits setting says:
// a cut row would not read back as the value.
function convertValue() {
  return exclusively(async () => {
    const events = await callCore("convertValue", $("ExactValue").value, requestOptions(""));
    if (events === null) {
      $("Status").textContent = texts[language].cancelled;
      return;
    }
    const {stopped} = await replay(events);
    if (stopped) return;
    setDefault("down");
    await convertRow("down");
  });
}

for (const [direction, button] of Object.entries(buttons)) button.addEventListener("click", () => convert(direction));
$("Cancel").addEventListener("click", () => unbounded.cancel());

// ---- the default arrow follows the row being edited

function setDefault(direction) {
  defaultDirection = direction;
  buttons.down.classList.toggle("default", direction === "down");
  buttons.up.classList.toggle("default", direction === "up");
}

for (const [direction, row] of Object.entries(rows)) {
  for (const input of [row.whole, row.fraction]) {
    input.addEventListener("focus", () => setDefault(direction));
    input.addEventListener("input", () => updateLengthHint(input));
  }
}

// Enter alone runs action; with Shift, Ctrl or Alt it does nothing.
function onEnter(input, action) {
  input.addEventListener("keydown", (event) => {
    if (event.key !== "Enter" || event.isComposing) return;
    event.preventDefault();
    if (event.shiftKey || event.ctrlKey || event.altKey || event.metaKey) return;
    action();
  });
}

for (const input of document.querySelectorAll("#PanelMain input")) onEnter(input, () => convert(defaultDirection));
onEnter($("ExactValue"), convertValue);

// Alt+N, as in the window: the radix field with its text selected; Alt+M
// the upper row's.
const radixKeys = {n: "EditBase", m: "EditBaseM"};
document.addEventListener("keydown", (event) => {
  if (!event.altKey || event.ctrlKey) return;
  const key = event.code.startsWith("Key") ? event.code.slice(3).toLowerCase() : event.key.toLowerCase();
  const id = radixKeys[key];
  if (!id) return;
  event.preventDefault();
  $(id).focus();
  $(id).select();
});

// ---- copy and paste of a row as WHOLE.FRACTION

for (const [direction, row] of Object.entries(rows)) {
  row.panel.querySelector(".copy").addEventListener("click", async () => {
    await navigator.clipboard.writeText(core.joinRow(row.whole.value, row.fraction.value));
  });
  row.panel.querySelector(".paste").addEventListener("click", async () => {
    // As the window pastes: the first line, without the blanks around it.
    const line = (await navigator.clipboard.readText()).trim().split(/[\n\r\v\f\u0085\u2028\u2029]/)[0].trim();
    const parts = core.splitRow(line);
    setField(row.whole.id, parts.whole);
    setField(row.fraction.id, parts.fraction);
    setDefault(direction);
    row.whole.focus();
  });
  row.panel.querySelector(".copy-latex").addEventListener("click", async () => {
    await navigator.clipboard.writeText(core.latexRow(row.whole.value, row.fraction.value));
  });
}

// ---- the last result as a textbook writes it: the recurring digits under
// a bar, the radix below, "= P/Q"; a long run shortened in the middle

// A run longer than this shows its first and last few digits.
const runShown = 24;
const runEnds = 10;
const shorten = (run) => (run.length <= runShown ? run : run.slice(0, runEnds) + "…" + run.slice(-runEnds));
// A sign and a run of digits, shortened; the run's length when it was.
function signedRun(text) {
  const sign = text.startsWith("-") ? "-" : "";
  const run = text.slice(sign.length);
  return {text: sign + shorten(run), cut: run.length > runShown, length: run.length};
}

function node(tag, className, ...children) {
  const made = document.createElement(tag);
  if (className) made.className = className;
  made.append(...children);
  return made;
}

function showByHand() {
  const box = $("ByHand");
  // The core's LaTeX says which digits go under the bar and whether they go on.
  const parts = lastResult && core &&
    /^(-?[^.\\]*)(?:\.([^\\]*))?(?:\\overline\{([^}]*)\})?(\\ldots)?$/.exec(core.latexRow(lastResult.whole,
                                                                                             lastResult.fraction));
  box.hidden = !parts;
  if (!parts) return;
  const t = texts[language];
  const [, wholeText, before, recurring, goesOn] = parts;
  const whole = signedRun(wholeText);
  const hasPoint = before !== undefined;
  const [numeratorText, denominatorText] = lastResult.value.split("/");
  const numerator = signedRun(numeratorText);
  const denominator = signedRun(denominatorText);
  // A whole value is written without its denominator of 1.
  const wholeValue = denominatorText === "1";
  const radix = String(lastResult.radix);

  const number = node("span", "written", whole.text);
  if (hasPoint) number.append(".", shorten(before));
  if (recurring !== undefined) number.append(node("span", "recurring", shorten(recurring)));
  if (goesOn) number.append("…");
  number.append(node("sub", "", radix));
  const value = wholeValue ? node("span", "", numerator.text) :
    node("span", "ratio", node("span", "", numerator.text), node("span", "", denominator.text));
  const lengths = [];
  if (whole.cut) lengths.push(fill(t.wholeDigits, digits(whole.length)));
  if (hasPoint && (before.length > runShown || (recurring ?? "").length > runShown)) {
    const counts = recurring === undefined ? digits(before.length) :
      fill(t.recurringDigitCounts, digits(before.length), digits(recurring.length));
    lengths.push(fill(t.fractionDigits, counts));
  }
  if (numerator.cut || denominator.cut) lengths.push(fill(t.ratioDigits, digits(numerator.length), digits(denominator.length)));
  const shown = box.querySelector(".shown");
  // "=" goes with the value when the line breaks.
  shown.replaceChildren(node("span", "formula", number, node("span", "equals", "=", value)));
  if (lengths.length) shown.append(node("span", "lengths", lengths.join(t.lengthsSeparator)));

  // What a screen reader says: the row's name, WHOLE.FRACTION as the fields
  // write it, "= P/Q", and the lengths.
  let plain = whole.text;
  if (hasPoint) plain += "." + shorten(before) + (recurring === undefined ? "" : "'" + shorten(recurring));
  if (goesOn) plain += "…";
  const ratio = wholeValue ? numerator.text : `${numerator.text}/${denominator.text}`;
  const name = radixRowName(lastResult.radix);
  box.querySelector(".heard").textContent =
    [`${fill(t.resultHeard, name, plain)} = ${ratio}`, ...lengths].join(t.lengthsSeparator);
}

// ---- the address: the last conversion's row, radices, settings and mode

function rememberInAddress({direction, radix, upper, number, firstDigits, unbounded: mode}) {
  const params = new URLSearchParams();
  params.set(direction === "down" ? "to" : "from", radix);
  // The upper row's radix and the first digits only when they are not the start-up's.
  if (upper !== "10") params.set("m", upper);
  params.set("number", number);
  if (firstDigits) params.set("digits", firstDigits);
  if (mode) {
    params.set("unbounded", "1");
    params.set("cap", $("DigitCap").value);
  }
  history.replaceState(null, "", "#" + params.toString());
}

// The conversion an address holds, if it holds one.
function conversionInAddress() {
  const params = new URLSearchParams(location.hash.slice(1));
  const direction = params.has("to") ? "down" : params.has("from") ? "up" : null;
  if (!direction || !params.has("number")) return null;
  return {direction, radix: params.get(direction === "down" ? "to" : "from"), number: params.get("number"),
          upper: params.get("m") ?? "10", firstDigits: params.get("digits") ?? "",
          unbounded: params.get("unbounded") === "1", cap: params.get("cap")};
}

async function showAddress() {
  const shared = conversionInAddress();
  if (!shared) return;
  const row = rows[shared.direction];
  const parts = core.splitRow(shared.number);
  setField("EditBase", shared.radix);
  setField("EditBaseM", shared.upper);
  setField(row.whole.id, parts.whole);
  setField(row.fraction.id, parts.fraction);
  $("FirstDigits").value = shared.firstDigits;
  $("UnboundedSwitch").checked = shared.unbounded;
  if (shared.cap) $("DigitCap").value = shared.cap;
  row.whole.focus();
  await convert(shared.direction);
}

$("UnboundedSwitch").addEventListener("change", () => {
  // GMP is fetched only once the switch is first turned on.
  if (unboundedOn()) unbounded.warmUp();
});

// ---- start-up

async function start() {
  // The core compiles while the page is laid out.
  const loading = createModule();
  language = chooseLanguage();
  applyLanguage();
  core = await loading;
  nameRows();
  const fields = core.fields();
  fieldIds = fields.map((field) => field.name);
  for (const field of fields) setField(field.name, field.startUp);
  const first = $("Edit10Seisuu");
  first.focus();
  first.select();
  document.body.dataset.ready = String(performance.now());
  await showAddress();
  if (unboundedOn()) unbounded.warmUp();
}

if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js").catch(() => {});
start();
