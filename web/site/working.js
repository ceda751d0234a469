// The working of the page's last conversion, fetched when it is first
// opened: a region beneath the rows with the core's parts and sentences,
// its long division a table whose rows the worker makes as they are asked
// for. The page gives what it shares (page, below) and calls after() after
// each conversion, toggle() from its button and speak() when its language
// changes.
import {texts} from "./texts.js";

const $ = (id) => document.getElementById(id);

// The panel "As a float" (float.js) makes its nodes and takes its styles
// the same way.
export function node(tag, className, ...children) {
  const made = document.createElement(tag);
  if (className) made.className = className;
  made.append(...children);
  return made;
}

// The styles of a file beside this one, before what they style is shown.
export function loadStyles(file) {
  const styles = node("link");
  styles.rel = "stylesheet";
  styles.href = new URL(file, import.meta.url).href;
  return new Promise((resolve) => {
    styles.onload = styles.onerror = resolve;
    document.head.append(styles);
  });
}

// A region of the page, hidden, named by its heading, made from markup of
// our own (never from text typed or in the address).
export function hiddenRegion(id, headingId, markup) {
  const region = node("section");
  region.id = id;
  region.hidden = true;
  region.setAttribute("aria-labelledby", headingId);
  region.innerHTML = markup;
  return region;
}

// The region, hidden, beneath the page's working button.
function makeRegion() {
  const region = hiddenRegion("Explanation", "ExplanationHeading", `
    <h2 id="ExplanationHeading"></h2>
    <div id="WorkingParts"></div>
    <div id="WorkingDivision" hidden>
      <div class="table-scroll" tabindex="0" role="group" aria-labelledby="DivisionCaption">
        <table id="DivisionTable"><caption id="DivisionCaption"></caption><thead><tr></tr></thead><tbody></tbody></table>
      </div>
      <form id="GoToRow" class="go-to-row">
        <label><span class="row-field"></span> <input id="RowToGoTo" type="number" min="1" inputmode="numeric"
          autocomplete="off"></label>
        <button type="submit" class="go"></button>
        <button type="button" id="MarkedRow"></button>
        <button type="button" id="LastRow"></button>
      </form>
    </div>
    <div id="WorkingWhy"></div>`);
  $("PanelWorking").append(region);
  $("WorkingToggle").setAttribute("aria-controls", region.id);
  return region;
}

// Draws what the core gave (shown) into the region, in the texts t, the
// row gone to (target, 0 for none) marked.
class Drawing {
  constructor(region) {
    this.region = region;
  }

  draw(shown, t, target) {
    this.name(t);
    const parts = $("WorkingParts");
    const why = $("WorkingWhy");
    if (!shown) {
      parts.replaceChildren(node("p", "", t.noWorking));
      why.replaceChildren();
      $("WorkingDivision").hidden = true;
      return;
    }
    parts.replaceChildren(node("p", "", shown.summary), ...(shown.wholeTyped ? [part(shown.wholeTyped)] : []),
                          part(shown.whole), part(shown.reading));
    if (shown.undivided) parts.append(node("p", "", shown.undivided));
    const division = shown.division;
    $("WorkingDivision").hidden = !division;
    why.replaceChildren(...(shown.why ? [part(shown.why)] : []));
    if (division) this.table(division, t, target);
  }

  name(t) {
    $("ExplanationHeading").textContent = t.workingHeading;
    this.region.querySelector(".row-field").textContent = t.rowField;
    this.region.querySelector(".go").textContent = t.goToRow;
    $("MarkedRow").textContent = t.markedRow;
    $("LastRow").textContent = t.lastRow;
  }

  table(division, t, target) {
    const table = $("DivisionTable");
    $("DivisionCaption").textContent = division.heading;
    table.querySelector("thead tr").replaceChildren(...[...division.columns, t.noteColumn].map((name, k) => {
      const header = node("th", k === division.columns.length ? "note" : "", name);
      header.scope = "col";
      return header;
    }));
    table.querySelector("tbody").replaceChildren(...division.shown.map((item) => divisionRow(item, division, t, target)));
    $("RowToGoTo").max = String(division.rows);
    $("MarkedRow").hidden = division.recurringFrom === null;
  }
}

// A part of the working: its heading, its lines beneath.
const part = (shown) => node("section", "", node("h3", "", shown.heading),
                             node("ul", "", ...shown.lines.map((line) => node("li", "", line))));

