#pragma once
// The words every view and order window uses for units, orders, places and pictures. Texts are
// joined exactly as the game has always shown them, double spaces included; names are used
// without their trailing blanks. A unit number or code outside its range gives "".
#include <string>

#include "calc/game.h"

namespace corvane {

// The one rule for a count, amount or turn as shown: "?" when the data holds one that no game
// can (below 0, or above `most`), the number otherwise.
std::string CountText(long long value, long long most = 2147483647LL);

// What a unit standing in a system or world that does not exist reads as.
inline constexpr char kUnknownLocation[] = "Unknown location";
bool SystemExists(int system);  // 1-400
bool WorldExists(int world);    // 1-1200

std::string ShipTypeName(int type);
std::string ArmyTypeName(int type);
std::string TechName(int tech);   // 1-11
std::string OrderText(int code);  // the verb phrase of an order code
// "1 jump", "3 jumps", or "no path" for 0: a charted path is not known (never "0 jumps").
std::string JumpCountText(int jumps);
// "Load one civilian of " ... "Load five civilians of " for the civilian-loading order families.
std::string CivilianLoadPhrase(int code);
// A power's name as the store gives it ("power number error" for 0, "Helots" for 200).
std::string PowerNameText(const GameStore& store, int p);

std::string ShipOrderText(const Game& g, int ship);
std::string ArmyOrderText(const Game& g, int army);
std::string MoveTargetText(const Game& g, int ship, int mode);  // mode 1 or 2
std::string ShipLocationText(const Game& g, int ship);          // kUnknownLocation outside any system
// The location with its system, as lists and the printable data give it: "Orbiting Terra in
// Fenfen system", "Deep in the Fenfen system", or kUnknownLocation.
std::string ShipLocationInSystemText(const Game& g, int ship);
// "On world 'Terra'", "Onboard ship 'Argo'", or kUnknownLocation for a world that does not exist.
std::string ArmyLocationText(const Game& g, int army);
std::string MoveHistoryText(const Game& g, int ship);
std::string CargoText(const Game& g, int ship);

std::string OwnShipLine(const Game& g, int ship);
std::string ForeignShipLine(const Game& g, int ship);
std::string UnseenShipLine(const Game& g, int ship);
std::string FullScanReport(const Game& g, int ship);
std::string PartialScanReport(const Game& g, int ship);
// " undamaged.  " ... " severely damaged.  "; "" above 100 percent or for a type without capacity.
std::string DamageGradeText(int damage, int shipType);

std::string WorldDescription(const GameTables& t, int world);  // "Very large hostile world"

// Bitmap names. The two digits of a picture set are "01"-"27", or "00" (no bitmap) for any other set.
std::string PictureSetDigits(int pictureSet);
std::string FlagPictureName(int pictureSet);
std::string ShipPictureName(int pictureSet, int shipType);  // type 0 (unseen) to 7; "" otherwise
std::string ArmyPictureName(int pictureSet, int armyType);
std::string WorldPictureName(const GameTables& t, int world);  // "W" + type digit + size digit

// The special scenario message box: its title and text, and whether there is one at all.
struct ScenarioMessage {
    bool show = false;
    std::string title, text;
};
ScenarioMessage ScenarioStatus(const Game& g);

}  // namespace corvane
