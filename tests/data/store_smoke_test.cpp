/*
 * Smoke tests that GameStore writes straight through to its data files and mirrors each write into
 * tables(). They also check that a digit setter changes only one decimal digit of a packed value,
 * and that a missing directory reads as zeros without being created.
 */
#include <gtest/gtest.h>

#include "data/file_io.h"
#include "data/game_store.h"
#include "support/temp_dir.h"

namespace corvane {
namespace {

TEST(StoreSmoke, ShipOwnerOfShip1500IsByte15984OfShip2) {
    testing::TempDir dir;
    GameStore store(dir.path());
    store.SetShipOwner(1500, 7);
    const auto bytes = fileio::ReadAll(dir / "Ship2.Dat");
    // The file grows only as far as the written byte, so its size equals that byte's one-based
    // position.
    ASSERT_EQ(bytes.size(), 15984u);
    EXPECT_EQ(bytes[15983], 7);
    EXPECT_EQ(store.GetShipOwner(1500), 7);
    EXPECT_EQ(store.tables().ShipOwner[1500], 7);
}

TEST(StoreSmoke, DigitSettersKeepTheOtherDigits) {
    testing::TempDir dir;
    GameStore store(dir.path());
    store.SetWorldTypeSizePotential(5, 205);
    store.SetWorldSize(5, 3);
    // Setting the tens digit of 205 to 3 gives 235, leaving the hundreds and units digits as they
    // were.
    EXPECT_EQ(store.GetWorldTypeSizePotential(5), 235);
    EXPECT_EQ(store.tables().WorldTypeSizePotential[5], 235);
    store.SetResourcePotential(5, 12);  // stored as 9
    EXPECT_EQ(store.GetWorldTypeSizePotential(5), 239);
}

TEST(StoreSmoke, MissingFilesReadAsZeroAndAreNotCreated) {
    testing::TempDir dir;
    GameStore store(dir.path() / "nowhere");
    EXPECT_EQ(store.GetTurnNumber(), 0);
    EXPECT_EQ(store.GetPowerName(0), "power number error");
    EXPECT_EQ(store.GetPowerName(200), "Helots");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "nowhere"));
}

}  // namespace
}  // namespace corvane
