#pragma once

#include "engine/animation/visual.h"
#include "engine/ui/canvas.h"

namespace lk {

// The canvas that shows all visuals of the world through the main camera.
class Field : public Canvas {
  OBJECT(Field, Canvas);

  Sprite darkness;  // What is left to see when the camera leaves a layer out.
  Sprite vignette;  // The left edge of it.

 protected:
  void Draw(const DrawState& state) override;

 private:
  VisualSorter sorter_;
};

// Shows the visuals inside it as part of the interface, with their origin at its centre:
//   <Stage unit="100"><Particles src="Fx/sparkle" count="12" spread="360" speed="2 5"/></Stage>
class Stage : public Widget {
  OBJECT(Stage, Widget);

  float unit = 100;

 protected:
  void Draw(const DrawState& state) override;

 private:
  VisualSorter sorter_;
};

}  // namespace lk
