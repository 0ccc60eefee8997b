// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of js/texts/desktop.js in both languages. Under Node (the tests) they are read here
// from the desktop's catalogues; bundle.mjs puts the same texts, read by the same function, in
// place of this module, so the page holds them as a literal and no reader.

import { desktopTexts } from '../../desktop_texts.mjs';

export default desktopTexts();
