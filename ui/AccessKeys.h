#pragma once

class QAction;

namespace ui {

// Lets a menu entry claim its access key only while it can be used. A menu bar grabs the key of
// every entry it holds, hidden and disabled ones too; a key held twice only moves the focus, so a
// hidden entry would stop the visible control with the same key from being pressed.
void ClaimAccessKeyOnlyWhenUsable(QAction* action);

} // namespace ui
