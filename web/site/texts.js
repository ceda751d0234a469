// The page's own texts in Japanese and English. The notices and error
// reports come from the core's catalogue, in the language asked for.
//
// The Japanese of every key in windowKeys is the window's text, character
// for character (a test compares them with ui/); the other keys are the
// page's alone.
// A "%1" or "%2" is filled in by the page, as the window fills its own.
export const windowKeys = [
  "title", "decimalRow", "radixRow", "wholePartName", "fractionPartName", "editBase", "button10To16",
  "button16To10", "explanation", "copyRow", "pasteRow", "ok", "digitCount", "recurringDigitCounts",
];

export const texts = {
  ja: {
    title: "　Zunabi　１０進法 <=> ｎ進法　　（ｎ＝２～36）",
    decimalRow: "１０進法",
    radixRow: "ｎ進法",
    radixSuffix: "進法",
    // "１０進法 整数部", "ｎ進法 小数部" and the like.
    wholePartName: "%1 整数部",
    fractionPartName: "%1 小数部",
    editBase: "基数 ｎ",
    button10To16: "１０進法 → ｎ進法 に変換",
    button16To10: "ｎ進法 → １０進法 に変換",
    explanation: "循環小数は循環節の前に ' をつけて表します",
    copyRow: "整数.小数 としてコピー",
    pasteRow: "整数.小数 を貼り付け",
    ok: "OK",
    // The length hint: "循環節の前 0 桁、循環節 39,450 桁", or "12 桁".
    digitCount: "%1 桁",
    recurringDigitCounts: "循環節の前 %1、循環節 %2",
    unbounded: "桁数無制限",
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
  },
  en: {
    title: "Zunabi: decimal <=> radix n (n = 2 to 36)",
    decimalRow: "Decimal",
    radixRow: "Radix n",
    radixSuffix: "radix",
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
    recurringDigitCounts: "%1 before the recurring part, %2 recurring",
    unbounded: "Any number of digits",
    capLabel: "Digit cap",
    capName: "the digit cap",
    capSetting: "The digit cap",
    working: "Converting…",
    cancel: "Cancel",
    cancelled: "Conversion cancelled",
    errorIcon: "Error",
    languageSwitch: "日本語",
    languageSwitchName: "ページを日本語にする",
  },
};

// The locale whose digit grouping the length hint uses.
export const numberLocale = { ja: "ja-JP", en: "en-US" };

// The text with each %k replaced by the k-th argument.
export function fill(template, ...args) {
  return template.replace(/%([1-9])/g, (_, k) => args[k - 1]);
}
