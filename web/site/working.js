// The working of the page's last conversion, fetched when it is first
// opened: a region beneath the rows with the core's parts and sentences,
// its long division a table whose rows the worker makes as they are asked
// for. The page gives what it shares (page, below) and calls after() after
// each conversion, toggle() from its button and speak() when its language
// changes.
import {texts} from "./texts.js";

// page: {inWorker(call, ...args), exclusively(work), say(words), language(),
// address(): the last conversion's part of the address}.
export async function create(page) {
  const $ = (id) => document.getElementById(id);
  const node = (tag, className, ...children) => {
    const made = document.createElement(tag);
    if (className) made.className = className;
    made.append(...children);
    return made;
  };
  // The styles first, so that the region is never shown without them.
  const styles = node("link");
  styles.rel = "stylesheet";
  styles.href = new URL("working.css", import.meta.url).href;
  await new Promise((resolve) => {
    styles.onload = styles.onerror = resolve;
    document.head.append(styles);
  });

  const region = node("section");
  region.id = "Explanation";
  region.hidden = true;
  region.setAttribute("aria-labelledby", "ExplanationHeading");
  region.innerHTML = `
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
    <div id="WorkingWhy"></div>`;
  $("PanelWorking").append(region);
  $("WorkingToggle").setAttribute("aria-controls", region.id);

  // subject: what the last conversion's working is asked for by (the
  // worker's key, or the call to make it again), null when there is none
  // to explain; open: whether the working is shown; row: the row gone to (0
  // for none); shown: what the core last gave.
  const explained = {subject: null, open: false, row: 0, shown: null};
  const t = () => texts[page.language()];

  function nameParts() {
    $("ExplanationHeading").textContent = t().workingHeading;
    region.querySelector(".row-field").textContent = t().rowField;
    region.querySelector(".go").textContent = t().goToRow;
    $("MarkedRow").textContent = t().markedRow;
    $("LastRow").textContent = t().lastRow;
  }

  // A part of the working: its heading, its lines beneath.
  const workingPart = (part) => node("section", "", node("h3", "", part.heading),
                                     node("ul", "", ...part.lines.map((line) => node("li", "", line))));

  function divisionRow(item, division) {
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
    const note = node("td", "note", item.notes.join(t().lengthsSeparator));
    const line = node("tr", "", header, ...cells.map((text) => node("td", "", text)), note);
    line.dataset.row = String(item.row);
    // The row where the recurring digits start and the row that closes the
    // cycle are marked, and what is said beside them is their description.
    if (item.notes.length) {
      note.id = `WorkingNote${item.row}`;
      header.setAttribute("aria-describedby", note.id);
      line.classList.add("marked");
    }
    if (item.row === explained.row) line.classList.add("target");
    return line;
  }

  function show(shown) {
    nameParts();
    const parts = $("WorkingParts");
    const why = $("WorkingWhy");
    const table = $("DivisionTable");
    if (!shown) {
      parts.replaceChildren(node("p", "", t().noWorking));
      why.replaceChildren();
      $("WorkingDivision").hidden = true;
      return;
    }
    parts.replaceChildren(workingPart(shown.whole), workingPart(shown.reading));
    if (shown.zero) parts.append(node("p", "", shown.zero));
    const division = shown.division;
    $("WorkingDivision").hidden = !division;
    why.replaceChildren(...(shown.why ? [workingPart(shown.why)] : []));
    if (!division) return;
    $("DivisionCaption").textContent = division.heading;
    table.querySelector("thead tr").replaceChildren(...[...division.columns, t().noteColumn].map((name, k) => {
      const header = node("th", k === division.columns.length ? "note" : "", name);
      header.scope = "col";
      return header;
    }));
    table.querySelector("tbody").replaceChildren(...division.shown.map((item) => divisionRow(item, division)));
    $("RowToGoTo").max = String(division.rows);
    $("MarkedRow").hidden = division.recurringFrom === null;
  }

  // The working from the worker, around row (0 for none); false when it was
  // cancelled.
  async function fetchWorking(row) {
    const started = performance.now();
    const answer = await page.inWorker("working", explained.subject, row, page.language());
    if (answer === null) {
      page.say(t().cancelled);
      return false;
    }
    explained.shown = answer.shown;
    explained.row = row;
    show(answer.shown);
    // For the benchmark: from the call to the working shown.
    performance.measure("zunabi-working", {start: started});
    return true;
  }

  // The working's state in the address, after the conversion's part. An
  // address of many digits takes the browser a while to replace, so it is
  // replaced once the working has been drawn.
  let addressUpdate = 0;
  function remember() {
    cancelAnimationFrame(addressUpdate);
    addressUpdate = requestAnimationFrame(() => setTimeout(() => {
      let address = page.address();
      if (!address) return;
      if (explained.open) address += "&working=1";
      if (explained.open && explained.row) address += `&row=${explained.row}`;
      history.replaceState(null, "", "#" + address);
    }, 0));
  }

  function showRegion(open) {
    explained.open = open;
    $("WorkingToggle").setAttribute("aria-expanded", String(open));
    region.hidden = !open;
    remember();
  }

  // Goes to a row of the long division: the rows around it shown, the focus
  // on its number, which says what is marked there.
  const goToRow = (row) => page.exclusively(async () => {
    const division = explained.shown?.division;
    if (!division) return;
    const wanted = Math.min(Math.max(1, Math.trunc(row) || 1), division.rows);
    if (!(await fetchWorking(wanted))) return;
    remember();
    $(`WorkingRow${wanted}`).focus();
  });

  $("GoToRow").addEventListener("submit", (event) => {
    event.preventDefault();
    goToRow(Number($("RowToGoTo").value));
  });
  $("MarkedRow").addEventListener("click", () => goToRow(explained.shown?.division?.recurringFrom));
  $("LastRow").addEventListener("click", () => goToRow(explained.shown?.division?.rows));

  return {
    // After each conversion, what its working is asked for by (null when
    // there is none to show): its working when the working is open, or when
    // open says to open it, at row.
    async after(subject, {open = explained.open, row = 0} = {}) {
      explained.subject = subject;
      explained.shown = null;
      explained.row = 0;
      explained.open = open;
      if (!subject || !open) {
        region.hidden = true;
        remember();
        return;
      }
      showRegion(await fetchWorking(row));
    },
    // Opens or closes the working of the last conversion's subject.
    async toggle(subject) {
      if (subject !== explained.subject) {
        explained.subject = subject;
        explained.shown = null;
        explained.row = 0;
      }
      if (explained.open) showRegion(false);
      else if (subject) showRegion(await fetchWorking(0));
    },
    // The working's sentences are the core's, in the language asked for.
    async speak() {
      if (explained.open && explained.subject) await fetchWorking(explained.row);
    },
  };
}
