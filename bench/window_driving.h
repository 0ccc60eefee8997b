#pragma once

#include <QString>

class QWidget;

namespace zavrelo {
class Zavrelo;
}

namespace zavrelo::bench {

// Shows a top-level widget and returns once it is on screen and painted.
bool showAndWait(QWidget& widget);

// Picks a preset as a user would in cmbDataset, which writes its texts into the parameter boxes.
bool choosePreset(Zavrelo& window, const QString& title);

} // namespace zavrelo::bench
