// SPDX-License-Identifier: GPL-3.0-or-later
// The page's texts that a desktop window shows too: for each id, the entry of the desktop's Qt
// catalogue (i18n/*_en.ts) that holds it, by context and Italian source exactly as lupdate wrote
// them, and the names of its values in the order of Qt's places %1, %2 … (see desktop_texts.mjs).
// The page takes both languages from there; ids not named here are the page's own (it.js, en.js).

const animation = (source) => ({ context: 'zavrelo::Zavrelo', source });
// The animation window's hints follow a label on its status line, after a space of their own.
const hint = (source) => ({ context: 'zavrelo::Zavrelo', source, trim: true });

export default {
  // The animation window (animation/).
  'form.presets': animation('Dati predefiniti'),
  'anim.speed': animation('Velocità animaz.'),
  'anim.speed.media': { context: 'Speed', source: 'media' },
  'anim.speed.min': { context: 'Speed', source: 'min' },
  'anim.speed.max': { context: 'Speed', source: 'max' },
  'anim.monitor': animation('Monitor sonda'),
  'anim.dist': animation('distanza'),
  'anim.modvel': animation('mod. vel.'),
  'anim.gain': animation('guadagno'),
  'anim.start': animation('&Avvia'),
  'anim.pause': animation('&Interrompi'),
  'anim.resume': animation('R&iprendi'),
  'anim.notice': animation('LA SONDA E\' NELLA SFERA DI ATTRAZIONE GRAVITAZIONALE DEL PIANETA'),
  'anim.crash': animation('CRASH !!!'),
  'anim.warning': animation('Interrompi l\'animazione per modificare i parametri'),
  'anim.warningTitle': { context: 'MessageBox', source: 'Attenzione' },
  'anim.ok': { context: 'MessageBox', source: 'OK' },
  'anim.hint.planet_massa': hint(' massa del pianeta'),
  'anim.hint.planet_x': hint(' posizione iniziale del pianeta sull\'asse X'),
  'anim.hint.planet_vel': hint(' velocità iniziale del pianeta (positiva per moto sx-dx, negativa per moto dx-sx)'),
  'anim.hint.sfera_influenza': hint(' sfera di influenza del pianeta, dove la sonda risente della sua attrazione gravitazionale'),
  'anim.hint.sonda_x': hint(' posizione iniziale della sonda sull\'asse X'),
  'anim.hint.sonda_y': hint(' posizione iniziale della sonda sull\'asse Y'),
  'anim.hint.sonda_vel_x': hint(' velocità della sonda in orizzontale (positiva per moto sx-dx, negativa per moto dx-sx)'),
  'anim.hint.sonda_vel_y': hint(' velocità della sonda in verticale (positiva per moto basso-alto, negativa per moto alto-basso)'),
  'anim.hint.dist': hint(' distanza istantanea sonda-pianeta'),
  'anim.hint.modvel': hint(' modulo istantaneo della velocità della sonda'),
  'anim.hint.gain': hint(' guadagno di velocità della sonda rispetto alla velocità iniziale'),
  'anim.hint.start': hint(' avvia l\'animazione'),
  'anim.hint.pause': hint(' interrompe l\'animazione'),
  'anim.hint.resume': hint(' riprende l\'animazione'),
  // The map's colouring by gain is the monitor's word, until the colourings have their catalogue.
  'colouring.gain': animation('guadagno'),
};
