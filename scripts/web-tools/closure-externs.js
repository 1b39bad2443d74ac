/**
 * @fileoverview Names the closure compiler must keep as they are: the page's own globals and
 * properties that the game's JavaScript shares with index.html and the tests, and browser
 * globals its built-in list lacks. A name used on both sides and missing here is renamed in the
 * game's half only, silently: add it here.
 * @externs
 */

/** @type {!Storage} */
var localStorage;

/** The page's hooks for tests and tools (index.html). */
var vantrelDash;
/** @type {?number} */
vantrelDash.firstFrameMs;
