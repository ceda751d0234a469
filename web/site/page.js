// The page: the window's fields, buttons and rules around the core, which
// does every conversion (the any-size worker, or zunabi_page.mjs under the
// window's rules; the box's short first number on this thread), and the
// page's own: the upper row's radix, the exact value read and typed, the
// result written by hand, the first digits.
import {fill, texts} from "./texts.js";
import {conversionInAddress, layoutKey, rowsCore, rulesKey, startCore, startsInWindowRules, unbounded} from "./start.js";

const $ = (id) => document.getElementById(id);
// The five fields' ids, in the order the core takes their texts (from the core).
const fields = {ids: []};
const rows = {
  down: {whole: $("Edit10Seisuu"), fraction: $("Edit10Syousuu"), panel: $("Panel10shin")},
  up: {whole: $("Edit16Seisuu"), fraction: $("Edit16Syousuu"), panel: $("Panel16shin")},
};
const buttons = {down: $("Button10To16"), up: $("Button16To10")};
const languageKey = "zunabi.language";

// The core's modules on the page's thread: the rows' module, for what the
// page asks besides a conversion (the fields, a row's texts, a radix, the
// length's runs), and the window's, loaded with the switch to its rules (a
// promise).
const cores = {rows: null, window: null};
// What the page is shown in: its language, and the arrow a field's Enter
// clicks, the one leading away from the row last entered.
const shownIn = {language: "ja", defaultDirection: "down"};
// The conversion under way, the last one's result (for the rows written by
// hand; null when there is none to show), and the count of those made on
// this thread, which names their records.
const conversions = {busy: false, lastResult: null, madeHere: 0};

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
  const t = texts[shownIn.language];
  document.documentElement.lang = shownIn.language;
  for (const node of document.querySelectorAll("[data-text]")) node.textContent = t[node.dataset.text];
  for (const node of document.querySelectorAll("[data-label]")) node.setAttribute("aria-label", t[node.dataset.label]);
  nameRows();
  nameRadixChoices();
  nameResultCopies();
  showHistory();
  $("LanguageSwitch").lang = shownIn.language === "ja" ? "en" : "ja";
  $("ErrorIcon").setAttribute("aria-label", t.errorIcon);
  applyLayout();
  // The radix field inside its row's name: "[16]進法", "Radix [16]".
  const [before, after] = t.rowName.split("%1");
  for (const node of document.querySelectorAll(".radix-before")) node.textContent = before;
  for (const node of document.querySelectorAll(".radix-after")) node.textContent = after;
  for (const input of numberFields()) updateLengthHint(input);
  showReadNotes();
  showByHand();
}

