// The HUD's toasts: one drawn at a time, in the order they were shown, each giving way after its
// hold when another waits.
#include "game/menus/ToastQueue.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"

using namespace eng;

namespace {

class ToastQueueTest : public ::testing::Test {
 protected:
  ToastQueueTest() {
    auto& area = w.Create("Toasts");
    for (SceneObject** t : {&best, &letter, &magnet}) {
      *t = &w.Create("Toast", area.id());
      (*t)->SetActive(false);
    }
    queue = &area.Add<ToastQueue>();
    queue->hold = 1.0;
    Step(1);
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) w.Step(1.0 / 60);
  }
  static bool Drawn(const SceneObject* t) { return t->activeSelf() && t->localScale().x == 1; }

  World w;
  SceneObject *best = nullptr, *letter = nullptr, *magnet = nullptr;
  ToastQueue* queue = nullptr;
};

TEST_F(ToastQueueTest, ShownTogetherTheyTakeTurnsInTheOrderShown) {
  letter->SetActive(true);
  Step(1);
  best->SetActive(true);
  magnet->SetActive(true);
  Step(1);
  EXPECT_TRUE(Drawn(letter));
  EXPECT_FALSE(Drawn(best));
  EXPECT_FALSE(Drawn(magnet));
  Step(60);  // the letter's hold is over: the next one in line
  EXPECT_FALSE(Drawn(letter));
  EXPECT_TRUE(Drawn(best));
  EXPECT_FALSE(Drawn(magnet));
  best->SetActive(false);  // its owner hides it early: the last one at once
  Step(1);
  EXPECT_TRUE(Drawn(magnet));
  Step(600);  // nothing waits: it keeps the place
  EXPECT_TRUE(Drawn(magnet));
  EXPECT_FALSE(Drawn(letter)) << "a toast that gave way stays out of sight until shown again";
}

TEST_F(ToastQueueTest, AToastHiddenBeforeItsTurnNeverShowsAndOneShownAgainQueuesAgain) {
  magnet->SetActive(true);
  Step(1);
  best->SetActive(true);
  Step(10);
  best->SetActive(false);
  Step(120);
  EXPECT_TRUE(Drawn(magnet));
  EXPECT_EQ(queue->front(), magnet->id());
  letter->SetActive(true);
  Step(2);
  EXPECT_TRUE(Drawn(letter)) << "the magnet had its hold";
  EXPECT_FALSE(Drawn(magnet));
}

}  // namespace
