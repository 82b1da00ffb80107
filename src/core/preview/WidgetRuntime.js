/* Kelvane装修助手's widget runtime for preview pages: brings the marketplace's declared widgets to life with the
   marketplace's own library (KISSY 1.3.2: switchable for Tabs, Slide, Carousel and Accordion, overlay for Popup)
   and runs Countdown, which that library lacks, itself. Preview pages only; generated code never carries it.
   What it made and what it refused is in window.kelvaneWidgets. */
(function () {
  'use strict';
  var state = window.kelvaneWidgets = { ready: false, widgets: [], errors: [] };

  // The config as the marketplace writes it: an object literal, keys and strings in single quotes, bare numbers,
  // booleans and null, nested arrays and objects. The same grammar as ModuleRules' reader; never evaluated as
  // script, and a config that does not parse is refused whole, not guessed at.
  function parseConfig(text) {
    var at = 0;
    function fail(why) { throw new Error('第' + (at + 1) + '个字符处' + why); }
    function blanks() { while (at < text.length && /\s/.test(text[at])) ++at; }
    function string() {
      var quote = text[at++], value = '';
      while (at < text.length) {
        var c = text[at++];
        if (c === quote) return value;
        if (c === '\\' && at < text.length) { c = text[at++]; value += c === 'n' ? '\n' : c === 't' ? '\t' : c; continue; }
        value += c;
      }
      fail('字符串没有结束');
    }
    function key() {
      if (text[at] === "'" || text[at] === '"') return string();
      var match = /^[A-Za-z0-9_$-]+/.exec(text.slice(at));
      if (!match) fail('应为键名');
      at += match[0].length;
      return match[0];
    }
    function value(depth) {
      blanks();
      if (depth > 64) fail('嵌套太深');
      var c = text[at];
      if (c === '{') return object(depth + 1);
      if (c === '[') return array(depth + 1);
      if (c === "'" || c === '"') return string();
      var word = /^(true|false|null)(?![A-Za-z0-9_:-])/.exec(text.slice(at));
      if (word) { at += word[0].length; return word[1] === 'null' ? null : word[1] === 'true'; }
      var number = /^[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?/.exec(text.slice(at));
      if (!number) fail('不是合法的值');
      at += number[0].length;
      return parseFloat(number[0]);
    }
    function array(depth) {
      var list = [];
      ++at; blanks();
      while (text[at] !== ']') {
        list.push(value(depth)); blanks();
        if (text[at] === ',') { ++at; blanks(); continue; }
        if (text[at] !== ']') fail('应为 , 或 ]');
      }
      ++at;
      return list;
    }
    function object(depth) {
      var result = {};
      ++at; blanks();
      while (text[at] !== '}') {
        var name = key(); blanks();
        if (text[at] !== ':') fail('应为 :');
        ++at;
        result[name] = value(depth); blanks();
        if (text[at] === ',') { ++at; blanks(); continue; }
        if (text[at] !== '}') fail('应为 , 或 }');
      }
      ++at;
      return result;
    }
    blanks();
    if (text[at] !== '{') fail('应以 { 开始');
    var result = object(0);
    blanks();
    if (at < text.length) fail('对象之后还有多余的内容');
    return result;
  }

  function pad(number, digits) {
    var text = String(number);
    while (text.length < digits) text = '0' + text;
    return text;
  }

  // "YYYY-MM-DD hh:mm:ss" in the page's local time, as pasted code gives it; a number is milliseconds since 1970.
  function endTimeOf(value) {
    if (typeof value === 'number') return value;
    var parts = /^\s*(\d{4})[-\/](\d{1,2})[-\/](\d{1,2})(?:[ T]+(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?)?\s*$/.exec(String(value));
    if (!parts) throw new Error('endTime 不是“年-月-日 时:分:秒”：' + value);
    return new Date(+parts[1], parts[2] - 1, +parts[3], +(parts[4] || 0), +(parts[5] || 0), +(parts[6] || 0)).getTime();
  }

  // Countdown: the marketplace documents its keys, not every behaviour. Where it does not say, this does the
  // plain thing: a unit whose element is missing hands its time to the next smaller one that is there (no days
  // element: the hours count past 24); "i" is tenths of a second; minDigit defaults to 1; at endTime the run
  // block hides, the end block shows, and the ticking stops.
  function countdown(element, config) {
    var find = function (selector) { return selector ? element.querySelector(selector) : null; };
    var run = find(config.timeRunCls || '.ks-countdown-run');
    var end = find(config.timeEndCls || '.ks-countdown-end');
    var classes = config.timeUnitCls || { d: '.ks-d', h: '.ks-h', m: '.ks-m', s: '.ks-s', i: '.ks-i' };
    var sizes = [['d', 86400000], ['h', 3600000], ['m', 60000], ['s', 1000], ['i', 100]];
    var units = sizes.map(function (size) { return [find(classes[size[0]]), size[1], size[0]]; });
    var digits = config.minDigit || 1;
    var endTime = endTimeOf(config.endTime);
    var timer = null;
    function tick() {
      var left = Math.max(0, endTime - Date.now());
      var rest = left;
      units.forEach(function (unit) {
        if (!unit[0]) return;
        var value = Math.floor(rest / unit[1]);
        rest -= value * unit[1];
        unit[0].innerHTML = pad(unit[2] === 'i' ? value % 10 : value, unit[2] === 'i' ? 1 : digits);
      });
      if (left > 0) {
        if (end) end.style.display = 'none';
        return;
      }
      if (run) run.style.display = 'none';
      if (end) end.style.display = '';
      if (timer !== null) clearInterval(timer);
      timer = null;
    }
    tick();
    if (endTime > Date.now()) timer = setInterval(tick, Math.max(config.interval || 1000, 10));
    return { stop: function () { if (timer !== null) clearInterval(timer); } };
  }

  function popup(Overlay, element, config) {
    // Without its opener on the page a pop-up never opens (the opener may be in another module, such as the
    // navigation bar of a dropdown).
    if (typeof config.trigger === 'string' && !document.querySelector(config.trigger))
      throw new Error('trigger ' + config.trigger + ' 在页面上找不到');
    var options = {};
    for (var name in config) options[name] = config[name];
    // The library sets a pop-up's left and top in page coordinates, which land off by the place of any
    // positioned block around it (the custom module is one). The marketplace does not document where its
    // pop-ups live; the plain thing is the body, where page coordinates are the pop-up's own.
    document.body.appendChild(element);
    options.srcNode = element;
    options.visible = false;
    // The marketplace gives mouseDelay in milliseconds, the library takes seconds.
    if (typeof config.mouseDelay === 'number') options.mouseDelay = config.mouseDelay / 1000;
    // The pasted block starts with display:none; from now on the library shows and hides it (it measures the
    // block, which a display:none block cannot be).
    element.style.display = '';
    var made = new Overlay.Popup(options);
    made.render();
    // The library aligns once, when it renders; the opener may have moved since (pictures loaded, the page
    // re-laid), so each opening aligns again.
    made.on('afterVisibleChange', function (event) {
      var align = made.get('align');
      if (event.newVal && align && align.points)
        made.align(align.node, align.points, align.offset, align.overflow);
    });
    return made;
  }

  function start(S, Switchable, Overlay) {
    var elements = document.querySelectorAll('.J_TWidget');
    for (var k = 0; k < elements.length; ++k) {
      var element = elements[k];
      var type = element.getAttribute('data-widget-type');
      try {
        var config = parseConfig(element.getAttribute('data-widget-config') || '{}');
        var made;
        if (type === 'Tabs' || type === 'Slide' || type === 'Carousel' || type === 'Accordion')
          made = new Switchable[type](element, config);
        else if (type === 'Popup')
          made = popup(Overlay, element, config);
        else if (type === 'Countdown')
          made = countdown(element, config);
        else if (type === 'Compatible')
          continue;  // the marketplace's marker for old markup; nothing runs
        else
          throw new Error('未知的组件类型 ' + type);
        state.widgets.push({ type: type, element: element, config: config, widget: made });
      } catch (error) {
        element.setAttribute('data-kelvane-widget-error', error.message);
        state.errors.push({ type: type, error: error.message });
      }
    }
    state.ready = true;
  }

  if (!window.KISSY) {
    state.errors.push({ type: '', error: 'KISSY 没有加载' });
    state.ready = true;
    return;
  }
  KISSY.use('switchable,overlay', function (S, Switchable, Overlay) { start(S, Switchable, Overlay); });
})();
