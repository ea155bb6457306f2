/// What each planet system cost the campaign player: the table by which the game is balanced.
#pragma once

#include "drive/Session.hpp"

namespace orbivane::drive::campaign {

class LogBook {
public:
    explicit LogBook(Session& session);

    /// Brings the page of the ship's system up to date, and answers how many actions it holds.
    int countAction();
    void countWaiting(Millis span) { _pages.back().waiting += span; }
    void countBattle(bool isWon) { ++(isWon ? _pages.back().won : _pages.back().lost); }
    void countDig() { ++_pages.back().digs; }

    int defeats() const;
    int digsInSystem() const { return _pages.back().digs; }

    void print() const;

private:
    struct Page {
        int system = 0;
        Millis play = {};
        Millis waiting = {};
        int actions = 0;
        int touches = 0;
        int won = 0;
        int lost = 0;
        int digs = 0;
        /// The stores, the ship and the army as they last were.
        std::string holdings = {};
    };

    Session& _session;
    std::vector<Page> _pages{Page{.system = 1}};
    Millis _playCounted;
    int _touchesCounted;
};

} // namespace orbivane::drive::campaign