function divisionRow(item, division, t, target) {
  if (item.skipped !== undefined) {
    const cell = node("td", "", item.skipped);
    cell.colSpan = division.columns.length + 1;
    return node("tr", "gap", cell);
  }
  const [row, ...cells] = item.cells;
  const header = node("th", "", row);
  header.scope = "row";
  header.tabIndex = -1;
  header.id = `WorkingRow${item.row}`;
  const note = node("td", "note", item.notes.join(t.lengthsSeparator));
  const line = node("tr", "", header, ...cells.map((text) => node("td", "", text)), note);
  line.dataset.row = String(item.row);
  // The row where the recurring digits start and the row that closes the
  // cycle are marked, and what is said beside them is their description.
  if (item.notes.length) {
    note.id = `WorkingNote${item.row}`;
    header.setAttribute("aria-describedby", note.id);
    line.classList.add("marked");
  }
  if (item.row === target) line.classList.add("target");
  return line;
}

// What is explained and how it is shown: subject, what the last
// conversion's working is asked for by (its record's key, and the record
// or the call that makes it again), null when there is none to explain;
// open, whether the working is shown; row, the row gone to (0 for none);
// shown, what the core last gave.
class WorkingView {
  // page: {inWorker(call, ...args), exclusively(work), say(words),
  // workingRequest(subject): what the worker is asked for its working by,
  // language(), address(): the last conversion's part of the address}.
  constructor(page, region) {
    this.page = page;
    this.region = region;
    this.drawing = new Drawing(region);
    this.explained = {subject: null, open: false, row: 0, shown: null};
    this.addressUpdate = 0;
    $("GoToRow").addEventListener("submit", (event) => {
      event.preventDefault();
      this.goToRow(Number($("RowToGoTo").value));
    });
    $("MarkedRow").addEventListener("click", () => this.goToRow(this.explained.shown?.division?.recurringFrom));
    $("LastRow").addEventListener("click", () => this.goToRow(this.explained.shown?.division?.rows));
  }

  texts() {
    return texts[this.page.language()];
  }

  // The working from the worker, around row (0 for none); false when it was
  // cancelled.
  async fetch(row) {
    const started = performance.now();
    const request = this.page.workingRequest(this.explained.subject);
    const answer = await this.page.inWorker("working", request, row, this.page.language());
    if (answer === null) {
      this.page.say(this.texts().cancelled);
      return false;
    }
    this.explained.shown = answer.shown;
    this.explained.row = row;
    this.drawing.draw(answer.shown, this.texts(), row);
    // For the benchmark: from the call to the working shown.
    performance.measure("zunabi-working", {start: started});
    return true;
  }

  // The working's state in the address, after the conversion's part. An
  // address of many digits takes the browser a while to replace, so it is
  // replaced once the working has been drawn.
  remember() {
    cancelAnimationFrame(this.addressUpdate);
    this.addressUpdate = requestAnimationFrame(() => setTimeout(() => {
      let address = this.page.address();
      if (!address) return;
      if (this.explained.open) address += "&working=1";
      if (this.explained.open && this.explained.row) address += `&row=${this.explained.row}`;
      history.replaceState(null, "", "#" + address);
    }, 0));
  }

  showRegion(open) {
    this.explained.open = open;
    $("WorkingToggle").setAttribute("aria-expanded", String(open));
    this.region.hidden = !open;
    this.remember();
  }

  // Goes to a row of the long division: the rows around it shown, the focus
  // on its number, which says what is marked there.
  goToRow(row) {
    return this.page.exclusively(async () => {
      const division = this.explained.shown?.division;
      if (!division) return;
      const wanted = Math.min(Math.max(1, Math.trunc(row) || 1), division.rows);
      if (!(await this.fetch(wanted))) return;
      this.remember();
      $(`WorkingRow${wanted}`).focus();
    });
  }

  // After each conversion, what its working is asked for by (null when
  // there is none to show): its working when the working is open, or when
  // open says to open it, at row.
  async after(subject, {open = this.explained.open, row = 0} = {}) {
    this.explained = {subject, open, row: 0, shown: null};
    if (!subject || !open) {
      this.region.hidden = true;
      this.remember();
      return;
    }
    this.showRegion(await this.fetch(row));
  }

  // Opens or closes the working of the last conversion's subject.
  async toggle(subject) {
    if (subject !== this.explained.subject) this.explained = {...this.explained, subject, row: 0, shown: null};
    if (this.explained.open) this.showRegion(false);
    else if (subject) this.showRegion(await this.fetch(0));
  }

  // The working's sentences are the core's, in the language asked for.
  async speak() {
    if (this.explained.open && this.explained.subject) await this.fetch(this.explained.row);
  }
}

export async function create(page) {
  await loadStyles("working.css");
  return new WorkingView(page, makeRegion());
}
