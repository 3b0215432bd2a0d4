// The pocket catalogue's page: search as you type, filters, sort, album detail.
// Everything shown comes from catalogue.js and is put into the page as text
// (textContent and attributes of elements made here), never as markup.
(function () {
  'use strict';

  var PAGE = 60;  // albums added to the list at a time

  // ------------------------------------------------------------ folding
  // Text as the search compares it, as the program's quick search folds it:
  // decomposed, without combining marks, lower case, letters without a
  // decomposition spelled with their base letters, control characters and
  // other blanks as plain blanks.
  var PLAIN = { '\u00df': 'ss', '\u00e6': 'ae', '\u0153': 'oe', '\u00f8': 'o', '\u0142': 'l', '\u0111': 'd',
                '\u00f0': 'd', '\u0127': 'h', '\u0131': 'i', '\u00fe': 'th', '\u03c2': '\u03c3' };
  var NON_ASCII = /[^\x00-\x7f]/;
  var CONTROL = /[\x00-\x1f\x7f]/g;
  var MARKS = /\p{M}/gu;
  var SPECIAL = /[\u00df\u00e6\u0153\u00f8\u0142\u0111\u00f0\u0127\u0131\u00fe\u03c2]/g;
  var BLANKS = /[\x00-\x1f\x7f-\x9f\u00a0\u1680\u2000-\u200a\u2028\u2029\u202f\u205f\u3000]/g;
  function fold(text) {
    if (!NON_ASCII.test(text)) return text.toLowerCase().replace(CONTROL, ' ');
    return text.normalize('NFKD').toLowerCase().replace(MARKS, '')
      .replace(SPECIAL, function (c) { return PLAIN[c]; }).replace(BLANKS, ' ');
  }
  function words(query) {
    var out = [];
    fold(query).split(' ').forEach(function (w) { if (w && out.indexOf(w) < 0) out.push(w); });
    return out;
  }

  // ------------------------------------------------------------ the data
  var D = window.pocketCatalogue;
  var $ = function (id) { return document.getElementById(id); };
  var countEl = $('count');
  if (!D || !Array.isArray(D.albums)) {
    countEl.textContent = 'The catalogue data (catalogue.js) is missing or damaged.';
    return;
  }
  var albums = D.albums, names = D.names, fields = D.fields, n = albums.length;
  var TITLE = 0, ARTIST = 1, YEAR = 2, FORMAT = 3, GENRES = 4, ADDED = 5, COVER = 6, FIELDS = 7, DISCS = 8;
  var number = new Intl.NumberFormat('en-US');
  if (D.title) {
    $('title').textContent = D.title;
    document.title = D.title;
  }

  function nameOf(i) { return i >= 0 && i < names.length ? names[i] : ''; }
  function decadeOf(a) {
    var y = parseInt(a[YEAR], 10);
    return isFinite(y) && y > 0 ? y - y % 10 : -1;
  }

  // The folded text of every album (its searched fields, its tracks' titles
  // and artists) in one string, each album's text starting at starts[a].
  var starts = new Int32Array(n + 1);
  var all = (function () {
    var texts = new Array(n), at = 0;
    for (var a = 0; a < n; ++a) {
      var al = albums[a], parts = [al[TITLE], nameOf(al[ARTIST]), al[YEAR], nameOf(al[FORMAT])];
      var g = al[GENRES], i;
      for (i = 0; i < g.length; ++i) parts.push(nameOf(g[i]));
      var f = al[FIELDS];
      for (i = 0; i + 1 < f.length; i += 2) if (fields[f[i]] && fields[f[i]][1]) parts.push(f[i + 1]);
      var discs = al[DISCS];
      for (var d = 0; d < discs.length; ++d) {
        var disc = discs[d];
        if (disc[0]) parts.push(disc[0]);
        parts.push(disc[1].join(' '));
        var ta = disc[3];
        for (i = 1; i < ta.length; i += 2) parts.push(nameOf(ta[i]));
      }
      var text = fold(parts.join(' ')) + '\n';
      starts[a] = at;
      at += text.length;
      texts[a] = text;
    }
    starts[n] = at;
    return texts.join('');
  })();

  function albumAt(offset) {
    var lo = 0, hi = n - 1;
    while (lo < hi) {
      var mid = (lo + hi + 1) >> 1;
      if (starts[mid] <= offset) lo = mid; else hi = mid - 1;
    }
    return lo;
  }

  // The albums that hold every word somewhere; null for no words. Each word
  // is looked for once through the whole text, skipping to the next album
  // after a hit.
  function search(ws) {
    if (!ws.length) return null;
    var match = null;
    ws.forEach(function (w) {
      var m = new Uint8Array(n), at = 0;
      for (;;) {
        var hit = all.indexOf(w, at);
        if (hit < 0) break;
        var a = albumAt(hit);
        m[a] = 1;
        at = starts[a + 1];
      }
      if (match) for (var i = 0; i < n; ++i) match[i] &= m[i]; else match = m;
    });
    return match;
  }

  // ------------------------------------------------------------ sorting
  var collator = new Intl.Collator(undefined, { sensitivity: 'base', numeric: true });
  var nameRank = null;
  function nameRanks() {
    if (!nameRank) {
      var order = names.map(function (_, i) { return i; });
      order.sort(function (x, y) { return collator.compare(names[x], names[y]); });
      nameRank = new Int32Array(names.length);
      order.forEach(function (i, r) { nameRank[i] = r; });
    }
    return nameRank;
  }
  function yearOf(a) { var y = parseInt(albums[a][YEAR], 10); return isFinite(y) ? y : 1e9; }
  var orders = {};
  function order(key) {
    if (orders[key]) return orders[key];
    var o = [], i;
    for (i = 0; i < n; ++i) o.push(i);
    var titleRank = null;
    if (key === 'title' || key === 'year') {
      o.sort(function (x, y) { return collator.compare(albums[x][TITLE], albums[y][TITLE]) || x - y; });
      titleRank = new Int32Array(n);
      o.forEach(function (a, r) { titleRank[a] = r; });
    }
    if (key === 'artist') {
      var r = nameRanks();
      var rank = function (a) { var x = albums[a][ARTIST]; return x >= 0 ? r[x] : 1e9; };
      o.sort(function (x, y) { return rank(x) - rank(y) || yearOf(x) - yearOf(y) || x - y; });
    } else if (key === 'year') {
      o.sort(function (x, y) { return yearOf(x) - yearOf(y) || titleRank[x] - titleRank[y]; });
    } else if (key === 'added') {
      o.sort(function (x, y) { return albums[y][ADDED] - albums[x][ADDED] || y - x; });
    }
    return (orders[key] = Int32Array.from(o));
  }

  // ------------------------------------------------------------ filters
  function fillSelect(select, entries) {
    entries.forEach(function (e) {
      var opt = document.createElement('option');
      opt.value = String(e[0]);
      opt.textContent = e[1] + ' (' + number.format(e[2]) + ')';
      select.appendChild(opt);
    });
  }
  function countsBy(values) {
    var counts = new Map();
    for (var a = 0; a < n; ++a) values(albums[a]).forEach(function (v) { counts.set(v, (counts.get(v) || 0) + 1); });
    return counts;
  }
  function byName(counts) {
    return Array.from(counts.keys()).filter(function (i) { return i >= 0; })
      .sort(function (x, y) { return collator.compare(nameOf(x), nameOf(y)); })
      .map(function (i) { return [i, nameOf(i), counts.get(i)]; });
  }
  fillSelect($('format'), byName(countsBy(function (al) { return [al[FORMAT]]; })));
  fillSelect($('genre'), byName(countsBy(function (al) { return al[GENRES]; })));
  var decades = countsBy(function (al) { return [decadeOf(al)]; });
  fillSelect($('decade'), Array.from(decades.keys()).filter(function (d) { return d >= 0; })
    .sort(function (x, y) { return x - y; }).map(function (d) { return [d, d + 's', decades.get(d)]; }));

  // ------------------------------------------------------------ the list
  var input = $('search'), results = $('results'), more = $('more');
  var shown = [], rendered = 0;

  function coverElement(a, cls, alt) {
    if (albums[a][COVER]) {
      var img = document.createElement('img');
      img.className = cls;
      img.src = 'covers/' + a + '.jpg';
      img.alt = alt;
      img.loading = 'lazy';
      img.decoding = 'async';
      return img;
    }
    var none = document.createElement('span');
    none.className = cls + ' none';
    none.setAttribute('aria-hidden', 'true');
    none.textContent = '\u266a';
    return none;
  }
  function span(cls, text) {
    var s = document.createElement('span');
    s.className = cls;
    s.textContent = text;
    return s;
  }
  function renderMore() {
    var frag = document.createDocumentFragment(), end = Math.min(shown.length, rendered + PAGE);
    for (var i = rendered; i < end; ++i) {
      var a = shown[i], al = albums[a];
      var li = document.createElement('li'), link = document.createElement('a');
      link.href = '#album-' + a;
      link.id = 'row-' + a;
      link.appendChild(coverElement(a, 'cover', ''));
      var text = document.createElement('span');
      text.className = 'text';
      text.appendChild(span('t', al[TITLE] || '(no title)'));
      text.appendChild(document.createElement('br'));
      text.appendChild(span('a', nameOf(al[ARTIST])));
      text.appendChild(document.createElement('br'));
      text.appendChild(span('m', [al[YEAR], nameOf(al[FORMAT])].filter(Boolean).join(' \u00b7 ')));
      link.appendChild(text);
      li.appendChild(link);
      frag.appendChild(li);
    }
    results.appendChild(frag);
    rendered = end;
    more.hidden = rendered >= shown.length;
    if (!more.hidden) more.textContent = 'Show more albums (' + number.format(shown.length - rendered) + ' left)';
  }

  function update() {
    var t0 = performance.now();
    var match = search(words(input.value));
    var fmt = $('format').value, genre = $('genre').value, decade = $('decade').value;
    var f = fmt === '' ? null : +fmt, g = genre === '' ? null : +genre, dec = decade === '' ? null : +decade;
    var o = order($('sort').value);
    shown = [];
    for (var i = 0; i < n; ++i) {
      var a = o[i], al = albums[a];
      if (match && !match[a]) continue;
      if (f !== null && al[FORMAT] !== f) continue;
      if (g !== null && al[GENRES].indexOf(g) < 0) continue;
      if (dec !== null && decadeOf(al) !== dec) continue;
      shown.push(a);
    }
    results.textContent = '';
    rendered = 0;
    renderMore();
    countEl.textContent = number.format(shown.length) + ' of ' + number.format(n) + (n === 1 ? ' album' : ' albums');
    window.pocketStats.lastUpdateMs = performance.now() - t0;
  }

  // ------------------------------------------------------------ an album
  var list = $('list'), detail = $('detail'), box = $('album'), back = $('back');
  var cameFromList = false, lastRow = null;

  function length(seconds) {
    if (!(seconds > 0)) return '';
    var m = Math.floor(seconds / 60), s = seconds % 60;
    return (m < 10 ? '0' : '') + m + ':' + (s < 10 ? '0' : '') + s;
  }
  function addField(dl, name, value) {
    if (value === '' || value === undefined || value === null) return;
    var dt = document.createElement('dt'), dd = document.createElement('dd');
    dt.textContent = name;
    dd.textContent = value;
    dl.appendChild(dt);
    dl.appendChild(dd);
  }
  function showAlbum(a) {
    var al = albums[a];
    box.textContent = '';
    var head = document.createElement('div');
    head.className = 'head';
    head.appendChild(coverElement(a, 'big', al[COVER] ? 'Cover of ' + (al[TITLE] || 'the album') : ''));
    var titles = document.createElement('div');
    var h = document.createElement('h2');
    h.id = 'album-title';
    h.tabIndex = -1;
    h.textContent = al[TITLE] || '(no title)';
    titles.appendChild(h);
    var by = document.createElement('p');
    by.className = 'by';
    by.textContent = nameOf(al[ARTIST]);
    titles.appendChild(by);
    head.appendChild(titles);
    box.appendChild(head);

    var dl = document.createElement('dl');
    dl.className = 'fields';
    addField(dl, 'Year', al[YEAR]);
    addField(dl, 'Format', nameOf(al[FORMAT]));
    addField(dl, al[GENRES].length > 1 ? 'Genres' : 'Genre', al[GENRES].map(nameOf).join(', '));
    var f = al[FIELDS], total = 0, tracks = 0;
    for (var i = 0; i + 1 < f.length; i += 2) addField(dl, fields[f[i]] ? fields[f[i]][0] : '', f[i + 1]);
    al[DISCS].forEach(function (disc) {
      tracks += disc[1].length;
      disc[2].forEach(function (s) { total += s > 0 ? s : 0; });
    });
    if (tracks) addField(dl, 'Tracks', tracks + (total ? ' (' + length(total) + ')' : ''));
    box.appendChild(dl);

    al[DISCS].forEach(function (disc, d) {
      var h3 = document.createElement('h3');
      h3.textContent = (al[DISCS].length > 1 || !disc[0] ? 'Disc ' + (d + 1) : '') +
        (disc[0] ? (al[DISCS].length > 1 || !disc[0] ? ': ' : '') + disc[0] : '');
      box.appendChild(h3);
      var artists = new Map(), ta = disc[3];
      for (var k = 0; k + 1 < ta.length; k += 2) artists.set(ta[k], nameOf(ta[k + 1]));
      var ol = document.createElement('ol');
      ol.className = 'tracks';
      disc[1].forEach(function (title, t) {
        var li = document.createElement('li');
        li.appendChild(span('n', String(t + 1)));
        var cell = span('tt', title);
        if (artists.has(t)) cell.appendChild(span('ta', artists.get(t)));
        li.appendChild(cell);
        li.appendChild(span('l', length(disc[2][t])));
        ol.appendChild(li);
      });
      box.appendChild(ol);
    });
    list.hidden = true;
    detail.hidden = false;
    window.scrollTo(0, 0);
    h.focus();
  }
  function showList() {
    detail.hidden = true;
    list.hidden = false;
    box.textContent = '';
    var row = lastRow && document.getElementById(lastRow);
    if (row) row.focus(); else input.focus();
  }
  function route() {
    var m = /^#album-(\d+)$/.exec(location.hash);
    var a = m ? +m[1] : -1;
    if (a >= 0 && a < n) {
      showAlbum(a);
      return;
    }
    cameFromList = false;
    showList();
  }
  function closeAlbum() {
    if (cameFromList) history.back();
    else location.hash = '';
  }

  // ------------------------------------------------------------ wiring
  input.addEventListener('input', update);
  ['format', 'genre', 'decade', 'sort'].forEach(function (id) { $(id).addEventListener('change', update); });
  more.addEventListener('click', function () {
    var first = rendered;
    renderMore();
    var next = results.children[first];
    if (next) next.querySelector('a').focus();
  });
  results.addEventListener('click', function (e) {
    var link = e.target.closest('a');
    if (link) { cameFromList = true; lastRow = link.id; }
  });
  back.addEventListener('click', closeAlbum);
  document.addEventListener('keydown', function (e) {
    if (e.key === 'Escape' && !detail.hidden) { e.preventDefault(); closeAlbum(); }
  });
  window.addEventListener('hashchange', route);
  // Enter on a barcode that one album holds opens that album.
  $('controls').addEventListener('submit', function (e) {
    e.preventDefault();
    var q = input.value.replace(/[\s-]/g, '');
    if (D.barcode >= 0 && /^\d{6,}$/.test(q)) {
      var found = -1, count = 0;
      for (var a = 0; a < n && count < 2; ++a) {
        var f = albums[a][FIELDS];
        for (var i = 0; i + 1 < f.length; i += 2)
          if (f[i] === D.barcode && f[i + 1].replace(/[\s-]/g, '') === q) { found = a; ++count; break; }
      }
      if (count === 1) { cameFromList = true; lastRow = 'row-' + found; location.hash = '#album-' + found; return; }
    }
    if (shown.length) {
      var first = results.querySelector('a');
      if (first) first.focus();
    }
  });

  window.pocketStats = { fold: fold, albums: n, indexChars: all.length };
  input.disabled = false;
  update();
  route();
  if (detail.hidden) input.focus();
  document.documentElement.setAttribute('data-ready', '1');
  window.pocketStats.readyMs = performance.now();
})();
