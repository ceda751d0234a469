// The page's texts in Japanese and English. The notices and error reports
// come from the core's catalogue, in the language asked for.
// A "%1" or "%2" is filled in by the page, as the window fills its own.
import {windowTexts} from "./window_texts.js";

// The page's keys whose Japanese is the window's, each with the window's
// name for it; the build makes window_texts.js from the window's own texts.
// The other keys are the page's alone.
const windowKeys = {
  title: "Title",
  decimalRow: "DecimalRowLabel",
  radixRow: "RadixRowName",
  wholePartName: "WholePartName",
  fractionPartName: "FractionPartName",
  editBase: "RadixFieldName",
  button10To16: "DownArrowName",
  button16To10: "UpArrowName",
  explanation: "Explanation",
  copyRow: "CopyRow",
  pasteRow: "PasteRow",
  ok: "NoticeOk",
  // The length hint: "循環節の前 0 桁、循環節 39,450 桁", or "12 桁".
  digitCount: "DigitCount",
  oneDigit: "DigitCount",
  recurringDigitCounts: "RecurringDigitCounts",
  // "１２進法", a radix in full-width digits; what a screen reader hears of a result.
  rowName: "RowName",
  // What a conversion says in the live region, as the window's notification.
  resultHeard: "ResultHeard",
  longResultHeard: "LongResultHeard",
};

