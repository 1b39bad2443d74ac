#include "game/scenes/MenuBackdrop.h"

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/MeshCatalog.h"
#include "game/menus/MenuWorld.h"
#include "game/track/SimpleTranslation.h"

using namespace eng;

void BuildMenuBackdrop(World& w, ObjectId camera) {
  MaterialLibrary* materials = MaterialLibrary::Find(w);
  if (!materials) materials = &w.Create("Materials").Add<MaterialLibrary>();
  auto& root = w.Create("MenuBackdrop");
  auto& set = w.Create("Set", root.id());
  auto& street = set.Add<MeshRenderer>();
  street.mesh = meshes::kMenuSet;
  street.material = materials->Get("Track");

  // The runner's own material: it wears whichever look is picked, as the run will.
  auto& runner = w.Create("Runner", set.id());
  runner.SetLocalRotation(Quat::Euler(0, 20, 0));  // turned a little towards the camera
  auto& model = runner.Add<MeshRenderer>();
  model.mesh = meshes::kRunner;
  model.material = materials->Get("RunnerMaterial");
  auto& idle = runner.Add<Animator>();
  idle.AddClip(meshes::kIdleClip, 2.4f, true);
  idle.Play(meshes::kIdleClip);

  // A car drifting across the street on the side road between the second and third blocks
  // behind her, again and again: in the strip of street the menu's panels leave in view.
  auto& car = w.Create("Traffic", set.id());
  car.SetLocalPosition({-60, 0, -46});
  car.SetLocalRotation(Quat::Euler(0, 90, 0));
  car.SetLocalScale({0.35, 0.35, 0.35});
  auto& body = car.Add<MeshRenderer>();
  body.mesh = meshes::kTrainGreen;
  body.material = materials->Get("TrainGreen");
  auto& drift = car.Add<SimpleTranslation>();
  drift.direction = {1, 0, 0};
  drift.speed = 5;
  drift.loopLength = 120;  // from 60 left of the street to 60 right of it

  auto& menuWorld = root.Add<MenuWorld>();
  menuWorld.set = set;
  menuWorld.camera = camera;
}
