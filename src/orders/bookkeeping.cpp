/*
 * Keeps two local records: the list numbers of the units at one place or world, and the rename
 * records written into the current power's order file. Numbering gives the armies and the ships
 * separate counts that each start at 1. A rename goes into the first free fixed-size slot of the
 * file's rename area. If the file is stamped with another turn, the file is reset first.
 */
#include "orders/bookkeeping.h"

#include <algorithm>
#include <vector>

#include "calc/unit_figures.h"
#include "data/file_io.h"
#include "data/text.h"
#include "orders/order_file.h"

namespace corvane {

namespace {
// Numbers the armies on the world 1, 2, 3, ... in the order in which the index returns them.
void NumberArmiesOn(GameStore& store, const UnitIndex& index, int world) {
    int n = 0;
    for (int a : index.ArmiesOn(world)) store.SetArmyListNo(a, ++n);
}
}  // namespace

void NumberUnitsAtPlace(GameStore& store, const UnitIndex& index, int system, int place) {
    if (system < 1 || system > kMaxSystem || place < 1 || place > 12) return;
    const int w = WorldInSlot(store.tables(), system, place);
    // A place whose slot holds no world in range still has its ships numbered.
    if (w > 0 && w <= kMaxWorld) NumberArmiesOn(store, index, w);
    int n = 0;
    for (int s : index.ShipsAt(system, place)) store.SetShipListNo(s, ++n);
}

void NumberUnitsAtWorld(GameStore& store, const UnitIndex& index, int world) {
    if (world < 1 || world > kMaxWorld) return;
    NumberArmiesOn(store, index, world);
    // A world named in more than one slot is orbited at each of them.
    std::vector<int> ships;
    for (const SystemSlot& at : index.PlacesOfWorld(world)) {
        const auto here = index.ShipsAt(at.system, at.slot);
        ships.insert(ships.end(), here.begin(), here.end());
    }
    // Sorting the ships gathered from every slot of the world gives one numbering in ascending
    // unit number across all slots.
    std::sort(ships.begin(), ships.end());
    int n = 0;
    for (int s : ships) store.SetShipListNo(s, ++n);
}

bool RecordRename(Session& s, int kind, int number, const std::string& name) {
    if (kind < 1 || kind > 255) return false;
    const std::string fileName = PowerFileName("XPO", s.CurrentPower);
    if (fileName.empty()) return false;
    const auto file = s.store.path(fileName);
    constexpr long kAreaStart = 51, kSlotSize = 20;
    // Slots are numbered from 1 and are 20 bytes apart: slot 1 starts at 51, which is kAreaStart,
    // and slot 2 starts at 71.
    const auto slotAt = [](int i) { return kSlotSize * i + 31; };

    const auto turnOfFile = [&] { return fileio::GetI16(fileio::ReadAt(file, 1, 2), 1); };
    if (turnOfFile() != s.store.tables().TurnNumber) {
        ResetOrderFile(s);
        // If the reset did not stamp the file with the current turn, the old area would be
        // overwritten, so nothing is recorded.
        if (turnOfFile() != s.store.tables().TurnNumber) return false;  // the old area is still there
    }
    const fileio::Bytes area = fileio::ReadAt(file, kAreaStart, static_cast<size_t>(kSlotSize * kRenameSlots));
    int slot = 0;
    for (int i = 1; i <= kRenameSlots && !slot; ++i)
        if (fileio::GetU8(area, slotAt(i) - kAreaStart + 1) == 0) slot = i;
    if (!slot) return false;

    fileio::Bytes record;
    fileio::PutU8(record, 1, kind);
    fileio::PutI16(record, 2, number);
    // The record holds the kind at byte 1, the number as an i16 at byte 2, and the name fixed to
    // 15 characters from byte 4 on.
    const std::string text = FixedText(name, 15);
    for (size_t c = 0; c < 15; ++c)
        fileio::PutU8(record, 4 + static_cast<long>(c), static_cast<unsigned char>(text[c]));
    return fileio::WriteAt(file, slotAt(slot), record.data(), record.size());
}

bool RenameAreaFull(const Session& s) {
    const std::string fileName = PowerFileName("XPO", s.CurrentPower);
    if (fileName.empty()) return false;
    const auto file = s.store.path(fileName);
    // A file stamped with another turn counts as not full, because RecordRename would reset its
    // area first.
    if (fileio::GetI16(fileio::ReadAt(file, 1, 2), 1) != s.store.tables().TurnNumber) return false;
    const fileio::Bytes area =
        fileio::ReadAt(file, RenameSlotAt(1), static_cast<size_t>(RenameSlotAt(kRenameSlots + 1) - RenameSlotAt(1)));
    for (int i = 1; i <= kRenameSlots; ++i)
        if (fileio::GetU8(area, RenameSlotAt(i) - RenameSlotAt(1) + 1) == 0) return false;
    return true;
}

}  // namespace corvane
