// One game per browser, as one game per data folder on the desktop. Every tab of the page shares one
// IndexedDB, and each would read the store once and write its copy back, so the last tab to save would
// win. The tab that holds the Web Lock below is the only one that reads the store or writes it, and it
// reads it only once it holds the lock. Another tab shows that the game is open elsewhere, with a button
// that asks the playing tab (on the BroadcastChannel) to hand the game over: that tab stops the game, lets
// its last saves reach the storage, lets go of the lock and says so; the asking tab, queued for the lock,
// then reads the store and plays. A tab whose game was handed over plays again by reloading and asking in
// turn. When the playing tab closes, the browser frees the lock, and a waiting tab offers to play. A tab
// that finds the lock taken asks who plays, since a reload's new page can find the lock still held by the
// page it replaces: when no tab answers before the lock comes free, the tab plays at once.
//
// The screens are the page's own (#tab in shell.html), in the game's language as the game chooses it: the
// browser's first language, Russian for "ru" and English otherwise.
var PixelCloudTab = {
    lockName: 'pixel-cloud-game',
    takeOverFlag: 'pixel-cloud-take-over',
    // How long a tab that finds the lock taken waits for the playing tab to answer before it says so.
    answerWaitMs: 1000,
    // asking: waiting for the lock or for the playing tab's answer; waiting: another tab plays; free: this
    // tab holds the lock, the game not started; taking: asked for the game, waiting for the lock; starting:
    // reading the store and starting the game; playing; handing: stopping and saving for another tab;
    // handed: stopped for another tab; alone: the browser has no locks, so the tab plays without them.
    state: 'asking',
    // Lets go of the lock; set while the tab holds it.
    release: null,
    // Set once the tab holds the lock and wants to play: reads the store and starts the game.
    start: null,
    handOverAsked: false,
    // Whether a request for the lock waits behind the tab that plays.
    queued: false,

    Texts: {
        en: {
            title: 'Pixel Cloud',
            waiting: 'The game is open in another tab. One tab plays at a time, so that no progress is lost.',
            free: 'The other tab with the game has closed. Your progress is saved.',
            taking: 'The other tab is saving the game and handing it over…',
            handed: 'The game went on in another tab, with your progress saved.',
            play: 'Play here',
        },
        ru: {
            title: 'Пиксельное облако',
            waiting: 'Игра открыта в другой вкладке. Играть можно в одной вкладке, чтобы прогресс не терялся.',
            free: 'Вкладка с игрой закрыта. Ваш прогресс сохранён.',
            taking: 'Другая вкладка сохраняет игру и передаёт её сюда…',
            handed: 'Игра продолжается в другой вкладке, ваш прогресс сохранён.',
            play: 'Играть здесь',
        },
    },

    texts: function () {
        var first = (navigator.languages && navigator.languages[0]) || navigator.language || '';
        return first.split(/[-_.@]/)[0].toLowerCase() === 'ru' ? this.Texts.ru : this.Texts.en;
    },

    // Shows the screen of a state that is not play, or hides it for play.
    show: function (state) {
        this.state = state;
        var screen = document.getElementById('tab');
        if (!screen) {
            return;
        }
        var texts = this.texts();
        var playing = state === 'starting' || state === 'playing' || state === 'alone';
        document.documentElement.lang = texts === this.Texts.ru ? 'ru' : 'en';
        screen.dataset.state = state;
        screen.hidden = playing || state === 'asking';
        document.getElementById('tab-title').textContent = texts.title;
        document.getElementById('tab-message').textContent = texts[state] || '';
        var button = document.getElementById('tab-play');
        button.textContent = texts.play;
        button.hidden = state === 'taking';
    },

    // Calls play once this tab holds the game: at once when no other tab plays, or after a hand-over or
    // the other tab's close and the player's Play here.
    claim: function (play) {
        var tab = this;
        tab.start = play;
        if (!navigator.locks || typeof BroadcastChannel === 'undefined') {
            console.warn('Pixel Cloud: this browser cannot keep the game to one tab; every tab plays');
            tab.show('alone');
            play();
            return;
        }
        tab.channel = new BroadcastChannel(tab.lockName);
        tab.channel.onmessage = function (message) {
            if (message.data === 'hand-over') {
                tab.onHandOverAsked();
            } else if (message.data === 'who-plays' && tab.release) {
                tab.channel.postMessage('playing');
            } else if (message.data === 'playing' && tab.state === 'asking') {
                tab.show('waiting');
            }
        };
        document.getElementById('tab-play').onclick = function () {
            tab.onPlayHere();
        };
        if (sessionStorage.getItem(tab.takeOverFlag)) {
            sessionStorage.removeItem(tab.takeOverFlag);
            tab.takeOver();
            return;
        }
        navigator.locks.request(tab.lockName, { ifAvailable: true }, function (lock) {
            if (lock) {
                return tab.hold(function () {
                    tab.begin();
                });
            }
            // The lock may be held by this tab's own page before a reload, which lets go of it as it
            // unloads: only a tab that answers plays. One that is too busy to answer still shows soon.
            tab.channel.postMessage('who-plays');
            tab.queue();
            setTimeout(function () {
                if (tab.state === 'asking') {
                    tab.show('waiting');
                }
            }, tab.answerWaitMs);
            return undefined;
        });
    },

    // Holds the lock until release is called; then is called once the lock is held.
    hold: function (then) {
        var tab = this;
        return new Promise(function (done) {
            tab.release = function () {
                tab.release = null;
                done();
            };
            then();
        });
    },

    // Waits for the lock behind the tab that plays, once.
    queue: function () {
        var tab = this;
        if (tab.queued) {
            return;
        }
        tab.queued = true;
        navigator.locks.request(tab.lockName, function () {
            tab.queued = false;
            return tab.hold(function () {
                if (tab.state === 'waiting') {
                    tab.show('free');
                } else {
                    tab.begin();
                }
            });
        });
    },

    takeOver: function () {
        this.show('taking');
        this.channel.postMessage('hand-over');
        this.queue();
    },

    begin: function () {
        this.show('starting');
        this.start();
    },

    onPlayHere: function () {
        if (this.state === 'free') {
            this.begin();
        } else if (this.state === 'waiting') {
            this.takeOver();
        } else if (this.state === 'handed') {
            // The stopped game cannot start again in this page; a new page asks for it.
            sessionStorage.setItem(this.takeOverFlag, '1');
            location.reload();
        }
    },

    onHandOverAsked: function () {
        if (this.state === 'free') {
            this.release();
            this.show('waiting');
            this.queue();
        } else if (this.state === 'starting') {
            this.handOverAsked = true;
        } else if (this.state === 'playing') {
            this.handOver();
        }
    },

    // The game's main has run: it plays, unless a hand-over was asked for while it started.
    onGameStarted: function () {
        if (this.state !== 'starting') {
            return;
        }
        this.state = 'playing';
        if (this.handOverAsked) {
            this.handOver();
        }
    },

    // Stops the game, lets its last saves reach the storage and only then lets go of the lock.
    handOver: function () {
        var tab = this;
        tab.state = 'handing';
        Module.ccall('pixel_cloud_stop', null, [], []);
        Module.pixelCloudStorage.whenSaved(function () {
            tab.release();
            tab.show('handed');
        });
    },

    // Whether this tab may write the store: only while it plays.
    mayWrite: function () {
        return this.state === 'playing' || this.state === 'starting' || this.state === 'handing' || this.state === 'alone';
    },
};
