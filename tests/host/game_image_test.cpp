// The host kit's whole-file writer must put every field exactly where the client's store does.
#include <gtest/gtest.h>

#include "data/file_io.h"
#include "data/game_store.h"
#include "host/game_image.h"
#include "support/temp_dir.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;
using host::GameImage;

// The two powers that get a visited file; every visited field is written for these powers instead
// of the segment's id range.
constexpr int kVisitedPowers[] = {7, 180};

// Writes a zero-filled file for each FileId, sized by CatalogueSize, and for Visited one 1200-byte
// XSV file per power in kVisitedPowers. When image is given, it also creates the matching empty
// image, so both sides start from identical bytes.
void CreateZeroFiles(const fs::path& folder, GameImage* image) {
    for (int f = 0; f < static_cast<int>(FileId::Count); ++f) {
        const FileId id = static_cast<FileId>(f);
        if (id == FileId::Visited) {
            for (int p : kVisitedPowers) {
                fileio::WriteAll(folder / PowerFileName("XSV", p), fileio::Bytes(1200, 0));
                if (image) image->create(id, p);
            }
            continue;
        }
        fileio::WriteAll(folder / FileName(id), fileio::Bytes(static_cast<size_t>(CatalogueSize(id)), 0));
        if (image) image->create(id);
    }
}

// One write to make: the field, its first id a, and a second id b, which is 0 for fields with
// fewer than two ids.
struct Write {
    F f;
    int a, b;
};

// The first and last ids of every segment of every field, with the first and last second id.
std::vector<Write> WritesOfEveryField() {
    std::vector<Write> writes;
    const auto& all = AllFields();
    for (size_t i = 0; i < all.size(); ++i) {
        const F f = static_cast<F>(i);
        const FieldDesc& d = all[i];
        for (int k = 0; k < d.nseg; ++k) {
            const Segment& s = d.seg[static_cast<size_t>(k)];
            // Only the two ends of each segment are written, and Visited segments use the visited
            // powers. For fields with two ids, each end is paired with lo2 and hi2, and
            // AlliancePair is kept only when a < b.
            std::vector<int> ids = {s.lo, s.hi};
            if (s.file == FileId::Visited) ids = {kVisitedPowers[0], kVisitedPowers[1]};
            for (int a : ids) {
                if (d.arity < 2) {
                    writes.push_back({f, a, 0});
                    continue;
                }
                for (int b : {d.lo2, d.hi2})
                    if (f != F::AlliancePair || a < b) writes.push_back({f, a, b});
            }
        }
    }
    return writes;
}

// Puts the same value through the store and the image. The image's setDate takes no ids.
void Apply(const Write& w, GameStore* store, GameImage* image) {
    const FieldDesc& d = Field(w.f);
    switch (d.kind) {
        case Kind::Text:
            if (store) store->setText(w.f, w.a, w.b, "Nameless Wanderer of the Void");
            if (image) image->setText(w.f, w.a, w.b, "Nameless Wanderer of the Void");
            break;
        case Kind::Date:
            if (store) store->setDate(w.f, w.a, w.b, 46001.75);
            if (image) image->setDate(w.f, 46001.75);
            break;
        default: {
            // The number is chosen by kind: Digit fields get 2 when digit is 100 and 3 otherwise,
            // Int16 gets -1234, and every other kind gets 201.
            const int v = d.kind == Kind::Digit ? (d.digit == 100 ? 2 : 3) : d.kind == Kind::Int16 ? -1234 : 201;
            if (store) store->setNum(w.f, w.a, w.b, v);
            if (image) image->setNum(w.f, w.a, w.b, v);
        }
    }
}

// Every write goes through GameStore on one folder and GameImage on another; the files must then
// match byte for byte, and each must hold a non-zero byte to show that some write reached it.
TEST(GameImage, EveryFieldLandsWhereTheStoreWritesIt) {
    testing::TempDir byStore, byImage;
    GameImage image;
    CreateZeroFiles(byStore.path(), nullptr);
    CreateZeroFiles(byImage.path(), &image);
    GameStore store(byStore.path());
    const auto writes = WritesOfEveryField();
    // There must be more writes than fields, since each field yields at least one write per
    // segment end.
    ASSERT_GT(writes.size(), AllFields().size());
    for (const Write& w : writes) {
        Apply(w, &store, &image);
    }
    ASSERT_TRUE(image.save(byImage.path()));
    int compared = 0;
    for (const auto& e : fs::directory_iterator(byStore.path())) {
        const auto name = e.path().filename();
        const auto a = fileio::ReadAll(e.path()), b = fileio::ReadAll(byImage.path() / name);
        ASSERT_EQ(a.size(), b.size()) << name;
        // The failing byte is reported counting from 1.
        for (size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], b[i]) << name << " byte " << i + 1;
        EXPECT_NE(std::count(a.begin(), a.end(), 0), static_cast<long>(a.size())) << name << " was never written";
        ++compared;
    }
    // The 15 files with fixed names plus the XSV files for the two visited powers.
    EXPECT_EQ(compared, 15 + 2);
}

