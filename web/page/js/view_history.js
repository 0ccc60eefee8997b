// SPDX-License-Identifier: GPL-3.0-or-later
// The views of the map computed so far, walked back and forth as a browser walks its pages.

const same = (a, b) => JSON.stringify(a) === JSON.stringify(b);

export class ViewHistory {
  static maxViews = 100;

  constructor() {
    this.views = [];
    this.current = -1;
  }

  // A new view after the current one, which drops those ahead of it; a view equal to the
  // current one is not recorded twice. The oldest go first past the most views.
  record(entries) {
    if (this.current >= 0 && same(this.views[this.current], entries)) return;
    this.views.splice(this.current + 1);
    this.views.push(structuredClone(entries));
    if (this.views.length > ViewHistory.maxViews) this.views.shift();
    this.current = this.views.length - 1;
  }

  canGoBack() { return this.current > 0; }
  canGoForward() { return this.current + 1 < this.views.length; }
  back() { return this.canGoBack() ? structuredClone(this.views[--this.current]) : null; }
  forward() { return this.canGoForward() ? structuredClone(this.views[++this.current]) : null; }
}
