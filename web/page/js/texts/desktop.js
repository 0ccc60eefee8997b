// SPDX-License-Identifier: GPL-3.0-or-later
// The page's texts that a desktop window shows too: for each id, the entry of the desktop's Qt
// catalogue (i18n/*_en.ts) that holds it, by context and Italian source exactly as lupdate wrote
// them, and the names of its values in the order of Qt's places %1, %2 … (see desktop_texts.mjs).
// The page takes both languages from there; ids not named here are the page's own (it.js, en.js).

export default {
};
