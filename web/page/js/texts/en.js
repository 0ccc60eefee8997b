// SPDX-License-Identifier: GPL-3.0-or-later
// The page's English texts, keyed by the Italian catalogue's ids.

export default {
  'lang.name': 'English',
  'lang.switch': 'Italiano',
  'lang.switchTitle': 'Mostra la pagina in italiano',

  'form.axis': '{axis} axis',
  'form.swap': 'Swap x and y',

  'action.savePng': 'Save PNG',
  'action.savePngTitle': 'Saves the map as a PNG picture',
  'action.saveCsv': 'Save CSV',
  'action.saveCsvTitle': 'Saves the map as a CSV table, one line per encounter',
  'action.homeTitle': 'Goes back to the ranges the map started from, before any zoom',

  'status.csvWaiting': 'The CSV table is written by computing the map again: {progress}',
  'status.csvSaved': 'CSV table saved: {name}',
  'status.pngSaved': 'PNG picture saved: {name}',
  'progress.label': 'Progress of the computation',

  'legend.partial': 'partial',
  'legend.atLeast': '≥ {text}',

  'map.help': 'Drag a rectangle to zoom in, click a square for its chart; arrows and Enter from the keyboard.',

  'diagram.label': 'Velocity diagram of the selected encounter',
  'diagram.placeholder': 'The velocity diagram of the chosen square shows here.',
  'diagram.brief': '|v′| − |v| = {after} − {before} = {gain}',
  'turn.none': '{value}°',

  'file.map': 'map',
};
