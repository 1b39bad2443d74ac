/*
 * Builds the game's generated meshes, runner poses, pictures and sounds and checks the rules their
 * users rely on: whole triangles, unit normals, agreed sizes and lengths, and shapes that can be
 * told apart. The mesh, picture and sound checks walk the content's own lists of names, so an item
 * added to a list is tested with no change here. Names outside the lists must be refused with
 * false, an empty name or a zero length. Sounds are also registered in an AudioLibrary, so that
 * the length the engine sees is compared with the samples.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include "engine/audio/AudioLibrary.h"
#include "engine/scene/World.h"
#include "game/content/MeshCatalog.h"
#include "game/content/MeshLibrary.h"
#include "game/content/PictureLibrary.h"
#include "game/content/SoundLibrary.h"

namespace {

TEST(MeshCatalogTest, EveryNameBuildsAClosedLowPolyMeshStandingOnTheGround) {
  for (int i = 0; i < meshes::kMeshCount; ++i) {
    const std::string name = meshes::MeshName(i);
    SCOPED_TRACE(name);
    content::MeshData m;
    ASSERT_TRUE(content::BuildMesh(name, m));
    ASSERT_FALSE(m.vertices.empty());
    // Vertices come as plain triples without an index list, so a remainder would mean a broken
    // triangle.
    EXPECT_EQ(m.vertices.size() % 3, 0u);
    // The menu's street is built of the others, drawn as one.
    const bool street = name == meshes::kMenuSet;
    EXPECT_LT(m.triangleCount(), street ? 24000u : 4000u) << "low-poly";
    // The ground's slab reaches below y = 0; everything else stands on it (a running foot dips a
    // little), but the effects' quads and glows, which are centred on the point they light.
    if (name == meshes::kParticle || name == meshes::kPickupGlow) {
      // Centred means as far below zero as above it: a quad reaching up to 0.5 must reach down to
      // -0.5.
      EXPECT_NEAR(m.minY, -m.maxY, 1e-4f);
    } else {
      EXPECT_GE(m.minY, name == meshes::kSegment || street ? -0.61f : -0.2f);
    }
    // Rules out a flat mesh, which would pass the centring check above with 0 on both sides.
    EXPECT_GT(m.maxY, 0.1f);
    for (const content::MeshVertex& v : m.vertices) {
      const float len = std::sqrt(v.nx * v.nx + v.ny * v.ny + v.nz * v.nz);
      // Lighting expects unit normals. The fatal assert stops at the first bad vertex instead of
      // reporting thousands, and a zero or NaN normal fails too.
      ASSERT_NEAR(len, 1.0f, 1e-3f);
    }
  }
  content::MeshData none;
  // Near misses of real names: a letter in lower case and a train in a colour the catalogue lacks.
  EXPECT_FALSE(content::BuildMesh("letter_a", none));
  EXPECT_FALSE(content::BuildMesh("train_blue", none));
  // One past the last index gives an empty name, so a caller may run off the end without reading
  // outside the table.
  EXPECT_EQ(meshes::MeshName(meshes::kMeshCount), "");
}

TEST(MeshCatalogTest, MeasuresMatchTheMeshes) {
  content::MeshData segment, train, large;
  content::BuildMesh(meshes::kSegment, segment);
  content::BuildMesh(meshes::kTrainRed, train);
  content::BuildMesh(meshes::kBarricadeLarge, large);
  EXPECT_NEAR(segment.minZ, 0, 1e-4);
  EXPECT_NEAR(segment.maxZ, meshes::kSegmentLength, 1e-4);
  EXPECT_NEAR(segment.maxX - segment.minX, meshes::kSegmentWidth, 1e-4);
  EXPECT_NEAR(train.maxZ - train.minZ, meshes::kTrainLength, 0.2);
  EXPECT_NEAR(train.maxX - train.minX, meshes::kTrainWidth, 0.3);
  // Nothing of the large barricade but its posts stands below the clearance inside its width.
  int blocking = 0;
  // The half unit at either end is left to the posts. The 1e-3 keeps a vertex lying exactly at the
  // clearance from counting through rounding.
  for (const content::MeshVertex& v : large.vertices)
    if (v.py < meshes::kLargeBarricadeClearance - 1e-3 && std::fabs(v.px) < meshes::kBarricadeWidth / 2 - 0.5) ++blocking;
  EXPECT_EQ(blocking, 0);
}

TEST(MeshCatalogTest, RedAndGreenTrainsDifferByPatternNotOnlyColour) {
  content::MeshData red, green;
  content::BuildMesh(meshes::kTrainRed, red);
  content::BuildMesh(meshes::kTrainGreen, green);
  // A different vertex count means different geometry, which a mere repaint would not give.
  EXPECT_NE(red.vertices.size(), green.vertices.size());
}

TEST(MeshCatalogTest, LettersAreAllDifferent) {
  std::set<std::string> shapes;
  for (char c = 'A'; c <= 'Z'; ++c) {
    content::MeshData m;
    ASSERT_TRUE(content::BuildMesh(meshes::LetterMeshName(c), m));
    std::string key;
    // The front view in hundredths serves as the letter's fingerprint: a vertex at (0.5, 1.25)
    // adds "50,125;". Depth is left out, so letters must differ in outline.
    for (const content::MeshVertex& v : m.vertices) key += std::to_string(std::lround(v.px * 100)) + "," + std::to_string(std::lround(v.py * 100)) + ";";
    shapes.insert(key);
  }
  // The set drops repeats, so two letters of one shape would leave 25.
  EXPECT_EQ(shapes.size(), 26u);
}

TEST(RunnerPoseTest, FramesFollowNormalizedTime) {
  const int n = meshes::kRunnerPoseFrames;
  struct Case {
    float t;
    bool loops;
    int frame;
  } cases[] = {{0, true, 0}, {0.999f, true, n - 1}, {1.0f, true, 0}, {1.5f, true, n / 2}, {-1, true, 0},
               {0, false, 0}, {1, false, n - 1}, {7, false, n - 1}, {NAN, false, 0}};
  // Looping time wraps: 1.0 is the first frame again and 1.5 is half way round. Time that does not
  // loop holds its last pose, so 7 gives n - 1. NaN must still give a valid frame, as the result
  // picks a pose.
  for (const Case& c : cases) EXPECT_EQ(content::RunnerPoseFrame(c.t, c.loops), c.frame) << c.t << " loops " << c.loops;
  // Each clip's poses move: the first and last frame of a clip differ.
  for (int clip = 0; clip < 4; ++clip) {
    // The second pose is taken a quarter of the way into the clip.
    const content::MeshData a = content::BuildRunnerPose(clip, 0), b = content::BuildRunnerPose(clip, n / 4);
    // The loop below indexes both poses by the first one's size, so the counts must agree before
    // it runs.
    ASSERT_EQ(a.vertices.size(), b.vertices.size());
    bool moved = false;
    // One vertex that rises or falls by more than 0.05 is enough, and the search stops there.
    for (size_t i = 0; i < a.vertices.size() && !moved; ++i) moved = std::fabs(a.vertices[i].py - b.vertices[i].py) > 0.05f;
    EXPECT_TRUE(moved) << meshes::kRunnerClips[static_cast<size_t>(clip)];
  }
}

TEST(PictureLibraryTest, EveryNameDrawsAndEdgesCarryTheShapeColour) {
  for (const std::string& name : content::PictureNames()) {
    SCOPED_TRACE(name);
    content::PictureData p;
    ASSERT_TRUE(content::BuildPicture(name, p));
    ASSERT_EQ(p.rgba.size(), static_cast<size_t>(p.width * p.height * 4));
    int opaque = 0;
    // Counts fully opaque pixels; soft edges do not help. A 64 by 64 picture needs at least 410 of
    // its 4096.
    for (size_t i = 3; i < p.rgba.size(); i += 4) opaque += p.rgba[i] == 255;
    EXPECT_GT(opaque, p.width * p.height / 10);
  }
  // A tinted panel's transparent border is white, so filtering leaves no dark fringe.
  content::PictureData button;
  content::BuildPicture("button", button);
  EXPECT_GT(button.slice, 0);
  // The division comes first and lands on a whole row: 5 high and 8 wide gives pixel 16, the start
  // of row 2. Multiplying first would give 20, the middle of that row.
  const uint8_t* edge = &button.rgba[static_cast<size_t>(button.height / 2 * button.width) * 4];  // left edge, middle row
  EXPECT_EQ(edge[3], 0);
  EXPECT_EQ(edge[0], 255);
  content::PictureData tile;
  ASSERT_TRUE(content::BuildPicture("letter_Q_green", tile));
  // The tile's letter comes back as overlay text, taken from the middle part of the name.
  EXPECT_EQ(tile.overlay, "Q");
  EXPECT_FALSE(content::BuildPicture("letter_Q_blue", tile));
  EXPECT_FALSE(content::BuildPicture("", tile));
}

TEST(SoundLibraryTest, EveryClipIsAudibleAndAsLongAsTheLibrarySays) {
  eng::World world;
  auto& lib = world.Create("Audio").Add<eng::AudioLibrary>();
  content::RegisterSounds(lib);
  for (const char* name : content::kSoundNames) {
    SCOPED_TRACE(name);
    content::PcmClip clip;
    ASSERT_TRUE(content::SynthesizeSound(name, clip));
    // Three lengths must agree: the samples themselves, SoundLength, and the clip registered in
    // the library.
    EXPECT_FLOAT_EQ(clip.seconds(), content::SoundLength(name));
    ASSERT_NE(lib.Find(name), nullptr);
    EXPECT_FLOAT_EQ(lib.Find(name)->length, clip.seconds());
    int peak = 0;
    // Widened to int because the lowest sample, -32768, has no positive counterpart in 16 bits.
    for (int16_t s : clip.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 3000);
  }
  content::PcmClip none;
  EXPECT_FALSE(content::SynthesizeSound("boing", none));
  EXPECT_EQ(content::SoundLength("boing"), 0);
}

TEST(SoundLibraryTest, TheMusicLoopsWithoutAClick) {
  content::PcmClip bgm;
  ASSERT_TRUE(content::SynthesizeSound("bgm", bgm));
  EXPECT_GT(bgm.seconds(), 10);
  // The wrap from the last sample to the first is no bigger a jump than the music makes anyway.
  const int jump = std::abs(bgm.samples.back() - bgm.samples.front());
  EXPECT_LT(jump, 12000);
}

}  // namespace
