#pragma once
// One system of power 3 for the order windows: its world Terra in slot 1, a deep slot 2, a jump
// point to Vega (place 7), an unexplored one (place 8); ships and corps of the power, an ally
// and a foe around Terra.
#include "orders/army_orders_page.h"
#include "orders/ship_orders_page.h"
#include "support/scripted_dialogs.h"
#include "views/browse_fixture.h"

namespace corvane::testing {

class OrdersGame : public BrowseGame {
protected:
    static constexpr int kSol = 1, kVega = 2, kTerra = 10;
    // Ships: own transports, warships and others; an enemy and an allied ship at Terra.
    static constexpr int kTransport = 1, kMonitor = 2, kFoeShip = 3, kAllyShip = 4, kCruiserAtJump = 5,
                         kDeepTransport = 6, kFactory = 7, kLiner = 8, kOddType = 9, kUnexploredJump = 10,
                         kFoeShip2 = 11;
    // Corps: own infantry, militia, a foe's infantry, own infantry aboard ship 6, own marines.
    static constexpr int kInfantry = 1, kMilitia = 2, kFoeCorps = 3, kAboard = 4, kMarines = 5, kCavalry = 6;

    OrdersGame() {
        system(kSol, "Sol");
        system(kVega, "Vega");
        slot(kSol, 1, kTerra);
        jump(kSol, 1, kVega);
        jump(kSol, 2, 0);
        world(kTerra, "Terra", kMe, 40);
        civilians(kTerra, 2, kFoe, 5);
        ship(kTransport, kMe, 2, kSol, 1, "Carrier");
        ship(kMonitor, kMe, 3, kSol, 1, "Guard");
        ship(kFoeShip, kFoe, 5, kSol, 1, "Raider");
        ship(kAllyShip, kAlly, 4, kSol, 1, "Friend");
        ship(kCruiserAtJump, kMe, 4, kSol, 7, "Scout");
        ship(kDeepTransport, kMe, 1, kSol, 2, "Drifter");
        ship(kFactory, kMe, 7, kSol, 1, "Works");
        ship(kLiner, kMe, 6, kSol, 1, "Liner");
        ship(kOddType, kMe, 9, kSol, 1, "Odd");
        ship(kUnexploredJump, kMe, 4, kSol, 8, "Edge");
        ship(kFoeShip2, kFoe, 4, kSol, 1, "Raider Two");
        army(kInfantry, kMe, 0, kTerra, "First");
        army(kMilitia, kMe, 1, kTerra, "Home");
        army(kFoeCorps, kFoe, 0, kTerra, "Enemy");
        army(kAboard, kMe, 0, 0, "Sailors");
        army(kMarines, kMe, 4, kTerra, "Marines");
        army(kCavalry, kMe, 2, kTerra, "Riders");
        st().SetShipCargo(kDeepTransport, 2);
        st().SetShipCargoRef(kDeepTransport, kAboard);
    }

    void order(int sh, int code, int target = 0, int dest = 0, int standing = 0) {
        st().SetShipOrder(sh, code);
        st().SetShipOrderTarget(sh, target);
        st().SetShipOrderDest(sh, dest);
        st().SetShipStandingOrder(sh, standing);
    }
    struct Fields {
        int order, target, dest, standing;
        friend bool operator==(const Fields&, const Fields&) = default;
        friend std::ostream& operator<<(std::ostream& o, const Fields& f) {
            return o << "{order " << f.order << ", target " << f.target << ", dest " << f.dest << ", standing "
                     << f.standing << "}";
        }
    };
    // As the files hold them.
    Fields fields(int sh) const {
        return {s.store.GetShipOrder(sh), s.store.GetShipOrderTarget(sh), s.store.GetShipOrderDest(sh),
                s.store.GetShipStandingOrder(sh)};
    }
    ShipOrdersContent page(int sh) {
        s.CurrentShip = sh;
        return BuildShipOrdersPage(s);
    }
    static int selectedOrder(const ShipOrdersContent& c) {
        for (const auto& o : c.orderOptions)
            if (o.selected) return o.index;
        return -1;
    }

    ScriptedDialogs dialogs{true};
};

}  // namespace corvane::testing
