// The page: the window's fields, buttons and rules around the core, which
// does every conversion (zunabi_page.mjs, or the unbounded worker).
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
  // Each number field is named by its row and its part.
  for (const [id, part, row] of [["Edit10Seisuu", "wholePartName", "decimalRow"],
                                 ["Edit10Syousuu", "fractionPartName", "decimalRow"],
                                 ["Edit16Seisuu", "wholePartName", "radixRow"],
                                 ["Edit16Syousuu", "fractionPartName", "radixRow"]])
    $(id).setAttribute("aria-label", fill(t[part], t[row]));
  $("LanguageSwitch").lang = language === "ja" ? "en" : "ja";
  $("ErrorIcon").setAttribute("aria-label", t.errorIcon);
  for (const input of document.querySelectorAll("#PanelMain input")) updateLengthHint(input);
}

$("LanguageSwitch").addEventListener("click", () => {
  language = language === "ja" ? "en" : "ja";
  localStorage.setItem(languageKey, language);
  applyLanguage();
});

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
// first-digits setting (empty for the exact form) and the digit cap, with
// the names their errors give them.
function requestOptions() {
  const t = texts[language];
  return {upperRadix: "10", digits: "", digitsSetting: "", cap: $("DigitCap").value, capName: t.capName,
          capSetting: t.capSetting};
}

async function replay(events) {
  for (const event of events) {
    if (event.set) setField(event.set, event.text);
    else if (event.notice) await showMessage(event.text, false);
    else if (event.error) await showMessage(event.text, true);
  }
}

function unboundedOn() {
  return $("UnboundedSwitch").checked;
}

async function convertUnbounded(direction) {
  // The cap goes to the core as typed: a text that is no count, or one
  // too large, comes back as the conversion's error.
  const working = setTimeout(() => { $("Working").hidden = false; }, 150);
  try {
    return await unbounded.convert({direction, texts: currentTexts(), options: requestOptions(), language});
  } finally {
    clearTimeout(working);
    $("Working").hidden = true;
  }
}

async function convert(direction) {
  if (busy || !core) return;
  busy = true;
  document.body.dataset.busy = "1";
  const source = rows[direction];
  const number = core.joinRow(source.whole.value, source.fraction.value);
  const radix = $("EditBase").value;
  const mode = unboundedOn();
  try {
    const started = performance.now();
    const events = mode ? await convertUnbounded(direction) : core.convert(direction, currentTexts(), requestOptions(), language);
    // For the benchmark: the core's share of a conversion.
    if (!mode) performance.measure("zunabi-core", {start: started});
    if (events === null) {
      $("Status").textContent = texts[language].cancelled;
      return;
    }
    rememberInAddress(direction, radix, number, mode);
    await replay(events);
  } finally {
    busy = false;
    delete document.body.dataset.busy;
  }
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

for (const input of document.querySelectorAll("#PanelMain input")) {
  input.addEventListener("keydown", (event) => {
    if (event.key !== "Enter" || event.isComposing) return;
    event.preventDefault();
    if (event.shiftKey || event.ctrlKey || event.altKey || event.metaKey) return;
    convert(defaultDirection);
  });
}

// Alt+N, as in the window: the radix field with its text selected.
document.addEventListener("keydown", (event) => {
  if (event.altKey && !event.ctrlKey && (event.key === "n" || event.key === "N" || event.code === "KeyN")) {
    event.preventDefault();
    $("EditBase").focus();
    $("EditBase").select();
  }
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
}

// ---- the address: the last conversion's row, radix and mode

function rememberInAddress(direction, radix, number, mode) {
  const params = new URLSearchParams();
  params.set(direction === "down" ? "to" : "from", radix);
  params.set("number", number);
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
          unbounded: params.get("unbounded") === "1", cap: params.get("cap")};
}

async function showAddress() {
  const shared = conversionInAddress();
  if (!shared) return;
  const row = rows[shared.direction];
  const parts = core.splitRow(shared.number);
  setField("EditBase", shared.radix);
  setField(row.whole.id, parts.whole);
  setField(row.fraction.id, parts.fraction);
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