// The title with its closing parenthesis kept on one line.
function titleNodes(title) {
  const kept = /[（(][^（(]*$/.exec(title);
  if (!kept) return [title];
  const span = document.createElement("span");
  span.className = "keep";
  span.textContent = kept[0];
  return [title.slice(0, kept.index), span];
}

$("LanguageSwitch").addEventListener("click", () => {
  // Named once the page has started.
  if (!cores.rows) return;
  shownIn.language = shownIn.language === "ja" ? "en" : "ja";
  localStorage.setItem(languageKey, shownIn.language);
  // What was last said, in the old language, goes.
  $("Status").replaceChildren();
  applyLanguage();
  // The box's error or result again, in the new language.
  if (boxLayout()) convertBox();
  // The working's sentences are the core's, in the language asked for.
  if (working.view) working.view.then((view) => exclusively(() => view.speak()));
});

// ---- the rows' names: the lower row is ｎ進法, the upper row is named by
// its own radix, and while that is 10 the page says what it always said

// The upper row's radix as the next conversion takes it (one outside 2 to
// 36 is put back to 10), or null while its text is no integer; 10, its
// start-up text, until the core is there to read it.
function upperRadix() {
  return cores.rows ? cores.rows.radixOf($("EditBaseM").value, 10) : 10;
}

// "１２進法" in Japanese, "Radix 12" in English; decimal as the window names
// it. The core writes the numbers in the page's sentences, as in the
// window's (the browser's own number formats would cost the first result
// tens of milliseconds, for its number data).
function radixRowName(radix) {
  const t = texts[shownIn.language];
  if (radix === 10) return t.decimalRow;
  return fill(t.rowName, t.rowNameDigits === "full-width" ? cores.rows.fullWidthRadix(radix) : String(radix));
}

function upperRowName() {
  const radix = upperRadix();
  return radix === null ? texts[shownIn.language].upperRadixRow : radixRowName(radix);
}

function nameRows() {
  const t = texts[shownIn.language];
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

// ---- the length hint, as the window's tooltip says it, and shown beneath
// the field, since a phone shows no tooltip

const numberFields = () => document.querySelectorAll("#PanelMain .number input");

function digits(count) {
  const t = texts[shownIn.language];
  return fill(count === 1 ? t.oneDigit : t.digitCount, cores.rows.countText(count));
}

// "循環節の前 0 桁、循環節 39,450 桁", or "12 桁" without a recurring mark.
function fractionLength(text) {
  const runs = cores.rows ? cores.rows.markRuns(text) : {marked: false};
  if (runs.marked) return fill(texts[shownIn.language].recurringDigitCounts, digits(runs.before.length), digits(runs.after.length));
  return digits(text.length);
}

function lengthHint(input) {
  return input.classList.contains("fraction") ? fractionLength(input.value) : digits(input.value.length);
}

function updateLengthHint(input) {
  const shown = $(input.id + "Length");
  if (cores.rows && input.scrollWidth > input.clientWidth) {
    input.title = lengthHint(input);
    shown.textContent = input.title;
    shown.hidden = false;
  } else {
    input.removeAttribute("title");
    shown.hidden = true;
  }
  describe(input);
}

// A number field's description: whether it is current, the note beside its
// row's result, its length; only what is shown.
function describe(input) {
  const row = input.closest(".row");
  const ids = [input.id + "Stale", row.id + "Read", input.id + "Length"].filter((id) => !$(id).hidden);
  if (ids.length) input.setAttribute("aria-describedby", ids.join(" "));
  else input.removeAttribute("aria-describedby");
}

addEventListener("resize", () => { for (const input of numberFields()) updateLengthHint(input); });

// ---- a field the last conversion did not reach, because an error stopped
// it first: marked until it is written or typed in

function markStale(id, stale) {
  $(id).classList.toggle("stale", stale);
  $(id + "Stale").hidden = !stale;
  describe($(id));
}

function setField(id, text) {
  const input = $(id);
  if (input.classList.contains("stale")) markStale(id, false);
  if (input.value === text) return;
  input.value = text;
  // A result is shown from its first digit.
  input.scrollLeft = 0;
  if (input.closest(".number")) updateLengthHint(input);
  if (id === "EditBaseM") nameRows();
}

// ---- after a notice, beside the result: the number was read only up to
// the character named, and the value that was used

// Per row: the notices of the conversion that wrote it, and the value it read.
const readNotes = {Panel10shin: null, Panel16shin: null};

function showReadNotes() {
  const t = texts[shownIn.language];
  for (const [panel, note] of Object.entries(readNotes)) {
    const box = $(panel + "Read");
    box.hidden = !note;
    if (note) {
      const lines = note.notices.map((notice) => fill(t.readUpTo, notice));
      if (note.value) lines.push(fill(t.readValue, note.value));
      box.replaceChildren(...lines.map((line) => node("span", "", line)));
    }
    for (const input of $(panel).querySelectorAll(".number input")) describe(input);
  }
}

function setReadNote(panel, note) {
  readNotes[panel] = note;
  showReadNotes();
}

// ---- what a screen reader is told without the focus moving: a new node
// each time, so that the same words are said again

function say(words) {
  $("Status").replaceChildren(node("span", "", words));
}

// The window's notification: the row's name and WHOLE.FRACTION, a long
// fraction cut with its length said.
function resultWords(rowName, whole, fraction) {
  const t = texts[shownIn.language];
  const heard = cores.rows.heardFractionDigits;
  if (fraction.length <= heard) return fill(t.resultHeard, rowName, `${whole}.${fraction}`);
  return fill(t.longResultHeard, rowName, `${whole}.${fraction.slice(0, heard)}`, fractionLength(fraction));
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
  return fields.ids.map((id) => $(id).value);
}

// What the core takes beside the five fields: the upper row's radix, the
// first digits (empty for the exact form) and the digit cap, with the names
// their errors give them.
function requestOptions(firstDigits) {
  const t = texts[shownIn.language];
  return {upperRadix: $("EditBaseM").value, digits: firstDigits, digitsSetting: t.firstDigits,
          cap: $("DigitCap").value, capName: t.capName, capSetting: t.capSetting};
}

// Plays a call's events back in order; whether an error stopped it, the
// value it read (null when it read none), the notices shown and the fields
// it set. Fields it was to write (expected) and did not, because an error
// stopped it, are marked as not current.
async function replay(events, expected = []) {
  let stopped = false;
  let value = null;
  const notices = [];
  const written = new Set();
  for (const event of events) {
    if (event.set) {
      setField(event.set, event.text);
      written.add(event.set);
    } else if (event.notice) {
      notices.push(event.text);
      await showMessage(event.text, false);
    } else if (event.error) {
      stopped = true;
      await showMessage(event.text, true);
    } else if (event.value) value = event.text;
  }
  if (stopped) for (const id of expected) if (!written.has(id)) markStale(id, true);
  return {stopped, value, notices, written};
}

function windowRulesOn() {
  return $("WindowRules").checked;
}

function loadWindowCore() {
  cores.window ??= import("./zunabi_page.mjs").then((module) => module.default());
  return cores.window;
}

// The Working line while a conversion is awaited, with the focus on its
// Cancel; the focus goes back where it was (focusBefore) once the line goes.
const waiting = {focusBefore: null};
function showWorking(shown) {
  // In the one box the line shows without taking the focus from the typing,
  // and a focus on its Cancel goes back to the box with it.
  if (boxLayout()) {
    const hadFocus = document.activeElement === $("BoxCancel");
    $("BoxWorking").hidden = !shown;
    if (!shown && hadFocus) $("Number").focus({preventScroll: true});
    return;
  }
  if (shown === !$("Working").hidden) return;
  if (shown) waiting.focusBefore = document.activeElement;
  const hadFocus = document.activeElement === $("Cancel");
  $("Working").hidden = !shown;
  if (shown) $("Cancel").focus({preventScroll: true});
  else if ((hadFocus || document.activeElement === document.body) && waiting.focusBefore) {
    waiting.focusBefore.focus({preventScroll: true});
  }
}

// A call of the any-size worker's core: what it returns, or null when it
// was cancelled. One that takes a while says so, with its Cancel.
async function inWorker(call, ...args) {
  const slow = setTimeout(() => showWorking(true), 150);
  try {
    return await unbounded.run(call, ...args);
  } finally {
    clearTimeout(slow);
    showWorking(false);
  }
}

// One call of the core, "convert" or "convertValue" with its first
// argument, on the fields' texts: in the any-size worker, or here under the
// window's rules. Its events and what its working is asked for by (its
// subject): the key of its record, with the record made here (a handle
// into the window's module, freed when the next subject takes its place)
// or the call that makes it again in a worker started since; null when it
// was cancelled (or its module could not be had).
async function callCore(call, argument, options, fieldTexts = currentTexts()) {
  const args = [argument, fieldTexts, options, shownIn.language];
  if (windowRulesOn()) {
    let model;
    try {
      model = await loadWindowCore();
    } catch {
      cores.window = null;
      return null;
    }
    const started = performance.now();
    const {events, record} = model[call](...args);
    // For the benchmark: the core's share of a conversion.
    if (call === "convert") performance.measure("zunabi-core", {start: started});
    return {events, subject: {key: `page-${++conversions.madeHere}`, record}};
  }
  // The cap goes to the core as typed: a text that is no count, or one
  // too large, comes back as the conversion's error.
  const answer = await inWorker(call, ...args);
  return answer && {events: answer.events, subject: {key: answer.key, remake: {call, args}}};
}

// Before each conversion: nothing is marked from the last one, and its
// words leave the live region (taking them out says nothing).
function forgetLastConversion() {
  $("Status").replaceChildren();
  for (const input of numberFields()) if (input.classList.contains("stale")) markStale(input.id, false);
  setReadNote("Panel10shin", null);
  setReadNote("Panel16shin", null);
}

// Runs work unless a call is under way; the body says so for the tests.
async function exclusively(work) {
  if (conversions.busy || !cores.rows) return;
  conversions.busy = true;
  document.body.dataset.busy = "1";
  try {
    await work();
  } finally {
    conversions.busy = false;
    delete document.body.dataset.busy;
  }
}

// notes: the notices of a conversion before this one whose result this
// one carries on (a P/Q typed, read in part), and the value typed, which
// its working explains as typed.
async function convertRow(direction, notes = {notices: [], value: null}) {
  const source = rows[direction];
  const target = rows[direction === "down" ? "up" : "down"];
  const request = {direction, number: cores.rows.joinRow(source.whole.value, source.fraction.value),
                   radix: $("EditBase").value, upper: $("EditBaseM").value, firstDigits: $("FirstDigits").value,
                   windowRules: windowRulesOn()};
  const answer = await callCore("convert", direction, requestOptions(request.firstDigits));
  if (answer === null) {
    say(texts[shownIn.language].cancelled);
    return;
  }
  rememberInAddress(request);
  const {stopped, value, notices, written} = await replay(answer.events, [target.whole.id, target.fraction.id]);
  // What this conversion read, nothing when it stopped before reading.
  setField("ExactValue", value ?? "");
  const read = [...notes.notices, ...notices];
  if (read.length && (written.has(target.whole.id) || written.has(target.fraction.id)))
    setReadNote(target.panel.id, {notices: read, value: notes.value ?? value});
  // A row an error cut short is no result to write by hand, nor to announce:
  // the error's box has spoken.
  conversions.lastResult = stopped || value === null ? null : {
    whole: target.whole.value, fraction: target.fraction.value, value,
    // The target row's radix as the conversion read it.
    radix: direction === "down" ? cores.rows.radixOf($("EditBase").value, 16) : cores.rows.radixOf($("EditBaseM").value, 10),
  };
  showByHand();
  if (conversions.lastResult) say(resultWords(radixRowName(conversions.lastResult.radix), conversions.lastResult.whole, conversions.lastResult.fraction));
  // What its working is asked for by; a row an error cut short has none.
  let subject = conversions.lastResult ? answer.subject : null;
  if (subject && notes.typed !== undefined) subject = await typedSubject(notes.typed, request.firstDigits);
  if (subject !== answer.subject) answer.subject.record?.delete();
  await workingAfter(subject);
}

// What the working of a value typed is asked for by: the value converted
// straight into the lower row's radix, so that P/Q is read as typed. Made
// here under the window's rules, else by the worker once it is explained.
async function typedSubject(typed, firstDigits) {
  const args = [typed, currentTexts(), requestOptions(firstDigits), shownIn.language];
  if (windowRulesOn()) {
    const model = await loadWindowCore();
    return {key: `page-${++conversions.madeHere}`, record: model.convertValueDown(...args).record};
  }
  return {key: `typed-${++conversions.madeHere}`, remake: {call: "convertValueDown", args}};
}

function convert(direction) {
  return exclusively(() => {
    forgetLastConversion();
    return convertRow(direction);
  });
}

// The value typed as P/Q into the upper row, then down as the arrow does.
// The upper row is written in full whatever the first-digits setting says:
// a cut row would not read back as the value.
function convertValue() {
  return exclusively(async () => {
    forgetLastConversion();
    const typed = $("ExactValue").value;
    const answer = await callCore("convertValue", typed, requestOptions(""));
    if (answer === null) {
      say(texts[shownIn.language].cancelled);
      return;
    }
    // Both rows were to be written, the upper from the value, the lower from it.
    const expected = [rows.down.whole.id, rows.down.fraction.id, rows.up.whole.id, rows.up.fraction.id];
    const {stopped, value, notices} = await replay(answer.events, expected);
    // The working explains the conversion down from the upper row, next.
    answer.subject.record?.delete();
    if (stopped) {
      if (notices.length) setReadNote("Panel10shin", {notices, value});
      return;
    }
    setDefault("down");
    await convertRow("down", {notices, value, typed});
  });
}

for (const [direction, button] of Object.entries(buttons)) button.addEventListener("click", () => convert(direction));
$("Cancel").addEventListener("click", () => unbounded.cancel());

// ---- the default arrow follows the row being edited

function setDefault(direction) {
  shownIn.defaultDirection = direction;
  for (const [which, button] of Object.entries(buttons)) {
    button.classList.toggle("default", which === direction);
    if (which === direction) button.setAttribute("aria-describedby", "DefaultCue");
    else button.removeAttribute("aria-describedby");
  }
}

for (const [direction, row] of Object.entries(rows)) {
  for (const input of [row.whole, row.fraction]) {
    input.addEventListener("focus", () => setDefault(direction));
    input.addEventListener("input", () => {
      // Typed in: no longer the last conversion's, nor marked for it.
      if (input.classList.contains("stale")) markStale(input.id, false);
      if (readNotes[row.panel.id]) setReadNote(row.panel.id, null);
      updateLengthHint(input);
    });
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

for (const input of document.querySelectorAll("#PanelMain input")) onEnter(input, () => convert(shownIn.defaultDirection));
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

// ---- copy and paste of a row as WHOLE.FRACTION; each says what it did,
// beside the buttons and to a screen reader

const rowMessage = {timer: 0};
function tell(row, words) {
  const shown = row.panel.querySelector(".row-message");
  for (const other of document.querySelectorAll(".row-message")) other.textContent = "";
  shown.textContent = words;
  say(words);
  clearTimeout(rowMessage.timer);
  rowMessage.timer = setTimeout(() => { shown.textContent = ""; }, 6000);
}

async function copyText(row, text) {
  try {
    await navigator.clipboard.writeText(text);
    tell(row, texts[shownIn.language].copied);
  } catch {
    tell(row, texts[shownIn.language].copyFailed);
  }
}

// As the window pastes: the first line, without the blanks around it, into
// the row's two fields.
function pasteInto(direction, text) {
  const row = rows[direction];
  const line = text.trim().split(/[\n\r\v\f\u0085\u2028\u2029]/)[0].trim();
  const parts = cores.rows.splitRow(line);
  for (const input of [row.whole, row.fraction]) if (input.classList.contains("stale")) markStale(input.id, false);
  if (readNotes[row.panel.id]) setReadNote(row.panel.id, null);
  setField(row.whole.id, parts.whole);
  setField(row.fraction.id, parts.fraction);
  setDefault(direction);
}

for (const [direction, row] of Object.entries(rows)) {
  row.panel.querySelector(".copy").addEventListener("click", () =>
    copyText(row, cores.rows.joinRow(row.whole.value, row.fraction.value)));
  row.panel.querySelector(".paste").addEventListener("click", async () => {
    let text;
    try {
      text = await navigator.clipboard.readText();
    } catch {
      // No permission to read: the field's own paste needs none.
      row.whole.focus();
      tell(row, texts[shownIn.language].pasteHow);
      return;
    }
    pasteInto(direction, text);
    row.whole.focus();
  });
  row.panel.querySelector(".copy-latex").addEventListener("click", () =>
    copyText(row, cores.rows.latexRow(row.whole.value, row.fraction.value)));
  // Ctrl+V of WHOLE.FRACTION into a whole part fills the row, as Paste does.
  row.whole.addEventListener("paste", (event) => {
    const text = event.clipboardData?.getData("text/plain") ?? "";
    if (!text.includes(".")) return;
    event.preventDefault();
    pasteInto(direction, text);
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
  drawByHand($("ByHand"), conversions.lastResult);
}

// result ({whole, fraction, value: "P/Q", radix}) written by hand into box,
// which is hidden while there is none.
function drawByHand(box, result) {
  // The core's LaTeX says which digits go under the bar and whether they go on.
  const parts = result && cores.rows &&
    /^(-?[^.\\]*)(?:\.([^\\]*))?(?:\\overline\{([^}]*)\})?(\\ldots)?$/.exec(cores.rows.latexRow(result.whole,
                                                                                             result.fraction));
  box.hidden = !parts;
  if (!parts) return;
  const t = texts[shownIn.language];
  const [, wholeText, before, recurring, goesOn] = parts;
  const whole = signedRun(wholeText);
  const hasPoint = before !== undefined;
  const [numeratorText, denominatorText] = result.value.split("/");
  const numerator = signedRun(numeratorText);
  const denominator = signedRun(denominatorText);
  // A whole value is written without its denominator of 1.
  const wholeValue = denominatorText === "1";
  const radix = String(result.radix);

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
  const name = radixRowName(result.radix);
  box.querySelector(".heard").textContent =
    [`${fill(t.resultHeard, name, plain)} = ${ratio}`, ...lengths].join(t.lengthsSeparator);
}

// ---- the working of the last conversion, in a module of its own
// (working.js) that is fetched when it is first opened

// The module's view, a promise; what the last conversion's working is asked
// for by; the working the address asks for ({row}), until the conversion it
// shows.
const working = {view: null, subject: null, inAddress: null};

// The view, or null when its module is not to be had (offline before it
// was kept), which is said as a cancel is.
async function loadWorking() {
  working.view ??= import("./working.js").then((module) => module.create({
    inWorker, exclusively, say, workingRequest, language: () => shownIn.language,
    address: () => address.conversion,
  }));
  try {
    return await working.view;
  } catch {
    working.view = null;
    say(texts[shownIn.language].cancelled);
    return null;
  }
}

// What the worker is asked for the working of subject by, which a message
// can carry: the record made here put on the wire once.
function workingRequest(subject) {
  if (subject.record && !subject.wire) subject.wire = subject.record.wire();
  return {key: subject.key, wire: subject.wire, remake: subject.remake};
}

// After each conversion: what its working is asked for by, or null when
// there is no working to show.
async function workingAfter(subject) {
  if (working.subject !== subject) working.subject?.record?.delete();
  working.subject = subject;
  $("PanelWorking").hidden = !subject;
  const asked = working.inAddress;
  working.inAddress = null;
  if (!working.view && !(subject && asked)) return;
  await (await loadWorking())?.after(subject, asked ? {open: true, row: asked.row} : {});
}

$("WorkingToggle").addEventListener("click", () => exclusively(async () => {
  await (await loadWorking())?.toggle(working.subject);
}));

// ---- the address: the last conversion's row, radices, settings and mode

// The last conversion's part of the address.
const address = {conversion: ""};

function rememberInAddress({direction, radix, upper, number, firstDigits, windowRules}) {
  const params = new URLSearchParams();
  params.set(direction === "down" ? "to" : "from", radix);
  // The upper row's radix and the first digits only when they are not the start-up's.
  if (upper !== "10") params.set("m", upper);
  params.set("number", number);
  if (firstDigits) params.set("digits", firstDigits);
  // The mode, always: an address without either is one made before any size
  // became the page's start, in the window's rules.
  if (windowRules) params.set("window", "1");
  else params.set("cap", $("DigitCap").value);
  address.conversion = params.toString();
  history.replaceState(null, "", "#" + address.conversion);
}

async function showAddress() {
  const shared = conversionInAddress();
  if (!shared) return;
  if (boxLayout()) {
    // A row's address: the other radix is the upper row's, 10 unless it says.
    $("FromRadix").value = shared.from ?? shared.upper;
    $("ToRadix").value = shared.to ?? shared.upper;
    $("Number").value = shared.number;
    $("FirstDigits").value = shared.firstDigits;
    if (shared.cap) $("DigitCap").value = shared.cap;
    working.inAddress = shared.working ? {row: shared.row} : null;
    boxState.asked += 1;
    await convertBox();
    return;
  }
  const row = rows[shared.direction];
  const parts = cores.rows.splitRow(shared.number);
  setField("EditBase", shared.radix);
  setField("EditBaseM", shared.upper);
  setField(row.whole.id, parts.whole);
  setField(row.fraction.id, parts.fraction);
  $("FirstDigits").value = shared.firstDigits;
  $("WindowRules").checked = shared.windowRules;
  if (shared.cap) $("DigitCap").value = shared.cap;
  working.inAddress = shared.working ? {row: shared.row} : null;
  row.whole.focus();
  await convert(shared.direction);
}

$("WindowRules").addEventListener("change", () => {
  applyLayout();
  if (boxLayout()) convertBox();
  if (windowRulesOn()) {
    localStorage.setItem(rulesKey, "window");
    // Fetched before the first conversion needs it; a failure shows then.
    loadWindowCore().catch(() => { cores.window = null; });
  } else {
    localStorage.removeItem(rulesKey);
    unbounded.warmUp();
  }
});

// ---- the page's start: one box for the number, the radices beside it,
// the result as it is typed (the window's layout is the rows above)

// Whether the page shows the one box: not under the window's rules, nor
// with the two rows chosen.
function boxLayout() {
  return !windowRulesOn() && !$("TwoRows").checked;
}

// Shows the layout the switches ask for, and its title.
function applyLayout() {
  const box = boxLayout();
  document.body.dataset.layout = box ? "box" : "rows";
  $("PanelBox").hidden = !box;
  $("PanelMain").hidden = box;
  $("PanelValue").hidden = box;
  $("History").hidden = !box;
  $("TwoRows").disabled = windowRulesOn();
  const t = texts[shownIn.language];
  const title = box ? t.boxTitle : t.title;
  document.title = title.trim();
  document.querySelector("h1").replaceChildren(...titleNodes(title));
}

// The typing's state: the timer of the conversion a key schedules, whether
// one runs and another is asked for since, the count of the requests (an
// answer to any but the latest is never shown) and the last shown result.
const boxState = {timer: 0, running: false, again: false, asked: 0, shownError: "", result: null, slow: false,
                  announce: false};
// The wait after a key before converting: none, as the keys that come while
// a conversion runs wait for it (or end it when it is long) and are
// converted together, the last text only.
const typingPause = 0;

// A radix field's radix: an integer from minRadix to maxRadix, else null.
function boxRadix(input) {
  const text = input.value.trim();
  if (!/^[0-9]+$/.test(text) || !cores.rows) return null;
  const radix = Number(text);
  return radix >= cores.rows.minRadix && radix <= cores.rows.maxRadix ? radix : null;
}

function scheduleBox() {
  clearTimeout(boxState.timer);
  boxState.asked += 1;
  // A long conversion under way gives way to the newer text at once.
  if (boxState.slow) unbounded.cancel();
  boxState.timer = setTimeout(convertBox, typingPause);
}

// Converts the box now (Enter, a radix chosen, a swap); one at a time, the
// last asked for last.
async function convertBox() {
  clearTimeout(boxState.timer);
  if (!cores.rows || !boxLayout()) return;
  if (boxState.running || conversions.busy) {
    boxState.again = true;
    if (!boxState.running) setTimeout(convertBox, 50);
    return;
  }
  boxState.running = true;
  conversions.busy = true;
  document.body.dataset.busy = "1";
  try {
    do {
      boxState.again = false;
      await convertBoxOnce();
    } while (boxState.again);
  } finally {
    boxState.running = false;
    conversions.busy = false;
    delete document.body.dataset.busy;
  }
}

// The box's first conversion, on this thread, when it is short (the
// worker converts a longer one, which can be cancelled): its answer as the
// worker gives it; null for a longer one and for every later conversion.
async function convertHere(args) {
  const loading = startCore.loading;
  startCore.loading = null;
  const core = await loading;
  if (!core) return null;
  const {shown, error, record, longer} = core.convertBoxShort(...args);
  record?.delete();
  // The worker makes its record again if its working is asked for.
  return longer ? null : {shown, error, key: `page-${++conversions.madeHere}`};
}

function boxOptions() {
  const t = texts[shownIn.language];
  return {cap: $("DigitCap").value, capName: t.capName, capSetting: t.capSetting, digits: $("FirstDigits").value,
          digitsSetting: t.firstDigits, fromGiven: $("FromRadix").value.trim() !== "10"};
}

async function convertBoxOnce() {
  const asked = boxState.asked;
  const t = texts[shownIn.language];
  const number = $("Number").value;
  const from = boxRadix($("FromRadix"));
  const to = boxRadix($("ToRadix"));
  markRadixChoices();
  for (const [input, radix] of [[$("FromRadix"), from], [$("ToRadix"), to]]) {
    input.setAttribute("aria-invalid", String(radix === null));
  }
  if (from === null || to === null) {
    showBoxError({text: fill(t.radixRange, cores.rows.minRadix, cores.rows.maxRadix), column: null}, number);
    return;
  }
  const args = [number, from, to, boxOptions(), shownIn.language];
  const here = await convertHere(args);
  const slow = setTimeout(() => { boxState.slow = true; showWorking(true); }, 150);
  let answer;
  try {
    answer = here ?? await unbounded.run("convertBox", ...args);
  } finally {
    clearTimeout(slow);
    boxState.slow = false;
    showWorking(false);
  }
  // Asked again since: this answer is for an older text.
  if (asked !== boxState.asked || boxState.again) return;
  if (answer === null) {
    showBoxResult(null);
    say(t.cancelled);
    return;
  }
  if (answer.error) {
    showBoxError(answer.error, number);
    await workingAfter(null);
    return;
  }
  showBoxError(null, number);
  showBoxResult(answer.shown);
  // For the benchmark: when the first result was shown.
  document.body.dataset.firstResult ??= String(performance.now());
  showFloat(args);
  // After Enter, the result is said as the window's notification says it.
  if (boxState.announce) {
    const {to, text, whole, fraction} = answer.shown;
    say(text === whole ? fill(texts[shownIn.language].resultHeard, radixRowName(to), text)
      : resultWords(radixRowName(to), whole, fraction));
  }
  if (boxState.announce) remember(shownEntry());
  boxState.announce = false;
  rememberBoxInAddress(number, from, to);
  await workingAfter({key: answer.key, remake: {call: "convertBox", args}});
}

// The panel "As a float" (float.js), fetched after the first result and
// given each of the box's calls that showed one; it hides with the result.
let floatPanel;
function showFloat(args) {
  // Not to be had (offline before it was kept): asked for again next time.
  floatPanel ??= import("./float.js").then((module) => module.create(say), () => { floatPanel = null; });
  floatPanel.then((view) => view?.show(args));
}

// The error beneath the box, the character it names marked in the text;
// said once to a screen reader; the result region then shows nothing.
function showBoxError(error, number) {
  const box = $("NumberError");
  $("Number").setAttribute("aria-invalid", String(Boolean(error)));
  if (!error) {
    box.hidden = true;
    boxState.shownError = "";
    return;
  }
  showBoxResult(null);
  box.querySelector(".error-text").textContent = error.text;
  const where = box.querySelector(".error-where");
  where.replaceChildren();
  if (error.column !== null) {
    const characters = Array.from(number);
    const at = error.column - 1;
    where.append(node("span", "", characters.slice(0, at).join("")),
                 node("mark", "", characters[at] ?? " "),
                 node("span", "", characters.slice(at + 1).join("")));
  }
  where.hidden = error.column === null;
  box.hidden = false;
  if (error.text !== boxState.shownError) say(error.text);
  boxState.shownError = error.text;
}

// The result region: the result as written, by hand with its bar and
// radix, the exact value and the lengths; empty for no result.
function showBoxResult(shown) {
  boxState.result = shown;
  $("ResultShown").hidden = !shown;
  clearTimeout(historyState.timer);
  if (!shown) return;
  rememberLater(shownEntry());
  const t = texts[shownIn.language];
  $("ResultText").textContent = shown.text;
  drawByHand($("ResultByHand"), {whole: shown.whole, fraction: shown.fraction, value: shown.value, radix: shown.to});
  // The lengths: the whole part's, and the fraction's when the result has
  // one: its digits when it ends, else before its recurring part and of it.
  const lengths = [fill(t.wholeDigits, digits(shown.whole.replace(/^-/, "").length))];
  if (shown.text !== shown.whole) {
    const fraction = shown.cut || shown.recurring === 0 ? digits(shown.before)
      : fill(t.recurringDigitCounts, digits(shown.before), digits(shown.recurring));
    lengths.push(fill(t.fractionDigits, fraction) + (shown.cut ? "…" : ""));
  }
  $("ResultLengths").textContent = lengths.join(t.lengthsSeparator);
  $("ResultValue").textContent = shown.value;
  nameResultCopies();
}

// The copy buttons named by what they copy, with the result's radix.
function nameResultCopies() {
  if (!boxState.result) return;
  const t = texts[shownIn.language];
  const name = radixRowName(boxState.result.to);
  for (const [id, key] of [["ResultWritten", "resultName"], ["CopyResult", "copyResultName"], ["CopyRatio", "copyRatioName"],
                           ["CopyResultLatex", "copyLatexName"]]) {
    $(id).setAttribute("aria-label", fill(t[key], name));
  }
}

// A copy of the result says so beside the buttons and to a screen reader.
const resultMessage = {timer: 0};
async function copyResult(part) {
  if (!boxState.result) return;
  remember(shownEntry());
  const t = texts[shownIn.language];
  let words;
  try {
    await navigator.clipboard.writeText(boxState.result[part]);
    words = t.copied;
  } catch {
    words = t.copyFailed;
  }
  $("ResultMessage").textContent = words;
  say(words);
  clearTimeout(resultMessage.timer);
  resultMessage.timer = setTimeout(() => { $("ResultMessage").textContent = ""; }, 6000);
}

// ---- the box's paste: the clipboard's first line into the box

$("PasteNumber").addEventListener("click", async () => {
  const message = $("PasteMessage");
  let text;
  try {
    text = await navigator.clipboard.readText();
  } catch {
    // No leave to read it: the box's own paste needs none.
    message.textContent = texts[shownIn.language].pasteBoxHow;
    message.hidden = false;
    say(message.textContent);
    $("Number").focus();
    return;
  }
  message.hidden = true;
  $("Number").value = text.trim().split(/[\n\r\v\f\u0085\u2028\u2029]/)[0].trim();
  $("Number").focus();
  boxState.asked += 1;
  convertBox();
});
$("Number").addEventListener("input", () => { $("PasteMessage").hidden = true; });

// ---- the history: the last conversions in this browser (local storage
// only), each opened again in one tap, all cleared by one button

const historyKey = "zunabi.history";
const historyLength = 20;
// A result shown this long unchanged goes into the history; Enter, a copy
// or a swap puts it there at once.
const historyPause = 1500;
const historyState = {timer: 0};

function keptHistory() {
  try {
    const kept = JSON.parse(localStorage.getItem(historyKey) ?? "[]");
    return Array.isArray(kept) ? kept.filter((entry) => entry && typeof entry.number === "string" &&
      typeof entry.result === "string" && typeof entry.from === "number" && typeof entry.to === "number") : [];
  } catch {
    return [];
  }
}

function remember(entry) {
  clearTimeout(historyState.timer);
  const same = (other) => other.number === entry.number && other.from === entry.from && other.to === entry.to;
  const kept = [entry, ...keptHistory().filter((other) => !same(other))].slice(0, historyLength);
  localStorage.setItem(historyKey, JSON.stringify(kept));
  showHistory();
}

function rememberLater(entry) {
  clearTimeout(historyState.timer);
  historyState.timer = setTimeout(() => remember(entry), historyPause);
}

// The entry of the result shown, if there is one.
function shownEntry() {
  const shown = boxState.result;
  return shown && {number: $("Number").value, from: shown.from, to: shown.to, result: shown.text};
}

function showHistory() {
  const t = texts[shownIn.language];
  const kept = keptHistory();
  $("HistoryList").replaceChildren(...kept.map((entry) => {
    const button = node("button", "history-entry",
                        node("span", "history-number", shorten(entry.number)), node("sub", "", String(entry.from)),
                        " → ", node("span", "history-result", shorten(entry.result)), node("sub", "", String(entry.to)));
    button.type = "button";
    button.setAttribute("aria-label", fill(t.historyEntry, shorten(entry.number), radixRowName(entry.from),
                                           radixRowName(entry.to), shorten(entry.result)));
    button.addEventListener("click", () => {
      $("Number").value = entry.number;
      $("FromRadix").value = String(entry.from);
      $("ToRadix").value = String(entry.to);
      $("Number").focus();
      boxState.asked += 1;
      convertBox();
    });
    return node("li", "", button);
  }));
  $("HistoryEmpty").hidden = kept.length > 0;
  $("HistoryClear").hidden = kept.length === 0;
}

$("HistoryClear").addEventListener("click", () => {
  clearTimeout(historyState.timer);
  localStorage.removeItem(historyKey);
  showHistory();
  say(texts[shownIn.language].historyCleared);
  $("Number").focus();
});

$("CopyResult").addEventListener("click", () => copyResult("text"));
$("CopyRatio").addEventListener("click", () => copyResult("value"));
$("CopyResultLatex").addEventListener("click", () => copyResult("latex"));

// Each radix field, its one-tap radices and the text that names them.
const radixChoices = [{choice: "FromChoice", input: "FromRadix", name: "fromRadix"},
                      {choice: "ToChoice", input: "ToRadix", name: "toRadix"}];
const quickRadices = [2, 8, 10, 12, 16, 36];
for (const {choice} of radixChoices) {
  const group = $(choice).querySelector(".quick-radices");
  for (const radix of quickRadices) {
    const button = document.createElement("button");
    button.type = "button";
    button.className = "quick";
    button.dataset.radix = String(radix);
    button.textContent = String(radix);
    group.append(button);
  }
}

// Which one-tap radix each field holds now.
function markRadixChoices() {
  for (const {choice, input} of radixChoices) {
    for (const button of $(choice).querySelectorAll(".quick")) {
      button.setAttribute("aria-pressed", String(button.dataset.radix === $(input).value.trim()));
    }
  }
}

// Each one-tap radix named by its field: "元の基数 16".
function nameRadixChoices() {
  const t = texts[shownIn.language];
  for (const {choice, name} of radixChoices) {
    for (const button of $(choice).querySelectorAll(".quick")) button.setAttribute("aria-label", `${t[name]} ${button.dataset.radix}`);
  }
}

// The radices swapped, and the result into the box to be converted back.
function swapRadices() {
  const from = $("FromRadix").value;
  $("FromRadix").value = $("ToRadix").value;
  $("ToRadix").value = from;
  if (boxState.result && !boxState.result.cut) $("Number").value = boxState.result.text;
  boxState.asked += 1;
  convertBox();
}

// The box's conversion in the address: what was typed, as typed (P/Q
// stays P/Q), the radices and the settings that are not the start's; a
// value keeps its "/" and "'" as they are, which the address reads back.
function rememberBoxInAddress(number, from, to) {
  const kept = [["from", String(from)], ["to", String(to)], ["number", number]];
  if ($("FirstDigits").value) kept.push(["digits", $("FirstDigits").value]);
  if ($("DigitCap").value !== $("DigitCap").defaultValue) kept.push(["cap", $("DigitCap").value]);
  address.conversion = kept.map(([key, value]) => `${key}=${encodeURIComponent(value).replace(/%2F/g, "/")}`).join("&");
  history.replaceState(null, "", "#" + address.conversion);
}

$("Number").addEventListener("input", scheduleBox);
for (const id of ["FromRadix", "ToRadix"]) $(id).addEventListener("input", scheduleBox);
for (const id of ["Number", "FromRadix", "ToRadix"]) {
  $(id).addEventListener("keydown", (event) => {
    if (event.key !== "Enter" || event.isComposing) return;
    event.preventDefault();
    boxState.asked += 1;
    boxState.announce = true;
    convertBox();
  });
}
for (const {choice, input} of radixChoices) {
  for (const button of $(choice).querySelectorAll(".quick")) {
    button.addEventListener("click", () => {
      $(input).value = button.dataset.radix;
      boxState.asked += 1;
      convertBox();
    });
  }
}
$("SwapRadices").addEventListener("click", swapRadices);
$("BoxCancel").addEventListener("click", () => unbounded.cancel());
for (const id of ["DigitCap", "FirstDigits"]) $(id).addEventListener("input", () => { if (boxLayout()) scheduleBox(); });

$("TwoRows").addEventListener("change", () => {
  if ($("TwoRows").checked) localStorage.setItem(layoutKey, "rows");
  else localStorage.removeItem(layoutKey);
  applyLayout();
  if (boxLayout()) convertBox();
});

// ---- start-up

async function start() {
  $("WindowRules").checked = startsInWindowRules();
  $("TwoRows").checked = localStorage.getItem(layoutKey) === "rows";
  if (windowRulesOn()) loadWindowCore();
  // The page's sentences name radices and counts as the rows' module writes them.
  cores.rows = await rowsCore;
  shownIn.language = chooseLanguage();
  applyLanguage();
  if (windowRulesOn()) {
    try {
      await loadWindowCore();
    } catch {
      cores.window = null;
    }
  }
  nameRows();
  const made = cores.rows.fields();
  fields.ids = made.map((field) => field.name);
  for (const field of made) setField(field.name, field.startUp);
  // The box starts with the window's start-up number and radices.
  $("Number").value = cores.rows.joinRow($("Edit10Seisuu").value, $("Edit10Syousuu").value);
  $("ToRadix").value = $("EditBase").value;
  const first = boxLayout() ? $("Number") : $("Edit10Seisuu");
  first.focus();
  first.select();
  setDefault("down");
  document.body.dataset.ready = String(performance.now());
  if (conversionInAddress()) await showAddress();
  else if (boxLayout()) await convertBox();
}

// The any-size worker, when the box converted its first number here, and
// the service worker, which fetches every module for offline use, start
// after the first result, so that the first load fetches only what it shows.
start().finally(() => {
  if (!windowRulesOn()) unbounded.warmUp();
  if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js").catch(() => {});
});