// ShipOwner for ship 1500 lands at byte 15983 of Ship2. In the packed world field, 205 plus size 3
// reads back as 235, and resource 12 is cut to 9, giving 239.
TEST(GameImage, ReadsBackWhatItWrote) {
    GameImage g;
    g.create(FileId::Ship2);
    g.create(FileId::World2);
    g.create(FileId::Environ);
    g.setNum(F::ShipOwner, 1500, 7);
    EXPECT_EQ(g.bytes(FileId::Ship2)[15983], 7);
    EXPECT_EQ(g.getNum(F::ShipOwner, 1500), 7);
    g.setText(F::ShipName, 1500, "Vigilant 3");
    EXPECT_EQ(g.getText(F::ShipName, 1500), "Vigilant 3");
    g.setNum(F::WorldTypeSizePotential, 601, 205);
    g.setNum(F::WorldSize, 601, 3);
    EXPECT_EQ(g.getNum(F::WorldTypeSizePotential, 601), 235);
    g.setNum(F::ResourcePotential, 601, 12);  // stored as 9
    EXPECT_EQ(g.getNum(F::WorldTypeSizePotential, 601), 239);
    g.setNum(F::WorldForceField, 601, 3);  // above the limit: refused
    EXPECT_EQ(g.getNum(F::WorldForceField, 601), 0);
    g.setNum(F::ShipStandingOrder, 2001, -1);
    EXPECT_EQ(g.getNum(F::ShipStandingOrder, 2001), -1);
    // The standing order is kept as a signed 16-bit value at offset 14401 of Environ, so -1 reads
    // back as -1.
    EXPECT_EQ(fileio::GetI16(g.bytes(FileId::Environ), 14401), -1);
    g.setDate(F::EnvironDate, 46001.5);
    EXPECT_EQ(g.getDate(F::EnvironDate), 46001.5);
}

// Ship ids 0 and 3001, world 1201 and army 4801 are out of range, and the alliance pairs (5,5) and
// (6,5) do not have a < b. Writes to a missing XSV or Temp image change nothing; every image must
// equal the copy taken before.
TEST(GameImage, IdsOutOfRangeOrFilesWithoutImageAreNotWritten) {
    GameImage g;
    for (FileId f : kGameFiles) g.create(f);
    const GameImage before = g;
    g.setNum(F::ShipOwner, 0, 5);
    g.setNum(F::ShipOwner, 3001, 5);
    g.setText(F::WorldName, 1201, "Nowhere");
    g.setNum(F::ArmyWorld, 4801, 3);
    g.setNum(F::AlliancePair, 5, 5, 1);
    g.setNum(F::AlliancePair, 6, 5, 1);
    g.setNum(F::VisitAge, 3, 1, 200);  // no XSV image for power 3
    g.setNum(F::ArmyListNo, 1, 4);     // no Temp.Dat image
    for (FileId f : kGameFiles) EXPECT_EQ(g.bytes(f), before.bytes(f)) << FileName(f);
    EXPECT_FALSE(g.has(FileId::Visited, 3));
    EXPECT_FALSE(g.has(FileId::Temp));
    EXPECT_EQ(g.getNum(F::ShipOwner, 3001), 0);
    EXPECT_EQ(g.getText(F::WorldName, 0), "");
}

// The store writes the turn and a visit age; the image loads only Environ and XSV for power 12,
// and loading Power fails because that file was never written. Save then writes no Power.Dat.
TEST(GameImage, LoadAndSaveKeepTheFiles) {
    testing::TempDir dir;
    GameStore store(dir.path());
    store.SetTurnNumber(17);
    store.SetVisitAge(12, 400, 195);
    GameImage g;
    ASSERT_TRUE(g.load(dir.path(), FileId::Environ));
    ASSERT_TRUE(g.load(dir.path(), FileId::Visited, 12));
    EXPECT_FALSE(g.load(dir.path(), FileId::Power));
    EXPECT_EQ(g.getNum(F::TurnNumber), 17);
    EXPECT_EQ(g.getNum(F::VisitAge, 12, 400), 195);
    g.setNum(F::TurnNumber, 0, 18);
    ASSERT_TRUE(g.save(dir.path() / "copy"));
    GameStore copy(dir.path() / "copy");
    EXPECT_EQ(copy.GetTurnNumber(), 18);
    EXPECT_EQ(copy.GetVisitAge(12, 400), 195);
    EXPECT_FALSE(fs::exists(dir.path() / "copy" / "Power.Dat"));
}

}  // namespace
}  // namespace corvane
