// SPDX-License-Identifier: GPL-3.0-or-later
// The page's own Italian texts, keyed by id: those no desktop window shows as they are (the shared
// ones come from the desktop's catalogues, js/texts/desktop.js). {name} marks a value put in.

export default {
  'lang.name': 'Italiano',
  'lang.switch': 'English',
  'lang.switchTitle': 'Mostra la pagina in inglese',

  'form.axis': 'asse {axis}',
  'form.swap': 'Scambia x e y',

  'action.savePng': 'Salva PNG',
  'action.savePngTitle': 'Salva la mappa come immagine PNG',
  'action.saveCsv': 'Salva CSV',
  'action.saveCsvTitle': 'Salva la mappa come tabella CSV, una riga per incontro',
  'action.homeTitle': 'Torna agli intervalli da cui la mappa è partita, prima degli ingrandimenti',

  'status.csvWaiting': 'La tabella CSV si scrive ricalcolando la mappa: {progress}',
  'status.csvSaved': 'Tabella CSV salvata: {name}',
  'status.pngSaved': 'Immagine PNG salvata: {name}',
  'progress.label': 'Avanzamento del calcolo',

  'legend.partial': 'parziale',
  'legend.atLeast': '≥ {text}',

  'map.help': 'Trascinare un rettangolo per ingrandire, fare clic su un quadratino per il suo grafico; frecce e Invio da tastiera.',

  'diagram.label': 'Diagramma delle velocità dell\'incontro selezionato',
  'diagram.placeholder': 'Qui il diagramma delle velocità del quadratino scelto.',
  'diagram.brief': '|v′| − |v| = {after} − {before} = {gain}',
  'turn.none': '{value}°',

  'file.map': 'mappa',
};