export const texts = {
  ja: {
    ...Object.fromEntries(Object.entries(windowKeys).map(([key, name]) => [key, windowTexts[name]])),
    // The switch to the window's model; the page starts with numbers of any size.
    windowRules: "ウィンドウ版の 32 ビットの規則で変換する",
    capLabel: "桁数の上限",
    // What the digit-limit error calls the cap: "小数部の桁数が 桁数の上限 10 を超えます."
    capName: "桁数の上限",
    // What the error for a cap that is no count calls it, at the start of a sentence.
    capSetting: "桁数の上限",
    working: "変換しています…",
    cancel: "中止",
    cancelled: "変換を中止しました",
    errorIcon: "エラー",
    languageSwitch: "English",
    languageSwitchName: "Switch the page to English",
    // The upper row in a radix of its own: "１２進法" by the window's RowName,
    // its radix in full-width digits as the window writes it.
    rowNameDigits: "full-width",
    upperRadixRow: "ｍ進法",
    editBaseM: "基数 ｍ",
    // An arrow's name while the upper row is not decimal: "１２進法 → ｎ進法 に変換".
    convertRowToRow: "%1 → %2 に変換",
    exactValue: "分数 (p/q)",
    copyLatex: "LaTeX としてコピー",
    // The label of the first-digits setting, and what its error calls it.
    firstDigits: "最初の桁数",
    // The lengths of what the written result shortens.
    wholeDigits: "整数部 %1",
    fractionDigits: "小数部 %1",
    ratioDigits: "分子 %1、分母 %2",
    lengthsSeparator: "、",
    // Beneath a field the last conversion did not write, and its description.
    notCurrent: "最新ではありません",
    // Beside a result after a notice: each notice, then the value read.
    readUpTo: "%1：数はその手前までを読みました。",
    readValue: "読んだ値は %1 です。",
    copied: "コピーしました",
    copyFailed: "コピーできませんでした。欄を選んで Ctrl+C でコピーしてください",
    pasteHow: "クリップボードを読めません。欄で Ctrl+V を押して貼り付けてください",
    // What a screen reader hears of the arrow Enter presses.
    defaultCue: "Enter で押されます",
    // The working of the last conversion: its button and region, the long
    // division's column beside the core's five, the ways to go to a row.
    showWorking: "計算の過程",
    workingHeading: "計算の過程",
    noteColumn: "注記",
    rowField: "行",
    goToRow: "移動",
    markedRow: "循環の始まる行",
    lastRow: "最後の行",
    noWorking: "この変換には示す計算の過程がありません",
    // The one box, the page's start.
    boxTitle: "Zunabi　2～36 進法のあいだの正確な変換",
    numberLabel: "数",
    fromRadix: "元の基数",
    toRadix: "先の基数",
    fromRadixChoices: "元の基数を選ぶ",
    toRadixChoices: "先の基数を選ぶ",
    swapRadices: "基数を入れ替える",
    resultHeading: "結果",
    radixRange: "基数には %1 から %2 までの整数を入れてください",
    twoRows: "ウィンドウと同じ二段の欄で変換する",
    copyResult: "結果をコピー",
    copyRatio: "p/q をコピー",
    // The copy buttons' names, with the result's radix: "４進法 の結果をコピー".
    copyResultName: "%1 の結果をコピー",
    // The result as written, named by its radix.
    resultName: "%1 の結果",
    copyRatioName: "%1 の結果の p/q をコピー",
    copyLatexName: "%1 の結果を LaTeX としてコピー",
    pasteNumber: "貼り付け",
    // Paste without leave to read the clipboard, on a phone as on a desktop.
    pasteBoxHow: "クリップボードを読めません。数の欄を長押しして「貼り付け」を選ぶか、Ctrl+V で貼り付けてください",
    historyHeading: "履歴",
    historyEmpty: "まだありません",
    historyClear: "履歴を消す",
    historyCleared: "履歴を消しました",
    // An entry's name: "１０進法 の 1/7 → ４進法 の 0.'021 を開く".
    historyEntry: "%2 の %1 → %3 の %4 を開く",
  },
  en: {
    title: "Zunabi: decimal <=> radix n (n = 2 to 36)",
    decimalRow: "Decimal",
    radixRow: "Radix n",
    wholePartName: "%1 whole part",
    fractionPartName: "%1 fraction",
    editBase: "Radix n",
    button10To16: "Convert decimal to radix n",
    button16To10: "Convert radix n to decimal",
    explanation: "A recurring fraction is written with ' in front of its recurring part",
    copyRow: "Copy as WHOLE.FRACTION",
    pasteRow: "Paste WHOLE.FRACTION",
    ok: "OK",
    digitCount: "%1 digits",
    oneDigit: "%1 digit",
    recurringDigitCounts: "%1 before the recurring part, %2 recurring",
    windowRules: "Convert by the desktop window's 32-bit rules",
    capLabel: "Digit cap",
    capName: "the digit cap",
    capSetting: "The digit cap",
    working: "Converting…",
    cancel: "Cancel",
    cancelled: "Conversion cancelled",
    errorIcon: "Error",
    languageSwitch: "日本語",
    languageSwitchName: "ページを日本語にする",
    rowName: "Radix %1",
    rowNameDigits: "ascii",
    upperRadixRow: "Radix m",
    editBaseM: "Radix m",
    convertRowToRow: "Convert %1 to %2",
    exactValue: "As a fraction (p/q)",
    copyLatex: "Copy as LaTeX",
    firstDigits: "First digits",
    resultHeard: "%1 %2",
    longResultHeard: "%1 %2…, fraction %3",
    wholeDigits: "whole part %1",
    fractionDigits: "fraction %1",
    ratioDigits: "numerator %1, denominator %2",
    lengthsSeparator: "; ",
    notCurrent: "Not current",
    readUpTo: "%1: the number is read up to it.",
    readValue: "The value read is %1.",
    copied: "Copied",
    copyFailed: "Could not copy: select the field and press Ctrl+C",
    pasteHow: "The clipboard cannot be read here: paste into a field with Ctrl+V",
    defaultCue: "Enter presses it",
    showWorking: "Show the working",
    workingHeading: "The working",
    noteColumn: "note",
    rowField: "Row",
    goToRow: "Go",
    markedRow: "Where the cycle starts",
    lastRow: "The last row",
    noWorking: "This conversion has no working to show",
    boxTitle: "Zunabi: exact conversion between radices 2 to 36",
    numberLabel: "Number",
    fromRadix: "From radix",
    toRadix: "To radix",
    fromRadixChoices: "Choose the from radix",
    toRadixChoices: "Choose the to radix",
    swapRadices: "Swap radices",
    resultHeading: "Result",
    radixRange: "A radix is a whole number from %1 to %2",
    twoRows: "Convert in the window's two rows",
    copyResult: "Copy the result",
    copyRatio: "Copy p/q",
    copyResultName: "Copy the result in %1",
    resultName: "%1 result",
    copyRatioName: "Copy p/q of the result in %1",
    copyLatexName: "Copy as LaTeX the result in %1",
    pasteNumber: "Paste",
    pasteBoxHow: "The clipboard cannot be read here: long-press the Number box and choose Paste, or press Ctrl+V in it",
    historyHeading: "History",
    historyEmpty: "Nothing yet",
    historyClear: "Clear the history",
    historyCleared: "History cleared",
    historyEntry: "Open %1 in %2 → %4 in %3",
  },
};

// The text with each %k replaced by the k-th argument.
export function fill(template, ...args) {
  return template.replace(/%([1-9])/g, (_, k) => args[k - 1]);
}
